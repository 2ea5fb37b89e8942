#pragma once
// A SmartArt question whose every step is one item of a drop-down or sub-menu on the SmartArt tools'
// contextual tabs; each frame builds its own ribbon, and the getter answers with the one now shown.
#include "RibbonFrame.h"

#include <initializer_list>

namespace kit {

struct SmartArtStep {
    std::initializer_list<void (CMenu_PPT07Main::*)()> builders;
    int tab;                                    // 10 or 11
    int judged;                                 // the item's slot
    std::initializer_list<RibbonButton> blinking;
};

}  // namespace kit

class CSmartArtRibbonQuestion : public CRibbonQuestion {
protected:
    void smartArtStep(CMenu_PPT07Main*& member, const kit::SmartArtStep& step)
    {
        ribbonFrame(member,
                    {.builders = step.builders, .context = 6, .shownPanel = step.tab == 10 ? 219 : 224, .tab = step.tab,
                     .getter = kit::GetterStyle::FrameSelecting},
                    {{kit::item(step.judged), kit::next(1)}}, step.blinking);
    }
};
