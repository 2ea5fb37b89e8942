/*
 * Writes small archives into a temporary dat/common folder, loads them into a shared image store,
 * and checks what lookups by "archive\member" key return. A store keeps encoded records, a map
 * from key to current record, and a list of decoded pictures. Behind it, CDBImage keeps recently
 * decoded pictures for the whole process, with separate bounds for shared pictures and
 * screenshots. Since those outlive a store, tests that measure them forget them first and again at
 * the end. Cache keys tell a picture handed out again from one decoded anew, which pixels cannot.
 */
#include "ArchiveFixture.h"
#include "ArchiveWriter.h"
#include "CommonArchives.h"
#include "Globals.h"
#include "KM.h"
#include "SharedImageStore.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const std::string kListFailure = "读取文件列表失败，请与技术支持联系！";
const std::string kExtraFailure = "Extra files error .";

class SharedImages : public ArchiveTest {
protected:
    void common(const std::string& fileName, const CArchiveWriter& archive)
    {
        // In a helper, ASSERT_TRUE returns from the helper alone: the test is marked failed but
        // runs on.
        ASSERT_TRUE(archive.WriteFile(path("dat/common/" + fileName)));
    }
    std::vector<std::string> keys() const
    {
        // Keys come in the map's own order, and the expected lists are written in that order.
        std::vector<std::string> result;
        for (const auto& [key, record] : m_store.m_mapRawImages)
            result.push_back(key);
        return result;
    }

    CSharedImageStore m_store;
};

TEST_F(SharedImages, KeysAreArchiveBaseAndMemberLowerCased)
{
    common("Menu_Smart.dat", CArchiveWriter().AddFile("bk_11_23.jpg", imageBytes(qRgb(1, 2, 3))));
    // A GBK trail byte can be an ASCII capital (丄 is 0x81 0x41); it must not be lower-cased with the letters.
    common("Gjl_PPT07.DAT", CArchiveWriter()
                                .AddFile("Btn_A.JPG", imageBytes(qRgb(4, 5, 6)))
                                .AddDirectory("Sub", CArchiveWriter(99).AddFile("丄Ｂ.Jpg", imageBytes(qRgb(7, 8, 9))))
                                .AddFile("course.txt", "skipped"));
    runtime::LoadSharedArchives(m_store);

    EXPECT_TRUE(recordedMessages().empty());
    // The folder "Sub" leaves no trace in the key, and course.txt gets no record. The archive's
    // extension is dropped whatever its case.
    EXPECT_EQ(keys(), (std::vector<std::string> {"gjl_ppt07\\btn_a.jpg", "gjl_ppt07\\丄Ｂ.jpg", "menu_smart\\bk_11_23.jpg"}));
    EXPECT_EQ(m_store.GetSharedImage("Menu_Smart\\bk_11_23.jpg").pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(m_store.GetSharedImage("GJL_PPT07\\BTN_A.jpg").pixel(0, 0), qRgb(4, 5, 6));
    EXPECT_EQ(m_store.GetSharedImage("gjl_ppt07\\丄Ｂ.JPG").pixel(0, 0), qRgb(7, 8, 9));
    // Full-width Ｂ and ｂ are different keys: lower-casing touches ASCII letters and leaves other
    // characters as they are.
    EXPECT_TRUE(m_store.GetSharedImage("gjl_ppt07\\丄ｂ.jpg").isNull());
    EXPECT_TRUE(m_store.m_arRawImages[0]->m_hBitmap.isNull());  // raw records are never decoded in place
}

TEST_F(SharedImages, LookupsShareOneDecodedPictureThatNoCallerCanAlter)
{
    m_store.AddRawImage("share\\bk_finish.jpg", QByteArray::fromStdString(imageBytes(qRgb(200, 100, 50), 274, 148)));
    m_store.AddRawImage("share\\broken.jpg", "not a picture");

    QImage first = m_store.GetSharedImage("SHARE\\bk_finish.jpg");
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(274, 148));
    // A caller drawing on its picture draws on a copy: the next lookup still gets the stored picture.
    const QRgb stored = first.pixel(0, 0);
    // QImage shares its pixels between copies until one is written to; fill() detaches this copy
    // first, which leaves the stored picture alone.
    first.fill(Qt::black);
    QImage second = m_store.GetSharedImage("share\\bk_finish.jpg");
    EXPECT_EQ(second.pixel(0, 0), stored);
    // The list grows by one for each successful lookup, not for each picture: the same key was
    // asked for twice.
    EXPECT_EQ(m_store.m_arDecodedImages.size(), 2u);
    // A key re-pointed to a new record answers with the new picture, not the cached one.
    m_store.AddRawImage("share\\bk_finish.jpg", QByteArray::fromStdString(imageBytes(qRgb(10, 20, 30), 274, 148)));
    EXPECT_NE(m_store.GetSharedImage("share\\bk_finish.jpg").pixel(0, 0), stored);
    EXPECT_EQ(m_store.m_arDecodedImages.size(), 3u);

    // A broken record, an unknown name and a key without its archive part. Each is asked for
    // twice, so that a first failure is also seen to leave nothing behind for the second.
    for (const char* failing : {"share\\broken.jpg", "share\\missing.jpg", "bk_finish.jpg"}) {
        EXPECT_TRUE(m_store.GetSharedImage(failing).isNull()) << failing;
        EXPECT_TRUE(m_store.GetSharedImage(failing).isNull()) << failing;
    }
    EXPECT_EQ(m_store.m_arDecodedImages.size(), 3u);
    // Adding under a used key appends a record and leaves the old one in the array, so there are
    // three records for the two keys counted below.
    EXPECT_EQ(m_store.m_arRawImages.size(), 3u);

    m_store.FreeDecodedImages();
    EXPECT_TRUE(m_store.m_arDecodedImages.empty());
    EXPECT_EQ(m_store.m_mapRawImages.size(), 2u);
    // A picture handed out stays usable by whoever holds it: freeing only lets go of the store's reference.
    EXPECT_EQ(second.pixel(0, 0), stored);
    // The encoded records survive FreeDecodedImages(), so a later lookup can still produce the
    // picture; after FreeRawImages() it cannot.
    EXPECT_FALSE(m_store.GetSharedImage("share\\bk_finish.jpg").isNull());

    m_store.FreeRawImages();
    EXPECT_TRUE(m_store.m_mapRawImages.empty());
    EXPECT_TRUE(m_store.GetSharedImage("share\\bk_finish.jpg").isNull());
}

