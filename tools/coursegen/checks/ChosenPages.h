#pragma once
// Whether a dialog shows the page its step is to open. A frame whose judge waits for a click on a tab or a
// category of its dialog must show another page chosen, as the step before left the dialog: drawn already
// chosen, the tab leaves the learner nothing to click that looks like a step, and every other control of
// the page seems dead until the click nobody asked for.
#include "FrameSurvey.h"
#include "QuestionSource.h"

#include <string>
#include <vector>

namespace coursegen {

// One problem "frame K: …" for each place the frame judges (a hot spot of the source, a place or an image
// button the class's judges watch) that stands on its dialog's tab or category drawn chosen; `surveys` holds
// one entry a frame where the class was played, none where it was not.
std::vector<std::string> checkJudgedPagesUnchosen(const QuestionSource& source, const std::vector<FrameSurvey>& surveys);

}  // namespace coursegen
