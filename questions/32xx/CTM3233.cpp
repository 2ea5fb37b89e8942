// Question 3233: item 16 of the table menu, then two spots of its dialog and btn_close; the close button
// of the first two dialog frames leads back to the menu.
#include "DialogControls.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3233 : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            m_pPopup = tableMenu(range(390, 806, 250, 465), 16);
            break;
        case 2:
        case 3:
            closeButton(go(1, 1));
            onLeftDown(hotSpot(0, 1));
            break;
        case 4:
            closeButton(go(1, 5), true);
            break;
        }
    }

private:
    CPopPPTTable* m_pPopup { nullptr };
};

REGISTER_QUESTION(CTM3233, 3233)
