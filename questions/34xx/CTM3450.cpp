// Question 3450: the font dialog (tab-1 btn_01_23 or text-menu btn_font_05), underline btn_line_03 from the
// line tool bar, btn_ok, then a click on the slide (frame coordinates, as this course takes such areas).
#include "../33xx/FormatDialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3450 : public CFormatDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            fontDialogOpeners(m_pMenu, m_pTextMenu, openLeftTop(316, 388, 877, 444), kDrawingToolsContext);
            break;
        case 2:
            m_pLine = component<CTbPPTLine>(g_pfnGetTbPPTLine, GetterStyle::LastStored, 497, 269);
            judgeItem(m_pLine, m_pLine->m_pItems[2], next(1));
            blink({m_pLine->m_pItems[2], m_pLine->m_pButton});
            onLeftDown(closeOnClickOf(m_pLine));
            buttonRow({{"btn_ok", 594, 427, go(1, 1)}, {"btn_quxiao", 678, 427, go(1, 1)}});
            break;
        case 3:
            stepButton("btn_ok", {594, 427}, go(1, 4));
            buttonRow({{"btn_quxiao", 678, 427, go(1, 1)}});
            break;
        case 4:
            onLeftDown(areaClick(openLeftTop(188, 162, 1004, 512), next(1)));
            break;
        }
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
    CPopPPTFont* m_pTextMenu { nullptr };
    CTbPPTLine* m_pLine { nullptr };
};

REGISTER_QUESTION(CTM3450, 3450)
