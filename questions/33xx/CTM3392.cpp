// Question 3392: SmartArt shapes coloured from tab-11 drop-downs btn_11_11 and btn_11_12 and the latter's
// sub-menu, each frame with its own ribbon; a click on the slide ends it.
#include "QuestionFactory.h"
#include "SmartArtRibbons.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3392 : public CSmartArtRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            smartArtStep(m_pMenu, {{&M::BuildPanel_Smart_11, &M::BuildPanel_Smart_11_11}, 11, 7086,
                                   {item(6908), item(7086), tabButton(10)}});
            break;
        case 2:
            smartArtStep(m_pMenu2, {{&M::BuildPanel_Smart_11, &M::BuildPanel_Tubiao_12_11_ForSmart_11_12}, 11, 7269,
                                    {item(6909), item(7269), tabButton(10)}});
            break;
        case 3:
            smartArtStep(m_pMenu3, {{&M::BuildPanel_Smart_11, &M::BuildPanel_Tubiao_12_11_ForSmart_11_12,
                                     &M::BuildPanel_Smart_11_12_11},
                                    11, 7282, {item(6909), item(7272), item(7282), tabButton(10)}});
            break;
        case 4:
            onLeftDown(areaClick(openLeftTop(184, 167, 1005, 501), next(1)));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
    M* m_pMenu3 { nullptr };
};

REGISTER_QUESTION(CTM3392, 3392)
