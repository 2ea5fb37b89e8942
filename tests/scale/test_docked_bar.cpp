// The exercise and exam bars on a real X server of one screen size, an Xvfb of the test's own: where the
// screen leaves a band beside or below the stage, each bar stands docked there, clear of the stage, and keeps
// its place on every frame of a question of several steps played through the window-system entry; where no
// band fits it floats.
//
//   tests_docked_bar --screen WxH [--desktop-factor F] [gtest options]
//
// --desktop-factor is the scale the desktop asks of Qt for the screen (as a desktop sets it for its programs).
#include "ScreenProgram.h"
#include "ExerCtrlDlg.h"
#include "ExerPlayDlg.h"
#include "ExerciseRun.h"
#include "FrameMgr.h"
#include "Input.h"
#include "ItemNames.h"
#include "StageLayout.h"
#include "StudioDlg.h"
#include "TM.h"
#include "Test.h"
#include "Test4Dlg.h"
#include "TestPlayDlg.h"
#include "TestTM.h"
#include "questions/DemoPlayer.h"
#include "support/QtInput.h"
#include "support/TestHost.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using screentest::g_program;
using screentest::g_screen;

// A question of several steps, each a click in a dialog of its own.
constexpr int kQuestion = 3102;

// How each screen of the test has the bar stand: a strip below the stage where only the height leaves a
// band, a column beside it where the width does.
BarDock expectedDock()
{
    return g_screen == QSize(1024, 768) ? BarDock::Strip : BarDock::Column;
}

// The screen as the X server shows it, kept where a failure can be looked at.
void keepScreenOnFailure(const char* name)
{
    if (!testing::Test::HasFailure() && !qEnvironmentVariableIsSet("PELORIN_KEEP_SCREENS"))
        return;
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("pelorin-docked-" + std::string(name) + "-" + std::to_string(g_screen.width()) + "x" +
                               std::to_string(g_screen.height()) + ".png")).string();
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(file));
    std::fprintf(stderr, "the screen: %s\n", file.c_str());
}

CRect placeOf(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    return rect;
}

std::string text(const CRect& r)
{
    return std::to_string(r.left) + ',' + std::to_string(r.top) + ' ' + std::to_string(r.Width()) + 'x' +
           std::to_string(r.Height());
}

CTM* record(int number)
{
    for (CTM* tm : g_arrTM)
        if (tm->m_nTmID == number)
            return tm;
    return nullptr;
}

// Every place the bar stood while the question played, with the frames it stood there on.
class BarWatch {
public:
    explicit BarWatch(const CWnd& bar) : m_bar(bar), m_watch([this] { note(); }) { note(); }
    const std::map<std::string, std::set<int>>& places() const { return m_places; }

private:
    void note()
    {
        if (m_bar.GetSafeHwnd() && m_bar.IsWindowVisible() && g_pCurTM)
            m_places[text(placeOf(m_bar))].insert(g_pCurTM->m_nCurFrame);
    }
    const CWnd& m_bar;
    std::map<std::string, std::set<int>> m_places;
    platform::WindowsWatch m_watch;
};

