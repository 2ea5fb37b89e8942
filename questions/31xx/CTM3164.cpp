// Question 3164: a bevel (gallery item 47) picked from either tab and drawn, then item 4 of the shape's
// context menu and the text "图形操作" typed into it, confirmed by a press on the slide.
//
// The cross cursor shows around (453, 288) while the press is taken around (453, 280).
#include "QuestionFactory.h"
#include "ShapeDrawing.h"

using namespace kit;

class CTM3164 : public CShapeQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            shapeGalleryFrame(m_pMenu, 47);
            break;
        case 2:
            drawingFrame({.cursorPoint = {453, 288}, .start = {453, 280}, .target = {595, 398},
                          .figure = Shape::Bevel});
            break;
        case 3:
            shapeMenuFrame(m_pPopup, range(450, 607, 277, 401));
            break;
        case 4:
            shapeTextFrame(m_pEdit, CRect(470, 321, 585, 370), "图形操作");
            break;
        }
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
    CPopPPTTuxing* m_pPopup { nullptr };
    CEditEx* m_pEdit { nullptr };
};

REGISTER_QUESTION(CTM3164, 3164)
