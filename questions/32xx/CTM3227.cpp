// Question 3227: the table chosen, then its height and width typed into the two size boxes of the ribbon
// area (12 cm and 22 cm, with or without a blank before the unit) and confirmed with Enter.
#include "CQuestion.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3227 : public CQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            m_pEdit = edit(CRect(792, 59, 855, 81), "5.3厘米");
            m_pEdit2 = edit(CRect(792, 85, 855, 108), "12.3厘米");
            onKey(VK_RETURN, 0, next(1),
                  allOf({textIs(m_pEdit, {"12厘米", "12 厘米"}), textIs(m_pEdit2, {"22厘米", "22 厘米"})}));
            break;
        }
    }

private:
    CEditEx* m_pEdit { nullptr };
    CEditEx* m_pEdit2 { nullptr };
};

REGISTER_QUESTION(CTM3227, 3227)
