// Question 3403: the notes area clicked, "审计证据" typed in its box (empty: the click clears the prompt), then a
// click on the slide pane (frame coordinates, as the other screen-area judges of this course are taken).
#include "CQuestion.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3403 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            m_pNotes = edit(CRect(167, 512, 1005, 547), "");
            onLeftDown(areaClick(openLeftTop(165, 163, 1004, 539), next(1), textIs(m_pNotes, {"审计证据"})));
            break;
        }
    }

private:
    CEditEx* m_pNotes { nullptr };
};

REGISTER_QUESTION(CTM3403, 3403)
