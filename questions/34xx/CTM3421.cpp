// Question 3421: a click on the table (method 1, then table-tools tab-11 item 1's entry 2) or a drag
// across it (method 2, straight to frame 3); then entry 8 of the sub-menu under tab-10 item 15's entry 1.
#include "QuestionFactory.h"
#include "TableToolsRibbon.h"

using namespace kit;

namespace q3421 {
constexpr CPoint kAnchor { 348, 215 };
constexpr CPoint kDragTo { 391, 532 };
}  // namespace q3421

class CTM3421 : public CTableToolsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(areaClick(range(508, 601, 271, 429), next(1)));
            selectArea({.anchor = q3421::kAnchor, .anchorReach = 50, .overlayTarget = q3421::kDragTo,
                        .end = square(q3421::kDragTo, 50), .outcome = go(2, 3)});
            onMouseMove(crossOver({square(q3421::kAnchor, 200)}));
            break;
        case 2: {
            // Item 1 of the tab-11 panel is highlighted as that panel's builder left its slot: the drop-down's
            // builder writes the same slot afterwards.
            tableFrame(m_pMenu2, {&M::BuildPanel_Table_11}, kTab11Panel, 11, -1, {item(10057)});
            m_pMenu2->BuildPanel_Table_11_01();
            judgeItem(m_pMenu2, m_pMenu2->m_pItems[10086], next(1));
            blink({m_pMenu2->m_pItems[10086]});
            break;
        }
        case 3:
            tableFrame(m_pMenu3, {&M::BuildPanel_Table_10, &M::BuildPanel_Table_10_15, &M::BuildPanel_Table_10_15_01},
                       kTab10Panel, 10, 9022, {item(8654), item(8965), item(9022)});
            break;
        }
    }

private:
    M* m_pMenu2 { nullptr };
    M* m_pMenu3 { nullptr };
};

REGISTER_QUESTION(CTM3421, 3421)
