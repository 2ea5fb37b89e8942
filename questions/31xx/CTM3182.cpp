// Question 3182: Insert-tab item 6, then a dialog of three frames: two hot spots and OK.
#include "DialogSteps.h"
#include "QuestionFactory.h"

class CTM3182 : public kit::InsertDialogQuestion<4> {};

REGISTER_QUESTION(CTM3182, 3182)
