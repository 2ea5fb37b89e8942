// Question 3101: gallery entry 5 of the numbering drop-down bk_01_25, from the ribbon or from submenu 08 of
// the text context menu.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

class CTM3101 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || n != 1)
            return;
        numberingEntry(m_pMenu, m_pPopup, 5, range(403, 774, 244, 460));
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTFont* m_pPopup { nullptr };
};

REGISTER_QUESTION(CTM3101, 3101)
