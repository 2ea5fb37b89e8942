// Question 3066: item 2 of drop-down bk_01_06 of ribbon tab 1; then the title typed into its placeholder
// and confirmed by a click on the slide.
//
// The click area is taken in the frame's own coordinates, so the judge holds wherever the stage stands.
#include "DropDown0106Item.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3066 : public CDropDown0106Question {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            dropDown0106Item(53, true);
            break;
        case 2: {
            CEditEx* title = typedWordsBox(CRect(405, 191, 768, 240), runtime::kTitleTyping, "单击此处添加标题");
            onLeftDown(areaClick(range(166, 1020, 165, 500), next(1), textIs(title, {"道路交通安全法律"})));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3066, 3066)
