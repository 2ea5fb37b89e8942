// Question 3322: a movie from a file (tab 2), played automatically, looped and full screen.
#include "MediaSteps.h"
#include "QuestionFactory.h"

using namespace kit;

// Takes the movie from the menu through the file dialog to the play question, then ends on two
// ribbon check boxes. Frame 2 picks the file and frame 3 confirms it.
class CTM3322 : public CMediaQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            mediaEntry(m_pMenu, false, 1212);
            break;
        case 2:
            footCancel();
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            leadingButton("btn_ok", {733, 489}, go(1, 4));
            footCancel();
            break;
        case 4:
            leadingButton("btn_zidong", {411, 358}, go(1, 5));
            break;
        case 5:
            // Assigned in order: the first box goes to m_pLoop and the second to m_pFull, so the
            // rectangles must keep this order.
            std::tie(m_pLoop, m_pFull) = twoChecks(CRect(135, 92, 145, 101), CRect(135, 118, 145, 126));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CButtonEx* m_pLoop { nullptr };
    CButtonEx* m_pFull { nullptr };
};

REGISTER_QUESTION(CTM3322, 3322)
