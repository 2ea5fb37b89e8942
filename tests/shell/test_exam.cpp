// A mock exam in the real main window on the sample course (question 3434, item 37 of paper 2, is the
// playable one): the papers page and its history, the login and its countdown, the exam bar's items and
// countdown on the manual clock, the hand-in and the time-up exactly once, the result page and its rows,
// a short paper, the random paper; end to end through the learner's clicks.
#include "Adverts.h"
#include "support/ChineseSystem.h"
#include "SampleCourse.h"
#include "CProgressCtrl.h"
#include "DemoReplay.h"
#include "ExamDlg.h"
#include "ExerCtrlDlg.h"
#include "ExerPlayDlg.h"
#include "ExerciseRun.h"
#include "Figure.h"
#include "Frame.h"
#include "FrameInfo.h"
#include "FrameMgr.h"
#include "Gbk.h"
#include "Globals.h"
#include "GlobalsCatalogue.h"
#include "HtmlDlg.h"
#include "HtmlScheme.h"
#include "HtmlView.h"
#include "KM.h"
#include "RandomTest.h"
#include "StageLayout.h"
#include "StageMessages.h"
#include "StudioApp.h"
#include "StudioDlg.h"
#include "TM.h"
#include "Test.h"
#include "Test4Dlg.h"
#include "Test5Dlg.h"
#include "TestPlayDlg.h"
#include "TestRecord.h"
#include "TestTM.h"
#include "TimeText.h"
#include "support/CourseFolder.h"
#include "support/HtmlEngineAtStart.h"
#include "support/PageInput.h"
#include "support/QtInput.h"
#include "support/TestHost.h"
#include "support/UiDriver.h"

#include <QWebEngineView>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using shelltest::catalogueQuestion;
using shelltest::clickTheFirstHotSpot;
using shelltest::queryNumber;
using testsupport::evaluateInPage;
using testsupport::waitUntil;
using Page = CStudioDlg::Page;

// The time of day follows the manual clock, so the exam's 3,000 seconds pass with the test's advance.
constexpr std::int64_t kClockBase = 1700000000;
// The clock counts milliseconds and the division drops the part of a second: a clock at 59,900
// gives kClockBase + 59. An exam's start, end and time used are therefore whole seconds.
std::int64_t manualTime()
{
    return kClockBase + std::int64_t(Clock::current().now() / 1000);
}

// Every test gets its own course folder, connection and main window. The application keeps much of
// its state in globals and static function pointers, so what SetUp installs has to be taken back
// in TearDown, or it would reach into the next test.
class ExamTest : public ::testing::Test {
protected:
    // The order matters: the course files must be in place before the connection is opened, and
    // the time and folder sources before the window is made. A failed ASSERT here makes gtest skip
    // the test body, but TearDown still runs, so TearDown has to cope with a half-made fixture.
    void SetUp() override
    {
        (void)testsupport::kHtmlEnginePrepared;
        for (const char* archive : { "0000.dat", "0001.dat", "3434.dat" })
            m_course.copyFromBuild(std::string("dat/tmdb/") + archive);
        // The pages are copied rather than used in place because the application writes its
        // generated pages, such as .test.htm and .testresult.htm, into this same folder, where
        // contentFile reads them back.
        m_course.copyFromBuild("pf_blue");
        // The lambda reads g_strAppPath at each call, so it follows the variable instead of
        // freezing the value it has at this moment.
        html::setApplicationFolderSource([] { return g_strAppPath; });
        timetext::setClockFunction(&manualTime);
        Globals::OpenConnection();
        ASSERT_TRUE(g_pConnection);
        ASSERT_TRUE(createStudioOnChineseSystem(m_dlg, m_host, "run-1"));
        ASSERT_NE(m_dlg.m_pCurKM, nullptr);
        m_3434 = catalogueQuestion(3434);
        ASSERT_NE(m_3434, nullptr);
        g_bExerRunning = 0;
    }

    // Takes things down from the inside out: the exam and the exercise bar before the main window,
    // the window before the catalogue and the connection. A test may stop at an ASSERT with an
    // exam still running, so DiscardExam is called whether or not one was started.
    void TearDown() override
    {
        CTest4Dlg::DiscardExam();
        CExerCtrlDlg::DiscardBar();
        m_dlg.DestroyWindow();
        theApp.m_pMainWnd = nullptr;
        // Puts back the two static pointers that createStudioOnChineseSystem redirected; they
        // outlive the dialog and would otherwise still report Chinese to the next test in the
        // process.
        CStudioDlg::s_pfnSystemLanguageId = &CStudioDlg::SystemLanguageId;
        CStudioDlg::s_pfnUserLocaleId = &CStudioDlg::UserLocaleId;
        html::setApplicationFolderSource(nullptr);
        timetext::setClockFunction(nullptr);
        FreeCatalogue();
        // Cleared after the catalogue is freed so that the global does not go on pointing at the
        // old subject.
        g_pCurKM = nullptr;
        g_pConnection.reset();
        g_bExerRunning = 0;
        g_strAppPath.clear();
    }

    // Gives a copy of the list, but of the same paper objects: a score set through one of these
    // pointers is what the dialogs see, while a paper added later does not show up in a copy
    // already taken.
    std::vector<CTest*> papers() const { return m_dlg.m_pCurKM->m_arTests; }

    // The paper that holds 3434, and its position among the papers.
    std::pair<CTest*, int> paperWith3434() const
    {
        // The first paper holding the question wins. The position counts from 1, as the number box
        // of the papers page does, so the paper at index 0 gives 1.
        const std::vector<CTest*> all = papers();
        for (std::size_t p = 0; p < all.size(); ++p)
            for (const CTestTM* item : all[p]->m_arTestTM)
                if (item->m_nTmID == 3434)
                    return { all[p], int(p) + 1 };
        // Position 0 matches no row of the page; callers check the pointer before using either
        // value.
        return { nullptr, 0 };
    }

    // The item's number as the bar and the grid count it, from 1; the item itself is therefore at
    // m_arTestTM[number - 1]. A result of 0 means the paper does not hold the question.
    static int itemOf(const CTest& paper, int number)
    {
        for (std::size_t i = 0; i < paper.m_arTestTM.size(); ++i)
            if (paper.m_arTestTM[i]->m_nTmID == number)
                return int(i) + 1;
        return 0;
    }

