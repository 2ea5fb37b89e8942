// Question 3326: a hyperlink to the web address "www.example.com" (any letter case), the dialog opened
// three ways.
#include "EditEx.h"
#include "LinkSteps.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3326 : public CLinkQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            hyperlinkFrame(m_pMenu, m_pPopup, {464, 249, 605, 283}, 11);
            break;
        case 2:
            m_pAddress = edit(CRect(345, 369, 701, 383), nullptr, EditStyle::AutoScroll);
            leadingButton("btn_ok", hyperlink::kOk, next(1), lowerTextIs(m_pAddress, {"www.example.com"}));
            dialogCancel();
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTLink* m_pPopup { nullptr };
    CEditEx* m_pAddress { nullptr };
};

REGISTER_QUESTION(CTM3326, 3326)
