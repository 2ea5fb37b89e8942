// The main window: its size on each screen, the language check, its painted caption and boxes, full screen
// and back, the keys it keeps from the dialog manager, and the splash window.
#include "support/ChineseSystem.h"
#include "ExerPlayDlg.h"
#include "Gbk.h"
#include "Globals.h"
#include "HtmlDlg.h"
#include "GlobalsCatalogue.h"
#include "Profile.h"
#include "SplashWnd.h"
#include "StudioApp.h"
#include "ExamDlg.h"
#include "StudioDlg.h"
#include "support/CourseFolder.h"
#include "support/HtmlEngineAtStart.h"
#include "support/QtInput.h"
#include "support/ScopedVariable.h"
#include "support/TestHost.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

// An application folder with the sample catalogue and the content folder the course build makes.
class MainWindowFolder : public testsupport::CourseFolder {
public:
    // The build's catalogue file and the pf_blue page folder have to be in place before a window
    // is created over this folder. Tests later delete or read files inside pf_blue, and each run
    // works on its own copy.
    MainWindowFolder() : CourseFolder("pelorin-main")
    {
        copyFromBuild("dat/tmdb/0000.dat");
        copyFromBuild("pf_blue");
    }
};

namespace {

const char* const kResolutionMessage =
    "您的显示器分辨率设置过低，建议不低于1024*768，最低为1024*600，否则程序不能正常使用";
const char* const kLanguageMessage = "您的Windows默认语言不是中文，可能导致题目要求显示为乱码，请在“控制面板”->“区域和"
                                     "语言”中设置语言和区域为“中文”！";

// Compares the whole text, so a box that merely contains the message does not count. The result is
// a number rather than a yes or no, which lets a test demand exactly one box and catch a message
// shown twice.
std::size_t countBoxes(const testsupport::TestHost& host, const std::string& text)
{
    std::size_t n = 0;
    for (const auto& box : host.messageBoxes())
        n += box.text == text;
    return n;
}

// A main window on a screen of the given size, made the way the application makes it (without the loop).
struct MainWindowRun {
    // Runs the whole start-up in the constructor. The outcome goes into created because a fatal
    // gtest assertion cannot be used in a constructor; tests that depend on it assert it
    // themselves.
    MainWindowRun(int width, int height) : host(width, height)
    {
        (void)testsupport::kHtmlEnginePrepared;
        // Both language sources must be replaced before Create, which runs the language check. On
        // a machine that is not Chinese an extra box would otherwise upset the tests that count
        // messages.
        CStudioDlg::s_pfnSystemLanguageId = CStudioDlg::s_pfnUserLocaleId = &chineseLanguageId;
        theApp.m_pMainWnd = &dlg;
        created = dlg.Create(CStudioDlg::IDD, nullptr);
        host.pump();
    }
    ~MainWindowRun()
    {
        // The window is destroyed while the dialog object, its folder and the host still exist.
        // The application pointer and the two static function pointers outlive this object, so
        // they are put back for the next test.
        dlg.DestroyWindow();
        theApp.m_pMainWnd = nullptr;
        CStudioDlg::s_pfnSystemLanguageId = &CStudioDlg::SystemLanguageId;
        CStudioDlg::s_pfnUserLocaleId = &CStudioDlg::UserLocaleId;
    }
    CRect windowRect() const
    {
        CRect r;
        dlg.GetWindowRect(&r);
        return r;
    }

    // Declaration order matters: members are destroyed in reverse, so the dialog goes first, then
    // the folder it reads and writes, and the host last.
    testsupport::TestHost host;
    MainWindowFolder app;
    CStudioDlg dlg;
    bool created { false };
};

}  // namespace

