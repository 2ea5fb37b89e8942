#pragma once
// Colour JPEG pictures decoded straight into the program's 32-bit pixel form. The archives hold thousands of
// small JPEG pictures; through the generic image reader each one is decoded to 24-bit rows and then widened,
// which costs more than the decoding itself. The same library with the same settings writes the 32-bit rows
// directly, so the pixels are the same ones.
#include <QByteArray>
#include <QImage>
#include <QSize>

namespace jpegpixels {

// Decodes a three-component JPEG of the given frame size into an RGB32 image. False (and `image` left null)
// for anything else or any error: the caller's generic reader then takes the bytes.
bool decodeColour(const QByteArray& bytes, const QSize& frameSize, QImage& image);

}  // namespace jpegpixels
