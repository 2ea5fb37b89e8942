// Question 3420: a hot spot, picture-tools item 5, a dialog by double click, click and btn_insert, then
// cell (4, 4) of the gallery under picture-tools item 16.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Alternates ribbon and dialog: frame 2's ribbon item leads to the dialog of frames 3 to 5, and
// inserting there leads to a second ribbon in frame 6. Cancelling in any of the three dialog
// frames returns to frame 2, so the picture-tools item must be chosen again.
class CTM3420 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            ribbonFrame(m_pMenu2, pictureTools({&M::BuildPanel_Image_10}), {{item(1577), next(1)}},
                        {item(1577), tabButton(9)});
            break;
        case 3:
            judge(imageButton("btn_quxiao", 816, 488), go(1, 2));
            // Only a double click is the step here; the next frame takes a single click.
            onDoubleClick(hotSpot(0, 1));
            break;
        case 4:
            judge(imageButton("btn_quxiao", 816, 488), go(1, 2));
            onLeftDown(hotSpot(0, 1));
            break;
        case 5: {
            const auto row = buttonRow({{"btn_insert", 713, 489, go(1, 6)}, {"btn_quxiao", 816, 488, go(1, 2)}});
            blink({row[0]}, true);
            break;
        }
        case 6:
            // Slot 1735 is the judged one; 1588 only blinks as its opener. Item 5 is slot 1577, so
            // item 16 is 1577 + 11 = 1588.
            ribbonFrame(m_pMenu6, pictureTools({&M::BuildPanel_Image_10, &M::BuildPanel_Image_10_16}),
                        {{item(1735), next(1)}}, {item(1588), item(1735), tabButton(9)});
            break;
        }
    }

private:
    static RibbonSetup pictureTools(std::initializer_list<void (M::*)()> builders)
    {
        // Tab 10 here and tabButton(9) in the blink lists are the same tab, as the button index
        // counts from 0.
        return {.builders = builders, .context = 1, .shownPanel = 76, .tab = 10, .getter = GetterStyle::FrameSelecting};
    }

    M* m_pMenu2 { nullptr };
    M* m_pMenu6 { nullptr };
};

REGISTER_QUESTION(CTM3420, 3420)
