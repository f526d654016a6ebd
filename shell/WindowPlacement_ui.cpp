#include "shell/WindowPlacement_ui.h"

#include <QGuiApplication>
#include <QScreen>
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
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    const ScreenRect placed =
        PlaceWindow(AvailableScreenAreas(), {frame.x(), frame.y(), frame.width(), frame.height()});
    SetFrameRect(window, placed, margins);
}

void SetFrameRect(QWidget& window, const ScreenRect& frame, const QMargins& margins) {
    window.setGeometry(frame.x + margins.left(), frame.y + margins.top(),
                       frame.width - margins.left() - margins.right(),
                       frame.height - margins.top() - margins.bottom());
}
