// An exercise run in the real main window on the sample course (question 3434 is the playable one): the
// list page's start, the player's closing rows, WM_EXERPLAY with AutoNext, the stop to each return target
// and the control bar's return; end to end through the learner's clicks and through the demonstration.
#include "AdHtmlDlg.h"
#include "Adverts.h"
#include "support/ChineseSystem.h"
#include "SampleCourse.h"
#include "CommonArchives.h"
#include "DemoReplay.h"
#include "ErrorDlg.h"
#include "ExerCtrlDlg.h"
#include "ExerDlg.h"
#include "ExerciseRun.h"
#include "ExerPlayDlg.h"
#include "FavoriteDlg.h"
#include "FinishDlg.h"
#include "FrameMgr.h"
#include "Gbk.h"
#include "Globals.h"
#include "SharedImageStore.h"
#include "GlobalsCatalogue.h"
#include "HtmlScheme.h"
#include "QuestionFactory.h"
#include "StudioApp.h"
#include "StudioDlg.h"
#include "TM.h"
#include "TimerQueue.h"
#include "support/CourseFolder.h"
#include "support/HtmlEngineAtStart.h"
#include "support/PageInput.h"
#include "support/TestHost.h"
#include "questions/DemoPlayer.h"

#include "Frame.h"
#include "HelpDlg.h"
#include "FrameInfo.h"
#include "Figure.h"
#include "HtmlView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;

namespace {

using shelltest::catalogueQuestion;
using shelltest::clickTheFirstHotSpot;
using shelltest::queryNumber;
using testsupport::evaluateInPage;
using testsupport::waitUntil;
using Page = CStudioDlg::Page;

class ExerciseRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        (void)testsupport::kHtmlEnginePrepared;
        for (const char* archive : { "0000.dat", "0001.dat", "3434.dat", "3130.dat", "3348.dat", "3409.dat" })
            m_course.copyFromBuild(std::string("dat/tmdb/") + archive);
        m_course.copyFromBuild("pf_blue");
        m_course.copyFromBuild("dat/common");
        runtime::InstallArchiveReader();   // as the program's entry does, before the catalogue is read
        html::setApplicationFolderSource([] { return g_strAppPath; });
        Globals::OpenConnection();
        ASSERT_TRUE(g_pConnection);
        ASSERT_TRUE(createStudioOnChineseSystem(m_dlg, m_host, "run-1"));
        m_3434 = catalogueQuestion(3434);
        ASSERT_NE(m_3434, nullptr);
        g_bExerRunning = 0;
    }

    void TearDown() override
    {
        CExerCtrlDlg::DiscardBar();
        m_dlg.DestroyWindow();
        theApp.m_pMainWnd = nullptr;
        CSharedImageStore::s_pfnLoadCommonArchives = nullptr;
        CSharedImageStore::s_pfnOnMissingImage = nullptr;
        CStudioDlg::s_pfnSystemLanguageId = &CStudioDlg::SystemLanguageId;
        CStudioDlg::s_pfnUserLocaleId = &CStudioDlg::UserLocaleId;
        html::setApplicationFolderSource(nullptr);
        FreeCatalogue();
        g_pCurKM = nullptr;
        g_pConnection.reset();
        g_bExerRunning = 0;
        g_strAppPath.clear();
    }

    static std::int64_t opRows() { return queryNumber("select count(*) as n from tb_op_tm where f_id = 3434"); }
    static std::int64_t statusRows() { return queryNumber("select count(*) as n from tb_st_tm where f_id = 3434"); }
    static std::int64_t storedStatus() { return queryNumber("select f_status as n from tb_st_tm where f_id = 3434"); }

    CExerPlayDlg& player() { return *m_dlg.m_pExerPlayDlg; }

    void playList(std::vector<CTM*> list)
    {
        player().ClearPlayList();
        for (CTM* tm : list)
            player().AddToPlayList(tm);
    }

    // The question reaches its last frame, as a learner's right click would bring it there.
    void finishQuestion()
    {
        ASSERT_NE(g_pCurTM, nullptr);
        g_pCurTM->ShowFrame(g_pCurTM->m_nFrameCount);
        m_host.pump();
    }

    bool visible(Page page) { return waitUntil([&] { return m_dlg.PageWindow(page)->IsWindowVisible(); }); }

    static bool showsFile(CDHtmlDialog* dialog, const std::string& name)
    {
        return waitUntil([&] {
            return dialog->GetCurrentUrl().ends_with(name) && dialog->GetHtmlView()->isLoaded();
        });
    }

    void click(CDHtmlDialog* dialog, const std::string& selector)
    {
        ASSERT_TRUE(testsupport::clickPageElement(m_host, *dialog, selector));
    }

    void clickControl(CWnd& dialog, int id)
    {
        CWnd* control = dialog.GetDlgItem(id);
        ASSERT_NE(control, nullptr) << id;
        CRect r;
        control->GetWindowRect(&r);
        m_host.click(r.CenterPoint());
    }

    // Runs the UI thread and moves the manual clock from one due timer to the next until `done`: the
    // demonstration's worker pauses on that clock and hands its steps to the UI thread.
    bool runDemonstrationUntil(const std::function<bool()>& done)
    {
        QElapsedTimer patience;
        patience.start();
        while (!done()) {
            if (patience.elapsed() > 60000)
                return false;
            m_host.pump();
            // The replay plays on its own thread: the clock moves only while it pauses, to the first thing due,
            // so a pause of 10 ms between a double click's two clicks is never stretched by a later timer.
            if (DemonstrationRunning() && !DemonstrationWakeDue()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
                continue;
            }
            std::optional<std::uint64_t> due = TimerQueue::instance().nextDue();
            if (const auto wake = DemonstrationWakeDue())
                due = due ? std::min(*due, *wake) : *wake;
            if (due)
                m_host.advance(*due > m_host.clock().now() ? *due - m_host.clock().now() : 0);
        }
        return true;
    }

    void startQuestion3434FromTheList()
    {
        m_dlg.OnButtonExer();
        CExerDlg& list = *m_dlg.m_pExerDlg;
        ASSERT_TRUE(showsFile(&list, ".exer.htm"));
        list.SetElementValue("match", "3434");
        click(&list, "#ButtonSearch");
        ASSERT_TRUE(waitUntil([&] { return list.m_arrTM == std::vector<CTM*> { m_3434 }; }));
        ASSERT_TRUE(showsFile(&list, ".exer.htm"));
        ASSERT_TRUE(waitUntil([&] { return list.GetElementValue("match") == "3434"; }));

        click(&list, "#btnStart");
        ASSERT_TRUE(waitUntil([&] {
            m_host.pump();
            return g_pCurTM && g_pCurTM->m_nID == 3434;
        }));
        ASSERT_TRUE(showsFile(&player(), "exerplay.htm"));
        EXPECT_EQ(player().GetElementValue("tmtotal"), "1");
    }

    // The bar's return after 3434 was solved: the question ends, the list page is back, and the solved run
    // is recorded once.
    void returnThroughTheBarAfterSolving(CExerCtrlDlg& bar)
    {
        clickControl(bar, CExerCtrlDlg::IDC_RETURN);
        m_host.pump();
        EXPECT_EQ(g_pCurTM, nullptr);
        EXPECT_EQ(m_dlg.m_pExerCtrlDlg, nullptr);
        EXPECT_TRUE(visible(Page::Exer));
        EXPECT_EQ(queryNumber("select count(*) as n from tb_op_tm where f_id = 3434 and f_result = 2"), 1);
    }

    static std::int64_t methodRows() { return queryNumber("select count(*) as n from tb_op_tm_detail where f_id = 3434"); }
    static fs::path methodFile() { return Globals::ContentPath("tm3434method.dat"); }

    testsupport::TestHost m_host { 1024, 768 };
    testsupport::CourseFolder m_course { "pelorin-exer" };
    fs::path m_root { m_course.root() };
    CStudioDlg m_dlg;
    CTM* m_3434 { nullptr };
};

