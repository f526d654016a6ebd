// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

std::vector<ScreenRect> AvailableScreenAreas() {
    std::vector<ScreenRect> areas;
    QScreen* primary = QGuiApplication::primaryScreen();
    QList<QScreen*> screens = QGuiApplication::screens();
    if (primary) {
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    for (const QScreen* screen : screens) {
        const QRect area = screen->availableGeometry();
        areas.push_back({area.x(), area.y(), area.width(), area.height()});
    }
    return areas;
}

void KeepOnScreen(QWidget& window) {
    if (window.isMaximized() || window.isFullScreen())
        return;
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                     frame.right() - inner.right(), frame.bottom() - inner.bottom());
    // X11 window managers add their frame only once the window is mapped;
    // until then Qt reports none. Reserve a title bar, or the bottom of the
    // window would end below the panel by that much.
    if (margins.isNull() && !window.windowFlags().testFlag(Qt::FramelessWindowHint))
        margins.setTop(window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const QRect outer = inner.marginsAdded(margins);
    const ScreenRect now{outer.x(), outer.y(), outer.width(), outer.height()};
    const ScreenRect placed = PlaceWindow(AvailableScreenAreas(), now);
    // A shown window told its own place is configured again all the same.
    if (placed != now)
        SetFrameRect(window, placed, margins);
}

void SetFrameRect(QWidget& window, const ScreenRect& frame, const QMargins& margins) {
    window.setGeometry(frame.x + margins.left(), frame.y + margins.top(),
                       frame.width - margins.left() - margins.right(),
                       frame.height - margins.top() - margins.bottom());
}
