// Question 3141: entry 1 of the align drop-down bk_03_26, then entry 3 of the rotate drop-down bk_10_24,
// each on a fresh picture-tools ribbon.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3141 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            pictureTools(m_pMenu, {&M::BuildPanel_Image_10, &M::BuildPanel_Excel07Main_03_26}, 10, 2606,
                         {item(1595), item(2606), tabButton(9)});
        else if (n == 2)
            pictureTools(m_pMenu2, {&M::BuildPanel_Image_10, &M::BuildPanel_Image_10_24}, 9, 2708,
                         {item(1597), item(2708), tabButton(9)});
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3141, 3141)
