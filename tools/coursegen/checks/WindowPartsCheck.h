#pragma once
// What the course build refuses of the program window round the slide: a frame of the presentation window
// without one of the parts its view shows (the slide pane's tabs, the notes pane, the view's scroll bar with
// its previous- and next-slide buttons, the status bar's zoom slider), and a place a judge watches on the
// slide that lies on the workspace beside it, where the program shows no slide, or under the notes pane; a
// slide view whose page does not lie on its grey with its margin and shadow, whose scroll bars' thumbs do not
// tell the part of the page in view, or whose notes pane is less than two lines high.
#include "FrameSurvey.h"
#include "HintOutlines.h"
#include "Scene.h"

#include <string>
#include <vector>

namespace coursegen {

// One problem for each part of the window the scene's view shows that the screen drew nowhere.
std::vector<std::string> checkWindowParts(const Scene& scene, const std::vector<DrawnThing>& drawn);

// One problem for each way the slide view (normal, outline or master) differs from the program's: no page or
// no shadow beside it; along each of the view's axes, a page that fits the view without its margin of grey on
// both sides, or one that does not fit with grey beyond that margin in view; a scroll bar's thumb whose length
// and place are not those of the part of the page in view (the vertical one's of the slides one after
// another), or a horizontal scroll bar beside a page that fits or none beside one that does not; a notes pane
// less than two lines high.
std::vector<std::string> checkSlideView(const Scene& scene, const std::vector<DrawnThing>& drawn);

// One problem for each place of the frame's judges where the learner takes hold of the slide (a hot spot, a
// press, a menu's trigger, where a drag, a band or a drawing starts) whose middle lies on the workspace of
// the slide's view: the topmost backdrop drawn there is the view, not the slide or a pane or window over it;
// or whose middle the notes pane covers where the page beneath it holds something of the slide.
std::vector<std::string> checkPlacesOnTheSlide(const FrameSurvey& survey, const std::vector<DrawnThing>& drawn);

}  // namespace coursegen
