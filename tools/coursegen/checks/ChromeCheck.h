#pragma once
// What the course build refuses of the ribbon a frame shows, as the program never draws it: a button framed
// at rest (the program draws a button's face alone, its icon and words, until the pointer comes to it or it is
// held down), and a button's name set on two lines at a place the label table marks no break (the program
// breaks a name between words, and keeps a one-word name whole).
#include "FrameSurvey.h"
#include "Labels.h"
#include "RibbonStates.h"

#include <QImage>
#include <QRect>

#include <string>
#include <vector>

namespace coursegen {

// One problem for each button of the frame's ribbon (`items`, where `frame` shows them) drawn framed though it
// is at rest (a toggle the steps left held down, `states`, stands pressed, and a button marked as the slide's
// current choice, `chosen` by lower-case stem, CurrentChoices.h, stands marked), and one for each whose name
// breaks at an unmarked place. `covered`: where something stands over the ribbon (a dialog); the items it
// reaches are not read.
std::vector<std::string> checkRibbonChrome(const QImage& frame, const std::vector<RibbonItemShown>& items,
                                           const LabelTable& labels, const RibbonStates& states,
                                           const std::vector<QRect>& covered = {}, const std::vector<std::string>& chosen = {});

// One problem for each hot spot of a frame on the ribbon's body (below its tab row, down to `bodyBottom`) that
// lies on no item of the tab the ribbon shows (`items`): the step's item stands on another tab, whose button
// the learner must click first, which one click on the spot cannot judge.
std::vector<std::string> checkSpotsOnRibbonBody(const std::vector<CRect>& spots, const std::vector<RibbonItemShown>& items,
                                                int tabRowBottom, int bodyBottom);

}  // namespace coursegen
