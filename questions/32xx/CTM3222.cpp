// Question 3222: the column deleted, by item 12 of the table menu or by item 1 of drop-down bk_11_03 of
// table-tools tab 11.
#include "DialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3222 {
inline constexpr TableMenuFrame kMenuFrame {
    .trigger = range(507, 600, 272, 429),
    .mainItem = 12, .dropDown03 = true, .ribbonItem = 10088, .ribbonOpener = 10059,
};
}  // namespace q3222

class CTM3222 : public CDialogStepsQuestion {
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
            tableMenuFrame(m_pPopup, m_pMenu, q3222::kMenuFrame);
            break;
        }
    }

private:
    CPopPPTTable* m_pPopup { nullptr };
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3222, 3222)
