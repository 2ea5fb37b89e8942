// Question 3105: centred, then the font enlarged twice, each step on a ribbon of its own frame.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3105 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || n > 3)
            return;
        static constexpr int kJudged[] { 31, 11, 11 };
        ribbonFrame(m_pMenus[n - 1],
                    {.builders = {&M::BuildPanel_01}, .context = kDrawingToolsContext, .shownPanel = 0, .tab = 1,
                     .getter = GetterStyle::FrameSelecting},
                    {{item(kJudged[n - 1]), next(1)}}, {item(kJudged[n - 1]), tabButton(0)});
    }

private:
    M* m_pMenus[3] {};
};

REGISTER_QUESTION(CTM3105, 3105)
