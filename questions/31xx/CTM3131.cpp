// Question 3131: the size dialog from the picture tools or the picture's menu; rotation 45° before the
// alt-text tab (btn_font), then the alt text "可爱的小猫咪" and btn_close.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3131 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            pictureToolsScreen(m_pMenu, m_pPopup, range(424, 766, 227, 464), true);
            break;
        case 2:
            m_pRotation = edit(CRect(442, 179, 491, 192), "0°");
            m_pAltTab = confirmWhen("btn_font", 450, 109, textIs(m_pRotation, {"45°"}));
            m_pClose = jumpButton("btn_close", 589, 469, 1);
            break;
        case 3:
            m_pAltText = edit(CRect(374, 154, 647, 252));
            m_pClose2 = confirmWhen("btn_close", 589, 469, textIs(m_pAltText, {"可爱的小猫咪"}));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTTupian* m_pPopup { nullptr };
    CEditEx* m_pRotation { nullptr };
    CButtonST* m_pAltTab { nullptr };
    CButtonST* m_pClose { nullptr };
    CEditEx* m_pAltText { nullptr };
    CButtonST* m_pClose2 { nullptr };
};

REGISTER_QUESTION(CTM3131, 3131)
