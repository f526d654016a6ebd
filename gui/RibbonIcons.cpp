#include "gui/RibbonIcons.h"

#include <QApplication>
#include <QFont>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const QColor kInk(0x2b, 0x4a, 0x7a);
const QColor kAccent(0xe0, 0x8a, 0x1e);
const QColor kPaper(0xfa, 0xfa, 0xf5);

// Drawn at twice the size so that high-density screens get sharp images.
QPixmap Draw(int width, int height, const std::function<void(QPainter&)>& paint) {
    QPixmap pixmap(width * 2, height * 2);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return pixmap;
}

QPixmap Draw(int size, const std::function<void(QPainter&)>& paint) {
    return Draw(size, size, paint);
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color) {
    p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    QPointF d = to - from;
    double len = std::hypot(d.x(), d.y());
    if (len == 0)
        return;
    QPointF u = d / len;
    QPointF n(-u.y(), u.x());
    QPolygonF head;
    head << to + u * 1.0 << to - u * 3.5 + n * 3.0 << to - u * 3.5 - n * 3.0;
    p.setBrush(color);
    p.drawPolygon(head);
}

void Page(QPainter& p, QRectF r) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setPen(QPen(kInk.lighter(170), 1));
    for (double y = r.top() + 3; y < r.bottom() - 1; y += 2.5)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

void Letter(QPainter& p, const QString& letter, const QColor& disc) {
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    QFont font;
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, letter);
}

void Gear(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.translate(8, 8);
    for (int i = 0; i < 8; ++i) {
        p.drawRect(QRectF(-1.5, -7.5, 3, 4));
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), 5, 5);
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(0, 0), 2, 2);
}

void PaintRibbonImage(QPainter& p, int index) {
    switch (index) {
        case 0: {  // calculator
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(0xdd, 0xe3, 0xec));
            p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1.5, 1.5);
            p.setBrush(QColor(0xb5, 0xd3, 0x9c));
            p.drawRect(QRectF(4, 2, 8, 3));
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    p.drawRect(QRectF(4 + c * 3, 7 + r * 2.7, 2, 1.8));
            break;
        }
        case 1: {  // globe
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(0xa9, 0xd0, 0xf0));
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(5, 1.5, 6, 13));
            p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
            p.drawLine(QPointF(3, 4.5), QPointF(13, 4.5));
            p.drawLine(QPointF(3, 11.5), QPointF(13, 11.5));
            break;
        }
        case 2: {  // exit: door and arrow
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(0xc8, 0x9b, 0x6a));
            p.drawRect(QRectF(2.5, 1.5, 7, 13));
            Arrow(p, QPointF(7, 8), QPointF(15, 8), QColor(0xc0, 0x30, 0x30));
            break;
        }
        case 3:    // export: arrow out of a box
        case 4: {  // import: arrow into a box
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(0xf1, 0xd9, 0x8b));
            p.drawRect(QRectF(1.5, 7.5, 10, 7));
            if (index == 3)
                Arrow(p, QPointF(6.5, 11), QPointF(14, 2), QColor(0x2e, 0x8b, 0x3a));
            else
                Arrow(p, QPointF(14, 2), QPointF(7, 10), QColor(0x2e, 0x8b, 0x3a));
            break;
        }
        case 5:  // copy
        case 6:
            Page(p, QRectF(1.5, 1.5, 8, 10));
            Page(p, QRectF(6.5, 4.5, 8, 10));
            break;
        case 7:  // invert
            Arrow(p, QPointF(2, 5), QPointF(14, 5), kInk);
            Arrow(p, QPointF(14, 11), QPointF(2, 11), kAccent);
            break;
        case 8: {  // units: a ruler
            p.translate(8, 8);
            p.rotate(-35);
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(0xf4, 0xc8, 0x4a));
            p.drawRect(QRectF(-7.5, -3, 15, 6));
            for (int i = -6; i <= 6; i += 2)
                p.drawLine(QPointF(i, -3), QPointF(i, i % 4 == 0 ? 0.5 : -1));
            break;
        }
        case 9: {  // categories: stacked cards
            p.setPen(QPen(kInk, 1));
            const QColor colors[] = {QColor(0x8f, 0xb8, 0xde), QColor(0xa8, 0xd5, 0x8f),
                                     QColor(0xf0, 0xb4, 0x6e)};
            for (int i = 0; i < 3; ++i) {
                p.setBrush(colors[i]);
                p.drawRect(QRectF(1.5 + i * 2, 1.5 + i * 4, 10, 5));
            }
            break;
        }
        case 10:
            Gear(p);
            break;
        case 11:
            Letter(p, "i", kInk);
            break;
        case 12:
            Letter(p, "?", QColor(0x2e, 0x8b, 0x3a));
            break;
        case 13: {  // update: a circular arrow
            p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 280 * 16);
            Arrow(p, QPointF(11, 2.5), QPointF(13.5, 4.5), kInk);
            break;
        }
        case 14: {  // community: two heads
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x3b, 0x59, 0x98));
            p.drawEllipse(QRectF(2, 2, 5, 5));
            p.drawChord(QRectF(0.5, 7.5, 8, 9), 0, 180 * 16);
            p.setBrush(kAccent);
            p.drawEllipse(QRectF(9, 3, 4.5, 4.5));
            p.drawChord(QRectF(7.5, 8, 7.5, 8.5), 0, 180 * 16);
            break;
        }
        default:
            break;
    }
}

}  // namespace

