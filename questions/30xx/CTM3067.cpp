// Question 3067: a text box from either of two tab-2 drop-downs, drawn with the mouse, then "市场营销"
// typed into it and confirmed by a click on the slide.
//
// | Frame | Built on first display                                                      | Judged                                            | Method | Then               |
// |-------|-----------------------------------------------------------------------------|---------------------------------------------------|--------|--------------------|
// | 1     | ribbon: builders 01_39_For02_05, 02_10, 02; bk_02 shown; SelectTab(2);        | click of m_pItems[1032]                           | 1      | close ribbon; next |
// |       | blink [905], [910], [1032], [1180], tab 2                                    | click of m_pItems[1180]                           | 2      | close ribbon; next |
// |       |                                                                             | left button down on frame                         | –      | close ribbon       |
// | 2     | rubber band S (464, 296), T (720, 332), d 200; cross cursor within 200 of S   | drag from within 200 of S, released within 200 of T | 1    | next frame         |
// | 3     | edit (522, 269, 688, 284), scrolling sideways, empty                         | left button down at x 166..1020, y 162..500 while | 1      | frame 4            |
// |       |                                                                             | the edit holds "市场营销"                          |        |                    |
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
            m_pEdit = edit(CRect(522, 269, 688, 284), "", EditStyle::AutoScroll);
            onLeftDown(areaClick(range(166, 1020, 162, 500), go(1, 4), textIs(m_pEdit, {"市场营销"})));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pEdit { nullptr };
};

REGISTER_QUESTION(CTM3067, 3067)
