// Question 3053: item btn_07_11 of ribbon tab 7; then the third of four radio buttons and btn_ok.
#include "ButtonEx.h"
#include "QuestionFactory.h"
#include "TabSevenItem.h"

using namespace kit;

class CTM3053 : public CTabSevenQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            tabSevenItem(1516);
            break;
        case 2: {
            const CRect places[] = {{319, 261, 331, 274}, {319, 279, 331, 292}, {319, 297, 331, 311}, {319, 315, 331, 328}};
            std::vector<CButtonEx*> radios;
            for (const CRect& place : places)
                radios.push_back(radio(place, radios.empty()));
            CButtonST* ok = imageButton("btn_ok", 311, 338);
            judge(ok, next(1), checkIs(radios[2], 1));
            blink({ok}, true);
            judge(imageButton("btn_quxiao", 395, 338), go(1, 1));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3053, 3053)
