// Question 3140: shape 31 of the picture-shape gallery, entry 74 of the border drop-down bk_10_18, then
// preset 10 of the effects' first submenu, each on a fresh picture-tools ribbon.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3140 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            pictureTools(m_pMenu, {&M::BuildPanel_Image_10, &M::BuildPanel_02_05}, 10, 1765, {item(1589), item(1765), tabButton(9)});
            break;
        case 2:
            pictureTools(m_pMenu2, {&M::BuildPanel_Image_10, &M::BuildPanel_Image_10_18}, 9, 1971,
                         {item(1590), item(1971), tabButton(9)});
            break;
        case 3:
            pictureTools(m_pMenu3,
                         {&M::BuildPanel_Image_10, &M::BuildPanel_Image_10_19, &M::BuildPanel_Tubiao_12_12_01_ForImage_10_19_01},
                         9, 2089, {item(1591), item(2430), item(2089), tabButton(9)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
    M* m_pMenu3 { nullptr };
};

REGISTER_QUESTION(CTM3140, 3140)
