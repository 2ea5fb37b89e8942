// Question 3459: print preview from the Office menu's print sub-menu, entry btn_08_05_03.
#include "../33xx/PrintPreviewSteps.h"
#include "QuestionFactory.h"

class CTM3459 : public CPrintPreviewQuestion {
public:
    void SetupFrame(int n) override
    {
        if (BeginFrame(n) && n == 1)
            openPrintPreview(m_pMenu);
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3459, 3459)