TEST_F(ExerciseRunTest, ListStartPlaysTheQuestionAndTheBarsReturnRecordsAndComesBack)
{
    CExerDlg& list = *m_dlg.m_pExerDlg;
    list.m_strMatch = "3434";
    list.UpdateData(FALSE);
    list.BuildExerciseList(0);
    ASSERT_EQ(list.m_arrTM, std::vector<CTM*> { m_3434 });
    std::ifstream file(m_root / "pf_blue" / ".exer.htm", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string page = gbk::toUtf8(bytes.str());
    EXPECT_NE(page.find("<tr class=\"row\" id=\"3434\">"), std::string::npos);
    EXPECT_NE(page.find("题目要求"), std::string::npos);

    EXPECT_EQ(list.StartExercise(), 0);
    EXPECT_EQ(g_bExerRunning, 1);
    EXPECT_EQ(list.StartExercise(), 1);  // a run is in progress
    ASSERT_NE(m_dlg.m_pExerCtrlDlg, nullptr);
    m_host.pump();
    ASSERT_NE(g_pCurTM, nullptr);
    EXPECT_EQ(g_pCurTM->m_nID, 3434);
    EXPECT_TRUE(player().IsWindowVisible());
    EXPECT_EQ(player().m_nReturnTo, 0);
    CRect stage;
    player().GetWindowRect(&stage);
    EXPECT_EQ(stage.TopLeft(), CPoint(0, 10));

    finishQuestion();
    EXPECT_GT(m_3434->m_nStatus, 0);
    m_dlg.m_pExerCtrlDlg->StopExercise();
    m_host.pump();
    EXPECT_EQ(g_pCurTM, nullptr);
    EXPECT_EQ(g_bExerRunning, 0);
    EXPECT_EQ(m_dlg.m_pExerCtrlDlg, nullptr);
    EXPECT_EQ(opRows(), 1);
    EXPECT_EQ(statusRows(), 0);  // the short form leaves the status row to the end of the program
    EXPECT_TRUE(visible(Page::Exer));
    EXPECT_FALSE(player().IsWindowVisible());
}

// On a 1280 x 1024 screen the bar takes the band beside the stage and only the bottom panel has room: placed
// hidden at the stage start, gone after the bar's return.
TEST_F(ExerciseRunTest, StageStartPlacesTheAdvertPanelsAndTheBarsReturnRemovesThem)
{
    struct Reset {
        ~Reset() { adverts::ResetConfig(); }
    } reset;
    adverts::ApplyConfigLine("0 3 2 10 8 3 0 30 1 30 0");
    m_host.host().setFixedSize(1280, 1024);
    CExerDlg& list = *m_dlg.m_pExerDlg;
    list.m_strMatch = "3434";
    list.UpdateData(FALSE);
    list.BuildExerciseList(0);
    ASSERT_EQ(list.StartExercise(), 0);
    m_host.pump();
    EXPECT_EQ(m_dlg.m_pAdLeftDlg, nullptr);
    EXPECT_EQ(m_dlg.m_pAdRightDlg, nullptr);
    ASSERT_NE(m_dlg.m_pAdBottomDlg, nullptr);
    CRect panel;
    m_dlg.m_pAdBottomDlg->GetWindowRect(&panel);
    EXPECT_EQ(panel, CRect(0, 620, 1280, 1014));
    EXPECT_EQ(m_dlg.m_pExerCtrlDlg->Docking(), BarDock::Column);
    EXPECT_FALSE(m_dlg.m_pAdBottomDlg->IsWindowVisible());
    EXPECT_EQ(m_dlg.m_pAdBottomDlg->m_nSide, adverts::Bottom);
    EXPECT_FALSE(m_dlg.m_pAdBottomDlg->m_bExam);

    m_dlg.m_pExerCtrlDlg->StopExercise();
    m_host.pump();
    EXPECT_EQ(m_dlg.m_pAdBottomDlg, nullptr);
}

TEST_F(ExerciseRunTest, ClosingInsertsTheStatusRowOnceAndUpdatesItOnlyAfterAChange)
{
    playList({ m_3434 });
    m_3434->m_bInDB = 0;
    player().PlayQuestion(1);
    ASSERT_NE(g_pCurTM, nullptr);
    player().OnButtonRedo();
    EXPECT_EQ(opRows(), 1);
    EXPECT_EQ(statusRows(), 1);
    EXPECT_EQ(m_3434->m_bInDB, 1);

    player().OnButtonRedo();
    EXPECT_EQ(opRows(), 2);
    EXPECT_EQ(statusRows(), 1);

    finishQuestion();
    const int status = m_3434->m_nStatus;
    ASSERT_GT(status, 0);
    player().OnButtonRedo();
    EXPECT_EQ(statusRows(), 1);
    EXPECT_EQ(storedStatus(), status);
    EXPECT_EQ(queryNumber("select count(*) as n from tb_op_tm where f_id = 3434 and f_opid = 'op' || f_start and "
                    "f_start <= f_end and f_userid = 'default' and f_sessionid = 'run-1' and f_jifen = 1"),
              3);
}

TEST_F(ExerciseRunTest, LastFrameMovesOnWithAutoNextAndStopsAtTheEndOfTheList)
{
    playList({ m_3434, m_3434 });
    player().m_bAutoNext = 0;
    player().PlayQuestion(1);
    finishQuestion();
    EXPECT_EQ(player().m_nCurIndex, 1);

    player().m_bAutoNext = 1;
    player().PlayQuestion(1);
    finishQuestion();
    EXPECT_EQ(player().m_nCurIndex, 2);
    ASSERT_NE(g_pCurTM, nullptr);
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 1);

    finishQuestion();
    EXPECT_EQ(player().m_nCurIndex, 2);
    ASSERT_FALSE(m_host.messageBoxes().empty());
    EXPECT_EQ(m_host.messageBoxes().back().text, "已到最后一题!");
    EXPECT_EQ(g_pCurTM->m_nCurFrame, g_pCurTM->m_nFrameCount);  // the finished question stays
}

