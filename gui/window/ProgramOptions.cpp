// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/ProgramOptions.h"

#include <string_view>

#include "base/Version.h"

// Scans the arguments in order and answers at the first exact match, so "--help --version" gives
// the help; printing and exiting are left to the caller.
std::optional<std::string> TextWithoutWindow(int argc, const char* const argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version")
            return "vardimo " VARDIMO_VERSION "\n";
        if (arg == "--help" || arg == "-h") {
            return "Usage: vardimo [QT-OPTION...]\n"
                   "       vardimo --version\n"
                   "       vardimo --help\n\n"
                   "Opens the Vardimo unit converter's window. It takes the options of every\n"
                   "Qt program, such as -platform NAME; see vardimo(1).\n\n"
                   "  --version   print the version and exit\n"
                   "  -h, --help  print this help and exit\n";
        }
    }
    // Arguments that match nothing are passed over without an error, since options such as
    // -platform are Qt's to read.
    return std::nullopt;
}
