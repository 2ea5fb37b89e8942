// Question 3054: item btn_07_14 of ribbon tab 7.
//
// | Frame | Built on first display                                          | Judged                     | Method | Then                     |
// |-------|-----------------------------------------------------------------|----------------------------|--------|--------------------------|
// | 1     | ribbon: panels 07, 02; bk_02 shown; tab 2; blink item 1519, tab 7 | click of item 1519 (btn_07_14) | 1      | ribbon closed; next frame |
// | 1     |                                                                 | left button down anywhere  | none   | the ribbon's menus close |
#include "QuestionFactory.h"
#include "TabSevenItem.h"

class CTM3054 : public CTabSevenItemQuestion<1519> {};

REGISTER_QUESTION(CTM3054, 3054)
