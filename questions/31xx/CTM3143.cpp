// Question 3143: word art 30 of the gallery, its text "漂亮的红玫瑰" typed and confirmed by a click on the
// slide.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3143 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1) {
            wordArtGallery(m_pMenu, 1211);
        } else if (n == 2) {
            m_pText = wordArtText(CRect(411, 373, 755, 404), RGB(64, 64, 64));
            onLeftDown(areaClick(range(166, 1005, 162, 501), next(1), textIs(m_pText, {"漂亮的红玫瑰"})));
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pText { nullptr };
};

REGISTER_QUESTION(CTM3143, 3143)
