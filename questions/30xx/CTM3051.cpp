// Question 3051: item btn_07_03 of ribbon tab 7; then a text typed into the slide's placeholder and
// confirmed by a click on the slide.
//
// The click area is taken in the frame's own coordinates, so the judge holds wherever the stage stands.
#include "EditEx.h"
#include "QuestionFactory.h"
#include "TabSevenItem.h"

using namespace kit;

class CTM3051 : public CTabSevenQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            tabSevenItem(1508);
            break;
        case 2: {
            CEditEx* text = edit(CRect(398, 348, 610, 367), "单击此处添加文本", EditStyle::Plain);
            onLeftDown(areaClick(range(4, 1004, 163, 546), next(1), textIs(text, {"案例分析"})));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3051, 3051)
