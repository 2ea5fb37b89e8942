// Question 3190: the drawing selected, item 1 of the drop-down bk_10_01 of SmartArt tab 10, then
// "环境证据" typed into a shape and confirmed by a press on the slide.
#include "QuestionFactory.h"
#include "SmartArtSteps.h"
#include "TextBoxes.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3190 : public CTextBoxSteps<CSmartArtQuestion> {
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
            smartArtFrame(m_pMenu, {&M::BuildPanel_Smart_10, &M::BuildPanel_Smart_10_01}, {10, 6823, 6800});
            break;
        case 3:
            m_pEdit = textBoxStep({{584, 371, 694, 399}, range(168, 1020, 163, 500), "环境证据"});
            break;
        }
    }

private:
    CEditEx* m_pEdit { nullptr };
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3190, 3190)
