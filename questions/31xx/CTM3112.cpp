// Question 3112: the text selected by a drag, then line spacing 1.5 from drop-down bk_01_28.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

class CTM3112 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            selectText(CPoint(415, 273), CPoint(783, 411));
        else if (n == 2)
            homeRibbon(m_pMenu, &M::BuildPanel_01_28, 216, 27, kit::kDrawingToolsContext);
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3112, 3112)
