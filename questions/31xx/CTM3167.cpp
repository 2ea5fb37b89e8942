// Question 3167: gallery item 82, the notched right arrow, picked from either tab and dragged out as a
// rectangle, then item 4 of its context menu and the text "审计程序" typed into it, confirmed by a press on
// the slide.
#include "QuestionFactory.h"
#include "ShapeDrawing.h"

using namespace kit;

class CTM3167 : public CShapeQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            shapeGalleryFrame(m_pMenu, 82);
            break;
        case 2:
            drawingFrame({.cursorPoint = {428, 292}, .start = {428, 292}, .target = {590, 370}});
            break;
        case 3:
            shapeMenuFrame(m_pPopup, range(417, 604, 283, 380));
            break;
        case 4:
            shapeTextFrame(m_pEdit, CRect(448, 312, 548, 350), "审计程序");
            break;
        }
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
    CPopPPTTuxing* m_pPopup { nullptr };
    CEditEx* m_pEdit { nullptr };
};

REGISTER_QUESTION(CTM3167, 3167)