    // Reads the file in binary, so that line ends such as \r\n arrive unchanged, and converts from
    // GBK so that the text can be compared with the literals here. A file that cannot be opened
    // gives nothing to convert, so a search for expected words in it fails.
    std::string contentFile(const char* name) const
    {
        std::ifstream file(m_root / "pf_blue" / name, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return gbk::toUtf8(bytes.str());
    }

    // Waits instead of looking once, since a page change may still need events to be processed.
    bool visible(Page page) { return waitUntil([&] { return m_dlg.PageWindow(page)->IsWindowVisible(); }); }

    // Compares just the end of the address, so the folder of the test run does not matter. The
    // papers page and the history share the name .test.htm; a test that must tell them apart has
    // to look into the file's content as well.
    static bool showsFile(CDHtmlDialog* dialog, const std::string& name)
    {
        // Pages load slowly on a busy machine: a generous wait, which a passing test never reaches.
        return waitUntil([&] { return dialog->GetCurrentUrl().ends_with(name) && dialog->GetHtmlView()->isLoaded(); },
                         30000);
    }

    // The ASSERT leaves this helper but not the calling test, so callers follow a click with a
    // wait or a check for its effect.
    void click(CDHtmlDialog* dialog, const std::string& selector)
    {
        ASSERT_TRUE(testsupport::clickPageElement(m_host, *dialog, selector));
        m_host.pump();
    }

    // Sends a mouse click to the middle of the control, in the screen coordinates that
    // GetWindowRect gives, so that the press takes the learner's way through the window system
    // instead of calling the handler.
    void clickControl(CWnd& dialog, int id)
    {
        CWnd* control = dialog.GetDlgItem(id);
        ASSERT_NE(control, nullptr) << id;
        CRect r;
        control->GetWindowRect(&r);
        m_host.click(r.CenterPoint());
        m_host.pump();
    }

    // A page window showing `file`, once loaded.
    template <class Dialog>
    Dialog* pageShowing(const std::string& file)
    {
        // The window is looked for again on each round because it may be created only while events
        // are pumped. The handle is tested first, so a dialog object without a window is not asked
        // for its page.
        testsupport::UiDriver ui(m_host);
        Dialog* found = nullptr;
        waitUntil([&] {
            m_host.pump();
            found = ui.find<Dialog>([&](Dialog& d) {
                return d.GetSafeHwnd() && d.IsWindowVisible() && d.GetCurrentUrl().ends_with(file)
                    && d.GetHtmlView()->isLoaded();
            });
            return found != nullptr;
        }, 30000);
        // Still null when the wait ran out; callers assert on it.
        return found;
    }

    // A quick exam of `paper`, started as the papers page starts it.
    CTest4Dlg* beginQuickExam(CTest* paper)
    {
        // Starts at the stage and so skips the login page and its countdown. The bar returned is
        // the global one; its object stays usable after the exam has ended, when its window is
        // already gone, until DiscardExam.
        m_dlg.m_pTestPlayDlg->BeginExam(paper);
        m_host.pump();
        return g_pTest4Dlg;
    }

    // One finished exam is expected to add one row to each of these two tables, which is how the
    // tests detect an exam that was stored twice or not at all.
    std::int64_t examRows() const { return queryNumber("select count(*) as n from tb_st_test"); }
    std::int64_t examOperations() const { return queryNumber("select count(*) as n from tb_op_test"); }

    // Every box gets `answer`, and `during` runs while the box with that text is open.
    void answerBoxes(int answer, const std::string& text = {}, std::function<void()> during = {})
    {
        // Captures by value, because the responder is called long after answerBoxes has returned.
        // What `during` itself captures by reference must live until restoreBoxes. Just one
        // earlier responder is remembered.
        m_previousResponder = setMessageBoxResponder([=, this](const MessageBoxRequest& box) {
            // Recorded before `during` runs, so a box that opens while this one is still open
            // comes after it in m_boxes.
            m_boxes.push_back(box);
            // The test for a callable comes first: calling an empty std::function would throw.
            if (during && box.text == text)
                during();
            return answer;
        });
    }
    void restoreBoxes() { setMessageBoxResponder(m_previousResponder); }

    // Sets every item to visited and its question to answered or not. Because the questions belong
    // to the shared catalogue, this also wipes answers left by an earlier exam in the same test.
    void answerAll(CTest& paper, bool answered)
    {
        for (CTestTM* item : paper.m_arTestTM) {
            item->m_nState = 1;
            // An item whose number is not in the catalogue has no question object, as in the short
            // paper below.
            if (item->m_pTM)
                item->m_pTM->m_bTested = answered;
        }
    }

    testsupport::CourseFolder m_course { "pelorin-exam" };
    // Wide enough for the stage to be centred with its whole bar on the screen.
    testsupport::TestHost m_host { 1280, 800 };
    // Has to stay below m_course: members are initialised in the order of their declaration, and
    // this refers into that one.
    const fs::path& m_root { m_course.root() };
    // Declared after the host, so it is destroyed before it.
    CStudioDlg m_dlg;
    CTM* m_3434 { nullptr };
    // The boxes answered by answerBoxes, in the order they opened. It grows across exams in one
    // test, so loops clear it between rounds.
    std::vector<MessageBoxRequest> m_boxes;
    MessageBoxResponder m_previousResponder;
};

TEST_F(ExamTest, PapersPageListsThePapersWithTheirLastResultAndTheOptions)
{
    const std::vector<CTest*> all = papers();
    ASSERT_GE(all.size(), 2u);
    // Paper 1 is given no last change and must show three empty cells. Paper 2 gets a result,
    // whose 119 seconds must appear as 1 minute: whole minutes, rounded down.
    all[0]->m_tLastChange = 0;
    all[1]->m_nScore = 59;
    all[1]->m_nTimeUsed = 119;
    all[1]->m_tLastChange = kClockBase;
    CExamDlg& exam = *m_dlg.m_pExamDlg;
    // Set before the page is opened, which takes the state of its check box from this member.
    exam.m_bShowHelp = 1;
    m_dlg.OnButtonTest();
    ASSERT_TRUE(showsFile(&exam, ".test.htm"));
    const std::string page = contentFile(".test.htm");
    EXPECT_NE(page.find("<td align=\"center\">试卷1</td><td></td><td></td><td></td>"), std::string::npos);
    EXPECT_NE(page.find("img/img_w.png\" /></th><td align=\"center\">试卷2</td><td align=\"center\">59分</td><td "
                        "align=\"center\">"
                        + timetext::formatLocalTime(kClockBase) + "</td><td align=\"center\">1分钟</td>"),
              std::string::npos);
    EXPECT_NE(page.find("ID=\"btnHist\""), std::string::npos);
    EXPECT_NE(page.find("height:500px"), std::string::npos);
    EXPECT_TRUE(waitUntil([&] { return exam.GetHtmlView()->elementChecked("showhelp"); }));
    EXPECT_FALSE(exam.GetHtmlView()->elementChecked("login"));

    // A row click puts its position into the box; out-of-range positions are refused.
    click(&exam, "#examtable tr:nth-child(3)");
    // The table's first row is the heading, so the third child is paper 2.
    ASSERT_TRUE(waitUntil([&] { return exam.GetElementValue("seq") == "2"; }));
    // 0 and -1 lie below the first position and 99 beyond the last paper. Each value is awaited in
    // the page before StartPaper, since a change made from outside reaches the page with a delay.
    for (const char* seq : { "0", "-1", "99" }) {
        exam.SetElementValue("seq", seq);
        ASSERT_TRUE(waitUntil([&] { return exam.GetElementValue("seq") == seq; }));
        exam.StartPaper();
        ASSERT_FALSE(m_host.messageBoxes().empty());
        EXPECT_EQ(m_host.messageBoxes().back().text, "错误！您输入的试卷不存在！") << seq;
    }
    // None of the refused numbers may have started an exam.
    EXPECT_EQ(g_pTest4Dlg, nullptr);
}

TEST_F(ExamTest, HistoryMatchesWrongQuestionsToTheirExamAndKeepsForty)
{
    // Stores an exam of 600 seconds, which the history page must show as 10 minutes. The bound
    // values fill the question marks in order: paper, time of the exam, score.
    auto insertExam = [](int paper, int lastChange, int score) {
        g_pConnection->execute("insert into tb_st_test(f_userid,f_kmid,f_id,f_lastchange,f_timeused,f_score) "
                               "values ('default',1,?,?,600,?)",
                               { std::int64_t(paper), std::int64_t(lastChange), std::int64_t(score) });
    };
    // A wrong question carries the paper and the time of its exam, and these two together say
    // which exam it belongs to.
    auto insertError = [](int paper, int tm, int lastChange) {
        g_pConnection->execute("insert into tb_testerror(f_userid,f_kmid,f_id,f_tmid,f_lastchange) values "
                               "('default',1,?,?,?)",
                               { std::int64_t(paper), std::int64_t(tm), std::int64_t(lastChange) });
    };
    // Paper 1 was taken twice, so the paper's number alone cannot decide: 3434 and 9999 with time
    // 2000 belong to the second exam, 3001 with time 1000 to the first.
    insertExam(1, 1000, 60);
    insertExam(1, 2000, 97);
    insertExam(2, 3000, 100);
    insertError(1, 3434, 2000);
    insertError(1, 3001, 1000);
    insertError(1, 9999, 2000);  // no longer in the question list
    insertError(7, 3001, 1000);  // no exam of its own
    // Paper 2 gets 45 wrong questions, 3001 to 3045, five more than a record keeps.
    for (int i = 0; i < 45; ++i)
        insertError(2, 3001 + i, 3000);

    CExamDlg& exam = *m_dlg.m_pExamDlg;
    exam.LoadTestRecords();
    ASSERT_EQ(exam.m_arRecords.size(), 3u);
    EXPECT_EQ(exam.m_arRecords[0]->m_nErrorCount, 1);
    // Question 9999 still counts here although the catalogue does not hold it; it drops out only
    // when a run is built from the record.
    EXPECT_EQ(exam.m_arRecords[1]->m_nErrorCount, 2);
    EXPECT_EQ(exam.m_arRecords[1]->m_arErrorTM[0], 3434);
    // 45 rows were stored; the record stops at 40.
    EXPECT_EQ(exam.m_arRecords[2]->m_nErrorCount, 40);

    m_dlg.OnButtonTest();
    exam.ShowTestRecords();
    ASSERT_TRUE(showsFile(&exam, ".test.htm"));
    const std::string page = contentFile(".test.htm");
    EXPECT_NE(page.find("recordtable"), std::string::npos);
    EXPECT_NE(page.find("<td align=\"center\">试卷2</td><td align=\"center\">100分</td>"), std::string::npos);
    EXPECT_NE(page.find("10分钟"), std::string::npos);

    // With three records the valid positions are 1 to 3, so 0 and 4 are the nearest wrong ones on
    // either side.
    const std::pair<int, const char*> refusals[] = { { 0, "错误！您输入的考试记录不存在！" },
                                                     { 4, "错误！您输入的考试记录不存在！" } };
    for (const auto& [seq, text] : refusals) {
        exam.m_nSeq = seq;
        // Carries the member into the page's box first, so that the page and the member agree when
        // the review looks at the number.
        exam.UpdateData(FALSE);
        exam.ReviewTestErrors();
        EXPECT_EQ(m_host.messageBoxes().back().text, text);
    }
    // The first record really has one wrong question; its count is set to 0 in memory to reach the
    // refusal for an exam without any.
    exam.m_arRecords[0]->m_nErrorCount = 0;
    exam.m_nSeq = 1;
    exam.UpdateData(FALSE);
    exam.ReviewTestErrors();
    EXPECT_EQ(m_host.messageBoxes().back().text, "该次考试没有错题，不需要复习！");
    // After three refusals no exercise may have been opened.
    EXPECT_EQ(m_dlg.m_pExerCtrlDlg, nullptr);

    // The second exam's run holds the questions still in the list, in the record's order, and returns to
    // the history as it was loaded.
    exam.m_nSeq = 2;
    exam.UpdateData(FALSE);
    exam.ReviewTestErrors();
    m_host.pump();
    ASSERT_NE(m_dlg.m_pExerCtrlDlg, nullptr);
    // The record lists 3434 and 9999, and only the first can be found in the catalogue, so the run
    // has a single question.
    EXPECT_EQ(m_dlg.m_pExerCtrlDlg->m_arrTM, (std::vector<CTM*> { m_3434 }));
    // 4 leads back to the history; a review begun on the result page returns with 1, to the
    // papers.
    EXPECT_EQ(m_dlg.m_pExerPlayDlg->m_nReturnTo, 4);
    ASSERT_NE(g_pCurTM, nullptr);
    EXPECT_EQ(g_pCurTM->m_nID, 3434);
    m_dlg.m_pExerCtrlDlg->StopExercise();
    m_host.pump();
    EXPECT_TRUE(visible(Page::Exam));
    ASSERT_TRUE(showsFile(&exam, ".test.htm"));
    EXPECT_NE(contentFile(".test.htm").find("recordtable"), std::string::npos);
    EXPECT_EQ(exam.m_arRecords.size(), 3u);
}

TEST_F(ExamTest, BarCountsDownInFiveSecondLooksAndEndsOnceAtTheFirstTickAfterTheEnd)
{
    CTest* paper = papers().front();
    CTest4Dlg* bar = beginQuickExam(paper);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(m_dlg.m_bInExam);
    // Holds exactly because the manual clock has not moved since the exam began.
    EXPECT_EQ(bar->m_tEnd, manualTime() + 3000);
    EXPECT_EQ(bar->GetDlgItem(CTest4Dlg::IDC_REMAIN)->GetWindowText(), "剩余50分钟");
    auto* progress = dynamic_cast<CProgressCtrl*>(bar->GetDlgItem(CTest4Dlg::IDC_PROGRESS));
    ASSERT_NE(progress, nullptr);

    // The minutes are rounded up and the bar's position is 50 minus them. 2941 seconds are just
    // over 49 minutes, so 50 and position 0; 2940 are exactly 49, so position 1; 1 second still
    // reads as one minute, and only 0 seconds gives 0 and position 50.
    const struct {
        int secondsLeft;
        const char* text;
        int position;
    } looks[] = { { 2941, "剩余50分钟", 0 }, { 2940, "剩余49分钟", 1 }, { 60, "剩余1分钟", 49 },
                  { 1, "剩余1分钟", 49 }, { 0, "剩余0分钟", 50 } };
    const std::int64_t end = bar->m_tEnd;
    for (const auto& look : looks) {
        // Moves the end towards the present instead of the clock towards the end, so the timer
        // does not run and each look is taken by hand.
        bar->m_tEnd = manualTime() + look.secondsLeft;
        bar->CheckTime();
        EXPECT_EQ(bar->GetDlgItem(CTest4Dlg::IDC_REMAIN)->GetWindowText(), look.text) << look.secondsLeft;
        EXPECT_EQ(progress->GetPos(), look.position) << look.secondsLeft;
    }
    // The true end has to be back before the clock moves, or the timer would measure against the
    // last look's.
    bar->m_tEnd = end;

    // The real timer: still counting at the end time itself, over at the first tick after it.
    m_host.advance(3000 * 1000);
    // With 0 seconds left the exam is still on: it ends when the time has passed the end, and the
    // timer looks every five seconds, so that is first seen at second 3005.
    EXPECT_FALSE(bar->HasEnded());
    EXPECT_EQ(bar->GetDlgItem(CTest4Dlg::IDC_REMAIN)->GetWindowText(), "剩余0分钟");
    m_host.advance(5000);
    m_host.pump();
    ASSERT_TRUE(bar->HasEnded());
    EXPECT_EQ(m_host.messageBoxes().back().text, "考试结束时间已到，您不能再答题!");
    EXPECT_EQ(m_host.messageBoxes().back().caption, "重要提示");
    // Ending takes the bar's window away but keeps the object, so HasEnded can still be asked.
    EXPECT_FALSE(bar->GetSafeHwnd());
    EXPECT_FALSE(m_dlg.m_bInExam);
    EXPECT_EQ(g_pCurTM, nullptr);
    EXPECT_EQ(paper->m_nTimeUsed, 3000) << "a time-up used the exam's whole length, not the look's";
    // Another minute would be twelve more looks; none of them may store the exam a second time.
    m_host.advance(60 * 1000);
    EXPECT_EQ(examRows(), 1);
    EXPECT_EQ(examOperations(), 1);
    // In SQL || joins texts, so this checks that the operation's id is the word test followed by
    // the start time in the same row.
    EXPECT_EQ(queryNumber("select count(*) as n from tb_op_test where f_kmid = 1000 and f_opid = 'test' || f_start"), 1);
}

TEST_F(ExamTest, HandInAndTimeUpEndTheExamExactlyOnce)
{
    // One way of ending: when the learner presses, which question stays open while the clock runs
    // on, and what the learner then answers. The timer goes on ticking under an open box, so the
    // hand-in and the time-up can meet.
    struct Case {
        const char* name;
        std::int64_t pressAt;      // seconds after the start
        const char* boxOpen;       // the box during which the clock runs on
        std::uint64_t runDuring;   // milliseconds the clock runs while it is open
        int answer;
        bool timeUp;               // the exam ends as a time-up, having used its whole length
    };
    // In the first case the box closes at about second 620, well within the time. A press at 2990
    // with 20 seconds under the box passes the end at 3000, so the time-up wins whether the answer
    // is yes or no. At 3001 the time is over but the next look is due at 3005, and it falls under
    // the open question. Ten minutes under the box must still count as 3000 seconds used.
    const Case cases[] = {
        { "a hand-in within the time", 600, "考试时间未到,您确定要交卷吗", 20000, IDYES, false },
        { "time runs out under the time question", 2990, "考试时间未到,您确定要交卷吗", 20000, IDYES, true },
        { "a tick under the unfinished question after the end", 3001, "您还有题目未完成,您确定要交卷吗", 5000, IDYES,
          true },
        { "a refused hand-in when the time has run out", 2990, "考试时间未到,您确定要交卷吗", 20000, IDNO, true },
        { "the question left open long after the end", 2990, "考试时间未到,您确定要交卷吗", 600000, IDYES, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTest* paper = papers().front();
        // The cases share one database, so each compares with the rows that were there before it.
        const std::int64_t rows = examRows();
        CTest4Dlg* bar = beginQuickExam(paper);
        ASSERT_NE(bar, nullptr);
        // Stops a tenth of a second early, so that a press at 600 or 2990, both multiples of five
        // seconds, comes before the look due at that moment.
        m_host.advance(std::uint64_t(c.pressAt) * 1000 - 100);
        ASSERT_FALSE(bar->HasEnded());
        // The responder gives the same answer to every box, including the time-up notice that may
        // open on top of the question.
        answerBoxes(c.answer, c.boxOpen, [&] { m_host.advance(c.runDuring); });
        bar->EndExam();
        bar->EndExam();  // a second press on the way changes nothing
        m_host.pump();
        // Six more looks of the timer, none of which may end the exam again or show another
        // notice.
        m_host.advance(30000);
        restoreBoxes();
        EXPECT_TRUE(bar->HasEnded());
        EXPECT_EQ(examRows(), rows + 1);
        EXPECT_EQ(examOperations(), rows + 1);
        int timeUpBoxes = 0;
        for (const MessageBoxRequest& box : m_boxes)
            timeUpBoxes += box.text == "考试结束时间已到，您不能再答题!";
        // Counts the notices over the whole case: exactly one for a time-up, none for a hand-in,
        // however many other boxes there were.
        EXPECT_EQ(timeUpBoxes, c.timeUp ? 1 : 0);
        if (c.timeUp) {
            EXPECT_EQ(paper->m_nTimeUsed, 3000);
        } else {
            EXPECT_LT(paper->m_nTimeUsed, 3000);
        }
        m_boxes.clear();
    }
}

// Alt+F4 or the title bar's close during an exam: the learner is told to hand in first, and the exam goes on.
TEST_F(ExamTest, DesktopCloseRequestDuringAnExamIsRefused)
{
    CTest4Dlg* bar = beginQuickExam(papers().front());
    ASSERT_NE(bar, nullptr);
    // False is the answer of a window that refuses to close; the request comes from the desktop
    // and not from a control of the program.
    EXPECT_FALSE(testsupport::qtinput::closeRequest());
    m_host.pump();
    ASSERT_FALSE(m_host.messageBoxes().empty());
    EXPECT_EQ(m_host.messageBoxes().back().text, "请先交卷，再退出程序！");
    EXPECT_TRUE(m_host.host().isVisible());
    EXPECT_TRUE(m_dlg.IsWindowVisible());
    EXPECT_TRUE(m_dlg.m_bInExam);
    EXPECT_FALSE(bar->HasEnded());
    EXPECT_TRUE(bar->GetSafeHwnd());
}

TEST_F(ExamTest, AdvertPanelsStandBesideTheStageAndOnlyTheHandInRemovesThem)
{
    // Both counts are globals that TearDown does not reset, which is why the test sets them back
    // to 0 at its end.
    g_nAdSidePages = 1;
    g_nAdBottomPages = 1;
    // The hand-in comes first because it clears the panels; the time-up leaves them standing, and
    // they are removed after the loop.
    for (const bool handIn : { true, false }) {
        SCOPED_TRACE(handIn ? "hand-in" : "time-up");
        CTest4Dlg* bar = beginQuickExam(papers().front());
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(m_dlg.m_pAdLeftDlg || m_dlg.m_pAdRightDlg || m_dlg.m_pAdBottomDlg) << "placed at the start";
        // Needed in both rounds: the hand-in asks its questions, and the time-up shows its notice.
        answerBoxes(IDYES);
        if (handIn)
            bar->EndExam();
        else
            m_host.advance(3005 * 1000);
        m_host.pump();
        restoreBoxes();
        ASSERT_TRUE(bar->HasEnded());
        const bool standing = m_dlg.m_pAdLeftDlg || m_dlg.m_pAdRightDlg || m_dlg.m_pAdBottomDlg;
        EXPECT_EQ(standing, !handIn);
        // Puts the ended exam away before the next round begins one.
        CTest4Dlg::DiscardExam();
        m_boxes.clear();
    }
    RemoveStageAdverts(m_dlg);
    g_nAdSidePages = 0;
    g_nAdBottomPages = 0;
}

TEST_F(ExamTest, HandInAsksTheTimeAndTheUnfinishedQuestionsAsTheItemsStand)
{
    CTest* paper = papers().front();
    CTest4Dlg* bar = beginQuickExam(paper);
    ASSERT_NE(bar, nullptr);
    // Every item is visited and none answered, so the result does not depend on what the start of
    // the exam set.
    answerAll(*paper, false);
    answerBoxes(IDNO);
    bar->EndExam();
    // A no to the time question ends the hand-in there; the question about unfinished items is not
    // reached.
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].caption, "考试时间询问");

