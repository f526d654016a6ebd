// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <cstdio>

#include "base/Translate.h"
#include "gui/window/Application.h"
#include "gui/window/ProgramOptions.h"

int main(int argc, char* argv[]) {
    SetUpLanguage();
    if (std::optional<std::string> text = TextWithoutWindow(argc, argv)) {
        std::fputs(text->c_str(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    // QApplication set the C library's locale from the environment again.
    SetUpLanguage();
    return Application::Run(app);
}
