/*
 * Brings up the main window and carries the learner's options from start to close. The constructor
 * reads the version numbers and options, OnInitDialog places the window, hides it behind the
 * splash and loads the course, and OnClose writes the options back. The course has to be loaded
 * before chooseSubject runs, because that searches g_arrKM.
 */
#include "StudioDlg.h"

#include "Globals.h"
#include "KM.h"
#include "SplashWnd.h"
#include "StudioApp.h"

namespace {

// An ownerless pop-up with a caption and a minimise box, no maximise box; the caption names the product,
// which is how a second copy recognises this window.
const DialogTemplate kStudioTemplate {
    .id = CStudioDlg::IDD,
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE | DS_MODALFRAME,
    .cx = 678,
    .cy = 458,
    .caption = "Pelorin",
};

// The comma expression registers the template during static initialisation and yields true as the
// constant's value.
const bool kTemplateRegistered = (registerDialogTemplate(kStudioTemplate), true);

}  // namespace

CStudioDlg::CStudioDlg(CWnd* pParent) : CDHtmlDialog(IDD, 0, pParent)
{
    (void)kTemplateRegistered;
    g_nSoftVer = cfg::readInt("Version", "SoftVer", "99999999");
    g_nAUVer = cfg::readInt("Version", "AUVer", "99999999");
    m_options = cfg::readLearnerOptions();
}

BOOL CStudioDlg::OnInitDialog()
{
    CDHtmlDialog::OnInitDialog();
    sizeForScreen();
    centreOnDesktop();
    // The template has WS_VISIBLE, so the window is hidden explicitly while the course loads.
    ShowWindow(SW_HIDE);
    theApp.StoreWindowHandle();
    CSplashWnd::ShowSplash(nullptr);
    loadCourse();
    chooseSubject();
    return TRUE;
}

void CStudioDlg::sizeForScreen()
{
    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    if (screenWidth < 1024 || screenHeight < 600)
        AfxMessageBox("您的显示器分辨率设置过低，建议不低于1024*768，最低为1024*600，否则程序不能正常使用");
    // A 1024*768 screen gives a height of 688; a 1024*600 one gives 600.
    int height = screenHeight <= kLowHeight ? kLowHeight : kHeight;
    MoveWindow(0, 0, kWidth, height);
    GetWindowRect(&m_rcWindow);
}

void CStudioDlg::centreOnDesktop()
{
    CRect rect;
    GetWindowRect(&rect);
    int x = (GetSystemMetrics(SM_CXSCREEN) - rect.Width()) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - rect.Height()) / 2;
    SetWindowPos(HWND_TOP, x, y, 0, 0, SWP_NOSIZE);
}

void CStudioDlg::loadCourse()
{
    Globals::LoadKMFromXML();
    Globals::WriteLog("Globals::LoadKMFromXML();!");
    Globals::loadVideoStatus();
    Globals::WriteLog("Globals::loadVideoStatus();!");
    Globals::loadTMStatus();
    Globals::WriteLog("Globals::loadTMStatus();!");
    Globals::loadTestStatus();
    Globals::WriteLog("Globals::loadTestStatus();!");
    Globals::loadFavorites();
}

void CStudioDlg::chooseSubject()
{
    m_pCurKM = nullptr;
    // A lone subject is taken whatever its number, and m_strCategory follows it. Among several,
    // the first whose number equals m_nKMID wins.
    if (g_arrKM.size() == 1) {
        m_pCurKM = g_arrKM.front();
        m_strCategory = std::to_string(m_pCurKM->m_nID);
    } else {
        for (CKM* km : g_arrKM) {
            if (km->m_nID == m_nKMID) {
                m_pCurKM = km;
                break;
            }
        }
    }
    if (!m_pCurKM)
        AfxMessageBox("没有找到指定的科目");
    else
        g_pCurKM = m_pCurKM;
}

void CStudioDlg::OnClose()
{
    cfg::writeLearnerOptions(m_options);
    CDHtmlDialog::OnClose();
}

void CStudioDlg::OnDestroy()
{
    CDHtmlDialog::OnDestroy();
    // Undoes the StoreWindowHandle of OnInitDialog.
    theApp.ClearWindowHandle();
}
