// Question 3408: the options dialog from Office-menu item btn_08_10; a place clicked, btn_xingren, the
// second of four radio buttons, OK twice.
#include "ButtonEx.h"
#include "OptionsDialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3408 : public COptionsDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || optionsFrame(n) || n != 4)
            return;
        for (int k = 0; k < 4; ++k)
            m_pRadios[k] = radio(CRect(203, 108 + 24 * k, 215, k == 3 ? 194 : 121 + 24 * k), k == 0, k == 0 ? 1 : 0);
        settingsFrame(checkIs(m_pRadios[1], 1));
    }

private:
    CButtonEx* m_pRadios[4] {};
};

REGISTER_QUESTION(CTM3408, 3408)
