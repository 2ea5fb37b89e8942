// Question 3137: the picture chosen, entry 21 of the recolour drop-down bk_10_03, then a hot spot.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3137 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1 || n == 3)
            onLeftDown(hotSpot(0, 1));
        else if (n == 2)
            pictureTools(m_pMenu, {&M::BuildPanel_Image_10, &M::BuildPanel_Image_10_03}, 10, 1681,
                         {item(1575), item(1681), tabButton(9)}, GetterStyle::LastStored);
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3137, 3137)
