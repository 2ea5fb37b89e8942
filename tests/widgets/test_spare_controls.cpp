// The spare control subclasses: the rich edit reports its own notifications through its hooks (none to
// its parent), an empty hook does nothing, and both take the question's shared font when created.
#include "WidgetFixture.h"

#include "ProgressCtrlEx.h"
#include "RichEditCtrlEx.h"

namespace {

class ParentRecorder : public CBkDialog {
public:
    using CBkDialog::CBkDialog;
    int m_nNotifications { 0 };

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // What the control does not handle itself reaches the parent's own handling.
        const BOOL reflected = CBkDialog::OnCommand(wParam, lParam);
        if (!reflected)
            ++m_nNotifications;
        return reflected;
    }
};

using SpareControlTest = WidgetTest;

TEST_F(SpareControlTest, TheRichEditReportsChangesThroughItsHooksOnly)
{
    auto* parent = new ParentRecorder(m_frame);
    parent->Create(CBkDialog::IDD_CHILD_PANEL, m_frame);
    parent->ShowWindow(SW_SHOW);
    CRichEditCtrlEx edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 40), parent, 2001));
    EXPECT_EQ(edit.GetFont(), g_pFont);

    judged().clear();
    edit.SetWindowText("without hooks");  // nothing set: nothing happens
    EXPECT_TRUE(judged().empty());
    edit.m_pfnOnUpdate = [](CRichEditCtrlEx*) {
        judged().push_back("update");
        return 0;
    };
    edit.m_pfnOnChange = [](CRichEditCtrlEx*) {
        judged().push_back("change");
        return 0;
    };
    edit.SetWindowText("abc");
    EXPECT_EQ(judged(), std::vector<std::string>({"update", "change"}));
    EXPECT_EQ(parent->m_nNotifications, 0);
    edit.DestroyWindow();
}

TEST_F(SpareControlTest, TheProgressBarTakesTheSharedFont)
{
    CProgressCtrlEx bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 50, 200, 70), m_frame, 2002));
    EXPECT_EQ(bar.GetFont(), g_pFont);
    bar.DestroyWindow();
}

}  // namespace
