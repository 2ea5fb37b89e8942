// The pictures drawn for dense screens: read from their twin archives, shown in place of the ordinary ones at
// the ordinary ones' logical size, and left for the ordinary ones wherever they are missing or do not show.
#include "ArchiveFixture.h"
#include "ArchiveWriter.h"
#include "DenseArchives.h"
#include "Gbk.h"
#include "PictureScale.h"
#include "QuestionImageStore.h"
#include "SharedImageStore.h"
#include "support/Patience.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Turns dots per inch into the dots per metre that QImage stores: 96 / 0.0254 is about 3779.5 and
// becomes 3780, and 192 becomes 7559. The two directions are set separately so that a test can
// make them differ.
constexpr double kMetresPerInch = 0.0254;

// A JPEG of one colour at the given density, as the course build writes its pictures.
QByteArray jpegAt(QRgb colour, QSize pixels, int dotsPerInchX, int dotsPerInchY)
{
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(colour);
    image.setDotsPerMeterX(int(std::lround(dotsPerInchX / kMetresPerInch)));
    image.setDotsPerMeterY(int(std::lround(dotsPerInchY / kMetresPerInch)));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG loses some colour even at quality 95, so the tests compare pixels with near() and not
    // for equality.
    image.save(&buffer, "JPG", 95);
    return bytes;
}

QByteArray ordinary(QRgb colour, QSize logical = QSize(4, 3))
{
    return jpegAt(colour, logical, 96, 96);
}

QByteArray dense(QRgb colour, QSize logical = QSize(4, 3))
{
    // The size given is the logical one: 4 by 3 is written as 8 by 6 pixels at the dense density,
    // and must show as 4 by 3 again.
    return jpegAt(colour, logical * platform::kDenseScale, CDBImage::kDenseDotsPerInch, CDBImage::kDenseDotsPerInch);
}

// Allows each channel to be off by up to 7. The two test colours differ by 160 in red and in blue,
// so one can never pass for the other.
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 8 && std::abs(qGreen(a) - qGreen(b)) < 8 && std::abs(qBlue(a) - qBlue(b)) < 8;
}

constexpr QRgb kOrdinary = qRgb(200, 40, 40);
constexpr QRgb kDense = qRgb(40, 40, 200);

TEST(DensePictureBytes, OnlyAJpegAtTwiceTheDensityWithEvenSidesIsDense)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int scale;
        QSize logical;
    };
    // All but one case have 8 by 6 pixels, so there the density alone decides. A dense picture's
    // logical size is half its pixels; anything else counts one to one. A width of 7 cannot be
    // halved, so even at 192 dots per inch it stays 7 by 6 at scale 1.
    const Case cases[] = {
        {"192 dots per inch", jpegAt(kDense, QSize(8, 6), 192, 192), 2, QSize(4, 3)},
        {"96 dots per inch", jpegAt(kDense, QSize(8, 6), 96, 96), 1, QSize(8, 6)},
        {"192 one way only", jpegAt(kDense, QSize(8, 6), 192, 96), 1, QSize(8, 6)},
        {"an odd side", jpegAt(kDense, QSize(7, 6), 192, 192), 1, QSize(7, 6)},
        {"300 dots per inch", jpegAt(kDense, QSize(8, 6), 300, 300), 1, QSize(8, 6)},
    };
    // The scale, both ways of reading the size and both decoders have to agree, since a size that
    // differed from the decoded picture would put it out of place.
    for (const Case& c : cases) {
        EXPECT_EQ(CDBImage::PictureScale(c.bytes), c.scale) << c.name;
        EXPECT_EQ(CDBImage::PictureSize(c.bytes), c.logical) << c.name;
        EXPECT_EQ(CDBImage::PictureSizeFromMarkers(c.bytes), c.logical) << c.name;
        for (const QImage& decoded : {CDBImage::Decode(c.bytes), CDBImage::DecodeShared(c.bytes)}) {
            EXPECT_EQ(decoded.devicePixelRatio(), c.scale) << c.name;
            EXPECT_EQ(platform::logicalSize(decoded), c.logical) << c.name;
        }
    }
    // This test has no fixture to do it in TearDown, so it drops the recent pictures itself.
    CDBImage::ForgetRecentPictures();
}

class DenseTwins : public ArchiveTest {
protected:
    void SetUp() override
    {
        ArchiveTest::SetUp();
        m_savedSession = g_strSessionID;
        g_strSessionID = "dense";   // names the trace file
    }
    void TearDown() override
    {
        g_strSessionID = m_savedSession;
        CDBImage::ForgetRecentPictures();
        ArchiveTest::TearDown();
    }
    // A trace file that was never made reads as empty, so "nothing traced" can be checked by
    // comparing with "". The file is in GBK and is converted to match the UTF-8 literals.
    std::string trace() const { return exists(contentFile("dense.txt")) ? gbk::toUtf8(read(contentFile("dense.txt"))) : ""; }

