// Question 3240: three numbers of a chart's data sheet typed one box at a time, each committed by a click
// at the place of the next box.
#include "DialogControls.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3240 {
inline constexpr CommittedBox kSteps[] {
    {CRect(623, 263, 690, 276), "3.5", "4", range(696, 765, 262, 278)},
    {CRect(695, 263, 763, 276), "1.8", "3.5", range(767, 838, 262, 280)},
    {CRect(767, 263, 835, 276), "3", "6", range(552, 1002, 211, 529)},
};
constexpr DWORD kNumberBox = 0x50010002;  // child, visible, tab stop, right aligned
}  // namespace q3240

class CTM3240 : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1) {
            onLeftDown(hotSpot(0, 1));
        } else if (n >= 2 && n <= 4) {
            m_pEdits[n - 2] = committedBox(q3240::kSteps[n - 2], q3240::kNumberBox);
        }
    }

private:
    CEditEx* m_pEdits[3] {};
};

REGISTER_QUESTION(CTM3240, 3240)
