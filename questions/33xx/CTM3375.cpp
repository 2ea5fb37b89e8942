// Question 3375: the text-effect format dialog from tab 1 or the text's menu; the fourth of five options,
// two hot spots, then close.
#include "QuestionFactory.h"
#include "TextFormat.h"

using namespace kit;

class CTM3375 : public CTextMenuQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            textEntryFrame(44, openLeftTop(397, 214, 803, 296), 14, kDrawingToolsContext);
            break;
        case 2:
            fiveOptions(4);
            closeBack();
            break;
        case 3:
        case 4:
            hotSpotPage(n == 3);
            break;
        case 5:
            closeStep(go(1, 6));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3375, 3375)