    static void add(CQuestionImageStore& store, const std::string& name, QByteArray bytes)
    {
        store.AddImage(std::make_unique<CDBImage>(name, std::move(bytes)));
    }

private:
    std::string m_savedSession;
};

TEST_F(DenseTwins, AQuestionShowsTheTwinOfEachPictureItHas)
{
    // Run once with pictures decoded when asked for and once with the worker decoding ahead; both
    // routes must show the same picture.
    for (const bool ahead : {false, true}) {
        CQuestionImageStore store, twins;
        add(store, "bk_1.jpg", ordinary(kOrdinary));
        add(store, "bk_2.jpg", ordinary(kOrdinary));
        add(twins, "BK_1.jpg", dense(kDense));
        add(twins, "extra.jpg", dense(kDense));
        // Names match without regard to case, so BK_1.jpg is taken for bk_1.jpg. The twin store
        // ends up empty even though extra.jpg was not adopted.
        EXPECT_EQ(store.AdoptDenseTwins(twins), 1u) << "a picture the question lacks is no twin";
        EXPECT_TRUE(twins.m_arImages.empty());
        if (ahead) {
            store.DecodeAhead();
            ASSERT_TRUE(testsupport::pollUntil([&] { return store.DecodedAll(); }));
            EXPECT_TRUE(store.m_mapImages.at("bk_1.jpg")->m_hBitmap.isNull()) << "the twin decoded in its place";
        }
        const QImage shown = store.FindImage("bk_1.JPG");
        EXPECT_EQ(shown.devicePixelRatio(), platform::kDenseScale);
        EXPECT_EQ(platform::logicalSize(shown), QSize(4, 3));
        // Pixel (7, 5) is the last of the 8 by 6 twin and lies outside a 4 by 3 ordinary picture.
        EXPECT_TRUE(near(shown.pixel(7, 5), kDense));
        EXPECT_EQ(store.ImageSize("bk_1.jpg"), QSize(4, 3));
        EXPECT_TRUE(near(store.FindImage("bk_2.jpg").pixel(3, 2), kOrdinary));
        EXPECT_TRUE(store.FindImage("extra.jpg").isNull());
    }
    EXPECT_EQ(trace(), "");
}

TEST_F(DenseTwins, ATwinThatDoesNotShowAsItsPictureLeavesTheOrdinaryOne)
{
    struct Case {
        const char* name;
        QByteArray twin;
    };
    // Each twin fails differently: the first does not decode, the second shows as 5 by 3 in place
    // of 4 by 3, and the third has the right 8 by 6 pixels but, at 96 dots per inch, shows as 8 by
    // 6.
    const Case cases[] = {
        {"not a picture", QByteArray("\xFF\xD8\xFF not a picture")},
        {"another logical size", dense(kDense, QSize(5, 3))},
        {"an ordinary picture twice the size", ordinary(kDense, QSize(8, 6))},
    };
    for (const Case& c : cases)
        for (const bool ahead : {false, true}) {
            CQuestionImageStore store, twins;
            add(store, "bk_1.jpg", ordinary(kOrdinary));
            add(twins, "bk_1.jpg", c.twin);
            store.AdoptDenseTwins(twins);
            if (ahead) {
                store.DecodeAhead();
                ASSERT_TRUE(testsupport::pollUntil([&] { return store.DecodedAll(); })) << c.name;
            }
            // Asked twice, because the first look may be the one that rejects the twin and the
            // second must still find the ordinary picture.
            for (int look = 0; look < 2; ++look) {
                const QImage shown = store.FindImage("bk_1.jpg");
                EXPECT_EQ(shown.size(), QSize(4, 3)) << c.name;
                EXPECT_TRUE(near(shown.pixel(0, 0), kOrdinary)) << c.name;
            }
            EXPECT_NE(trace().find("bk_1.jpg 的 2x 图片无法显示"), std::string::npos) << c.name;
            // The trace is removed after each run, or the next one could pass on the message left
            // by this one.
            std::filesystem::remove(path(contentFile("dense.txt")));
        }

    CSharedImageStore shared, sharedTwins;
    shared.AddRawImage("menu\\a.jpg", ordinary(kOrdinary));
    shared.AddRawImage("menu\\b.jpg", ordinary(kOrdinary));
    sharedTwins.AddRawImage("MENU\\A.jpg", dense(kDense));
    sharedTwins.AddRawImage("menu\\b.jpg", dense(kDense, QSize(2, 2)));
    sharedTwins.AddRawImage("menu\\c.jpg", dense(kDense));
    // Two are adopted although b's twin is 2 by 2 against 4 by 3: adoption goes by name, and the
    // size is found wrong only when the picture is shown. The twin of c has no ordinary picture
    // and is not counted.
    EXPECT_EQ(shared.AdoptDenseTwins(sharedTwins), 2u);
    // The unknown name is skipped and leaves no empty entry, so three names give two pictures,
    // with a's first.
    const std::vector<QByteArray> encoded = shared.EncodedImages({"menu\\a.jpg", "menu\\b.jpg", "menu\\c.jpg"});
    ASSERT_EQ(encoded.size(), 2u);
    EXPECT_EQ(CDBImage::PictureScale(encoded[0]), platform::kDenseScale) << "decoded ahead as it shows";
    const QImage a = shared.GetSharedImage("menu\\a.jpg");
    EXPECT_EQ(a.devicePixelRatio(), platform::kDenseScale);
    EXPECT_EQ(platform::logicalSize(a), QSize(4, 3));
    EXPECT_TRUE(near(a.pixel(7, 5), kDense));
    EXPECT_TRUE(near(shared.GetSharedImage("menu\\b.jpg").pixel(3, 2), kOrdinary));
    EXPECT_NE(trace().find("menu\\b.jpg 的 2x 图片无法显示"), std::string::npos);
    // The failed showing above has dropped b's twin, so the encoded bytes handed out are now the
    // ordinary ones.
    EXPECT_EQ(CDBImage::PictureScale(shared.EncodedImages({"menu\\b.jpg"}).at(0)), 1) << "let go for good";
    EXPECT_TRUE(shared.GetSharedImage("menu\\c.jpg").isNull());
}