TEST(MainWindow, SizeFollowsTheScreenAndTooSmallScreensAreTold)
{
    // The cases sit on both sides of each limit. At 1024x600 the window is 600 high and nothing is
    // said; one row less brings the message but keeps the height at 600, as does a width of 800.
    // From 601 rows the full height of 688 is used, even though it does not fit until the screen
    // is taller.
    struct Case {
        int width, height;
        int windowHeight;
        bool told;
    } cases[] = { { 1024, 600, 600, false }, { 1024, 599, 600, true }, { 800, 600, 600, true },
                  { 1024, 601, 688, false }, { 1024, 768, 688, false } };
    for (const Case& c : cases) {
        MainWindowRun run(c.width, c.height);
        ASSERT_TRUE(run.created);
        const CRect r = run.windowRect();
        EXPECT_EQ(r.Size(), CSize(1017, c.windowHeight)) << c.width << "x" << c.height;
        EXPECT_EQ(run.dlg.m_rcWindow.Size(), CSize(1017, c.windowHeight));
        // Integer division sets the corner and may make it negative. For 1024x768 it is (7/2,
        // 80/2) = (3, 40); for 1024x601 it is (3, -43), so the window's top lies above the screen.
        EXPECT_EQ(r.TopLeft(), CPoint((c.width - 1017) / 2, (c.height - c.windowHeight) / 2)) << "centred";
        EXPECT_EQ(countBoxes(run.host, kResolutionMessage), c.told ? 1u : 0u) << c.width << "x" << c.height;
        EXPECT_EQ(run.host.messageBoxes().size(), c.told ? 1u : 0u) << "nothing else is said";
    }
}

// A size the screen cannot hold is refused, naming the largest that fits, and the list goes back to the size it
// showed; one it can hold waits for the next start. Both messages say in their caption what they are about.
TEST(MainWindow, TheSizeListRefusesASizeTheScreenCannotHold)
{
    // Set before the run is built so that the value is there during Create, and released after the
    // window has been destroyed.
    const testsupport::ScopedVariable screen("PELORIN_SCREEN", "1366x768");
    MainWindowRun run(1366, 768);
    ASSERT_TRUE(run.created);
    // Boxes are counted from here on, so whatever start-up may have said does not disturb the
    // checks below.
    const std::size_t before = run.host.messageBoxes().size();
    // Setting the element changes the list in the page without telling the dialog; the handler is
    // then called directly, as a choice by the learner would do.
    run.dlg.SetElementValue("scale", "125");
    run.dlg.OnScaleChosen();
    ASSERT_EQ(run.host.messageBoxes().size(), before + 1);
    EXPECT_EQ(run.host.messageBoxes().back().text, "这块屏幕容不下125%的显示比例，最大可选100%。");
    EXPECT_EQ(run.host.messageBoxes().back().caption, "显示比例");
    // Zero is the value from before the choice and stands for the screen's own size. A refusal
    // must leave both the stored option and the list at it, or the two would disagree.
    EXPECT_EQ(run.dlg.m_options.scalePercent, 0) << "nothing is kept";
    EXPECT_EQ(run.dlg.m_strScale, "0") << "the list shows the screen's own size again";

    run.dlg.SetElementValue("scale", "100");
    run.dlg.OnScaleChosen();
    ASSERT_EQ(run.host.messageBoxes().size(), before + 2);
    EXPECT_EQ(run.host.messageBoxes().back().text, "显示比例将在下次启动程序时改为100%。");
    EXPECT_EQ(run.host.messageBoxes().back().caption, "显示比例");
    // An accepted size goes into the options at once although the window keeps its present scale
    // until the next start.
    EXPECT_EQ(run.dlg.m_options.scalePercent, 100);
}

