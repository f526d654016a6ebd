// SPDX-License-Identifier: GPL-3.0-or-later

// The window icon's small sizes, drawn from the launcher's SVG when the
// program was built (tools/window-icon): premultiplied ARGB, row after row.
#pragma once

#include <span>

struct WindowIconPixels {
    int size;
    const unsigned int* pixels;
};

std::span<const WindowIconPixels> PrerenderedWindowIcons();
