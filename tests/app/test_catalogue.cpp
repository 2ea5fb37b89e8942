// The course catalogue reader: line handling, kinds, labels, links and damaged input.
#include "KM.h"
#include "TM.h"
#include "Test.h"
#include "TestTM.h"
#include "Video.h"
#include "ZSD.h"
#include "Zhangjie.h"
#include "TextModeFile.h"
#include "support/CourseFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::CourseFolder;

// These lines are the smallest valid catalogue, and the tests below combine them. The ids tie them
// together: both chapters name subject 1, and each point names subject 1 and its own chapter. The
// spaces inside some fields are deliberate, as the first test expects them gone from the number,
// the names and the point's description.
const std::string kSubject = "<type:km><id: 1 ><name: PowerPoint 2007 ><version:3>";
const std::string kChapter1 = "<type:zj><kmid:1><zjid:1><name: 基本操作 >";
const std::string kChapter2 = "<type:zj><kmid:1><zjid:2><name:幻灯片编辑>";
const std::string kPoint11 = "<type:zsd><kmid:1><zjid:1><id:1><require:2><desc: 新建演示文稿 >";
const std::string kPoint21 = "<type:zsd><kmid:1><zjid:2><id:1><require:1><desc:插入幻灯片>";

// The disabled field is passed as a whole tag, not a value, so a case can leave it out with an
// empty string. The last two parameters let a question name a point or subject that the catalogue
// doesn't hold.
std::string question(int tmid, int zjid, const std::string& disabled = "<disabled:1>", int zsdid = 1, int kmid = 1)
{
    return "<type:tm><tmid:" + std::to_string(tmid) + "><kmid:" + std::to_string(kmid) + "><zjid:" +
           std::to_string(zjid) + "><zsdid:" + std::to_string(zsdid) + "><diff:2>" + disabled +
           "<jifen:3><zsddesc: 新建 ><tmdesc:题目 " + std::to_string(tmid) + ">";
}

TEST(Catalogue, SubjectChaptersAndPointsAreReadAndTrimmed)
{
    CourseFolder folder;
    // The last three lines must vanish: one names subject 9, one names chapter 7, and one lacks
    // its require field. None of them may disturb the five good lines before them.
    folder.loadCatalogue({kSubject, kChapter1, kChapter2, kPoint11, kPoint21,
                          "<type:zj><kmid:9><zjid:3><name:没有科目>", "<type:zsd><kmid:1><zjid:7><id:1><require:1>",
                          "<type:zsd><kmid:1><zjid:1><id:2><desc:缺少 require>"});
    ASSERT_EQ(g_arrKM.size(), 1u);
    CKM* km = g_arrKM[0];
    EXPECT_EQ(g_pCurKM, km);
    EXPECT_EQ(km->m_nID, 1);
    EXPECT_EQ(km->m_strName, "PowerPoint 2007");
    EXPECT_EQ(km->m_nVersion, 3);
    ASSERT_EQ(km->m_arZhangjie.size(), 2u);
    EXPECT_EQ(km->m_arZhangjie[0]->m_strName, "基本操作");
    EXPECT_EQ(km->m_arZhangjie[0]->m_pKM, km);
    // The point with id 2 has a valid chapter but no require field, so one point is left here, not
    // two.
    ASSERT_EQ(km->m_arZhangjie[0]->m_arZSD.size(), 1u);
    const CZSD* point = km->m_arZhangjie[0]->m_arZSD[0];
    EXPECT_EQ(point->m_strDesc, "新建演示文稿");
    EXPECT_EQ(point->m_nRequire, 2);
    EXPECT_EQ(point->m_pZhangjie, km->m_arZhangjie[0]);
    EXPECT_EQ(km->m_arZhangjie[1]->m_arZSD.size(), 1u);
}

