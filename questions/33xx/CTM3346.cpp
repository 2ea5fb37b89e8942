// Question 3346: slide-show set-up from tab 5 (slides 4 to 8, the second option of the upper-right pair),
// then rehearse timings from tab 5 of the frame-3 ribbon: five clicks through the show and Yes.
#include "ButtonEx.h"
#include "DialogPages.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3346 : public CDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        const RibbonSetup setup { .builders = {&M::BuildPanel_05, &M::BuildPanel_02},
                                  .getter = GetterStyle::FrameSelecting };
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, setup, {{item(1459), next(1)}}, {item(1459), tabButton(4)});
            break;
        case 2: {
            CEditEx* from = edit(CRect(451, 142, 490, 156));
            CEditEx* to = edit(CRect(558, 142, 596, 156));
            // The advance pair stands where the same dialog shows it in question 3344, below the range boxes:
            // at (384, 123) and (384, 142) the second option's caption would lie under those boxes.
            radio(CRect(384, 227, 397, 240), true, 1);
            CButtonEx* second = radio(CRect(384, 245, 397, 258), false);
            stepButton("btn_ok", 466, 423, next(1), allOf({checkIs(second, 1), textIs(from, {"4"}), textIs(to, {"8"})}));
            backButton("btn_quxiao", 550, 423, 1);
            break;
        }
        case 3:  // on the tab the first step left
            ribbonFrame(m_pMenu2, {.builders = {&M::BuildPanel_05, &M::BuildPanel_02}, .shownPanel = kSlideShowPanel, .tab = 5,
                                   .getter = GetterStyle::FrameSelecting}, {{item(1462), next(1)}}, {item(1462), tabButton(4)});
            break;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
            onLeftDown(hotSpot(0, 1));
            break;
        case 9:
            stepButton("btn_yes", 326, 339, go(1, 10));
            backButton("btn_no", 413, 339, 8);
            break;
        }
    }

private:
    static constexpr int kSlideShowPanel = 61;  // tab 5's panel bk_05
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3346, 3346)
