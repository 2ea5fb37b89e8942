// Question 3093: item btn_01_21_03 of the drop-down bk_01_21.
//
// | Frame | Built on first display                                                             | Judged                    | Method | Then               |
// |-------|------------------------------------------------------------------------------------|---------------------------|--------|--------------------|
// | 1     | ribbon: builders 01, 01_21; bk_01 shown; SelectTab(1); blink [123], [20], tab 1     | click of m_pItems[123]    | 1      | close ribbon; next |
// |       |                                                                                    | left button down on frame | –      | close ribbon       |
#include "DropDown0121Item.h"
#include "QuestionFactory.h"

class CTM3093 : public CDropDown0121ItemQuestion<123> {};

REGISTER_QUESTION(CTM3093, 3093)