TEST(Catalogue, QuestionLinesAreKeptOrDroppedByTheirFields)
{
    struct Case {
        const char* name;
        std::string line;
        bool loaded;
    };
    // Only a non-zero disabled value lets a question in, so 1 and 7 load while 0, an empty value
    // and a missing tag all drop it. Case is ignored in the value of the type field but not in tag
    // names: TM is accepted, TMID counts as a missing tmid.
    const Case cases[] = {
        {"disabled 1 loads", question(3001, 1, "<disabled:1>"), true},
        {"disabled 7 loads", question(3001, 1, "<disabled:7>"), true},
        {"disabled 0 drops", question(3001, 1, "<disabled:0>"), false},
        {"empty disabled drops", question(3001, 1, "<disabled:>"), false},
        {"missing disabled drops", question(3001, 1, ""), false},
        {"missing tmdesc drops", "<type:tm><tmid:3001><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:x>", false},
        {"missing diff drops", "<type:tm><tmid:3001><kmid:1><zjid:1><zsdid:1><disabled:1><jifen:1><zsddesc:x><tmdesc:y>", false},
        {"capital kind loads", "<type:TM><tmid:3001><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:x><tmdesc:y>", true},
        {"capital tag is another tag", "<type:tm><TMID:3001><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:x><tmdesc:y>", false},
        {"unknown kind is ignored", "<type:tmx><tmid:3001><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:x><tmdesc:y>", false},
        {"no type is ignored", "<tmid:3001><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:x><tmdesc:y>", false},
    };
    for (const Case& c : cases) {
        CourseFolder folder;
        // Subject, chapter and point are good in each case, so a dropped question can only be due
        // to its own line.
        folder.loadCatalogue({kSubject, kChapter1, kPoint11, c.line});
        EXPECT_EQ(g_arrTM.size(), c.loaded ? 1u : 0u) << c.name;
    }
}

TEST(Catalogue, QuestionFieldsKeepTheirTextUpToTheLastClose)
{
    CourseFolder folder;
    // The description holds two closing brackets of its own, in <BR> and in a>b. Ending the field
    // at the first one would cut the text at <BR, so it runs to the last one on the line.
    folder.loadCatalogue({kSubject, kChapter1, kPoint11,
                          "<type:tm><tmid:3001><kmid:1><zjid:1><zsdid:1><diff:2><disabled:1><jifen:3>"
                          "<zsddesc: 新建 ><tmdesc:新建一个空白演示文稿。<BR>然后保存 a>b。>"});
    ASSERT_EQ(g_arrTM.size(), 1u);
    const CTM* q = g_arrTM[0];
    EXPECT_EQ(q->m_strTmDesc, "新建一个空白演示文稿。<BR>然后保存 a>b。");
    // Unlike the names of subjects and chapters, a question's text fields keep their outer spaces.
    EXPECT_EQ(q->m_strZsdDesc, " 新建 ");
    EXPECT_EQ(q->m_nDiff, 2);
    EXPECT_EQ(q->m_nJifen, 3);
    EXPECT_EQ(q->m_pKM, g_arrKM[0]);
    EXPECT_EQ(q->m_pZSD, g_arrKM[0]->m_arZhangjie[0]->m_arZSD[0]);
    // The link runs both ways: the question points to its knowledge point, and the point lists the
    // question.
    EXPECT_EQ(g_arrKM[0]->m_arZhangjie[0]->m_arZSD[0]->m_arTM, std::vector<CTM*>{g_arrTM[0]});
}

