// Question 3163: a bevel (gallery item 47) picked from either tab and drawn, then item 73 of the Home tab's
// drop-down bk_01_42 and a picture inserted from the dialog it opens.
//
// The cross cursor shows around (453, 288) while the press is taken around (453, 280).
#include "QuestionFactory.h"
#include "RibbonSetups.h"
#include "ShapeDrawing.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3163 : public CShapeQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            shapeGalleryFrame(m_pMenu, 47, GetterStyle::FrameSelecting);
            break;
        case 2:
            drawingFrame({.cursorPoint = {453, 288}, .start = {453, 280}, .target = {595, 398},
                          .figure = Shape::Bevel});
            break;
        case 3:
            // The bevel just drawn stays selected: its drawing tools' format tab stands in front.
            ribbonFrame(m_pMenu2,
                        drawingFormatTab({&M::BuildPanel_Art_10, &M::BuildPanel_01_42, &M::BuildPanel_01, &M::BuildPanel_02},
                                         GetterStyle::FrameSelecting),
                        {{item(579), next(1)}}, {item(41), item(579), tabButton(0)});
            break;
        case 4:
            onLeftDown(hotSpot(0, 1));
            buttonRow({{"btn_quxiao", 816, 488, go(1, 3)}});
            break;
        case 5:
            blink({buttonRow({{"btn_insert", 713, 489, go(1, 6)}, {"btn_quxiao", 816, 488, go(1, 3)}})[0]}, true);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3163, 3163)
