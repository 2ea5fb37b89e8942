#include "DBImage.h"

#include <QBuffer>
#include <QImageReader>

CDBImage::CDBImage(std::string strName, QByteArray hData) : m_strName(std::move(strName)), m_hData(std::move(hData))
{
}

CDBImage::CDBImage(std::string strName, QImage hBitmap)
    : m_strName(std::move(strName)), m_hBitmap(std::move(hBitmap))
{
}

namespace {

// The format by its signature: the decoders of other formats never see archive bytes.
const char* archivePictureFormat(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return "png";
    if (bytes.startsWith("BM"))
        return "bmp";
    return nullptr;
}

bool acceptableSize(const QSize& size)
{
    return size.isValid() && !size.isEmpty() && size.width() <= CDBImage::kMaxPictureSide &&
           size.height() <= CDBImage::kMaxPictureSide;
}

// Reads the picture's header; decodes it too when `image` is given. False when refused.
bool readPicture(const QByteArray& bytes, QSize& size, QImage* image)
{
    const char* format = archivePictureFormat(bytes);
    if (!format)
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    size = reader.size();
    if (!acceptableSize(size))
        return false;
    return !image || reader.read(image);
}

}  // namespace

QImage CDBImage::Decode(const QByteArray& bytes)
{
    QSize size;
    QImage image;
    if (!readPicture(bytes, size, &image) || image.size() != size)
        return {};
    return image;
}

QSize CDBImage::PictureSize(const QByteArray& bytes)
{
    QSize size;
    return readPicture(bytes, size, nullptr) ? size : QSize();
}

std::string CDBImage::LowerName(std::string name)
{
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return name;
}
