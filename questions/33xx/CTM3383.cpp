// Question 3383: the clip pane's menu (CPopPPTJjglq) opened at fixed corners: btn_jjglq_07, the results
// scrolled to 10 or further, the clip inserted by a click or btn_jjglq_01, then btn_jjglq_08.
#include "ButtonST.h"
#include "CQuestion.h"
#include "QuestionFactory.h"
#include "ScrollBarEx.h"

using namespace kit;

class CTM3383 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            m_pMenu = clipMenu(6, next(1));
            onRightDown(fixedMenu(m_pMenu, {openLeftTop(921, 318, 1013, 468)}, {834, 325}));
            break;
        case 2:
            m_pResults = scrollBar(CRect(997, 325, 1013, 467), 50, 0);
            judgeScroll(m_pResults, go(1, 3), scrollAtLeast(m_pResults, 10));
            break;
        case 3: {
            // The arrow first: the menu, built after it, opens over it.
            CButtonST* arrow = imageButton("btn_jiantou", 900, 329);
            m_pMenu2 = clipMenu(0, next(2));
            const Rule opener = fixedMenu(m_pMenu2, {openLeftTop(893, 324, 916, 441)}, {834, 323});
            onRightDown(opener);
            onClick(arrow, opener);
            blink({arrow}, true);
            onLeftDown(closeOnClickOf(m_pMenu2));
            onLeftDown(areaClick(openLeftTop(832, 354, 893, 430), next(1)));
            break;
        }
        case 4:
            m_pMenu3 = clipMenu(7, next(1));
            onRightDown(fixedMenu(m_pMenu3, {openLeftTop(834, 324, 915, 465)}, {686, 362}));
            break;
        }
    }

private:
    // This frame's menu, its item `judged` (0-based) settling the outcome.
    CPopPPTJjglq* clipMenu(int judged, Outcome outcome)
    {
        auto* menu = component<CPopPPTJjglq>(g_pfnGetPopPPTJjglq, GetterStyle::FrameSelecting, 23, 361);
        judgeItem(menu, menu->m_pItems[judged], outcome);
        blink({menu->m_pItems[judged]});
        return menu;
    }

    CPopPPTJjglq* m_pMenu { nullptr };
    CScrollBarEx* m_pResults { nullptr };
    CPopPPTJjglq* m_pMenu2 { nullptr };
    CPopPPTJjglq* m_pMenu3 { nullptr };
};

REGISTER_QUESTION(CTM3383, 3383)