// MainWindowRun cannot be used here because its constructor installs the Chinese language
// functions before Create. The test therefore repeats its set-up and clean-up by hand for each
// pair.
TEST(MainWindow, LanguageOtherThanChineseOnEitherSideIsTold)
{
    // These are static because the lambdas below must convert to plain function pointers and so
    // cannot capture anything.
    static int systemLanguage = 0;
    static int userLocale = 0;
    struct Case {
        int system, user;
        // 2052 is the Windows identifier for Chinese in China and 1033 the one for English in the
        // United States. One foreign side is enough for the message, and two foreign sides still
        // give a single box.
        bool told;
    } cases[] = { { 2052, 2052, false }, { 2052, 1033, true }, { 1033, 2052, true }, { 1033, 1033, true } };
    for (const Case& c : cases) {
        systemLanguage = c.system;
        userLocale = c.user;
        testsupport::TestHost host(1024, 768);
        MainWindowFolder app;
        // Installed before the dialog is created, since the box is looked for as soon as Create
        // returns.
        CStudioDlg::s_pfnSystemLanguageId = [] { return systemLanguage; };
        CStudioDlg::s_pfnUserLocaleId = [] { return userLocale; };
        CStudioDlg dlg;
        theApp.m_pMainWnd = &dlg;
        ASSERT_TRUE(dlg.Create(CStudioDlg::IDD, nullptr));
        EXPECT_EQ(countBoxes(host, kLanguageMessage), c.told ? 1u : 0u) << c.system << "/" << c.user;
        dlg.DestroyWindow();
        theApp.m_pMainWnd = nullptr;
        CStudioDlg::s_pfnSystemLanguageId = &CStudioDlg::SystemLanguageId;
        CStudioDlg::s_pfnUserLocaleId = &CStudioDlg::UserLocaleId;
    }
    // The identifier depends on the territory as well as the language: Chinese in Taiwan must not
    // yield 2052.
    EXPECT_EQ(CStudioDlg::LanguageIdOf(QLocale(QLocale::Chinese, QLocale::China)), 2052);
    EXPECT_NE(CStudioDlg::LanguageIdOf(QLocale(QLocale::Chinese, QLocale::Taiwan)), 2052);
    EXPECT_NE(CStudioDlg::LanguageIdOf(QLocale(QLocale::English, QLocale::UnitedStates)), 2052);
}

TEST(MainWindow, ClientAreaLiesBelowThePaintedCaptionAndThePagesStandThere)
{
    MainWindowRun run(1024, 768);
    const CRect window = run.windowRect();
    CPoint origin(0, 0);
    run.dlg.ClientToScreen(&origin);
    // The client area starts after a 2-pixel border and a 47-pixel caption. With the window at (3,
    // 40) that is screen point (5, 89).
    EXPECT_EQ(origin, CPoint(window.left + 2, window.top + 2 + 47));
    CRect client;
    run.dlg.GetClientRect(&client);
    // Borders on both sides and the caption are taken off the window size: 1017 - 4 = 1013 wide
    // and 688 - 51 = 637 high.
    EXPECT_EQ(client.Size(), CSize(1017 - 4, 688 - 2 - 47 - 2));

    // The app's own panes and the index page: made, hidden, at their places (the study-mode pages have their
    // own test with the pages' events).
    struct Case {
        CStudioDlg::Page page;
        // Left, top, right and bottom in client coordinates. The left and right panes overlap by
        // two columns, from 250 to 252.
        CRect place;
    } cases[] = { { CStudioDlg::Page::Left, { 4, 42, 252, 604 } },
                  { CStudioDlg::Page::Right, { 250, 42, 1013, 604 } },
                  { CStudioDlg::Page::Index, { 2, 42, 1015, 604 } } };
    for (const Case& c : cases) {
        CWnd* page = run.dlg.PageWindow(c.page);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->IsWindowVisible());
        CRect r;
        page->GetWindowRect(&r);
        // GetWindowRect answers in screen coordinates, so the rectangle is converted before it is
        // compared with the table.
        run.dlg.ScreenToClient(&r);
        EXPECT_EQ(r, c.place);
    }

    run.dlg.ShowOnlyPage(run.dlg.PageWindow(CStudioDlg::Page::Right));
    EXPECT_TRUE(run.dlg.m_pRightHtmlDlg->IsWindowVisible());
    run.dlg.ShowLeftPane();
    // A null page means that no page stays: the right page from the first call and the left pane
    // shown after it must both be gone.
    run.dlg.ShowOnlyPage(nullptr);
    for (std::size_t i = 0; i < CStudioDlg::kPageCount; ++i) {
        // PageWindow may return null for a page number, and such entries are skipped.
        if (CWnd* page = run.dlg.PageWindow(CStudioDlg::Page(i))) {
            EXPECT_FALSE(page->IsWindowVisible()) << i;
        }
    }
}

