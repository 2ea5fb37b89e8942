#pragma once
// One image of a store: a raw record keeps the encoded bytes as they came out of an archive, a decoded
// record keeps the picture. Images are implicitly shared values, so a record and the panels and buttons
// that were handed its picture can all let go of it in any order.
#include <QByteArray>
#include <QImage>
#include <string>

class CDBImage {
public:
    CDBImage() = default;
    CDBImage(std::string strName, QByteArray hData);
    CDBImage(std::string strName, QImage hBitmap);
    virtual ~CDBImage() = default;
    CDBImage(const CDBImage&) = delete;
    CDBImage& operator=(const CDBImage&) = delete;

    // Decodes encoded bytes; the format is recognised from the bytes, not from a name. A picture that would
    // need more than `kMaxDecodedBytes` is refused before any pixel memory is taken, so a damaged or
    // hostile header cannot make the program allocate gigabytes. A null image means "cannot be decoded".
    static QImage Decode(const QByteArray& bytes);
    static constexpr qint64 kMaxDecodedBytes = 64LL * 1024 * 1024;

    // Image names and keys compare with the letters A-Z lower-cased and nothing else. On UTF-8 text this is
    // the ANSI code page's rule on the GBK bytes: no multi-byte character of either encoding changes, since
    // UTF-8 has no ASCII bytes inside one.
    static std::string LowerName(std::string name);

    std::string m_strName;  // lower-cased member name, or lower-cased "archive\member" key
    QByteArray m_hData;     // raw records only: the encoded bytes
    QImage m_hBitmap;       // decoded records only
};
