#pragma once
// What the tests on a real X server of one screen size share: the screen named on the command line, the
// program started on it once (the scale chosen for the screen before the first window, the desktop host over
// the whole screen, the main window on a course folder of the files the test names), and the run of the
// tests on an Xvfb of their own.
//
//   TEST_EXECUTABLE --screen WxH [--desktop-factor F] [gtest options]
//
// --desktop-factor is the scale the desktop asks of Qt for the screen (as a desktop sets it for its programs).
#include "CommonArchives.h"
#include "HtmlScheme.h"
#include "ScreenScale.h"
#include "ProcessEnvironment.h"
#include "StudioApp.h"
#include "StudioDlg.h"
#include "Test4Dlg.h"
#include "TimerQueue.h"
#include "support/ChineseSystem.h"
#include "support/CourseFolder.h"
#include "support/HtmlTestEngine.h"
#include "support/TestHost.h"
#include "support/XServer.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace screentest {

inline QSize g_screen;
inline double g_desktopFactor = 1.0;
inline std::string g_executable;

inline std::string executableInCourse()
{
    return g_executable;
}

class Program {
public:
    // `name` names the course folder and the program's windows; `files` are copied from the build's course.
    Program(const std::string& name, const std::vector<std::string>& files) : m_course("pelorin-" + name)
    {
        for (const std::string& file : files)
            m_course.copyFromBuild(file);
        g_executable = (m_course.root() / "pelorin").string();
        CStudioApp::s_pfnExecutablePath = &executableInCourse;
        runtime::InstallArchiveReader();
        html::setApplicationFolderSource([] { return g_strAppPath; });
        testsupport::ensureApplication();
        screenscale::Apply(theApp.ChooseScale(screenscale::Measure()));
        m_host = std::make_unique<testsupport::TestHost>(testsupport::TestHost::WholeScreen {});
        Globals::OpenConnection();
        m_dlg = std::make_unique<CStudioDlg>();
        m_ready = createStudioOnChineseSystem(*m_dlg, *m_host, name.c_str());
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
    std::string records() const { return (m_course.root() / "oprecord.mdb").string(); }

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
    testsupport::CourseFolder m_course;
    std::unique_ptr<testsupport::TestHost> m_host;
    std::unique_ptr<CStudioDlg> m_dlg;  // made once the application exists
    bool m_ready { false };
};

inline std::unique_ptr<Program> g_program;

// The program ends before the application that its windows live in, which the test support ends as the
// tests end: end events reach the listeners last added first.
class ProgramCloser : public ::testing::EmptyTestEventListener {
    void OnTestProgramEnd(const ::testing::UnitTest&) override { g_program.reset(); }
};

// --screen and --desktop-factor, taken out of the arguments gtest reads.
inline bool takeArguments(int& argc, char** argv)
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

// The tests' main: the program made by `start` on an X server of the screen's size, the tests run, then the
// program closed. `beforeBus` runs once the display is chosen, before the program's entry settles its
// event loop and session bus.
inline int runOnScreen(int argc, char** argv, const std::function<std::unique_ptr<Program>()>& start,
                       const std::function<void()>& beforeBus = {})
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
    if (beforeBus)
        beforeBus();
    platform::prepareProcessEnvironment();   // as the program's entry does, before the application
    testsupport::prepareHtmlEngineForTests();
    g_program = start();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramCloser);
    const int result = RUN_ALL_TESTS();
    g_program.reset();
    testsupport::closeApplication();
    return result;
}

}  // namespace screentest
