// Question 3395: an object from a file through tab-2 item btn_02_16: the second option, btn_liunan, the file
// opened by a double click and chosen, both dialogs confirmed.
#include "ButtonEx.h"
#include "ObjectDialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3395 {
// Shared by the frames below. The points kOk and kCancel serve the outer dialog, kCancel1 the file
// dialog opened from it.
constexpr CPoint kOk { 560, 165 }, kCancel { 560, 192 }, kCancel1 { 816, 488 };
}  // namespace q3395

// Leads through an outer dialog and a file dialog, with one expected action in each of seven
// frames. Cancelling the file dialog returns to frame 3, where btn_liunan opens it again;
// cancelling the outer one returns to the ribbon in frame 1. Those targets are fixed frame numbers
// and must follow any renumbering of the cases.
class CTM3395 : public CObjectDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        using namespace q3395;
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            objectRibbonFrame();
            break;
        case 2:
            // The first option starts selected and the second does not, so the condition on
            // m_pFromFile is unmet until the learner picks it.
            m_pNew = radio(CRect(117, 180, 129, 193), true, 1);
            m_pFromFile = radio(CRect(117, 198, 129, 211), false);
            judge(m_pFromFile, next(1), checkIs(m_pFromFile, 1));
            backButtons("btn_ok", kOk, "btn_quxiao", kCancel, 1);
            break;
        case 3:
            stepButton("btn_liunan", {225, 216}, go(1, 4));
            backButtons("btn_ok", kOk, "btn_quxiao", kCancel, 1);
            break;
        case 4:
            buttonRow({{"btn_quxiao1", kCancel1.x, kCancel1.y, go(1, 3)}});
            onDoubleClick(hotSpot(0, 1));
            break;
        case 5:
            // The file dialog still offers only its cancel button here; btn_ok1 is added in frame
            // 6, after the click on the hot spot.
            buttonRow({{"btn_quxiao1", kCancel1.x, kCancel1.y, go(1, 3)}});
            onLeftDown(hotSpot(0, 1));
            break;
        case 6:
            stepButton("btn_ok1", {733, 489}, go(1, 7));
            buttonRow({{"btn_quxiao1", kCancel1.x, kCancel1.y, go(1, 3)}});
            break;
        case 7:
            stepButton("btn_ok", kOk, go(1, 8));
            buttonRow({{"btn_quxiao", kCancel.x, kCancel.y, go(1, 1)}});
            break;
        }
    }

private:
    CButtonEx* m_pNew { nullptr };
    CButtonEx* m_pFromFile { nullptr };
};

REGISTER_QUESTION(CTM3395, 3395)
