// Question 3006: add a command to the quick-access bar through the options dialog.
//
// | Frame | Built on first display                                       | Judged                              | Method | Then                |
// |-------|--------------------------------------------------------------|-------------------------------------|--------|---------------------|
// | 1     | ribbon; bk_08, bk_09, bk_02 built; blink: item 10 of bk_08,  | click of item 10 of bk_08 (1539)    | 2      | close, next frame   |
// |       | item 11 of bk_09, the Office button, the quick-access arrow  | click of item 11 of bk_09 (1570)    | 1      | close, frame 3 then |
// |       |                                                              |                                     |        | at once frame 4     |
// | 2, 3  | btn_ok (672, 534), btn_quxiao (756, 534)                     | left button down inside hot spot 0  | 1      | next frame          |
// | 4     | btn_add (432, 266), blink and children; btn_ok, btn_quxiao   | click of btn_add                    | 1      | frame 5             |
// | 5, 6  | btn_up (784, 271), blink and children; btn_ok, btn_quxiao    | click of btn_up                     | 1      | frame 6; frame 7    |
// | 7     | btn_ok, blink and children; btn_quxiao                       | click of btn_ok                     | 1      | frame 8             |
// | 2 - 7 |                                                              | btn_ok before frame 7, btn_quxiao   | 1      | frame 1             |
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3006 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        const DialogButton ok { "btn_ok", 672, 534, go(1, n == 7 ? 8 : 1) };
        const DialogButton cancel { "btn_quxiao", 756, 534, go(1, 1) };
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_08, &M::BuildPanel_09, &M::BuildPanel_02}},
                        {{item(1539), next(2)}, {item(1570), goThenNext(1, 3)}},
                        {item(1539), item(1570), tabButton(7), tabButton(8)});
            break;
        case 2:
        case 3:
            buttonRow({ok, cancel});
            onLeftDown(hotSpot(0, 1));
            break;
        case 4:
            blink({buttonRow({{"btn_add", 432, 266, go(1, 5)}, ok, cancel})[0]}, true);
            break;
        case 5:
        case 6:
            blink({buttonRow({{"btn_up", 784, 271, go(1, n + 1)}, ok, cancel})[0]}, true);
            break;
        case 7:
            blink({buttonRow({ok, cancel})[0]}, true);
            break;
        }
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3006, 3006)
