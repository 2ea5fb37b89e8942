// The shared pictures a question's later frames show, as the course build lists them in its archive and the
// question's worker decodes them ahead.
#include "QuestionFixture.h"
#include "support/Patience.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

class SharedPicturesAhead : public QuestionTest {
protected:
    void TearDown() override
    {
        CSharedImageStore::s_pfnOnFoundImage = nullptr;
        QuestionTest::TearDown();
    }

    static inline std::set<std::string>* s_asked { nullptr };
};

// Table-tools ribbon panels built on frame 3 (3421) and the SmartArt panels of 3393's frames: the list names
// every shared picture those frames look up, under an earlier frame or their own, and once the worker is done
// each is decoded already when the frame asks for it.
TEST_F(SharedPicturesAhead, TheListHoldsWhatTheLaterFramesLookUpAndTheWorkerDecodesIt)
{
    for (const int number : {3421, 3393}) {
        CDBImage::ForgetRecentPictures();
        CFrameMgr& question = startBuilt(number);
        const std::vector<std::string> ahead = question.SharedPicturesOf(2, 30);
        ASSERT_FALSE(ahead.empty()) << number << ": the archive lists no shared picture of a later frame";
        EXPECT_EQ(courseStore().EncodedImages(ahead).size(), ahead.size())
            << number << ": every listed key is a picture of the shared store";
        ASSERT_TRUE(testsupport::pollUntil([&] { return question.DecodedAll(); })) << number;
        for (const QByteArray& encoded : courseStore().EncodedImages(ahead))
            EXPECT_TRUE(CDBImage::HasRecentSharedPicture(encoded)) << number;

        std::set<std::string> asked;
        s_asked = &asked;
        CSharedImageStore::s_pfnOnFoundImage = [](const std::string& key) { s_asked->insert(key); };
        for (int frame = 2; frame <= question.m_nFrameCount; ++frame)
            question.ShowFrame(frame);
        CSharedImageStore::s_pfnOnFoundImage = nullptr;
        const std::vector<std::string> firstFrames = question.SharedPicturesOf(0, 30);
        const std::set<std::string> listed(firstFrames.begin(), firstFrames.end());
        for (const std::string& key : asked)
            EXPECT_TRUE(listed.contains(key)) << number << ": " << key << " is looked up but not listed";
    }
}

// 3162 opens on the shapes gallery, some hundred cells: their pictures are decoded when the question opens,
// before frame 1 is shown, so that its first display only builds and paints the gallery.
TEST_F(SharedPicturesAhead, TheFirstFramesPicturesAreDecodedWhenTheQuestionOpens)
{
    CDBImage::ForgetRecentPictures();
    ASSERT_TRUE(installBuiltArchive(3162));
    addRecord(3162);
    std::unique_ptr<CFrameMgr> question(CreateQuestion(&m_stage, 0, 2, 1, 3162));
    ASSERT_NE(question, nullptr);
    const std::vector<QByteArray> first = courseStore().EncodedImages(question->SharedPicturesOf(0, 1));
    ASSERT_GT(first.size(), 100u) << "the list names the gallery's cells under frame 1";
    std::size_t waiting = 0;
    for (const QByteArray& encoded : first)
        waiting += CDBImage::HasRecentSharedPicture(encoded) ? 0 : 1;
    EXPECT_EQ(waiting, 0u) << "of " << first.size() << " pictures of frame 1";
}

}  // namespace
