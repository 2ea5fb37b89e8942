// Question 3410: the print dialog (Office menu or Ctrl+P): the second range option, "1-4,8,12", "3" copies
// and "大纲视图", then OK.
#include "ButtonEx.h"
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "PrintDialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;

// Both ways through frame 1 lead to frame 2, which holds the whole dialog. No control there is
// judged on its own: OK carries a single condition over the radio button, the range, the copies
// and the list, so one wrong value is enough to fail the step.
class CTM3410 : public CPrintDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            openPrintDialog();
            break;
        case 2:
            m_pAll = radio(CRect(174, 208, 186, 221), true, 1);
            m_pSlides = radio(CRect(174, 250, 186, 263), false);
            m_pWhat = combo(CRect(165, 333, 293, 454), {"幻灯片", "讲义", "备注页", "大纲视图"}, 0);
            m_pRange = edit(CRect(265, 250, 476, 264));
            // Starts at "1", so leaving the field untouched cannot meet the "3" that OK asks for.
            m_pCopies = edit(CRect(524, 224, 568, 237), "1");
            // The list index counts from 0: entry 0, "幻灯片", is preselected and 3 is "大纲视图".
            stepButton("btn_ok", {456, 449}, next(1),
                       allOf({checkIs(m_pSlides, 1), textIs(m_pRange, {"1-4,8,12"}), textIs(m_pCopies, {"3"}),
                              selectionIs(m_pWhat, 3)}));
            buttonRow({{"btn_quxiao", 540, 449, go(1, 1)}});
            break;
        }
    }

private:
    CButtonEx* m_pAll { nullptr };
    CButtonEx* m_pSlides { nullptr };
    CComboBox_Ex* m_pWhat { nullptr };
    CEditEx* m_pRange { nullptr };
    CEditEx* m_pCopies { nullptr };
};

REGISTER_QUESTION(CTM3410, 3410)
