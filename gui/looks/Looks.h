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

// Sets the style and palette of a look on the whole application. Ids outside
// the table take the Office 2007 style and keep the Office 2007 scheme the
// application shows, or the blue one when it shows none.
void ApplyLookStyle(int lookId);
