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
    image = image.convertToFormat(QImage::Format_ARGB32);
    int keyed = 0;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0 && matchesKey(line[x], key, tolerance)) {
                line[x] = qRgba(0, 0, 0, 0);
                ++keyed;
            }
        }
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return keyed;
}
