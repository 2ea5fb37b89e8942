// Question 3234: the table chosen, item 16 of the table menu, radio 4 of the dialog's group, two spots and
// btn_close; the close buttons of frames 3 and 4 lead back to the menu frame.
#include "DialogControls.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3234 : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
        case 5:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            m_pPopup = tableMenu(range(420, 745, 313, 469), 16);
            break;
        case 3:
            m_radios = radioGroup(4);
            closeButton(go(1, 2));
            break;
        case 4:
            closeButton(go(1, 2));
            onLeftDown(hotSpot(0, 1));
            break;
        case 6:
            closeButton(go(1, 7), true);
            break;
        }
    }

private:
    CPopPPTTable* m_pPopup { nullptr };
    std::array<CButtonEx*, 4> m_radios {};
};

REGISTER_QUESTION(CTM3234, 3234)
