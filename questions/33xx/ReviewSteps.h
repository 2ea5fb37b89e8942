#pragma once
// The review questions 3335 to 3341: a ribbon whose shown panel is tab 1's or tab 6's under its own marked
// tab, one tab-6 item judged and tab 6's button blinking (its own click opens tab 6).
#include "DialogButtons.h"
#include "RibbonFrame.h"

class CReviewQuestion : public CDialogSteps<CRibbonQuestion> {
protected:
    using M = CMenu_PPT07Main;
    static constexpr int kTabOnePanel = 0;
    static constexpr int kTabSixPanel = 64;

    // The ribbon with `shownPanel` shown and its tab selected; `slot` moves on (method 1), `opener` (when
    // given) blinks before it. `context` brings the tools of what the slide has selected (the drawing tools'
    // for words selected in a box).
    M* reviewItem(M*& member, std::initializer_list<void (M::*)()> builders, int shownPanel, int slot, int opener = -1,
                  int context = 0)
    {
        using namespace kit;
        return ribbonFrame(member, {.builders = builders, .context = context, .shownPanel = shownPanel,
                                    .tab = shownPanel == kTabSixPanel ? 6 : 1},
                           {{item(slot), next(1)}},
                           {item(opener), item(slot), tabButton(5)});
    }
    M* reviewItem(M*& member, int slot, int context = 0)
    {
        return reviewItem(member, {&M::BuildPanel_01, &M::BuildPanel_06}, kTabOnePanel, slot, -1, context);
    }
};
