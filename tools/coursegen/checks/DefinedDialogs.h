#pragma once
// Whether the controls a question's class lays on a dialog or a docked task pane drawn from its definition
// (DialogDefinitions.h) stand on the definition's controls: each box, list, box to tick, radio button, slider
// and button the class lays inside the dialog's window (or the pane, less a dialog over it) stands where the
// definition has a control of its kind, and a button whose picture reads a name on the definition's button of
// that name. The picture beneath and the live control
// are then one control; where they are not, the learner sees a live box floating off its drawn one.
#include "FrameSurvey.h"
#include "Labels.h"
#include "QuestionSource.h"

#include <string>
#include <vector>

namespace coursegen {

// How far the class's control may stand from the definition's (its corner, each way): the screenshot draws
// a defined control within it at the class's place and size.
inline constexpr int kDefinedControlReach = 3;

// One problem "frame K: …" for every control the class lays on a defined dialog off the definition's
// controls, all of them; `surveys` hold one entry a frame of the source.
std::vector<std::string> checkControlsOnDefinitions(const QuestionSource& source, const std::vector<FrameSurvey>& surveys,
                                                    const LabelTable& labels);

}  // namespace coursegen
