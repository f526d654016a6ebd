// SPDX-License-Identifier: GPL-3.0-or-later

// The Help dialog's text, without widgets.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace help {

// Control ids of dialog 322.
inline constexpr int kTextBox = 1057;
inline constexpr int kManualButton = 1058;

// The headings, made bold where each first occurs: in English here,
// Headings() in the language of Text().
inline constexpr std::array<std::string_view, 5> kHeadings = {"Use", "Find", "Preferences",
                                                              "Customizations", "Keyboard"};
std::array<std::string, 5> Headings();

// Text colour of the settings folder's name, RGB.
inline constexpr int kFolderRed = 50;
inline constexpr int kFolderGreen = 52;
inline constexpr int kFolderBlue = 255;

// The quick-help text, lines ending in "\r\n"; folder is the name shown for
// the folder that holds Vardimo.INI, and is coloured where it first occurs.
std::string Text(std::string_view folder);

}  // namespace help
