// SPDX-License-Identifier: GPL-3.0-or-later

// The options the windowed program answers before QApplication exists,
// which needs a display: a script or a packager asks them on a machine
// without one.
#pragma once

#include <optional>
#include <string>

// The text to print for --version or --help (-h) anywhere in argv, and to
// exit 0 after; nothing when the program is to open its window.
std::optional<std::string> TextWithoutWindow(int argc, const char* const argv[]);
