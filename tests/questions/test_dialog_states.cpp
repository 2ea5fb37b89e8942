// A dialog answers the learner's choice as the program's does, where the choice shows elsewhere in it: the
// zoom dialog's percent box reads the preset chosen, through the window system's entry.
#include "EditEx.h"
#include "FrameMgr.h"
#include "QuestionFixture.h"
#include "support/QtInput.h"

#include <string>

namespace {

class DialogStates : public QuestionTest {
protected:
    // The words of the frame's edit box standing at that corner.
    static std::string editAt(CPoint corner)
    {
        for (CWnd* child : g_pCurFrame->GetChildWindows()) {
            CRect rect;
            child->GetWindowRect(&rect);
            g_pCurFrame->ScreenToClient(&rect);
            if (dynamic_cast<CEditEx*>(child) && rect.TopLeft() == corner)
                return child->GetWindowText();
        }
        return "(no box)";
    }
};

TEST_F(DialogStates, TheZoomDialogsPercentBoxReadsThePresetChosen)
{
    startBuilt(3053, 2);
    m_host.pump();
    const CPoint box(452, 280);
    EXPECT_EQ(editAt(box), "100%");
    const struct {
        CPoint radio;
        const char* reads;
    } choices[] = {{{325, 303}, "200%"}, {{325, 285}, "400%"}, {{325, 321}, "100%"}};
    for (const auto& choice : choices) {
        clickOnFrame(choice.radio);
        EXPECT_EQ(editAt(box), choice.reads);
    }
}

}  // namespace
