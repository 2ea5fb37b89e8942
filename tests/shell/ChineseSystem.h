#pragma once
// The language a Chinese system reports (simplified Chinese, PRC), for the main window's language check: the
// tests put it in place of both the system language and the user's locale.
#include "Globals.h"
#include "StudioApp.h"
#include "StudioDlg.h"
#include "support/TestHost.h"

#include <string>

inline int chineseLanguageId()
{
    return 2052;
}

// The main window made as the application's entry makes it on a Chinese system, for the default learner in
// the given session, and settled; false when it could not be made.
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
