// The course's questions opened one after another as the players open them, on the archives and shared
// pictures the course build made: the first frame's shared pictures decoded by a few threads at once, the
// rest of the question's pictures by its worker while the learner's frames are shown, and the memory of the
// question before handed back while the next one's worker decodes. The sanitizer pass runs it too, where a
// picture read after it was let go, or touched by two threads without a lock, stops the run.
#include "EngineFixture.h"

#include "CommonArchives.h"
#include "DBImage.h"
#include "FreedMemory.h"
#include "KM.h"
#include "QuestionImageStore.h"
#include "support/CourseSharedStore.h"

#include <filesystem>

namespace {

class CoursePicturesAhead : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_savedSubject = g_pCurKM;
        g_pCurKM = &courseStore();
    }

    void TearDown() override
    {
        g_pCurKM = m_savedSubject;
        EngineTest::TearDown();
    }

    static CKM& courseStore() { return testsupport::courseSharedStore(); }

    // The archive the course build made for `number`, in place of the test question's own.
    bool installBuiltArchive(int number)
    {
        const std::filesystem::path built =
            std::filesystem::path(PELORIN_BUILD_DIR) / "dat" / "tmdb" / (std::to_string(number) + ".dat");
        std::error_code ec;
        std::filesystem::copy_file(built, m_folder + "/dat/tmdb/" + std::to_string(kNumber) + ".dat",
                                   std::filesystem::copy_options::overwrite_existing, ec);
        return !ec;
    }

    bool extractInto(CQuestionImageStore& store) const
    {
        CExtractFiles extractor(m_folder + "/dat/tmdb/" + std::to_string(kNumber) + ".dat");
        extractor.m_pQuestionImages = &store;
        std::vector<FileInfo> list;
        return extractor.ReadFileList(list) && extractor.ExtractAll(list, "notused");
    }

    CKM* m_savedSubject { nullptr };
};

TEST_F(CoursePicturesAhead, EachQuestionShowsItsFramesWhileItsPicturesAreDecodedAhead)
{
    ASSERT_FALSE(courseStore().m_arRawImages.empty()) << "no shared pictures in " << PELORIN_BUILD_DIR;
    int opened = 0;
    for (int number = 3001; number <= 3100; ++number) {
        if (!installBuiltArchive(number))
            continue;
        // The same archive read into a store of its own, each picture decoded on the spot when asked for.
        CQuestionImageStore alone;
        ASSERT_TRUE(extractInto(alone)) << number;
        CTestQuestion& question = create();
        ++opened;
        // The question before has gone: its screenshots and the shared pictures beyond the quiet budget are let
        // go, and the heap trimmed, while this one's worker and the first frame's helpers decode.
        CDBImage::ForgetUnheldScreenshots();
        CDBImage::ForgetSharedPicturesBeyondQuietBudget();
        freedmemory::returnNow();
        ASSERT_GE(question.m_nFrameCount, 1) << number;
        question.FirstFrame();
        for (int frame = 1; frame <= question.m_nFrameCount; ++frame) {
            if (frame > 1)
                question.ShowFrame(frame);
            const std::string& background = frameInfo(question, frame).m_strBkImage;
            const QImage shown = question.GetImage(background);
            ASSERT_FALSE(shown.isNull()) << number << " frame " << frame;
            EXPECT_TRUE(shown == alone.FindImage(background)) << number << " frame " << frame;
        }
        delete g_pCurTM;
        g_pCurTM = nullptr;
        g_pCurFrame = nullptr;
        courseStore().FreeDecodedImages();
    }
    EXPECT_GE(opened, 90) << "the course build's archives of 3001 to 3100";
}

}  // namespace
