// Dialog templates, dialog units, modal loops.
#include "support/TestHost.h"

#include "Afx.h"
#include "ModalLoop.h"
#include "TerminationSignals.h"

#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::TestHost;

// Base units scale x by a quarter and y by an eighth, rounding halves up. At 9 points the base is
// 6 by 12, so 316 becomes 474 and 181 becomes 271.5, then 272. The unknown face at 15 points gets
// a base of 10 by 20.
TEST(DialogUnits, MapWithFixedBaseUnitsPerTemplateFont)
{
    struct Case {
        const char* font;
        int pointSize;
        CRect dialogUnits;
        CRect pixels;
    };
    const Case cases[] = {
        {"宋体", 9, CRect(0, 0, 316, 181), CRect(0, 0, 474, 272)},
        {"宋体", 10, CRect(4, 8, 191, 141), CRect(7, 14, 334, 247)},
        {"宋体", 12, CRect(0, 0, 501, 351), CRect(0, 0, 1002, 702)},
        {"MS Shell Dlg", 8, CRect(1, 1, 4, 8), CRect(2, 2, 6, 13)},
        {"System", 10, CRect(0, 0, 187, 96), CRect(0, 0, 374, 192)},
        {"ms sans serif", 8, CRect(0, 0, 4, 8), CRect(0, 0, 6, 13)},   // face names match without case
        {"Unknown Face", 15, CRect(0, 0, 4, 8), CRect(0, 0, 10, 20)},  // other fonts: from the point size
    };
    for (const Case& c : cases)
        EXPECT_EQ(mapDialogRect(c.dialogUnits, dialogBaseUnits(c.font, c.pointSize)), c.pixels) << c.font << " " << c.pointSize;
}

constexpr int IDD_BAR = 9001;
constexpr int IDC_NAME = 1001;
// The order matters: the OK button comes first and is a tab stop, so it gets the first focus,
// although the edit field lies above it.
constexpr DialogControl kBarControls[] = {
    {.className = "BUTTON", .text = "确定", .id = IDOK, .style = WS_VISIBLE | WS_TABSTOP, .x = 10, .y = 100, .cx = 50, .cy = 14},
    {.className = "EDIT", .text = "", .id = IDC_NAME, .style = WS_VISIBLE | WS_TABSTOP, .x = 10, .y = 10, .cx = 100, .cy = 12},
};
constexpr DialogTemplate kBar = {.id = IDD_BAR,
                                 .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE,
                                 .x = 0, .y = 0, .cx = 191, .cy = 141, .font = "宋体", .pointSize = 10,
                                 .caption = "练习", .controls = kBarControls};

// Lets each test put its own steps into the dialog's start and timer without a class of its own.
// An empty hook is skipped.
class BarDialog : public CDialog {
public:
    BarDialog(CWnd* parent = nullptr) : CDialog(IDD_BAR, parent) {}
    std::function<void(BarDialog&)> m_onInit;
    std::function<void(BarDialog&, UINT_PTR)> m_onTimer;
    int m_nOk { 0 };

protected:
    // The base class runs first, so that a hook finds the dialog already initialised when it sets
    // a timer or ends it.
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (m_onInit)
            m_onInit(*this);
        return TRUE;
    }
    void OnTimer(UINT_PTR id) override
    {
        if (m_onTimer)
            m_onTimer(*this, id);
    }
    // Counts before the base class ends the dialog, so a test can tell that OK came through this
    // handler and how often.
    void OnOK() override
    {
        ++m_nOk;
        CDialog::OnOK();
    }
};

TEST(Dialogs, CreateFromTemplate)
{
    TestHost host;
    registerDialogTemplate(kBar);
    CWnd owner;
    owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(100, 50, 900, 650), nullptr, 0);
    BarDialog dlg(&owner);
    ASSERT_TRUE(dlg.Create(IDD_BAR, &owner));
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetWindowText(), "练习");
    CRect client;
    dlg.GetClientRect(&client);
    // The template's 191 by 141 units give the client area, at 7 by 14 base units for this font;
    // the caption comes on top of that.
    EXPECT_EQ(client.Size(), CSize(334, 247));
    CRect window;
    dlg.GetWindowRect(&window);
    EXPECT_EQ(window.TopLeft(), CPoint(100, 50)) << "positions count from the owner's client area";
    CWnd* edit = dlg.GetDlgItem(IDC_NAME);
    ASSERT_NE(edit, nullptr);
    CRect r;
    edit->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    // Each edge is converted and rounded by itself: left 10 * 7 / 4 = 17.5 gives 18, right 110 * 7
    // / 4 = 192.5 gives 193, top 10 * 14 / 8 = 17.5 gives 18 and bottom 22 * 14 / 8 = 38.5 gives
    // 39.
    EXPECT_EQ(r, CRect(18, 18, 193, 39));
    EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDOK)) << "the first tab stop in template order gets the focus";
    EXPECT_EQ(dlg.GetParent(), &owner);
}

TEST(Dialogs, ControlFactoriesMakeTemplateControls)
{
    TestHost host;
    registerDialogTemplate(kBar);
    struct EditLike : CWnd {};
    // Static, so that the lambda can count without a capture. It is set to zero separately because
    // a static keeps its value when the test is repeated in one process.
    static int made;
    made = 0;
    // Registered in lower case while the template says EDIT: class names match without case. The
    // button must not come here, hence the count of one.
    registerControlFactory("edit", [](const DialogControl& c) -> std::unique_ptr<CWnd> {
        ++made;
        return std::make_unique<EditLike>();
    });
    BarDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_BAR));
    EXPECT_EQ(made, 1);
    EXPECT_NE(dynamic_cast<EditLike*>(dlg.GetDlgItem(IDC_NAME)), nullptr);
    registerControlFactory("EDIT", nullptr);

    // A member object can take over a template control's window.
    CWnd member;
    // From here the handle leads to the member object and no longer to the control the factory
    // made.
    ASSERT_TRUE(member.SubclassDlgItem(IDC_NAME, &dlg));
    EXPECT_EQ(dlg.GetDlgItem(IDC_NAME), &member);
    EXPECT_EQ(CWnd::FromHandle(member.m_hWnd), &member);
}

