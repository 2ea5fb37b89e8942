// Question 3053: item btn_07_11 of ribbon tab 7; then the third of four radio buttons and btn_ok; the
// percent box shows the preset chosen, as the dialog's own box follows its presets.
#include "ButtonEx.h"
#include "EditEx.h"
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
            // 适应 fits the slide to the window, which the status bar reads as 100%.
            const char* const percents[] = {"100%", "400%", "200%", "100%"};
            CEditEx* percent = edit(CRect(452, 280, 511, 294), "100%");
            std::vector<CButtonEx*> radios;
            for (const CRect& place : places) {
                radios.push_back(radio(place, radios.empty()));
                whenClicked(radios.back(), [percent, words = percents[radios.size() - 1]] { percent->SetWindowText(words); });
            }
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
