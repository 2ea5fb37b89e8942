// Question 3393: a SmartArt style from tab-11 drop-down btn_11_02, a colour from tab-10 drop-down btn_10_14,
// then an entry of tab-11 drop-down btn_11_13's sub-menu, each frame with its own ribbon.
#include "QuestionFactory.h"
#include "SmartArtRibbons.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3393 : public CSmartArtRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            smartArtStep(m_pMenu, {{&M::BuildPanel_Smart_11, &M::BuildPanel_Excel07Main_02_05_ForSmart_11_02}, 11, 6969,
                                   {item(6899), item(6969), tabButton(10)}});
            break;
        case 2:
            smartArtStep(m_pMenu2, {{&M::BuildPanel_Smart_10, &M::BuildPanel_Smart_10_14}, 10, 6868,
                                    {item(6813), item(6868), tabButton(9)}});
            break;
        case 3:
            smartArtStep(m_pMenu3, {{&M::BuildPanel_Smart_11, &M::BuildPanel_Smart_11_13, &M::BuildPanel_Smart_11_13_06},
                                    11, 7687, {item(6910), item(7380), item(7687), tabButton(10)}});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
    M* m_pMenu3 { nullptr };
};

REGISTER_QUESTION(CTM3393, 3393)
