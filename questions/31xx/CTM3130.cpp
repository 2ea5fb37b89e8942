// Question 3130: the size dialog from the picture tools or the picture's menu; either scale box at 180 %,
// then btn_close.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3130 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1) {
            pictureToolsScreen(m_pMenu, m_pPopup, range(519, 668, 287, 379), true);
        } else if (n == 2) {
            m_pHeight = edit(CRect(442, 223, 491, 237), "100%");
            m_pWidth = edit(CRect(581, 223, 630, 237), "100%");
            m_pClose = confirmWhen("btn_close", 589, 469, anyOf({textIs(m_pHeight, {"180%"}), textIs(m_pWidth, {"180%"})}));
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTTupian* m_pPopup { nullptr };
    CEditEx* m_pHeight { nullptr };
    CEditEx* m_pWidth { nullptr };
    CButtonST* m_pClose { nullptr };
};

REGISTER_QUESTION(CTM3130, 3130)
