// Question 3327: a hyperlink to the e-mail address "user@example.com", the dialog opened with Ctrl+K.
#include "EditEx.h"
#include "LinkSteps.h"
#include "QuestionFactory.h"

using namespace kit;

// Starts from the keyboard alone, so no menu or pop-up is kept here. Frame 2 picks the kind of
// link, and frame 3 checks the typed address when OK is pressed.
class CTM3327 : public CLinkQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onKey('K', VK_CONTROL, next(1));
            break;
        case 2:
            dialogCancel();
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            m_pAddress = edit(CRect(274, 197, 717, 210), nullptr, EditStyle::AutoScroll);
            // The text compared with the box carries the mailto: prefix in front of the address.
            leadingButton("btn_ok", hyperlink::kOk, next(1), textIs(m_pAddress, {"mailto:user@example.com"}));
            dialogCancel();
            break;
        }
    }

private:
    CEditEx* m_pAddress { nullptr };
};

REGISTER_QUESTION(CTM3327, 3327)
