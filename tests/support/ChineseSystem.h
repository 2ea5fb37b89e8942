#pragma once
// The main window as the application's entry makes it on a Chinese system, and its closing: shared by the
// main-window tests, the frame viewer, the soak benchmark and the screen-size tests, each on a course folder
// of its own. Header only: the library it sits in links the platform layer alone, the binaries that use it
// the rest.
#include "ExerCtrlDlg.h"
#include "Globals.h"
#include "GlobalsCatalogue.h"
#include "HtmlScheme.h"
#include "SharedImageStore.h"
#include "StudioApp.h"
#include "StudioDlg.h"
#include "TM.h"
#include "support/TestHost.h"

#include <string>

inline int chineseLanguageId()
{
    return CStudioDlg::kChineseLanguage;
}

// The main window made for the default learner in the given session, and settled; false when it could not be
// made. The system language and the user's locale both answer Chinese.
inline bool createStudioOnChineseSystem(CStudioDlg& dlg, testsupport::TestHost& host, const std::string& session)
{
    CStudioDlg::s_pfnSystemLanguageId = CStudioDlg::s_pfnUserLocaleId = &chineseLanguageId;
    theApp.m_pMainWnd = &dlg;
    g_strUserID = "default";
    g_strSessionID = session;
    const bool created = dlg.Create(CStudioDlg::IDD, nullptr);
    host.pump();
    return created;
}

// The main window and everything a run of it left in the globals let go, so that a second program can start
// in the same process or the process can end without the page engine outliving what it reads.
inline void closeStudio(CStudioDlg& dlg)
{
    CExerCtrlDlg::DiscardBar();
    dlg.DestroyWindow();
    theApp.m_pMainWnd = nullptr;
    html::setApplicationFolderSource(nullptr);
    CSharedImageStore::s_pfnLoadCommonArchives = nullptr;
    FreeCatalogue();
    g_pCurKM = nullptr;
    g_pConnection.reset();
}
