// Question 3036: item 13 of drop-down bk_01_06 of ribbon tab 1; a file chosen in the dialog; btn_insert.
#include "DropDown0106Item.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3036 : public CDropDown0106Question {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            dropDown0106Item(64, false);
            break;
        case 2:
            fileDialogHotSpot(1);
            break;
        case 3:
            fileDialogConfirm("btn_insert", 4, 1);
            break;
        }
    }
};

REGISTER_QUESTION(CTM3036, 3036)
