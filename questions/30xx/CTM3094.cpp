// Question 3094: item btn_01_21_01 of the drop-down bk_01_21.
//
// | Frame | Built on first display                                                             | Judged                    | Method | Then               |
// |-------|------------------------------------------------------------------------------------|---------------------------|--------|--------------------|
// | 1     | ribbon: builders 01, 01_21; bk_01 shown; SelectTab(1); blink [121], [20], tab 1     | click of m_pItems[121]    | 1      | close ribbon; next |
// |       |                                                                                    | left button down on frame | –      | close ribbon       |
#include "DropDown0121Item.h"
#include "QuestionFactory.h"

class CTM3094 : public CDropDown0121ItemQuestion<121> {};

REGISTER_QUESTION(CTM3094, 3094)
