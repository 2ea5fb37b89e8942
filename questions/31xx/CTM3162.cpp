// Question 3162: a ring (gallery item 48) picked from either tab and drawn, then item 18 of the sub-menu
// bk_01_42_12 of the Home tab's drop-down bk_01_42.
//
// The cross cursor shows around (453, 288) while the press is taken around (453, 280).
#include "QuestionFactory.h"
#include "RibbonSetups.h"
#include "ShapeDrawing.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3162 : public CShapeQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            shapeGalleryFrame(m_pMenu, 48, GetterStyle::FrameSelecting);
            break;
        case 2:
            drawingFrame({.cursorPoint = {453, 288}, .start = {453, 280}, .target = {595, 398}, .figure = Shape::Ring});
            break;
        case 3:
            // The shape just drawn stays selected: its drawing tools' format tab stands in front.
            ribbonFrame(m_pMenu2,
                        drawingFormatTab({&M::BuildPanel_Art_10, &M::BuildPanel_01_42, &M::BuildPanel_01_42_12,
                                          &M::BuildPanel_01, &M::BuildPanel_02},
                                         GetterStyle::FrameSelecting),
                        {{item(627), next(1)}}, {item(41), item(581), item(627), tabButton(0)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3162, 3162)
