// Question 3443: the shape's size dialog (drawing tab-10 btn_10_38 or shape-menu btn_tuxing_11); the size
// "8.2 厘米" (with or without the blank) with its box ticked, btn_close.
#include "ButtonEx.h"
#include "QuestionFactory.h"
#include "ShapeSizeSteps.h"

using namespace kit;

class CTM3443 : public CShapeSizeQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            sizeDialogOpeners(m_pMenu, m_pShapeMenu, openLeftTop(378, 263, 462, 422), GetterStyle::LastStored);
            break;
        case 2:
            m_pLockBox = checkBox(CRect(435, 244, 445, 253));
            m_pSize = sizeBox(CRect(495, 157, 545, 171), "4.2 厘米", {"8.2 厘米", "8.2厘米"}, checkIs(m_pLockBox, 1));
            break;
        }
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
    CPopPPTTuxing* m_pShapeMenu { nullptr };
    CButtonEx* m_pLockBox { nullptr };
    CEditEx* m_pSize { nullptr };
};

REGISTER_QUESTION(CTM3443, 3443)
