// Question 3052: item btn_07_12 of ribbon tab 7, or a hot spot.
#include "QuestionFactory.h"
#include "TabSevenItem.h"

class CTM3052 : public CTabSevenItemQuestion<1517, 2> {};

REGISTER_QUESTION(CTM3052, 3052)
