// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/looks/Looks.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>
#include <initializer_list>

namespace {

constexpr int kOffice2007Blue = 215;

// clang-format off
constexpr LookScheme kLooks[] = {
    // id   style      window    base      button    highlight text      Office 2007
    {205, "Windows", 0xd4d0c8, 0xffffff, 0xd4d0c8, 0x0a246a, 0x000000, false},
    {206, "Fusion",  0xf0efec, 0xffffff, 0xf7f6f3, 0x316ac5, 0x000000, false},
    {207, "Fusion",  0xece9d8, 0xffffff, 0xf4f3ee, 0x316ac5, 0x000000, false},
    {208, "Fusion",  0xc3daf9, 0xffffff, 0xddecfe, 0x4b7dc9, 0x000000, false},
    {209, "Fusion",  0xeeede5, 0xffffff, 0xf3f2ec, 0x3399ff, 0x000000, false},
    {210, "Fusion",  0xced4df, 0xffffff, 0xe9ecf0, 0x3399ff, 0x000000, false},
    {215, "Fusion",  0xd5e4f2, 0xffffff, 0xe3effb, 0x3d7bc4, 0x15428b, true},   // blue
    {216, "Fusion",  0x535353, 0x3a3a3a, 0x626262, 0xe89a2c, 0xf0f0f0, true},   // black
    {217, "Fusion",  0xdde0e6, 0xffffff, 0xeceef2, 0x6b7d96, 0x202020, true},   // silver
    {218, "Fusion",  0xd0e6ec, 0xffffff, 0xe2f1f4, 0x2a8aa6, 0x103a48, true},   // aqua
    {219, "Fusion",  0xe9eef5, 0xffffff, 0xf2f5f9, 0x3399ff, 0x000000, false},
};
// clang-format on

// The Office 2007 scheme the application shows now. The palette is the one
// place that scheme lives, so ids 211..214 read it back from there.
const LookScheme& Office2007SchemeInUse() {
    const QPalette shown = QApplication::palette();
    for (const LookScheme& scheme : kLooks) {
        if (scheme.office2007 &&
            shown.color(QPalette::Window).rgb() == QColor(scheme.window).rgb() &&
            shown.color(QPalette::Highlight).rgb() == QColor(scheme.highlight).rgb())
            return scheme;
    }
    return *FindLookScheme(kOffice2007Blue);
}

// WCAG relative luminance and contrast ratio.
double Luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// White or black, whichever reads better on background.
QColor ReadableOn(const QColor& background) {
    return ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background)
               ? QColor(Qt::white)
               : QColor(Qt::black);
}

// share of the way from a to b.
QColor Blend(const QColor& a, const QColor& b, double share) {
    auto mix = [share](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * share)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// The first colour on the way from `from` to `to`, in tenths, that stands
// at `ratio` or more against every background; `to` when none before it does.
QColor FirstLegible(const QColor& from, const QColor& to, std::initializer_list<QColor> backgrounds,
                    double ratio) {
    for (int step = 0; step < 10; ++step) {
        const QColor candidate = Blend(from, to, step / 10.0);
        bool legible = true;
        for (const QColor& background : backgrounds)
            legible = legible && ContrastRatio(candidate, background) >= ratio;
        if (legible)
            return candidate;
    }
    return to;
}

void FillRing(QPainter* painter, const QRect& r, const QColor& colour) {
    const int w = kFocusRingWidth;
    painter->fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
    painter->fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour);
    painter->fillRect(QRect(r.left(), r.top(), w, r.height()), colour);
    painter->fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), colour);
}

