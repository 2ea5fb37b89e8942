// Question 3428: a hot spot; the hyperlink dialog by tab-2 item 8, by the link menu's item 11 or by
// Ctrl+K; the dialog's hot spots, btn_shuqian, the place in the bookmark dialog and OK twice.
#include "PopupsGallery.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3428 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
        case 4:
            onLeftDown(hotSpot(0, 1));
            if (n == 4)
                linkDialogButtons(go(1, 2), false);
            break;
        case 2: {
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_02}, .context = kDrawingToolsContext}, {{item(908), next(1)}},
                        {item(908), tabButton(1)});
            auto* popup = component<CPopPPTLink>(g_pfnGetPopPPTLink, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(popup, {range(599, 799, 244, 311)}));
            judgeItem(popup, popup->m_pItems[10], next(2));
            blink({popup->m_pItems[10]});
            onKey('K', VK_CONTROL, next(3));
            break;
        }
        case 3:
            onDoubleClick(hotSpot(0, 1));
            linkDialogButtons(go(1, 2), false);
            break;
        case 5: {
            CButtonST* bookmark = imageButton("btn_shuqian", 605, 185);
            judge(bookmark, go(1, 6));
            blink({bookmark}, true);
            linkDialogButtons(go(1, 2), false);
            break;
        }
        case 6:
            onLeftDown(hotSpot(0, 1));
            judge(imageButton("btn_quxiao", 496, 383), go(1, 5));
            break;
        case 7: {
            const auto row = buttonRow({{"btn_ok", 412, 383, go(1, 8)}, {"btn_quxiao", 496, 383, go(1, 5)}});
            blink({row[0]}, true);
            break;
        }
        case 8:
            linkDialogButtons(go(1, 9), true);
            break;
        }
    }

private:
    // The hyperlink dialog's btn_ok (560, 376) with its outcome and btn_quxiao back to frame 2.
    void linkDialogButtons(Outcome ok, bool okBlinks)
    {
        const auto row = buttonRow({{"btn_ok", 560, 376, std::move(ok)}, {"btn_quxiao", 644, 376, go(1, 2)}});
        if (okBlinks)
            blink({row[0]}, true);
    }

    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3428, 3428)
