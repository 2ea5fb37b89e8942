// Question 3221: the row deleted, by item 11 of the table menu or by item 2 of drop-down bk_11_03 of
// table-tools tab 11.
#include "DialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3221 {
inline constexpr TableMenuFrame kMenuFrame {
    .trigger = range(412, 786, 268, 311),
    .mainItem = 11, .dropDown03 = true, .ribbonItem = 10089, .ribbonOpener = 10059,
};
}  // namespace q3221

class CTM3221 : public CDialogStepsQuestion {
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
            tableMenuFrame(m_pPopup, m_pMenu, q3221::kMenuFrame);
            break;
        }
    }

private:
    CPopPPTTable* m_pPopup { nullptr };
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3221, 3221)
