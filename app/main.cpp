// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <cstdio>

#include "gui/window/Application.h"
#include "gui/window/ProgramOptions.h"

int main(int argc, char* argv[]) {
    if (std::optional<std::string> text = TextWithoutWindow(argc, argv)) {
        std::fputs(text->c_str(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    return Application::Run(app);
}