TEST_F(SharedImages, RecentPicturesStayWithinTheirBoundAndAnswerOnlyForTheSameBytes)
{
    CDBImage::ForgetRecentPictures();
    // Sixteen pictures of 4 MB each decoded: more than the recent pictures keep.
    constexpr int kPictures = 16;
    for (int i = 0; i < kPictures; ++i)
        m_store.AddRawImage("menu\\p" + std::to_string(i) + ".jpg",
                            QByteArray::fromStdString(imageBytes(qRgb(i * 15, 0, 0), 1024, 1024)));
    // By the second round the early pictures have been pushed out by later ones, so lookups must
    // decode them again from the records and still give the right colours.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kPictures; ++i) {
            const QImage picture = m_store.GetSharedImage("menu\\p" + std::to_string(i) + ".jpg");
            // Neighbouring pictures differ by 15 in red, so a tolerance of 4 allows for encoding
            // loss without taking one for the next.
            EXPECT_NEAR(qRed(picture.pixel(5, 5)), i * 15, 4) << i;
            EXPECT_LE(CDBImage::RecentPicturesBytes(), CDBImage::kRecentSharedPicturesBytes);
        }
        // Drops the store's own references, which leaves the recent pictures to hold what was
        // decoded.
        m_store.FreeDecodedImages();
    }
    // Without this, the bound above would also hold for a cache that keeps nothing.
    EXPECT_GT(CDBImage::RecentPicturesBytes(), 0);

    // Screenshots decoded past their own bound do not push out the shared pictures: the last one looked up is
    // handed out again undecoded, the very same picture.
    const qint64 lastShared = m_store.GetSharedImage("menu\\p15.jpg").cacheKey();
    for (int i = 0; i < kPictures; ++i) {
        CDBImage::Decode(QByteArray::fromStdString(imageBytes(qRgb(0, i * 15, 0), 1024, 1024)));
        // Decode() fills the screenshots' share and the store's lookups fill the shared one, so
        // the total may reach both bounds together.
        EXPECT_LE(CDBImage::RecentPicturesBytes(),
                  CDBImage::kRecentPicturesBytes + CDBImage::kRecentSharedPicturesBytes);
    }
    EXPECT_EQ(m_store.GetSharedImage("menu\\p15.jpg").cacheKey(), lastShared);

    // Other bytes are another picture; the same bytes in another array are the same one.
    const QByteArray bytes = QByteArray::fromStdString(imageBytes(qRgb(0, 200, 0), 16, 16));
    QByteArray other = QByteArray::fromStdString(imageBytes(qRgb(0, 0, 200), 16, 16));
    EXPECT_NE(CDBImage::Decode(bytes).pixel(1, 1), CDBImage::Decode(other).pixel(1, 1));
    // The second array is built from pointer and length, so it has its own copy of the bytes: the
    // match has to rest on content, not on the address.
    EXPECT_EQ(CDBImage::Decode(bytes).pixel(1, 1), CDBImage::Decode(QByteArray(bytes.constData(), bytes.size())).pixel(1, 1));
    EXPECT_TRUE(CDBImage::Decode(QByteArray("not a picture")).isNull());

    CDBImage::ForgetRecentPictures();
    EXPECT_EQ(CDBImage::RecentPicturesBytes(), 0);
}

