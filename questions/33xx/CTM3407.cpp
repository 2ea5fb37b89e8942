// Question 3407: print preview from the Office menu's print sub-menu, then one entry of each of its
// drop-downs, each frame with its own ribbon.
#include "PrintPreviewSteps.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Each frame settles on one ribbon item. Frame 1 goes through openPrintPreview, and frames 2 to 5
// go through printPreviewFrame, with the panels to build, the judged item and the item list
// differing per frame.
class CTM3407 : public CPrintPreviewQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            openPrintPreview(m_pMenus[0]);
            break;
        case 2:
            // The judged entry sits one panel deeper than in the other frames, so a third builder
            // is passed and item(10461) stands between item(10452) and item(10468).
            printPreviewFrame(m_pMenus[1], {&M::BuildPanel_Print_10, &M::BuildPanel_Print_10_02, &M::BuildPanel_Print_10_02_02},
                              10468, {item(10452), item(10461), item(10468), tabButton(0)});
            break;
        case 3:
            printPreviewFrame(m_pMenus[2], {&M::BuildPanel_Print_10, &M::BuildPanel_Print_10_02}, 10462,
                              {item(10452), item(10462), tabButton(0)});
            break;
        case 4:
            printPreviewFrame(m_pMenus[3], {&M::BuildPanel_Print_10, &M::BuildPanel_Print_10_03}, 10477,
                              {item(10453), item(10477), tabButton(0)});
            break;
        case 5:
            printPreviewFrame(m_pMenus[4], {&M::BuildPanel_Print_10, &M::BuildPanel_Print_10_04}, 10482,
                              {item(10454), item(10482), tabButton(0)});
            break;
        }
    }

private:
    // Indexed by frame number minus one: frame 5 uses m_pMenus[4], so another ribbon frame needs a
    // larger array.
    M* m_pMenus[5] {};
};

REGISTER_QUESTION(CTM3407, 3407)
