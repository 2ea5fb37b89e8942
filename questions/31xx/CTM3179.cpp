// Question 3179: Insert-tab item 6, then a dialog of two frames: a hot spot and OK.
#include "DialogSteps.h"
#include "QuestionFactory.h"

class CTM3179 : public kit::InsertDialogQuestion<3> {};

REGISTER_QUESTION(CTM3179, 3179)