TEST_F(SharedImages, ScreenshotsNobodyHoldsAreLetGoAndTheHeldOnesStay)
{
    CDBImage::ForgetRecentPictures();
    const QByteArray heldBytes = QByteArray::fromStdString(imageBytes(qRgb(0, 90, 0), 64, 64));
    const QByteArray droppedBytes = QByteArray::fromStdString(imageBytes(qRgb(0, 0, 90), 64, 64));
    const QByteArray sharedBytes = QByteArray::fromStdString(imageBytes(qRgb(90, 0, 0), 64, 64));
    // `held` keeps a reference to its picture for the whole test. The next two images are
    // temporaries that end with their statements, so just their cache keys remain to compare with.
    const QImage held = CDBImage::Decode(heldBytes);
    const qint64 droppedKey = CDBImage::Decode(droppedBytes).cacheKey();
    const qint64 sharedKey = CDBImage::DecodeShared(sharedBytes).cacheKey();
    const qint64 before = CDBImage::RecentPicturesBytes();

    CDBImage::ForgetUnheldScreenshots();

    // A picture counts as its decoded size plus its encoded bytes. Both screenshots are 64 by 64,
    // so the decoded size of `held` stands in for that of the dropped one, which cannot be asked
    // any more.
    EXPECT_EQ(CDBImage::RecentPicturesBytes(), before - (held.sizeInBytes() + droppedBytes.size()));
    EXPECT_EQ(CDBImage::Decode(heldBytes).cacheKey(), held.cacheKey());
    // The picture had been let go, so the bytes are decoded again and the new image gets another
    // key.
    EXPECT_NE(CDBImage::Decode(droppedBytes).cacheKey(), droppedKey);
    // The pictures questions share are kept for the next question, held or not.
    EXPECT_EQ(CDBImage::DecodeShared(sharedBytes).cacheKey(), sharedKey);
    CDBImage::ForgetRecentPictures();
}

