// Question 3412: the document panel from the Office menu's sub-menu btn_08_06; "softdev", "风险评估" and
// "风险的应对" typed, then btn_close.
#include "StepButtons.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Frame 1 judges one entry of the Office menu, and frame 2 lays three edit fields that are judged
// only through the close button.
class CTM3412 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            // Item 1549 is the judged entry and appears again in the item list, so both places
            // must change together.
            officeMenuFrame(m_pMenu, {&M::BuildPanel_08, &M::BuildPanel_08_06, &M::BuildPanel_02}, 1549,
                            {item(1549), item(1535), tabButton(7)});
            break;
        case 2:
            m_pAuthor = edit(CRect(10, 212, 157, 225));
            m_pTitle = edit(CRect(339, 212, 487, 225));
            m_pRemarks = edit(CRect(10, 250, 486, 281));
            // All three texts must match at once; a single wrong or empty field keeps the
            // condition from holding. This is the only button the frame lays, so none here leads
            // back to frame 1.
            stepButton("btn_close", {1003, 170}, next(1),
                       allOf({textIs(m_pAuthor, {"softdev"}), textIs(m_pTitle, {"风险评估"}),
                              textIs(m_pRemarks, {"风险的应对"})}));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pAuthor { nullptr };
    CEditEx* m_pTitle { nullptr };
    CEditEx* m_pRemarks { nullptr };
};

REGISTER_QUESTION(CTM3412, 3412)
