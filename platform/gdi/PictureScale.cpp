/*
 * Converts logical sizes, rectangles and points to and from a picture's own pixels by a
 * whole-number ratio, and picks the scale for pictures made for the screen.
 */
#include "PictureScale.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

int ratioOf(const QImage& picture)
{
    // Rounded to a whole number and held to at least 1, so that it can divide: 1.5 gives 2.
    return std::max(1, int(std::lround(picture.devicePixelRatio())));
}

}  // namespace

QSize logicalSize(const QImage& picture)
{
    if (picture.isNull())
        return {0, 0};   // as a null picture's own size reads
    const int ratio = ratioOf(picture);
    // Adding ratio - 1 rounds up: 101 pixels at ratio 2 give (101 + 1) / 2 = 51.
    return {(picture.width() + ratio - 1) / ratio, (picture.height() + ratio - 1) / ratio};
}

QRect pixelRect(const QImage& picture, const QRect& logical)
{
    const int ratio = ratioOf(picture);
    if (ratio == 1)
        return logical;
    return {logical.x() * ratio, logical.y() * ratio, logical.width() * ratio, logical.height() * ratio};
}

QImage logicalCopy(const QImage& picture, const QRect& logical)
{
    QImage part = picture.copy(pixelRect(picture, logical));
    part.setDevicePixelRatio(picture.devicePixelRatio());
    return part;
}

QRgb logicalPixel(const QImage& picture, int x, int y)
{
    const int ratio = ratioOf(picture);
    return picture.pixel(x * ratio, y * ratio);
}

int screenPictureScale()
{
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return gui && gui->devicePixelRatio() > 1.0 ? kDenseScale : 1;
}

QImage scaledCanvas(QSize logical, QImage::Format format, int scale)
{
    // A logical 10 x 4 at scale 2 holds 20 x 8 pixels, and is still painted on as 10 x 4.
    QImage canvas(logical * scale, format);
    canvas.setDevicePixelRatio(scale);
    return canvas;
}

}  // namespace platform
