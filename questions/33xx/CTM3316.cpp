// Question 3316: a sound from the clip organizer (tab 2), chosen, played on a click.
#include "MediaSteps.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3316 : public CMediaQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            mediaEntry(m_pMenu, true, 1215);
            break;
        case 2:
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            leadingButton("btn_danji", {523, 358}, go(1, 4));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3316, 3316)