    m_boxes.clear();
    // State 2 is the mark that OnMark sets.
    paper->m_arTestTM[5]->m_nState = 2;
    answerBoxes(IDYES, "", {});
    // The two questions need different answers, so the box's caption decides: yes to the time, no
    // to the unfinished items. The hand-in thus reaches its second question and is still refused.
    setMessageBoxResponder([this](const MessageBoxRequest& box) {
        m_boxes.push_back(box);
        return box.caption == "考试时间询问" ? IDYES : IDNO;
    });
    bar->EndExam();
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[1].text, "您还有题目未完成,您确定要交卷吗");
    EXPECT_FALSE(bar->HasEnded());
    restoreBoxes();
}

TEST_F(ExamTest, ItemsMoveVisitAndMarkAndTheGridShowsThem)
{
    auto [paper, position] = paperWith3434();
    ASSERT_NE(paper, nullptr);
    // State 0 is an item not yet visited. Clearing all of them makes the start's own visit of item
    // 1 visible in the next check.
    for (CTestTM* item : paper->m_arTestTM)
        item->m_nState = 0;
    CTest4Dlg* bar = beginQuickExam(paper);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(paper->m_arTestTM[0]->m_nState, 1);
    bar->OnPrev();
    // There is nothing before item 1, so the bar reports that and stays.
    EXPECT_EQ(m_host.messageBoxes().back().text, "已经到第1题");
    EXPECT_EQ(m_host.messageBoxes().back().caption, "不能再向上一题");

    const int item = itemOf(*paper, 3434);
    const std::string stored = m_3434->m_strTmDesc;
    // Puts a text with both spellings of the marker into the shared catalogue for a moment; it is
    // restored below, before anything else shows the question.
    m_3434->m_strTmDesc = "第一行<BR>第二行<br>第三行";
    bar->GoToQuestion(item);
    m_host.pump();
    EXPECT_EQ(bar->GetWindowText(), "第" + std::to_string(item) + "题");
    EXPECT_EQ(bar->GetDlgItem(CTest4Dlg::IDC_TEXT)->GetWindowText(), m_3434->m_strNo + "第一行\r\n第二行\r\n第三行")
        << "the requirement's line-break markers show as line breaks";
    EXPECT_EQ(m_3434->m_strTmDesc, "第一行<BR>第二行<br>第三行") << "the catalogue keeps its markers";
    m_3434->m_strTmDesc = stored;
    ASSERT_NE(g_pCurTM, nullptr);
    EXPECT_EQ(g_pCurTM->m_nID, 3434);
    EXPECT_EQ(g_pCurTM->m_bExam, 1);
    bar->OnMark();
    // Item numbers start at 1 and the list at 0.
    EXPECT_EQ(paper->m_arTestTM[std::size_t(item - 1)]->m_nState, 2);
    const std::string grid = CTest4Dlg::SelectGridPage(*paper);
    // Green is a visited item, red a marked one, light gray one not visited. The ID is the plain
    // number that a click hands on, while the text is padded to two digits.
    EXPECT_NE(grid.find("background-color:green\" ID=\"1\">01"), std::string::npos);
    EXPECT_NE(grid.find("background-color:red\" ID=\"" + std::to_string(item) + "\">"), std::string::npos);
    EXPECT_NE(grid.find("background-color:lightgray\" ID=\"2\">02"), std::string::npos);

    // Redo records the interrupted run under the exam's operation id; going back turns the mark into a visit.
    bar->OnRedo();
    EXPECT_EQ(paper->m_arTestTM[std::size_t(item - 1)]->m_nState, 1);
    // The id is put together from test, the paper's number, its start time and the question's
    // number, so the runs of one exam can be told from another's. The result is 0 because the
    // question was left unanswered.
    EXPECT_EQ(queryNumber("select count(*) as n from tb_op_tm where f_id = 3434 and f_opid = 'test_"
                    + std::to_string(paper->m_nID) + "_" + timetext::formatLocalTime(paper->m_tStart)
                    + "_3434' and f_result = 0"),
              1);
    bar->OnFavorite();
    // The button names what a press would do next: for a favourite it offers the removal.
    EXPECT_EQ(bar->GetDlgItem(CTest4Dlg::IDC_FAVORITE)->GetWindowText(),
              m_3434->m_bFavorite ? "取消收藏" : "收藏题目");

    // Ids from the grid beyond the paper go nowhere.
    bar->GoToQuestion(41);
    // The paper has 40 items, so 41 and 0 are the nearest numbers outside it.
    bar->GoToQuestion(0);
    EXPECT_EQ(bar->m_nCur, item);
}

