// Question 3110: the text selected by a drag, the ruler shown from tab 7 (while tab 2 is the one shown),
// then the indent marker dragged along the ruler.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3110 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            selectText(CPoint(403, 262), CPoint(774, 442));
            break;
        case 2:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_07, &M::BuildPanel_02}, .context = kDrawingToolsContext},
                        {{item(1513), next(1)}},
                        {item(1513), tabButton(6)});
            break;
        case 3:
            dragImage({.size = {16, 13}, .source = range(425, 441, 159, 174), .drop = range(453, 470, 163, 180),
                       .outcome = next(1)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3110, 3110)
