// Question 3047: item btn_07_02 of ribbon tab 7, or a hot spot.
#include "QuestionFactory.h"
#include "TabSevenItem.h"

class CTM3047 : public CTabSevenItemQuestion<1507, 2> {};

REGISTER_QUESTION(CTM3047, 3047)
