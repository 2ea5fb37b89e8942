// Question 3121: in the clip organizer, entry 2 of the panel that entry 2 of the tool bar's first
// drop-down opens on hover, then a clip chosen and added with btn_add.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"
#include "ToolButtonsCascading.h"

using namespace kit;

class CTM3121 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2: {
            m_pToolBar = component<CTbPPTJjglq>(g_pfnGetTbPPTJjglq, GetterStyle::LastStored, 146, 36);
            CTbPPTJjglq* bar = m_pToolBar;
            // This step closes only the drop-down, leaving the bar's other state as it is.
            const Closer closeDropDown = [bar] {
                bar->m_bOpen = 0;
                bar->CloseDropDown();
            };
            CButtonST* entry = bar->m_pSubmenu01_02Items[1];
            nameWindow(entry, "tool-bar entry 2 of panel 01_02");
            judge(entry, next(1).closing(closeDropDown));
            blink({entry, bar->m_pSubmenu01Items[1], bar->m_pButtons[0]});
            onLeftDown(closeOnClickOf(bar));
            break;
        }
        case 3:
            m_pCancel = jumpButton("btn_quxiao", 801, 488, 2);
            onLeftDown(hotSpot(0, 1));
            break;
        case 4:
            m_pAdd = jumpButton("btn_add", 718, 489, 5);
            blink({m_pAdd}, true);
            m_pCancel2 = jumpButton("btn_quxiao", 801, 488, 2);
            break;
        }
    }

private:
    CTbPPTJjglq* m_pToolBar { nullptr };
    CButtonST* m_pCancel { nullptr };
    CButtonST* m_pAdd { nullptr };
    CButtonST* m_pCancel2 { nullptr };
};

REGISTER_QUESTION(CTM3121, 3121)