TEST_F(ExerciseRunTest, PlayersStopGoesToEachReturnTarget)
{
    const std::pair<int, Page> cases[] = {
        { 0, Page::Exer }, { 1, Page::Exam }, { 2, Page::Error }, { 3, Page::Favorite }, { 4, Page::Exam },
    };
    for (const auto& [target, page] : cases) {
        playList({ m_3434 });
        player().PlayQuestion(1);
        g_bExerRunning = 1;
        player().m_nReturnTo = target;
        player().StopExercise();
        m_host.pump();
        EXPECT_EQ(g_pCurTM, nullptr) << target;
        EXPECT_EQ(g_bExerRunning, 0) << target;
        EXPECT_TRUE(visible(page)) << target;
    }
    EXPECT_EQ(opRows(), 5);
}

TEST_F(ExerciseRunTest, BarOfAOneQuestionRunRefusesBothWaysAndItsDemonstrationHandsBack)
{
    const std::string stored = m_3434->m_strTmDesc;
    m_3434->m_strTmDesc = "第一行<BR>第二行<br>第三行";
    exerciserun::Start({ m_3434 }, 1, exerciserun::kReturnToFavourites);
    m_host.pump();
    CExerCtrlDlg* bar = m_dlg.m_pExerCtrlDlg;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetWindowText(), "第1题");
    EXPECT_EQ(bar->GetDlgItem(CExerCtrlDlg::IDC_TEXT)->GetWindowText(),
              m_3434->m_strNo + "第一行\r\n第二行\r\n第三行")
        << "the requirement's line-break markers show as line breaks";
    EXPECT_EQ(m_3434->m_strTmDesc, "第一行<BR>第二行<br>第三行") << "the catalogue keeps its markers";
    m_3434->m_strTmDesc = stored;
    EXPECT_EQ(bar->m_nReturnTo, 3);

    bar->OnNext();
    bar->OnPrev();
    ASSERT_GE(m_host.messageBoxes().size(), 2u);
    const auto& boxes = m_host.messageBoxes();
    EXPECT_EQ(boxes[boxes.size() - 2].text, "已经到最后一题");
    EXPECT_EQ(boxes[boxes.size() - 2].caption, "不能再向下一题");
    EXPECT_EQ(boxes.back().text, "已经到第1题");
    EXPECT_EQ(boxes.back().caption, "不能再向上一题");

    ASSERT_NE(g_pCurTM, nullptr);
    bar->StartDemonstration();
    EXPECT_EQ(g_pCurTM->m_bDemo, 1);
    EXPECT_FALSE(bar->IsWindowVisible());
    // The replay's end message: the question starts afresh in normal mode and the bar comes back.
    player().PostMessage(WM_EXERPLAY, 0, 1);
    m_host.pump();
    ASSERT_NE(g_pCurTM, nullptr);
    EXPECT_EQ(g_pCurTM->m_bDemo, 0);
    EXPECT_TRUE(bar->IsWindowVisible());

    // A second run replaces the bar; the first one's window is gone with it.
    exerciserun::Start({ m_3434 }, 1, exerciserun::kReturnToExerciseList);
    m_host.pump();
    ASSERT_NE(m_dlg.m_pExerCtrlDlg, nullptr);
    EXPECT_EQ(m_dlg.m_pExerCtrlDlg->m_nReturnTo, 0);
}

// The player and the bar play one list; moving on inside the player leaves the bar's caption and position
// where the bar last selected, and the bar steps on from there.
TEST_F(ExerciseRunTest, TheBarFollowsOnlyItsOwnSelections)
{
    exerciserun::Start({ m_3434, m_3434, m_3434 }, 1, exerciserun::kReturnToExerciseList);
    m_host.pump();
    CExerCtrlDlg* bar = m_dlg.m_pExerCtrlDlg;
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(player().m_nCurIndex, 1);

    player().OnButtonNext();
    EXPECT_EQ(player().m_nCurIndex, 2);
    EXPECT_EQ(bar->m_nCurIndex, 1);
    EXPECT_EQ(bar->GetWindowText(), "第1题");

    bar->OnNext();
    m_host.pump();
    EXPECT_EQ(bar->m_nCurIndex, 2);
    EXPECT_EQ(player().m_nCurIndex, 2);
    bar->OnNext();
    m_host.pump();
    EXPECT_EQ(player().m_nCurIndex, 3);
    EXPECT_EQ(bar->GetWindowText(), "第3题");
}

TEST_F(ExerciseRunTest, FunctionKeysAndCtrlNeverReachThePlayersPage)
{
    // A question of the course whose class this program lacks (a newer catalogue): the page alone is on the
    // stage. Every question of the sample course has its class, so one is taken away for the test.
    ASSERT_FALSE(g_arrTM.empty());
    CTM* withoutClass = g_arrTM.front();
    struct ClassPutBack {
        int number;
        CQuestionFactory::PFN_NEW make;
        ~ClassPutBack() { CQuestionFactory::Register(number, make); }
    } putBack { withoutClass->m_nTmID, CQuestionFactory::Find(withoutClass->m_nTmID) };
    ASSERT_NE(putBack.make, nullptr);
    CQuestionFactory::Unregister(putBack.number);
    exerciserun::Start({ withoutClass }, 1, exerciserun::kReturnToExerciseList);
    m_host.pump();
    EXPECT_EQ(g_pCurTM, nullptr);
    ASSERT_TRUE(showsFile(&player(), "exerplay.htm"));
    click(&player(), "#tmgoto");
    QWebEnginePage* page = player().GetHtmlView()->webView()->page();
    evaluateInPage(page, "window.__keys=[];document.addEventListener('keydown',function(e){window.__keys.push(e.key);});"
                         "window.__sameDocument=1;");
    m_host.key(VK_F5);
    m_host.key('5');
    ASSERT_TRUE(waitUntil([&] { return player().GetElementValue("tmgoto") == "5"; }));
    EXPECT_EQ(evaluateInPage(page, "String(window.__sameDocument)").toString(), "1");
    EXPECT_EQ(evaluateInPage(page, "window.__keys.join(',')").toString(), "5");
}

