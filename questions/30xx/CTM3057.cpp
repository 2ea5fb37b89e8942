// Question 3057: a title typed and confirmed with Enter, then a subtitle typed and confirmed by a click
// beside it.
//
// The click area is taken in the frame's own coordinates, so the judge holds wherever the stage stands.
#include "CQuestion.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3057 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1: {
            CEditEx* title = edit(CRect(31, 184, 176, 203), "", EditStyle::Plain);
            onKey(VK_RETURN, 0, next(1), textIs(title, {"产品说明"}));
            break;
        }
        case 2: {
            CEditEx* subtitle = edit(CRect(43, 204, 176, 223), "", EditStyle::Plain);
            onLeftDown(areaClick(range(4, 1004, 184, 543), next(1), textIs(subtitle, {"产品分类"})));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3057, 3057)
