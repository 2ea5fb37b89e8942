// Question 3165: a right triangle (gallery item 26) picked from either tab and drawn, then item 65 of the
// Home tab's drop-down bk_01_42 and item 6 of the sub-menu bk_01_44_03 of drop-down bk_01_44.
//
// The cross cursor shows around (453, 288) while the press is taken around (453, 280).
#include "QuestionFactory.h"
#include "RibbonSetups.h"
#include "ShapeDrawing.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3165 : public CShapeQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            shapeGalleryFrame(m_pMenu, 26, GetterStyle::FrameSelecting);
            break;
        case 2:
            drawingFrame({.cursorPoint = {453, 288}, .start = {453, 280}, .target = {595, 398},
                          .figure = Shape::RightTriangle});
            break;
        case 3:
            // The triangle just drawn stays selected: its drawing tools' format tab stands in front.
            ribbonFrame(m_pMenu2,
                        drawingFormatTab({&M::BuildPanel_Art_10, &M::BuildPanel_01_42, &M::BuildPanel_01, &M::BuildPanel_02},
                                         GetterStyle::FrameSelecting),
                        {{item(571), next(1)}}, {item(41), item(571), tabButton(0)});
            break;
        case 4:
            // On the home tab the step before left.
            ribbonFrame(m_pMenu3,
                        {.builders = {&M::BuildPanel_01_44_03, &M::BuildPanel_01_44, &M::BuildPanel_01},
                         .context = kDrawingToolsContext, .shownPanel = 0, .tab = 1, .getter = GetterStyle::FrameSelecting},
                        {{item(790), next(1)}}, {item(43), item(743), item(790), tabButton(0)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
    M* m_pMenu3 { nullptr };
};

REGISTER_QUESTION(CTM3165, 3165)
