// Question 3344: slide-show set-up from tab 5: the third option of the upper-left group, then the first
// option of the lower pair with the check box ticked. The options do not clear each other.
#include "ButtonEx.h"
#include "DialogPages.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3344 : public CDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_05, &M::BuildPanel_02}}, {{item(1459), next(1)}},
                        {item(1459), tabButton(4)});
            break;
        case 2:
            buttonRow({{"btn_ok", 466, 423, go(1, 1)}, {"btn_quxiao", 550, 423, go(1, 1)}});
            radio(CRect(163, 122, 175, 137), true, 1);
            radio(CRect(163, 141, 175, 155), false);
            judge(radio(CRect(163, 177, 175, 190), false), next(1));
            break;
        case 3: {
            CButtonEx* first = radio(CRect(384, 227, 397, 240), true);
            radio(CRect(384, 245, 397, 258), false, 1);
            CButtonEx* box = checkBox(CRect(164, 267, 174, 277));
            stepButton("btn_ok", 466, 423, next(1), allOf({checkIs(box, 1), checkIs(first, 1)}));
            backButton("btn_quxiao", 550, 423, 1);
            break;
        }
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3344, 3344)
