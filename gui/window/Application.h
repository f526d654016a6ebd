// SPDX-License-Identifier: GPL-3.0-or-later

// The application object: opens the session (Session::Open), creates the shared session and the
// main window, runs the form's start-up, and makes every orderly end of the
// program (window closed, desktop session ended, SIGTERM) store the history.
#pragma once

#include <QApplication>
#include <QObject>
#include <memory>

#include "gui/window/Translations.h"

class MainWindow;
class WindowSession;
class SettingsStore;
class TermSignalNotifier;

class Application : public QObject {
    Q_OBJECT
  public:
    Application();
    ~Application() override;

    // store: the settings store to use; null selects the user's own file.
    // False when the program is to end without a window.
    bool Start(std::unique_ptr<SettingsStore> store = nullptr);

    MainWindow* Window() const { return window_.get(); }
    WindowSession* Context() const { return session_.get(); }

    static int Run(QApplication& app);

  private:
    Translations translations_;
    std::unique_ptr<WindowSession> session_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<TermSignalNotifier> term_;
};
