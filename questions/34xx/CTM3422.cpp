// Question 3422: a hot spot, entry 4 of table-tools tab-10 item 14, entry 20 of the sub-menu under item
// 15's entry 2, then a click on the slide.
#include "QuestionFactory.h"
#include "TableToolsRibbon.h"

using namespace kit;

class CTM3422 : public CTableToolsQuestion {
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
            tableFrame(m_pMenu2, {&M::BuildPanel_Table_10, &M::BuildPanel_Table_10_14}, kTab10Panel, 10, 8918,
                       {item(8653), item(8918)});
            break;
        case 3:
            tableFrame(m_pMenu3, {&M::BuildPanel_Table_10, &M::BuildPanel_Table_10_15, &M::BuildPanel_Table_10_15_02},
                       kTab10Panel, 10, 9084, {item(8654), item(8966), item(9084)});
            break;
        case 4:
            onLeftDown(areaClick(range(167, 1017, 163, 500), next(1)));
            break;
        }
    }

private:
    M* m_pMenu2 { nullptr };
    M* m_pMenu3 { nullptr };
};

REGISTER_QUESTION(CTM3422, 3422)
