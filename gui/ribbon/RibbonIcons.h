// SPDX-License-Identifier: GPL-3.0-or-later

// The program's pictures, drawn rather than shipped: the 16-pixel images of
// the ribbon, the pane icons and the application icon. Each is drawn the
// first time it is painted at a size, in the colours of the application's
// palette then (the window icon in fixed colours of its own).
#pragma once

#include <QIcon>

// Image index of the ribbon's strip (0..14); an unknown index gives a null icon.
QIcon RibbonIcon(int index);
QIcon HistoryPaneIcon();
QIcon SearchPaneIcon();
QIcon ApplicationIcon();
