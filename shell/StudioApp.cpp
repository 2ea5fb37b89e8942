#include "StudioApp.h"

#include "ConfigFile.h"
#include "ExerCtrlDlg.h"
#include "Test4Dlg.h"
#include "FrameMgr.h"
#include "GlobalsCatalogue.h"
#include "Globals.h"
#include "InstanceLink.h"
#include "InstanceRecord.h"
#include "KM.h"
#include "Paths.h"
#include "QuestionFactory.h"
#include "SplashWnd.h"
#include "StudioDlg.h"
#include "StudioWindow.h"
#include "TimeText.h"

#include <QCoreApplication>
#include <optional>
#include <cstdio>
#include <unistd.h>

CStudioApp theApp;

namespace {

std::string sessionIdentifier(std::int64_t start)
{
    timetext::LocalTime t = timetext::toLocalTime(start);
    char text[64];
    std::snprintf(text, sizeof text, "vyq%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

std::string executablePath()
{
    if (CStudioApp::s_pfnExecutablePath)
        return CStudioApp::s_pfnExecutablePath();
    return paths::executableFolder() + "/pelorin";
}

bool startSockets()
{
    return CStudioApp::s_pfnStartSockets ? CStudioApp::s_pfnStartSockets() : true;
}

std::string folderOf(const std::string& path)
{
    std::size_t cut = path.find_last_of('/');
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

void showDatabaseError(const std::string& text)
{
    AfxMessageBox(text.c_str(), MB_OK);
}

}  // namespace

CStudioApp::CStudioApp()
{
    Globals::ResetLog("CStudioApp::CStudioApp exited ok!");
}

CStudioApp::~CStudioApp() = default;

BOOL CStudioApp::InitInstance()
{
    m_bReachedMainWindow = false;
    m_tStart = timetext::timeNow();
    g_strSessionID = sessionIdentifier(m_tStart);
    Globals::WriteLog("InitCommonControlsEx(&InitCtrls)!");

    CWinApp::InitInstance();
    Globals::WriteLog("CWinApp::InitInstance()!");

    Globals::WriteLog("AfxOleInit();!");

    if (!startSockets()) {
        AfxMessageBox("Windows 套接字初始化失败。");
        return FALSE;
    }
    Globals::WriteLog("AfxEnableControlContainer()!");

    QCoreApplication::setOrganizationName("vyq");
    Globals::WriteLog("SetRegistryKey(_T(vyq));");

    std::string exePath = executablePath();
    Globals::WriteLog("GetModuleFileName(NULL,szExePath,MAX_PATH);");
    const std::string appFolder = folderOf(exePath);
    if (!Globals::SetApplicationFolder(appFolder)) {
        AfxMessageBox("无法建立学习记录文件夹，请检查您的主目录是否可以写入！");
        return FALSE;
    }

    g_bNoVideo = paths::directoryExists(Globals::AppFilePath("dat/video")) ? 0 : 1;

    Globals::OpenConnection();
    Globals::WriteLog("Globals::OpenConnection()!");

    if (isRunning()) {
        Globals::CloseConnection();
        return FALSE;
    }
    Globals::WriteLog("isRunning()!");

    CSplashWnd::EnableSplashScreen(TRUE);
    Globals::WriteLog("CSplashWnd::EnableSplashScreen(TRUE)!");

    g_csExer = std::make_unique<std::mutex>();

    m_bReachedMainWindow = true;
    {
        CStudioDlg dlg;
        m_pMainWnd = &dlg;
        dlg.DoModal();
        m_pMainWnd = nullptr;
    }
    // A run's control bar and an exam's bar and result page, windows of the main window, go with it.
    CExerCtrlDlg::DiscardBar();
    CTest4Dlg::DiscardExam();
    return FALSE;
}

std::vector<QSize> CStudioApp::ScaledContent()
{
    return CStudioWindow::ScaledContent();
}

double CStudioApp::ChooseScale(const screenscale::Screen& screen)
{
    return screenscale::Choose(screen, ScaledContent(), cfg::readScalePercent(folderOf(executablePath())));
}

BOOL CStudioApp::PreTranslateMessage(MSG* pMsg)
{
    if (CSplashWnd::FilterAppMessage(pMsg))
        return TRUE;
    // The question's key hook has already seen this press (the dispatcher runs it once per press); no
    // Alt combination may reach a window, so Alt+F4 never closes the program.
    if (pMsg->message == WM_SYSKEYDOWN)
        return TRUE;
    return CWinApp::PreTranslateMessage(pMsg);
}

int CStudioApp::ExitInstance()
{
    // A copy that stopped before its main window never loaded the learner's records: it must not
    // overwrite them with empty ones.
    if (!m_bReachedMainWindow)
        return CWinApp::ExitInstance();

    g_csExer.reset();

    Globals::saveAllRecords();

    DeleteCurrentQuestion();

    m_tEnd = timetext::timeNow();
    m_run.End(g_pCurKM ? std::optional<int>(g_pCurKM->m_nID) : std::nullopt, m_tEnd);

    FreeCatalogue();
    Globals::CloseConnection();
    m_bReachedMainWindow = false;
    return CWinApp::ExitInstance();
}

void CStudioApp::StartRunRecord()
{
    m_run.Start(g_pCurKM ? std::optional<int>(g_pCurKM->m_nID) : std::nullopt, m_tStart);
}

BOOL CStudioApp::isRunning()
{
    if (!g_pConnection)
        return FALSE;
    std::optional<std::int32_t> token = InstanceRecord::readStoredWindowToken(showDatabaseError);
    if (!token)
        return FALSE;
    return bringRunningCopyForward(*token, g_strTitle) ? TRUE : FALSE;
}

void CStudioApp::StoreWindowHandle()
{
    ClearWindowHandle();
    if (!g_pConnection)
        return;
    // The stored "handle" is this process's id; the window answers behind it on a local socket.
    qint64 id = ::getpid();
    m_instanceServer = std::make_unique<InstanceServer>(
        [] {
            CWnd* main = AfxGetMainWnd();
            return main ? main->GetWindowText() : std::string();
        },
        [] { BringMainWindowForward(); });
    m_instanceServer->listen(id);
    InstanceRecord::storeWindowToken(std::int32_t(id), showDatabaseError);
}

void CStudioApp::BringMainWindowForward()
{
    if (CWnd* main = AfxGetMainWnd()) {
        main->ShowWindow(SW_SHOWNORMAL);
        main->SetForegroundWindow();
    }
    // The host is the native window the desktop sees: it is what comes forward, hidden or minimised, and
    // keeps being full screen when it was.
    if (DesktopHost* host = DesktopHost::instance()) {
        host->setWindowState((host->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        host->show();
        host->raise();
        host->activateWindow();
    }
}

void CStudioApp::ClearWindowHandle()
{
    m_instanceServer.reset();
    if (g_pConnection)
        InstanceRecord::clearWindowToken();
}
