// Question 3348: record a narration from tab 5 at input level 5, linked into a folder chosen by a click
// and a double click in the folder view.
#include "ButtonEx.h"
#include "DialogPages.h"
#include "QuestionFactory.h"
#include "SliderCtrlEx.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Leads from the ribbon through a recording dialog, a level dialog and a folder view. The
// recording dialog is laid out in frames 2, 4 and 8 with OK at the same spot; its outcome depends
// on how far the learner has come, and it moves on just in frame 8. The frame number is thus the
// record of what has been done.
class CTM3348 : public CDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_05, &M::BuildPanel_02}}, {{item(1461), next(1)}},
                        {item(1461), tabButton(4)});
            break;
        case 2:
            stepButton("btn_set", 616, 257, go(1, 3));
            buttonRow({{"btn_ok1", 616, 204, go(1, 1)}, {"btn_quxiao1", 616, 231, go(1, 1)}});
            break;
        case 3: {
            CSliderCtrlEx* level = slider(CRect(394, 308, 630, 329), 1, 9, 9);
            // The slider is created with 9 as its last argument and judged at 5, midway between
            // the bounds 1 and 9.
            stepButton("btn_ok", 474, 342, next(1), sliderAt(level, 5));
            backButton("btn_quxiao", 558, 342, 2);
            break;
        }
        case 4: {
            CButtonEx* link = checkBox(CRect(284, 376, 294, 387));
            stepButton("btn_liunan", 616, 373, next(1), checkIs(link, 1));
            // Leaving here by either button goes to frame 2, so the level has to be set again
            // before the check box returns.
            buttonRow({{"btn_ok1", 616, 204, go(1, 2)}, {"btn_quxiao1", 616, 231, go(1, 2)}});
            break;
        }
        case 5:
        case 6:
            buttonRow({{"btn_xuanzhe", 733, 489, go(1, 4)}, {"btn_quxiao", 816, 488, go(1, 4)}});
            // The two frames share their buttons and differ in the gesture: frame 5 waits for a
            // single click, frame 6 for a double click.
            if (n == 5)
                onLeftDown(hotSpot(0, 1));
            else
                onDoubleClick(hotSpot(0, 1));
            break;
        case 7:
            // The same button that led back to frame 4 in frames 5 and 6 now moves on, as the
            // folder has been opened.
            stepButton("btn_xuanzhe", 733, 489, go(1, 8));
            backButton("btn_quxiao", 816, 488, 4);
            break;
        case 8:
            stepButton("btn_ok1", 616, 204, go(1, 9));
            backButton("btn_quxiao1", 616, 231, 2);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3348, 3348)