TEST_F(SharedImages, BetweenQuestionsTheSharedPicturesKeepTheMostRecentlyUsedWithinTheQuietBudget)
{
    CDBImage::ForgetRecentPictures();
    // Six pictures of 2 MB each: more than kept between questions, less than kept while a question is open.
    std::vector<QByteArray> pictures;
    std::vector<qint64> keys;
    for (int i = 0; i < 6; ++i) {
        pictures.push_back(QByteArray::fromStdString(imageBytes(qRgb(i * 40, 0, 0), 512, 1024)));
        keys.push_back(CDBImage::DecodeShared(pictures.back()).cacheKey());
    }
    // Makes sure there is something to let go; under the quiet budget the call below would have
    // nothing to do.
    ASSERT_GT(CDBImage::RecentPicturesBytes(), CDBImage::kQuietSharedPicturesBytes);
    // This lookup moves picture 0 from oldest to newest. From the oldest on, the order is now 1,
    // 2, 3, 4, 5, 0.
    EXPECT_EQ(CDBImage::DecodeShared(pictures[0]).cacheKey(), keys[0]);   // kept, and now the most recent

    CDBImage::ForgetSharedPicturesBeyondQuietBudget();

    EXPECT_LE(CDBImage::RecentPicturesBytes(), CDBImage::kQuietSharedPicturesBytes);
    // The lower limit catches a call that empties the cache or lets go of far more than the budget
    // asks.
    EXPECT_GT(CDBImage::RecentPicturesBytes(), CDBImage::kQuietSharedPicturesBytes / 2);
    EXPECT_EQ(CDBImage::DecodeShared(pictures[0]).cacheKey(), keys[0]);
    EXPECT_EQ(CDBImage::DecodeShared(pictures[5]).cacheKey(), keys[5]);
    // Picture 1 had become the oldest, so it went first. Decoded again it has a new key but its
    // own colour: red 1 * 40 = 40.
    const QImage again = CDBImage::DecodeShared(pictures[1]);
    EXPECT_NE(again.cacheKey(), keys[1]);
    EXPECT_EQ(qRed(again.pixel(3, 3)), 40);
    CDBImage::ForgetRecentPictures();
}

TEST_F(SharedImages, SmallPicturesSeveralQuestionsShareOutlastLargeOnesOfLaterQuestions)
{
    CDBImage::ForgetRecentPictures();
    // Two gallery cells: one that three questions asked for, one that a single question did.
    const QByteArray shared = QByteArray::fromStdString(imageBytes(qRgb(200, 0, 0), 32, 32, "JPG"));
    const QByteArray once = QByteArray::fromStdString(imageBytes(qRgb(0, 200, 0), 32, 32, "JPG"));
    const qint64 sharedKey = CDBImage::DecodeShared(shared).cacheKey();
    const qint64 onceKey = CDBImage::DecodeShared(once).cacheKey();
    // The lookups above belong to the first question. Two more questions ask for `shared`, which
    // makes three for it and leaves one for `once`.
    for (int question = 0; question < 2; ++question) {
        CDBImage::CountSharedPicturesForANewQuestion();
        ASSERT_EQ(CDBImage::DecodeShared(shared).cacheKey(), sharedKey);
    }
    // Forty questions after them each show a large picture of its own, 4 MB: ten times what the budget holds.
    for (int question = 0; question < 40; ++question) {
        CDBImage::CountSharedPicturesForANewQuestion();
        CDBImage::DecodeShared(QByteArray::fromStdString(imageBytes(qRgb(0, 0, question), 1024, 1024, "JPG")));
        EXPECT_LE(CDBImage::RecentPicturesBytes(), CDBImage::kRecentSharedPicturesBytes);
    }
    CDBImage::ForgetSharedPicturesBeyondQuietBudget();

    EXPECT_LE(CDBImage::RecentPicturesBytes(), CDBImage::kQuietSharedPicturesBytes);
    // By age alone both cells would be long gone after forty large pictures. The number of
    // questions that asked for a picture must weigh too, and that keeps `shared` while `once` is
    // decoded anew.
    EXPECT_EQ(CDBImage::DecodeShared(shared).cacheKey(), sharedKey);
    EXPECT_NE(CDBImage::DecodeShared(once).cacheKey(), onceKey);
    CDBImage::ForgetRecentPictures();
}

TEST_F(SharedImages, LoadingTwiceRepointsEveryKey)
{
    common("share.dat", CArchiveWriter().AddFile("bk_finish.jpg", imageBytes(qRgb(1, 1, 1))));
    runtime::LoadSharedArchives(m_store);
    // Overwrites the archive under the same name, so the second loading meets the same key with
    // other bytes.
    common("share.dat", CArchiveWriter().AddFile("bk_finish.jpg", imageBytes(qRgb(2, 2, 2))));
    runtime::LoadSharedArchives(m_store);

    // Both loadings' records stay in the array, but the single key points to the second, at index
    // 1.
    EXPECT_EQ(m_store.m_arRawImages.size(), 2u);
    ASSERT_EQ(m_store.m_mapRawImages.size(), 1u);
    EXPECT_EQ(m_store.m_mapRawImages.begin()->second, m_store.m_arRawImages[1].get());
    EXPECT_EQ(m_store.GetSharedImage("share\\bk_finish.jpg").pixel(0, 0), qRgb(2, 2, 2));
}

