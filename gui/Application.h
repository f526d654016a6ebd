// The application object: selects the store, creates the document and the
// main frame, runs the form's start-up, and makes every orderly end of the
// program (window closed, desktop session ended, SIGTERM) store the history.
#pragma once

#include <QApplication>
#include <QObject>
#include <memory>

class CMainFrame;
class CVardimoDoc;
class SettingsStore;
class TermSignalNotifier;

class CVardimoApp : public QObject {
    Q_OBJECT
  public:
    CVardimoApp();
    ~CVardimoApp() override;

    // store: the settings store to use; null selects the user's own file.
    // False when the program is to end without a window.
    bool InitInstance(std::unique_ptr<SettingsStore> store = nullptr);

    CMainFrame* MainFrame() const { return frame_.get(); }
    CVardimoDoc* Doc() const { return doc_.get(); }

    static int Run(QApplication& app);

  private:
    std::unique_ptr<CVardimoDoc> doc_;
    std::unique_ptr<CMainFrame> frame_;
    std::unique_ptr<TermSignalNotifier> term_;
};
