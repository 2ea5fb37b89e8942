// Question 3329: a hyperlink removed: the link's pop-up removes it at once, tab 2 and Ctrl+K open the
// dialog whose remove button does.
#include "LinkSteps.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3329 : public CLinkQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            hyperlinkFrame(m_pMenu, m_pPopup, {509, 183, 693, 225}, 14, go(2, 3));
            break;
        case 2:
            leadingButton("btn_delete", {728, 364}, go(1, 3));
            backButton("btn_ok", hyperlink::kOk, 1);
            dialogCancel();
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTLink* m_pPopup { nullptr };
};

REGISTER_QUESTION(CTM3329, 3329)