TEST_F(ExamTest, StageMessagesCloseRestartAndEndADemonstration)
{
    auto [paper, position] = paperWith3434();
    ASSERT_NE(paper, nullptr);
    // Demonstrations are offered only in an exam with the answers shown; the next test covers the
    // other setting.
    m_dlg.m_pExamDlg->m_bShowHelp = 1;
    CTest4Dlg* bar = beginQuickExam(paper);
    ASSERT_NE(bar, nullptr);
    CTestPlayDlg& stage = *m_dlg.m_pTestPlayDlg;
    bar->GoToQuestion(itemOf(*paper, 3434));
    ASSERT_NE(g_pCurTM, nullptr);

    // With both parameters 0 the message asks for nothing, and the current question must stay
    // open.
    stage.SendMessage(WM_TESTGOTO, 0, 0);
    EXPECT_NE(g_pCurTM, nullptr);  // nothing
    bar->StartDemonstration();
    ASSERT_NE(g_pCurTM, nullptr);
    EXPECT_EQ(g_pCurTM->m_bDemo, 1);
    // The bar makes way for the replay and returns when the message below is handled.
    EXPECT_FALSE(bar->IsWindowVisible());
    // The replay's end: the item starts afresh for the learner and the bar comes back.
    StopDemonstration();
    // Posted, not sent, so it is handled from the queue during the pump. The last parameter 1
    // stands for the end of a demonstration, after which the same question is opened again without
    // the replay.
    stage.PostMessage(WM_TESTGOTO, 0, 1);
    m_host.pump();
    ASSERT_NE(g_pCurTM, nullptr);
    EXPECT_EQ(g_pCurTM->m_bDemo, 0);
    EXPECT_EQ(g_pCurTM->m_nID, 3434);
    EXPECT_TRUE(bar->IsWindowVisible());

    // Counted afresh here, because the steps above may have stored runs of this question
    // themselves.
    const std::int64_t runs = queryNumber("select count(*) as n from tb_op_tm where f_id = 3434");
    // Closes the question without opening another. The interrupted run is stored once, hence one
    // row more.
    stage.SendMessage(WM_TESTGOTO, CTestPlayDlg::kCloseOnly, 0);
    EXPECT_EQ(g_pCurTM, nullptr);
    EXPECT_EQ(queryNumber("select count(*) as n from tb_op_tm where f_id = 3434"), runs + 1);
}