TEST_F(ExerciseRunTest, HintToggleShowsAndHidesTheFramesHintButNotOnTheLastFrame)
{
    playList({ m_3434 });
    player().m_bAutoHelp = 0;
    player().PlayQuestion(1);
    ASSERT_NE(g_pCurFrame, nullptr);
    player().ToggleHint();
    EXPECT_EQ(g_pCurFrame->m_bHintShown, 1);
    ASSERT_NE(g_pCurFrame->m_pHelpDlg, nullptr);
    EXPECT_TRUE(g_pCurFrame->m_pHelpDlg->IsWindowVisible());
    player().ToggleHint();
    EXPECT_EQ(g_pCurFrame->m_bHintShown, 0);
    EXPECT_FALSE(g_pCurFrame->m_pHelpDlg->IsWindowVisible());

    finishQuestion();
    CFrame* last = g_pCurFrame;
    ASSERT_NE(last, nullptr);
    player().ToggleHint();
    EXPECT_EQ(last->m_bHintShown, 0);
    EXPECT_EQ(last->m_pHelpDlg, nullptr);
}

std::vector<std::string>& missingPictures()
{
    static std::vector<std::string> keys;
    return keys;
}

TEST_F(ExerciseRunTest, EndToEndThroughTheLearnersClicks)
{
    // Every shared picture the question asks for on the way is in the course's shared archives.
    missingPictures().clear();
    // The frame script is read until the first frame without a picture: its empty name ("share\") is
    // the end of the frames, not a missing picture.
    CSharedImageStore::s_pfnOnMissingImage = [](const std::string& key) {
        if (key != "share\\")
            missingPictures().push_back(key);
    };
    ASSERT_NO_FATAL_FAILURE(startQuestion3434FromTheList());

    clickTheFirstHotSpot(m_host);
    ASSERT_NE(g_pCurTM, nullptr);
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 2);
    EXPECT_EQ(m_3434->m_nStatus, 2);
    const CFinishDlg* finish = g_pCurFrame->m_pFinishDlg;
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(finish->IsWindowVisible());
    CRect panel;
    finish->GetWindowRect(&panel);
    EXPECT_EQ(panel.Size(), CSize(274, 148)) << "the finish picture, not the bare panel";
    EXPECT_EQ(missingPictures(), std::vector<std::string> {});

    ASSERT_NE(m_dlg.m_pExerCtrlDlg, nullptr);
    returnThroughTheBarAfterSolving(*m_dlg.m_pExerCtrlDlg);
}

TEST_F(ExerciseRunTest, EndToEndThroughTheDemonstration)
{
    ASSERT_NO_FATAL_FAILURE(startQuestion3434FromTheList());
    CExerCtrlDlg* bar = m_dlg.m_pExerCtrlDlg;
    ASSERT_NE(bar, nullptr);
    clickControl(*bar, CExerCtrlDlg::IDC_DEMO);
    ASSERT_NE(g_pCurTM, nullptr);
    ASSERT_EQ(g_pCurTM->m_bDemo, 1);
    EXPECT_FALSE(bar->IsWindowVisible());

    // The script's own click on the hot spot brings the question to its last frame; the bar stays hidden
    // until the replay's end message, so the demonstrated question is still the current one here.
    ASSERT_TRUE(runDemonstrationUntil([&] {
        return bar->IsWindowVisible() || (g_pCurTM && g_pCurTM->m_nCurFrame == g_pCurTM->m_nFrameCount);
    }));
    ASSERT_FALSE(bar->IsWindowVisible());
    ASSERT_NE(g_pCurTM, nullptr);
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 2);
    EXPECT_EQ(g_pCurTM->m_bDemo, 0);
    CFrame* last = g_pCurTM->m_arFrames.back()->m_pFrame;
    ASSERT_NE(last->m_pFinishDlg, nullptr);
    EXPECT_TRUE(last->m_pFinishDlg->IsWindowVisible());
    // Watching is not solving: the question counts as started, and no method of the learner's is recorded.
    EXPECT_EQ(m_3434->m_nStatus, -1);
    EXPECT_EQ(methodRows(), 0);
    EXPECT_FALSE(fs::exists(methodFile()));

    // The end message records the demonstrated question and starts it afresh for the learner, bar back: two
    // runs are recorded, the learner's before the demonstration (which starts from a fresh question) and the
    // demonstrated one.
    ASSERT_TRUE(runDemonstrationUntil([&] { return bar->IsWindowVisible(); }));
    m_host.pump();
    ASSERT_NE(g_pCurTM, nullptr);
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 1);
    EXPECT_EQ(g_pCurTM->m_bDemo, 0);
    EXPECT_EQ(queryNumber("select count(*) as n from tb_op_tm where f_id = 3434 and f_result = -1"), 2);

    // The learner's own click after the demonstration is what solves the question and records its method.
    clickTheFirstHotSpot(m_host);
    ASSERT_NE(g_pCurTM, nullptr);
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 2);
    EXPECT_EQ(m_3434->m_nStatus, 2);
    EXPECT_EQ(methodRows(), 1);
    EXPECT_TRUE(fs::exists(methodFile()));

    ASSERT_EQ(m_dlg.m_pExerCtrlDlg, bar);
    returnThroughTheBarAfterSolving(*bar);
}

TEST_F(ExerciseRunTest, WrongQuestionsListOnlyUnfinishedOnesAndRefuseAnEmptyStart)
{
    for (CTM* tm : g_arrTM)
        tm->m_nStatus = 0;
    CErrorDlg& errors = *m_dlg.m_pErrorDlg;
    errors.ShowErrorList();
    EXPECT_TRUE(errors.m_arrTM.empty());
    errors.PractiseErrors();
    ASSERT_FALSE(m_host.messageBoxes().empty());
    EXPECT_EQ(m_host.messageBoxes().back().text, "错误！没有题目！");
    EXPECT_EQ(m_dlg.m_pExerCtrlDlg, nullptr);

    m_3434->m_nStatus = -1;
    errors.ShowErrorList();
    ASSERT_EQ(errors.m_arrTM, std::vector<CTM*> { m_3434 });
    errors.m_strSeq = "7";  // beyond the list: the first question
    errors.UpdateData(FALSE);
    errors.PractiseErrors();
    m_host.pump();
    ASSERT_NE(g_pCurTM, nullptr);
    EXPECT_EQ(player().m_nReturnTo, 2);
    EXPECT_EQ(m_dlg.m_pExerCtrlDlg->m_nCurIndex, 1);
}

