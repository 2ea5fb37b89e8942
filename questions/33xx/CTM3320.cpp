// Question 3320: a sound from a file (tab 2), the file found by clicks and a double click, played on a
// click, looped and hidden during the show.
#include "MediaSteps.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3320 : public CMediaQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            mediaEntry(m_pMenu, true, 1214);
            break;
        case 2:
        case 4:
            footCancel();
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            footCancel();
            onDoubleClick(hotSpot(0, 1));
            break;
        case 5:
            leadingButton("btn_ok", {733, 489}, go(1, 6));
            footCancel();
            break;
        case 6:
            leadingButton("btn_danji", {523, 358}, go(1, 7));
            break;
        case 7:
            std::tie(m_pLoop, m_pHide) = twoChecks(CRect(135, 75, 145, 86), CRect(135, 108, 145, 118));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CButtonEx* m_pLoop { nullptr };
    CButtonEx* m_pHide { nullptr };
};

REGISTER_QUESTION(CTM3320, 3320)
