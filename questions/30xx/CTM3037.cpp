// Question 3037: item 14 of drop-down bk_01_06 of ribbon tab 1; the picture's folder chosen by a hot spot
// or item 2 of the browse tool button; a file; btn_open; a last hot spot.
#include "DropDown0106Item.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3037 : public CDropDown0106Question {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            dropDown0106Item(65, false);
            break;
        case 2: {
            auto* tool = component<CTbPPTLiunan>(g_pfnGetTbPPTLiunan, GetterStyle::LastStored, 939, 228);
            judgeItem(tool, tool->m_pItems[1], next(2));
            blink({tool->m_pItems[1], tool->m_pButton});
            onLeftDown(closeOnClickOf(tool));
            onLeftDown(hotSpot(0, 1));
            break;
        }
        case 3:
            fileDialogHotSpot(2);
            break;
        case 4:
            fileDialogConfirm("btn_open", 5, 2);
            break;
        case 5:
            onLeftDown(hotSpot(0, 1));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3037, 3037)
