// Question 3013: help, by title-bar button 7 or by F1, then a search for "宏".
//
// | Frame | Built on first display                                   | Judged                           | Method | Then       |
// |-------|----------------------------------------------------------|----------------------------------|--------|------------|
// | 1     | ribbon; bk_01, bk_02 built; blink: title-bar button 7    | click of title-bar button 7      | 2      | next frame |
// | 1     |                                                          | F1 while F1 is down              | 1      | next frame |
// | 2     | edit (310, 62, 514, 76), empty; btn_search at (533, 58)  | click of btn_search, edit "宏"   | 1      | next frame |
// | 2     |                                                          | Enter, the edit holding "宏"     | 2      | next frame |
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
