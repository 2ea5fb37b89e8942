// Question 3054: item btn_07_14 of ribbon tab 7.
#include "QuestionFactory.h"
#include "TabSevenItem.h"

class CTM3054 : public CTabSevenItemQuestion<1519> {};

REGISTER_QUESTION(CTM3054, 3054)
