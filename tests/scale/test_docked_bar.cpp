// The exercise and exam bars on a real X server of one screen size, an Xvfb of the test's own: where the
// screen leaves a band beside or below the stage, each bar stands docked there, clear of the stage, and keeps
// its place on every frame of a question of several steps played through the window-system entry; where no
// band fits it floats.
//
//   tests_docked_bar --screen WxH [--desktop-factor F] [gtest options]
//
// --desktop-factor is the scale the desktop asks of Qt for the screen (as a desktop sets it for its programs).
#include "CommonArchives.h"
#include "ExerCtrlDlg.h"
#include "ExerPlayDlg.h"
#include "ExerciseRun.h"
#include "FrameMgr.h"
#include "HtmlScheme.h"
#include "Input.h"
#include "ItemNames.h"
#include "ScreenScale.h"
#include "ProcessEnvironment.h"
#include "StageLayout.h"
#include "StudioApp.h"
#include "StudioDlg.h"
#include "TM.h"
#include "Test.h"
#include "Test4Dlg.h"
#include "TestPlayDlg.h"
#include "TestTM.h"
#include "TimerQueue.h"
#include "questions/DemoPlayer.h"
#include "support/ChineseSystem.h"
#include "support/CourseFolder.h"
#include "support/HtmlTestEngine.h"
#include "support/QtInput.h"
#include "support/TestHost.h"
#include "support/XServer.h"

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

QSize g_screen;
double g_desktopFactor = 1.0;

// A question of several steps, each a click in a dialog of its own.
constexpr int kQuestion = 3102;

// How each screen of the test has the bar stand: a strip below the stage where only the height leaves a
// band, a column beside it where the width does.
BarDock expectedDock()
{
    return g_screen == QSize(1024, 768) ? BarDock::Strip : BarDock::Column;
}

std::string g_executable;
std::string executableInCourse()
{
    return g_executable;
}

// The program as it starts on the display, on a course folder with the played question.
class Program {
public:
    Program()
    {
        for (const char* file : {"dat/tmdb/0000.dat", "dat/tmdb/0001.dat", "dat/common", runtime::ItemNames::kFile, "pf_blue"})
            m_course.copyFromBuild(file);
        m_course.copyFromBuild("dat/tmdb/" + std::to_string(kQuestion) + ".dat");
        g_executable = (m_course.root() / "pelorin").string();
        CStudioApp::s_pfnExecutablePath = &executableInCourse;
        runtime::InstallArchiveReader();
        html::setApplicationFolderSource([] { return g_strAppPath; });
        testsupport::ensureApplication();
        screenscale::Apply(theApp.ChooseScale(screenscale::Measure()));
        m_host = std::make_unique<testsupport::TestHost>(testsupport::TestHost::WholeScreen {});
        Globals::OpenConnection();
        m_dlg = std::make_unique<CStudioDlg>();
        m_ready = createStudioOnChineseSystem(*m_dlg, *m_host, "docked");
        settle();
    }
    ~Program()
    {
        CTest4Dlg::DiscardExam();
        closeStudio(*m_dlg);
        m_dlg.reset();
        CStudioApp::s_pfnExecutablePath = nullptr;
        m_host.reset();
    }

    bool ready() const { return m_ready; }
    testsupport::TestHost& host() { return *m_host; }
    CStudioDlg& main() { return *m_dlg; }

    // Runs the UI thread a moment, the clock moved to each due timer, so that what a show starts is drawn.
    void settle(int ms = 300)
    {
        QElapsedTimer patience;
        patience.start();
        while (patience.elapsed() < ms) {
            m_host->pump();
            if (const auto due = TimerQueue::instance().nextDue(); due && *due <= m_host->clock().now() + 50)
                m_host->advance(*due > m_host->clock().now() ? *due - m_host->clock().now() : 0);
        }
    }

private:
    testsupport::CourseFolder m_course { "pelorin-docked" };
    std::unique_ptr<testsupport::TestHost> m_host;
    std::unique_ptr<CStudioDlg> m_dlg;
    bool m_ready { false };
};

std::unique_ptr<Program> g_program;

class ProgramCloser : public ::testing::EmptyTestEventListener {
    void OnTestProgramEnd(const ::testing::UnitTest&) override { g_program.reset(); }
};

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

bool takeArguments(int& argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--screen" && i + 1 < argc) {
            int w = 0, h = 0;
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) == 2)
                g_screen = QSize(w, h);
        } else if (arg == "--desktop-factor" && i + 1 < argc) {
            g_desktopFactor = std::atof(argv[++i]);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return g_screen.isValid() && g_desktopFactor > 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!takeArguments(argc, argv)) {
        std::fprintf(stderr, "usage: %s --screen WxH [--desktop-factor F] [gtest options]\n", argv[0]);
        return 2;
    }
    ::testing::InitGoogleTest(&argc, argv);
    const testsupport::XServer server(g_screen);
    if (server.display().empty()) {
        std::fprintf(stderr, "no X server: Xvfb did not start (scripts/setup installs it)\n");
        return 1;
    }
    qputenv("DISPLAY", QByteArray::fromStdString(server.display()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("PELORIN_SCREEN");
    if (g_desktopFactor != 1.0)
        qputenv("QT_SCREEN_SCALE_FACTORS", QByteArray::number(g_desktopFactor));
    platform::prepareProcessEnvironment();   // as the program's entry does, before the application
    testsupport::prepareHtmlEngineForTests();
    g_program = std::make_unique<Program>();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramCloser);
    const int result = RUN_ALL_TESTS();
    g_program.reset();
    testsupport::closeApplication();
    return result;
}
