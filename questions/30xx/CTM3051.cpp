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
#include "CQuestion.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3051 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1: {
            CMenu_PPT07Main* menu = ribbon<CMenu_PPT07Main>(
                g_pfnGetMenu_PPT07Main, 0, {&CMenu_PPT07Main::BuildPanel_07, &CMenu_PPT07Main::BuildPanel_02}, 40, 2);
            judgeItem(menu, menu->m_pItems[1508], next(1));
            blink({menu->m_pItems[1508], menu->m_pTabButtons[6]});
            onLeftDown(closeOnClickOf(menu));
            break;
        }
        case 2: {
            CEditEx* text = edit(CRect(398, 348, 610, 367), "单击此处添加文本", EditStyle::Plain);
            onLeftDown(areaClick(range(4, 1004, 163, 546), next(1), textIs(text, {"案例分析"})));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3051, 3051)
