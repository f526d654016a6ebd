// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/ribbon/RibbonIcons.h"

#include "gui/ribbon/WindowIconPixels.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace {

// Where a mark takes its colour from. The palette's roles keep the pictures
// readable in the dark looks. (The window icon is the launcher's SVG.)
enum class Ink : unsigned char {
    None,
    Text,    // ButtonText: outlines and the main glyph
    Accent,  // Highlight
    Paper,   // Base
    Tint,    // Highlight washed into Base: fills
    Ground,  // Button: holes cut into a glyph
};

// Coordinates on a 16 by 16 grid, scaled to the size asked for. v holds:
//   Line, Arrow            x1 y1 x2 y2 (the arrow's head at x2 y2, in the pen's ink)
//   Rect, Ellipse          x y width height
//   RoundRect              x y width height radius
//   Arc, Chord             x y width height start sweep (degrees, counter-clockwise
//                          from three o'clock, as QPainter takes them)
//   Quad                   four corners x1 y1 .. x4 y4
enum class Shape : unsigned char { Line, Arrow, Rect, Ellipse, RoundRect, Arc, Chord, Quad };

struct Mark {
    Shape shape;
    Ink pen;
    Ink brush;
    float width;
    std::array<float, 8> v;
};

constexpr Ink N = Ink::None;
constexpr Ink T = Ink::Text;
constexpr Ink A = Ink::Accent;
constexpr Ink P = Ink::Paper;
constexpr Ink F = Ink::Tint;
constexpr Ink G = Ink::Ground;
using S = Shape;

