// Question 3123: a clip copied to another collection, from the organizer's Edit drop-down or the clip's
// menu; a collection chosen, then OK.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3123 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            m_organizer = clipOrganizer(3, 4, range(425, 446, 87, 160), CPoint(339, 160), CPoint(426, 87));
            break;
        case 2:
            std::tie(m_pButton, m_pButton2) = hotSpotStep(506, 406, 1);
            break;
        case 3:
            std::tie(m_pButton3, m_pButton4) = okCancel(506, 406, go(1, 4), go(1, 1), true);
            break;
        }
    }

private:
    ClipOrganizer m_organizer {};
    CButtonST* m_pButton { nullptr };
    CButtonST* m_pButton2 { nullptr };
    CButtonST* m_pButton3 { nullptr };
    CButtonST* m_pButton4 { nullptr };
};

REGISTER_QUESTION(CTM3123, 3123)
