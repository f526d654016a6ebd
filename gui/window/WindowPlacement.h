// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt side of PlaceWindow: the screens' available areas and the window's
// frame in, the window's new size and place out.
#pragma once

#include <QMargins>
#include <vector>

#include "models/WindowPlacement.h"

class QWidget;

// The available area of every screen, the primary screen first.
std::vector<ScreenRect> AvailableScreenAreas();

// Brings a top-level window wholly onto one screen's available area; one not
// yet framed is given room for a title bar. A maximised or full-screen window
// is left to the window manager, and a window already in place is not touched.
void KeepOnScreen(QWidget& window);

// Gives the window the outer rectangle `frame`, `margins` being its window
// decorations. A window cannot shrink below its minimum size; its top-left
// corner is still where asked.
void SetFrameRect(QWidget& window, const ScreenRect& frame, const QMargins& margins);
