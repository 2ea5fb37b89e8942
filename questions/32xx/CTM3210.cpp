// Question 3210: item btn_02_01_11 of tab-2 drop-down bk_02_01.
#include "DialogControls.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Frame 1 alone gets a ribbon; any other frame number adds nothing after BeginFrame.
class CTM3210 : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            // Item 1008 carries the outcome next(1), while item 901 and tabButton(1) appear only
            // in the last list.
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_02_01, &M::BuildPanel_02}}, {{item(1008), next(1)}},
                        {item(1008), item(901), tabButton(1)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3210, 3210)
