// Question 3398: tab-7 item btn_07_05 opens the slide master; a selection drawn from (416, 245) to
// (755, 289); entries of tab-1 drop-downs btn_01_10, btn_01_11 and btn_01_22; master tab item btn_10_19.
// Each ribbon frame has its own ribbon.
#include "QuestionFactory.h"
#include "StepButtons.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3398 {
// Both the drag's start and the area passed to crossOver come from this point, so changing it
// moves the two together.
constexpr CPoint kAnchor { 416, 245 };
// The overlay aims at this exact point, while the drag may end anywhere in the square built from
// it.
constexpr CPoint kEnd { 755, 289 };
}  // namespace q3398

// Opens the slide master, has the text selected by a drag, applies three drop-down entries from
// the ribbon and closes the master again. The frames run strictly forward, with no route back. The
// three middle ribbons share their settings through frameRibbon.
class CTM3398 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            openSlideMaster(m_pMenu);
            break;
        case 2:
            selectArea({.anchor = q3398::kAnchor, .overlayTarget = q3398::kEnd, .end = square(q3398::kEnd, 30),
                        .outcome = next(1)});
            onMouseMove(crossOver({square(q3398::kAnchor, 200)}));
            break;
        case 3:
            // Items count from 0 on this tab, so btn_01_10 is item(9). Only its entry, item(83),
            // is judged; the last list also names the drop-down and the tab button the learner
            // passes through.
            ribbonFrame(m_pMenu2, frameRibbon({&M::BuildPanel_01_10, &M::BuildPanel_01}, 1), {{item(83), next(1)}},
                        {item(9), item(83), tabButton(0)});
            break;
        case 4:
            ribbonFrame(m_pMenu3, frameRibbon({&M::BuildPanel_01_11, &M::BuildPanel_01}, 1), {{item(110), next(1)}},
                        {item(10), item(110), tabButton(0)});
            break;
        case 5:
            ribbonFrame(m_pMenu4, frameRibbon({&M::BuildPanel_01, &M::BuildPanel_01_22}, 2), {{item(192), next(1)}},
                        {item(21), item(192), tabButton(0)});
            break;
        case 6:
            closeSlideMaster(m_pMenu5);
            break;
        }
    }

private:
    // Call this inside the ribbonFrame statement: the array behind a braced initializer_list
    // argument lives only until that full expression ends, so a stored result could refer to a
    // dead list.
    static RibbonSetup frameRibbon(std::initializer_list<void (M::*)()> builders, int tab)
    {
        return {.builders = builders, .context = kSlideMasterView, .shownPanel = 0, .tab = tab, .getter = GetterStyle::FrameSelecting};
    }

    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
    M* m_pMenu3 { nullptr };
    M* m_pMenu4 { nullptr };
    M* m_pMenu5 { nullptr };
};

REGISTER_QUESTION(CTM3398, 3398)
