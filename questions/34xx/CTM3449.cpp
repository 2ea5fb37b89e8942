// Question 3449: the font dialog (tab-1 btn_01_23 or text-menu btn_font_05), its spacing page by a hot spot,
// "加宽" chosen, "6" typed, btn_ok.
#include "../33xx/FormatDialogSteps.h"
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;

// Takes the font dialog through three frames after either way of opening it: the page is turned,
// the kind of spacing chosen, the amount typed. The choice in frame 3 is judged as soon as the
// selection changes, the amount only with btn_ok. Leaving the dialog early leads back to frame 1.
class CTM3449 : public CFormatDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            fontDialogOpeners(m_pMenu, m_pTextMenu, openLeftTop(382, 243, 504, 284), kDrawingToolsContext);
            break;
        case 2:
            backButtons();
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            m_pSpacing = combo(CRect(343, 179, 402, 302), {"普通", "加宽", "紧缩"}, 0);
            judgeSelChange(m_pSpacing, next(1), selectionIs(m_pSpacing, 1));
            backButtons();
            break;
        case 4:
            // The box starts with "1", so btn_ok is not accepted until the text has been changed
            // to "6".
            m_pAmount = edit(CRect(484, 181, 521, 194), "1");
            stepButton("btn_ok", {594, 427}, next(1), textIs(m_pAmount, {"6"}));
            buttonRow({{"btn_quxiao", 678, 427, go(1, 1)}});
            break;
        }
    }

private:
    // Frame 4 does not use this pair, since its btn_ok at the same place is the judged step.
    void backButtons() { buttonRow({{"btn_ok", 594, 427, go(1, 1)}, {"btn_quxiao", 678, 427, go(1, 1)}}); }

    CMenu_PPT07Main* m_pMenu { nullptr };
    CPopPPTFont* m_pTextMenu { nullptr };
    CComboBox_Ex* m_pSpacing { nullptr };
    CEditEx* m_pAmount { nullptr };
};

REGISTER_QUESTION(CTM3449, 3449)
