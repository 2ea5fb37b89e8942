#pragma once
// The text questions' entry frame: tab 1's panel with one judged item (method 1), and the text's context
// menu opened by a right click in the trigger area, one of whose entries is judged too (method 2); and the
// pages of the text-effect format dialog they open.
#include "ButtonEx.h"
#include "DialogPages.h"

namespace textformat {

// The format dialog's close button.
inline constexpr CPoint kClose { 655, 482 };

// Five options down the dialog's fill or line page, the first preset.
inline constexpr CRect kFiveOptions[] {
    {379, 129, 392, 142}, {379, 147, 392, 161}, {379, 165, 392, 178}, {379, 183, 392, 198}, {379, 202, 392, 214},
};

}  // namespace textformat

class CTextMenuQuestion : public CDialogQuestion {
protected:
    // The context is the tools' of the object the slide has selected: a text box, selected as a whole or with
    // words selected in it, brings its drawing tools beside tab 1.
    void textEntryFrame(int ribbonSlot, kit::Area trigger, int menuEntry, int context = 0)
    {
        using namespace kit;
        using M = CMenu_PPT07Main;
        ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_01}, .context = context, .shownPanel = 0, .tab = 1},
                    {{item(ribbonSlot), next(1)}}, {item(ribbonSlot), tabButton(0)});
        m_pPopup = component<CPopPPTFont>(g_pfnGetPopPPTFont, GetterStyle::LastStored, 23, 361);
        onRightDown(contextMenu(m_pPopup, {trigger}));
        judgeItem(m_pPopup, m_pPopup->m_pItems[menuEntry - 1], next(2));
        blink({m_pPopup->m_pItems[menuEntry - 1]});
    }
    // The five options, the first preset; a click that leaves option `judged` selected is the step.
    void fiveOptions(int judged)
    {
        for (int k = 1; k <= 5; ++k) {
            CButtonEx* option = radio(textformat::kFiveOptions[k - 1], k == 1, k == 1);
            if (k == judged)
                judge(option, kit::next(1), kit::checkIs(option, 1));
        }
    }
    // A page whose only step is a hot spot; its close button leads back to frame 1.
    void hotSpotPage(bool closeButton = true)
    {
        if (closeButton)
            closeBack();
        onLeftDown(hotSpot(0, 1));
    }
    void closeBack() { backButton("btn_close", textformat::kClose.x, textformat::kClose.y, 1); }
    void closeStep(kit::Outcome outcome, kit::Condition also = {})
    {
        stepButton("btn_close", textformat::kClose.x, textformat::kClose.y, std::move(outcome), std::move(also));
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
    CPopPPTFont* m_pPopup { nullptr };
};
