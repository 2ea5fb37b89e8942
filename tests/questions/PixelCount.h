#pragma once
// Reading what the course build drew: how many pixels of an area a test's predicate picks.
#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

inline int countPixels(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& counts)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += counts(image.pixelColor(x, y));
    return n;
}

// How many pixels of `area` two pictures differ in.
inline int changedPixels(const QImage& a, const QImage& b, const QRect& area)
{
    int n = 0;
    const QRect inside = area.intersected(a.rect()).intersected(b.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}