// A question kept among the favourites elsewhere (the exam bar, an earlier run) and practised from the wrong
// questions: the bar says so, and its button lets it go and keeps it again, on the disk at once.
TEST_F(ExerciseRunTest, TheBarsFavouriteButtonSaysWhetherThePlayingQuestionIsOne)
{
    m_3434->m_nStatus = -1;
    m_3434->m_bFavorite = 1;
    m_dlg.m_pErrorDlg->ShowErrorList();
    m_dlg.m_pErrorDlg->PractiseErrors();
    m_host.pump();
    ASSERT_TRUE(g_pCurTM && g_pCurTM->m_nID == 3434);
    CExerCtrlDlg& bar = *m_dlg.m_pExerCtrlDlg;
    CWnd* button = bar.GetDlgItem(CExerCtrlDlg::IDC_FAVORITE);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetWindowText(), "取消收藏");

    const auto favouritesFile = [] { return gbk::toUtf8(testsupport::CourseFolder::readBytes(Globals::ContentPath(".favorite.dat"))); };
    clickControl(bar, CExerCtrlDlg::IDC_FAVORITE);
    m_host.pump();
    EXPECT_EQ(m_3434->m_bFavorite, 0);
    EXPECT_EQ(button->GetWindowText(), "收藏本题");
    EXPECT_EQ(favouritesFile().find("3434"), std::string::npos);
    clickControl(bar, CExerCtrlDlg::IDC_FAVORITE);
    m_host.pump();
    EXPECT_EQ(m_3434->m_bFavorite, 1);
    EXPECT_EQ(button->GetWindowText(), "取消收藏");
    EXPECT_NE(favouritesFile().find("3434"), std::string::npos);
}

TEST_F(ExerciseRunTest, FavouritesTickedInThePageAreRemoved)
{
    std::vector<CTM*> marked;
    for (CTM* tm : g_arrTM)
        tm->m_bFavorite = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        g_arrTM[i]->m_bFavorite = 1;
        marked.push_back(g_arrTM[i]);
    }
    CFavoriteDlg& favourites = *m_dlg.m_pFavoriteDlg;
    m_dlg.ShowOnlyPage(&favourites);
    favourites.BuildFavoritesPage();
    ASSERT_EQ(favourites.m_arrTM, marked);
    ASSERT_TRUE(showsFile(&favourites, ".error.htm"));

    const std::string second = "fav" + std::to_string(marked[1]->m_nTmID);
    click(&favourites, "#" + second);
    ASSERT_TRUE(waitUntil([&] { return favourites.GetHtmlView()->elementChecked(second); }));
    click(&favourites, "#btnDel");
    ASSERT_TRUE(waitUntil([&] { return favourites.m_arrTM.size() == 2; }));
    EXPECT_EQ(favourites.m_arrTM, (std::vector<CTM*> { marked[0], marked[2] }));
    EXPECT_EQ(marked[1]->m_bFavorite, 0);
    EXPECT_EQ(marked[0]->m_bFavorite, 1);
}

// What the page engine made of a list page: the imported style sheet's body colour, the list table's first
// question row, how many start buttons show and with which picture, and whether the position box is there.
std::string listPageFacts(CDHtmlDialog& page, const std::string& tableId)
{
    return evaluateInPage(page.GetHtmlView()->webView()->page(),
                          "(function(){var t=document.getElementById('" + tableId
                              + "');var b=document.querySelectorAll('#btnStart');"
                                "return [getComputedStyle(document.body).backgroundColor,"
                                "t&&t.rows.length>1?t.rows[1].className+'#'+t.rows[1].id:'none',"
                                "String(b.length),b.length?b[0].getAttribute('src'):'',"
                                "String(!!document.getElementById('seq'))].join('|');})()")
        .toString()
        .toStdString();
}

