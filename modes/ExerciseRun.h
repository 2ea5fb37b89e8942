#pragma once
// The start and end of an exercise run, shared by every page that starts one: the run flag under g_csExer,
// the play lists of the player and of a new control bar, the enlarged main window and the stage layout.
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

}  // namespace exerciserun
