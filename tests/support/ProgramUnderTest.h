// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "base/SettingsStore.h"
#include "support/WidgetTestSupport.h"

class Application;
class ConversionFormWidget;
class MainWindow;

// How far a test waits for the program it starts.
enum class Until {
    Started,  // start-up has returned
    Exposed,  // the window is on the screen
    Painted,  // and the work start-up leaves for after the first paint is done
    Active,   // the window is on the screen and has the keyboard
};

// Starts the program on storeFile as main() does and waits as until says.
// False when start-up or the wait failed; app holds the program either way,
// so that a test can still look at what there is.
bool StartProgram(std::unique_ptr<Application>& app, const QString& storeFile, Until until);
bool WaitForProgram(const Application& app, Until until);

// The program as a widget test runs it: a settings folder of its own, a guard
// that closes and counts modal dialogs no test expected, and the program on
// that folder's store file, started and stopped as often as the test needs
// (a restart is a Stop and a Start on the same store).
class ProgramUnderTest {
  public:
    ProgramUnderTest();
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    bool HasFolder() const { return dir_.isValid(); }
    QString Folder() const { return dir_.path(); }
    QString FilePath(const QString& name) const { return dir_.filePath(name); }
    QString StoreFile() const;
    // The store file as a second program would open it.
    std::unique_ptr<FileSettingsStore> Store() const;

    // Stops a program still running first; false without a folder.
    bool Start(Until until = Until::Exposed);
    void Stop();

    Application* App() const { return app_.get(); }
    MainWindow* Window() const;
    ConversionFormWidget* Form() const;
    int UnexpectedDialogs() const { return guard_.Count(); }

  private:
    QTemporaryDir dir_;
    ModalDialogGuard guard_;
    std::unique_ptr<Application> app_;
};

// The end of a test's program: stops it, removes its folder and says how many
// modal dialogs no test expected the guard had to close.
int Finish(std::unique_ptr<ProgramUnderTest>& program);