std::string contentFile(const fs::path& root, const char* name)
{
    std::ifstream file(root / "pf_blue" / name, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return gbk::toUtf8(bytes.str());
}

TEST_F(ExerciseRunTest, ListPagesImportTheirStyleSheetAndShowOneSetOfButtons)
{
    for (CTM* tm : g_arrTM) {
        tm->m_nStatus = 0;
        tm->m_bFavorite = 0;
    }
    m_3434->m_nStatus = -1;
    m_3434->m_bFavorite = 1;
    const std::string row3434 = "row#3434";
    struct Case {
        const char* name;
        CDHtmlDialog* page;
        const char* file;
        const char* table;
        std::function<void()> build;
    };
    CExerDlg& list = *m_dlg.m_pExerDlg;
    const Case cases[] = {
        { "exercise list", &list, ".exer.htm", "tmtable",
          [&] {
              list.m_strMatch = "3434";
              list.UpdateData(FALSE);
              list.BuildExerciseList(0);
          } },
        { "wrong questions", m_dlg.m_pErrorDlg, ".error.htm", "errortable", [&] { m_dlg.m_pErrorDlg->ShowErrorList(); } },
        { "favourites", m_dlg.m_pFavoriteDlg, ".error.htm", "favTable",
          [&] { m_dlg.m_pFavoriteDlg->BuildFavoritesPage(); } },
    };
    for (const Case& c : cases) {
        m_dlg.ShowOnlyPage(c.page);
        c.build();
        ASSERT_TRUE(showsFile(c.page, c.file)) << c.name;
        const std::string bytes = contentFile(m_root, c.file);
        EXPECT_NE(bytes.find("</style>\n<style type=\"text/css\" media=\"all\">@import \"css/css_list.css\";</style>\n"),
                  std::string::npos)
            << c.name;
        EXPECT_NE(bytes.find("<![endif]-->\n<!--[if gte IE 7]>\n<input type=\"image\" ID=\"btnStart\""),
                  std::string::npos)
            << c.name;
        EXPECT_EQ(bytes.find("<!-->"), std::string::npos) << c.name;
        // The body's colour comes from css/css_list.css: the import took effect.
        std::string facts;
        waitUntil([&] {
            facts = listPageFacts(*c.page, c.table);
            return facts.starts_with("rgb(244, 248, 253)");
        });
        EXPECT_EQ(facts, "rgb(244, 248, 253)|" + row3434 + "|1|img/btn_start_out.png|true") << c.name;
    }
    const std::string exer = contentFile(m_root, ".exer.htm");
    EXPECT_NE(exer.find("<!--[if gte IE 7]>\n<input type=\"image\" ID=\"ButtonSearch\""), std::string::npos);
}

// A search that finds nothing leaves the exercise list's header where the listed rows had put it.
TEST_F(ExerciseRunTest, TheListsHeaderStaysInPlaceWhenASearchFindsNothing)
{
    CExerDlg& list = *m_dlg.m_pExerDlg;
    m_dlg.ShowOnlyPage(&list);
    const auto headerAfterSearching = [&](const char* keyword) {
        list.m_strMatch = keyword;
        list.UpdateData(FALSE);
        list.BuildExerciseList(0);
        // The header cells' edges, read once the page shows the rows of this search with its style sheet
        // applied: a page still loading lays the header out in the engine's own margins, and on a busy machine
        // that half-loaded page can be the one read. Two equal reads in a row make a settled layout.
        const std::string script = "document.readyState + '|' + document.querySelectorAll('#tmtable tr.row').length + ':' + "
                                   "Array.prototype.map.call(document.querySelectorAll('#tmtable tr:first-child th'),"
                                   "function(h){var r=h.getBoundingClientRect();return r.left+'-'+r.right;}).join(' ')";
        const std::string settled = "complete|" + std::to_string(list.m_arrTM.size()) + ":";
        std::string read;
        std::string previous;
        EXPECT_TRUE(waitUntil([&] {
            previous = std::exchange(read, evaluateInPage(list.GetHtmlView()->webView()->page(), script).toString().toStdString());
            return read.starts_with(settled) && read.size() > settled.size() && read == previous;
        }));
        return read.substr(settled.size());
    };
    const std::string listed = headerAfterSearching("");
    ASSERT_FALSE(list.m_arrTM.empty());
    const std::string nothing = headerAfterSearching("找不到的字");
    ASSERT_TRUE(list.m_arrTM.empty());
    EXPECT_EQ(nothing, listed);
}

// On a 1024 x 768 screen the review pages keep their columns, the start row and its buttons inside the
// right pane (the page does not scroll sideways), and the learner's click on 开始 starts the run.
TEST_F(ExerciseRunTest, ReviewPagesFitTheirPaneAndStartFromARealClick)
{
    for (CTM* tm : g_arrTM) {
        tm->m_nStatus = 0;
        tm->m_bFavorite = 0;
    }
    // Long requirement texts, as a learner's list has them.
    for (const char* archive : { "3001.dat", "3002.dat" })
        m_course.copyFromBuild(std::string("dat/tmdb/") + archive);
    for (CTM* tm : { m_3434, catalogueQuestion(3001), catalogueQuestion(3002) }) {
        ASSERT_NE(tm, nullptr);
        tm->m_nStatus = -1;
        tm->m_bFavorite = 1;
    }
    struct Case {
        const char* name;
        CDHtmlDialog* page;
        const char* table;
        std::function<void()> open;
        int returnTo;
    };
    const Case cases[] = {
        { "wrong questions", m_dlg.m_pErrorDlg, "errortable", [&] { m_dlg.OnButtonErrors(); },
          exerciserun::kReturnToWrongQuestions },
        { "favourites", m_dlg.m_pFavoriteDlg, "favTable", [&] { m_dlg.OnButtonFavorite(); },
          exerciserun::kReturnToFavourites },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ASSERT_TRUE(showsFile(c.page, ".error.htm"));
        CRect pane;
        c.page->GetClientRect(&pane);
        ASSERT_EQ(pane.Width(), 763);
        // The right edge of everything the learner needs, once the buttons' images are in.
        const std::string measure = std::string("(function(){var t=document.getElementById('") + c.table
            + "');var s=document.getElementById('seq');var b=document.getElementById('btnStart');"
              "var h=document.getElementById('btnHelp');if(!t||!s||!b||!h||b.getBoundingClientRect().width==0||"
              "h.getBoundingClientRect().width==0)return -1;var r=0;var wide=function(e){r=Math.max(r,"
              "e.getBoundingClientRect().right);};for(var i=0;i<t.rows.length;i++)for(var j=0;"
              "j<t.rows[i].cells.length;j++)wide(t.rows[i].cells[j]);wide(s);wide(b);wide(h);"
              "return Math.max(r,document.documentElement.scrollWidth);})()";
        double right = -1;
        waitUntil([&] {
            right = evaluateInPage(c.page->GetHtmlView()->webView()->page(), measure).toDouble();
            return right > 0;
        });
        ASSERT_GT(right, 0);
        EXPECT_LE(right, pane.Width());
        // The click lands where the button stands, without scrolling anything.
        const QVariantList middle = evaluateInPage(c.page->GetHtmlView()->webView()->page(),
                                                   "(function(){var r=document.getElementById('btnStart')"
                                                   ".getBoundingClientRect();return [r.left+r.width/2,r.top+r.height/2];})()")
                                        .toList();
        ASSERT_EQ(middle.size(), 2);
        ASSERT_TRUE(waitUntil([&] { return c.page->GetHtmlView()->takesInput(); }));
        QWidget* input = c.page->GetHtmlView()->webView()->focusProxy();
        ASSERT_NE(input, nullptr);
        const QPoint at = input->mapTo(&m_host.host(), QPointF(middle[0].toDouble(), middle[1].toDouble()).toPoint());
        m_host.click(CPoint(at.x(), at.y()));
        ASSERT_TRUE(waitUntil([&] {
            m_host.pump();
            return m_dlg.m_pExerCtrlDlg != nullptr;
        }));
        EXPECT_EQ(m_dlg.m_pExerCtrlDlg->m_nReturnTo, c.returnTo);
        EXPECT_EQ(m_dlg.m_pExerCtrlDlg->m_arrTM.size(), 3u);
        m_dlg.m_pExerCtrlDlg->StopExercise();
        m_host.pump();
    }
}

TEST_F(ExerciseRunTest, AListPageThatCannotBeWrittenKeepsItsListAndItsPage)
{
    for (CTM* tm : g_arrTM) {
        tm->m_nStatus = 0;
        tm->m_bFavorite = 0;
    }
    m_3434->m_nStatus = -1;
    m_3434->m_bFavorite = 1;
    CExerDlg& list = *m_dlg.m_pExerDlg;
    CErrorDlg& errors = *m_dlg.m_pErrorDlg;
    CFavoriteDlg& favourites = *m_dlg.m_pFavoriteDlg;
    list.BuildExerciseList(0);
    errors.ShowErrorList();
    favourites.BuildFavoritesPage();
    ASSERT_GT(list.m_arrTM.size(), 1u);
    ASSERT_EQ(errors.m_arrTM, std::vector<CTM*> { m_3434 });
    ASSERT_EQ(favourites.m_arrTM, std::vector<CTM*> { m_3434 });
    for (CTM* tm : g_arrTM) {
        tm->m_nStatus = -1;
        tm->m_bFavorite = 1;
    }
    // A folder where the page file should be: the file cannot be created.
    for (const char* name : { ".exer.htm", ".error.htm" }) {
        fs::remove(m_root / "pf_blue" / name);
        fs::create_directory(m_root / "pf_blue" / name);
    }
    const std::string listUrl = list.GetCurrentUrl();
    const std::pair<const char*, std::function<void()>> cases[] = {
        { "exercise list", [&] { list.BuildExerciseList(0); } },
        { "wrong questions", [&] { errors.ShowErrorList(); } },
        { "favourites", [&] { favourites.BuildFavoritesPage(); } },
    };
    for (const auto& [name, build] : cases) {
        const std::size_t before = m_host.messageBoxes().size();
        build();
        ASSERT_EQ(m_host.messageBoxes().size(), before + 1) << name;
        EXPECT_EQ(m_host.messageBoxes().back().text, "文件创建失败!") << name;
    }
    EXPECT_TRUE(list.m_arrTM.empty());  // the exercise list empties its list before it writes
    EXPECT_EQ(list.GetCurrentUrl(), listUrl);
    EXPECT_EQ(errors.m_arrTM, std::vector<CTM*> { m_3434 });
    EXPECT_EQ(favourites.m_arrTM, std::vector<CTM*> { m_3434 });
}

TEST_F(ExerciseRunTest, StartPositionFromTheTypedText)
{
    CExerDlg& list = *m_dlg.m_pExerDlg;
    m_dlg.OnButtonExer();
    ASSERT_TRUE(showsFile(&list, ".exer.htm"));
    const std::pair<const char*, int> cases[] = {
        { "2", 2 }, { "3", 3 }, { "0", 1 }, { "-2", 1 }, { "abc", 1 }, { "4", 1 }, { "2abc", 2 }, { "", 1 },
    };
    for (const auto& [typed, expected] : cases) {
        list.m_arrTM = { m_3434, m_3434, m_3434 };
        list.SetElementValue("seq", typed);
        ASSERT_EQ(list.StartExercise(), 0) << typed;
        m_host.pump();
        ASSERT_NE(m_dlg.m_pExerCtrlDlg, nullptr) << typed;
        EXPECT_EQ(m_dlg.m_pExerCtrlDlg->m_nCurIndex, expected) << typed;
        EXPECT_EQ(player().m_nCurIndex, expected) << typed;
        m_dlg.m_pExerCtrlDlg->StopExercise();
        m_host.pump();
        ASSERT_EQ(g_bExerRunning, 0) << typed;
    }
}

// The whole course's list, its later rows drawn after the first screenful: the learner turns the wheel down
// to a row far below, clicks it and starts, and the question of that row plays from its place in the list.
TEST_F(ExerciseRunTest, ARowFarDownTheWholeListStartsItsOwnQuestion)
{
    CExerDlg& list = *m_dlg.m_pExerDlg;
    m_dlg.OnButtonExer();
    ASSERT_TRUE(showsFile(&list, ".exer.htm"));
    const auto found = std::find(list.m_arrTM.begin(), list.m_arrTM.end(), m_3434);
    ASSERT_NE(found, list.m_arrTM.end());
    const int position = int(found - list.m_arrTM.begin()) + 1;
    ASSERT_GT(position, 300) << "a row far below the first screenful";

    QWebEnginePage* page = list.GetHtmlView()->webView()->page();
    const std::string rowInView = "(function(){var r=document.querySelector(\"tr[id='3434']\").getBoundingClientRect(),"
                                  "d=document.querySelector('div').getBoundingClientRect();"
                                  "return r.height>0&&r.top>=d.top&&r.bottom<=d.bottom;})()";
    for (int turn = 0; turn < 200 && !evaluateInPage(page, rowInView).toBool(); ++turn) {
        ASSERT_TRUE(testsupport::wheelOverPageElement(m_host, list, "div", -360));
        waitUntil([] { return false; }, 30);
    }
    ASSERT_TRUE(waitUntil([&] { return evaluateInPage(page, rowInView).toBool(); }));

    click(&list, "tr[id=\"3434\"]");
    ASSERT_TRUE(waitUntil([&] { return list.GetElementValue("seq") == std::to_string(position); }));
    click(&list, "#btnStart");
    ASSERT_TRUE(waitUntil([&] {
        m_host.pump();
        return g_pCurTM && g_pCurTM->m_nID == 3434;
    }));
    ASSERT_NE(m_dlg.m_pExerCtrlDlg, nullptr);
    EXPECT_EQ(m_dlg.m_pExerCtrlDlg->m_nCurIndex, position);
    EXPECT_EQ(player().m_nCurIndex, position);
}

// Every refusal of the exercise pages, each from the state that calls for it.
TEST_F(ExerciseRunTest, RefusalsOfTheExercisePages)
{
    CExerDlg& list = *m_dlg.m_pExerDlg;
    CZSD* point = m_3434->m_pZSD;
    const std::pair<const char*, std::function<void()>> cases[] = {
        { "知识点为空!",
          [&] {
              m_3434->m_pZSD = nullptr;
              list.m_strMatch = "3434";
              list.UpdateData(FALSE);
              list.BuildExerciseList(0);
              m_3434->m_pZSD = point;
              EXPECT_TRUE(list.m_arrTM.empty());
          } },
        { "当前习题集为空，请重新选择！",
          [&] {
              list.m_strMatch = "1";  // no question has that number
              list.UpdateData(FALSE);
              list.BuildExerciseList(0);
              EXPECT_EQ(list.StartExercise(), 0);
              EXPECT_EQ(g_bExerRunning, 0);
              EXPECT_EQ(m_dlg.m_pExerCtrlDlg, nullptr);
          } },
        { "已到第一题!",
          [&] {
              playList({ m_3434, m_3434 });
              player().PlayQuestion(1);
              player().OnButtonPrev();
              EXPECT_EQ(player().m_nCurIndex, 1);
          } },
        { "您要跳转到的题目超出范围!",
          [&] {
              playList({ m_3434, m_3434 });
              player().PlayQuestion(1);
              player().SetElementValue("tmgoto", "3");
              player().OnButtonGoto();
              EXPECT_EQ(player().m_nCurIndex, 1);
          } },
        { "当前是第一步，不能后退!",
          [&] {
              playList({ m_3434 });
              player().PlayQuestion(1);
              player().OnButtonBack();
              ASSERT_NE(g_pCurTM, nullptr);
              EXPECT_EQ(g_pCurTM->m_nCurFrame, 1);
          } },
        { "文件创建失败!",
          [&] {
              exerciserun::Start({ m_3434 }, 1, exerciserun::kReturnToFavourites);
              m_host.pump();
              ASSERT_NE(m_dlg.m_pExerCtrlDlg, nullptr);
              // the grid's page cannot be written (a copy from a build folder the program ran in may hold it)
              fs::remove(m_root / "pf_blue" / ".SelectTM.htm");
              fs::create_directory(m_root / "pf_blue" / ".SelectTM.htm");
              m_dlg.m_pExerCtrlDlg->ShowSelectGrid();
              m_dlg.m_pExerCtrlDlg->StopExercise();
              m_host.pump();
          } },
    };
    for (const auto& [message, act] : cases) {
        const std::size_t before = m_host.messageBoxes().size();
        act();
        ASSERT_EQ(m_host.messageBoxes().size(), before + 1) << message;
        EXPECT_EQ(m_host.messageBoxes().back().text, message);
    }
}

}  // namespace