TEST_F(ExamTest, WithoutAnswersTheBarHasNoDemonstrationAndItsHintIsTheOperationPage)
{
    m_dlg.m_pExamDlg->m_bShowHelp = 0;
    CTest4Dlg* bar = beginQuickExam(papers().front());
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->GetDlgItem(CTest4Dlg::IDC_DEMO)->IsWindowVisible());
    EXPECT_EQ(bar->GetDlgItem(CTest4Dlg::IDC_HINT)->GetWindowText(), "操作提示");
    bar->ShowHint();
    CHtmlDlg* pane = pageShowing<CHtmlDlg>("czts.htm");
    ASSERT_NE(pane, nullptr);
    CRect rect;
    pane->GetWindowRect(&rect);
    // The pane is 350 by 420 and sits in the bottom right corner of the 1280 by 800 screen, so its
    // top left corner is at 930, 380.
    EXPECT_EQ(rect, CRect(1280 - 350, 800 - 420, 1280, 800));
    // The call is made directly, past the hidden button; a bar that stays visible shows that no
    // replay began.
    bar->StartDemonstration();
    EXPECT_TRUE(bar->IsWindowVisible());
    // The bar must not be closed by a window message while the exam runs, as the learner would
    // lose the way to hand in.
    bar->SendMessage(WM_CLOSE);
    EXPECT_TRUE(bar->IsWindowVisible());
}

// The bar names the item the stage starts on, and whether it is among the favourites, before the learner moves;
// with and without the answers its controls lie whole inside it, none over another (收藏题目 and 操作提示 beside
// 结束考试 under the text box, not over it).
TEST_F(ExamTest, TheBarNamesItsFirstItemAndLaysItsControlsInsideItApart)
{
    CTest* paper = papers().front();
    CTM* first = paper->m_arTestTM.front()->m_pTM;
    ASSERT_NE(first, nullptr);
    // The flag belongs to the catalogue's question, so it is put back after the loop.
    const int favourite = first->m_bFavorite;
    // One loop varies two independent things: the favourite flag follows the answers setting, so
    // both labels and both layouts are seen in two rounds.
    for (const int answers : {0, 1}) {
        SCOPED_TRACE(answers ? "with the answers" : "without the answers");
        m_dlg.m_pExamDlg->m_bShowHelp = answers;
        first->m_bFavorite = answers;
        CTest4Dlg* bar = beginQuickExam(paper);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetWindowText(), "第1题");
        EXPECT_EQ(bar->GetDlgItem(CTest4Dlg::IDC_FAVORITE)->GetWindowText(), answers ? "取消收藏" : "收藏题目");
        CRect client;
        bar->GetClientRect(&client);
        // Brings the bar's inner area into screen coordinates, the ones GetWindowRect gives for
        // the controls.
        bar->ClientToScreen(&client);
        std::vector<std::pair<int, CRect>> shown;
        for (const int id : {CTest4Dlg::IDC_PREV, CTest4Dlg::IDC_NEXT, CTest4Dlg::IDC_REDO, CTest4Dlg::IDC_MARK,
                             CTest4Dlg::IDC_SELECT, CTest4Dlg::IDC_TEXT, CTest4Dlg::IDC_END, CTest4Dlg::IDC_HINT,
                             CTest4Dlg::IDC_DEMO, CTest4Dlg::IDC_FAVORITE, CTest4Dlg::IDC_REMAIN,
                             CTest4Dlg::IDC_PROGRESS, CTest4Dlg::IDC_INPUT_METHOD}) {
            CWnd* control = bar->GetDlgItem(id);
            ASSERT_NE(control, nullptr) << id;
            // A hidden control takes no room, and its place may be used by another.
            if (!control->IsWindowVisible())
                continue;
            CRect rect;
            control->GetWindowRect(&rect);
            EXPECT_TRUE(rect.left >= client.left && rect.top >= client.top && rect.right <= client.right &&
                        rect.bottom <= client.bottom)
                << control->GetWindowText() << " runs past the bar";
            // Each control is compared with those already accepted, so every pair is checked once.
            // IntersectRect reports false for an empty intersection, so controls that merely touch
            // pass.
            for (const auto& [otherId, other] : shown)
                EXPECT_FALSE(CRect().IntersectRect(rect, other)) << id << " lies over " << otherId;
            shown.emplace_back(id, rect);
        }
        // Thirteen controls are listed, and the demonstration button is hidden without the
        // answers. The count also guards against the checks above passing because nothing was
        // shown.
        EXPECT_EQ(shown.size(), answers ? 13u : 12u);
        answerBoxes(IDYES);
        bar->EndExam();
        restoreBoxes();
        m_host.pump();
    }
    first->m_bFavorite = favourite;
}

