// SPDX-License-Identifier: GPL-3.0-or-later

#include "models/WindowPlacement.h"

#include <algorithm>

namespace {

long long OverlapArea(const ScreenRect& a, const ScreenRect& b) {
    const long long w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const long long h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

ScreenRect PlaceWindow(const std::vector<ScreenRect>& screens, ScreenRect frame) {
    const ScreenRect* target = nullptr;
    long long best = 0;
    for (const ScreenRect& screen : screens) {
        if (screen.width <= 0 || screen.height <= 0)
            continue;
        const long long area = OverlapArea(screen, frame);
        if (!target || area > best) {
            target = &screen;
            best = area;
        }
    }
    if (!target)
        return frame;
    const ScreenRect& s = *target;
    frame.width = std::clamp(frame.width, 1, s.width);
    frame.height = std::clamp(frame.height, 1, s.height);
    frame.x = std::clamp(frame.x, s.x, s.x + s.width - frame.width);
    frame.y = std::clamp(frame.y, s.y, s.y + s.height - frame.height);
    return frame;
}