namespace {

// The learner's own try at the question on the stage, through the window system: the demonstration's
// steps up to, not including, its last press; boxes ticked, values typed and sliders moved stay as left.
void partialAttempt(testsupport::TestHost& host)
{
    std::vector<std::unique_ptr<CRecEvent>> steps;
    for (const auto& event : g_pCurTM->m_arRecEvents) {
        auto step = std::make_unique<CRecEvent>();
        step->m_nType = event->m_nType;
        step->m_nParam1 = event->m_nParam1;
        step->m_nParam2 = event->m_nParam2;
        step->m_pszText = event->m_pszText;
        steps.push_back(std::move(step));
    }
    const auto lastPress = std::find_if(steps.rbegin(), steps.rend(), [](const auto& step) {
        return step->m_nType == CRecEvent::LeftDown || step->m_nType == CRecEvent::LeftClick ||
               step->m_nType == CRecEvent::LeftDoubleClick || step->m_nType == CRecEvent::RightClick ||
               step->m_nType == CRecEvent::RightDown || step->m_nType == CRecEvent::KeyDown;
    });
    steps.erase(std::prev(lastPress.base()), steps.end());
    demo::replay(host, *g_pCurTM, steps, testsupport::InputRoute::QtEvents);
}

// 全程演示 after the learner's own try: the demonstration starts from a fresh question, so it reaches the last
// frame however the learner left the question.
TEST_F(ExerciseRunTest, TheBarsDemonstrationAfterALearnersTryReachesTheLastFrame)
{
    for (const int number : { 3409, 3130, 3348 }) {
        SCOPED_TRACE(number);
        CTM* record = catalogueQuestion(number);
        ASSERT_NE(record, nullptr);
        g_bExerRunning = 0;
        exerciserun::Start({ record }, 1, exerciserun::kReturnToExerciseList);
        m_host.pump();
        CExerCtrlDlg* bar = m_dlg.m_pExerCtrlDlg;
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(g_pCurTM, nullptr);
        g_pCurTM->LoadSlideScript();
        partialAttempt(m_host);
        ASSERT_NE(g_pCurTM, nullptr);
        ASSERT_GT(g_pCurTM->m_nCurFrame, 1) << "the learner's try got somewhere";
        ASSERT_LT(g_pCurTM->m_nCurFrame, g_pCurTM->m_nFrameCount);

        m_host.advance(1000);
        clickControl(*bar, CExerCtrlDlg::IDC_DEMO);
        ASSERT_NE(g_pCurTM, nullptr);
        EXPECT_EQ(g_pCurTM->m_nCurFrame, 1) << "the demonstration starts from frame 1";
        bool reachedTheEnd = false;
        int furthest = 0;
        ASSERT_TRUE(runDemonstrationUntil([&] {
            furthest = g_pCurTM ? std::max(furthest, g_pCurTM->m_nCurFrame) : furthest;
            reachedTheEnd = reachedTheEnd || (g_pCurTM && g_pCurTM->m_nCurFrame == g_pCurTM->m_nFrameCount);
            return bar->IsWindowVisible();
        }));
        EXPECT_TRUE(reachedTheEnd) << "the demonstration went no further than frame " << furthest;
        bar->StopExercise();
        m_host.pump();
    }
}

}  // namespace

