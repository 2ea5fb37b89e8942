// Question 3029: save as another format: item 2 of the drop-down that item 4 of the Office-button menu
// opens, a hot spot, a hot spot by a double click, then btn_save.
#include "QuestionFactory.h"
#include "SaveOpenDialogs.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3029 : public CSaveOpenQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_08, &M::BuildPanel_08_04, &M::BuildPanel_02}},
                        {{item(1542), next(1)}}, {item(1542), item(1533), tabButton(7)});
            break;
        case 2:
        case 3:
            judge(imageButton("btn_save", 745, 494), go(1, 1));
            cancelButton(828, 493);
            if (n == 2)
                onLeftDown(hotSpot(0, 1));
            else
                onDoubleClick(hotSpot(0, 1));
            break;
        case 4: {
            CButtonST* save = imageButton("btn_save", 745, 494);
            blink({save}, true);
            judge(save, go(1, 5));
            cancelButton(828, 493);
            break;
        }
        }
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3029, 3029)
