// Question 3144: word art 12 of the gallery, its text "可爱的小猫咪" typed and confirmed by a click on the
// slide.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3144 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1) {
            wordArtGallery(m_pMenu, 1193);
        } else if (n == 2) {
            m_pText = wordArtText(CRect(422, 354, 763, 392), RGB(66, 105, 154));
            onLeftDown(areaClick(range(166, 1005, 162, 501), next(1), textIs(m_pText, {"可爱的小猫咪"})));
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pText { nullptr };
};

REGISTER_QUESTION(CTM3144, 3144)
