#pragma once
// The ribbon setups question tables name most: the Home or the Insert tab shown in the plain context, or
// a contextual tab shown in its context. The builders' list must outlive the setup: pass the setup on in
// the same expression that names the builders.
#include "RibbonFrame.h"

#include <initializer_list>

namespace kit {

using PptBuilders = std::initializer_list<void (CMenu_PPT07Main::*)()>;

// Tab 1 (Home) with its panel bk_01 shown.
inline RibbonSetup homeTab(PptBuilders builders, GetterStyle getter = GetterStyle::LastStored)
{
    return {.builders = builders, .shownPanel = 0, .tab = 1, .getter = getter};
}

// Tab 2 (Insert) with its panel bk_02 shown.
inline RibbonSetup insertTab(PptBuilders builders, GetterStyle getter = GetterStyle::LastStored)
{
    return {.builders = builders, .getter = getter};
}

// A contextual tab of its context with one tab panel shown.
inline RibbonSetup contextTab(int context, int panel, int tab, PptBuilders builders,
                              GetterStyle getter = GetterStyle::LastStored)
{
    return {.builders = builders, .context = context, .shownPanel = panel, .tab = tab, .getter = getter};
}

}  // namespace kit