TEST_F(DenseTwins, ATwinArchiveMissingOrDamagedLeavesTheOrdinaryPictures)
{
    const std::string twinArchive = CArchiveWriter()
                                        .AddFile("course.ini", "[course]\nbackG_1=bk_9.jpg\n")
                                        .AddFile("bk_1.jpg", dense(kDense).toStdString())
                                        .AddFile("bk_2.jpg", dense(kDense).toStdString())
                                        .Build();
    std::string damaged = twinArchive;
    // One entry's size is made far larger than the archive while the other bytes stay whole. Both
    // pictures must then remain ordinary, so a twin read before the damage is met may not be kept.
    patchU32(damaged, EntryFields(damaged, 2).size, 0xFFFFFF00);
    struct Case {
        const char* name;
        std::optional<std::string> archive;
        const char* traced;
    };
    // The traced text doubles as the expected outcome: null means that the twins are read and
    // shown, and a text means that reading fails and leaves that message.
    const Case cases[] = {
        {"missing", std::nullopt, "3001.dat 不存在，显示 1x 图片"},
        {"damaged", damaged, "3001.dat 无法读取，显示 1x 图片"},
        {"whole", twinArchive, nullptr},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so "missing" really has no archive and none is carried over from
        // the case before.
        std::filesystem::remove_all(path("dat/2x"));
        if (c.archive)
            write("dat/2x/tmdb/3001.dat", *c.archive);
        CQuestionImageStore question;
        add(question, "bk_1.jpg", ordinary(kOrdinary));
        add(question, "bk_2.jpg", ordinary(kOrdinary));
        EXPECT_EQ(runtime::ReadDenseTwins(runtime::DenseTwinPath("dat/tmdb/3001.dat"), question), c.traced == nullptr) << c.name;
        for (const char* name : {"bk_1.jpg", "bk_2.jpg"})
            EXPECT_EQ(question.FindImage(name).devicePixelRatio(), c.traced ? 1 : platform::kDenseScale) << c.name << " " << name;
        EXPECT_FALSE(exists(contentFile(".course.dat"))) << c.name << ": a twin archive's script is never taken";
        if (c.traced)
            EXPECT_NE(trace().find(c.traced), std::string::npos) << c.name;
        else
            EXPECT_EQ(trace(), "") << c.name;
        std::filesystem::remove(path(contentFile("dense.txt")));
    }

    write("dat/2x/common/menu.dat", CArchiveWriter().AddFile("a.jpg", dense(kDense).toStdString()).Build());
    CSharedImageStore shared;
    shared.AddRawImage("menu\\a.jpg", ordinary(kOrdinary));
    shared.AddRawImage("other\\a.jpg", ordinary(kOrdinary));
    ASSERT_TRUE(runtime::ReadDenseTwins(runtime::DenseTwinPath("dat/common/menu.dat"), shared));
    EXPECT_EQ(shared.GetSharedImage("menu\\a.jpg").devicePixelRatio(), platform::kDenseScale) << "keyed by the archive's name";
    EXPECT_EQ(shared.GetSharedImage("other\\a.jpg").devicePixelRatio(), 1);
}

}  // namespace