namespace {

// Esc, Enter or a click of the learner's at any moment of a demonstration ends it at once: the question
// starts afresh in normal mode and the bar is back; the learner's press itself does nothing more.
TEST_F(ExerciseRunTest, TheLearnersKeyOrClickEndsADemonstrationAtOnce)
{
    CTM* record = catalogueQuestion(3409);
    ASSERT_NE(record, nullptr);
    const struct {
        const char* name;
        std::function<void(testsupport::TestHost&)> input;
    } inputs[] = {
        {"Esc", [](testsupport::TestHost& host) { host.key(VK_ESCAPE); }},
        {"Enter", [](testsupport::TestHost& host) { host.key(VK_RETURN); }},
        {"a click on the slide", [](testsupport::TestHost& host) { host.click(CPoint(600, 400)); }},
    };
    exerciserun::Start({ record }, 1, exerciserun::kReturnToExerciseList);
    m_host.pump();
    CExerCtrlDlg* bar = m_dlg.m_pExerCtrlDlg;
    ASSERT_NE(bar, nullptr);
    for (const auto& input : inputs)
        for (const std::uint64_t moment : { 300u, 2500u, 5000u }) {
            SCOPED_TRACE(std::string(input.name) + " at " + std::to_string(moment) + " ms");
            m_host.advance(1000);
            clickControl(*bar, CExerCtrlDlg::IDC_DEMO);
            ASSERT_FALSE(bar->IsWindowVisible());
            const std::uint64_t started = m_host.clock().now();
            ASSERT_TRUE(runDemonstrationUntil([&] { return m_host.clock().now() - started >= moment; }));
            ASSERT_FALSE(bar->IsWindowVisible()) << "the demonstration is still playing";
            input.input(m_host);
            m_host.pump();
            EXPECT_TRUE(bar->IsWindowVisible());
            ASSERT_NE(g_pCurTM, nullptr);
            EXPECT_EQ(g_pCurTM->m_bDemo, 0);
            EXPECT_EQ(g_pCurTM->m_nCurFrame, 1);
            // Nothing of the replay is left to play on the learner's question.
            m_host.advance(60000);
            m_host.pump();
            EXPECT_EQ(g_pCurTM->m_nCurFrame, 1);
        }
}

}  // namespace