TEST_F(SharedImages, CommonFolderFailures)
{
    const CArchiveWriter one = CArchiveWriter().AddFile("a.jpg", imageBytes(qRgb(1, 1, 1)));
    std::string damagedMember = one.Build();
    // The member now claims 0xFFFFFF00 bytes, far more than the archive holds. The archive itself
    // still opens and the failure comes when the member is extracted, which is a different case
    // from junk bytes.
    patchU32(damagedMember, EntryFields(damagedMember, 0).size, 0xFFFFFF00);
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;  // name in dat/common, bytes ("/" = folder)
        std::vector<std::string> keys;
        std::vector<std::string> messages;
    };
    // Archives are taken in name order, so c.dat shows what a bad file before it does: an
    // unreadable archive ends the loading and keeps what a.dat gave, while a failed extraction
    // costs that archive alone.
    const Case cases[] = {
        {"no archives", {}, {}, {}},
        {"not an archive stops the loading", {{"a.dat", one.Build()}, {"b.dat", "junk"}, {"c.dat", one.Build()}},
         {"a\\a.jpg"}, {kListFailure}},
        {"folder named like an archive stops the loading", {{"a.dat", one.Build()}, {"b.dat", "/"}, {"c.dat", one.Build()}},
         {"a\\a.jpg"}, {kListFailure}},
        {"failed extraction goes on with the next", {{"a.dat", damagedMember}, {"c.dat", one.Build()}},
         {"c\\a.jpg"}, {kExtraFailure}},
        {"other extensions are not archives", {{"a.txt", "junk"}, {"b.dat.bak", "junk"}, {"c.DAT", one.Build()}},
         {"c\\a.jpg"}, {}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty folder, an empty message list and its own store, so
        // nothing of the previous case counts in this one.
        std::filesystem::remove_all(path("dat/common"));
        std::filesystem::create_directories(path("dat/common"));
        for (const auto& [name, bytes] : c.files) {
            if (bytes == "/")
                std::filesystem::create_directories(path("dat/common/" + name));
            else
                write("dat/common/" + name, bytes);
        }
        recordedMessages().clear();
        CSharedImageStore store;
        runtime::LoadSharedArchives(store);
        std::vector<std::string> loaded;
        for (const auto& [key, record] : store.m_mapRawImages)
            loaded.push_back(key);
        EXPECT_EQ(loaded, c.keys) << c.name;
        EXPECT_EQ(recordedMessages(), c.messages) << c.name;
    }

    // A missing folder is treated like an empty one: nothing loaded and no message, unlike a file
    // that cannot be read.
    std::filesystem::remove_all(path("dat"));
    recordedMessages().clear();
    runtime::LoadSharedArchives(m_store);
    EXPECT_TRUE(m_store.m_mapRawImages.empty()) << "no common folder";
    EXPECT_TRUE(recordedMessages().empty()) << "no common folder";
}

TEST_F(SharedImages, StartUpInstallsTheLoaderForTheCatalogue)
{
    common("share.dat", CArchiveWriter().AddFile("bk_finish.jpg", imageBytes(qRgb(1, 1, 1))));
    // The loader is a static pointer shared by the whole test program, so it is put back after use
    // for the tests that follow.
    const auto saved = CSharedImageStore::s_pfnLoadCommonArchives;
    runtime::InstallArchiveReader();
    ASSERT_NE(CSharedImageStore::s_pfnLoadCommonArchives, nullptr);
    CSharedImageStore::s_pfnLoadCommonArchives(m_store);
    CSharedImageStore::s_pfnLoadCommonArchives = saved;
    EXPECT_FALSE(m_store.GetSharedImage("share\\bk_finish.jpg").isNull());
}

