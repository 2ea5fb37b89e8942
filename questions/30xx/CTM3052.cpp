// Question 3052: item btn_07_12 of ribbon tab 7, or a hot spot.
//
// | Frame | Built on first display                                            | Judged                                         | Method | Then                      |
// |-------|-------------------------------------------------------------------|------------------------------------------------|--------|---------------------------|
// | 1     | ribbon: panels 07, 02; bk_02 shown; tab 2; blink item 1517, tab 7 | click of item 1517 (btn_07_12)                 | 1      | ribbon closed; next frame |
// | 1     |                                                                   | left button down: menus close, then hot spot 0 | 2      | next frame                |
#include "QuestionFactory.h"
#include "TabSevenItem.h"

class CTM3052 : public CTabSevenItemQuestion<1517, 2> {};

REGISTER_QUESTION(CTM3052, 3052)
