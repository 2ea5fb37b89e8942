// Question 3103: the text selected by a hot spot, the bullets-and-numbering dialog from bk_01_25 or the
// text menu, then a colour from the palette under btn_color.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

// Frame 1 selects the text, frame 2 opens the dialog by either route, and frames 3 to 5 work
// inside it. SetupFrame builds just the controls of the frame it is given, so each case must
// create what its own rules refer to.
class CTM3103 : public CTextStepsQuestion {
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
            numberingEntry(m_pMenu, m_pPopup, 9, range(399, 624, 292, 429));
            break;
        case 3:
            std::tie(m_pButton, m_pButton2) = hotSpotStep(544, 427, 2);
            break;
        case 4: {
            std::tie(m_pPalette, m_pColour) = colourPalette(61);
            // Here OK leads back to frame 2 just as Cancel does, because this step is finished by
            // picking a colour. Going to 2 and not 1 keeps the text selected.
            std::tie(m_pButton3, m_pButton4) = okCancel(544, 427, go(1, 2), go(1, 2));
            // One rule serves three events: right press, left press and a click on the colour
            // button itself. It is built from m_pPalette, so colourPalette has to run first.
            const Rule opener = fixedMenu(m_pPalette, {kColourButton}, CPoint(387, 408));
            onRightDown(opener);
            onLeftDown(opener);
            onClick(m_pColour, opener);
            break;
        }
        case 5:
            std::tie(m_pButton5, m_pButton6) = okCancel(544, 427, go(1, 6), go(1, 2), true);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTFont* m_pPopup { nullptr };
    CButtonST* m_pButton { nullptr };
    CButtonST* m_pButton2 { nullptr };
    CButtonST* m_pColour { nullptr };
    CButtonST* m_pButton3 { nullptr };
    CButtonST* m_pButton4 { nullptr };
    CPopPPT07Color* m_pPalette { nullptr };
    CButtonST* m_pButton5 { nullptr };
    CButtonST* m_pButton6 { nullptr };
};

REGISTER_QUESTION(CTM3103, 3103)
