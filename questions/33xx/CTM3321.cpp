// Question 3321: a movie from the clip organizer (tab 2), chosen, played automatically.
#include "MediaSteps.h"
#include "QuestionFactory.h"

using namespace kit;

// Takes the menu entry, a click on the clip and the answer button as three plain steps. The false
// given to mediaEntry goes with movies; the sound questions pass true.
class CTM3321 : public CMediaQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            mediaEntry(m_pMenu, false, 1213);
            break;
        case 2:
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            leadingButton("btn_zidong", {411, 358}, go(1, 4));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3321, 3321)
