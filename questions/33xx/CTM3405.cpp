// Question 3405: in the handout master an entry of drop-down btn_10_02, then the theme colour of row 3,
// column 3 of drop-down btn_10_13; each frame with its own ribbon.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3405 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, handoutMaster({&M::BuildPanel_MubanJy_10_02, &M::BuildPanel_MubanJy_10}),
                        {{item(10250), next(1)}},
                        {item(10234), item(10250), tabButton(9)});
            break;
        case 2:
            ribbonFrame(m_pMenu2, handoutMaster({&M::BuildPanel_MubanJy_10_13, &M::BuildPanel_MubanJy_10}),
                        {{item(10341), next(1)}},
                        {item(10245), item(10341), tabButton(9)});
            break;
        }
    }

private:
    // The builders' list lives in the caller's statement, as long as the setup is used.
    static RibbonSetup handoutMaster(std::initializer_list<void (M::*)()> builders)
    {
        return {.builders = builders, .context = 9, .shownPanel = 304, .getter = GetterStyle::FrameSelecting};
    }

    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3405, 3405)
