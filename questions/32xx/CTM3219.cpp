// Question 3219: a column inserted on the left, by item 1 of the table menu's sub-menu 10 or by item 6 of
// table-tools tab 11.
#include "DialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3219 {
inline constexpr TableMenuFrame kMenuFrame {
    .trigger = range(600, 692, 270, 426),
    .submenu10Item = 1, .ribbonItem = 10062,
};
}  // namespace q3219

class CTM3219 : public CDialogStepsQuestion {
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
            tableMenuFrame(m_pPopup, m_pMenu, q3219::kMenuFrame);
            break;
        }
    }

private:
    CPopPPTTable* m_pPopup { nullptr };
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3219, 3219)
