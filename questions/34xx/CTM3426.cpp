// Question 3426: a hot spot, tab-2 item 9, the check box, then the sound "锤打" with the second check box
// and btn_ok.
#include "ButtonEx.h"
#include "ComboBox_Ex.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3426 {
constexpr const char* kSounds[] { "[无声音]", "[停止前一声音]", "爆炸", "打字机", "锤打",
                                  "风铃", "鼓声", "鼓掌", "激光", "其它声音" };
// Zero-based position of "锤打" in kSounds, after two bracketed entries (0, 1), "爆炸" (2) and "打字机"
// (3); it must move with the list.
constexpr int kHammer = 4;
}  // namespace q3426

// Shows one dialog in two stages after the ribbon step. In frame 3 ticking the check box is itself
// the step, and both buttons lead back to frame 2; in frame 4 btn_ok becomes the step and judges
// the remaining settings together.
class CTM3426 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_02}, .context = kPictureToolsContext}, {{item(909), next(1)}}, {item(909), tabButton(1)});
            break;
        case 3: {
            CButtonEx* play = checkBox(CRect(231, 347, 241, 356));
            judge(play, next(1), checkIs(play, 1));
            buttonRow({{"btn_ok", 408, 424, go(1, 2)}, {"btn_quxiao", 492, 424, go(1, 2)}});
            break;
        }
        case 4: {
            CComboBox_Ex* sounds = combo(CRect(248, 363, 556, 485), q3426::kSounds, 0);
            CButtonEx* highlight = checkBox(CRect(231, 393, 241, 403));
            CButtonST* ok = imageButton("btn_ok", 408, 424);
            // Both settings are read at the click on btn_ok, so the learner may make them in
            // either order; the sound alone or the tick alone does not satisfy allOf.
            judge(ok, next(1), allOf({selectionIs(sounds, q3426::kHammer), checkIs(highlight, 1)}));
            blink({ok}, true);
            judge(imageButton("btn_quxiao", 492, 424), go(1, 2));
            break;
        }
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3426, 3426)
