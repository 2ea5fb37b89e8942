// Question 3067: a text box from either of two tab-2 drop-downs, drawn with the mouse, then "市场营销"
// typed into it and confirmed by a click on the slide.
//
// The slide-click area is taken in the frame's own coordinates, so it holds wherever the stage stands.
#include "EditEx.h"
#include "QuestionFactory.h"
#include "ShapeDrawnSteps.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3067 : public CShapeDrawnSteps<CQuestion> {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            shapeItems(m_pMenu, 1032, 1180, GetterStyle::LastStored);
            break;
        case 2:
            drawShapeStep();
            break;
        case 3:
            m_pEdit = typedWordsBox(CRect(522, 269, 688, 284), runtime::kTextBoxTyping);
            onLeftDown(areaClick(range(166, 1020, 162, 500), go(1, 4), textIs(m_pEdit, {"市场营销"})));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pEdit { nullptr };
};

REGISTER_QUESTION(CTM3067, 3067)
