// Question 3093: item btn_01_21_03 of the drop-down bk_01_21.
#include "DropDown0121Item.h"
#include "QuestionFactory.h"

class CTM3093 : public CDropDown0121ItemQuestion<123> {};

REGISTER_QUESTION(CTM3093, 3093)
