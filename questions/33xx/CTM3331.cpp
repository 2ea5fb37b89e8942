// Question 3331: a "forward" action button drawn, its click ending the show.
#include "ActionButtonSteps.h"
#include "ComboBox_Ex.h"
#include "QuestionFactory.h"

using namespace kit;

// Picks the button shape, draws it and then sets its action in one dialog. The click page is
// already showing there, so frame 3 goes straight to the list.
class CTM3331 : public CActionButtonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            galleryFrame(m_pMenu, 416, 1171);
            break;
        case 2:
            drawingFrame({552, 373}, {811, 500});
            break;
        case 3:
            m_pActions = combo(action::kActionList, action::kActions, 0);
            // The list opens on index 0, so pressing OK without choosing entry 5 does not pass.
            leadingButton("btn_ok", action::kOk, next(1), selectionIs(m_pActions, 5));
            backButton("btn_quxiao", action::kCancel, 2);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CComboBox_Ex* m_pActions { nullptr };
};

REGISTER_QUESTION(CTM3331, 3331)