// clang-format off
constexpr Mark kCalculator[] = {
    {S::RoundRect, T, F, 1, {2.5f, 0.5f, 11, 15, 1.5f}},
    {S::Rect, T, P, 1, {4.5f, 2.5f, 7, 2.5f}},
    {S::Rect, N, T, 0, {4, 7, 2, 1.8f}}, {S::Rect, N, T, 0, {7, 7, 2, 1.8f}},
    {S::Rect, N, T, 0, {10, 7, 2, 1.8f}}, {S::Rect, N, T, 0, {4, 9.7f, 2, 1.8f}},
    {S::Rect, N, T, 0, {7, 9.7f, 2, 1.8f}}, {S::Rect, N, T, 0, {10, 9.7f, 2, 1.8f}},
    {S::Rect, N, T, 0, {4, 12.4f, 2, 1.8f}}, {S::Rect, N, T, 0, {7, 12.4f, 2, 1.8f}},
    {S::Rect, N, T, 0, {10, 12.4f, 2, 1.8f}},
};
constexpr Mark kGlobe[] = {
    {S::Ellipse, T, F, 1, {1.5f, 1.5f, 13, 13}},
    {S::Ellipse, T, N, 1, {5, 1.5f, 6, 13}},
    {S::Line, T, N, 1, {1.5f, 8, 14.5f, 8}},
    {S::Line, T, N, 1, {3, 4.5f, 13, 4.5f}},
    {S::Line, T, N, 1, {3, 11.5f, 13, 11.5f}},
};
constexpr Mark kExit[] = {  // a door and an arrow out of it
    {S::Rect, T, A, 1, {2.5f, 1.5f, 7, 13}},
    {S::Arrow, T, N, 1.6f, {7, 8, 15, 8}},
};
constexpr Mark kExport[] = {  // an arrow out of a box
    {S::Rect, T, F, 1, {1.5f, 7.5f, 10, 7}},
    {S::Arrow, T, N, 1.6f, {6.5f, 11, 14, 2}},
};
constexpr Mark kImport[] = {  // an arrow into a box
    {S::Rect, T, F, 1, {1.5f, 7.5f, 10, 7}},
    {S::Arrow, T, N, 1.6f, {14, 2, 7, 10}},
};
constexpr Mark kCopy[] = {  // two written pages
    {S::Rect, T, P, 1, {1.5f, 1.5f, 8, 10}},
    {S::Line, A, N, 1, {3.5f, 4.5f, 7.5f, 4.5f}},
    {S::Line, A, N, 1, {3.5f, 7, 7.5f, 7}},
    {S::Line, A, N, 1, {3.5f, 9.5f, 7.5f, 9.5f}},
    {S::Rect, T, P, 1, {6.5f, 4.5f, 8, 10}},
    {S::Line, A, N, 1, {8.5f, 7.5f, 12.5f, 7.5f}},
    {S::Line, A, N, 1, {8.5f, 10, 12.5f, 10}},
    {S::Line, A, N, 1, {8.5f, 12.5f, 12.5f, 12.5f}},
};
constexpr Mark kInvert[] = {
    {S::Arrow, T, N, 1.6f, {2, 5, 14, 5}},
    {S::Arrow, A, N, 1.6f, {14, 11, 2, 11}},
};
constexpr Mark kRuler[] = {
    {S::Rect, T, F, 1, {0.5f, 4.5f, 15, 7}},
    {S::Line, T, N, 1, {2.5f, 5, 2.5f, 7}},
    {S::Line, T, N, 1, {4.5f, 5, 4.5f, 9}},
    {S::Line, T, N, 1, {6.5f, 5, 6.5f, 7}},
    {S::Line, T, N, 1, {8.5f, 5, 8.5f, 9}},
    {S::Line, T, N, 1, {10.5f, 5, 10.5f, 7}},
    {S::Line, T, N, 1, {12.5f, 5, 12.5f, 9}},
};
constexpr Mark kCategories[] = {  // stacked cards
    {S::Rect, T, P, 1, {1.5f, 1.5f, 10, 5}},
    {S::Rect, T, F, 1, {3.5f, 5.5f, 10, 5}},
    {S::Rect, T, A, 1, {5.5f, 9.5f, 10, 5}},
};
constexpr Mark kGear[] = {  // eight teeth 3 wide round a wheel of radius 5
    {S::Rect, N, T, 0, {6.5f, 0.5f, 3, 4}},
    {S::Rect, N, T, 0, {6.5f, 11.5f, 3, 4}},
    {S::Rect, N, T, 0, {0.5f, 6.5f, 4, 3}},
    {S::Rect, N, T, 0, {11.5f, 6.5f, 4, 3}},
    {S::Quad, N, T, 0, {12.24f, 1.64f, 14.36f, 3.76f, 11.54f, 6.59f, 9.41f, 4.46f}},
    {S::Quad, N, T, 0, {14.36f, 12.24f, 12.24f, 14.36f, 9.41f, 11.54f, 11.54f, 9.41f}},
    {S::Quad, N, T, 0, {3.76f, 14.36f, 1.64f, 12.24f, 4.46f, 9.41f, 6.59f, 11.54f}},
    {S::Quad, N, T, 0, {1.64f, 3.76f, 3.76f, 1.64f, 6.59f, 4.46f, 4.46f, 6.59f}},
    {S::Ellipse, N, T, 0, {3, 3, 10, 10}},
    {S::Ellipse, N, G, 0, {6, 6, 4, 4}},
};
constexpr Mark kAbout[] = {  // "i" cut out of a disc
    {S::Ellipse, N, T, 0, {1, 1, 14, 14}},
    {S::Ellipse, N, G, 0, {7, 3.2f, 2, 2}},
    {S::RoundRect, N, G, 0, {7, 6.5f, 2, 6.5f, 0.6f}},
};
constexpr Mark kHelp[] = {  // "?" cut out of a disc
    {S::Ellipse, N, T, 0, {1, 1, 14, 14}},
    {S::Arc, G, N, 1.8f, {5.5f, 3.5f, 5, 5, 160, -250}},
    {S::Line, G, N, 1.8f, {8, 8.5f, 8, 9.6f}},
    {S::Ellipse, N, G, 0, {7, 11.2f, 2, 2}},
};
constexpr Mark kUpdate[] = {  // a circular arrow
    {S::Arc, T, N, 1.8f, {2.5f, 2.5f, 11, 11, 60, 280}},
    {S::Arrow, T, N, 1.6f, {11, 2.5f, 13.5f, 4.5f}},
};
constexpr Mark kCommunity[] = {  // two people
    {S::Ellipse, N, T, 0, {2, 2, 5, 5}},
    {S::Chord, N, T, 0, {0.5f, 7.5f, 8, 9, 0, 180}},
    {S::Ellipse, N, A, 0, {9, 3, 4.5f, 4.5f}},
    {S::Chord, N, A, 0, {7.5f, 8, 7.5f, 8.5f, 0, 180}},
};
constexpr Mark kHistoryPane[] = {  // a clock
    {S::Ellipse, T, P, 1, {1.5f, 1.5f, 13, 13}},
    {S::Line, T, N, 1, {8, 8, 8, 4}},
    {S::Line, T, N, 1, {8, 8, 11, 9.5f}},
};
constexpr Mark kSearchPane[] = {  // a magnifying glass
    {S::Ellipse, T, F, 1.6f, {1.5f, 1.5f, 9, 9}},
    {S::Line, T, N, 2.4f, {9.5f, 9.5f, 14, 14}},
};
constexpr Mark kStar[] = {  // five kites around the middle
    {S::Quad, N, T, 0, {8, 8.6f, 6.3f, 6.25f, 8, 1.4f, 9.7f, 6.25f}},
    {S::Quad, N, T, 0, {8, 8.6f, 9.7f, 6.25f, 14.85f, 6.38f, 10.76f, 9.5f}},
    {S::Quad, N, T, 0, {8, 8.6f, 10.76f, 9.5f, 12.23f, 14.42f, 8, 11.5f}},
    {S::Quad, N, T, 0, {8, 8.6f, 8, 11.5f, 3.77f, 14.42f, 5.24f, 9.5f}},
    {S::Quad, N, T, 0, {8, 8.6f, 5.24f, 9.5f, 1.15f, 6.38f, 6.3f, 6.25f}},
};
// The ribbon's strip in image order (6 is a second copy picture).
constexpr std::span<const Mark> kStrip[] = {
    kCalculator, kGlobe, kExit, kExport, kImport, kCopy, kCopy, kInvert,
    kRuler, kCategories, kGear, kAbout, kHelp, kUpdate, kCommunity, kStar,
};
// clang-format on

