// Question 3325: a hyperlink to a file found by scrolling its list, with the screen tip "审计涵义", the
// dialog opened three ways.
#include "EditEx.h"
#include "LinkSteps.h"
#include "QuestionFactory.h"
#include "ScrollBarEx.h"

using namespace kit;

// Passes through the link dialog twice: frames 2 to 5 find the file and open the screen tip box,
// and frame 7 confirms the link once the tip is set. Frames 2 and 4 share their code, as both are
// a click on the dialog's first hot spot.
class CTM3325 : public CLinkQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            hyperlinkFrame(m_pMenu, m_pPopup, {433, 289, 556, 326}, 11);
            break;
        case 2:
        case 4:
            dialogCancel();
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            m_pScroll = scrollBar(CRect(473, 196, 489, 366), 50, 0);
            // Position 15 or beyond is enough, so the bar need not stop on an exact value.
            judgeScroll(m_pScroll, next(1), scrollAtLeast(m_pScroll, 15));
            dialogCancel();
            break;
        case 5:
            leadingButton("btn_pingmu", {728, 148}, next(1));
            dialogCancel();
            // The tip is still missing here, so OK leads back to frame 1; in frame 7 the same
            // button leads on.
            backButton("btn_ok", hyperlink::kOk, 1);
            break;
        case 6:
            m_pTip = edit(CRect(355, 256, 668, 269), nullptr, EditStyle::AutoScroll);
            leadingButton("btn_ok", {512, 310}, next(1), textIs(m_pTip, {"审计涵义"}));
            // Cancelling the tip box returns to the link dialog in frame 5, not to the start.
            backButton("btn_quxiao", {596, 310}, 5);
            break;
        case 7:
            leadingButton("btn_ok", hyperlink::kOk, next(1));
            dialogCancel();
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTLink* m_pPopup { nullptr };
    CScrollBarEx* m_pScroll { nullptr };
    CEditEx* m_pTip { nullptr };
};

REGISTER_QUESTION(CTM3325, 3325)