// Every look draws through the widget style of its row, with three things
// of its own: the focus as a ring of kFocusRingWidth pixels in a colour that
// stands out in that look (the styles' own is a dotted or one-pixel edge,
// barely seen on the lists), and the edge of check boxes and radio buttons
// in a colour that stands out against the box and the window (in the dark
// look the style's edge all but vanished).
class LookStyle : public QProxyStyle {
  public:
    explicit LookStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const bool focused = (option->state & State_HasFocus) != 0;
        switch (element) {
            case PE_FrameFocusRect:
                // Buttons and combo boxes have the ring round their whole
                // face already.
                if (!qobject_cast<const QPushButton*>(widget) &&
                    !qobject_cast<const QComboBox*>(widget)) {
                    FillRing(painter, option->rect, FocusRingColour(option->palette));
                }
                return;
            case PE_Frame:
            case PE_FrameLineEdit:
                QProxyStyle::drawPrimitive(element, option, painter, widget);
                if (focused)
                    FillRing(painter, option->rect, FocusRingColour(option->palette));
                return;
            case PE_IndicatorCheckBox:
            case PE_IndicatorRadioButton: {
                QProxyStyle::drawPrimitive(element, option, painter, widget);
                painter->save();
                painter->setRenderHint(QPainter::Antialiasing, element == PE_IndicatorRadioButton);
                painter->setPen(CheckBoxEdgeColour(option->palette));
                painter->setBrush(Qt::NoBrush);
                const QRectF edge = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
                if (element == PE_IndicatorRadioButton)
                    painter->drawEllipse(edge);
                else
                    painter->drawRect(edge);
                painter->restore();
                return;
            }
            default:
                QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    // Room in every frame for the whole ring, which the frame's contents
    // would otherwise paint over.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_DefaultFrameWidth ? std::max(base, kFocusRingWidth) : base;
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButtonBevel && (option->state & State_HasFocus))
            FillRing(painter, option->rect, FocusRingColour(option->palette));
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if ((control == CC_ComboBox || control == CC_Slider || control == CC_SpinBox) &&
            (option->state & State_HasFocus)) {
            FillRing(painter, option->rect, FocusRingColour(option->palette));
        }
    }
};

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor FocusRingColour(const QPalette& palette) {
    // The selection colour where it stands out, else on towards the text.
    return FirstLegible(palette.color(QPalette::Highlight), palette.color(QPalette::Text),
                        {palette.color(QPalette::Window), palette.color(QPalette::Base),
                         palette.color(QPalette::Button)},
                        kNonTextContrast);
}

QColor CheckBoxEdgeColour(const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    return FirstLegible(Blend(text, base, 0.6), text, {base, palette.color(QPalette::Window)},
                        kNonTextContrast);
}

QColor CaptionColour(const QPalette& palette) {
    // Fainter than the commands, yet text that reads.
    const QColor text = palette.color(QPalette::WindowText);
    const QColor window = palette.color(QPalette::Window);
    return FirstLegible(Blend(text, window, 0.6), text, {window}, kTextContrast);
}

QString LookStyleName() {
    const QStyle* style = QApplication::style();
    if (const auto* look = dynamic_cast<const LookStyle*>(style); look && look->baseStyle())
        return look->baseStyle()->name();
    return style->name();
}

std::span<const LookScheme> LookSchemes() {
    return kLooks;
}

const LookScheme* FindLookScheme(int lookId) {
    for (const LookScheme& scheme : kLooks) {
        if (scheme.id == lookId)
            return &scheme;
    }
    return nullptr;
}

QPalette PaletteOf(const LookScheme& scheme) {
    const QColor window(scheme.window);
    const QColor text(scheme.text);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Base, QColor(scheme.base));
    p.setColor(QPalette::AlternateBase, window.lighter(105));
    p.setColor(QPalette::Button, QColor(scheme.button));
    p.setColor(QPalette::Highlight, QColor(scheme.highlight));
    // White on the lighter selection colours falls short of 4.5:1.
    p.setColor(QPalette::HighlightedText, ReadableOn(QColor(scheme.highlight)));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, text);
    p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe1));
    p.setColor(QPalette::ToolTipText, Qt::black);
    // Disabled text goes most of the way towards its own background, so that
    // it reads as off in dark and light looks alike (lighter() leaves black
    // black, and in a dark look would make it brighter than enabled text).
    constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> kOnBackground[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
    };
    for (const auto& [role, background] : kOnBackground)
        p.setColor(QPalette::Disabled, role, Blend(text, p.color(background), 0.55));
    p.setColor(QPalette::Dark, window.darker(160));
    p.setColor(QPalette::Mid, window.darker(130));
    return p;
}

void ApplyLookStyle(int lookId) {
    const LookScheme* found = FindLookScheme(lookId);
    const LookScheme& scheme = found ? *found : Office2007SchemeInUse();
    const QString style = QString::fromLatin1(scheme.style);
    if (!dynamic_cast<const LookStyle*>(QApplication::style()) ||
        LookStyleName().compare(style, Qt::CaseInsensitive) != 0) {
        if (QStyle* created = QStyleFactory::create(style))
            QApplication::setStyle(new LookStyle(created));
    }
    QApplication::setPalette(PaletteOf(scheme));
}
