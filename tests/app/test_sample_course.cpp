// The sample course that the build produces loads cleanly with every question, lesson and paper.
#include "KM.h"
#include "TM.h"
#include "Test.h"
#include "TestTM.h"
#include "Video.h"
#include "ZSD.h"
#include "Zhangjie.h"
#include "support/CourseFolder.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using testsupport::CourseFolder;

TEST(SampleCourse, LoadsEveryQuestionLessonAndPaper)
{
    const std::filesystem::path built = std::filesystem::path(PELORIN_BUILD_DIR) / "dat" / "tmdb" / "0000.dat";
    ASSERT_TRUE(std::filesystem::exists(built)) << "the build makes the sample course: " << built;
    CourseFolder folder;
    std::filesystem::copy_file(built, folder.root() / "dat" / "tmdb" / "0000.dat");
    Globals::LoadKMFromXML();

    ASSERT_EQ(g_arrKM.size(), 1u);
    const CKM* km = g_arrKM[0];
    EXPECT_EQ(km->m_strName, "PowerPoint 2007");
    EXPECT_EQ(km->m_arZhangjie.size(), 5u);

    std::set<int> expected;
    for (int n = 3001; n <= 3461; ++n) {
        if (n < 3435 || n > 3440)
            expected.insert(n);
    }
    std::set<int> numbers;
    std::set<std::string> labels;
    for (const CTM* q : g_arrTM) {
        numbers.insert(q->m_nTmID);
        labels.insert(q->m_strNo);
        EXPECT_NE(q->m_pZSD, nullptr) << q->m_nTmID;
        EXPECT_FALSE(q->m_strTmDesc.empty()) << q->m_nTmID;
    }
    EXPECT_EQ(g_arrTM.size(), 455u);
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(labels.size(), 455u) << "every question has its own label";

    std::size_t linked = 0;
    for (const CZhangjie* chapter : km->m_arZhangjie) {
        EXPECT_FALSE(chapter->m_arZSD.empty()) << chapter->m_strName;
        for (const CZSD* point : chapter->m_arZSD)
            linked += point->m_arTM.size();
    }
    EXPECT_EQ(linked, 455u);

    EXPECT_FALSE(km->m_arVideos.empty());
    for (const CVideo* lesson : km->m_arVideos) {
        EXPECT_FALSE(lesson->m_strFileName.empty());
        EXPECT_FALSE(lesson->m_strDesc.empty());
        EXPECT_GT(lesson->m_nLength, 0);
    }

    std::set<int> covered;
    EXPECT_GE(km->m_arTests.size(), 12u);
    for (const CTest* paper : km->m_arTests) {
        EXPECT_EQ(paper->m_arTestTM.size(), 40u) << "paper " << paper->m_nID;
        std::set<int> inPaper;
        for (const CTestTM* item : paper->m_arTestTM) {
            ASSERT_NE(item->m_pTM, nullptr) << item->m_nTmID;
            inPaper.insert(item->m_nTmID);
            covered.insert(item->m_nTmID);
        }
        EXPECT_EQ(inPaper.size(), 40u) << "no question twice in paper " << paper->m_nID;
    }
    EXPECT_EQ(covered, expected);
}

TEST(SampleCourse, EveryLessonHasASmallVideoFile)
{
    const std::filesystem::path build(PELORIN_BUILD_DIR);
    const std::filesystem::path videos = build / "dat" / "video";
    if (!std::filesystem::exists(videos / "ppt07.1.1.mp4"))
        GTEST_SKIP() << "the course build made no lessons: ffmpeg is missing (scripts/setup installs it)";
    CourseFolder folder;
    std::filesystem::copy_file(build / "dat" / "tmdb" / "0000.dat", folder.root() / "dat" / "tmdb" / "0000.dat");
    Globals::LoadKMFromXML();
    ASSERT_EQ(g_arrKM.size(), 1u);
    ASSERT_EQ(g_arrKM[0]->m_arVideos.size(), 39u);
    std::uintmax_t total = 0;
    for (const CVideo* lesson : g_arrKM[0]->m_arVideos) {
        const std::filesystem::path file = videos / lesson->m_strFileName;
        ASSERT_TRUE(std::filesystem::exists(file)) << lesson->m_strFileName;
        total += std::filesystem::file_size(file);
    }
    // The course is handed around and installed: its lessons are title cards, not films.
    EXPECT_LT(total, std::uintmax_t(8) << 20);
}

}  // namespace
