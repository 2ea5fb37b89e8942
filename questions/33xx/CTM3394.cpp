// Question 3394: an object from tab-2 item btn_02_16: a type picked, shown as an icon, its caption changed
// through btn_change to "图表", both dialogs confirmed.
#include "ButtonEx.h"
#include "EditEx.h"
#include "ObjectDialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3394 {
// The points without a suffix belong to the outer dialog, those ending in 1 to the icon dialog
// above it. Several frames share them, so a button keeps its place from frame to frame.
constexpr CPoint kOk { 683, 190 }, kCancel { 683, 217 }, kOk1 { 578, 219 }, kCancel1 { 578, 246 };
}  // namespace q3394

// Steps through two nested dialogs in eight frames. Leaving the outer dialog early returns to the
// ribbon in frame 1, while leaving the inner one returns only to frame 4, where btn_change is
// offered again. The go targets are fixed frame numbers, so adding a frame means renumbering them.
class CTM3394 : public CObjectDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        using namespace q3394;
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            objectRibbonFrame();
            break;
        case 2:
            backButtons("btn_ok", kOk, "btn_quxiao", kCancel, 1);
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            m_pIconBox = checkBox(CRect(685, 268, 695, 279));
            // The tick itself moves the question on; btn_ok is still a way back in this frame.
            judge(m_pIconBox, next(1), checkIs(m_pIconBox, 1));
            backButtons("btn_ok", kOk, "btn_quxiao", kCancel, 1);
            break;
        case 4:
            stepButton("btn_change", {683, 360}, go(1, 5));
            backButtons("btn_ok", kOk, "btn_quxiao", kCancel, 1);
            break;
        case 5:
            backButtons("btn_ok1", kOk1, "btn_quxiao1", kCancel1, 4);
            onLeftDown(hotSpot(0, 1));
            break;
        case 6:
            m_pCaption = edit(CRect(429, 338, 652, 352), "电子表格图表");
            // The old caption "电子表格图表" does not match, so btn_ok1 counts only after it is retyped
            // as "图表".
            stepButton("btn_ok1", kOk1, next(1), textIs(m_pCaption, {"图表"}));
            buttonRow({{"btn_quxiao1", kCancel1.x, kCancel1.y, go(1, 4)}});
            break;
        case 7:
            // Only here does the outer btn_ok lead forward, to frame 8.
            stepButton("btn_ok", kOk, go(1, 8));
            buttonRow({{"btn_quxiao", kCancel.x, kCancel.y, go(1, 1)}});
            break;
        case 8:
            onLeftDown(hotSpot(0, 1));
            break;
        }
    }

private:
    CButtonEx* m_pIconBox { nullptr };
    CEditEx* m_pCaption { nullptr };
};

REGISTER_QUESTION(CTM3394, 3394)