TEST(MainWindow, CaptionBoxesCloseMinimiseAndRefuseDuringAnExam)
{
    MainWindowRun run(1024, 768);
    const CRect window = run.windowRect();
    // The boxes are kept in screen coordinates, measured from the window's right edge. With the
    // window spanning 3 to 1020, the close box runs from 978 to 1012 and the minimise box from 940
    // to 974, leaving four columns between them.
    EXPECT_EQ(run.dlg.m_rcCloseBox, CRect(window.right - 2 - 40, window.top + 5, window.right - 2 - 6, window.top + 30));
    EXPECT_EQ(run.dlg.m_rcMinBox, CRect(window.right - 2 - 78, window.top + 5, window.right - 2 - 44, window.top + 30));

    // During an exam the close box must answer with a message and leave the window open, while the
    // minimise box keeps working.
    run.dlg.m_bInExam = TRUE;
    run.host.click(run.dlg.m_rcCloseBox.CenterPoint());
    run.host.pump();
    EXPECT_EQ(countBoxes(run.host, "请先交卷，再退出程序！"), 1u);
    EXPECT_TRUE(run.dlg.IsWindowVisible()) << "the exam keeps the program running";

    run.host.click(run.dlg.m_rcMinBox.CenterPoint());
    run.host.pump();
    EXPECT_TRUE(run.dlg.IsIconic());
    run.dlg.ShowWindow(SW_RESTORE);
    EXPECT_EQ(run.windowRect(), window);
    CRect client;
    run.dlg.GetClientRect(&client);
    // Restoring has to work out the client area anew; a height of 688 would mean the borders and
    // caption had been forgotten.
    EXPECT_EQ(client.Height(), 688 - 51) << "restored below its own caption again";

    run.dlg.m_bInExam = FALSE;
    // The player's and the exam page's own check boxes are what is written, whatever the window read at
    // start-up.
    run.dlg.m_options.autoNext = 0;
    // Each option is given the opposite value of its check box below. The file then shows which of
    // the two was written: the boxes give 1, 0, 1, 0, the options would give 0, 1, 0, 1.
    run.dlg.m_options.autoHelp = 1;
    run.dlg.m_options.needLogin = 0;
    run.dlg.m_options.showHelp = 1;
    run.dlg.m_pExerPlayDlg->m_bAutoNext = 1;
    run.dlg.m_pExerPlayDlg->m_bAutoHelp = 0;
    run.dlg.m_pExamDlg->m_bLogin = 1;
    run.dlg.m_pExamDlg->m_bShowHelp = 0;
    run.host.click(run.dlg.m_rcCloseBox.CenterPoint());
    run.host.pump();
    const std::string cfg = (run.app.root() / "cfg.ini").string();
    const std::pair<const char*, const char*> written[] = {
        { "ExerPlay", "AutoNext" }, { "ExerPlay", "AutoHelp" }, { "Test", "NeedLogin" }, { "Test", "ShowHelp" },
    };
    const char* expected[] = { "1", "0", "1", "0" };
    for (std::size_t i = 0; i < std::size(written); ++i)
        EXPECT_EQ(GetPrivateProfileString(written[i].first, written[i].second, "missing", cfg), expected[i])
            << written[i].second;
}

