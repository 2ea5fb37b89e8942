/*
 * Carries an exercise run from start to finish over one shared Run. Start fills the question list
 * through the player, turns the main window into the stage and lets a new control bar make the
 * first selection. Stop closes the question, shows the page of the run's return target and
 * releases the run flag, without itself resetting the list or the positions.
 */
#include "ExerciseRun.h"

#include "DemoReplay.h"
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

Run& CurrentRun()
{
    // Built on the first call, so the reference members of the player, which bind to its parts
    // during construction, find a live object.
    static Run run;
    return run;
}

bool TryBeginRun()
{
    if (!g_csExer) {
        if (g_bExerRunning)
            return false;
        g_bExerRunning = 1;
        return true;
    }
    // Test and set share one lock, so two callers cannot both find the flag clear.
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
    // This empties the run's own question vector, so `list` must be a different vector.
    player.ClearPlayList();
    for (CTM* question : list)
        player.AddToPlayList(question);

    main->EnterFullScreen();
    if (main->m_pLeftHtmlDlg)
        main->m_pLeftHtmlDlg->ShowWindow(SW_HIDE);
    main->ShowOnlyPage(&player);
    Run& run = CurrentRun();
    run.returnTo = returnTo;

    // A new bar has selected nothing yet.
    run.selected = 0;
    CExerCtrlDlg* bar = CExerCtrlDlg::NewForRun(main);
    if (!bar)
        return;
    bar->ShowWindow(SW_SHOW);
    // A position outside the list falls back to the first question: with 5 questions, 0 and 6 both
    // select 1.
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

void Stop(StopFrom from)
{
    // The replay ends first, because the next step deletes the question on the stage.
    StopDemonstration();
    CExerPlayDlg::CloseCurrentQuestion(CExerPlayDlg::CloseForm::Short);
    CStudioWindow* main = MainWindow();
    if (main && from == StopFrom::Bar) {
        main->RestoreMainWindow();
        if (main->m_pExerPlayDlg)
            main->m_pExerPlayDlg->ShowWindow(SW_HIDE);
        RemoveStageAdverts(*main);
    } else if (main && main->m_rcWindow.Height() < CStudioWindow::kHeight) {
        main->RestoreMainWindow();
    }
    GoToReturnTarget(CurrentRun().returnTo);
    // Cleared last: until the return page has been shown, TryBeginRun still refuses a new run.
    EndRun();
}

}  // namespace exerciserun
