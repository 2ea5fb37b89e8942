// Question 3365: program options: the number "6" and the default folder "e:\" (any letter case).
#include "EditEx.h"
#include "OptionsDialog.h"
#include "QuestionFactory.h"

using namespace kit;

// Leaves the opening frames to optionsStart and builds frame 3, where OK is judged on two preset
// edits.
class CTM3365 : public COptionsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || optionsStart(n))
            return;
        switch (n) {
        case 3: {
            CEditEx* number = edit(CRect(363, 162, 407, 182), "10");
            CEditEx* folder = edit(CRect(312, 191, 812, 213), R"(C:\Documents and Settings\user\My Documents)");
            // The folder is compared in lower case, so "E:\" passes as "e:\"; the expected text
            // must itself stay lower case.
            okStep(next(1), allOf({textIs(number, {"6"}), lowerTextIs(folder, {"e:\\"})}));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3365, 3365)
