// Question 3047: item btn_07_02 of ribbon tab 7, or a hot spot.
//
// | Frame | Built on first display                                            | Judged                                         | Method | Then                      |
// |-------|-------------------------------------------------------------------|------------------------------------------------|--------|---------------------------|
// | 1     | ribbon: panels 07, 02; bk_02 shown; tab 2; blink item 1507, tab 7 | click of item 1507 (btn_07_02)                 | 1      | ribbon closed; next frame |
// | 1     |                                                                   | left button down: menus close, then hot spot 0 | 2      | next frame                |
#include "QuestionFactory.h"
#include "TabSevenItem.h"

class CTM3047 : public CTabSevenItemQuestion<1507, 2> {};

REGISTER_QUESTION(CTM3047, 3047)
