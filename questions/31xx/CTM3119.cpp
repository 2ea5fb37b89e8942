// Question 3119: the SmartArt dialog from entry 21 of bk_01_37, a layout chosen by hot spots and OK, then
// a hot spot and a click on the slide.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3119 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            homeRibbon(m_pMenu, &M::BuildPanel_01_37, 255, 36, kDrawingToolsContext);
            break;
        case 2:
        case 3:
            std::tie(m_pButtons[2 * n - 4], m_pButtons[2 * n - 3]) = hotSpotStep(701, 446, 1);
            break;
        case 4:
            std::tie(m_pButtons[4], m_pButtons[5]) = okCancel(701, 446, go(1, 5), go(1, 1), true);
            break;
        case 5:
            onLeftDown(hotSpot(0, 1));
            break;
        case 6:
            onLeftDown(areaClick(range(188, 1004, 162, 512), next(1)));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CButtonST* m_pButtons[6] {};  // OK and Cancel of frames 2, 3 and 4
};

REGISTER_QUESTION(CTM3119, 3119)
