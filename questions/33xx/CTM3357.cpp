// Question 3357: the Office menu's publish sub-menu, its second entry, then the second of five options.
#include "ButtonEx.h"
#include "DialogPages.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Joins one ribbon step to one dialog step. The ribbon frame leads on through item 1558, and the
// dialog is judged when OK is pressed, by reading the second option. Cancel returns to the ribbon
// frame.
class CTM3357 : public CDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_08, &M::BuildPanel_08_08, &M::BuildPanel_02}},
                        {{item(1558), next(1)}}, {item(1558), item(1537), tabButton(7)});
            break;
        case 2: {
            radio(CRect(302, 148, 314, 162), true, 1);
            CButtonEx* second = radio(CRect(302, 190, 314, 203), false);
            // These options are there to be shown, so their pointers are not kept. They continue
            // the column at steps of 42 pixels: tops at 148, 190, 232, 274 and 316.
            for (const CRect& place : {CRect(302, 232, 314, 245), CRect(302, 274, 314, 288), CRect(302, 316, 314, 329)})
                radio(place, false);
            stepButton("btn_ok", 366, 410, next(1), checkIs(second, 1));
            backButton("btn_quxiao", 450, 410, 1);
            break;
        }
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3357, 3357)
