#pragma once
// A dialog of the frame script played over several frames, with the OK and Cancel buttons the dialog
// shows at (701, 446) and (785, 446): on each frame but the last the learner clicks the frame's hot spot,
// and OK or Cancel there gives up (method 1 recorded, back to the frame the dialog was opened from); on the
// last frame OK, which blinks, leads on and Cancel gives up.
#include "RibbonSetups.h"

class CDialogStepsQuestion : public CRibbonQuestion {
protected:
    // OK judged with `ok`, Cancel with `cancel`; the OK button.
    CButtonST* okCancelRow(kit::Outcome ok, kit::Outcome cancel)
    {
        return buttonRow({{"btn_ok", 701, 446, std::move(ok)}, {"btn_quxiao", 785, 446, std::move(cancel)}})[0];
    }

    // Frame n of the dialog, whose last frame is `last`; giving up shows frame `back`.
    void dialogStep(int n, int last, int back)
    {
        using namespace kit;
        if (n < last) {
            onLeftDown(hotSpot(0, 1));
            okCancelRow(go(1, back), go(1, back));
        } else {
            blink({okCancelRow(go(1, n + 1), go(1, back))}, true);
        }
    }

    // Frame 1 of the questions that open the dialog from Insert-tab item 6.
    void insertItemSixFrame(CMenu_PPT07Main*& member)
    {
        using namespace kit;
        ribbonFrame(member, insertTab({&CMenu_PPT07Main::BuildPanel_02}), {{item(906), next(1)}},
                    {item(906), tabButton(1)});
    }
};

namespace kit {

// Insert-tab item 6, then the dialog on frames 2 to `LastDialogFrame`.
template <int LastDialogFrame>
class InsertDialogQuestion : public CDialogStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            insertItemSixFrame(m_pMenu);
        else if (n <= LastDialogFrame)
            dialogStep(n, LastDialogFrame, 1);
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

}  // namespace kit
