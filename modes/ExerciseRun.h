#pragma once
// An exercise run and its start and end, shared by every page that starts one: the run flag under g_csExer,
// the run's question list and positions that the player and the control bar both use, the enlarged main
// window and the stage layout.
#include <vector>

class CTM;
class CStudioWindow;

namespace exerciserun {

// Where a run goes back to when it stops.
enum ReturnTarget {
    kReturnToExerciseList = 0,
    kReturnToExamPapers = 1,
    kReturnToWrongQuestions = 2,
    kReturnToFavourites = 3,
    kReturnToExamHistory = 4,
};

// The run being played (or the last one played). The player and the bar name its parts as their own members
// (CExerPlayDlg::m_arrTM, m_nCurIndex, m_nReturnTo; CExerCtrlDlg::m_arrTM, m_nCurIndex, m_nReturnTo).
struct Run {
    std::vector<CTM*> questions;  // refers to records of g_arrTM, owns nothing
    // The two positions part where the learner moves on inside the player (its own buttons, AutoNext):
    // the bar's caption, text and position follow only the bar's own selections.
    int played { 0 };    // the position the player plays, from 1
    int selected { 0 };  // the position the bar last selected, from 1
    int returnTo { kReturnToExamPapers };
};
Run& CurrentRun();

// Test-and-set of g_bExerRunning; false when a run is already in progress.
bool TryBeginRun();
// Clears g_bExerRunning.
void EndRun();

CStudioWindow* MainWindow();

// Starts a run over `list` at `position` (1 to the list size): the main window goes full screen, the player
// is shown alone, a new control bar replaces any earlier one, and the bar's selection plays the position.
void Start(const std::vector<CTM*>& list, int position, int returnTo);

// Shows the page of a return target, as the main window's buttons do.
void GoToReturnTarget(int returnTo);

// Where a run is stopped from.
enum class StopFrom {
    // The player's stop button: the bar and the adverts stay, and only a main window below its full height
    // is restored.
    Page,
    // The bar's return: it ends the whole stage, so the main window is restored, the player hidden and the
    // adverts removed; the bar then destroys itself.
    Bar,
};
// Ends the run: the current question is recorded (short form) and deleted, the learner goes to the run's
// return target and the run flag is cleared.
void Stop(StopFrom from);

}  // namespace exerciserun
