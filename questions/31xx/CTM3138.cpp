// Question 3138: entry 22 of the picture-style gallery bk_10_16, then a hot spot.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

// Two frames: a picture-tools ribbon with the style gallery's panel built in, where item 1732 is
// the judged choice, then a single hot spot that needs no ribbon.
class CTM3138 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            pictureTools(m_pMenu, {&M::BuildPanel_Image_10, &M::BuildPanel_Image_10_16}, 10, 1732,
                         {item(1588), item(1732), tabButton(9)}, GetterStyle::LastStored);
        else if (n == 2)
            onLeftDown(hotSpot(0, 1));
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3138, 3138)