TEST(MainWindow, DraggedByItsCaption)
{
    MainWindowRun run(1024, 768);
    const CRect before = run.windowRect();
    // The grip is 20 rows down, inside the 47-row caption, and far to the left of both boxes, so
    // the press starts a drag and hits no button.
    const CPoint grip(before.left + 400, before.top + 20);
    run.host.press(grip);
    run.host.moveTo(CPoint(grip.x + 50, grip.y + 30));
    run.host.release(CPoint(grip.x + 50, grip.y + 30));
    run.host.pump();
    const CRect after = run.windowRect();
    EXPECT_EQ(after.TopLeft(), CPoint(before.left + 50, before.top + 30));
    // The boxes are in screen coordinates and have to move with the window, or later clicks would
    // be tested against the old place.
    EXPECT_EQ(run.dlg.m_rcCloseBox.TopLeft(), CPoint(after.right - 42, after.top + 5)) << "boxes follow";
}

// Alt+F4 or the title bar's close reach the program as the window system's close request to its one native
// window: the main window answers it as its close box, and the native window never goes out of sight.
TEST(MainWindow, DesktopCloseRequestTakesTheCloseBoxWay)
{
    // Each case needs a fresh run because the second one really closes the window.
    for (const bool inExam : { true, false }) {
        SCOPED_TRACE(inExam ? "during an exam" : "at the home page");
        MainWindowRun run(1024, 768);
        run.dlg.m_bInExam = inExam;
        // The request is refused in both cases. The main window decides for itself what to do, and
        // the pump afterwards lets it act.
        EXPECT_FALSE(testsupport::qtinput::closeRequest()) << "the host never closes by itself";
        run.host.pump();
        EXPECT_TRUE(run.host.host().isVisible());
        EXPECT_EQ(countBoxes(run.host, "请先交卷，再退出程序！"), inExam ? 1u : 0u);
        EXPECT_EQ(bool(run.dlg.IsWindowVisible()), inExam) << "the window closes only outside an exam";
        const std::string cfg = (run.app.root() / "cfg.ini").string();
        // The key is absent from the file until the options are saved, so finding it proves that
        // closing went through the saving step.
        EXPECT_EQ(GetPrivateProfileString("Test", "NeedLogin", "missing", cfg) != "missing", !inExam)
            << "the options are written as the window closes";
    }
}

