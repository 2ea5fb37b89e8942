// Question 3385: the photo album from tab-2 item btn_02_04_02; a picture deleted, another inserted from a
// file through gjl_ppt07\btn_insert_02, the layout "2 张图片", btn_gengxin.
#include "ButtonST.h"
#include "ComboBox_Ex.h"
#include "QuestionFactory.h"
#include "StepButtons.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3385 {
// Leads from a ribbon item through the album dialog, out to a file dialog and back, to the final
// update. Frames 2, 3, 4 and 7 share the album's two buttons through albumButtons, and both of
// these return to frame 1. Frames 5 and 6 belong to the file dialog, where cancelling returns only
// to frame 4, so the deletion is not repeated. The order of this list matters, because the layout
// is judged by position.
constexpr const char* kLayouts[] { "适应幻灯片尺寸", "1 张图片", "2 张图片", "4 张图片",
                                   "1 张图片(带标题)", "2 张图片(带标题)", "4 张图片(带标题)" };
}  // namespace q3385

class CTM3385 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_02_04, &M::BuildPanel_02}}, {{item(1010), next(1)}},
                        {item(904), item(1010), tabButton(1)});
            break;
        case 2:
            albumButtons();
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            albumStep("btn_delete", 518, 309, go(1, 4));
            break;
        case 4:
            albumStep("btn_file", 253, 134, go(1, 5));
            break;
        case 5:
            buttonRow({{"btn_quxiao", 816, 488, go(1, 4)}});
            onLeftDown(hotSpot(0, 1));
            break;
        case 6:
            m_pInsert = component<CTbPPTInsert>(g_pfnGetTbPPTInsert, GetterStyle::LastStored, 713, 489);
            // The step is the second entry of the insert button's menu, index 1 counted from 0.
            judgeItem(m_pInsert, m_pInsert->m_pItems[1], next(1));
            blink({m_pInsert->m_pItems[1], m_pInsert->m_pButton});
            buttonRow({{"btn_quxiao", 816, 488, go(1, 4)}});
            onLeftDown(closeOnClickOf(m_pInsert));
            break;
        case 7:
            m_pLayout = combo(CRect(333, 361, 574, 482), q3385::kLayouts, 0);
            // The choice itself is the step: index 2 is "2 张图片", while the titled variant at index
            // 5 does not match.
            judgeSelChange(m_pLayout, next(1), selectionIs(m_pLayout, 2));
            albumButtons();
            break;
        case 8: {
            // albumButtons is not used here because btn_gengxin is now the step to frame 9, not a
            // way back to frame 1.
            stepButton("btn_gengxin", {623, 472}, go(1, 9));
            buttonRow({{"btn_quxiao", 707, 472, go(1, 1)}});
            break;
        }
        }
    }

private:
    // The album dialog's update and cancel buttons, both back to frame 1.
    void albumButtons() { buttonRow({{"btn_gengxin", 623, 472, go(1, 1)}, {"btn_quxiao", 707, 472, go(1, 1)}}); }
    // The step's own button, blinking, before the update and cancel buttons.
    void albumStep(const char* stem, int x, int y, Outcome outcome)
    {
        // The stem must differ from the two that albumButtons adds, or the frame would hold the
        // same button twice with different outcomes.
        stepButton(stem, {x, y}, outcome);
        albumButtons();
    }

    M* m_pMenu { nullptr };
    CTbPPTInsert* m_pInsert { nullptr };
    CComboBox_Ex* m_pLayout { nullptr };
};

REGISTER_QUESTION(CTM3385, 3385)