// The bar docked as the screen allows, wholly on the screen, clear of the stage; each of `buttons` shown
// within it.
void expectDocked(CStageBar& bar, const CWnd& stage, std::initializer_list<int> buttons)
{
    const CRect barPlace = placeOf(bar);
    const CRect stagePlace = placeOf(stage);
    const CRect screen(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(bar.Docking(), expectedDock()) << "bar at " << text(barPlace);
    CRect both;
    EXPECT_FALSE(both.IntersectRect(barPlace, stagePlace)) << text(barPlace) << " over the stage " << text(stagePlace);
    EXPECT_EQ(both.IntersectRect(barPlace, screen) ? both : CRect(), barPlace) << "off the screen: " << text(barPlace);
    for (const int id : buttons) {
        const CWnd* button = bar.GetDlgItem(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_TRUE(button->IsWindowVisible()) << button->GetWindowText();
        EXPECT_EQ(both.IntersectRect(placeOf(*button), barPlace) ? both : CRect(), placeOf(*button))
            << button->GetWindowText() << " outside the bar";
    }
}

// Plays the current question's demonstration through the window-system entry to its last frame; the bar
// stands in one place on every frame.
void expectStillThroughTheQuestion(CStageBar& bar)
{
    auto* question = g_pCurTM;
    ASSERT_NE(question, nullptr);
    ASSERT_EQ(question->m_nID, kQuestion);
    const CRect before = placeOf(bar);
    BarWatch watch(bar);
    demo::play(g_program->host(), *question, testsupport::InputRoute::QtEvents);
    g_program->settle(100);
    ASSERT_EQ(g_pCurTM, question);
    EXPECT_EQ(question->m_nCurFrame, question->m_nFrameCount) << "the question at its end";
    std::set<int> frames;
    for (const auto& [place, on] : watch.places())
        frames.insert(on.begin(), on.end());
    EXPECT_EQ(int(frames.size()), question->m_nFrameCount) << "frames seen";
    ASSERT_EQ(watch.places().size(), 1u) << "the bar moved";
    EXPECT_EQ(watch.places().begin()->first, text(before));
}

TEST(DockedBar, TheExerciseBarStandsInItsBandOnEveryFrame)
{
    ASSERT_TRUE(g_program->ready());
    CTM* question = record(kQuestion);
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(exerciserun::TryBeginRun());
    exerciserun::Start({question}, 1, exerciserun::kReturnToExerciseList);
    g_program->settle();
    CExerCtrlDlg* bar = g_program->main().m_pExerCtrlDlg;
    ASSERT_NE(bar, nullptr);
    expectDocked(*bar, *g_program->main().m_pExerPlayDlg,
                 {CExerCtrlDlg::IDC_PREV, CExerCtrlDlg::IDC_NEXT, CExerCtrlDlg::IDC_REDO, CExerCtrlDlg::IDC_SELECT,
                  CExerCtrlDlg::IDC_FAVORITE, CExerCtrlDlg::IDC_HINT, CExerCtrlDlg::IDC_AUTOSHOW,
                  CExerCtrlDlg::IDC_RETURN, CExerCtrlDlg::IDC_DEMO, CExerCtrlDlg::IDC_INPUT_METHOD,
                  CExerCtrlDlg::IDC_TEXT});
    expectStillThroughTheQuestion(*bar);
    keepScreenOnFailure("exercise");

    // Its return, clicked where the learner sees it, ends the run.
    const CRect returnButton = placeOf(*bar->GetDlgItem(CExerCtrlDlg::IDC_RETURN));
    testsupport::qtinput::press(returnButton.CenterPoint(), platform::MouseButton::Left);
    testsupport::qtinput::release(returnButton.CenterPoint(), platform::MouseButton::Left);
    g_program->settle();
    EXPECT_EQ(g_program->main().m_pExerCtrlDlg, nullptr);
}

TEST(DockedBar, TheExamBarNamesItsItemAndStandsInItsBandOnEveryFrame)
{
    ASSERT_TRUE(g_program->ready());
    CTM* question = record(kQuestion);
    ASSERT_NE(question, nullptr);
    CTest paper;
    paper.m_nID = 1;
    for (int i = 0; i < CTest4Dlg::kMaxItems; ++i) {
        auto* item = new CTestTM;  // the paper owns its items
        item->m_nTmID = kQuestion;
        item->m_pTM = question;
        paper.m_arTestTM.push_back(item);
    }
    g_program->main().m_pTestPlayDlg->BeginExam(&paper);
    g_program->settle();
    CTest4Dlg* bar = g_pTest4Dlg;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetWindowText(), "第1题");
    expectDocked(*bar, *g_program->main().m_pTestPlayDlg,
                 {CTest4Dlg::IDC_PREV, CTest4Dlg::IDC_NEXT, CTest4Dlg::IDC_REDO, CTest4Dlg::IDC_MARK,
                  CTest4Dlg::IDC_SELECT, CTest4Dlg::IDC_END, CTest4Dlg::IDC_HINT, CTest4Dlg::IDC_FAVORITE,
                  CTest4Dlg::IDC_REMAIN, CTest4Dlg::IDC_PROGRESS, CTest4Dlg::IDC_INPUT_METHOD, CTest4Dlg::IDC_TEXT});
    expectStillThroughTheQuestion(*bar);
    keepScreenOnFailure("exam");

    // 下一题, clicked where the learner sees it, names the next item; the bar stays.
    const CRect place = placeOf(*bar);
    const CRect next = placeOf(*bar->GetDlgItem(CTest4Dlg::IDC_NEXT));
    testsupport::qtinput::press(next.CenterPoint(), platform::MouseButton::Left);
    testsupport::qtinput::release(next.CenterPoint(), platform::MouseButton::Left);
    g_program->settle();
    EXPECT_EQ(bar->GetWindowText(), "第2题");
    EXPECT_EQ(text(placeOf(*bar)), text(place));
    // The paper goes with the test: the stage lets its question go first.
    g_program->main().m_pTestPlayDlg->GoToQuestion(1000);
    CTest4Dlg::DiscardExam();
    g_program->main().m_bInExam = FALSE;
}

}  // namespace

int main(int argc, char** argv)
{
    return screentest::runOnScreen(argc, argv, [] {
        return std::make_unique<screentest::Program>(
            "docked", std::vector<std::string> {"dat/tmdb/0000.dat", "dat/tmdb/0001.dat", "dat/common",
                                                runtime::ItemNames::kFile, "pf_blue",
                                                "dat/tmdb/" + std::to_string(kQuestion) + ".dat"});
    });
}
