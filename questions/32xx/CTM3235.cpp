// Question 3235: item 16 of the table menu, radio 3 of the dialog's group, the type "矩形" confirmed with
// btn_fang, a spot and btn_close; the close buttons of frames 2 to 4 lead back to the menu.
#include "ComboBox_Ex.h"
#include "DialogControls.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3235 : public CDialogControlsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            m_pPopup = tableMenu(range(402, 796, 257, 435), 16);
            break;
        case 2:
            m_radios = radioGroup(3);
            closeButton(go(1, 1));
            break;
        case 3: {
            m_pCombo = combo(CRect(480, 238, 538, 360), {"线性", "射线", "矩形", "路径"}, 0);
            CButtonST* fang = imageButton("btn_fang", 481, 265);
            judge(fang, next(1), selectionIs(m_pCombo, 2));
            blink({fang}, true);
            closeButton(go(1, 1));
            break;
        }
        case 4:
            closeButton(go(1, 1));
            onLeftDown(hotSpot(0, 1));
            break;
        case 5:
            closeButton(go(1, 6), true);
            break;
        }
    }

private:
    CPopPPTTable* m_pPopup { nullptr };
    std::array<CButtonEx*, 4> m_radios {};
    CComboBox_Ex* m_pCombo { nullptr };
};

REGISTER_QUESTION(CTM3235, 3235)
