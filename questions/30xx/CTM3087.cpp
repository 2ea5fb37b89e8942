// Question 3087: tab-1 items on three frames, each frame with a ribbon of its own.
//
// The getter answers with the ribbon of the frame shown, none on frame 4.
#include "CQuestion.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3087 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            m_pMenu = tabOneRibbon({&M::BuildPanel_01}, 1, 11, {11});
            break;
        case 2:
            m_pMenu2 = tabOneRibbon({&M::BuildPanel_01}, 1, 16, {16});
            break;
        case 3:
            m_pMenu3 = tabOneRibbon({&M::BuildPanel_01, &M::BuildPanel_01_22}, 2, 187, {21, 187});
            break;
        }
    }

private:
    M* tabOneRibbon(std::initializer_list<void (M::*)()> builders, int tab, int item, std::initializer_list<int> lit)
    {
        M* menu = ribbon<M>(g_pfnGetMenu_PPT07Main, kDrawingToolsContext,
                            builders, 0, tab, GetterStyle::FrameSelecting);
        judgeItem(menu, menu->m_pItems[item], next(1));
        onLeftDown(closeOnClickOf(menu));
        for (int slot : lit)
            blink({menu->m_pItems[slot]});
        blink({menu->m_pTabButtons[0]});
        return menu;
    }

    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
    M* m_pMenu3 { nullptr };
};

REGISTER_QUESTION(CTM3087, 3087)
