#pragma once
// Questions on a SmartArt drawing and the two contextual tabs of the ribbon's SmartArt context (6): tab 10
// with its panel Menu_Smart\bk_10 and tab 11 with Menu_Smart\bk_11. A frame judges one item, of a tab
// panel or of a drop-down that an item of the panel opens.
#include "DialogSteps.h"
#include "RibbonSetups.h"

namespace kit {

struct SmartArtItem {
    int tab;           // 10 or 11
    int item;          // the judged slot
    int opener { -1 }; // the panel item that opens its drop-down; -1: the item is on the panel
};

inline constexpr int kSmartArtContext = 6;
constexpr int smartArtPanel(int tab) { return tab == 10 ? 219 : 224; }

}  // namespace kit

// Over the dialog steps, which two of these questions play after the ribbon.
class CSmartArtQuestion : public CDialogStepsQuestion {
protected:
    // The tab's panel shown and the tab selected, the item judged (the ribbon closed first), the opener,
    // the item and the tab button blinking.
    CMenu_PPT07Main* smartArtFrame(CMenu_PPT07Main*& member, kit::PptBuilders builders, kit::SmartArtItem chosen,
                                   kit::GetterStyle getter = kit::GetterStyle::LastStored)
    {
        using namespace kit;
        return ribbonFrame(member,
                           contextTab(kSmartArtContext, smartArtPanel(chosen.tab), chosen.tab, builders, getter),
                           {{item(chosen.item), next(1)}},
                           {item(chosen.opener), item(chosen.item), tabButton(chosen.tab - 1)});
    }
};

namespace kit {

// The drawing selected by a hot spot on frame 1, then on frame 2 a tab panel and one drop-down built and
// the drop-down's item judged.
struct SmartArtRecipe {
    void (CMenu_PPT07Main::*panel)();
    void (CMenu_PPT07Main::*dropDown)();
    SmartArtItem chosen;
};

template <const SmartArtRecipe& R>
class SmartArtQuestion : public CSmartArtQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            onLeftDown(hotSpot(0, 1));
        else if (n == 2)
            smartArtFrame(m_pMenu, {R.panel, R.dropDown}, R.chosen);
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

}  // namespace kit
