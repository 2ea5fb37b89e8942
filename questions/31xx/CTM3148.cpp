// Question 3148: entry 21 of the drawing tools' drop-down bk_10_17, entry 73 of bk_10_19, then a click on
// the slide.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3148 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            drawingTools(m_pMenu, {&M::BuildPanel_Art_10, &M::BuildPanel_Art_10_17}, 4931, {item(4573), item(4931), tabButton(9)});
        else if (n == 2)
            drawingTools(m_pMenu2, {&M::BuildPanel_Art_10, &M::BuildPanel_Art_10_19}, 5096, {item(4575), item(5096), tabButton(9)});
        else if (n == 3)
            onLeftDown(areaClick(range(167, 1019, 163, 502), next(1)));
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3148, 3148)