TEST(Catalogue, LabelsRestartWhenTheChapterChangesAndSequenceCountsDroppedLines)
{
    CourseFolder folder;
    // Question 3009 is dropped, and the return to chapter 1 after 3003 makes the chapter change
    // twice.
    folder.loadCatalogue({kSubject, kChapter1, kChapter2, kPoint11, kPoint21, question(3001, 1),
                          question(3009, 1, "<disabled:0>"), question(3002, 1), question(3003, 2),
                          question(3004, 1)});
    struct Expect {
        int tmid;
        const char* label;
        int seq;
    };
    // The label is the chapter number and a count that restarts at each change of chapter. Dropped
    // 3009 uses up sequence 2 but no label, so 3002 is "1-2" with sequence 3. Going back to
    // chapter 1 starts again at "1-1", so 3001 and 3004 share a label: only the sequence tells
    // them apart.
    const Expect expected[] = {{3001, "1-1", 1}, {3002, "1-2", 3}, {3003, "2-1", 4}, {3004, "1-1", 5}};
    ASSERT_EQ(g_arrTM.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(g_arrTM[i]->m_nTmID, expected[i].tmid);
        EXPECT_EQ(g_arrTM[i]->m_strNo, expected[i].label) << expected[i].tmid;
        EXPECT_EQ(g_arrTM[i]->m_nSeq, expected[i].seq) << expected[i].tmid;
    }
}

TEST(Catalogue, FirstQuestionOfChapterTwoIsLabelledTwoOne)
{
    CourseFolder folder;
    // Chapter 2 is the only chapter loaded, which shows that the label takes the chapter's number,
    // not its place in the list.
    folder.loadCatalogue({kSubject, kChapter2, kPoint21, question(3101, 2)});
    ASSERT_EQ(g_arrTM.size(), 1u);
    EXPECT_EQ(g_arrTM[0]->m_strNo, "2-1");
}

TEST(Catalogue, QuestionsWithoutAKnowledgePointOrSubjectStayInTheList)
{
    CourseFolder folder;
    // The first question names point 9 of a known subject, the second names subject 7. Both stay
    // in the list with null links, so code that walks g_arrTM must check m_pKM and m_pZSD before
    // using them.
    folder.loadCatalogue({kSubject, kChapter1, kPoint11, question(3001, 1, "<disabled:1>", 9),
                          question(3002, 1, "<disabled:1>", 1, 7)});
    ASSERT_EQ(g_arrTM.size(), 2u);
    EXPECT_EQ(g_arrTM[0]->m_pKM, g_arrKM[0]);
    EXPECT_EQ(g_arrTM[0]->m_pZSD, nullptr);
    EXPECT_EQ(g_arrTM[1]->m_pKM, nullptr);
    EXPECT_EQ(g_arrTM[1]->m_pZSD, nullptr);
}

TEST(Catalogue, PaperItemsLinkTheLaterOfTwoEqualQuestionNumbers)
{
    CourseFolder folder;
    // Of the five paper lines, the one for subject 7 and the one without tmindex are dropped. The
    // other three make two papers, kept in the order their numbers first appear: 2, then 1.
    folder.loadCatalogue({kSubject, kChapter1, kPoint11, question(3001, 1), question(3001, 1),
                          "<type:test><kmid:1><testid:2><tmindex:1 ><tmid:3001><jifen:1>",
                          "<type:test><kmid:1><testid:1><tmindex:1><tmid:3001>",
                          "<type:test><kmid:1><testid:2><tmindex:2><tmid:3999>",
                          "<type:test><kmid:7><testid:3><tmindex:1><tmid:3001>",
                          "<type:test><kmid:1><testid:4><tmid:3001>"});
    ASSERT_EQ(g_arrTM.size(), 2u);
    const auto& papers = g_arrKM[0]->m_arTests;
    ASSERT_EQ(papers.size(), 2u);
    EXPECT_EQ(papers[0]->m_nID, 2);
    EXPECT_EQ(papers[1]->m_nID, 1);
    ASSERT_EQ(papers[0]->m_arTestTM.size(), 2u);
    const CTestTM* first = papers[0]->m_arTestTM[0];
    // Both questions are numbered 3001, and the item takes the second.
    EXPECT_EQ(first->m_pTM, g_arrTM[1]);
    EXPECT_EQ(first->m_nIndex, 1);
    // The points are not taken from the jifen of 1 on the item's line.
    EXPECT_EQ(first->m_dPoints, 2.5);
    // No question is numbered 3999, yet the item stays with a null question, so the paper keeps
    // its length.
    EXPECT_EQ(papers[0]->m_arTestTM[1]->m_pTM, nullptr);
    // A paper nobody has sat yet.
    EXPECT_EQ(papers[0]->m_nScore, -1);
    EXPECT_EQ(papers[0]->m_nTimeUsed, -1);
    EXPECT_EQ(papers[0]->m_tLastChange, 0);
    EXPECT_EQ(papers[0]->m_bRandom, 0);
}

