// Question 3051: item btn_07_03 of ribbon tab 7; then a text typed into the slide's placeholder and
// confirmed by a click on the slide.
//
// | Frame | Built on first display                                             | Judged                                                   | Method | Then                      |
// |-------|--------------------------------------------------------------------|----------------------------------------------------------|--------|---------------------------|
// | 1     | ribbon: panels 07, 02; bk_02 shown; tab 2; blink item 1508, tab 7  | click of item 1508 (btn_07_03)                           | 1      | ribbon closed; next frame |
// | 1     |                                                                    | left button down anywhere                                | none   | the ribbon's menus close  |
// | 2     | edit (398, 348, 610, 367), preset "单击此处添加文本"                 | left button down in x 4..1004, y 163..546, "案例分析"      | 1      | next frame                |
//
// The click area is taken in the frame's own coordinates, so the judge holds wherever the stage stands.
#include "EditEx.h"
#include "QuestionFactory.h"
#include "TabSevenItem.h"

using namespace kit;

class CTM3051 : public CTabSevenQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            tabSevenItem(1508);
            break;
        case 2: {
            CEditEx* text = edit(CRect(398, 348, 610, 367), "单击此处添加文本", EditStyle::Plain);
            onLeftDown(areaClick(range(4, 1004, 163, 546), next(1), textIs(text, {"案例分析"})));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3051, 3051)
