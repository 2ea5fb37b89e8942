// The learner's own study on the home page, read through the page engine as the learner sees it: a learner
// without records is shown where to start; one with lessons heard, questions done and an exam sat is shown
// where they left off, each chapter's progress, the last exam and what waits for review, and one click on
// each entry opens its place.
#include "support/ChineseSystem.h"
#include "SampleCourse.h"
#include "ButtonST.h"
#include "CommonArchives.h"
#include "ErrorDlg.h"
#include "ExamDlg.h"
#include "ExerCtrlDlg.h"
#include "ExerDlg.h"
#include "ExerciseRun.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "HtmlScheme.h"
#include "HtmlView.h"
#include "KM.h"
#include "StudioDlg.h"
#include "TM.h"
#include "Test.h"
#include "Video.h"
#include "VideoDlg.h"
#include "VideoPlayDlg.h"
#include "support/CourseFolder.h"
#include "support/HtmlEngineAtStart.h"
#include "support/PageConsole.h"
#include "support/PageInput.h"
#include "support/TestHost.h"
#include "ZSD.h"
#include "Zhangjie.h"
#include "FavoriteDlg.h"
#include "PlanDlg.h"

#include <QWebEngineView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>
#include <string>

namespace {

using shelltest::catalogueQuestion;
using testsupport::evaluateInPage;
using testsupport::waitUntil;
using Page = CStudioDlg::Page;

constexpr std::int64_t kExamTime = 1'714'550'400;   // 2024-05-01 08:00 UTC

// The fixture does not create the studio window in SetUp, because the page is written from the
// records found when it opens. A test first inserts its rows and files, then calls open(), then
// reads and clicks the page.
class HomeStudyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        (void)testsupport::kHtmlEnginePrepared;
        // The course folder gets a few archives by name. 3004.dat is there because the second test
        // runs question 3004; the first test learns its question's number from the loaded
        // catalogue and copies that archive itself.
        for (const char* archive : { "0000.dat", "0001.dat", "3004.dat" })
            m_course.copyFromBuild(std::string("dat/tmdb/") + archive);
        m_course.copyFromBuild("pf_blue");
        m_course.copyFromBuild("dat/common");
        m_course.copyFromBuild("dat/video");
        runtime::InstallArchiveReader();
        // The source is a function, so g_strAppPath is read when the folder is asked for and not
        // fixed at this point.
        html::setApplicationFolderSource([] { return g_strAppPath; });
        Globals::OpenConnection();
        // A fatal failure here makes gtest skip the test body, so execute() can use the connection
        // without checking it again. TearDown still runs.
        ASSERT_TRUE(g_pConnection);
        // This flag is global and outlives a test in the same process, so it is cleared both
        // before and after each one.
        g_bExerRunning = 0;
    }

    void TearDown() override
    {
        closeStudio(m_dlg);
        // These hooks are static members of CStudioDlg. Pointing them back at the class's own
        // functions keeps a replacement made for one test from reaching the next.
        CStudioDlg::s_pfnSystemLanguageId = &CStudioDlg::SystemLanguageId;
        CStudioDlg::s_pfnUserLocaleId = &CStudioDlg::UserLocaleId;
        g_bExerRunning = 0;
    }

    // Any record the page should show must be stored before this call.
    void open()
    {
        ASSERT_TRUE(createStudioOnChineseSystem(m_dlg, m_host, "home-1"));
        // A loaded document is not enough: the heading must have text as well. text() gives an
        // empty string for a missing element too, so the wait cannot end before the study block
        // exists.
        ASSERT_TRUE(waitUntil([&] {
            return m_dlg.GetHtmlView()->isLoaded() && text(".study h2") != "";
        }));
    }

    // The values are bound to the question marks of the statement in order, so the vector must
    // follow the order of the placeholders. A failure prints the statement.
    static void execute(const std::string& sql, const std::vector<db::Value>& params)
    {
        ASSERT_TRUE(g_pConnection->execute(sql, params)) << sql;
    }

    // The selector is pasted between single quotes in the script, so it must not contain one;
    // attribute values in selectors use double quotes. A missing element and an empty one both
    // give an empty string, so comparing with a non-empty text also proves that the element
    // exists.
    std::string text(const std::string& selector)
    {
        return evaluateInPage(m_dlg.GetHtmlView()->webView()->page(),
                              "(function(){var e=document.querySelector('" + selector +
                                  "');return e?e.textContent:'';})()")
            .toString()
            .toStdString();
    }

    // The home page in front again, as the learner finds it at the next start.
    void backHome()
    {
        // The run is ended before the pages are hidden, so the next entry does not start with the
        // previous entry's run still current.
        exerciserun::EndRun();
        m_dlg.ShowOnlyPage(nullptr);
        m_host.pump();
        // A stage's end writes the home page afresh, and the window comes back from the full screen: the page is
        // laid out for the window's own size again before the learner's next click.
        QWebEngineView* view = m_dlg.GetHtmlView()->webView();
        ASSERT_TRUE(waitUntil([&] {
            return m_dlg.GetHtmlView()->isLoaded() && text(".study h2") != "" &&
                   evaluateInPage(view->page(), "window.innerWidth").toInt() == view->width();
        }));
    }

    void click(const std::string& selector)
    {
        ASSERT_TRUE(testsupport::clickPageElement(m_host, m_dlg, selector)) << selector;
        m_host.pump();
    }

    // The visible pages must match exactly: an extra page fails just as a missing one does. The
    // list is taken by value so it can be sorted here, which lets callers name pages in any order.
    bool shows(std::vector<Page> expected)
    {
        std::sort(expected.begin(), expected.end());
        return waitUntil([&] {
            // The list is built afresh at each poll, in ascending page order, which is why the
            // expected list had to be sorted. Pages whose window does not exist count as not
            // shown.
            std::vector<Page> shown;
            for (std::size_t i = 0; i < CStudioDlg::kPageCount; ++i)
                if (CWnd* page = m_dlg.PageWindow(Page(i)); page && page->IsWindowVisible())
                    shown.push_back(Page(i));
            return shown == expected;
        });
    }

    // What is on screen, for a failure's message: the pages shown and the boxes told.
    std::string shownPagesAndBoxes()
    {
        std::string t;
        for (std::size_t i = 0; i < CStudioDlg::kPageCount; ++i)
            if (CWnd* page = m_dlg.PageWindow(Page(i)); page && page->IsWindowVisible())
                t += std::to_string(i) + " ";
        for (const auto& box : m_host.messageBoxes())
            t += "[" + box.text + "]";
        return t;
    }

    // The address is compared by its ending, so the folder in front of the file name does not
    // matter. The loaded check is needed besides, since an address alone does not show that its
    // document has finished loading.
    static bool showsFile(CDHtmlDialog* dialog, const std::string& name)
    {
        return waitUntil([&] { return dialog->GetCurrentUrl().ends_with(name) && dialog->GetHtmlView()->isLoaded(); });
    }

    // Each chapter's row: lessons heard and questions done right of all, as the catalogue counts them, with
    // `heard` and `right` lessons and questions of the first chapter done.
    void expectChapterRows(int heard, int right)
    {
        for (const CZhangjie* chapter : g_pCurKM->m_arZhangjie) {
            const std::string id = std::to_string(chapter->m_nID);
            int lessons = 0;
            // The comparison adds 1 for each lesson whose chapter number matches and 0 for the
            // others.
            for (const CVideo* lesson : g_pCurKM->m_arVideos)
                lessons += lesson->m_nZjID == chapter->m_nID;
            int questions = 0;
            for (const CZSD* point : chapter->m_arZSD)
                questions += int(point->m_arTM.size());
            // The arguments apply to the first chapter alone. With (1, 2) its rows must read 1/n
            // and 2/m, while every other chapter must read 0/n and 0/m with its own totals.
            const bool first = chapter == g_pCurKM->m_arZhangjie.front();
            EXPECT_EQ(text("a.homeChapterLessons[id=\"lessons" + id + "\"]"), share(first ? heard : 0, lessons)) << id;
            EXPECT_EQ(text("a.homeChapter[id=\"chapter" + id + "\"]"), share(first ? right : 0, questions)) << id;
        }
    }

    static std::string share(int part, int whole) { return std::to_string(part) + "/" + std::to_string(whole); }

    // Members are destroyed in reverse order, so the dialog goes first, while the course folder
    // and the host still exist. Keep m_dlg last.
    testsupport::TestHost m_host { 1024, 768 };
    testsupport::CourseFolder m_course { "pelorin-home" };
    CStudioDlg m_dlg;
};

