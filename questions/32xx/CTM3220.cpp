// Question 3220: a row inserted above, by item 3 of the table menu's sub-menu 10 or by item 4 of
// table-tools tab 11.
#include "DialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3220 {
inline constexpr TableMenuFrame kMenuFrame {
    .trigger = range(414, 786, 309, 347),
    .submenu10Item = 3, .ribbonItem = 10060,
};
}  // namespace q3220

class CTM3220 : public CDialogStepsQuestion {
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
            tableMenuFrame(m_pPopup, m_pMenu, q3220::kMenuFrame);
            break;
        }
    }

private:
    CPopPPTTable* m_pPopup { nullptr };
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3220, 3220)
