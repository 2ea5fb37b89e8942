#pragma once
// The ribbon setups question tables name most: the Home or the Insert tab shown in the plain context, or
// a contextual tab shown in its context. The builders' list must outlive the setup: pass the setup on in
// the same expression that names the builders.
#include "RibbonFrame.h"

#include <initializer_list>

namespace kit {

using PptBuilders = std::initializer_list<void (CMenu_PPT07Main::*)()>;

// Tab 1 (Home) with its panel bk_01 shown, beside the tool tabs of `context` (the object the slide has selected).
inline RibbonSetup homeTab(PptBuilders builders, GetterStyle getter = GetterStyle::LastStored, int context = 0)
{
    return {.builders = builders, .context = context, .shownPanel = 0, .tab = 1, .getter = getter};
}

// Tab 2 (Insert) with its panel bk_02 shown, beside the tool tabs of `context` (the object the slide has
// selected).
inline RibbonSetup insertTab(PptBuilders builders, GetterStyle getter = GetterStyle::LastStored, int context = 0)
{
    return {.builders = builders, .context = context, .getter = getter};
}

// A contextual tab of its context with one tab panel shown.
inline RibbonSetup contextTab(int context, int panel, int tab, PptBuilders builders,
                              GetterStyle getter = GetterStyle::LastStored)
{
    return {.builders = builders, .context = context, .shownPanel = panel, .tab = tab, .getter = getter};
}

// The drawing tools' format tab in front, as the program brings it once a shape is drawn: its panel bk_10
// shown (the builders build it, BuildPanel_Art_10), the builders' other tabs behind it, reached by their tab
// buttons.
inline constexpr int kDrawingFormatPanel = 161;
inline RibbonSetup drawingFormatTab(PptBuilders builders, GetterStyle getter = GetterStyle::LastStored)
{
    return contextTab(kDrawingToolsContext, kDrawingFormatPanel, 10, builders, getter);
}

}  // namespace kit

namespace kit {

// One frame's own ribbon with the Home tab shown, one of its items judged (method 1, next frame). A table
// of these lives at namespace scope (`inline const`), which keeps its lists for the program's life.
struct HomeItemStep {
    PptBuilders builders;
    int chosen;
    std::initializer_list<RibbonButton> blinking;
};

// Two frames, each with a ribbon of its own judging one Home-tab item; the ribbon getter follows the frame.
// Both steps act on shapes the slide has selected, so their drawing tools stand beside the tabs.
template <const HomeItemStep& First, const HomeItemStep& Second>
class TwoHomeItemsQuestion : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || (n != 1 && n != 2))
            return;
        const HomeItemStep& step = n == 1 ? First : Second;
        ribbonFrame(m_pMenus[n - 1], homeTab(step.builders, GetterStyle::FrameSelecting, kDrawingToolsContext),
                    {{item(step.chosen), next(1)}}, step.blinking);
    }

private:
    CMenu_PPT07Main* m_pMenus[2] {};
};

}  // namespace kit
