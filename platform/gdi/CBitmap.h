#pragma once
// A bitmap is a QImage value (implicitly shared): copies are cheap, a holder that draws on its copy
// detaches, and DeleteObject only releases this holder's reference.
#include "CGdiObject.h"

#include <QImage>

#include <string>

class CDC;

struct BITMAP {
    LONG bmType { 0 };
    LONG bmWidth { 0 };
    LONG bmHeight { 0 };
    LONG bmWidthBytes { 0 };
    WORD bmPlanes { 1 };
    WORD bmBitsPixel { 32 };
    void* bmBits { nullptr };
};

class CBitmap : public CGdiObject {
public:
    CBitmap() = default;
    explicit CBitmap(QImage image) : m_image(std::move(image)) {}

    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    // Monochrome (1 bpp) or colour bitmap, optionally from rows of bits (monochrome rows padded to 16 bits,
    // the layout mask bits are given in; 32-bit colour rows are BGRA).
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
    // Decodes a file (format sniffed from the content; allocation limited). With `keyTransparent`, the key
    // colour becomes alpha (tolerance for JPEG content).
    BOOL LoadFromFile(const std::string& path, bool keyTransparent = false);
    BOOL LoadFromMemory(const void* data, std::size_t size, bool keyTransparent = false);
    BOOL Attach(const QImage& image);
    // Width and height in logical pixels; the row bytes and depth are the picture's own.
    int GetBitmap(BITMAP* pBitMap) const;
    // In logical pixels, as every size read of a bitmap (PictureScale.h).
    CSize GetBitmapDimension() const;

    bool isNull() const override { return m_image.isNull(); }
    const QImage& image() const { return m_image; }
    QImage& image() { return m_image; }

protected:
    void release() override { m_image = QImage(); }

private:
    QImage m_image;
};
