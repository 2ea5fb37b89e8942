// Question 3241: item 5 of the cell menu, then the four category names typed over "类别 1" to "类别 4", each
// committed by a click at the place of the next box.
#include "DialogControls.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3241 {
inline constexpr CommittedBox kSteps[] {
    {CRect(551, 227, 619, 242), "类别 1", "第一季度", range(550, 619, 245, 261)},
    {CRect(551, 245, 619, 259), "类别 2", "第二季度", range(550, 619, 263, 279)},
    {CRect(551, 263, 619, 277), "类别 3", "第三季度", range(549, 620, 281, 296)},
    {CRect(551, 280, 619, 294), "类别 4", "第四季度", range(550, 1002, 269, 531)},
};
}  // namespace q3241

class CTM3241 : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1) {
            onLeftDown(hotSpot(0, 1));
        } else if (n == 2) {
            m_pPopup = component<CPopPPTCell>(g_pfnGetPopPPTCell, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pPopup, {range(474, 680, 392, 420)}));
            judgeItem(m_pPopup, m_pPopup->m_pItems[4], next(1));
            blink({m_pPopup->m_pItems[4]});
        } else if (n >= 3 && n <= 6) {
            m_pEdits[n - 3] = committedBox(q3241::kSteps[n - 3]);
        }
    }

private:
    CPopPPTCell* m_pPopup { nullptr };
    CEditEx* m_pEdits[4] {};
};

REGISTER_QUESTION(CTM3241, 3241)
