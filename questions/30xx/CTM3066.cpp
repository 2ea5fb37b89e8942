// Question 3066: item 2 of drop-down bk_01_06 of ribbon tab 1; then the title typed into its placeholder
// and confirmed by a click on the slide.
//
// | Frame | Built on first display                                                       | Judged                                                       | Method | Then                      |
// |-------|------------------------------------------------------------------------------|--------------------------------------------------------------|--------|---------------------------|
// | 1     | ribbon: panels 01_06, 01; bk_01 shown; tab 1; blink items 5, 53, tab 1        | click of item 53 (btn_01_06_0102)                            | 1      | ribbon closed; next frame |
// | 1     |                                                                              | left button down anywhere                                    | none   | the ribbon's menus close  |
// | 2     | edit (405, 191, 768, 240), own font 24, preset "单击此处添加标题"               | left button down in x 166..1020, y 165..500, "道路交通安全法律" | 1      | next frame                |
//
// The click area is taken in the frame's own coordinates, so the judge holds wherever the stage stands.
#include "DropDown0106Item.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3066 : public CDropDown0106Question {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            dropDown0106Item(53, true);
            break;
        case 2: {
            CEditEx* title = edit(CRect(405, 191, 768, 240), "单击此处添加标题", EditStyle::Plain);
            ownFont(title, 24);
            onLeftDown(areaClick(range(166, 1020, 165, 500), next(1), textIs(title, {"道路交通安全法律"})));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3066, 3066)
