// Question 3139: shape 53 of the picture-shape gallery, then border colour 69 of bk_10_18, each on a
// fresh picture-tools ribbon.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3139 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            pictureTools(m_pMenu, {&M::BuildPanel_Image_10, &M::BuildPanel_02_05}, 10, 1787, {item(1589), item(1787), tabButton(9)});
        else if (n == 2)
            pictureTools(m_pMenu2, {&M::BuildPanel_Image_10, &M::BuildPanel_Image_10_18}, 9, 1966,
                         {item(1590), item(1966), tabButton(9)});
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3139, 3139)
