// Question 3125: a slide with the title-and-content layout from item 6 of tab 1 (while tab 2 is shown),
// its clip-art icon, a search for "动物" (btn_search or Enter), then the first clip inserted by a click or
// its arrow's menu. btn_jiantou is drawn tall enough to reach its trigger rectangle.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3125 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_01, &M::BuildPanel_01_06, &M::BuildPanel_02}},
                        {{item(53), next(1)}}, {item(5), item(53), tabButton(0)});
            break;
        case 2:
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            std::tie(m_pSearchBox, m_pSearch) = clipSearch("动物");
            break;
        case 4:
            std::tie(m_pPopup, m_pArrow) = foundClip(range(841, 910, 356, 433), CPoint(898, 328), range(892, 912, 356, 433),
                                                     CPoint(785, 430));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pSearchBox { nullptr };
    CButtonST* m_pSearch { nullptr };
    CPopPPTJjglq* m_pPopup { nullptr };
    CButtonST* m_pArrow { nullptr };
};

REGISTER_QUESTION(CTM3125, 3125)
