// The question's picture store decoding ahead on its worker while the UI thread asks for pictures.
#include "ArchiveFixture.h"
#include "QuestionImageStore.h"
#include "support/Patience.h"

#include <gtest/gtest.h>

namespace {

// Pictures of one colour each, `count` of them, named p0.png … and one that does not decode.
void fill(CQuestionImageStore& store, int count, int side)
{
    // The index goes into red and its complement into green, so a picture answered under another's
    // name shows in its pixels: i = 11 gives qRgb(11, 244, 7).
    for (int i = 0; i < count; ++i) {
        const std::string bytes = imageBytes(qRgb(i, 255 - i, 7), side, side, "PNG");
        store.AddImage(std::make_unique<CDBImage>("P" + std::to_string(i) + ".png", QByteArray::fromStdString(bytes)));
    }
    // The bytes begin as a JPEG does, but no picture follows. It makes the store hold `count` + 1
    // entries.
    store.AddImage(std::make_unique<CDBImage>("broken.jpg", QByteArray("\xFF\xD8\xFF not a picture")));
}

bool waitForWorker(const CQuestionImageStore& store)
{
    return testsupport::pollUntil([&] { return store.DecodedAll(); });
}

TEST(QuestionImageStore, TheWorkerDecodesWhatTheFirstLookupsLeft)
{
    CQuestionImageStore store;
    fill(store, 12, 64);
    // Stored as "P0.png" and asked for as "p0.PNG", so the lookup must ignore case. No worker runs
    // yet: this picture is decoded by the call itself and the other twelve entries are left, hence
    // DecodedAll() is false next.
    EXPECT_EQ(store.FindImage("p0.PNG").pixel(3, 3), qRgb(0, 255, 7));
    EXPECT_FALSE(store.DecodedAll());
    store.DecodeAhead();
    ASSERT_TRUE(waitForWorker(store));
    for (int i = 11; i >= 0; --i) {
        const QImage picture = store.FindImage("p" + std::to_string(i) + ".png");
        ASSERT_EQ(picture.size(), QSize(64, 64)) << i;
        EXPECT_EQ(qGreen(picture.pixel(10, 10)), 255 - i) << i;
    }
    // DecodedAll() came true with this entry in the store, so a picture that fails to decode
    // counts as dealt with; otherwise the wait above would not end well.
    EXPECT_TRUE(store.FindImage("broken.jpg").isNull());
    EXPECT_TRUE(store.FindImage("missing.jpg").isNull());
}

TEST(QuestionImageStore, LookupsWhileTheWorkerRunsGetTheSamePictures)
{
    // Where the two threads meet differs from run to run, so several rounds give more chances of a
    // bad meeting.
    for (int round = 0; round < 5; ++round) {
        CQuestionImageStore store;
        fill(store, 16, 300);
        store.DecodeAhead();
        // From the far end, so the UI thread and the worker meet on the way.
        for (int i = 15; i >= 0; --i) {
            const QImage picture = store.FindImage("p" + std::to_string(i) + ".png");
            ASSERT_EQ(picture.size(), QSize(300, 300)) << round << " " << i;
            EXPECT_EQ(store.ImageSize("p" + std::to_string(i) + ".png"), QSize(300, 300));
        }
        // The loop did not ask for broken.jpg, so that entry at least is left to the worker.
        EXPECT_TRUE(waitForWorker(store));
    }
}

TEST(QuestionImageStore, AQuestionEndingWhileTheWorkerDecodesIsSafe)
{
    for (int round = 0; round < 5; ++round) {
        auto store = std::make_unique<CQuestionImageStore>();
        fill(*store, 8, 1024);
        store->DecodeAhead();
        // Odd rounds free the pictures and then destroy the store; even rounds go straight to the
        // destructor, which must cope with a busy worker by itself.
        if (round % 2)
            store->FreeImages();
        store.reset();
    }
    // One store used for two questions: after FreeImages() interrupts the first decoding, new
    // pictures and a second DecodeAhead() must work as on a fresh store.
    CQuestionImageStore reused;
    fill(reused, 4, 512);
    reused.DecodeAhead();
    reused.FreeImages();
    EXPECT_TRUE(reused.m_arImages.empty());
    fill(reused, 2, 32);
    reused.DecodeAhead();
    EXPECT_TRUE(waitForWorker(reused));
}

// Encoded pictures as the shared store holds them, each of its own colour.
std::vector<QByteArray> sharedPictures(int count, int side)
{
    std::vector<QByteArray> encoded;
    // PNG loses nothing, so callers can compare colours exactly: picture 23 is qRgb(23, 99, 232).
    for (int i = 0; i < count; ++i)
        encoded.push_back(QByteArray::fromStdString(imageBytes(qRgb(i, 99, 255 - i), side, side, "PNG")));
    return encoded;
}

TEST(QuestionImageStore, SharedPicturesDecodedAheadAreTheOnesTheFramesGet)
{
    for (int round = 0; round < 4; ++round) {
        // Each round encodes the same bytes, and the recent pictures outlive the store; without
        // this, later rounds would be answered from the first one's pictures.
        CDBImage::ForgetRecentPictures();
        const std::vector<QByteArray> encoded = sharedPictures(24, 160);
        CQuestionImageStore store;
        fill(store, 2, 32);
        // Half of them for the first frame, which the worker takes from its end first.
        store.DecodeAhead({encoded.begin() + 12, encoded.end()}, {encoded.begin(), encoded.begin() + 12});
        // From the far end, so that the frames meet the worker on the way, before and after it.
        std::vector<QImage> asked(encoded.size());
        for (int i = int(encoded.size()) - 1; i >= 0; --i)
            asked[std::size_t(i)] = CDBImage::DecodeShared(encoded[std::size_t(i)]);
        ASSERT_TRUE(waitForWorker(store));
        for (std::size_t i = 0; i < encoded.size(); ++i) {
            ASSERT_EQ(asked[i].size(), QSize(160, 160)) << round << " " << i;
            EXPECT_EQ(asked[i].pixel(5, 5), qRgb(int(i), 99, 255 - int(i))) << round << " " << i;
            // Two decodings of the same bytes would have equal pixels but different cache keys, so
            // equal keys show that both lookups got one decoded image.
            EXPECT_EQ(CDBImage::DecodeShared(encoded[i]).cacheKey(), asked[i].cacheKey())
                << "decoded once, whoever got there first: " << round << " " << i;
        }
    }
    CDBImage::ForgetRecentPictures();
}

TEST(QuestionImageStore, AQuestionEndingWhileItsSharedPicturesAreDecodedAheadHoldsNoneOfThem)
{
    for (int round = 0; round < 4; ++round) {
        CDBImage::ForgetRecentPictures();
        std::vector<QByteArray> encoded = sharedPictures(40, 400);
        auto store = std::make_unique<CQuestionImageStore>();
        store->DecodeAhead({encoded.begin() + 20, encoded.end()}, {encoded.begin(), encoded.begin() + 20});
        if (round % 2)
            store->FreeImages();
        store.reset();
        // Done after the store is gone, so that no worker can add pictures again, and before the
        // check, since recent pictures may refer to the encoded bytes too.
        CDBImage::ForgetRecentPictures();
        // isDetached() is true when nobody else shares the array's data, so the vector must be the
        // last holder.
        for (std::size_t i = 0; i < encoded.size(); ++i)
            EXPECT_TRUE(encoded[i].isDetached()) << "the worker let go of picture " << i;
    }
}

TEST(QuestionImageStore, TheSharedPictureListGivesTheLaterFramesPicturesInFrameOrder)
{
    CQuestionImageStore store;
    // Four lines count, the last without a line end and one with "\r\n". The others are dropped:
    // no tab, a number that is not one, a space after the number, an empty name, an empty line.
    store.ReadSharedPictureList("1\tmenu\\bk_01.jpg\n"
                                "3\tMenu\\BTN_03_in.jpg\r\n"
                                "2\tmenu\\bk_02.jpg\n"
                                "no tab here\n"
                                "x\tmenu\\bk_x.jpg\n"
                                "2 \tmenu\\bk_space.jpg\n"
                                "4\t\n"
                                "\n"
                                "3\tmenu\\btn_03_out.jpg");
    // Frame 3 is listed before frame 2 but comes after it here, and names come back in lower case.
    EXPECT_EQ(store.SharedPicturesOf(2, 30),
              (std::vector<std::string> {"menu\\bk_02.jpg", "menu\\btn_03_in.jpg", "menu\\btn_03_out.jpg"}));
    EXPECT_EQ(store.SharedPicturesOf(0, 1), std::vector<std::string> {"menu\\bk_01.jpg"});
    // Frame 4 had a tab but no name, so it adds no empty entry.
    EXPECT_EQ(store.SharedPicturesOf(4, 30), std::vector<std::string> {});
    store.FreeImages();
    EXPECT_TRUE(store.SharedPicturesOf(0, 30).empty()) << "the list goes with the question";
}

}  // namespace
