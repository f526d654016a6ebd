// The program's pictures, drawn rather than shipped: the 16-pixel images of
// the ribbon, the pane icons, the logo and the invert icon.
#pragma once

#include <QIcon>
#include <QPixmap>

// Image index of the ribbon's strip (0..14); an unknown index gives a null icon.
QIcon RibbonIcon(int index);
QIcon HistoryPaneIcon();
QIcon SearchPaneIcon();
QIcon ApplicationIcon();
// 218 by 75 pixels.
QPixmap LogoPicture();
// 32 by 32 pixels.
QPixmap InvertPicture();