TEST_F(SharedImages, EverySubjectLoadsIntoTheCurrentSubjectsStore)
{
    common("share.dat", CArchiveWriter().AddFile("bk_finish.jpg", imageBytes(qRgb(1, 1, 1))));
    const auto saved = CSharedImageStore::s_pfnLoadCommonArchives;
    runtime::InstallArchiveReader();
    CKM current;
    CKM another;
    // The call is made on `another`, but the pictures must land in the subject g_pCurKM points to;
    // with one object for both roles the test could not tell the difference.
    g_pCurKM = &current;
    another.LoadCommonArchives();
    // `current` is a local, so the global must stop pointing to it before the test returns.
    g_pCurKM = nullptr;
    CSharedImageStore::s_pfnLoadCommonArchives = saved;
    EXPECT_FALSE(current.GetSharedImage("share\\bk_finish.jpg").isNull());
    EXPECT_TRUE(another.m_mapRawImages.empty());
}

// A panel's pictures decoded ahead, several at once: each lookup then gives its own picture, already decoded,
// and what won't decode is still reported by the lookup alone.
TEST_F(SharedImages, PicturesPreparedAtOnceAreTheOnesTheLookupsGive)
{
    // Static, because the report hook is a plain function pointer: a lambda converts to one if it
    // captures nothing, and a static needs no capture. It keeps its contents between repeated
    // runs, hence the clear().
    static std::vector<std::string> missing;
    missing.clear();
    const auto savedReport = CSharedImageStore::s_pfnOnMissingImage;
    CSharedImageStore::s_pfnOnMissingImage = [](const std::string& key) { missing.push_back(key); };
    // All three channels vary with k: k = 39 gives 195, 60 and 1443 % 256 = 163. The widths differ
    // as well, from 30 to 69, so a mix-up between neighbours shows in the size even where the
    // colour tolerance would let it pass.
    auto colourOf = [](int k) { return qRgb(k * 5, 255 - k * 5, (k * 37) % 256); };
    std::vector<std::string> keys;
    for (int k = 0; k < 40; ++k) {
        keys.push_back("Menu_Tubiao\\btn_12_12_" + std::to_string(k) + "_in.jpg");
        m_store.AddRawImage(keys.back(), QByteArray::fromStdString(imageBytes(colourOf(k), 30 + k, 20, "JPEG")));
    }
    m_store.AddRawImage("menu_tubiao\\broken.jpg", "not a picture");
    keys.push_back("menu_tubiao\\broken.jpg");
    keys.push_back("menu_tubiao\\missing.jpg");
    CDBImage::ForgetRecentPictures();

    m_store.PrepareSharedImages(keys);
    // Preparing stays silent about the broken and the missing key, and what it decodes goes to the
    // recent pictures, not into the store's list.
    EXPECT_TRUE(missing.empty());
    EXPECT_TRUE(m_store.m_arDecodedImages.empty());
    const qint64 prepared = CDBImage::RecentPicturesBytes();
    for (int k = 0; k < 40; ++k) {
        const QImage picture = m_store.GetSharedImage(keys[std::size_t(k)]);
        ASSERT_EQ(picture.size(), QSize(30 + k, 20)) << keys[std::size_t(k)];
        // JPEG is lossy, so the centre pixel is compared with a tolerance.
        const QRgb centre = picture.pixel(picture.width() / 2, 10);
        EXPECT_NEAR(qRed(centre), qRed(colourOf(k)), 6) << keys[std::size_t(k)];
        EXPECT_NEAR(qGreen(centre), qGreen(colourOf(k)), 6) << keys[std::size_t(k)];
        EXPECT_NEAR(qBlue(centre), qBlue(colourOf(k)), 6) << keys[std::size_t(k)];
    }
    // A picture decoded during the loop would have added its bytes to the total.
    EXPECT_EQ(CDBImage::RecentPicturesBytes(), prepared) << "every lookup found its picture decoded";
    EXPECT_TRUE(m_store.GetSharedImage("menu_tubiao\\broken.jpg").isNull());
    // missing.jpg was prepared but not looked up, so it must not be in the report.
    EXPECT_EQ(missing, std::vector<std::string> {"menu_tubiao\\broken.jpg"});
    CSharedImageStore::s_pfnOnMissingImage = savedReport;
    CDBImage::ForgetRecentPictures();
}

