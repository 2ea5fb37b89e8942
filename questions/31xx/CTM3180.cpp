// Question 3180: Insert-tab item 6, then a dialog of three frames: two hot spots and OK.
#include "DialogSteps.h"
#include "QuestionFactory.h"

class CTM3180 : public kit::InsertDialogQuestion<4> {};

REGISTER_QUESTION(CTM3180, 3180)
