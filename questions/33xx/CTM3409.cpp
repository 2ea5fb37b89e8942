// Question 3409: the options dialog from Office-menu item btn_08_10; a place clicked, btn_xingren, a box
// ticked, OK twice.
#include "ButtonEx.h"
#include "OptionsDialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3409 : public COptionsDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || optionsFrame(n) || n != 4)
            return;
        m_pBox = checkBox(CRect(186, 250, 196, 260));
        settingsFrame(checkIs(m_pBox, 1));
    }

private:
    CButtonEx* m_pBox { nullptr };
};

REGISTER_QUESTION(CTM3409, 3409)
