// Question 3360: the slide menu's grid settings: spacing "2厘米" and both options ticked. A click on the
// frame never closes the menu.
#include "ButtonEx.h"
#include "ComboBox_Ex.h"
#include "DialogPages.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3360 {
// Judged by index, counted from 0: six grid-per-centimetre entries take 0 to 5, "1厘米" is 6 and
// "2厘米" is 7, the value frame 2 expects.
inline constexpr const char* kSpacings[] { "每厘米 8 个网格", "每厘米 6 个网格", "每厘米 5 个网格", "每厘米 4 个网格",
                                           "每厘米 3 个网格", "每厘米 2 个网格", "1厘米", "2厘米", "3厘米", "4厘米", "5厘米" };
}  // namespace q3360

// Opens a dialog from a context menu and judges its three controls together. The menu is created
// in frame 1 and its sixth item, index 5, leads to frame 2. There nothing is judged until OK is
// pressed, and Cancel returns to frame 1, where the menu is set up again.
class CTM3360 : public CDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            m_pPopup = component<CPopPPTHdpbj>(g_pfnGetPopPPTHdpbj, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pPopup, {openLeftTop(167, 162, 1002, 497)}));
            judgeItem(m_pPopup, m_pPopup->m_pItems[5], next(1));
            blink({m_pPopup->m_pItems[5]});
            break;
        case 2: {
            CComboBox_Ex* spacing = combo(CRect(440, 283, 562, 404), q3360::kSpacings, 1);
            CButtonEx* snap = checkBox(CRect(390, 308, 400, 318));
            CButtonEx* show = checkBox(CRect(390, 348, 400, 359));
            // The spacing list is created with index 1, so the learner has to change it as well as
            // have both boxes ticked.
            stepButton("btn_ok", 486, 371, next(1), allOf({selectionIs(spacing, 7), checkIs(snap, 1), checkIs(show, 1)}));
            backButton("btn_quxiao", 570, 371, 1);
            break;
        }
        }
    }

private:
    CPopPPTHdpbj* m_pPopup { nullptr };
};

REGISTER_QUESTION(CTM3360, 3360)
