// Question 3461: the shape menu's btn_tuxing_11 opens the size dialog; "3厘米" and "15厘米" (with or without
// the blank), btn_close.
#include "../33xx/StepButtons.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3461 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            // The menu has to exist before the rules below, since both the right-press rule and
            // the item judge hold its pointer.
            m_pShapeMenu = component<CPopPPTTuxing>(g_pfnGetPopPPTTuxing, GetterStyle::LastStored, 23, 361);
            // The left and top edges are outside: x 448 to 693 and y 273 to 337 open the menu,
            // while a press at x 447 does not.
            onRightDown(contextMenu(m_pShapeMenu, {openLeftTop(447, 272, 693, 337)}));
            // m_pItems counts from zero, so index 10 is btn_tuxing_11.
            judgeItem(m_pShapeMenu, m_pShapeMenu->m_pItems[10], next(1));
            blink({m_pShapeMenu->m_pItems[10]});
            break;
        case 2:
            m_pHeight = edit(CRect(442, 157, 502, 172), "1.72厘米");
            m_pWidth = edit(CRect(581, 157, 641, 172), "6.43厘米");
            // Both boxes are created first because the condition reads them. It needs both texts
            // together: the presets 1.72 and 6.43 match neither list, so changing only one box
            // does not meet it.
            stepButton("btn_close", {589, 469}, next(1),
                       allOf({textIs(m_pHeight, {"3厘米", "3 厘米"}), textIs(m_pWidth, {"15厘米", "15 厘米"})}));
            break;
        }
    }

private:
    CPopPPTTuxing* m_pShapeMenu { nullptr };
    CEditEx* m_pHeight { nullptr };
    CEditEx* m_pWidth { nullptr };
};

REGISTER_QUESTION(CTM3461, 3461)