TEST(Catalogue, ItemsOfSubjectsSharingANumberAreOwnedByEachPaper)
{
    CourseFolder folder;
    // Both subjects are numbered 1, so the single paper line gives each of them a paper.
    folder.loadCatalogue({kSubject, "<type:km><id:1><name:第二份>", kChapter1, kPoint11, question(3001, 1),
                          "<type:test><kmid:1><testid:1><tmindex:1><tmid:3001>"});
    ASSERT_EQ(g_arrKM.size(), 2u);
    ASSERT_EQ(g_arrKM[0]->m_arTests.size(), 1u);
    ASSERT_EQ(g_arrKM[1]->m_arTests.size(), 1u);
    // Each subject holds its own item, so freeing both subjects frees each item once.
    EXPECT_NE(g_arrKM[0]->m_arTests[0]->m_arTestTM[0], g_arrKM[1]->m_arTests[0]->m_arTestTM[0]);
    // The question itself is shared: both items point to the one in g_arrTM, so an item must not
    // free it.
    EXPECT_EQ(g_arrKM[1]->m_arTests[0]->m_arTestTM[0]->m_pTM, g_arrTM[0]);
}

TEST(Catalogue, LessonsJoinTheCurrentSubjectWithTheFieldsReadSoFar)
{
    CourseFolder folder;
    // The first lesson comes before any subject and has nothing to join, so it is lost. The last
    // has a length that is no number and lacks two fields, but is kept with zeros and an empty
    // text, where a question line with a missing field would be dropped.
    folder.loadCatalogue({"<type:video><kmid:1><zjid:1><filename:0-0.wmv><length:1><jifen:1><desc:过早>", kSubject,
                          "<type:VIDEO><kmid:1><zjid:1><filename: 1-1.wmv><length:300><jifen:2><desc: 第一讲>",
                          "<type:video><kmid:1><zjid:2><filename:1-2.wmv><length:abc>"});
    ASSERT_EQ(g_arrKM.size(), 1u);
    const auto& lessons = g_arrKM[0]->m_arVideos;
    ASSERT_EQ(lessons.size(), 2u);
    EXPECT_EQ(lessons[0]->m_strFileName, " 1-1.wmv");
    EXPECT_EQ(lessons[0]->m_nLength, 300);
    EXPECT_EQ(lessons[0]->m_nJifen, 2);
    EXPECT_EQ(lessons[0]->m_strDesc, " 第一讲");
    EXPECT_EQ(lessons[1]->m_nZjID, 2);
    EXPECT_EQ(lessons[1]->m_nLength, 0);
    EXPECT_EQ(lessons[1]->m_nJifen, 0);
    EXPECT_EQ(lessons[1]->m_strDesc, "");
}

TEST(Catalogue, ALongLineIsReadInPiecesAndAFieldCutAtTheSeamIsLost)
{
    // The subject's name runs over the 1,022-byte seam; the rest of the line, a chapter, is a line of its own.
    const std::string head = "<type:km><id:5><name:";
    // The head and the filler make 2,000 bytes. The first piece ends inside the name, which has no
    // closing bracket there and reads as empty, though the id before it is kept. The second piece
    // begins with the remaining filler and holds the whole chapter, which starts at byte 2,001.
    const std::string line = head + std::string(2000 - head.size(), 'x') + "><type:zj><kmid:5><zjid:9><name:切开>";
    CourseFolder folder;
    folder.loadCatalogue({line});
    ASSERT_EQ(g_arrKM.size(), 1u);
    EXPECT_EQ(g_arrKM[0]->m_nID, 5);
    EXPECT_EQ(g_arrKM[0]->m_strName, "");
    ASSERT_EQ(g_arrKM[0]->m_arZhangjie.size(), 1u);
    EXPECT_EQ(g_arrKM[0]->m_arZhangjie[0]->m_nID, 9);
    EXPECT_EQ(g_arrKM[0]->m_arZhangjie[0]->m_strName, "切开");
}

