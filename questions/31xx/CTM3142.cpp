// Question 3142: the picture chosen, then item 6 of the picture tools' tab panel.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3142 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            onLeftDown(hotSpot(0, 1));
        else if (n == 2)
            pictureTools(m_pMenu, {&M::BuildPanel_Image_10}, 10, 1578, {item(1578), tabButton(9)}, GetterStyle::LastStored);
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3142, 3142)
