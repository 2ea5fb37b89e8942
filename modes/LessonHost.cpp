/*
 * Hands out the current subject and reaches the main window's pages, looking the window up anew in
 * each function that needs it. No pointer is kept here, and callers have to test what they get for
 * null.
 */
#include "LessonHost.h"

#include "Globals.h"
#include "HtmlDlg.h"
#include "StudioWindow.h"
#include "VideoPlayDlg.h"

namespace lessonhost {

// The main window chooses the subject at start-up and makes it the current one for every page.
CKM* CurrentSubject()
{
    return g_pCurKM;
}

CVideoDlg* LessonPage()
{
    CStudioWindow* main = CStudioWindow::Current();
    return main ? main->m_pVideoDlg : nullptr;
}

CVideoPlayDlg* Player()
{
    CStudioWindow* main = CStudioWindow::Current();
    return main ? main->m_pVideoPlayDlg : nullptr;
}

void ShowPlayerAlone()
{
    CStudioWindow* main = CStudioWindow::Current();
    // Tested before anything is hidden: without a player the left pane stays as it is.
    if (!main || !main->m_pVideoPlayDlg)
        return;
    if (main->m_pLeftHtmlDlg)
        main->m_pLeftHtmlDlg->ShowWindow(SW_HIDE);
    main->ShowOnlyPage(main->m_pVideoPlayDlg);
    // RDW_UPDATENOW paints before the call returns, not at the next paint message.
    main->m_pVideoPlayDlg->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    main->m_pVideoPlayDlg->Invalidate(TRUE);
}

void ShowLessonPage()
{
    if (CStudioWindow* main = CStudioWindow::Current())
        main->OnButtonVideo();
}

void ShowInRightPane(const std::string& target)
{
    CStudioWindow* main = CStudioWindow::Current();
    if (main && main->m_pRightHtmlDlg)
        main->m_pRightHtmlDlg->Navigate(target);
}

}  // namespace lessonhost
