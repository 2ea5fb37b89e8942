// Question 3223: the selected cells merged, by item 13 of the table menu or by item 8 of table-tools tab 11
// (the menu frame is frame 1).
#include "DialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3223 {
inline constexpr TableMenuFrame kMenuFrame {
    .trigger = range(411, 600, 308, 387),
    .mainItem = 13, .ribbonItem = 10064,
};
}  // namespace q3223

class CTM3223 : public CDialogStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            tableMenuFrame(m_pPopup, m_pMenu, q3223::kMenuFrame);
    }

private:
    CPopPPTTable* m_pPopup { nullptr };
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3223, 3223)