namespace {

// Draws a ribbon image the first time it is painted at a size, not when the
// button is made: most buttons sit on tabs that are not shown at start-up,
// and drawing all of them delayed the window's first paint.
class RibbonIconEngine : public QIconEngine {
  public:
    explicit RibbonIconEngine(int index) : index_(index) {}

    QIconEngine* clone() const override { return new RibbonIconEngine(index_); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        const QSize side = actualSize(size, mode, state);
        const QString key = QStringLiteral("vardimo-ribbon-%1-%2-%3-%4")
                                .arg(index_)
                                .arg(side.width())
                                .arg(scale)
                                .arg(static_cast<int>(mode));
        QPixmap image;
        if (QPixmapCache::find(key, &image))
            return image;
        image = QPixmap(side * scale);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(side.width() / 16.0, side.height() / 16.0);
            PaintRibbonImage(p, index_);
        }
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            image = QApplication::style()->generatedIconPixmap(mode, image, &option);
        }
        QPixmapCache::insert(key, image);
        return image;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap image = scaledPixmap(rect.size(), mode, state, scale);
        painter->drawPixmap(rect, image);
    }

  private:
    int index_;
};

}  // namespace

QIcon RibbonIcon(int index) {
    if (index < 0 || index > 14)
        return {};
    return QIcon(new RibbonIconEngine(index));
}

QIcon HistoryPaneIcon() {
    return QIcon(Draw(16, [](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kPaper);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.drawLine(QPointF(8, 8), QPointF(8, 4));
        p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
    }));
}

QIcon SearchPaneIcon() {
    return QIcon(Draw(16, [](QPainter& p) {
        p.setPen(QPen(kInk, 1.6));
        p.setBrush(QColor(0xd8, 0xea, 0xfa));
        p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
        p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    }));
}

QIcon ApplicationIcon() {
    // The launcher's icon (packaging/vardimo.svg), drawn at the sizes title
    // bars, task bars and the About box ask for.
    QSvgRenderer svg(QStringLiteral(":/icons/vardimo.svg"));
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        svg.render(&p);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPixmap LogoPicture() {
    return Draw(218, 75, [](QPainter& p) {
        QLinearGradient fill(0, 0, 0, 75);
        fill.setColorAt(0, QColor(0x3d, 0x6a, 0xa8));
        fill.setColorAt(1, kInk);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(1, 1, 216, 73), 10, 10);
        // A ruler along the bottom edge.
        p.setPen(QPen(QColor(255, 255, 255, 150), 1));
        for (int x = 12; x <= 206; x += 6)
            p.drawLine(QPointF(x, 73), QPointF(x, x % 30 == 12 ? 62 : 67));
        QFont title;
        title.setPixelSize(30);
        title.setBold(true);
        p.setFont(title);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 6, 218, 40), Qt::AlignCenter, QStringLiteral("Vardimo"));
        QFont sub;
        sub.setPixelSize(11);
        p.setFont(sub);
        p.setPen(QColor(0xf6, 0xd3, 0x9a));
        p.drawText(QRectF(0, 40, 218, 16), Qt::AlignCenter, QStringLiteral("Zentrik Converter"));
    });
}

QPixmap InvertPicture() {
    return Draw(32, [](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(0xe8, 0xf0, 0xfa));
        p.drawEllipse(QRectF(0.5, 0.5, 31, 31));
        p.scale(2, 2);
        Arrow(p, QPointF(3, 6), QPointF(13, 6), kInk);
        Arrow(p, QPointF(13, 10.5), QPointF(3, 10.5), kAccent);
    });
}