TEST(Catalogue, SubjectNumberIsOnlyLookedForAfterTheTypeField)
{
    CourseFolder folder;
    // The first id stands before the type field and is not seen, so that subject is kept with
    // number 0. In the second line the name comes between type and id, which does no harm.
    folder.loadCatalogue({"<id:4><type:km><name:a>", "<type:km><name:b><id:6>"});
    ASSERT_EQ(g_arrKM.size(), 2u);
    EXPECT_EQ(g_arrKM[0]->m_nID, 0);
    EXPECT_EQ(g_arrKM[1]->m_nID, 6);
}

TEST(Catalogue, DamagedOrMissingFilesLeaveAnEmptyOrPartialCatalogue)
{
    {
        CourseFolder folder;
        Globals::LoadKMFromXML();
        EXPECT_TRUE(g_arrKM.empty());
        EXPECT_EQ(g_pCurKM, nullptr);
    }
    {
        CourseFolder folder;
        CourseFolder::writeBytes(folder.root() / "dat" / "tmdb" / "0000.dat", "");
        Globals::LoadKMFromXML();
        EXPECT_TRUE(g_arrKM.empty());
    }
    {
        // Invalid GBK, bare LF line ends and a NUL byte.
        CourseFolder folder;
        // The length is given because the text contains a NUL, where a string built from the bare
        // literal would end.
        CourseFolder::writeBytes(folder.root() / "dat" / "tmdb" / "0000.dat",
                                 std::string("<type:km><id:1><name:\xFF\xFFok>\n<type:zj><kmid:1><zjid:1><na\0me:x>\n", 60));
        Globals::LoadKMFromXML();
        ASSERT_EQ(g_arrKM.size(), 1u);
        // Only the readable part of the name is checked, so the test does not fix what the invalid
        // bytes turn into.
        EXPECT_NE(g_arrKM[0]->m_strName.find("ok"), std::string::npos);
        // The NUL splits the name tag, but the chapter's numbers come before it and are enough to
        // keep the chapter.
        EXPECT_EQ(g_arrKM[0]->m_arZhangjie.size(), 1u);
    }
    {
        // A file beyond any real catalogue's size is refused before it is read.
        CourseFolder folder;
        const auto path = folder.root() / "dat" / "tmdb" / "0000.dat";
        CourseFolder::writeBytes(path, kSubject + "\n");
        // Growing the file to one byte over the limit leaves the valid subject line at its start,
        // so an empty catalogue proves the file was refused, not read in part.
        std::filesystem::resize_file(path, textfile::kMaxFileBytes + 1);
        Globals::LoadKMFromXML();
        EXPECT_TRUE(g_arrKM.empty());
    }
}

TEST(Catalogue, ThePathIsFoundWhateverTheCaseOnDisk)
{
    CourseFolder folder;
    // The lower-case folder must go first, or a case-sensitive disk could hold both spellings and
    // the test would not show which one was found.
    std::filesystem::remove_all(folder.root() / "dat");
    std::filesystem::create_directories(folder.root() / "DAT" / "TmDb");
    // Both folders and the file's extension differ in case from the usual path, so each part of it
    // has to be matched without regard to case.
    CourseFolder::writeGbkLines(folder.root() / "DAT" / "TmDb" / "0000.DAT", {kSubject});
    Globals::LoadKMFromXML();
    EXPECT_EQ(g_arrKM.size(), 1u);
}

}  // namespace
