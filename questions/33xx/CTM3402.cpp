// Question 3402: tab-7 item btn_07_07 opens the notes master; an object clicked; its fill from tab-1
// drop-down btn_01_42, the colour of row 7, column 7.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3402 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_01, &M::BuildPanel_07}, .shownPanel = 0, .tab = 1,
                                  .getter = GetterStyle::FrameSelecting},
                        {{item(1512), next(1)}}, {item(1512), tabButton(6)});
            break;
        case 2:
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            // The ribbon stays on the notes master's tab as the image is selected, the drawing tools' tab beside
            // it: the fill is on 开始.
            ribbonFrame(m_pMenu2, {.builders = {&M::BuildPanel_MubanBz_10, &M::BuildPanel_01, &M::BuildPanel_01_42},
                                   .context = kNotesMasterDrawingContext, .shownPanel = 313,
                                   .getter = GetterStyle::FrameSelecting},
                        {{item(573), next(1)}}, {item(41), item(573), tabButton(0)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3402, 3402)
