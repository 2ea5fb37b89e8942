/*
 * Fills a bitmap's one QImage, either with a black canvas that rows of bits may overwrite or with
 * a decoded picture, and reports its size. Both load methods share one path: decode with the
 * format taken from the content, then either key out a colour or convert to premultiplied ARGB. A
 * load that fails leaves the previous picture in place.
 */
#include "CBitmap.h"

#include "PictureScale.h"
#include "TransparentKey.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>

#include <cstring>

namespace {

// Decoding limit: far above any picture of the program, low enough that a damaged header cannot make the
// decoder allocate gigabytes.
constexpr int kAllocationLimitMb = 256;

QImage decode(QIODevice* device, bool* wasJpeg)
{
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    QImageReader reader(device);
    // Orientation tags in the file are ignored, so the picture keeps the width and height its
    // pixel rows are stored with.
    reader.setAutoTransform(false);
    reader.setDecideFormatFromContent(true);
    *wasJpeg = reader.format() == "jpeg" || reader.format() == "jpg";
    // The format has to be asked before this call, which consumes the device.
    return reader.read();
}

// The picture a bitmap loads from `device`, ready to draw (null when it cannot be decoded).
QImage decodeForBitmap(QIODevice* device, bool keyTransparent)
{
    bool jpeg = false;
    QImage image = decode(device, &jpeg);
    if (image.isNull())
        return image;
    // JPEG compression shifts colours slightly, so its key colour is matched with a tolerance;
    // otherwise the match is exact.
    if (keyTransparent)
        makeTransparentKey(image, jpeg ? kJpegKeyTolerance : kExactKey);
    else
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

QImage blackCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 0, 0));
    return image;
}

}  // namespace

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int nWidth, int nHeight)
{
    if (nWidth <= 0 || nHeight <= 0)
        return FALSE;
    m_image = blackCanvas(nWidth, nHeight);
    return TRUE;
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT, UINT nBitcount, const void* lpBits)
{
    if (nWidth <= 0 || nHeight <= 0)
        return FALSE;
    m_image = blackCanvas(nWidth, nHeight);
    if (!lpBits)
        return TRUE;
    const auto* bytes = static_cast<const unsigned char*>(lpBits);
    if (nBitcount == 1) {
        // Rows are padded to whole 16-bit words: 16 pixels take 2 bytes, 17 take 4.
        const int stride = ((nWidth + 15) / 16) * 2;
        for (int y = 0; y < nHeight; ++y)
            for (int x = 0; x < nWidth; ++x) {
                // The highest bit is the leftmost pixel: x = 10 reads byte 1 of the row with mask
                // 0x20.
                const bool set = bytes[y * stride + x / 8] & (0x80 >> (x % 8));
                m_image.setPixel(x, y, set ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
            }
    } else if (nBitcount == 32) {
        for (int y = 0; y < nHeight; ++y)
            for (int x = 0; x < nWidth; ++x) {
                // Colour rows have no padding, and the fourth byte is not read, so each pixel ends
                // up opaque.
                const unsigned char* p = bytes + (y * nWidth + x) * 4;
                m_image.setPixel(x, y, qRgb(p[2], p[1], p[0]));
            }
    }
    return TRUE;
}

BOOL CBitmap::LoadFromFile(const std::string& path, bool keyTransparent)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return FALSE;
    QImage image = decodeForBitmap(&file, keyTransparent);
    if (image.isNull())
        return FALSE;
    m_image = image;
    return TRUE;
}

BOOL CBitmap::LoadFromMemory(const void* data, std::size_t size, bool keyTransparent)
{
    if (!data || size == 0)
        return FALSE;
    QByteArray bytes(static_cast<const char*>(data), qsizetype(size));
    // The buffer only points at bytes, so both must live until decoding is done.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImage image = decodeForBitmap(&buffer, keyTransparent);
    if (image.isNull())
        return FALSE;
    m_image = image;
    return TRUE;
}

// Unlike the loads, this replaces the picture first: a null image empties the bitmap and returns
// FALSE.
BOOL CBitmap::Attach(const QImage& image)
{
    m_image = image;
    return image.isNull() ? FALSE : TRUE;
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const
{
    if (!pBitMap || m_image.isNull())
        return 0;
    const QSize size = platform::logicalSize(m_image);
    pBitMap->bmWidth = size.width();
    pBitMap->bmHeight = size.height();
    pBitMap->bmWidthBytes = LONG(m_image.bytesPerLine());
    pBitMap->bmBitsPixel = WORD(m_image.depth());
    pBitMap->bmPlanes = 1;
    pBitMap->bmBits = nullptr;
    return int(sizeof(BITMAP));
}

CSize CBitmap::GetBitmapDimension() const
{
    const QSize size = platform::logicalSize(m_image);
    return {size.width(), size.height()};
}
