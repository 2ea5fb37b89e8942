// Question 3224: the cell split into 2 columns and 1 row, by item 14 of the table menu or item 9 of
// table-tools tab 11, then the number boxes.
#include "DialogControls.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3224 {
inline constexpr TableMenuFrame kMenuFrame {
    .trigger = range(600, 787, 268, 309),
    .mainItem = 14, .ribbonItem = 10065,
};
}  // namespace q3224

class CTM3224 : public CDialogControlsQuestion {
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
            tableMenuFrame(m_pPopup, m_pMenu, q3224::kMenuFrame);
            break;
        case 3:
            m_boxes = numberBoxes("2", "1", 2);
            break;
        }
    }

private:
    CPopPPTTable* m_pPopup { nullptr };
    CMenu_PPT07Main* m_pMenu { nullptr };
    NumberBoxes m_boxes;
};

REGISTER_QUESTION(CTM3224, 3224)
