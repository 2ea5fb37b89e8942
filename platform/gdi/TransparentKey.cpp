#include "TransparentKey.h"

#include <cstdlib>

bool matchesKey(QRgb pixel, COLORREF key, int tolerance)
{
    return std::abs(qRed(pixel) - GetRValue(key)) <= tolerance && std::abs(qGreen(pixel) - GetGValue(key)) <= tolerance &&
           std::abs(qBlue(pixel) - GetBValue(key)) <= tolerance;
}

int makeTransparentKey(QImage& image, int tolerance, COLORREF key)
{
    if (image.isNull())
        return 0;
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
