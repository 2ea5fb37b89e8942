#pragma once
// Questions 3315 to 3322 start on tab 2's media drop-downs (sound bk_02_18 under item 918, movie bk_02_17
// under item 917): the drop-down built before the tab's panel, one entry judged, then dialog frames of
// image buttons and check boxes.
#include "DialogButtons.h"
#include "RibbonFrame.h"

#include "ButtonEx.h"

#include <utility>

class CMediaQuestion : public CDialogSteps<CRibbonQuestion> {
protected:
    using M = CMenu_PPT07Main;

    // The ribbon with the sound (`sound`) or movie drop-down; entry `slot` moves on.
    M* mediaEntry(M*& member, bool sound, int slot)
    {
        using namespace kit;
        return ribbonFrame(member, {.builders = {sound ? &M::BuildPanel_02_18 : &M::BuildPanel_02_17, &M::BuildPanel_02}},
                           {{item(slot), next(1)}}, {item(sound ? 918 : 917), item(slot), tabButton(1)});
    }

    // The second of two check boxes moves on when a click on it leaves both checked; the first has no judge.
    std::pair<CButtonEx*, CButtonEx*> twoChecks(const CRect& first, const CRect& second)
    {
        using namespace kit;
        CButtonEx* one = checkBox(first);
        CButtonEx* two = checkBox(second);
        judge(two, next(1), allOf({checkIs(one, 1), checkIs(two, 1)}));
        return {one, two};
    }

    // Cancel at the foot of the sound and movie dialogs, back to frame 1.
    CButtonST* footCancel() { return backButton("btn_quxiao", {816, 488}, 1); }
};