TEST_F(ExamTest, ResultPageScoresStoresFirstAndShowsTheGrid)
{
    // Each of the 40 items is worth 2.5 points. 39 right ones give 97.5, which the page shows in
    // full while the database keeps 97. The review button is offered as soon as one item is wrong.
    const struct {
        int answered;
        const char* text;
        int stored;
        bool review;
    } cases[] = { { 40, "100 分", 100, false }, { 39, "97.5 分", 97, true }, { 0, "0 分", 0, true } };
    CTest* paper = papers().front();
    ASSERT_EQ(paper->m_arTestTM.size(), 40u);
    // The table is not emptied between rounds, so the expected count adds up: 0, then 1, then 41.
    std::int64_t errorRows = 0;
    for (const auto& c : cases) {
        CTest4Dlg* bar = beginQuickExam(paper);
        ASSERT_NE(bar, nullptr);
        // Clears the answers of the round before, since the questions keep them.
        answerAll(*paper, false);
        for (int i = 0; i < c.answered; ++i)
            paper->m_arTestTM[std::size_t(i)]->m_pTM->m_bTested = 1;
        m_host.advance(59 * 1000);
        answerBoxes(IDYES);
        bar->EndExam();
        restoreBoxes();
        m_host.pump();
        EXPECT_EQ(paper->m_nScore, c.stored) << c.answered;
        EXPECT_EQ(paper->m_nTimeUsed, 59);
        EXPECT_EQ(paper->m_tLastChange, paper->m_tEnd);
        const std::string page = contentFile(".testresult.htm");
        EXPECT_NE(page.find(std::string("color:red\">") + c.text + "</span>"), std::string::npos) << c.answered;
        // Under a minute the time used is given in seconds.
        EXPECT_NE(page.find("用时:59秒(红色为错误)"), std::string::npos);
        EXPECT_EQ(page.find("ButtonReview") != std::string::npos, c.review) << c.answered;
        // The first items are the ones answered, so item 40 is wrong in every round except the one
        // with all 40 right.
        EXPECT_EQ(page.find("background-color:#FF9797\" ID=\"40\">40") != std::string::npos, c.answered < 40);
        errorRows += 40 - c.answered;
        EXPECT_EQ(queryNumber("select count(*) as n from tb_testerror"), errorRows);
        EXPECT_EQ(queryNumber("select count(*) as n from tb_st_test where f_score = " + std::to_string(c.stored)
                        + " and f_timeused = 59 and f_lastchange = " + std::to_string(paper->m_tEnd)),
                  1);
        m_host.advance(2000);  // the next exam ends at another second
    }
    // A page that cannot be written still leaves the result stored.
    fs::remove_all(m_root / "pf_blue" / ".testresult.htm");
    // A folder with the page's name makes it impossible to create the file, which forces the
    // failure without touching any rights.
    fs::create_directory(m_root / "pf_blue" / ".testresult.htm");
    CTest4Dlg* bar = beginQuickExam(paper);
    answerBoxes(IDYES);
    bar->EndExam();
    restoreBoxes();
    EXPECT_EQ(m_boxes.back().text, "文件创建失败!");
    // Three exams from the loop and this one: the row is stored although the page failed.
    EXPECT_EQ(examRows(), 4);
}

TEST_F(ExamTest, ARefusedRowKeepsTheResultInTheTextFile)
{
    CTest* paper = papers().front();
    CTest4Dlg* bar = beginQuickExam(paper);
    ASSERT_NE(bar, nullptr);
    // Without its table the insert of the result must fail, and the exam has to fall back on the
    // text file.
    ASSERT_TRUE(g_pConnection->execute("drop table tb_st_test"));
    answerAll(*paper, true);
    answerBoxes(IDYES);
    bar->EndExam();
    restoreBoxes();
    EXPECT_EQ(paper->m_nScore, 100);
    const std::string file = contentFile(".test.st");
    // The time used is 0 because the clock was not moved during this exam.
    EXPECT_NE(file.find("<id:" + std::to_string(paper->m_nID) + "><lastchange:" + std::to_string(paper->m_tEnd)
                        + "><timeused:0><score:100>"),
              std::string::npos);
}

TEST_F(ExamTest, AShortPaperIsNeverPlayedBeyondItsLastItem)
{
    // A paper made by the test and not part of the subject: it lives on the stack, and its items
    // belong to the test.
    CTest paper;
    paper.m_nKmID = 1;
    paper.m_nID = 77;
    for (int number : { 3434, 9999, 3001 }) {
        auto* item = new CTestTM;
        item->m_nTmID = number;
        // Null for 9999, which the catalogue does not hold; the exam has to cope with an item
        // without a question.
        item->m_pTM = catalogueQuestion(number);
        paper.m_arTestTM.push_back(item);
    }
    CTest4Dlg* bar = beginQuickExam(&paper);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(g_pCurTM, nullptr);
    EXPECT_EQ(g_pCurTM->m_nID, 3434);
    // Item 2 is the one without a question: the bar reports it and does not leave the question on
    // the stage.
    bar->GoToQuestion(2);
    EXPECT_EQ(m_host.messageBoxes().back().text, "题目9999不存在，请与技术支持联系！");
    EXPECT_EQ(g_pCurTM->m_nID, 3434);  // the stage keeps what it had
    bar->GoToQuestion(3);
    // The last item is the paper's own third, not the fortieth of a full paper.
    bar->OnNext();
    EXPECT_EQ(m_host.messageBoxes().back().text, "已经到最后一题");
    EXPECT_EQ(bar->m_nCur, 3);
    const std::string grid = CTest4Dlg::SelectGridPage(paper);
    EXPECT_NE(grid.find("ID=\"3\">03"), std::string::npos);
    EXPECT_EQ(grid.find("ID=\"4\""), std::string::npos);

    m_3434->m_bTested = 1;
    answerBoxes(IDYES);
    bar->EndExam();
    restoreBoxes();
    // An item counts 2.5 points on a short paper too: one right answer shows 2.5 and is stored as
    // 2.
    EXPECT_EQ(paper.m_nScore, 2);
    const std::string page = contentFile(".testresult.htm");
    EXPECT_NE(page.find(">2.5 分<"), std::string::npos);
    EXPECT_EQ(page.find("ID=\"4\""), std::string::npos);
    EXPECT_NE(std::find_if(m_boxes.begin(), m_boxes.end(), [](const MessageBoxRequest& b) { return b.text == "题目9999不存在"; }),
              m_boxes.end());
    // Three items, of which one is right and one has no question, leave a single wrong answer to
    // store.
    EXPECT_EQ(queryNumber("select count(*) as n from tb_testerror where f_id = 77"), 1);
    // Must come before the items are deleted and the paper goes out of scope; the call in TearDown
    // would be too late for both.
    CTest4Dlg::DiscardExam();
    for (CTestTM* item : paper.m_arTestTM)
        delete item;
    paper.m_arTestTM.clear();
}

