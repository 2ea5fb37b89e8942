#pragma once
// What the course build refuses of the program window round the slide: a frame of the presentation window
// without one of the parts its view shows (the slide pane's tabs, the notes pane, the view's scroll bar with
// its previous- and next-slide buttons, the status bar's zoom slider), and a place a judge watches on the
// slide that lies on the workspace beside it, where the program shows no slide.
#include "FrameSurvey.h"
#include "HintOutlines.h"
#include "Scene.h"

#include <string>
#include <vector>

namespace coursegen {

// One problem for each part of the window the scene's view shows that the screen drew nowhere.
std::vector<std::string> checkWindowParts(const Scene& scene, const std::vector<DrawnThing>& drawn);

// One problem for each place of the frame's judges where the learner takes hold of the slide (a hot spot, a
// press, a menu's trigger, where a drag, a band or a drawing starts) whose middle lies on the workspace of
// the slide's view: the topmost backdrop drawn there is the view, not the slide or a pane or window over it.
std::vector<std::string> checkPlacesOnTheSlide(const FrameSurvey& survey, const std::vector<DrawnThing>& drawn);

}  // namespace coursegen
