// The application's start-up and shut-down, run for real on a temporary application folder: trace lines,
// the single-instance test, the run's login row and what a run without a database does.
#include "ConfigFile.h"
#include "Database.h"
#include "Gbk.h"
#include "Globals.h"
#include "GlobalsCatalogue.h"
#include "InstanceLink.h"
#include "InstanceRecord.h"
#include "KM.h"
#include "Profile.h"
#include "StudioApp.h"
#include "TimeText.h"
#include "support/CourseFolder.h"
#include "support/HtmlEngineAtStart.h"
#include "support/QtInput.h"
#include "support/TestHost.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kStartTime = 1765500000;  // a fixed start so the run identifier is known

// Gives the same second on every call, so the session identifier and the f_start column can be
// compared exactly instead of within a tolerance.
std::int64_t fixedClock()
{
    return kStartTime;
}

// A function address carries no state, so the fixture's folder reaches testExecutablePath()
// through this variable. SetUp() fills it anew for each test's own temporary folder.
std::string g_exePath;

std::string testExecutablePath()
{
    return g_exePath;
}

}  // namespace

class StartupTest : public ::testing::Test {
protected:
    // Only the catalogue file is copied here. The database template is left out on purpose, so a
    // test starts without a database unless it calls installTemplateDatabase() before
    // runProgram().
    void SetUp() override
    {
        (void)testsupport::kHtmlEnginePrepared;
        m_course.copyFromBuild("dat/tmdb/0000.dat");
        // Nothing creates a file at this path. What counts is its parent, the temporary folder,
        // where the tests later look for pf_blue, oprecord.mdb and cfg.ini.
        g_exePath = (m_root / "pelorin").string();
        CStudioApp::s_pfnExecutablePath = &testExecutablePath;
        timetext::setClockFunction(&fixedClock);
    }

    // These are process-wide, so a value left behind would leak into the next test. TearDown()
    // runs before the fixture's members are destroyed: the connection is dropped while the folder
    // still exists, and CourseFolder's destructor afterwards puts back the g_strAppPath it had
    // saved.
    void TearDown() override
    {
        CStudioApp::s_pfnExecutablePath = nullptr;
        CStudioApp::s_pfnStartSockets = nullptr;
        timetext::setClockFunction(nullptr);
        FreeCatalogue();
        g_pConnection.reset();
        g_strAppPath.clear();
        g_strSessionID.clear();
    }

    void installTemplateDatabase()
    {
        m_course.copyFromBuild("dat/tmdb/0001.dat");
    }

    // Runs the whole program: the main window is closed as soon as its modal loop runs, by `close` when
    // given. A run that `close` leaves going is ended with WM_CLOSE after a while, and tells so.
    BOOL runProgram(const std::function<void()>& close = {}, bool* outlivedClose = nullptr)
    {
        // InitInstance() does not return while the main window's modal loop runs, so the closing
        // has to come from a timer that this loop itself serves. The callback holds references to
        // locals, which is sound because the timer ends with this function.
        QTimer closer;
        closer.setInterval(5);
        QElapsedTimer sinceClose;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            CWnd* main = AfxGetMainWnd();
            if (!main || !main->GetSafeHwnd())
                return;
            // The window has a handle before it is shown, so visibility marks the end of
            // initialisation. Once `close` has been called the test no longer applies; otherwise a
            // window that hid but kept its loop running would never reach the WM_CLOSE below.
            if (!sinceClose.isValid() && !main->IsWindowVisible())
                return;  // still initialising
            // A valid sinceClose means `close` has been called, so it is called once only. Later
            // ticks just wait until kPatienceMs has passed. Without a `close`, the first tick that
            // finds the window visible goes straight to WM_CLOSE.
            if (!sinceClose.isValid() && close) {
                sinceClose.start();
                close();
            } else if (!close || sinceClose.elapsed() > testsupport::kPatienceMs) {
                if (outlivedClose)
                    *outlivedClose = bool(close);
                // Posted rather than sent, so this callback returns before the window handles the
                // message. Stopping the timer keeps a second WM_CLOSE from following.
                main->PostMessage(WM_CLOSE);
                closer.stop();
            }
        });
        closer.start();
        BOOL result = theApp.InitInstance();
        // Called whatever InitInstance() returned, as MFC's own entry function does, so the tests
        // also cover the shut-down of a start that failed or stopped early.
        theApp.ExitInstance();
        return result;
    }

    // The file is named after the run's session identifier, so call this after runProgram() and
    // before TearDown() clears it. The text is converted from GBK so that lines compare with the
    // UTF-8 literals here. A missing file gives an empty list.
    std::vector<std::string> traceLines() const
    {
        std::ifstream in(m_root / "pf_blue" / (g_strSessionID + ".txt"), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::string text = gbk::toUtf8(bytes.str());
        std::vector<std::string> lines;
        std::size_t start = 0;
        // Splits at CR LF: for "a\r\nb\r\n" the ends are 1 and 4 and the starts 0, 3 and 6. Text
        // after the last CR LF is dropped.
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }

    // Opens a connection of its own, as the program's may be closed by now. The query must name
    // its result n; -1 means that no row came back, which keeps it apart from a count of 0.
    std::int64_t countRows(const char* sql)
    {
        auto connection = db::Connection::open((m_root / "oprecord.mdb").string());
        db::Recordset rows;
        EXPECT_TRUE(connection && rows.open(*connection, sql));
        return rows.isEOF() ? -1 : rows.getInt("n");
    }

    testsupport::TestHost m_host { 1024, 768 };
    testsupport::CourseFolder m_course { "pelorin-start" };
    // Copied from m_course, so it has to be declared after it: members are initialised in the
    // order of declaration.
    fs::path m_root { m_course.root() };
};

