#pragma once
// The program's images mark transparent pixels with the colour RGB(0xFF, 0xEE, 0xFF). Images are turned
// into alpha at load time. Losslessly stored images match exactly; images decoded from JPEG (quality 100)
// drift by a few steps per channel, so their loader passes kJpegKeyTolerance: a pixel is transparent when
// every channel is within that many steps of the key.
#include "WinTypes.h"

#include <QImage>

inline constexpr COLORREF kTransparentKey = RGB(0xFF, 0xEE, 0xFF);
inline constexpr int kExactKey = 0;
inline constexpr int kJpegKeyTolerance = 8;

// Converts to ARGB32 (premultiplied) with key pixels fully transparent. Returns the number of pixels keyed.
int makeTransparentKey(QImage& image, int tolerance = kExactKey, COLORREF key = kTransparentKey);

bool matchesKey(QRgb pixel, COLORREF key, int tolerance);

// Whether any visible pixel of the image has the key colour, read in straight (not premultiplied) colours.
bool hasKeyPixel(const QImage& image, int tolerance = kExactKey, COLORREF key = kTransparentKey);
