// Question 3116: the text box chosen, the columns dialog from entry 4 of bk_01_36; 3 columns 1 cm apart,
// judged when OK is clicked.
#include "EditEx.h"
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

// Frame 1 chooses the text box, frame 2 opens the dialog and frame 3 judges both boxes together.
// Cancel returns to frame 2, past the choice of the text box.
class CTM3116 : public CTextStepsQuestion {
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
            homeRibbon(m_pMenu, &M::BuildPanel_01_36, 234, 35, kDrawingToolsContext);
            break;
        case 3:
            m_pCancel = jumpButton("btn_quxiao", 522, 309, 2);
            m_pCount = edit(CRect(489, 269, 527, 280), "1");
            m_pSpacing = edit(CRect(489, 289, 539, 302), "0厘米");
            // The count is a bare "3", while the spacing needs its unit, with or without a space,
            // so "1" alone is not accepted. Both presets, "1" and "0厘米", fail the test, so neither
            // box can be left as it is.
            m_pOk = confirmWhen("btn_ok", 438, 309, allOf({textIs(m_pCount, {"3"}), textIs(m_pSpacing, {"1 厘米", "1厘米"})}));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CButtonST* m_pCancel { nullptr };
    CButtonST* m_pOk { nullptr };
    CEditEx* m_pCount { nullptr };
    CEditEx* m_pSpacing { nullptr };
};

REGISTER_QUESTION(CTM3116, 3116)
