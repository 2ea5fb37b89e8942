#pragma once
// The application object. One exists per program (AfxGetApp()). RunApplication() makes the Qt
// application, sets the scale ChooseScale() picks for the screen, makes the desktop host, then calls
// InitInstance(); when that returns TRUE the application's
// own loop runs until WM_QUIT; ExitInstance() always runs last and gives the exit code.
//
// PreTranslateMessage is the first stage of the pre-translation chain of every input message; the base
// version walks the target window and its parents/owners (CWnd::WalkPreTranslateTree). An override that
// wants the windows to see a message ends with `return CWinApp::PreTranslateMessage(pMsg);`.
#include "Messages.h"
#include "ScreenScale.h"

#include <string>

class CWnd;

class CWinApp {
public:
    explicit CWinApp(const char* lpszAppName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual int Run();   // the application's own loop, until WM_QUIT
    // The factor every window is drawn at, for the screen as measured before the first window; by default
    // what the desktop asks.
    virtual double ChooseScale(const screenscale::Screen& screen);

    CWnd* m_pMainWnd { nullptr };
    std::string m_strAppName;   // caption of AfxMessageBox
    int m_nExitCode { 0 };
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// The program's entry: Qt application, fonts, the scale, host (PELORIN_SCREEN or full screen), real clock,
// InitInstance / Run / ExitInstance. Returns the exit code.
int RunApplication(int argc, char** argv);
