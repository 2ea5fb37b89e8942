// Question 3158: a rectangle (gallery item 17) picked from either tab and drawn where the learner drags it,
// then item 62 of the Home tab's drop-down bk_01_42 and a click on the slide.
#include "QuestionFactory.h"
#include "RibbonSetups.h"
#include "ShapeDrawing.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3158 : public CShapeQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            shapeGalleryFrame(m_pMenu, 17, GetterStyle::FrameSelecting);
            break;
        case 2:
            // Its frames' judges take the ribbon and the slide at large: the shape may stand where it was drawn.
            drawingFrame({.cursorPoint = {482, 306}, .start = {482, 306}, .target = {646, 375}, .landsWhereDrawn = true});
            break;
        case 3:
            // The shape just drawn stays selected: its drawing tools' format tab stands in front.
            ribbonFrame(m_pMenu2,
                        drawingFormatTab({&M::BuildPanel_Art_10, &M::BuildPanel_01_42, &M::BuildPanel_01, &M::BuildPanel_02},
                                         GetterStyle::FrameSelecting),
                        {{item(568), next(1)}}, {item(41), item(568), tabButton(0)});
            break;
        case 4:
            onLeftDown(areaClick(range(168, 1018, 164, 500), next(1)));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3158, 3158)