// Every picture by one number: the strip's indexes, then the pictures below.
constexpr int kHistoryPicture = 100;
constexpr int kSearchPicture = 101;

std::span<const Mark> MarksOf(int picture) {
    switch (picture) {
        case kHistoryPicture:
            return kHistoryPane;
        case kSearchPicture:
            return kSearchPane;
        default:
            if (picture >= 0 && picture < static_cast<int>(std::size(kStrip)))
                return kStrip[picture];
            return {};
    }
}

QColor ColourOf(Ink ink, const QPalette& palette) {
    switch (ink) {
        case Ink::None:
            break;
        case Ink::Text:
            return palette.color(QPalette::Normal, QPalette::ButtonText);
        case Ink::Accent:
            return palette.color(QPalette::Normal, QPalette::Highlight);
        case Ink::Paper:
            return palette.color(QPalette::Normal, QPalette::Base);
        case Ink::Tint: {
            const QColor h = palette.color(QPalette::Normal, QPalette::Highlight);
            const QColor b = palette.color(QPalette::Normal, QPalette::Base);
            auto mix = [](int high, int base) { return (high * 35 + base * 65) / 100; };
            return QColor(mix(h.red(), b.red()), mix(h.green(), b.green()),
                          mix(h.blue(), b.blue()));
        }
        case Ink::Ground:
            return palette.color(QPalette::Normal, QPalette::Button);
    }
    return {};
}

void DrawArrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0)
        return;
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const QPointF head[] = {to + u * 1.0, to - u * 3.5 + n * 3.0, to - u * 3.5 - n * 3.0};
    p.setBrush(p.pen().color());
    p.drawPolygon(head, 3);
}

void DrawMark(QPainter& p, const Mark& m, const QPalette& palette) {
    if (m.pen == Ink::None)
        p.setPen(Qt::NoPen);
    else
        p.setPen(
            QPen(ColourOf(m.pen, palette), m.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (m.brush == Ink::None)
        p.setBrush(Qt::NoBrush);
    else
        p.setBrush(ColourOf(m.brush, palette));
    const auto& v = m.v;
    const QRectF box(v[0], v[1], v[2], v[3]);
    switch (m.shape) {
        case Shape::Line:
            p.drawLine(QPointF(v[0], v[1]), QPointF(v[2], v[3]));
            break;
        case Shape::Arrow:
            DrawArrow(p, QPointF(v[0], v[1]), QPointF(v[2], v[3]));
            break;
        case Shape::Rect:
            p.drawRect(box);
            break;
        case Shape::Ellipse:
            p.drawEllipse(box);
            break;
        case Shape::RoundRect:
            p.drawRoundedRect(box, v[4], v[4]);
            break;
        case Shape::Arc:
            p.drawArc(box, qRound(v[4] * 16), qRound(v[5] * 16));
            break;
        case Shape::Chord:
            p.drawChord(box, qRound(v[4] * 16), qRound(v[5] * 16));
            break;
        case Shape::Quad: {
            const QPointF corners[] = {{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]}};
            p.drawPolygon(corners, 4);
            break;
        }
    }
}

// An icon drawn square, at the size asked for, the first time it is asked
// for at that size (and whatever else Key() names); a mode other than Normal
// is the style's version of the Normal picture.
class DrawnIconEngine : public QIconEngine {
  public:
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        const int side = actualSize(size, mode, state).width();
        if (side <= 0)
            return {};
        const QPalette palette = QGuiApplication::palette();
        const QString key =
            Key(palette) +
            QStringLiteral("-%1-%2-%3").arg(side).arg(scale).arg(static_cast<int>(mode));
        QPixmap image;
        if (QPixmapCache::find(key, &image))
            return image;
        image = QPixmap::fromImage(Draw(qRound(side * scale), palette));
        image.setDevicePixelRatio(scale);
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = palette;
            image = QApplication::style()->generatedIconPixmap(mode, image, &option);
        }
        QPixmapCache::insert(key, image);
        return image;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

  protected:
    // What the picture depends on besides its size and mode.
    virtual QString Key(const QPalette& palette) const = 0;
    // The picture side pixels square.
    virtual QImage Draw(int side, const QPalette& palette) const = 0;
};