// A second start brings the first copy into view, whatever the learner left of it.
TEST(MainWindow, SecondStartBringsAHiddenOrMinimisedWindowIntoView)
{
    struct Case {
        const char* name;
        // Two layers can be out of sight independently: the native host window and the main window
        // inside it. Bringing the program forward must undo either one or both together.
        bool hideHost, minimiseHost, hideWindow, minimiseWindow;
    } cases[] = {
        { "host hidden", true, false, false, false },
        { "host minimised", false, true, false, false },
        { "window hidden", false, false, true, false },
        { "window minimised", false, false, false, true },
        { "everything", true, true, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowRun run(1024, 768);
        run.dlg.ShowWindow(SW_SHOW);
        DesktopHost& host = run.host.host();
        // The minimised flag is added to the present state, leaving the host's other state flags
        // as they are.
        if (c.minimiseHost)
            host.setWindowState(host.windowState() | Qt::WindowMinimized);
        if (c.hideHost)
            host.hide();
        if (c.hideWindow)
            run.dlg.ShowWindow(SW_HIDE);
        if (c.minimiseWindow)
            run.dlg.ShowWindow(SW_MINIMIZE);
        CStudioApp::BringMainWindowForward();
        run.host.pump();
        EXPECT_TRUE(host.isVisible());
        EXPECT_FALSE(host.isMinimized());
        EXPECT_TRUE(run.dlg.IsWindowVisible());
        EXPECT_FALSE(run.dlg.IsIconic());
    }
}

TEST(MainWindow, FullScreenCoversTheScreenAndRestoreReturnsWhereTheLearnerLeftIt)
{
    for (CSize screen : { CSize(1024, 768), CSize(1280, 800) }) {
        MainWindowRun run(screen.cx, screen.cy);
        // A place other than the centred start position, so that restoring to the default place
        // would be noticed.
        run.dlg.MoveWindow(10, 20, 1017, 688);
        run.dlg.EnterFullScreen();
        // The borders lie just off the screen on three sides. At the top, -44 + 2 + 47 = 5, which
        // is the row where the client area begins.
        EXPECT_EQ(run.windowRect(), CRect(-2, -44, screen.cx + 2, screen.cy + 2)) << screen.cx;
        CPoint origin(0, 0);
        run.dlg.ClientToScreen(&origin);
        EXPECT_EQ(origin, CPoint(0, 5)) << "the client area starts at screen row 5";
        // m_rcWindow still holds the rectangle from before full screen; RestoreMainWindow returns
        // the window to it.
        EXPECT_EQ(run.dlg.m_rcWindow, CRect(10, 20, 1027, 708));
        EXPECT_TRUE(run.dlg.IsWindowVisible());

        // Deleted first, so that its existence after the restore can come only from a new write.
        fs::remove(run.app.root() / "pf_blue" / ".home.htm");
        run.dlg.RestoreMainWindow();
        EXPECT_EQ(run.windowRect(), CRect(10, 20, 1027, 708));
        EXPECT_TRUE(fs::exists(run.app.root() / "pf_blue" / ".home.htm")) << "the home page is written afresh";
    }
}

TEST(MainWindow, HomePageFileIsGbkWithLineEndsOfTextMode)
{
    // The flag is read while the window is being made, so it is set before the run and cleared
    // straight after, as it is a global shared with other tests.
    g_bNoVideo = 1;
    MainWindowRun run(1024, 600);
    g_bNoVideo = 0;
    // Opened in binary so that the CR LF pairs reach the check unchanged. The text searched for is
    // converted from UTF-8 to GBK to match the file's bytes.
    std::ifstream in(run.app.root() / "pf_blue" / ".home.htm", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string file = bytes.str();
    EXPECT_NE(file.find(gbk::fromUtf8("alt=\"我要练习\">\r\n")), std::string::npos);
    EXPECT_EQ(file.find("ButtonVideo"), std::string::npos) << "no video folder";
    EXPECT_EQ(file.find("ButtonKSDG"), std::string::npos) << "no record database";
    EXPECT_NE(file.find("height=\"468\""), std::string::npos) << "a 600-pixel window";
}

TEST(MainWindow, KeysTheWindowKeepsToItself)
{
    MainWindowRun run(1024, 768);
    run.dlg.ShowWindow(SW_SHOW);
    // Builds the message by hand so that PreTranslateMessage can be asked directly; a true result
    // means the key was used up and goes no further.
    auto message = [&](UINT id, UINT vk) {
        MSG msg;
        msg.hwnd = run.dlg.m_hWnd;
        msg.message = id;
        msg.wParam = vk;
        return msg;
    };
    // Function keys in the window's own page never reach the browser; Alt combinations go nowhere.
    for (UINT vk : { UINT(VK_F1), UINT(VK_F5), UINT(VK_F12) }) {
        MSG msg = message(WM_KEYDOWN, vk);
        EXPECT_TRUE(run.dlg.PreTranslateMessage(&msg)) << vk;
    }
    MSG alt = message(WM_SYSKEYDOWN, 'X');
    EXPECT_TRUE(run.dlg.PreTranslateMessage(&alt));

    // Enter and Esc never close the main window.
    run.dlg.SetFocus();
    // Enter and Esc close an MFC dialog by default. Each key is tried twice, through the host's
    // input and straight through PreTranslateMessage, and the return value is ignored because what
    // counts is that the window stays.
    for (UINT vk : { UINT(VK_RETURN), UINT(VK_ESCAPE) }) {
        run.host.key(vk);
        run.host.pump();
        MSG msg = message(WM_KEYDOWN, vk);
        run.dlg.PreTranslateMessage(&msg);
        run.host.pump();
        EXPECT_TRUE(run.dlg.IsWindowVisible()) << vk;
    }
}

// --- splash window -------------------------------------------------------------------------------------------

class SplashTest : public ::testing::Test {
protected:
    // The splash is switched on for these tests alone and off again afterwards. TearDown also
    // hides one left by a failed test, while the host it stands on still exists.
    void SetUp() override { CSplashWnd::EnableSplashScreen(TRUE); }
    void TearDown() override
    {
        if (CSplashWnd::s_pSplashWnd)
            CSplashWnd::s_pSplashWnd->HideSplash();
        CSplashWnd::EnableSplashScreen(FALSE);
    }
    static MSG press(UINT message)
    {
        MSG msg;
        msg.message = message;
        return msg;
    }

    testsupport::TestHost host { 1024, 768 };
    MainWindowFolder app;
};

TEST_F(SplashTest, LeavesAfter750Milliseconds)
{
    CSplashWnd::ShowSplash(nullptr);
    CSplashWnd* splash = CSplashWnd::s_pSplashWnd;
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->IsWindowVisible());
    CRect r;
    splash->GetWindowRect(&r);
    EXPECT_EQ(r.CenterPoint(), CPoint(512, 384)) << "centred on the screen";

    // The same pointer must remain, so a repeated call neither replaces the window nor creates a
    // second one.
    CSplashWnd::ShowSplash(nullptr);
    EXPECT_EQ(CSplashWnd::s_pSplashWnd, splash) << "a second call does nothing";

    // Time is advanced to one millisecond before the limit and then over it, which pins the delay
    // to exactly 750.
    host.advance(749);
    EXPECT_NE(CSplashWnd::s_pSplashWnd, nullptr);
    host.advance(1);
    host.pump();
    EXPECT_EQ(CSplashWnd::s_pSplashWnd, nullptr);
}

TEST_F(SplashTest, FirstPressRemovesItAndIsConsumed)
{
    // A mouse press, a key press and a press outside the client area are tried in turn. Each pass
    // needs a new splash because the one before has been removed.
    for (UINT first : { UINT(WM_LBUTTONDOWN), UINT(WM_KEYDOWN), UINT(WM_NCRBUTTONDOWN) }) {
        CSplashWnd::ShowSplash(nullptr);
        ASSERT_NE(CSplashWnd::s_pSplashWnd, nullptr);
        for (UINT passing : { UINT(WM_KEYUP), UINT(WM_MOUSEMOVE), UINT(WM_LBUTTONUP) }) {
            MSG msg = press(passing);
            EXPECT_FALSE(CSplashWnd::FilterAppMessage(&msg)) << passing;
        }
        EXPECT_NE(CSplashWnd::s_pSplashWnd, nullptr) << "releases and moves leave it";
        MSG msg = press(first);
        EXPECT_TRUE(CSplashWnd::FilterAppMessage(&msg)) << "the press goes nowhere else";
        host.pump();
        EXPECT_EQ(CSplashWnd::s_pSplashWnd, nullptr);
        // With the splash gone, the same message must pass through the filter; otherwise the
        // program would lose input.
        MSG next = press(first);
        EXPECT_FALSE(CSplashWnd::FilterAppMessage(&next)) << "the next press reaches the program";
    }
}

TEST_F(SplashTest, NoPictureNoWindow)
{
    // Without its bitmap the splash is left out and the pointer stays null, so callers must not
    // count on a window after ShowSplash.
    fs::remove(app.root() / "pf_blue" / "img" / "prepare.bmp");
    CSplashWnd::ShowSplash(nullptr);
    EXPECT_EQ(CSplashWnd::s_pSplashWnd, nullptr);
}

TEST(MainWindow, CarriesTheProgramIconInBothSizes)
{
    MainWindowRun run(1024, 768);
    ASSERT_TRUE(run.created);
    // The icon is read from the outer widget, and both sizes must be present in it as separate
    // pictures, not merely scaled from one.
    const QIcon icon = run.dlg.outerWidget()->windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}
