// Question 3342: encrypt the presentation from the Office menu's sub-menu bk_08_06, the password "794"
// typed into the password box and again into the confirmation box (each judged on its own); each box shows a
// dot for every character typed, as a password box does.
#include "DialogPages.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3342 : public CDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_08, &M::BuildPanel_08_06, &M::BuildPanel_02}},
                        {{item(1551), next(1)}}, {item(1551), item(1535), tabButton(7)});
            break;
        case 2:
        case 3: {
            CEditEx* password = edit(CRect(374, 268, 649, 282), nullptr, EditStyle::Password);
            stepButton("btn_ok", 505, 343, next(1), textIs(password, {"794"}));
            backButton("btn_quxiao", 589, 343, 1);
            break;
        }
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3342, 3342)
