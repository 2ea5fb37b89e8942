// The lesson list: the numbers shown for lesson files, lengths, which lessons a chapter lists, the row of
// each progress state, the list's height for the main window's height and the position a start plays.
#include "KM.h"
#include "Video.h"
#include "VideoDlg.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the text and position helpers of CVideoDlg with tables, then whole list pages. The
// fixture fills a CKM with three lessons, one for each progress state, and its tests hand it to
// ListedLessons and ListPage. Pages are searched for exact pieces of HTML, so a changed attribute,
// width or column order fails a test even when the visible text is the same.
TEST(LessonList, NumbersFromTheFileName)
{
    // The label is what stands between the first and the last point: a.b.c.wmv gives b.c, while a
    // single point or two adjoining ones leave nothing.
    const std::pair<const char*, const char*> cases[] = {
        { "3.2.wmv", "2" }, { "a.b.c.wmv", "b.c" }, { "intro.wmv", "" }, { "noext", "" },
        { "ppt07.1.2.mp4", "1.2" }, { "..mp4", "" }, { "第1章.第2讲.mp4", "第2讲" },
    };
    for (auto [file, label] : cases)
        EXPECT_EQ(CVideoDlg::LessonLabel(file), label) << file;
}

TEST(LessonList, LengthsInMinutesAndSeconds)
{
    // Minutes run on past 59 instead of turning into hours: 3725 = 62 * 60 + 5.
    const std::pair<int, const char*> cases[] = { { 0, "00:00" }, { 59, "00:59" }, { 3725, "62:05" }, { 7384, "123:04" } };
    for (auto [seconds, text] : cases)
        EXPECT_EQ(CVideoDlg::LengthText(seconds), text) << seconds;
}

TEST(LessonList, StartPositionInsideTheListElseTheFirst)
{
    CVideoDlg page;
    // With three lessons, 4 falls back to 1, not to the nearest position 3.
    const std::pair<int, int> cases[] = { { 0, 1 }, { -2, 1 }, { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 1 } };
    for (auto [typed, expected] : cases) {
        page.m_nStart = typed;
        EXPECT_EQ(page.StartPosition(3), expected) << typed;
    }
}

class LessonPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Status 1 is heard to the end, -1 in part and 0 not at all; endPos is in seconds, like
        // length.
        struct Row {
            int chapter;
            const char* file;
            int length, status, endPos;
        } rows[] = {
            { 1, "1.1.mp4", 300, 0, 0 }, { 1, "1.2.mp4", 3725, 1, 3725 }, { 2, "2.1.mp4", 90, -1, 61 },
        };
        for (const Row& r : rows) {
            auto* lesson = new CVideo;
            lesson->m_nZjID = r.chapter;
            lesson->m_strFileName = r.file;
            // The angle brackets let the page test see that descriptions are escaped.
            lesson->m_strDesc = std::string("讲解<") + r.file + ">";
            lesson->m_nLength = r.length;
            lesson->m_nStatus = r.status;
            lesson->m_nEndPos = r.endPos;
            m_subject.m_arVideos.push_back(lesson);
        }
    }
    CKM m_subject;
};

TEST_F(LessonPageTest, ChaptersListTheirLessonsInCatalogueOrder)
{
    // Chapter 0 stands for all chapters. Pointers are compared, so the list must hold the
    // subject's own records, not copies.
    EXPECT_EQ(CVideoDlg::ListedLessons(&m_subject, 0), m_subject.m_arVideos);
    EXPECT_EQ(CVideoDlg::ListedLessons(&m_subject, 2), std::vector<CVideo*>({ m_subject.m_arVideos[2] }));
    EXPECT_TRUE(CVideoDlg::ListedLessons(&m_subject, 9).empty());
    EXPECT_TRUE(CVideoDlg::ListedLessons(nullptr, 0).empty()) << "no current subject";

    const std::string empty = CVideoDlg::ListPage(&m_subject, 9, false);
    EXPECT_EQ(empty.find("<tr class=\"row\">"), std::string::npos) << "the header alone";
    EXPECT_NE(empty.find("<th align=\"center\" width=\"64\">已听</th>"), std::string::npos);
}

TEST_F(LessonPageTest, RowsShowProgressAndTheListFitsTheWindow)
{
    const std::string page = CVideoDlg::ListPage(&m_subject, 0, false);
    // 300 seconds show as 05:00, and an end position of 0 leaves the last cell blank rather than
    // 00:00.
    EXPECT_NE(page.find("<td width=\"50\" class=\"spec\">&nbsp;</td><td align=\"center\" width=\"40\">1</td>"
                        "<td align=\"center\" width=\"64\">1</td>"
                        "<td width=\"380\">讲解&lt;1.1.mp4&gt;</td><td align=\"center\" width=\"64\">05:00</td>"
                        "<td align=\"center\" width=\"64\">&nbsp;</td>"),
              std::string::npos);
    EXPECT_NE(page.find("img/img_r.png\" alt=\"内容全部学习完成\""), std::string::npos);
    EXPECT_NE(page.find("<td align=\"center\" width=\"64\">62:05</td><td align=\"center\" width=\"64\">62:05</td>"),
              std::string::npos);
    EXPECT_NE(page.find("img/img_hr.png\" alt=\"仅完成部分内容学习\""), std::string::npos);
    EXPECT_NE(page.find("<td align=\"center\" width=\"64\">01:01</td></tr>"), std::string::npos);
    // Each row names its section as the start box and the player count them, whatever its file's number.
    const std::string chapter = CVideoDlg::ListPage(&m_subject, 2, false);
    // Only the narrow number follows the list: this lesson is 1 within chapter 2 and 3 among all.
    // The next cell stays 1 in both, which is also the label of 2.1.mp4.
    EXPECT_NE(chapter.find("width=\"40\">1</td><td align=\"center\" width=\"64\">1</td><td width=\"380\">讲解&lt;2.1.mp4"),
              std::string::npos);
    EXPECT_NE(page.find("width=\"40\">3</td><td align=\"center\" width=\"64\">1</td><td width=\"380\">讲解&lt;2.1.mp4"),
              std::string::npos);
    // The last argument picks the height: false gives 500 pixels, true 412.
    EXPECT_NE(page.find("height:500px"), std::string::npos);
    EXPECT_NE(CVideoDlg::ListPage(&m_subject, 0, true).find("height:412px"), std::string::npos);
    EXPECT_NE(page.find("id=\"seq\""), std::string::npos);
    EXPECT_NE(page.find("/>节"), std::string::npos);
    EXPECT_NE(page.find("ID=\"btnStart\""), std::string::npos);
    EXPECT_NE(page.find("alt=\"开始听课\""), std::string::npos);
}

}  // namespace
