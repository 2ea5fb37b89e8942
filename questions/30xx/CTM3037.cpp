// Question 3037: item 14 of drop-down bk_01_06 of ribbon tab 1; the picture's folder chosen by a hot spot
// or item 2 of the browse tool button; a file; btn_open; a last hot spot.
//
// | Frame | Built on first display                                                 | Judged                                          | Method | Then                      |
// |-------|------------------------------------------------------------------------|-------------------------------------------------|--------|---------------------------|
// | 1     | ribbon: panels 01_06, 01; bk_01 shown; tab 1; blink items 65, 5, tab 1  | click of item 65 (btn_01_06_07)                 | 1      | ribbon closed; next frame |
// | 1     |                                                                        | left button down anywhere                       | none   | the ribbon's menus close  |
// | 2     | tool button CTbPPTLiunan at (939, 228); blink its item 2, its button    | click of drop-down item 2 (btn_liunan_02)       | 2      | tool closed; next frame   |
// | 2     |                                                                        | left button down: drop-down closed, then hot spot 0 | 1  | next frame                |
// | 3     | btn_quxiao (816, 488)                                                  | left button down inside hot spot 0              | 1      | next frame                |
// | 3     |                                                                        | click of btn_quxiao                             | 1      | frame 2                   |
// | 4     | btn_open (733, 489) children, blink; btn_quxiao (816, 488)              | btn_open / btn_quxiao                           | 1      | frame 5 / frame 2         |
// | 5     | nothing                                                                | left button down inside hot spot 0              | 1      | next frame                |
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
