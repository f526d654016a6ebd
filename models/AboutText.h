// SPDX-License-Identifier: GPL-3.0-or-later

// The About dialog's texts and layout rule, without widgets.
#pragma once

#include <string>
#include <string_view>

#include "base/Translate.h"
#include "base/Version.h"

namespace about {

// Control ids of dialog 100.
inline constexpr int kNoticeLine = 1060;
inline constexpr int kPictureArea = 1059;
inline constexpr int kLink = 1061;
inline constexpr int kNoticeBox = 1062;

// The texts in English, marked for translation: the dialog shows Tr() of
// each, and VersionLine() for the version.
inline constexpr std::string_view kCaption = TrNoop("About Zentrik Converter");
inline constexpr std::string_view kCreditLine = TrNoop("Zentrik unit conversion tools");
inline constexpr std::string_view kVersionLine = "Zentrik Vardimo Version " VARDIMO_VERSION;
inline std::string VersionLine() {
    return Tr("Zentrik Vardimo Version %1", VARDIMO_VERSION);
}
inline constexpr std::string_view kNoticeLineText = TrNoop("GNU GPL 3 or later");
// The notice box: the licence in short; the button beside the notice line
// shows its whole text (the program's resource ":/LICENSE").
inline constexpr std::string_view kNotice = TrNoop(
    "Vardimo is free software: you can redistribute it and/or modify it under the terms of "
    "the GNU General Public License as published by the Free Software Foundation, either "
    "version 3 of the License, or (at your option) any later version.\n\n"
    "It is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without "
    "even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See "
    "the GNU General Public License for more details.");
inline constexpr std::string_view kLicenceButton = TrNoop("&Licence...");
inline constexpr std::string_view kLicenceCaption = TrNoop("Licence");
inline constexpr std::string_view kTermsLine =
    TrNoop("For more information and complete terms of use visit :");

// The picture area's rectangle, in pixels: 20 below the notice line, at its
// left edge, 250 by 57. Rectangles are left, top, right, bottom with the
// right and bottom edges outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Rect&) const = default;
};
inline constexpr int kPictureGap = 20;
inline constexpr int kPictureAreaWidth = 250;
inline constexpr int kPictureAreaHeight = 57;
// The logo is drawn at its own size from the area's top left.
inline constexpr Rect kLogoRect = {0, 0, 218, 75};

constexpr Rect PictureArea(Rect noticeLine) {
    int top = noticeLine.bottom + kPictureGap;
    return {noticeLine.left, top, noticeLine.left + kPictureAreaWidth, top + kPictureAreaHeight};
}

}  // namespace about
