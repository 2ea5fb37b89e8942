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

QImage CDBImage::Decode(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() * 4 > kMaxDecodedBytes)
        return {};
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

std::string CDBImage::LowerName(std::string name)
{
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return name;
}
