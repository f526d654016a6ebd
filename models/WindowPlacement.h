// SPDX-License-Identifier: GPL-3.0-or-later

// Where the main window goes: wholly on one screen's available area (the
// screen less its panels), whatever size and place were stored and whatever
// screens there are now. Plain rectangles, so that any screen size can be
// tried without a window system.
#pragma once

#include <vector>

// Pixels in desktop coordinates; x and y are the top-left corner.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenRect&) const = default;
};

// `screens` are the available areas, the primary screen first; `frame` is
// the wanted outer rectangle, window decorations included. The window goes
// to the screen holding the largest part of it (the primary one when none
// holds any: its screen is gone), shrinks to that screen's area where it is
// larger, then moves the least distance that brings it wholly inside.
// Without screens the frame stays as it is.
ScreenRect PlaceWindow(const std::vector<ScreenRect>& screens, ScreenRect frame);