namespace {

// Compared character by character, odd punctuation included. The last entry is also where the
// trace of a second copy ends.
const std::vector<std::string> kStartupTrace = {
    "CStudioApp::CStudioApp exited ok!",
    "InitCommonControlsEx(&InitCtrls)!",
    "CWinApp::InitInstance()!",
    "AfxOleInit();!",
    "AfxEnableControlContainer()!",
    "SetRegistryKey(_T(vyq));",
    "GetModuleFileName(NULL,szExePath,MAX_PATH);",
    "Globals::OpenConnection()!",
};

// Matches a whole line, not a part of one.
bool contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST_F(StartupTest, FullRunTracesEveryStepAndRecordsTheRun)
{
    installTemplateDatabase();
    EXPECT_FALSE(runProgram()) << "the program never runs a loop of its own";

    std::vector<std::string> lines = traceLines();
    // Stops the test here if the trace is too short, because the checks below index the list
    // directly. With eight leading lines, the next two stand at 8 and 9.
    ASSERT_GE(lines.size(), kStartupTrace.size() + 3);
    // The lines written before the application folder was known lead the file, in their order.
    for (std::size_t i = 0; i < kStartupTrace.size(); ++i)
        EXPECT_EQ(lines[i], kStartupTrace[i]) << "line " << i;
    EXPECT_EQ(lines[8], "isRunning()!");
    EXPECT_EQ(lines[9], "CSplashWnd::EnableSplashScreen(TRUE)!");
    // The main window's initialisation, in its order: home page, course and records, the twelve pages.
    const std::vector<std::string> mainWindowTrace = {
        "CStudioDlg::Refresh()!",         "Refresh();!",
        "Globals::LoadKMFromXML();!",     "Globals::loadVideoStatus();!",
        "Globals::loadTMStatus();!",      "Globals::loadTestStatus();!",
        "Globals::m_pLeftHtmlDlg();!",    "Globals::m_pRightHtmlDlg();!",
        "Globals::m_pIndexDlg();!",       "Globals::m_pPlanDlg();!",
        "Globals::m_pVideoDlg();!",       "Globals::m_pVideoPlayDlg();!",
        "Globals::m_pExerDlg();!",        "Globals::m_pExamDlg();!",
        "Globals::m_pTestPlayDlg();!",    "Globals::m_pExerPlayDlg();!",
        "Globals::m_pFavoriteDlg();!",    "Globals::m_pErrorDlg();!",
        "Globals::loadTestStatus();!",    // again, once the version check is under way
    };
    // The block may start anywhere, but its lines must be adjacent: a new trace line in the middle
    // of the initialisation fails this check.
    EXPECT_NE(std::search(lines.begin(), lines.end(), mainWindowTrace.begin(), mainWindowTrace.end()), lines.end());

    EXPECT_TRUE(fs::exists(m_root / "oprecord.mdb")) << "copied from the template";
    // The offsets 0, 5, 8, 11, 14 and 17 pick the digit groups out of the formatted time and skip
    // the separators, giving eight digits, a dash and six digits. Going through formatLocalTime()
    // keeps the expectation right in any time zone.
    EXPECT_EQ(g_strSessionID, "vyq" + timetext::formatLocalTime(kStartTime).substr(0, 4) +
                                         timetext::formatLocalTime(kStartTime).substr(5, 2) +
                                         timetext::formatLocalTime(kStartTime).substr(8, 2) + "-" +
                                         timetext::formatLocalTime(kStartTime).substr(11, 2) +
                                         timetext::formatLocalTime(kStartTime).substr(14, 2) +
                                         timetext::formatLocalTime(kStartTime).substr(17, 2));
    EXPECT_EQ(countRows(("select count(*) as n from tb_op_login where f_sessionid = '" + g_strSessionID +
                         "' and f_kmid = 1 and f_userid = 'default' and f_jifen = 1 and f_start = '" +
                         timetext::formatLocalTime(kStartTime) + "'")
                            .c_str()),
              1);
    EXPECT_EQ(countRows("select count(*) as n from tb_rawdata where f_id = 0"), 0)
        << "the window's row goes with the window";
    EXPECT_EQ(countRows("select count(*) as n from tb_st_tm"), 455) << "every question gets its status row";
    EXPECT_FALSE(fs::exists(m_root / "pf_blue" / ".tm.st")) << "with a database the text files stay unused";

    // Closing the main window keeps the learner's options.
    std::string cfg = (m_root / "cfg.ini").string();
    // The default "missing" tells a key that was never written from one stored as "0".
    EXPECT_EQ(GetPrivateProfileString("ExerPlay", "AutoNext", "missing", cfg), "0");
    EXPECT_EQ(GetPrivateProfileString("Test", "ShowHelp", "missing", cfg), "0");
}

// Alt+F4 or the title bar's close end the program as its close box does: the run is recorded, the options
// are kept and nothing stays running out of sight.
TEST_F(StartupTest, DesktopCloseRequestEndsTheRun)
{
    installTemplateDatabase();
    // Written only when the WM_CLOSE fallback fires, so it must start as false.
    bool outlived = false;
    EXPECT_FALSE(runProgram([] { testsupport::qtinput::closeRequest(); }, &outlived));
    EXPECT_FALSE(outlived) << "the close request alone ended the main window's loop";
    EXPECT_TRUE(m_host.host().isVisible()) << "the native window never hid while the program ran on";
    EXPECT_EQ(countRows("select count(*) as n from tb_op_login"), 1);
    EXPECT_EQ(GetPrivateProfileString("Test", "ShowHelp", "missing", (m_root / "cfg.ini").string()), "0");
}

TEST_F(StartupTest, RunWithoutDatabaseUsesTheTextFiles)
{
    // No template was installed, so there is nothing to make oprecord.mdb from.
    EXPECT_FALSE(runProgram());
    std::vector<std::string> lines = traceLines();
    EXPECT_TRUE(contains(lines, "打开题库oprecord.mdb失败"));
    EXPECT_TRUE(contains(lines, "isRunning()!")) << "without a database there is no single-instance test";
    EXPECT_FALSE(fs::exists(m_root / "oprecord.mdb"));
    EXPECT_TRUE(fs::exists(m_root / "pf_blue" / ".tm.st"));
    EXPECT_TRUE(fs::exists(m_root / "pf_blue" / ".test.st"));
}

TEST_F(StartupTest, SecondCopyBringsTheFirstForwardAndTouchesNothing)
{
    installTemplateDatabase();
    // The first copy: a window token in row 0 and a copy answering behind it, on its own thread as
    // another process would.
    constexpr qint64 kFirstCopy = 987001;
    // runProgram() keeps the test's thread busy, so the first copy needs a thread with its own
    // event loop to answer from.
    QThread firstCopy;
    QObject* context = new QObject;
    context->moveToThread(&firstCopy);
    firstCopy.start();
    int forwards = 0;
    InstanceServer* server = nullptr;
    // Runs on the thread that context lives on, so the server belongs to that thread. The blocking
    // call returns only after listen(), so the program cannot look for the first copy too early.
    QMetaObject::invokeMethod(
        context,
        [&] {
            server = new InstanceServer([] { return std::string("Pelorin"); }, [&] { ++forwards; });
            server->listen(kFirstCopy);
        },
        Qt::BlockingQueuedConnection);
    // The database is put in place by hand because the token must be stored before the program
    // starts. storeWindowToken() takes no connection, so the global one is opened for it and
    // released again for the program to open its own.
    fs::copy_file(m_root / "dat/tmdb/0001.dat", m_root / "oprecord.mdb");
    g_pConnection = db::Connection::open((m_root / "oprecord.mdb").string());
    InstanceRecord::storeWindowToken(std::int32_t(kFirstCopy));
    g_pConnection.reset();

    EXPECT_FALSE(runProgram());

    std::vector<std::string> lines = traceLines();
    EXPECT_EQ(lines.back(), "Globals::OpenConnection()!") << "the copy stops at the single-instance test";
    EXPECT_EQ(forwards, 1);
    EXPECT_EQ(countRows("select count(*) as n from tb_op_login"), 0);
    EXPECT_EQ(countRows("select count(*) as n from tb_st_tm"), 0) << "no records saved";
    EXPECT_EQ(countRows("select count(*) as n from tb_rawdata where f_id = 0"), 1) << "the first copy's row stays";

    // The server is deleted on its own thread, and before quit(): a blocking call needs that
    // thread's loop still running. The wait() matters too, as a QThread must not be destroyed
    // while it runs.
    QMetaObject::invokeMethod(
        context,
        [&] {
            delete server;
            delete context;
        },
        Qt::BlockingQueuedConnection);
    firstCopy.quit();
    firstCopy.wait();
}

TEST_F(StartupTest, StaleWindowTokenNeverStopsAStart)
{
    installTemplateDatabase();
    fs::copy_file(m_root / "dat/tmdb/0001.dat", m_root / "oprecord.mdb");
    g_pConnection = db::Connection::open((m_root / "oprecord.mdb").string());
    InstanceRecord::storeWindowToken(std::int32_t(987002));  // nobody answers behind it
    g_pConnection.reset();

    // Token 987002 has no InstanceServer listening, so the run passes the single-instance test and
    // records its login.
    EXPECT_FALSE(runProgram());
    EXPECT_TRUE(contains(traceLines(), "isRunning()!"));
    EXPECT_EQ(countRows("select count(*) as n from tb_op_login"), 1);
}

TEST_F(StartupTest, SocketFailureEndsStartUpWithItsMessage)
{
    // The start fails before a main window is shown, so runProgram() returns without its timer
    // closing anything.
    CStudioApp::s_pfnStartSockets = [] { return false; };
    EXPECT_FALSE(runProgram());
    ASSERT_EQ(m_host.messageBoxes().size(), 1u);
    EXPECT_EQ(m_host.messageBoxes()[0].text, "Windows 套接字初始化失败。");
    EXPECT_FALSE(fs::exists(m_root / "pf_blue" / ".tm.st")) << "a copy that never started saves nothing";
}

TEST(StudioAppFilter, AltCombinationsAndF10AreConsumed)
{
    testsupport::TestHost host;
    MSG alt;
    alt.message = WM_SYSKEYDOWN;
    alt.wParam = VK_F4;
    MSG f10 = alt;
    f10.wParam = VK_F10;
    EXPECT_TRUE(theApp.PreTranslateMessage(&alt));
    EXPECT_TRUE(theApp.PreTranslateMessage(&f10));
}

TEST(ConfigFile, ReadsLeadingIntegersAndDefaults)
{
    // Parsing skips leading blanks, accepts a sign and stops at the first character that is no
    // digit; text without a leading number gives 0.
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"12abc", 12}, {"abc", 0}, {"  -7", -7}, {"", 0}, {"99999999", 99999999}};
    for (const Case& c : cases)
        EXPECT_EQ(cfg::leadingInteger(c.text), c.value) << c.text;

    const testsupport::TempFolder root("pelorin-cfg");
    g_strAppPath = root.path();
    EXPECT_EQ(cfg::readInt("Version", "SoftVer", "99999999"), 99999999) << "no file: the default";
    // Mixes ones and zeros, so a reader that returned one constant for every option would fail.
    cfg::writeLearnerOptions({.autoNext = 1, .autoHelp = 0, .needLogin = 1, .showHelp = 0});
    LearnerOptions back = cfg::readLearnerOptions();
    EXPECT_EQ(back.autoNext, 1);
    EXPECT_EQ(back.needLogin, 1);
    EXPECT_EQ(back.showHelp, 0);
    g_strAppPath.clear();
}
