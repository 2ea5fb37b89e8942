#include "TransparentKey.h"

#include <cstdlib>

bool matchesKey(QRgb pixel, COLORREF key, int tolerance)
{
    return std::abs(qRed(pixel) - GetRValue(key)) <= tolerance && std::abs(qGreen(pixel) - GetGValue(key)) <= tolerance &&
           std::abs(qBlue(pixel) - GetBValue(key)) <= tolerance;
}

bool hasKeyPixel(const QImage& image, int tolerance, COLORREF key)
{
    const QImage::Format format = image.format();
    const bool premultiplied = format == QImage::Format_ARGB32_Premultiplied;
    const bool direct = premultiplied || format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
    const QImage readable = direct ? image : image.convertToFormat(QImage::Format_ARGB32);
    const int width = readable.width();
    const int height = readable.height();
    // Every picture a button or a panel shows is read through here once, most of them opaque and asked for
    // the exact key: their pixels are compared whole, without a call per pixel.
    const bool exactOnOpaque = tolerance == 0 && format == QImage::Format_RGB32;
    const QRgb exactKey = qRgb(GetRValue(key), GetGValue(key), GetBValue(key)) & RGB_MASK;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(readable.constScanLine(y));
        if (exactOnOpaque) {
            for (int x = 0; x < width; ++x)
                if ((line[x] & RGB_MASK) == exactKey && qAlpha(line[x]) != 0)
                    return true;
            continue;
        }
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            if (matchesKey(premultiplied ? qUnpremultiply(line[x]) : line[x], key, tolerance))
                return true;
        }
    }
    return false;
}

int makeTransparentKey(QImage& image, int tolerance, COLORREF key)
{
    if (image.isNull())
        return 0;
    // A picture with nothing to key, such as one keyed already, is only brought to the final form, and so
    // goes on sharing its pixels with whoever handed it over when it is in that form already.
    if (!hasKeyPixel(image, tolerance, key)) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return 0;
    }
    // An opaque image reads the same premultiplied or not, so it is keyed in its final form in one pass; one
    // with an alpha channel is keyed on its straight colours and premultiplied afterwards.
    const bool opaque = !image.hasAlphaChannel();
    image = image.convertToFormat(opaque ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    int keyed = 0;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) != 0 && matchesKey(line[x], key, tolerance)) {
                line[x] = qRgba(0, 0, 0, 0);
                ++keyed;
            }
        }
    }
    if (!opaque)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return keyed;
}
