// Question 3328: a hyperlink to a new document "审计程序" edited later, the dialog opened three ways.
#include "ButtonEx.h"
#include "EditEx.h"
#include "LinkSteps.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3328 : public CLinkQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            hyperlinkFrame(m_pMenu, m_pPopup, {468, 191, 622, 225}, 11);
            break;
        case 2:
            dialogCancel();
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            m_pName = edit(CRect(273, 197, 717, 210), nullptr, EditStyle::AutoScroll);
            // Both in the group that starts at the frame's first control, so one clears the other.
            m_pLater = radio(CRect(280, 321, 292, 333), false);
            m_pNow = radio(CRect(280, 339, 292, 352), false, 1);
            leadingButton("btn_ok", hyperlink::kOk, next(1), allOf({checkIs(m_pLater, 1), textIs(m_pName, {"审计程序"})}));
            dialogCancel();
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTLink* m_pPopup { nullptr };
    CEditEx* m_pName { nullptr };
    CButtonEx* m_pLater { nullptr };
    CButtonEx* m_pNow { nullptr };
};

REGISTER_QUESTION(CTM3328, 3328)
