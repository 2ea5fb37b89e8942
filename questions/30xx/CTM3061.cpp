// Question 3061: item btn_07_16 of ribbon tab 7.
#include "QuestionFactory.h"
#include "TabSevenItem.h"

class CTM3061 : public CTabSevenItemQuestion<1521> {};

REGISTER_QUESTION(CTM3061, 3061)
