// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/looks/Picture.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMessageBox>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <vector>

// The resources are compiled into a static library, whose registration the
// linker drops unless something refers to it.
static void InitResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(vardimo);
        return true;
    }();
    (void)done;
}

namespace {

// text is marked with QT_TRANSLATE_NOOP in the context "Picture".
void ShowPictureError(const char* text) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("Picture", "Picture Error"),
                    QCoreApplication::translate("Picture", text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

// The pictures were made for a 96 dpi screen.
int ScaleToDevice(int pixels, int dpi) {
    return (pixels * dpi + 48) / 96;
}

}  // namespace

bool DarkWindow(const QPalette& palette) {
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

namespace {

bool WhiteAt(const QRgb* pixels, qsizetype stride, int x, int y) {
    const QRgb c = pixels[y * stride + x];
    return qAlpha(c) > 0 && qRed(c) >= 0xf0 && qGreen(c) >= 0xf0 && qBlue(c) >= 0xf0;
}

// Flood fill from the border: white inside the picture's marks stays. The
// pixels are read and written in place: going through QColor for each one
// made this the dearest step of the window's first paint.
//
// Scanline fill: each white run is cleared whole, and only the first pixel of
// each white run above and below it is kept for later. Pushing every pixel's
// four neighbours instead kept a list several times the picture's size, which
// alone cost the start dozens of fresh pages.
void ClearWhiteBorder(QImage& image) {
    const int w = image.width();
    const int h = image.height();
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    std::vector<QPoint> seeds;
    auto clearFrom = [&](int x0, int y0) {
        seeds.push_back(QPoint(x0, y0));
        while (!seeds.empty()) {
            const QPoint seed = seeds.back();
            seeds.pop_back();
            const int y = seed.y();
            if (!WhiteAt(pixels, stride, seed.x(), y))
                continue;  // cleared since it was kept
            int left = seed.x();
            while (left > 0 && WhiteAt(pixels, stride, left - 1, y))
                --left;
            int right = seed.x();
            while (right + 1 < w && WhiteAt(pixels, stride, right + 1, y))
                ++right;
            std::fill(pixels + y * stride + left, pixels + y * stride + right + 1, QRgb(0));
            for (const int next : {y - 1, y + 1}) {
                if (next < 0 || next >= h)
                    continue;
                bool inRun = false;
                for (int x = left; x <= right; ++x) {
                    const bool white = WhiteAt(pixels, stride, x, next);
                    if (white && !inRun)
                        seeds.push_back(QPoint(x, next));
                    inRun = white;
                }
            }
        }
    };
    for (int x = 0; x < w; ++x) {
        clearFrom(x, 0);
        clearFrom(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        clearFrom(0, y);
        clearFrom(w - 1, y);
    }
}

// The pictures hold a few colours each: every colour is turned round once,
// through QColor's HSL, and its pixels take the result. Going through QColor
// for each pixel made a dark look's start and each change of look some 10 M
// instructions dearer.
void TurnDark(QImage& image) {
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    QHash<QRgb, QRgb> turned;
    QImage one(1, 1, image.format());
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = pixels + y * stride;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = row[x];
            if (qAlpha(pixel) == 0)
                continue;
            auto found = turned.constFind(pixel);
            if (found == turned.constEnd()) {
                const QColor c = QColor::fromRgba(pixel);
                const float lightness = 1.0f - 0.6f * c.lightnessF();
                // Stored as the image itself stores a colour.
                one.setPixelColor(
                    0, 0, QColor::fromHslF(c.hslHueF(), c.hslSaturationF(), lightness, c.alphaF()));
                found = turned.insert(pixel, one.pixel(0, 0));
            }
            row[x] = *found;
        }
    }
}

}  // namespace

QImage FitToPalette(const QImage& picture, const QPalette& palette) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    ClearWhiteBorder(image);
    if (DarkWindow(palette))
        TurnDark(image);
    return image;
}

Picture::~Picture() {
    FreePictureData();
}

void Picture::FreePictureData() {
    picture_ = QImage();
    height_ = 0;
    size_ = 0;
    width_ = 0;
}

bool Picture::Load(int resourceId, const QString& resourceType) {
    if (!IsEmpty())
        FreePictureData();
    InitResources();
    QFile resource(QStringLiteral(":/%1/%2").arg(resourceType).arg(resourceId));
    if (!resource.exists()) {
        ShowPictureError(QT_TRANSLATE_NOOP("Picture", "FindResource() Failed\t"));
        return false;
    }
    if (!resource.open(QIODevice::ReadOnly)) {
        ShowPictureError(QT_TRANSLATE_NOOP("Picture", "LoadResource() Failed\t"));
        return false;
    }
    QByteArray bytes = resource.readAll();
    bool loaded = LoadPictureData(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    size_ = static_cast<std::size_t>(bytes.size());
    if (IsEmpty()) {
        height_ = 0;
        width_ = 0;
        return false;
    }
    height_ = picture_.height();
    width_ = picture_.width();
    return loaded;
}

bool Picture::LoadPictureData(const char* data, std::size_t count) {
    QByteArray bytes(data, static_cast<qsizetype>(count));
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer);
    if (reader.format().isEmpty() && !bytes.isEmpty()) {
        // The data may be fine; no installed image plugin understands it.
        ShowPictureError(QT_TRANSLATE_NOOP("Picture", "IPicture interface is not supported\t"));
        return false;
    }
    picture_ = reader.read();
    return true;
}

bool Picture::UpdateSizeForDevice(const QPaintDevice* device) {
    if (!device || IsEmpty()) {
        height_ = 0;
        width_ = 0;
        return false;
    }
    bool printing = device->devType() == QInternal::Printer;
    height_ = ScaleToDevice(picture_.height(), printing ? 96 : device->logicalDpiY());
    width_ = ScaleToDevice(picture_.width(), printing ? 96 : device->logicalDpiX());
    return true;
}

bool Picture::Show(QPainter* painter, int left, int top, int right, int bottom) const {
    if (!painter || IsEmpty())
        return false;
    painter->drawImage(QRect(left, top, right - left, bottom - top), picture_);
    return true;
}
