// Question 3384: a picture inserted through two hot spots and btn_insert, then on picture tab 10 items
// btn_10_03_0203 and btn_10_02_08, each frame with its own ribbon (the second selects tab 9, as built).
#include "ButtonST.h"
#include "QuestionFactory.h"
#include "StepButtons.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3384 : public CStepButtonsQuestion {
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
            buttonRow({{"btn_quxiao", 816, 488, go(1, 1)}});
            onLeftDown(hotSpot(0, 1));
            break;
        case 3: {
            stepButton("btn_insert", {713, 489}, go(1, 4));
            buttonRow({{"btn_quxiao", 816, 488, go(1, 1)}});
            break;
        }
        case 4:
            ribbonFrame(m_pMenu, pictureTab({&M::BuildPanel_Image_10, &M::BuildPanel_Image_10_03}, 10),
                        {{item(1664), next(1)}}, {item(1575), item(1664), tabButton(9)});
            break;
        case 5:
            ribbonFrame(m_pMenu2, pictureTab({&M::BuildPanel_Image_10, &M::BuildPanel_Image_10_02}, 9),
                        {{item(1618), next(1)}}, {item(1574), item(1618), tabButton(9)});
            break;
        }
    }

private:
    static RibbonSetup pictureTab(std::initializer_list<void (M::*)()> builders, int tab)
    {
        return {.builders = builders, .context = 1, .shownPanel = 76, .tab = tab, .getter = GetterStyle::FrameSelecting};
    }

    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3384, 3384)
