/*
 * Handles the main window's display: it works out scale percentages, switches between child pages,
 * writes and opens the home page, and goes in and out of full screen. EnterFullScreen saves the
 * window rectangle that RestoreMainWindow later uses, so the two belong together in that order.
 */
#include "StudioWindow.h"

#include "Afx.h"
#include "ContactFile.h"
#include "Globals.h"
#include "HomePages.h"
#include "HomeStudy.h"
#include "ScreenScale.h"
#include "StageLayout.h"
#include "TextModeFile.h"

#include <cmath>

// Gives null when there is no main window or it is of another class, so callers must check.
CStudioWindow* CStudioWindow::Current()
{
    return dynamic_cast<CStudioWindow*>(AfxGetMainWnd());
}

std::vector<QSize> CStudioWindow::ScaledContent()
{
    const CSize stage = WidestStageExtent();
    return { QSize(kWidth, kHeight), QSize(stage.cx, stage.cy) };
}

int CStudioWindow::AutomaticScalePercent()
{
    // Rounds because a factor such as 1.15 times 100 comes out just below 115 and would be cut to
    // 114.
    return int(std::lround(screenscale::Choose(screenscale::Measure(), ScaledContent()) * 100));
}

int CStudioWindow::LargestScalePercent()
{
    return screenscale::LargestFittingPercent(screenscale::Measure(), ScaledContent());
}

// Empty slots are skipped. A null page hides them all and shows none.
void CStudioWindow::ShowOnlyPage(CWnd* page)
{
    for (CWnd* each : m_arPages)
        if (each && each != page)
            each->ShowWindow(SW_HIDE);
    if (page) {
        page->ShowWindow(SW_SHOW);
        page->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void CStudioWindow::ShowLeftPane()
{
    if (CWnd* left = PageWindow(Page::Left))
        left->ShowWindow(SW_SHOW);
}

void CStudioWindow::Refresh()
{
    if (WriteHomePage())
        Globals::WriteLog("CStudioDlg::Refresh()!");
}

bool CStudioWindow::WriteHomePage()
{
    const std::string path = Globals::UserContentPath(".home.htm");
    homepage::HomeInput input;
    input.videoFolder = !g_bNoVideo;
    input.database = g_pConnection != nullptr;
    input.lowWindow = IsLow();
    input.scalePercent = m_options.scalePercent;
    input.scaleInEffect = int(std::lround(screenscale::Current() * 100));
    input.scaleAutomatic = AutomaticScalePercent();
    input.contact = contact::ContactText();
    // Before the catalogue is loaded there is no study to show yet.
    if (g_pCurKM)
        input.study = homestudy::StudyPanel(homestudy::ReadStudy(*g_pCurKM, g_arrTM, !g_bNoVideo));
    if (!textfile::writeLines(path, homepage::HomePageLines(input))) {
        AfxMessageBox("文件创建失败!");
        return false;
    }
    Navigate(path);
    UpdateData(FALSE);
    return true;
}

void CStudioWindow::EnterFullScreen()
{
    GetWindowRect(&m_rcWindow);
    Navigate(Globals::ContentPath("TestPlay.htm"));
    const int fx = GetSystemMetrics(SM_CXFRAME);
    const int fy = GetSystemMetrics(SM_CYFRAME);
    const int width = GetSystemMetrics(SM_CXSCREEN) + 2 * fx;
    const int height = GetSystemMetrics(SM_CYSCREEN) + 2 * fy + 42;
    ShowWindow(SW_HIDE);
    // Pushes the frame and 42 more pixels past the screen edges. With a 1920-pixel screen and fx
    // 8, the window runs from -8 to 1928.
    SetWindowPos(HWND_TOP, -fx, -fy - 42, width, height, 0);
    ShowWindow(SW_SHOW);
}

void CStudioWindow::RestoreMainWindow()
{
    // Rewrites the home page and navigates to it, replacing the full-screen page before the window
    // shrinks.
    Refresh();
    SetWindowPos(HWND_NOTOPMOST, m_rcWindow.left, m_rcWindow.top, m_rcWindow.Width(), m_rcWindow.Height(),
                 SWP_SHOWWINDOW);
}