TEST_F(ExamTest, LoginChecksTheLengthsAndStartsTheExamAtTheTenthTick)
{
    CExamDlg& exam = *m_dlg.m_pExamDlg;
    m_dlg.OnButtonTest();
    ASSERT_TRUE(showsFile(&exam, ".test.htm"));
    // With this flag at 0 StartPaper shows the login page first and leaves the start of the exam
    // to it.
    exam.m_bLogin = 0;
    exam.m_nSeq = 1;
    exam.UpdateData(FALSE);
    exam.StartPaper();
    m_host.pump();
    EXPECT_FALSE(exam.IsWindowVisible());
    EXPECT_EQ(g_pTest4Dlg, nullptr);
    CHtmlDlg* pane = pageShowing<CHtmlDlg>("TestLogin.htm");
    ASSERT_NE(pane, nullptr);
    CRect rect;
    pane->GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(1017, 738));
    // The page carries the chosen paper with it, so it knows what to start when its countdown is
    // over.
    EXPECT_EQ(pane->m_pTest, papers().front());

    // Both fields are made wrong, so the message also shows the order: the seat is checked first.
    pane->SetElementValue("seat", "1");
    ASSERT_TRUE(waitUntil([&] { return pane->GetElementValue("seat") == "1"; }));
    pane->SetElementValue("sfzid", "1");
    ASSERT_TRUE(waitUntil([&] { return pane->GetElementValue("sfzid") == "1"; }));
    click(pane, "#Login");
    ASSERT_TRUE(waitUntil([&] { return !m_host.messageBoxes().empty(); }));
    EXPECT_EQ(m_host.messageBoxes().back().text, "座位号为两位数字");
    EXPECT_EQ(m_host.messageBoxes().back().caption, "提示");
    // Two letters pass for the seat, although the message speaks of digits: only the length is
    // checked.
    pane->SetElementValue("seat", "ab");
    ASSERT_TRUE(waitUntil([&] { return pane->GetElementValue("seat") == "ab"; }));
    click(pane, "#Login");
    // An earlier box is already in the list, so the wait has to look at the newest text and not at
    // whether there is one.
    ASSERT_TRUE(waitUntil([&] { return m_host.messageBoxes().back().text == "身份证应为18位或15位数字"; }));
    // 18 characters, the last a letter, are accepted as well.
    pane->SetElementValue("sfzid", "12345678901234567X");
    ASSERT_TRUE(waitUntil([&] { return pane->GetElementValue("sfzid") == "12345678901234567X"; }));
    click(pane, "#Login");
    ASSERT_TRUE(showsFile(pane, "TestProgress.htm"));

    // Nine ticks of one second are not enough; the tenth starts the exam. The check in between
    // would catch a countdown that is one tick short.
    m_host.advance(9000);
    EXPECT_EQ(g_pTest4Dlg, nullptr);
    m_host.advance(1000);
    m_host.pump();
    ASSERT_NE(g_pTest4Dlg, nullptr);
    EXPECT_TRUE(m_dlg.m_bInExam);
    EXPECT_FALSE(pane->IsWindowVisible());
    EXPECT_TRUE(m_dlg.m_pTestPlayDlg->IsWindowVisible());
    CTest4Dlg* bar = g_pTest4Dlg;
    // Twice the countdown again: a timer left running would start a second exam and replace the
    // bar.
    m_host.advance(20000);
    EXPECT_EQ(g_pTest4Dlg, bar);  // one exam only
}

TEST_F(ExamTest, CancellingTheLoginGoesBackToThePapers)
{
    CExamDlg& exam = *m_dlg.m_pExamDlg;
    m_dlg.OnButtonTest();
    ASSERT_TRUE(showsFile(&exam, ".test.htm"));
    exam.m_bLogin = 0;
    exam.UpdateData(FALSE);
    exam.StartPaper();
    CHtmlDlg* pane = pageShowing<CHtmlDlg>("TestLogin.htm");
    ASSERT_NE(pane, nullptr);
    click(pane, "#LoginCancel");
    EXPECT_TRUE(waitUntil([&] { return !pane->IsWindowVisible(); }));
    EXPECT_TRUE(visible(Page::Exam));
    EXPECT_TRUE(m_dlg.m_pLeftHtmlDlg->IsWindowVisible());
    // Longer than the ten seconds of the countdown, so an exam started in spite of the cancel
    // would have shown up.
    m_host.advance(15000);
    EXPECT_EQ(g_pTest4Dlg, nullptr);
}

TEST_F(ExamTest, RandomPaperTakesTheNextNumberAndDrawsUnfinishedQuestionsFirst)
{
    CKM& subject = *m_dlg.m_pCurKM;
    const int last = subject.m_arTests.back()->m_nID;
    // Every question is first made a finished one, so that just those changed below count as
    // unfinished.
    for (CTM* tm : g_arrTM)
        tm->m_nStatus = 2;
    std::vector<CTM*> unfinished;
    // Every third question, from index 0 to 177, becomes unfinished, alternating between the two
    // states -1 and 0. That makes 60, more than the 40 a paper takes, so no finished question has
    // to be drawn.
    for (std::size_t i = 0; i < 60; ++i) {
        g_arrTM[i * 3]->m_nStatus = i % 2 ? 0 : -1;
        unfinished.push_back(g_arrTM[i * 3]);
    }
    randomtest::CreateForCurrentSubject();
    CTest* paper = subject.m_arTests.back();
    EXPECT_EQ(paper->m_nID, last + 1);
    EXPECT_EQ(paper->m_bRandom, 2);
    ASSERT_EQ(paper->m_arTestTM.size(), 40u);
    // A set drops repeats, so 40 entries at the end prove that no question was drawn twice.
    std::set<int> numbers;
    for (const CTestTM* item : paper->m_arTestTM) {
        EXPECT_LE(item->m_pTM->m_nStatus, 0);
        EXPECT_EQ(item->m_nTestID, paper->m_nID);
        numbers.insert(item->m_nTmID);
    }
    EXPECT_EQ(numbers.size(), 40u);
    EXPECT_EQ(paper->m_arTestTM.back()->m_nIndex, 40);
    // The draw is also stored, one row for each item of the paper, under the new number.
    EXPECT_EQ(queryNumber("select count(*) as n from tb_randomtest where f_testid = " + std::to_string(last + 1)
                    + " and f_jifen = 1"),
              40);
    EXPECT_NE(contentFile(".test.htm").find("随机试卷" + std::to_string(last + 1)), std::string::npos);

    randomtest::CreateForCurrentSubject();
    EXPECT_EQ(subject.m_arTests.back()->m_nID, last + 2);

    // A list of three questions gives a paper of three.
    const std::vector<CTM*> three(g_arrTM.begin(), g_arrTM.begin() + 3);
    // Fewer questions than a full paper must neither be repeated nor leave empty items.
    CTest* small = randomtest::CreateRandomTest(subject, three);
    ASSERT_EQ(small->m_arTestTM.size(), 3u);
    EXPECT_EQ(small->m_arTestTM[2]->m_nIndex, 3);
}

TEST_F(ExamTest, ExportHoldsEveryQuestionOnceBeforeTheFirstRefill)
{
    std::vector<CTM*> questions(g_arrTM.begin(), g_arrTM.end());
    // 455 questions are fewer than the 12 times 40 places of the set, so the supply runs out once
    // and has to be filled again.
    ASSERT_GE(questions.size(), 455u);
    questions.resize(455);
    ASSERT_TRUE(randomtest::ExportPaperSet(1, questions));
    std::istringstream text(contentFile(".mnkc.txt"));
    std::vector<std::string> lines;
    // Splits at the line feed, so the carriage return stays at the end of each line and can be
    // checked below.
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    // Twelve papers of 40 items; the last line is therefore paper 12, item 40.
    ASSERT_EQ(lines.size(), 480u);
    EXPECT_EQ(lines[0].rfind("<type:test><kmid:1><testid:1><tmindex:1 ><tmid:", 0), 0u);
    EXPECT_EQ(lines.back().back(), '\r');
    EXPECT_EQ(lines.back().rfind("<type:test><kmid:1><testid:12><tmindex:40 >", 0), 0u);
    std::set<std::string> first;
    // Compares from the question's number onwards, since the paper and item numbers in front make
    // every line different anyway. The first 455 lines must use up all questions; the other 25
    // come from the refill.
    for (std::size_t i = 0; i < 455; ++i)
        first.insert(lines[i].substr(lines[i].find("<tmid:")));
    EXPECT_EQ(first.size(), 455u);
    const std::string sql = contentFile(".mnkc.sql");
    EXPECT_EQ(sql.rfind("delete from tb_test;\r\ninsert into tb_test(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values "
                        "(1,1,1,",
                        0),
              0u);
}

