// Picture decoding of archive members: the header check and the decoder must agree, and neither may take
// more memory than the picture limit allows.
#include "FuzzSupport.h"

#include "DBImage.h"

#include <cstdlib>

PELORIN_FUZZ_INITIALIZE_QT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QSize claimed = CDBImage::PictureSize(bytes);
    if (claimed.isValid() &&
        (claimed.width() > CDBImage::kMaxPictureSide || claimed.height() > CDBImage::kMaxPictureSide))
        std::abort();
    const QImage image = CDBImage::Decode(bytes);
    // A decoded picture is one whose header passed, at the size the header gave.
    if (!image.isNull() && (!claimed.isValid() || image.size() != claimed))
        std::abort();
    return 0;
}
