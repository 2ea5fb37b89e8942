#include "ChosenLooks.h"

#include "HeldFaces.h"
#include "PictureScale.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace ribbon {

namespace {

constexpr int kLargestSwatch = 24;  // logical pixels: a palette's swatch is a small square
constexpr int kSameColour = 12;     // the most a channel differs in one colour's pixels (the pictures are JPEG)

int distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

bool strong(QRgb c)
{
    const int high = std::max({qRed(c), qGreen(c), qBlue(c)}), low = std::min({qRed(c), qGreen(c), qBlue(c)});
    return high - low >= 60;
}

// A row's longest run of one strong colour: its first column and length (0: none).
std::pair<int, int> strongRun(const QImage& image, int y)
{
    std::pair<int, int> best {0, 0};
    for (int x = 0; x < image.width();) {
        const QRgb first = image.pixel(x, y);
        int end = x + 1;
        if (strong(first))
            while (end < image.width() && distance(image.pixel(end, y), first) <= 3 * kSameColour)
                ++end;
        if (strong(first) && end - x > best.second)
            best = {x, end - x};
        x = end;
    }
    return best;
}

// Where a button whose icon shows no bar of its own takes one: under the icon, the square at the button's left
// as high as the button, its ink told from the band's backdrop by the backdrop's colour at the row's start; in
// the icon's lowest rows where no room is left below it.
QRect barUnderIcon(const QImage& image, double scale)
{
    const int side = std::min(image.width(), image.height());
    QRect ink;
    for (int y = 0; y < side; ++y) {
        const QRgb backdrop = image.pixel(0, y);
        for (int x = 1; x < side; ++x)
            if (distance(image.pixel(x, y), backdrop) > 48)
                ink |= QRect(x, y, 1, 1);
    }
    const int thick = std::max(2, int(3 * scale));
    if (ink.width() < int(8 * scale))
        return {};
    const int below = ink.bottom() + 1;
    const int top = below + thick <= image.height() - int(scale) ? below : ink.bottom() + 1 - thick;
    return QRect(ink.left(), top, ink.width(), thick);
}

}  // namespace

std::optional<QColor> swatchColour(const QImage& picture)
{
    const QSize logical = platform::logicalSize(picture);
    if (picture.isNull() || logical.width() > kLargestSwatch || logical.height() > kLargestSwatch)
        return std::nullopt;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    // The middle half: the swatch's border and its lit frame stay out of it.
    const QRect middle(image.width() / 4, image.height() / 4, std::max(1, image.width() / 2), std::max(1, image.height() / 2));
    const QRgb centre = image.pixel(middle.center());
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            if (distance(image.pixel(x, y), centre) > kSameColour)
                return std::nullopt;
    return QColor(centre);
}

QImage markedAsChosen(const QImage& picture)
{
    using Mark = framescript::ChosenItem::Mark;
    if (picture.isNull())
        return picture;
    if (!swatchColour(picture)) {
        const QSize logical = platform::logicalSize(picture);
        return heldfaces::markChoice(picture, logical.width() >= 3 * logical.height() ? Mark::Entry : Mark::Whole);
    }
    QImage marked = picture.convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&marked);
    const QColor edge(GetRValue(heldfaces::kChosenEdge), GetGValue(heldfaces::kChosenEdge), GetBValue(heldfaces::kChosenEdge));
    const QSize logical = platform::logicalSize(picture);
    painter.setPen(QPen(edge, 1));
    painter.drawRect(QRect(QPoint(0, 0), logical).adjusted(0, 0, -1, -1));
    painter.end();
    return marked.convertToFormat(picture.format());
}

QImage withColourBar(const QImage& picture, const QColor& colour)
{
    if (picture.isNull())
        return picture;
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const double scale = picture.devicePixelRatio();
    const int least = int(8 * scale), thickest = int(6 * scale);
    // The lowest few rows, one over the other, that hold a run of one strong colour as wide as a bar: the bar.
    int bottom = -1, top = -1, left = 0, width = 0;
    for (int y = image.height() - 1; y >= image.height() / 3; --y) {
        const auto [x, length] = strongRun(image, y);
        const bool barRow = length >= least && (bottom < 0 || std::abs(x - left) <= int(2 * scale));
        if (barRow && bottom < 0) {
            bottom = top = y;
            left = x;
            width = length;
        } else if (barRow) {
            top = y;
            width = std::min(width, length);
        } else if (bottom >= 0) {
            break;
        }
    }
    QRect bar(left, top, width, bottom - top + 1);
    if (bottom < 0 || bar.height() > thickest)
        bar = barUnderIcon(image, scale);
    if (bar.isEmpty())
        return picture;
    QPainter painter(&image);
    painter.fillRect(bar, colour);
    painter.end();
    return image.convertToFormat(picture.format());
}

}  // namespace ribbon
