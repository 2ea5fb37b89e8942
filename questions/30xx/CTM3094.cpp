// Question 3094: item btn_01_21_01 of the drop-down bk_01_21.
#include "DropDown0121Item.h"
#include "QuestionFactory.h"

class CTM3094 : public CDropDown0121ItemQuestion<121> {};

REGISTER_QUESTION(CTM3094, 3094)
