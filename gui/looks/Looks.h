// SPDX-License-Identifier: GPL-3.0-or-later

// The application looks 205 to 219 as widget styles and colour schemes, one
// row per look; the looks' menu texts are the ribbon layout's (same ids).
#pragma once

#include <QPalette>
#include <QRgb>
#include <span>

struct LookScheme {
    int id;
    const char* style;  // the Qt widget style the look takes
    QRgb window;
    QRgb base;
    QRgb button;
    QRgb highlight;
    QRgb text;
    // One of the Office 2007 colour schemes, which ids 211..214 keep in use.
    bool office2007;
};

// In the ribbon's menu order.
std::span<const LookScheme> LookSchemes();
// The row of an id, or nullptr (211..214 and anything outside the table).
const LookScheme* FindLookScheme(int lookId);
QPalette PaletteOf(const LookScheme& scheme);

// WCAG 2 contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);
inline constexpr double kTextContrast = 4.5;     // text against its background
inline constexpr double kNonTextContrast = 3.0;  // focus rings, control edges
// The focus ring every look draws round the focused control, in pixels.
inline constexpr int kFocusRingWidth = 2;
// Colours the looks draw with, from a look's palette: the focus ring (at
// kNonTextContrast against window, base and button), the edge of an
// unchecked check box or radio button (against the box and the window), and
// the ribbon panels' captions (text: kTextContrast against the window).
QColor FocusRingColour(const QPalette& palette);
QColor CheckBoxEdgeColour(const QPalette& palette);
QColor CaptionColour(const QPalette& palette);
// The widget style under the look's own drawing ("fusion", "windows").
QString LookStyleName();

// Sets the style and palette of a look on the whole application. Ids outside
// the table take the Office 2007 style and keep the Office 2007 scheme the
// application shows, or the blue one when it shows none.
void ApplyLookStyle(int lookId);
