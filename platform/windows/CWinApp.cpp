/*
 * Holds the single registered application object and runs the program around it. RunApplication()
 * prepares the environment, Qt, fonts, clock, scale and host in that order, then calls
 * InitInstance(), Run() and ExitInstance(), and takes the host and clock down again.
 */
#include "CWinApp.h"

#include "CWnd.h"
#include "Clock.h"
#include "DesktopHost.h"
#include "Fonts.h"
#include "ModalLoop.h"
#include "ProcessEnvironment.h"
#include "RealClock.h"
#include "TerminationSignals.h"

#include <QApplication>

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp(const char* lpszAppName) : m_strAppName(lpszAppName ? lpszAppName : "")
{
    // The object registers itself, so it must be constructed before RunApplication() asks for it.
    g_app = this;
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return m_nExitCode;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    return CWnd::WalkPreTranslateTree(pMsg);
}

double CWinApp::ChooseScale(const screenscale::Screen& screen)
{
    return screen.desktopFactor;
}

int CWinApp::Run()
{
    // A quit requested during InitInstance() is honoured here without entering the Qt loop.
    if (ModalLoop::quitPending())
        return ModalLoop::quitExitCode();
    ModalLoop::setMainLoopRunning(true);
    const int code = QApplication::exec();
    ModalLoop::setMainLoopRunning(false);
    return code;
}

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    return g_app ? g_app->m_pMainWnd : nullptr;
}

int RunApplication(int argc, char** argv)
{
    platform::prepareProcessEnvironment();
    QApplication qtApp(argc, argv);
    platform::installFontSubstitutions();
    RealClock clock;
    Clock::install(&clock);
    CWinApp* app = AfxGetApp();
    if (app)
        screenscale::Apply(app->ChooseScale(screenscale::Measure()));
    std::unique_ptr<DesktopHost> host = DesktopHost::createFromEnvironment();
    const platform::TerminationSignals endedBySystem;
    int code = 0;
    if (app) {
        if (app->InitInstance())
            app->m_nExitCode = app->Run();
        // Runs also when InitInstance() returned FALSE; the base version then gives m_nExitCode, 0
        // unless something set it.
        code = app->ExitInstance();
    }
    host.reset();
    Clock::install(nullptr);
    return code;
}
