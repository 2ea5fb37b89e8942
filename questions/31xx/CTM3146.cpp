// Question 3146: word art 14 of the gallery, its text "光芒四射的日出" judged on every change, then a
// shadow and a transform from the drawing tools' effects drop-down.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3146 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            wordArtGallery(m_pMenu, 1195, GetterStyle::FrameSelecting);
            break;
        case 2:
            m_pText = wordArtText(CRect(418, 348, 760, 383), RGB(79, 129, 189));
            judgeChange(m_pText, next(1), textIs(m_pText, {"光芒四射的日出"}));
            break;
        case 3:
            drawingTools(m_pMenu2, {&M::BuildPanel_Art_10, &M::BuildPanel_Art_10_20, &M::BuildPanel_Art_10_20_01}, 5117,
                         {item(4576), item(5106), item(5117), tabButton(9)});
            break;
        case 4:
            drawingTools(m_pMenu3, {&M::BuildPanel_Art_10, &M::BuildPanel_Art_10_20, &M::BuildPanel_Art_10_20_07}, 5430,
                         {item(4576), item(5112), item(5430), tabButton(9)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pText { nullptr };
    M* m_pMenu2 { nullptr };
    M* m_pMenu3 { nullptr };
};

REGISTER_QUESTION(CTM3146, 3146)