TEST_F(HomeStudyTest, ALearnerWithoutRecordsIsShownWhereToStart)
{
    // The collector is created before the window opens, so script errors from the first load count
    // too. The check at the end expects none for the whole walk.
    testsupport::PageConsoleErrors console;
    open();
    ASSERT_NE(g_pCurKM, nullptr);
    EXPECT_EQ(text(".study h2"), "从这里开始");
    EXPECT_EQ(text("a.homeLesson[id=\"lesson1\"]"), g_pCurKM->m_arVideos.front()->m_strDesc);
    const CTM& first = *g_arrTM.front();
    EXPECT_EQ(text("a.homeQuestion[id=\"question" + std::to_string(first.m_nTmID) + "\"]"),
              first.m_strNo + " " + first.m_strZsdDesc);
    EXPECT_EQ(text("#HomeExam"), "模拟考试");
    expectChapterRows(0, 0);
    EXPECT_EQ(text("#ButtonErrors"), "错题 0 道");
    EXPECT_EQ(text("#ButtonFavorite"), "收藏 0 道");

    click("a.homeLesson");
    EXPECT_TRUE(shows({ Page::VideoPlay }));
    CVideoPlayDlg& player = *m_dlg.m_pVideoPlayDlg;
    EXPECT_EQ(player.m_pVideo, g_pCurKM->m_arVideos.front());
    // Read after the click, so it covers the position the lesson has once the player has been
    // opened on it.
    EXPECT_EQ(g_pCurKM->m_arVideos.front()->m_nStartPos, 0) << "a lesson never heard starts at its beginning";
    CRect button;
    player.m_btnReturn->GetWindowRect(&button);
    m_host.click(button.CenterPoint());
    EXPECT_TRUE(shows({ Page::Left, Page::Video }));
    backHome();

    // The number is known only once open() has loaded the catalogue, and the archive must be in
    // place before the click that starts the question.
    m_course.copyFromBuild("dat/tmdb/" + std::to_string(first.m_nTmID) + ".dat");
    click("a.homeQuestion");
    // g_pCurTM may still be null after the click, so it is tested before its number. The loop
    // pumps events itself to let the question come up.
    ASSERT_TRUE(waitUntil([&] {
        m_host.pump();
        return g_pCurTM && g_pCurTM->m_nID == first.m_nTmID;
    })) << shownPagesAndBoxes();
    EXPECT_EQ(exerciserun::CurrentRun().played, 1) << "the run starts at the chapter's first question";
    m_dlg.m_pExerCtrlDlg->StopExercise();
    m_host.pump();
    EXPECT_TRUE(shows({ Page::Left, Page::Exer }));
    EXPECT_EQ(m_dlg.m_pExerDlg->m_nZjID, first.m_nZjID);
    backHome();

    click("#HomeExam");
    EXPECT_TRUE(shows({ Page::Left, Page::Exam })) << "the papers to choose from, no history yet";
    EXPECT_TRUE(showsFile(m_dlg.m_pExamDlg, ".test.htm"));
    EXPECT_EQ(console.take(), std::vector<std::string> {});
}