TEST_F(ExamTest, EndToEndThroughTheLearnersClicks)
{
    auto [paper, where] = paperWith3434();
    const auto position = where;  // the waits below capture it: clang before 16 captures no structured binding
    ASSERT_NE(paper, nullptr);
    CExamDlg& exam = *m_dlg.m_pExamDlg;
    exam.m_bLogin = 0;
    exam.m_bShowHelp = 1;
    m_dlg.OnButtonTest();
    ASSERT_TRUE(showsFile(&exam, ".test.htm"));
    // One more than the paper's position, because the heading is the table's first row.
    click(&exam, "#examtable tr:nth-child(" + std::to_string(position + 1) + ")");
    ASSERT_TRUE(waitUntil([&] { return exam.GetElementValue("seq") == std::to_string(position); }));
    click(&exam, "#btnStart");

    // The login page with its prefilled values, then ten seconds of progress.
    CHtmlDlg* login = pageShowing<CHtmlDlg>("TestLogin.htm");
    ASSERT_NE(login, nullptr);
    // Waits for the page's own preset value, as the login is pressed without typing anything.
    ASSERT_TRUE(waitUntil([&] { return login->GetElementValue("seat") == "12"; }));
    click(login, "#Login");
    ASSERT_TRUE(showsFile(login, "TestProgress.htm"));
    m_host.advance(10000);
    m_host.pump();
    CTest4Dlg* bar = g_pTest4Dlg;
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(m_dlg.m_pTestPlayDlg->IsWindowVisible());

    // The grid to question 3434, then the learner's click on its hot spot answers it.
    clickControl(*bar, CTest4Dlg::IDC_SELECT);
    CHtmlDlg* grid = pageShowing<CHtmlDlg>(".SelectTM.htm");
    ASSERT_NE(grid, nullptr);
    const int item = itemOf(*paper, 3434);
    // The grid's ids are plain numbers, and a CSS selector of the # form cannot start with a
    // digit, hence the attribute form.
    click(grid, "[id=\"" + std::to_string(item) + "\"]");
    ASSERT_TRUE(waitUntil([&] {
        m_host.pump();
        return g_pCurTM && g_pCurTM->m_nID == 3434;
    }));
    EXPECT_FALSE(grid->IsWindowVisible());
    clickTheFirstHotSpot(m_host);
    EXPECT_EQ(m_3434->m_bTested, 1);
    ASSERT_NE(g_pCurTM, nullptr);
    EXPECT_EQ(g_pCurTM->m_nID, 3434);  // an answered question does not move the exam on

    // Hand-in: both questions answered yes; the result page replaces the stage.
    m_host.advance(120 * 1000);
    answerBoxes(IDYES);
    clickControl(*bar, CTest4Dlg::IDC_END);
    restoreBoxes();
    // The time question, because 120 seconds are far from the end, and the one about unfinished
    // items, because a single question was answered.
    ASSERT_EQ(m_boxes.size(), 2u);
    m_host.pump();
    EXPECT_EQ(g_pCurTM, nullptr);
    EXPECT_FALSE(m_dlg.m_pTestPlayDlg->IsWindowVisible());
    CTest5Dlg* result = pageShowing<CTest5Dlg>(".testresult.htm");
    ASSERT_NE(result, nullptr);
    // 练习错题 and 退出 stand side by side at one height.
    std::string middles;
    // The script gives an empty text for a button that has no height yet, so the result begins or
    // ends with the bar sign until both are laid out. Two middles at 310 would read 310|310.
    waitUntil([&] {
        middles = evaluateInPage(result->GetHtmlView()->webView()->page(),
                                 "(function(){var m=function(id){var r=document.getElementById(id)"
                                 ".getBoundingClientRect();return r.height>0?String(r.top+r.height/2):'';};"
                                 "return m('ButtonReview')+'|'+m('ButtonExit');})()")
                      .toString()
                      .toStdString();
        return !middles.starts_with('|') && !middles.ends_with('|');
    });
    const std::size_t split = middles.find('|');
    ASSERT_NE(split, std::string::npos) << middles;
    EXPECT_EQ(middles.substr(0, split), middles.substr(split + 1)) << "the buttons' middles";
    // One right answer of 40 is worth 2.5 points, stored as 2.
    EXPECT_EQ(paper->m_nScore, 2);
    EXPECT_EQ(queryNumber("select count(*) as n from tb_op_tm where f_id = 3434 and f_result = 1 and f_opid like 'test_%'"), 1);
    EXPECT_EQ(queryNumber("select count(*) as n from tb_testerror where f_tmid = 3434"), 0);

    // The wrong questions on the exercise stage; its return leads to the papers page.
    click(result, "#ButtonReview");
    ASSERT_TRUE(waitUntil([&] {
        m_host.pump();
        return m_dlg.m_pExerCtrlDlg != nullptr;
    }));
    EXPECT_EQ(m_dlg.m_pExerCtrlDlg->m_nReturnTo, 1);
    // Everything but the answered question goes into the review.
    EXPECT_EQ(m_dlg.m_pExerCtrlDlg->m_arrTM.size(), paper->m_arTestTM.size() - 1);
    clickControl(*m_dlg.m_pExerCtrlDlg, CExerCtrlDlg::IDC_RETURN);
    EXPECT_TRUE(visible(Page::Exam));
    ASSERT_TRUE(showsFile(&exam, ".test.htm"));
    EXPECT_NE(contentFile(".test.htm").find("2分</td>"), std::string::npos);

    // The history shows the exam; its wrong questions run again and come back to the history.
    click(&exam, "#btnHist");
    ASSERT_TRUE(waitUntil([&] { return exam.m_arRecords.size() == 1; }));
    ASSERT_TRUE(showsFile(&exam, ".test.htm"));
    // The history is written to the same file name as the papers page, so the address cannot show
    // the change; the table's name in the content does.
    ASSERT_TRUE(waitUntil([&] { return exam.GetHtmlView()->isLoaded() && contentFile(".test.htm").find("recordtable") != std::string::npos; }));
    EXPECT_EQ(exam.m_arRecords[0]->m_nErrorCount, 39);
    // The box shows the last number used (the paper's) until a row is chosen.
    ASSERT_TRUE(waitUntil([&] { return exam.GetElementValue("seq") == std::to_string(position); }));
    // The first row below the heading, so the box must change from the paper's position to 1.
    click(&exam, "#recordtable tr:nth-child(2)");
    ASSERT_TRUE(waitUntil([&] { return exam.GetElementValue("seq") == "1"; }));
    click(&exam, "#btnReview");
    ASSERT_TRUE(waitUntil([&] {
        m_host.pump();
        return m_dlg.m_pExerCtrlDlg != nullptr;
    }));
    // This review was begun from the history, so its return value is 4 and not the 1 of the result
    // page.
    EXPECT_EQ(m_dlg.m_pExerPlayDlg->m_nReturnTo, 4);
    clickControl(*m_dlg.m_pExerCtrlDlg, CExerCtrlDlg::IDC_RETURN);
    EXPECT_TRUE(visible(Page::Exam));
    ASSERT_TRUE(showsFile(&exam, ".test.htm"));
    EXPECT_NE(contentFile(".test.htm").find("recordtable"), std::string::npos);
}

}  // namespace
