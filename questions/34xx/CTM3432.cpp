// Question 3432: a hot spot, tab-6 item 5 (tab 6 opened from tab 1), a hot spot in the dialog, btn_ok.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Opens a dialog from the ribbon after a first click on the slide, then takes a click inside it
// and btn_ok. Frames 3 and 4 show the same two buttons, and only the frame number decides what
// btn_ok does.
class CTM3432 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            ribbonFrame(m_pMenu,
                        {.builders = {&M::BuildPanel_01, &M::BuildPanel_06}, .context = kDrawingToolsContext,
                         .shownPanel = 0, .tab = 1},
                        {{item(1484), next(1)}}, {item(1484), tabButton(5)});
            break;
        case 3:
        case 4: {
            // In frame 3 btn_ok leads back to the ribbon of frame 2, as btn_quxiao does; in frame
            // 4 it leads on to 5.
            const auto row = buttonRow({{"btn_ok", 621, 214, go(1, n == 3 ? 2 : 5)}, {"btn_quxiao", 621, 241, go(1, 2)}});
            if (n == 3)
                onLeftDown(hotSpot(0, 1));
            else
                blink({row[0]}, true);
            break;
        }
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3432, 3432)