TEST(Dialogs, DoModalRunsTimersAndReturnsEndDialogsValue)
{
    TestHost host;
    registerDialogTemplate(kBar);
    CWnd owner;
    owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);
    BarDialog dlg(&owner);
    int ticks = 0;
    bool ownerDisabled = false;
    // With 800 ms between ticks the third falls at 2400 ms, inside the 3000 ms the test advances,
    // and a fourth would not.
    dlg.m_onInit = [&](BarDialog& d) { d.SetTimer(1, 800, nullptr); };
    dlg.m_onTimer = [&](BarDialog& d, UINT_PTR) {
        // Has to be read while the loop runs, since the owner is enabled again by the time DoModal
        // returns.
        ownerDisabled = !owner.IsWindowEnabled();
        if (++ticks == 3)
            d.EndDialog(42);
    };
    // The test drives the clock from inside the modal loop.
    QTimer::singleShot(0, [&] { host.advance(3000); });
    EXPECT_EQ(dlg.DoModal(), 42);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(dlg.m_hWnd, nullptr) << "the modal dialog is destroyed when DoModal returns";
    EXPECT_EQ(CWnd::GetActiveWindow(), &owner);
}

TEST(Dialogs, EndDialogDuringInitAndQuitEndTheLoop)
{
    TestHost host;
    registerDialogTemplate(kBar);
    BarDialog early;
    // The result is set before the loop starts to wait, so the loop has to look for it first or it
    // would never end.
    early.m_onInit = [](BarDialog& d) { d.EndDialog(IDCANCEL); };
    EXPECT_EQ(early.DoModal(), IDCANCEL);

    BarDialog quitting;
    quitting.m_onInit = [](BarDialog&) { PostQuitMessage(3); };
    // The quit code 3 is not passed off as a dialog result; -1 tells the caller that the loop
    // ended without one.
    EXPECT_EQ(quitting.DoModal(), -1);
    EXPECT_EQ(quitting.m_hWnd, nullptr) << "the window is destroyed even after WM_QUIT";
}

// The system's request to end the program (SIGTERM, SIGHUP, SIGINT) ends its loops as its own quit does, so
// that the application's exit still runs and saves what it keeps; without the guard the handlers it found are back.
TEST(Dialogs, ASignalToEndEndsTheLoopAsTheProgramsQuitDoes)
{
    TestHost host;
    registerDialogTemplate(kBar);
    for (const int signal : platform::TerminationSignals::kSignals) {
        // The inner block ends the guard's life before the handlers are read a second time, so the
        // comparison sees what its destructor put back.
        struct sigaction before { };
        ::sigaction(signal, nullptr, &before);
        {
            const platform::TerminationSignals guard;
            BarDialog dlg;
            // Raised only while the guard is in place; the default action of these signals would
            // end the test program itself.
            dlg.m_onInit = [signal](BarDialog&) { ::raise(signal); };
            EXPECT_EQ(dlg.DoModal(), -1) << "signal " << signal;
            // The request outlasts this dialog, so that loops further out can end as well.
            EXPECT_TRUE(ModalLoop::quitPending()) << "signal " << signal;
        }
        // Otherwise the next signal's dialog would end because of this one and the case would
        // prove nothing.
        ModalLoop::resetQuit();
        struct sigaction after { };
        ::sigaction(signal, nullptr, &after);
        EXPECT_EQ(after.sa_handler, before.sa_handler) << "signal " << signal;
    }
}

TEST(Dialogs, EnterAndEscapeReachOkAndCancel)
{
    TestHost host;
    registerDialogTemplate(kBar);
    BarDialog dlg;
    QTimer::singleShot(0, [&] {
        host.key(VK_RETURN, "\r");
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nOk, 1);

    BarDialog other;
    QTimer::singleShot(0, [&] { host.key(VK_ESCAPE, "\x1b"); });
    EXPECT_EQ(other.DoModal(), IDCANCEL);

    // Modeless: EndDialog only hides, and the result is kept.
    BarDialog modeless;
    // Created without a loop of its own, so there is no DoModal to return the value; it is fetched
    // with GetModalResult.
    ASSERT_TRUE(modeless.Create(IDD_BAR));
    modeless.EndDialog(IDOK);
    EXPECT_FALSE(modeless.IsWindowVisible());
    EXPECT_NE(modeless.m_hWnd, nullptr);
    EXPECT_EQ(modeless.GetModalResult(), IDOK);
}

TEST(Dialogs, ModalLoopBlocksInputToOtherWindows)
{
    TestHost host;
    registerDialogTemplate(kBar);
    struct ClickCounter : CWnd {
        int clicks { 0 };
        void OnLButtonDown(UINT, CPoint) override { ++clicks; }
    } other;
    other.CreateEx(0, nullptr, "other", WS_POPUP | WS_VISIBLE, CRect(600, 500, 700, 600), nullptr, 0);
    BarDialog dlg;
    QTimer::singleShot(0, [&] {
        // Clicked while the dialog's loop is running, and only then is the dialog ended.
        host.click(CPoint(650, 550));
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(other.clicks, 0);
    // The same click now arrives, which shows that the modal loop held back the first one and not
    // a wrong position.
    host.click(CPoint(650, 550));
    EXPECT_EQ(other.clicks, 1);
}

}  // namespace
