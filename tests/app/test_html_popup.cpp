// The help pop-up covers the list page that opened it and shows its page; the index page stays hidden.
#include "HtmlPopupDlg.h"
#include "HtmlView.h"
#include "IndexDlg.h"
#include "support/HtmlEngineAtStart.h"
#include "support/TestHost.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(HtmlPopup, CoversThePageAtItsOriginAndShowsItsPage)
{
    (void)testsupport::kHtmlEnginePrepared;
    testsupport::TestHost host(1024, 768);
    CHtmlPopupDlg popup("about:blank", CPoint(133, 91), nullptr, TRUE);
    ASSERT_TRUE(popup.Create(CHtmlPopupDlg::IDD, nullptr));
    CRect r;
    popup.GetWindowRect(&r);
    // The position is the point passed to the constructor; 763 by 562 is the outer size, so the
    // lower right corner is at 896, 653.
    EXPECT_EQ(r, CRect(133, 91, 133 + 763, 91 + 562)) << "caption included";
    EXPECT_EQ(popup.GetWindowText(), "帮助");
    // The page loads asynchronously, so its address is awaited, not read once.
    EXPECT_TRUE(testsupport::waitUntil([&] { return popup.GetCurrentUrl() == "about:blank"; }));
    EXPECT_TRUE(popup.GetHtmlView()->flatScrollBars());
    popup.DestroyWindow();
}

TEST(HtmlPopup, EscClosesItAsAnyDialog)
{
    (void)testsupport::kHtmlEnginePrepared;
    testsupport::TestHost host(1024, 768);
    CHtmlPopupDlg popup("about:blank", CPoint(133, 91), nullptr, TRUE);
    // Both timers are set beforehand because DoModal does not return until the dialog closes.
    QTimer::singleShot(300, [&] { host.key(VK_ESCAPE); });
    // Ends the dialog if Esc fails, so the test reports 99 instead of hanging.
    QTimer::singleShot(testsupport::kPatienceMs, [&] {
        if (popup.m_hWnd)
            popup.EndDialog(99);   // the key did not close it
    });
    EXPECT_EQ(popup.DoModal(), IDCANCEL);
}

TEST(IndexPage, IsAHiddenChildPage)
{
    testsupport::TestHost host(1024, 768);
    CWnd parent;
    // The parent is visible, so the check below sees the child's own hidden state and not one
    // inherited from its parent.
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1017, 688), nullptr, 0));
    CIndexDlg index(nullptr);
    ASSERT_TRUE(index.Create(CIndexDlg::IDD, &parent));
    EXPECT_FALSE(index.IsWindowVisible());
    EXPECT_EQ(index.GetParent(), &parent);
    // The child goes before the parent that holds it.
    index.DestroyWindow();
    parent.DestroyWindow();
}

}  // namespace
