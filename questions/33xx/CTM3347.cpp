// Question 3347: record a narration from tab 5 in CD quality, then end the show from its context menu and
// save the timings.
#include "ComboBox_Ex.h"
#include "DialogPages.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3347 {
// The judge compares by position: index 1 is "CD 音质", so reordering the names changes the expected
// answer.
inline constexpr const char* kNames[] { "[ 无题 ]", "CD 音质", "电话质量", "收音质量" };
// Twelve entries, indexes 0 to 11. Frame 4 expects 11, the last one (44.100 kHz, 16位), so an entry
// added or removed before it shifts the answer.
inline constexpr const char* kAttributes[] {
    "11.025 kHz,8位,单声道  10KB/秒", "11.025 kHz,8位,立体声  21KB/秒", "16.025 kHz,8位,单声道  15KB/秒",
    "16.025 kHz,8位,立体声  31KB/秒", "22.025 kHz,8位,单声道  43KB/秒", "22.025 kHz,8位,立体声  43KB/秒",
    "24.025 kHz,8位,单声道  23KB/秒", "24.025 kHz,8位,立体声  46KB/秒", "32.025 kHz,8位,单声道  31KB/秒",
    "32.025 kHz,8位,立体声  62KB/秒", "44.100 kHz,8位,立体声  86KB/秒", "44.100 kHz,16位,立体声 172 KB/秒",
};
}  // namespace q3347

// Walks through a recording dialog, a quality dialog and the running show, one frame per step.
// Progress is held in the frame number: frames 3 and 5 place the same OK and Cancel buttons, but
// OK moves on just in frame 5, after the quality was accepted in frame 4. The context menu of
// frame 7 is built when that frame is set up.
class CTM3347 : public CDialogQuestion {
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
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_05, &M::BuildPanel_02}}, {{item(1461), next(1)}},
                        {item(1461), tabButton(4)});
            break;
        case 3:
            stepButton("btn_change", 493, 257, go(1, 4));
            // Both buttons lead back to the ribbon in frame 2, because the quality has not been
            // changed yet.
            buttonRow({{"btn_ok", 493, 179, go(1, 2)}, {"btn_quxiao", 493, 206, go(1, 2)}});
            break;
        case 4: {
            CComboBox_Ex* name = combo(CRect(180, 254, 352, 375), q3347::kNames, 0);
            CComboBox_Ex* attributes = combo(CRect(246, 317, 501, 437), q3347::kAttributes, 0);
            stepButton("btn_ok1", 277, 351, next(1), allOf({selectionIs(name, 1), selectionIs(attributes, 11)}));
            backButton("btn_quxiao1", 344, 351, 3);
            break;
        }
        case 5:
            stepButton("btn_ok", 493, 179, go(1, 6));
            backButton("btn_quxiao", 493, 206, 2);
            break;
        case 6:
            stepButton("btn_dangqian", 312, 271, go(1, 7));
            break;
        case 7:
            // The menu has to exist before the next lines use it, since they read its item array
            // and attach the right-click to it. Index 9 is the tenth item.
            m_pPopup = component<CPopPPTPlay>(g_pfnGetPopPPTPlay, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pPopup, {range(2, 793, 2, 592)}));
            judgeItem(m_pPopup, m_pPopup->m_pItems[9], next(1));
            blink({m_pPopup->m_pItems[9]});
            break;
        case 8:
            stepButton("btn_save", 314, 339, go(1, 9));
            backButton("btn_no", 413, 339, 7);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTPlay* m_pPopup { nullptr };
};

REGISTER_QUESTION(CTM3347, 3347)
