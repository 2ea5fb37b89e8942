// Question 3061: item btn_07_16 of ribbon tab 7.
//
// | Frame | Built on first display                                          | Judged                     | Method | Then                     |
// |-------|-----------------------------------------------------------------|----------------------------|--------|--------------------------|
// | 1     | ribbon: panels 07, 02; bk_02 shown; tab 2; blink item 1521, tab 7 | click of item 1521 (btn_07_16) | 1      | ribbon closed; next frame |
// | 1     |                                                                 | left button down anywhere  | none   | the ribbon's menus close |
#include "QuestionFactory.h"
#include "TabSevenItem.h"

class CTM3061 : public CTabSevenItemQuestion<1521> {};

REGISTER_QUESTION(CTM3061, 3061)
