// Question 3055: item btn_07_15 of ribbon tab 7, then two hot spots.
#include "QuestionFactory.h"
#include "TabSevenItem.h"

using namespace kit;

class CTM3055 : public CTabSevenQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            tabSevenItem(1520);
            break;
        case 2:
        case 3:
            onLeftDown(hotSpot(0, 1));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3055, 3055)
