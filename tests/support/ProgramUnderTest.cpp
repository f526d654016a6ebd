// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ProgramUnderTest.h"

#include <QTest>

#include "gui/window/AfterFirstPaint.h"
#include "gui/window/Application.h"
#include "gui/window/MainWindow.h"

// Starts the application on a settings file, waits until its window has reached the state a test
// asks for, and stops it again. StartProgram builds, starts and waits; ProgramUnderTest wraps it
// with its own folder and dialog guard, and Finish tears that down. The window accessors give null
// while no application is held.
bool StartProgram(std::unique_ptr<Application>& app, const QString& storeFile, Until until) {
    app = std::make_unique<Application>();
    return app->Start(std::make_unique<FileSettingsStore>(storeFile.toStdString())) &&
           WaitForProgram(*app, until);
}

bool WaitForProgram(const Application& app, Until until) {
    MainWindow* window = app.Window();
    switch (until) {
        case Until::Started:
            return true;
        case Until::Exposed:
            return QTest::qWaitForWindowExposed(window);
        case Until::Painted:
            // Start-up writes the store and sets the icon once the window has painted.
            return QTest::qWaitForWindowExposed(window) &&
                   QTest::qWaitFor([window] { return window->Deferred().Done(); });
        case Until::Active:
            // Activation is only a request to the window system, hence the wait that follows.
            window->activateWindow();
            return QTest::qWaitForWindowActive(window);
    }
    return false;
}

// Defined here because destroying app_ needs the complete Application type, which the header only
// declares.
ProgramUnderTest::ProgramUnderTest() = default;
ProgramUnderTest::~ProgramUnderTest() = default;

QString ProgramUnderTest::StoreFile() const {
    return dir_.filePath(QStringLiteral("Vardimo.INI"));
}

std::unique_ptr<FileSettingsStore> ProgramUnderTest::Store() const {
    return std::make_unique<FileSettingsStore>(StoreFile().toStdString());
}

bool ProgramUnderTest::Start(Until until) {
    // StartProgram constructs the new Application before its assignment destroys the old one, so
    // without this two would exist at once.
    Stop();
    return HasFolder() && StartProgram(app_, StoreFile(), until);
}

void ProgramUnderTest::Stop() {
    app_.reset();
}

MainWindow* ProgramUnderTest::Window() const {
    return app_ ? app_->Window() : nullptr;
}

ConversionFormWidget* ProgramUnderTest::Form() const {
    return app_ && app_->Window() ? app_->Window()->Form() : nullptr;
}

int Finish(std::unique_ptr<ProgramUnderTest>& program) {
    if (!program)
        return 0;
    // Stopping first lets the count include dialogs raised during shutdown; it must be read before
    // reset destroys the guard.
    program->Stop();
    const int unexpected = program->UnexpectedDialogs();
    program.reset();
    return unexpected;
}
