// Question 3065: the title and then the subtitle typed into their placeholders, each confirmed by a click
// on the slide beside it.
//
// The click areas are taken in the frame's own coordinates, so the judges hold wherever the stage stands.
#include "CQuestion.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3065 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1: {
            CEditEx* title = typedWordsBox(CRect(423, 278, 764, 338), runtime::kTitleTyping, "单击此处添加标题");
            onLeftDown(areaClick(range(447, 745, 350, 439), next(1), textIs(title, {"安全驾驶"})));
            break;
        }
        case 2: {
            CEditEx* subtitle = typedWordsBox(CRect(454, 354, 737, 430), runtime::kSubtitleTyping);
            onLeftDown(areaClick(range(166, 1020, 165, 500), next(1), textIs(subtitle, {"从这里开始"})));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3065, 3065)
