// Question 3013: help, by title-bar button 7 or by F1, then a search for "宏".
//
// The text is compared whole: "宏" and nothing more.
#include "EditEx.h"
#include "HelpQuestion.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3013 : public CHelpQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            helpFrame();
            break;
        case 2: {
            CEditEx* words = edit(CRect(310, 62, 514, 76), "", EditStyle::Plain);
            CButtonST* search = imageButton("btn_search", 533, 58);
            search->SetTipText("", TRUE);
            blink({search}, true);
            judge(search, next(1), textIs(words, {"宏"}));
            onKey(VK_RETURN, VK_RETURN, next(2), textIs(words, {"宏"}));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3013, 3013)