// Pictures of one size whose encoded bytes differ in one pixel only, wherever it lies, are told apart.
TEST_F(SharedImages, PicturesDifferingInOnePixelAreToldApart)
{
    constexpr int kSide = 24;
    // BMP stores the pixels uncompressed, so one changed pixel alters a few bytes and leaves the
    // length as it was. A negative `changed` gives the plain picture; 77 changes column 77 % 24 =
    // 5 of row 77 / 24 = 3.
    auto bmpBytes = [](int changed) {
        QImage image(kSide, kSide, QImage::Format_RGB888);
        image.fill(qRgb(200, 30, 30));
        if (changed >= 0)
            image.setPixel(changed % kSide, changed / kSide, qRgb(30, 30, 200));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        return bytes;
    };
    CDBImage::ForgetRecentPictures();
    const QByteArray plain = bmpBytes(-1);
    ASSERT_EQ(CDBImage::DecodeShared(plain).pixel(0, 0), qRgb(200, 30, 30));
    for (int changed : {0, 5, 77, 130, 301, 450, kSide * kSide - 1}) {
        const QByteArray other = bmpBytes(changed);
        // With equal lengths, the size cannot tell the two apart; the content has to.
        ASSERT_EQ(other.size(), plain.size());
        const QImage picture = CDBImage::DecodeShared(other);
        EXPECT_EQ(picture.pixel(changed % kSide, changed / kSide), qRgb(30, 30, 200)) << "pixel " << changed;
        // The plain picture is asked for again after the changed one, so the check covers mistakes
        // in both directions.
        EXPECT_EQ(CDBImage::DecodeShared(plain).pixel(changed % kSide, changed / kSide), qRgb(200, 30, 30))
            << "pixel " << changed;
    }
    CDBImage::ForgetRecentPictures();
}

// Preparing pictures decoded already decodes nothing again, and keeps them from being the first let go.
TEST_F(SharedImages, PreparingDecodedPicturesKeepsThemRecent)
{
    std::vector<std::string> small;
    for (int k = 0; k < 20; ++k) {
        small.push_back("menu_art\\cell_" + std::to_string(k) + "_out.jpg");
        m_store.AddRawImage(small.back(), QByteArray::fromStdString(imageBytes(qRgb(k * 10, 90, 40), 24, 24, "JPEG")));
    }
    // Large pictures, three of which fit the shared budget and four do not.
    const int side = int(std::sqrt(double(CDBImage::kRecentSharedPicturesBytes) / 4.0 / 4.0)) + 8;
    for (int k = 0; k < 4; ++k)
        m_store.AddRawImage("large_" + std::to_string(k) + ".jpg",
                            QByteArray::fromStdString(imageBytes(qRgb(40, k * 50, 90), side, side, "JPEG")));
    CDBImage::ForgetRecentPictures();
    // The small pictures are looked up before the large ones, which makes them the oldest and the
    // first to go if nothing refreshes them.
    for (const std::string& key : small)
        ASSERT_FALSE(m_store.GetSharedImage(key).isNull());
    for (int k = 0; k < 3; ++k)
        ASSERT_FALSE(m_store.GetSharedImage("large_" + std::to_string(k) + ".jpg").isNull());
    const qint64 held = CDBImage::RecentPicturesBytes();
    // The refresh under test: the small pictures become the most recent again, and large_0 is now
    // the oldest.
    m_store.PrepareSharedImages(small);
    EXPECT_EQ(CDBImage::RecentPicturesBytes(), held) << "nothing was decoded again";
    // The fourth large picture does not fit beside the other three, so something has to be let go.
    ASSERT_FALSE(m_store.GetSharedImage("large_3.jpg").isNull());
    // Asks by the encoded bytes whether the picture is held. A lookup would not do here, since it
    // would decode a lost picture again and hide the loss.
    for (const std::string& key : small)
        EXPECT_TRUE(CDBImage::HasRecentSharedPicture(m_store.m_mapRawImages.at(key)->m_hData)) << key;
    EXPECT_FALSE(CDBImage::HasRecentSharedPicture(m_store.m_mapRawImages.at("large_0.jpg")->m_hData));
    CDBImage::ForgetRecentPictures();
}

}  // namespace