// Draws a picture the first time it is painted at a size and in a palette,
// not when the button is made: most buttons sit on tabs that are not shown
// at start-up, and drawing all of them delayed the window's first paint.
class PictureIconEngine : public DrawnIconEngine {
  public:
    explicit PictureIconEngine(int picture) : picture_(picture) {}

    QIconEngine* clone() const override { return new PictureIconEngine(picture_); }

    // The window system asks for the sizes it may use for a window icon.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(16, 16)}; }

  protected:
    QString Key(const QPalette& palette) const override {
        // The colours are part of the key: a new look draws the picture again.
        return QStringLiteral("vardimo-picture-%1-%2-%3-%4-%5")
            .arg(picture_)
            .arg(palette.color(QPalette::Normal, QPalette::ButtonText).rgba())
            .arg(palette.color(QPalette::Normal, QPalette::Highlight).rgba())
            .arg(palette.color(QPalette::Normal, QPalette::Base).rgba())
            .arg(palette.color(QPalette::Normal, QPalette::Button).rgba());
    }

    QImage Draw(int side, const QPalette& palette) const override {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(side / 16.0, side / 16.0);
        for (const Mark& mark : MarksOf(picture_))
            DrawMark(p, mark, palette);
        return image;
    }

  private:
    int picture_;
};

// The launcher's icon (packaging/vardimo.svg), in fixed colours of its own:
// the small sizes a title bar and a task bar use were drawn when the program
// was built; any other size (the About box, a large switcher) is drawn from
// the SVG the first time it is asked for. The window manager is offered only
// the small sizes: it is sent a copy of every size it is offered.
class WindowIconEngine : public DrawnIconEngine {
  public:
    QIconEngine* clone() const override { return new WindowIconEngine; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const WindowIconPixels& drawn : PrerenderedWindowIcons())
            sizes.append(QSize(drawn.size, drawn.size));
        return sizes;
    }

  protected:
    QString Key(const QPalette&) const override { return QStringLiteral("vardimo-window-icon"); }

    QImage Draw(int side, const QPalette&) const override {
        std::span<const WindowIconPixels> drawn = PrerenderedWindowIcons();
        for (const WindowIconPixels& sized : drawn) {
            if (sized.size == side)
                return Image(sized);
        }
        QImageReader svg(QStringLiteral(":/icons/vardimo.svg"));
        svg.setScaledSize(QSize(side, side));
        const QImage image = svg.read();
        if (!image.isNull())
            return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Without the SVG image plugin: the largest size drawn, scaled.
        return Image(drawn.back())
            .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

  private:
    static QImage Image(const WindowIconPixels& drawn) {
        return QImage(reinterpret_cast<const uchar*>(drawn.pixels), drawn.size, drawn.size,
                      QImage::Format_ARGB32_Premultiplied);
    }
};

}  // namespace

QIcon RibbonIcon(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kStrip)))
        return {};
    return QIcon(new PictureIconEngine(index));
}

QIcon HistoryPaneIcon() {
    return QIcon(new PictureIconEngine(kHistoryPicture));
}

QIcon SearchPaneIcon() {
    return QIcon(new PictureIconEngine(kSearchPicture));
}

QIcon ApplicationIcon() {
    return QIcon(new WindowIconEngine);
}
