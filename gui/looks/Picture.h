// SPDX-License-Identifier: GPL-3.0-or-later

// A GIF picture from the program's resources, drawn into a rectangle. The
// resources are Qt resources named ":/<type>/<id>", for example ":/GIF/310".
#pragma once

#include <QImage>
#include <QString>
#include <cstddef>

class QPaintDevice;
class QPainter;
class QPalette;

class Picture {
  public:
    Picture() = default;
    virtual ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Each failure but an undecodable picture shows a "Picture Error" box.
    bool Load(int resourceId, const QString& resourceType);
    bool LoadPictureData(const char* data, std::size_t count);
    // Size in pixels for the device's resolution; false without a device or
    // a picture.
    bool UpdateSizeForDevice(const QPaintDevice* device);
    // Draws the whole picture scaled into the rectangle (right and bottom
    // outside); false without a painter or a picture.
    bool Show(QPainter* painter, int left, int top, int right, int bottom) const;
    void FreePictureData();

    bool IsEmpty() const { return picture_.isNull(); }
    const QImage& Image() const { return picture_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    std::size_t Size() const { return size_; }

    static constexpr int kLogo = 310;
    static constexpr int kInvertIcon = 312;

  private:
    QImage picture_;
    int height_ = 0;
    std::size_t size_ = 0;
    int width_ = 0;
};

// The picture as it is to show on a look's window colour: the white it was
// drawn on (white reached from the border) becomes transparent, and on a dark
// window the lightness of every pixel is turned round, so that dark ink
// becomes light and keeps its hue.
QImage FitToPalette(const QImage& picture, const QPalette& palette);
// Whether FitToPalette turns the pictures round for this palette: the one
// thing of a palette the fitted pictures depend on.
bool DarkWindow(const QPalette& palette);