// Lessons 1.2 heard and 1.3 heard in part, 1.3 played last; 3001 and 3003 done right, 3002 tried, 3003 practised
// last; 3005 kept among the favourites; two papers sat, paper 1 last.
TEST_F(HomeStudyTest, ALearnerWithRecordsGoesOnFromEachEntryInOneClick)
{
    // The placeholders are file name, end position and status. Status 1 stands for the lesson
    // heard, -1 for the one heard in part; the end position of 20 is what the page and the player
    // must later resume from.
    const char* const kLessonRow = "insert into tb_st_video(f_userid,f_kmid,f_zjid,f_zsdid,f_filename,f_lastchange,"
                                   "f_timeused,f_startpos,f_endpos,f_status) values ('default',1,1,0,?,0,0,0,?,?)";
    execute(kLessonRow, { std::string("ppt07.1.2.mp4"), std::int64_t(90), std::int64_t(1) });
    execute(kLessonRow, { std::string("ppt07.1.3.mp4"), std::int64_t(20), std::int64_t(-1) });
    const char* const kPlay = "insert into tb_op_video(f_userid,f_sessionid,f_opid,f_kmid,f_zjid,f_zsdid,f_filename,"
                              "f_startpos,f_endpos,f_start,f_end,f_jifen,f_result,f_desc) "
                              "values ('default','run-0','video',1,1,0,?,0,0,?,?,1,0,'play video')";
    // The later play is inserted first. Taking the last inserted row would give lesson 1.2, so the
    // expected lesson 1.3 shows that the time decides.
    execute(kPlay, { std::string("ppt07.1.3.mp4"), std::string("2024-05-01 09:00:00"), std::string("2024-05-01 09:05:00") });
    execute(kPlay, { std::string("ppt07.1.2.mp4"), std::string("2024-05-01 08:00:00"), std::string("2024-05-01 08:05:00") });
    const char* const kStatus = "insert into tb_st_tm(f_userid,f_kmid,f_zjid,f_zsdid,f_id,f_status) values ('default',1,1,1,?,?)";
    // 3001 with 2 and 3003 with 1 both count as done right, which gives the 2 in the chapter row.
    // 3002 with -1 is the single question counted as an error.
    for (auto [number, status] : { std::pair { 3001, 2 }, { 3002, -1 }, { 3003, 1 } })
        execute(kStatus, { std::int64_t(number), std::int64_t(status) });
    const char* const kRun = "insert into tb_op_tm(f_userid,f_sessionid,f_opid,f_kmid,f_zjid,f_zsdid,f_id,f_start,f_end,"
                             "f_jifen,f_result) values ('default','run-0',?,1,1,1,?,?,?,1,1)";
    execute(kRun, { std::string("op1"), std::int64_t(3003), std::string("2024-05-01 10:00:00"), std::string("2024-05-01 10:02:00") });
    execute(kRun, { std::string("op2"), std::int64_t(3001), std::string("2024-05-01 09:50:00"), std::string("2024-05-01 09:52:00") });
    // This run is the latest of the three by time, but its operation is named test3 where the
    // others are op1 and op2. If it counted as practice, the page would go on from 3002 and not
    // from 3003.
    execute(kRun, { std::string("test3"), std::int64_t(3002), std::string("2024-05-01 11:00:00"), std::string("2024-05-01 11:01:00") });
    const char* const kExam = "insert into tb_st_test(f_userid,f_kmid,f_id,f_lastchange,f_timeused,f_score) values ('default',1,?,?,600,?)";
    // Paper 2 is dated one day, 86400 seconds, before paper 1. The page must therefore show paper
    // 1 with 85, although paper 2 has the higher number.
    execute(kExam, { std::int64_t(2), std::int64_t(kExamTime - 86400), std::int64_t(70) });
    execute(kExam, { std::int64_t(1), std::int64_t(kExamTime), std::int64_t(85) });
    testsupport::CourseFolder::writeGbkLines(m_course.content(".favorite.dat"), { "3005" });

    testsupport::PageConsoleErrors console;
    open();
    const CKM& subject = *g_pCurKM;
    EXPECT_EQ(text(".study h2"), "继续学习");
    // The index counts from 0 and the page's lesson ids from 1, so at(2) is lesson3. The file name
    // is asserted next to tie this position to the rows inserted above.
    CVideo* lesson = subject.m_arVideos.at(2);
    ASSERT_EQ(lesson->m_strFileName, "ppt07.1.3.mp4");
    EXPECT_EQ(text("a.homeLesson[id=\"lesson3\"]"), lesson->m_strDesc) << "the lesson played last, heard in part";
    // The plus sign selects the element directly after the link, which holds the note. The stored
    // end position of 20 seconds appears there as 00:20.
    EXPECT_NE(text("a.homeLesson + .studynote").find("00:20"), std::string::npos) << "taken up where it was left";
    CTM* next = catalogueQuestion(3004);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(text("a.homeQuestion[id=\"question3004\"]"), next->m_strNo + " " + next->m_strZsdDesc)
        << "after 3003, practised last and done right; the exam's own run of 3002 is not practice";
    EXPECT_EQ(text("#HomeExam"), "上次模拟考试 85分");
    EXPECT_NE(text("#HomeExam + .studynote").find("试卷1"), std::string::npos);
    // One lesson counts as heard, since 1.3 was heard only in part, and two questions as right.
    expectChapterRows(1, 2);
    EXPECT_EQ(text("#ButtonErrors"), "错题 1 道");
    EXPECT_EQ(text("#ButtonFavorite"), "收藏 1 道");

    click("a.homeLesson");
    EXPECT_TRUE(shows({ Page::VideoPlay }));
    CVideoPlayDlg& player = *m_dlg.m_pVideoPlayDlg;
    EXPECT_EQ(player.m_pVideo, lesson);
    EXPECT_EQ(lesson->m_nStartPos, 20) << "the player resumes where the learner left off";
    EXPECT_EQ(m_dlg.m_pVideoDlg->m_nZjID, lesson->m_nZjID) << "the list of its chapter plays on after it";
    CRect button;
    player.m_btnReturn->GetWindowRect(&button);
    m_host.click(button.CenterPoint());
    EXPECT_TRUE(shows({ Page::Left, Page::Video }));
    backHome();

    click("a.homeQuestion");
    ASSERT_TRUE(waitUntil([&] {
        m_host.pump();
        return g_pCurTM && g_pCurTM->m_nID == 3004;
    }));
    // The played count starts at 1 for the first question, so the current one sits at played - 1.
    // The run need not begin at 3004; what matters is that 3004 is the question in hand.
    EXPECT_EQ(exerciserun::CurrentRun().questions.at(std::size_t(exerciserun::CurrentRun().played - 1)), next);
    EXPECT_TRUE(std::all_of(exerciserun::CurrentRun().questions.begin(), exerciserun::CurrentRun().questions.end(),
                            [&](const CTM* each) { return each->m_nZjID == next->m_nZjID; }))
        << "the run goes on through its chapter";
    m_dlg.m_pExerCtrlDlg->StopExercise();
    m_host.pump();
    EXPECT_TRUE(shows({ Page::Left, Page::Exer })) << "and returns to that chapter's list";
    EXPECT_EQ(m_dlg.m_pExerDlg->m_nZjID, next->m_nZjID);
    backHome();

    // Each entry pairs a click target with the exact pages it opens and a check that the right
    // content came up. The chapter rows clicked are 2 and 3, so a page that merely stayed on
    // chapter 1 would fail.
    struct Entry {
        const char* selector;
        std::vector<Page> pages;
        std::function<bool()> atItsPlace;
    } entries[] = {
        { "a.homeChapter[id=\"chapter2\"]", { Page::Left, Page::Exer }, [&] { return m_dlg.m_pExerDlg->m_nZjID == 2; } },
        { "a.homeChapterLessons[id=\"lessons3\"]", { Page::Left, Page::Video }, [&] { return m_dlg.m_pVideoDlg->m_nZjID == 3; } },
        { "#HomeExam", { Page::Left, Page::Exam }, [&] { return !m_dlg.m_pExamDlg->m_arRecords.empty(); } },
        { "#ButtonErrors", { Page::Error }, [&] { return showsFile(m_dlg.m_pErrorDlg, ".error.htm"); } },
        { "#ButtonFavorite", { Page::Favorite }, [&] { return showsFile(m_dlg.m_pFavoriteDlg, ".error.htm"); } },
        { "#ButtonPlan", { Page::Plan }, [&] { return showsFile(m_dlg.m_pPlanDlg, "plan.htm"); } },
    };
    for (const Entry& entry : entries) {
        // The trace adds the selector to any failure below, including those raised inside click()
        // and backHome().
        SCOPED_TRACE(entry.selector);
        click(entry.selector);
        EXPECT_TRUE(shows(entry.pages)) << shownPagesAndBoxes();
        // The pages can be visible before their content has arrived, so the check is polled and
        // not made once.
        EXPECT_TRUE(waitUntil(entry.atItsPlace));
        backHome();
    }
    EXPECT_EQ(console.take(), std::vector<std::string> {});
}

}  // namespace
