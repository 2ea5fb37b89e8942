// Question 3356: package the presentation for CD as "审计分类" with the open password "qzv" and the modify
// password "wuk", each confirmed once more; the password boxes show a dot for each character typed.
#include "PackageForCd.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3356 : public CPackageQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            packageRibbon();
            break;
        case 2:
            packageName("审计分类");
            break;
        case 3: {
            CEditEx* open = edit(CRect(395, 327, 528, 340), nullptr, EditStyle::Password);
            CEditEx* modify = edit(CRect(395, 348, 528, 362), nullptr, EditStyle::Password);
            stepButton("btn_ok", 426, 391, next(1), allOf({textIs(open, {"qzv"}), textIs(modify, {"wuk"})}));
            backButton("btn_quxiao", 510, 391, 2);
            break;
        }
        case 4:
        case 5: {
            CEditEx* confirmation = edit(CRect(241, 240, 536, 253), nullptr, EditStyle::Password);
            stepButton("btn_ok", 381, 304, next(1), textIs(confirmation, {n == 4 ? "qzv" : "wuk"}));
            backButton("btn_quxiao", 465, 304, 3);
            break;
        }
        case 6:
            stepButton("btn_close", 486, 336, go(1, 7));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3356, 3356)
