// The question's picture store decoding ahead on its worker while the UI thread asks for pictures.
#include "ArchiveFixture.h"
#include "QuestionImageStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Pictures of one colour each, `count` of them, named p0.png … and one that does not decode.
void fill(CQuestionImageStore& store, int count, int side)
{
    for (int i = 0; i < count; ++i) {
        const std::string bytes = imageBytes(qRgb(i, 255 - i, 7), side, side, "PNG");
        store.AddImage(std::make_unique<CDBImage>("P" + std::to_string(i) + ".png", QByteArray::fromStdString(bytes)));
    }
    store.AddImage(std::make_unique<CDBImage>("broken.jpg", QByteArray("\xFF\xD8\xFF not a picture")));
}

bool waitForWorker(const CQuestionImageStore& store)
{
    for (int i = 0; i < 2000 && !store.DecodedAll(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return store.DecodedAll();
}

TEST(QuestionImageStore, TheWorkerDecodesWhatTheFirstLookupsLeft)
{
    CQuestionImageStore store;
    fill(store, 12, 64);
    EXPECT_EQ(store.FindImage("p0.PNG").pixel(3, 3), qRgb(0, 255, 7));
    EXPECT_FALSE(store.DecodedAll());
    store.DecodeAhead();
    ASSERT_TRUE(waitForWorker(store));
    for (int i = 11; i >= 0; --i) {
        const QImage picture = store.FindImage("p" + std::to_string(i) + ".png");
        ASSERT_EQ(picture.size(), QSize(64, 64)) << i;
        EXPECT_EQ(qGreen(picture.pixel(10, 10)), 255 - i) << i;
    }
    EXPECT_TRUE(store.FindImage("broken.jpg").isNull());
    EXPECT_TRUE(store.FindImage("missing.jpg").isNull());
}

TEST(QuestionImageStore, LookupsWhileTheWorkerRunsGetTheSamePictures)
{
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
        EXPECT_TRUE(waitForWorker(store));
    }
}

TEST(QuestionImageStore, AQuestionEndingWhileTheWorkerDecodesIsSafe)
{
    for (int round = 0; round < 5; ++round) {
        auto store = std::make_unique<CQuestionImageStore>();
        fill(*store, 8, 1024);
        store->DecodeAhead();
        if (round % 2)
            store->FreeImages();
        store.reset();
    }
    CQuestionImageStore reused;
    fill(reused, 4, 512);
    reused.DecodeAhead();
    reused.FreeImages();
    EXPECT_TRUE(reused.m_arImages.empty());
    fill(reused, 2, 32);
    reused.DecodeAhead();
    EXPECT_TRUE(waitForWorker(reused));
}

}  // namespace
