#include "DBImage.h"

#include "JpegPixels.h"
#include "KeptByWorth.h"
#include "PictureScale.h"
#include "RecentByBudget.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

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

// The frame of a JPEG whose markers walk cleanly from the start of the image to the start of the scan; see
// plainJpegFrame below.
struct PlainJpegFrame {
    QSize size;
    int components { 0 };
    bool metadata { false };   // an EXIF or colour-profile segment, which the generic reader interprets
};
std::optional<PlainJpegFrame> plainJpegFrame(const QByteArray& bytes);

// Reads the picture's header; decodes it too when `image` is given. False when refused.
bool readPicture(const QByteArray& bytes, QSize& size, QImage* image)
{
    const char* format = archivePictureFormat(bytes);
    if (!format)
        return false;
    if (image) {
        const std::optional<PlainJpegFrame> frame = plainJpegFrame(bytes);
        if (frame && frame->components == 3 && !frame->metadata && acceptableSize(frame->size) &&
            jpegpixels::decodeColour(bytes, frame->size, *image)) {
            size = frame->size;
            return true;
        }
    }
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

// The frame of a JPEG whose markers walk cleanly from the start of the image to the start of the scan past
// exactly one frame header of a kind the decoder takes; nothing otherwise.
std::optional<PlainJpegFrame> plainJpegFrame(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return std::nullopt;
    std::optional<PlainJpegFrame> frame;
    bool metadata = false;
    qsizetype at = 2;
    while (at + 4 <= n) {
        if (p[at] != 0xFF)
            return std::nullopt;
        const unsigned char marker = p[at + 1];
        if (marker == 0xFF) {   // a fill byte
            ++at;
            continue;
        }
        const int length = (p[at + 2] << 8) | p[at + 3];
        if (length < 2 || at + 2 + length > n)
            return std::nullopt;
        if (marker == 0xDA) {
            if (frame)
                frame->metadata = metadata;
            return frame;
        }
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            const bool taken = marker == 0xC0 || marker == 0xC1 || marker == 0xC2;
            const int components = length >= 8 ? p[at + 9] : 0;
            if (frame || !taken || (components != 1 && components != 3 && components != 4) ||
                length != 8 + 3 * components)
                return std::nullopt;
            const int height = (p[at + 5] << 8) | p[at + 6];
            const int width = (p[at + 7] << 8) | p[at + 8];
            if (width == 0 || height == 0)
                return std::nullopt;
            frame = PlainJpegFrame { QSize(width, height), components, false };
        } else if (marker == 0xD8 || marker == 0xD9 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            return std::nullopt;   // a marker without a segment where a segment must stand
        } else if (marker == 0xE1 || marker == 0xE2) {
            metadata = true;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

// Whether the JFIF header, the segment a JFIF picture starts with, gives `dotsPerInch` both ways.
bool jfifDensityIs(const QByteArray& bytes, int dotsPerInch)
{
    // FF D8, FF E0, length (2), "JFIF\0", version (2), units (1: dots per inch), X density (2), Y density (2).
    constexpr qsizetype kDensityEnd = 18;
    if (bytes.size() < kDensityEnd || !bytes.startsWith("\xFF\xD8\xFF\xE0") || bytes.mid(6, 5) != QByteArray("JFIF\0", 5))
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const int length = (p[4] << 8) | p[5];
    const int x = (p[14] << 8) | p[15];
    const int y = (p[16] << 8) | p[17];
    return length >= kDensityEnd - 4 && p[13] == 1 && x == dotsPerInch && y == dotsPerInch;
}

// The scale of a picture of these pixels (see CDBImage::PictureScale).
int scaleOf(const QByteArray& bytes, const QSize& pixels)
{
    constexpr int kDense = platform::kDenseScale;
    return jfifDensityIs(bytes, CDBImage::kDenseDotsPerInch) && pixels.width() % kDense == 0 && pixels.height() % kDense == 0
               ? kDense
               : 1;
}

QSize logicalOf(const QByteArray& bytes, const QSize& pixels)
{
    return pixels.isValid() ? pixels / scaleOf(bytes, pixels) : pixels;
}

// The pixels the header claims, checked as the decoder checks them; invalid when it would refuse them.
QSize pixelSizeOf(const QByteArray& bytes)
{
    QSize size;
    return readPicture(bytes, size, nullptr) ? size : QSize();
}

// Encoded pictures hashed by their length and a few runs of bytes spread over them, not by every byte: a
// ribbon panel looks up hundreds of pictures, each of some kilobytes, and hashing them whole took a good
// part of its build. Pictures that share those runs only share a bucket, as the bytes are compared whole.
struct SampledBytesHash {
    static constexpr qsizetype kRun = 16;
    static constexpr qsizetype kRuns = 8;

    std::size_t operator()(const QByteArray& bytes) const noexcept
    {
        const qsizetype size = bytes.size();
        if (size <= kRun * kRuns)
            return qHash(bytes);
        std::size_t hash = qHash(size);
        const qsizetype step = (size - kRun) / (kRuns - 1);
        for (qsizetype run = 0; run < kRuns; ++run)
            hash = qHashBits(bytes.constData() + run * step, std::size_t(kRun), hash);
        return hash;
    }
};

// The same bytes: shared data is that without a look at them (a store's record looked up again).
struct SameBytes {
    bool operator()(const QByteArray& a, const QByteArray& b) const noexcept
    {
        return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
    }
};

// The recently decoded pictures with the bytes they came from, in a store of the kind `Kept`. The bytes are
// compared whole on a hash match, so two pictures never pass for each other; a caller that draws into its
// picture detaches it.
template <class Kept>
class LockedPictures {
public:
    template <class... Args>
    explicit LockedPictures(Args... args) : m_recent(args...) {}

    std::optional<QImage> find(const QByteArray& bytes)
    {
        std::lock_guard guard(m_lock);
        if (const QImage* picture = m_recent.find(bytes))
            return *picture;
        return std::nullopt;
    }

    // The picture of the bytes, decoded by `decode` outside the lock unless it is kept already. While one
    // thread decodes the bytes another asking for them waits for that picture rather than decoding them a
    // second time: it waits less than decoding would take, and both hold the same picture.
    template <class Decode>
    QImage findOrDecode(const QByteArray& bytes, Decode decode)
    {
        std::unique_lock lock(m_lock);
        m_decoded.wait(lock, [&] { return !decoding(bytes); });
        if (const QImage* picture = m_recent.find(bytes))
            return *picture;
        m_inProgress.push_back(bytes);
        lock.unlock();
        QImage picture;
        try {
            picture = decode(bytes);
        } catch (...) {
            lock.lock();
            doneDecoding(bytes);
            throw;
        }
        lock.lock();
        if (!picture.isNull())
            m_recent.keep(bytes, picture, picture.sizeInBytes() + bytes.size());
        doneDecoding(bytes);
        return picture;
    }

    qint64 heldBytes()
    {
        std::lock_guard guard(m_lock);
        return m_recent.heldBytes();
    }

    void clear()
    {
        std::lock_guard guard(m_lock);
        m_recent.clear();
    }

    void shrinkTo(qint64 bytes)
    {
        std::lock_guard guard(m_lock);
        m_recent.shrinkTo(bytes);
    }

    void nextRound()
    {
        std::lock_guard guard(m_lock);
        m_recent.nextRound();
    }

    // A picture held by nobody else is shared with no copy: it is this store's alone. Copies are only made
    // from the store under the lock, so none can appear meanwhile.
    void forgetUnheld()
    {
        std::lock_guard guard(m_lock);
        m_recent.forgetIf([](const QImage& picture) { return picture.isDetached(); });
    }

private:
    bool decoding(const QByteArray& bytes) const
    {
        return std::any_of(m_inProgress.begin(), m_inProgress.end(),
                           [&](const QByteArray& other) { return SameBytes {}(other, bytes); });
    }

    void doneDecoding(const QByteArray& bytes)
    {
        std::erase_if(m_inProgress, [&](const QByteArray& other) { return SameBytes {}(other, bytes); });
        m_decoded.notify_all();
    }

    std::mutex m_lock;
    std::condition_variable m_decoded;   // a picture left m_inProgress
    std::vector<QByteArray> m_inProgress;   // the bytes being decoded now, one entry each (a thread or two)
    Kept m_recent;
};

// A question's screenshots are its own: the least recently used go first.
using FramePictures = LockedPictures<RecentByBudget<QByteArray, QImage, SampledBytesHash, SameBytes>>;
// The shared pictures are kept by what decoding them again would cost and how many questions asked for them:
// a gallery's hundreds of small cells, which several questions open, outlast a dialog or two of the same
// bytes that one question showed. Decoding a picture costs, beyond its pixels, a start-up as long as about
// 32 KB more pixels would take.
using SharedPictures = LockedPictures<KeptByWorth<QByteArray, QImage, SampledBytesHash, SameBytes>>;
constexpr qint64 kDecodeStartUpBytes = 32 * 1024;

// On a screen that shows the pictures drawn for dense screens, each picture holds the square of their scale
// times the pixels: the budgets grow with them, so that they keep as many pictures. Fixed at their first use,
// once the application knows its screens.
qint64 forTheScreen(qint64 bytes)
{
    const int scale = platform::screenPictureScale();
    return bytes * scale * scale;
}

FramePictures& recentFramePictures()
{
    static FramePictures pictures(forTheScreen(CDBImage::kRecentPicturesBytes));
    return pictures;
}

SharedPictures& recentSharedPictures()
{
    static SharedPictures pictures(forTheScreen(CDBImage::kRecentSharedPicturesBytes), kDecodeStartUpBytes);
    return pictures;
}

template <class Kept>
QImage decodeKeepingIn(LockedPictures<Kept>& recent, const QByteArray& bytes)
{
    return recent.findOrDecode(bytes, [](const QByteArray& encoded) {
        QSize size;
        QImage image;
        if (!readPicture(encoded, size, &image) || image.size() != size)
            return QImage();
        // Set on the fresh picture, before anyone shares it: setting it later would copy the pixels.
        image.setDevicePixelRatio(scaleOf(encoded, size));
        return image;
    });
}

}  // namespace

QSize CDBImage::PictureSizeFromMarkers(const QByteArray& bytes)
{
    if (std::optional<PlainJpegFrame> frame = plainJpegFrame(bytes))
        return acceptableSize(frame->size) ? logicalOf(bytes, frame->size) : QSize();
    return PictureSize(bytes);
}

QImage CDBImage::Decode(const QByteArray& bytes)
{
    return decodeKeepingIn(recentFramePictures(), bytes);
}

QImage CDBImage::DecodeShared(const QByteArray& bytes)
{
    return decodeKeepingIn(recentSharedPictures(), bytes);
}

bool CDBImage::HasRecentSharedPicture(const QByteArray& bytes)
{
    return recentSharedPictures().find(bytes).has_value();
}

qint64 CDBImage::RecentPicturesBytes()
{
    return recentFramePictures().heldBytes() + recentSharedPictures().heldBytes();
}

void CDBImage::ForgetUnheldScreenshots()
{
    recentFramePictures().forgetUnheld();
}

void CDBImage::CountSharedPicturesForANewQuestion()
{
    recentSharedPictures().nextRound();
}

void CDBImage::ForgetSharedPicturesBeyondQuietBudget()
{
    static const qint64 quiet = forTheScreen(kQuietSharedPicturesBytes);
    recentSharedPictures().shrinkTo(quiet);
}

void CDBImage::ForgetRecentPictures()
{
    recentFramePictures().clear();
    recentSharedPictures().clear();
}

QSize CDBImage::PictureSize(const QByteArray& bytes)
{
    return logicalOf(bytes, pixelSizeOf(bytes));
}

int CDBImage::PictureScale(const QByteArray& bytes)
{
    const QSize pixels = pixelSizeOf(bytes);
    return pixels.isValid() ? scaleOf(bytes, pixels) : 1;
}

std::string CDBImage::LowerName(std::string name)
{
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return name;
}
