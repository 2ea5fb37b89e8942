#pragma once
// A picture drawn for a dense screen holds twice the pixels each way over the same size on the screen: its
// device pixel ratio is 2, and drawn at a place it covers what its ordinary picture covers, with twice the
// detail. Every size, place and source rectangle the program takes from a picture is in logical pixels, the
// unit the frames, hot spots, panels and buttons are laid out in; pixels are counted only where they are read
// one by one.
#include <QImage>
#include <QRect>
#include <QSize>

namespace platform {

// The pictures drawn for dense screens are drawn at this scale; ordinary ones at 1.
inline constexpr int kDenseScale = 2;

// The picture's size in logical pixels (its pixels divided by its ratio, rounded up); 0 x 0 for a null one.
QSize logicalSize(const QImage& picture);
// A rectangle of the picture given in logical pixels, in the picture's own pixels.
QRect pixelRect(const QImage& picture, const QRect& logical);
// The part of the picture a logical rectangle covers, at the picture's own ratio.
QImage logicalCopy(const QImage& picture, const QRect& logical);
// The colour of the picture at a logical point: its first pixel there.
QRgb logicalPixel(const QImage& picture, int x, int y);

// The scale of the pictures that suit the screens the program shows on: kDenseScale where the highest
// device pixel ratio of its screens is over 1 (a dense screen, or the program scaled up), else 1. 1 before
// the application exists.
int screenPictureScale();
// A blank picture of a logical size drawn at that scale, for what the program itself draws (a menu
// heading's words): a painter on it works in logical pixels.
QImage scaledCanvas(QSize logical, QImage::Format format, int scale);

}  // namespace platform
