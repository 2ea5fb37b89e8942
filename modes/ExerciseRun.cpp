#include "ExerciseRun.h"

#include "ErrorDlg.h"
#include "ExamDlg.h"
#include "ExerCtrlDlg.h"
#include "ExerPlayDlg.h"
#include "FavoriteDlg.h"
#include "Globals.h"
#include "HtmlDlg.h"
#include "StageLayout.h"
#include "StudioWindow.h"

#include <mutex>

namespace exerciserun {

bool TryBeginRun()
{
    if (!g_csExer) {
        if (g_bExerRunning)
            return false;
        g_bExerRunning = 1;
        return true;
    }
    std::lock_guard lock(*g_csExer);
    if (g_bExerRunning)
        return false;
    g_bExerRunning = 1;
    return true;
}

void EndRun()
{
    if (!g_csExer) {
        g_bExerRunning = 0;
        return;
    }
    std::lock_guard lock(*g_csExer);
    g_bExerRunning = 0;
}

CStudioWindow* MainWindow()
{
    return CStudioWindow::Current();
}

void Start(const std::vector<CTM*>& list, int position, int returnTo)
{
    CStudioWindow* main = MainWindow();
    if (!main || !main->m_pExerPlayDlg || list.empty())
        return;
    CExerPlayDlg& player = *main->m_pExerPlayDlg;
    player.ClearPlayList();
    for (CTM* question : list)
        player.AddToPlayList(question);

    main->EnterFullScreen();
    if (main->m_pLeftHtmlDlg)
        main->m_pLeftHtmlDlg->ShowWindow(SW_HIDE);
    main->ShowOnlyPage(&player);
    player.m_nReturnTo = returnTo;

    CExerCtrlDlg* bar = CExerCtrlDlg::NewForRun(main);
    if (!bar)
        return;
    bar->ShowWindow(SW_SHOW);
    bar->m_nReturnTo = returnTo;
    for (CTM* question : list)
        bar->AddToList(question);
    bar->SelectIndex(position >= 1 && position <= int(list.size()) ? position : 1);
    ApplyStageLayout(*main, player, *bar);
}

void GoToReturnTarget(int returnTo)
{
    CStudioWindow* main = MainWindow();
    if (!main)
        return;
    switch (returnTo) {
    case kReturnToExerciseList:
        main->OnButtonExer();
        break;
    case kReturnToExamPapers:
        main->OnButtonTest();
        break;
    case kReturnToWrongQuestions:
        main->ShowOnlyPage(main->m_pErrorDlg);
        main->ShowLeftPane();
        if (main->m_pErrorDlg)
            main->m_pErrorDlg->ShowErrorList();
        break;
    case kReturnToFavourites:
        main->ShowOnlyPage(main->m_pFavoriteDlg);
        main->ShowLeftPane();
        if (main->m_pFavoriteDlg)
            main->m_pFavoriteDlg->BuildFavoritesPage();
        break;
    case kReturnToExamHistory:
        // The history as it was loaded before the run, not reloaded.
        main->OnButtonTest();
        if (main->m_pExamDlg)
            main->m_pExamDlg->ShowTestRecords();
        break;
    default:
        break;
    }
}

}  // namespace exerciserun
