// Question 3425: tab-2 item 16, the lower radio button, btn_liunan, a hot spot and btn_ok1 in the browse
// dialog, then the check box and btn_ok.
#include "ButtonEx.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Runs an outer dialog (frames 2, 3 and 6) with a browse dialog nested in it (frames 4 and 5).
// Cancelling the outer one returns to the ribbon of frame 1, cancelling the browse dialog only to
// frame 3, where btn_liunan opens it again.
class CTM3425 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_02}}, {{item(916), next(1)}}, {item(916), tabButton(1)});
            break;
        case 2: {
            radio(CRect(117, 180, 129, 193), true, 1);
            // The lower option starts clear and the upper one is preset, so the condition holds
            // only once the learner has switched over.
            CButtonEx* fromFile = radio(CRect(117, 198, 129, 211), false);
            judge(fromFile, next(1), checkIs(fromFile, 1));
            // btn_ok is present but premature in frames 2 and 3, so it leads back to frame 1 like
            // btn_quxiao.
            okCancel(go(1, 1), false);
            break;
        }
        case 3:
            blink({imageButtonJudged("btn_liunan", 225, 216, go(1, 4))}, true);
            okCancel(go(1, 1), false);
            break;
        case 4:
            judge(imageButton("btn_quxiao1", 816, 488), go(1, 3));
            onLeftDown(hotSpot(0, 1));
            break;
        case 5: {
            const auto row = buttonRow({{"btn_ok1", 733, 489, go(1, 6)}, {"btn_quxiao1", 816, 488, go(1, 3)}});
            blink({row[0]}, true);
            break;
        }
        case 6: {
            CButtonEx* link = checkBox(CRect(312, 221, 322, 230));
            // The check box is not judged by itself; its state is read when btn_ok is clicked.
            okCancel(next(1), true, checkIs(link, 1));
            break;
        }
        }
    }

private:
    CButtonST* imageButtonJudged(const char* stem, int x, int y, Outcome outcome)
    {
        CButtonST* button = imageButton(stem, x, y);
        judge(button, std::move(outcome));
        return button;
    }

    // btn_ok at (560, 165) with its outcome when `also` holds; btn_quxiao below it back to frame 1.
    void okCancel(Outcome ok, bool okBlinks, Condition also = {})
    {
        // Frames 2, 3 and 6 share this pair; only btn_ok's outcome, condition and blinking vary.
        // btn_quxiao sits 27 pixels lower (165 to 192).
        CButtonST* okButton = imageButton("btn_ok", 560, 165);
        judge(okButton, std::move(ok), std::move(also));
        judge(imageButton("btn_quxiao", 560, 192), go(1, 1));
        if (okBlinks)
            blink({okButton}, true);
    }

    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3425, 3425)
