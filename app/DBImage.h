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

    // Decodes encoded bytes; the format is recognised from the bytes, not from a name. Only the formats the
    // archives use (JPEG, PNG, BMP) are decoded, and a picture whose header claims more than
    // `kMaxPictureSide` pixels a side is refused before any pixel memory is taken, so a damaged or hostile
    // header cannot make the program allocate gigabytes. A null image means "cannot be decoded".
    // Pictures decoded lately are kept with their bytes, the most recently used first, up to a budget of
    // pixels and bytes together: a question opened again and a frame shown again are decoded once while they
    // stay in use. The small pictures many questions share (ribbons, menus, dialogs) are kept apart, by
    // DecodeShared, so that the large screenshots of a few questions cannot push them out. The budgets are
    // what a day of study can spare: a ribbon frame's shared pictures (about 5 MB) fit three times over, and
    // the screenshots of a question opened again at once (2.4 MB a frame) are not decoded again. The shared
    // pictures that stay are those most worth keeping, not merely the latest: the more questions asked for a
    // picture and the less it holds for what decoding it costs, the longer it stays, so a gallery's hundreds
    // of small cells outlast a few large pictures of one question. At the quiet moments after a question
    // closes the shared pictures shrink to a smaller budget, kept by the same worth: what they keep then
    // stays held all day long, so it is sized to what a session may grow by, while in between a question's
    // frames may use the whole budget, as they look up the same pictures again and again. Safe from any
    // thread. The budgets below are those of an ordinary screen; on a screen that shows the pictures drawn
    // for dense screens they grow with the pixels of those pictures.
    static QImage Decode(const QByteArray& bytes);
    static QImage DecodeShared(const QByteArray& bytes);
    // Whether DecodeShared holds the picture of these bytes decoded; it is then the most recently used.
    static bool HasRecentSharedPicture(const QByteArray& bytes);
    static constexpr qint64 kRecentPicturesBytes = 24 * 1024 * 1024;
    static constexpr qint64 kRecentSharedPicturesBytes = 16 * 1024 * 1024;
    static constexpr qint64 kQuietSharedPicturesBytes = 8 * 1024 * 1024;
    // What the recent pictures hold now (pixels and bytes, both kinds), and letting go of them all.
    static qint64 RecentPicturesBytes();
    static void ForgetRecentPictures();
    // Lets go of the recent pictures of Decode that nothing else holds any more: the screenshots of questions
    // that have closed. Called a while after a question closes, when it was not opened again at once.
    static void ForgetUnheldScreenshots();
    // Lets go of the shared pictures least worth keeping beyond kQuietSharedPicturesBytes. Called at the
    // same moments.
    static void ForgetSharedPicturesBeyondQuietBudget();
    // A question opens: the shared pictures it asks for count as shared by one question more, however often
    // it asks.
    static void CountSharedPicturesForANewQuestion();
    // The size the header claims, in logical pixels (PictureScale), checked as Decode checks it; an invalid
    // size when Decode would refuse it. Reads the header only.
    static QSize PictureSize(const QByteArray& bytes);
    // The scale the picture was drawn at: platform::kDenseScale for a JPEG whose JFIF header gives
    // kDenseDotsPerInch both ways (what the course build writes into a picture drawn for dense screens) and
    // whose sides are both even, 1 for any other. Decode gives such a picture that device pixel ratio, so that
    // it covers the logical size its ordinary twin covers. Reads the header only.
    static int PictureScale(const QByteArray& bytes);
    static constexpr int kDenseDotsPerInch = 192;
    // The same size read without a decoder from a JPEG whose markers are plain (a baseline, extended or
    // progressive frame header, every segment whole, up to the start of the scan); any other bytes go to
    // PictureSize. Cheap enough for the thousands of members of the shared archives read at start.
    static QSize PictureSizeFromMarkers(const QByteArray& bytes);
    // Larger than any screen the program runs on; the stage itself is 1024 x 600.
    static constexpr int kMaxPictureSide = 4096;
    static constexpr qint64 kMaxDecodedBytes = qint64(kMaxPictureSide) * kMaxPictureSide * 4;

    // Image names and keys compare with the letters A-Z lower-cased and nothing else. On UTF-8 text this is
    // the ANSI code page's rule on the GBK bytes: no multi-byte character of either encoding changes, since
    // UTF-8 has no ASCII bytes inside one.
    static std::string LowerName(std::string name);

    std::string m_strName;  // lower-cased member name, or lower-cased "archive\member" key
    QByteArray m_hData;     // raw records only: the encoded bytes
    QImage m_hBitmap;       // decoded records only
};
