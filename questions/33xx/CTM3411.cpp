// Question 3411: the print dialog (Office menu or Ctrl+P): the printer's properties, advanced, paper
// "B5 (BIS)", OK back, a box ticked and btn_yunan.
#include "ButtonEx.h"
#include "ComboBox_Ex.h"
#include "PrintDialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3411 {
// The order matters, because frame 4 judges by position: index 0, "A4", is preselected and index 2
// is "B5 (BIS)". An entry inserted before it would shift the answer.
constexpr const char* kPapers[] { "A4", "B4 (BIS)", "B5 (BIS)", "Executive", "Fanfold 8.5 * 12 inch", "Folio", "Legal",
                                  "Letter" };
}  // namespace q3411

// The path goes down through nested dialogs and back up: frames 2 and 6 are the print dialog
// before and after the paper is chosen, frames 3 and 5 the properties dialog. The same button
// therefore needs a different outcome on each visit.
class CTM3411 : public CPrintDialogQuestion {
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
            stepButton("btn_shuxing", {492, 96}, go(1, 3));
            printButtons();
            break;
        case 3:
            stepButton("btn_gaoji", {537, 387}, go(1, 4));
            propertyButtons();
            break;
        case 4:
            m_pPapers = combo(CRect(350, 184, 506, 302), q3411::kPapers, 0);
            stepButton("btn_ok", {436, 466}, next(1), selectionIs(m_pPapers, 2));
            buttonRow({{"btn_quxiao", 517, 466, go(1, 3)}});
            break;
        case 5:
            // OK is the step here, so propertyButtons, whose OK returns to frame 2, cannot be
            // used. Cancel does return to frame 2, and frames 3 and 4 must then be passed again.
            stepButton("btn_ok", {472, 422}, go(1, 6));
            buttonRow({{"btn_quxiao", 553, 422, go(1, 2)}});
            break;
        case 6:
            m_pBox = checkBox(CRect(458, 414, 468, 423));
            stepButton("btn_yunan", {166, 449}, next(1), checkIs(m_pBox, 1));
            printButtons();
            break;
        }
    }

private:
    // Even OK leads back to frame 1, since the step of frames 2 and 6 lies on another button.
    void printButtons() { buttonRow({{"btn_ok", 456, 449, go(1, 1)}, {"btn_quxiao", 540, 449, go(1, 1)}}); }
    void propertyButtons() { buttonRow({{"btn_ok", 472, 422, go(1, 2)}, {"btn_quxiao", 553, 422, go(1, 2)}}); }

    CComboBox_Ex* m_pPapers { nullptr };
    CButtonEx* m_pBox { nullptr };
};

REGISTER_QUESTION(CTM3411, 3411)
