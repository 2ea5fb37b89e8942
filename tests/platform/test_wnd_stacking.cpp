// Stacking order, activation, visibility, hit testing and destruction order of windows.
#include "support/TestHost.h"

#include "Afx.h"
#include "CWndWindowTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::TestHost;

// Checks how top-level, owned and child windows are stacked, activated, hit and destroyed. popup
// and child create windows that are titled with their names; order walks the visible top-level
// windows from front to back and returns those titles, so that stacking can be compared as a list
// of strings. LoggingWnd appends its activation and destruction messages to this shared log, which
// also collects what creating the windows causes, so a test clears it just before the step it
// examines. The hit test compares WindowFromPoint with the window that really received the mouse
// move.
std::vector<std::string> g_windowEvents;

class LoggingWnd : public CWnd {
public:
    explicit LoggingWnd(std::string name) : m_name(std::move(name)) {}
    std::string m_name;
    // Set only for a window created with new that nobody else deletes; a window held by a
    // unique_ptr would be deleted twice.
    bool m_bDeleteSelf { false };

protected:
    void OnActivate(UINT nState, CWnd* pOther, BOOL bMinimized) override
    {
        // States other than WA_INACTIVE are logged alike, so activation by a click and by a call
        // cannot be told apart here.
        g_windowEvents.push_back(m_name + (nState == WA_INACTIVE ? ":inactive" : ":active"));
        CWnd::OnActivate(nState, pOther, bMinimized);
    }
    void OnDestroy() override
    {
        g_windowEvents.push_back(m_name + ":destroy");
        CWnd::OnDestroy();
    }
    void PostNcDestroy() override
    {
        // Logged before the delete, because m_name goes away with the object. Nothing may touch a
        // member after that delete.
        g_windowEvents.push_back(m_name + ":ncdestroy");
        if (m_bDeleteSelf)
            delete this;
    }
};

// Uses EXPECT_TRUE because the ASSERT macros need a function that returns void, so the object
// comes back even when creation failed. Callers declare their TestHost first, which makes the
// windows die before the host.
std::unique_ptr<LoggingWnd> popup(const std::string& name, CRect rect, CWnd* owner = nullptr, DWORD exStyle = 0,
                                  DWORD style = WS_POPUP | WS_VISIBLE)
{
    auto w = std::make_unique<LoggingWnd>(name);
    EXPECT_TRUE(w->CreateEx(exStyle, nullptr, name.c_str(), style, rect, owner, 0));
    return w;
}

std::unique_ptr<LoggingWnd> child(const std::string& name, CRect rect, CWnd* parent, UINT id = 0,
                                  DWORD style = WS_CHILD | WS_VISIBLE)
{
    auto w = std::make_unique<LoggingWnd>(name);
    EXPECT_TRUE(w->Create(nullptr, name.c_str(), style, rect, parent, id));
    return w;
}

// The null argument starts the walk at the top-level windows, so children do not appear in the
// list. A window's title is its identity here; two windows with the same title could not be told
// apart.
std::vector<std::string> order()
{
    std::vector<std::string> names;
    CWndWindowTree().forEachVisibleWindowFrontToBack(nullptr, [&](HWND w) {
        names.push_back(CWnd::FromHandle(w)->GetWindowText());
        return Visit::Continue;
    });
    return names;
}

// Shared by the stacking tests, so that their windows cover each other completely and position
// plays no part in the order.
const CRect kRect(10, 10, 110, 110);

TEST(WindowStacking, OrderRules)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything and get
        // their windows as arguments.
        void (*act)(CWnd& a, CWnd& b, CWnd& c);
        std::vector<std::string> expected;
    };
    // a, b, c are created in that order (c in front); b owns nothing unless a case says so.
    const Case cases[] = {
        {"newest in front", [](CWnd&, CWnd&, CWnd&) {}, {"c", "b", "a"}},
        {"HWND_TOP raises", [](CWnd& a, CWnd&, CWnd&) { a.SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); },
         {"a", "c", "b"}},
        {"HWND_BOTTOM lowers", [](CWnd&, CWnd&, CWnd& c) { c.SetWindowPos(HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); },
         {"b", "a", "c"}},
        {"insert after a window places behind it",
         [](CWnd& a, CWnd&, CWnd& c) { c.SetWindowPos(&a, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }, {"b", "a", "c"}},
        {"NOZORDER keeps the order",
         [](CWnd& a, CWnd&, CWnd&) { a.SetWindowPos(HWND_TOP, 5, 5, 50, 50, SWP_NOZORDER); }, {"c", "b", "a"}},
        {"topmost stays in front of later raises",
         [](CWnd& a, CWnd& b, CWnd&) {
             // Raising b with HWND_TOP moves it only to the top of the normal band: it passes c
             // but stays behind a, giving a, b, c.
             a.SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
             b.SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
         },
         {"a", "b", "c"}},
        {"NOTOPMOST puts it at the top of the normal band",
         [](CWnd& a, CWnd&, CWnd&) {
             a.SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
             // Leaving the topmost band does not send a back to its old place behind b and c; it
             // ends up in front of both.
             a.SetWindowPos(HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
         },
         {"a", "c", "b"}},
        {"activation raises", [](CWnd& a, CWnd&, CWnd&) { a.SetActiveWindow(); }, {"a", "c", "b"}},
        {"hidden windows are not visited", [](CWnd&, CWnd& b, CWnd&) { b.ShowWindow(SW_HIDE); }, {"c", "a"}},
    };
    for (const Case& c : cases) {
        // A fresh host and three new windows for each case, so no order, band or hidden state
        // carries over from the case before.
        TestHost host;
        auto a = popup("a", kRect);
        auto b = popup("b", kRect);
        auto cw = popup("c", kRect);
        c.act(*a, *b, *cw);
        EXPECT_EQ(order(), c.expected) << c.name;
    }
}

TEST(WindowStacking, OwnedWindowsStayAboveTheirOwner)
{
    TestHost host;
    auto owner = popup("owner", kRect);
    auto owned = popup("owned", kRect, owner.get());
    auto other = popup("other", kRect);
    EXPECT_EQ(order(), (std::vector<std::string> {"other", "owned", "owner"}));

    // Raising the owner takes its owned window along in front of it, so both pass the other
    // window.
    owner->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), (std::vector<std::string> {"owned", "owner", "other"}));

    // An owned window cannot go below its owner, so sending it to the bottom leaves the order as
    // it was.
    owned->SetWindowPos(HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), (std::vector<std::string> {"owned", "owner", "other"}));

    // A window owned by a topmost window is in the topmost band with it.
    owner->SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // The raise stops at the top of the normal band. Had the owned window not followed its owner
    // into the topmost band, other would now be in front of it.
    other->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), (std::vector<std::string> {"owned", "owner", "other"}));
    EXPECT_EQ(owned->GetParent(), owner.get());
}

TEST(WindowStacking, ActivationSendsInactiveBeforeActive)
{
    TestHost host;
    auto a = popup("a", kRect);
    auto b = popup("b", kRect);
    // Creating the two visible windows has already logged activations, and b, the newer one, is
    // active at this point.
    g_windowEvents.clear();
    a->SetActiveWindow();
    EXPECT_EQ(g_windowEvents, (std::vector<std::string> {"b:inactive", "a:active"}));
    EXPECT_EQ(CWnd::GetActiveWindow(), a.get());

    g_windowEvents.clear();
    // Stacking and activation are separate: b comes to the front while a stays active, and neither
    // window gets a message.
    b->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_TRUE(g_windowEvents.empty());
    EXPECT_EQ(CWnd::GetActiveWindow(), a.get());
    EXPECT_EQ(order().front(), "b");

    g_windowEvents.clear();
    // b is not the active window, so hiding it has no activation to hand on and the log stays
    // empty.
    b->ShowWindow(SW_HIDE);
    b->ShowWindow(SW_SHOWNA);
    EXPECT_EQ(CWnd::GetActiveWindow(), a.get()) << "SW_SHOWNA does not activate";
    EXPECT_TRUE(g_windowEvents.empty());
}

TEST(WindowStacking, HidingTheActiveWindowActivatesOwnerElseTheNextWindow)
{
    TestHost host;
    auto owner = popup("owner", kRect);
    auto top = popup("top", kRect);
    auto owned = popup("owned", kRect, owner.get());
    ASSERT_EQ(CWnd::GetActiveWindow(), owned.get());
    // From the front the order is owned, top, owner. Activation skips top although it is nearer,
    // because the owner of the hidden window is preferred.
    owned->ShowWindow(SW_HIDE);
    EXPECT_EQ(CWnd::GetActiveWindow(), owner.get()) << "the owner comes first";
    owner->ShowWindow(SW_HIDE);
    EXPECT_EQ(CWnd::GetActiveWindow(), top.get());
    // The other two windows are hidden, so no window is left that could become active.
    top->DestroyWindow();
    EXPECT_EQ(CWnd::GetActiveWindow(), nullptr);
}

TEST(WindowStacking, VisibilityFollowsTheParentChain)
{
    TestHost host;
    auto parent = popup("p", kRect, nullptr, 0, WS_POPUP);
    // The child has WS_VISIBLE from the start, yet does not count as visible while its parent is
    // hidden. Showing the parent is enough; the child needs no call of its own.
    auto kid = child("k", CRect(0, 0, 10, 10), parent.get());
    EXPECT_FALSE(kid->IsWindowVisible());
    parent->ShowWindow(SW_SHOW);
    EXPECT_TRUE(kid->IsWindowVisible());
    kid->ShowWindow(SW_HIDE);
    EXPECT_FALSE(kid->IsWindowVisible());
    EXPECT_TRUE(parent->IsWindowVisible());
}

TEST(WindowGeometry, ScreenAndClientCoordinates)
{
    TestHost host;
    auto top = popup("top", CRect(100, 50, 300, 250));
    auto kid = child("kid", CRect(10, 20, 60, 40), top.get());
    CRect r;
    kid->GetWindowRect(&r);
    // Child positions are relative to the parent's client area: (10, 20) inside a window at (100,
    // 50) is (110, 70) on screen. The client rectangle starts at (0, 0) whatever the position.
    EXPECT_EQ(r, CRect(110, 70, 160, 90));
    kid->GetClientRect(&r);
    EXPECT_EQ(r, CRect(0, 0, 50, 20));
    CPoint p(5, 5);
    kid->ClientToScreen(&p);
    EXPECT_EQ(p, CPoint(115, 75));
    kid->ScreenToClient(&p);
    EXPECT_EQ(p, CPoint(5, 5));

    // A caption makes a non-client band: the client area starts below it.
    auto captioned = popup("cap", CRect(0, 0, 200, 100), nullptr, 0, WS_POPUP | WS_CAPTION | WS_VISIBLE);
    captioned->GetClientRect(&r);
    const int f = GetSystemMetrics(SM_CXFRAME);
    // The frame is taken off on both sides, the caption once and only from the height.
    EXPECT_EQ(r, CRect(0, 0, 200 - 2 * f, 100 - 2 * f - GetSystemMetrics(SM_CYCAPTION)));

    // Negative positions simply lie off screen.
    top->MoveWindow(-20, -30, 100, 100);
    top->GetWindowRect(&r);
    // MoveWindow takes a width and a height, so the right edge is -20 + 100 = 80 and the bottom
    // edge is -30 + 100 = 70.
    EXPECT_EQ(r, CRect(-20, -30, 80, 70));
}

// Records the window that last received a WM_MOUSEMOVE, to compare WindowFromPoint with real routing.
class MoveRecorder : public LoggingWnd {
public:
    using LoggingWnd::LoggingWnd;
    // One slot shared by all recorders: it names the last receiver, and stays null when a move
    // reached none of them.
    static inline CWnd* s_moved { nullptr };

protected:
    void OnMouseMove(UINT nFlags, CPoint point) override
    {
        s_moved = this;
        LoggingWnd::OnMouseMove(nFlags, point);
    }
};

TEST(WindowHitTest, WindowFromPointAnswersWhereTheMouseIsRouted)
{
    TestHost host;
    auto make = [](const char* name, CRect rect, CWnd* parent) {
        auto w = std::make_unique<MoveRecorder>(name);
        const DWORD style = parent ? WS_CHILD | WS_VISIBLE : WS_POPUP | WS_VISIBLE;
        EXPECT_TRUE(parent ? w->Create(nullptr, name, style, rect, parent, 0)
                           : w->CreateEx(0, nullptr, name, style, rect, nullptr, 0));
        return w;
    };
    // This window stands at (0, 0) without a border, so the positions of its children are also
    // screen positions. The children overlap from 50 to 100 both ways, which is where the point
    // (60, 60) lies.
    auto back = make("back", CRect(0, 0, 400, 400), nullptr);
    auto front = make("front", CRect(200, 200, 300, 300), nullptr);
    auto first = make("first", CRect(10, 10, 100, 100), back.get());
    auto second = make("second", CRect(50, 50, 150, 150), back.get());   // created later: behind `first`

    struct Case {
        const char* name;
        void (*prepare)(CWnd& first, CWnd& front);
        CPoint point;
        CWnd* expected;
    };
    auto asIs = [](CWnd&, CWnd&) {};
    auto disableFirst = [](CWnd& first, CWnd&) { first.EnableWindow(FALSE); };
    const Case cases[] = {
        {"child over parent", asIs, CPoint(20, 20), first.get()},
        {"overlap goes to the first-created child", asIs, CPoint(60, 60), first.get()},
        {"only the second child", asIs, CPoint(120, 120), second.get()},
        {"the parent where no child is", asIs, CPoint(350, 20), back.get()},
        {"a window in front wins", asIs, CPoint(250, 250), front.get()},
        {"outside every window", asIs, CPoint(500, 500), nullptr},
        {"a disabled child is transparent: the sibling beneath", disableFirst, CPoint(60, 60), second.get()},
        {"a disabled child is transparent: the parent beneath", disableFirst, CPoint(20, 20), back.get()},
        {"a hidden child is passed over", [](CWnd& first, CWnd&) { first.ShowWindow(SW_HIDE); }, CPoint(60, 60),
         second.get()},
        {"over a disabled top-level window nothing, not the window behind",
         [](CWnd&, CWnd& front) { front.EnableWindow(FALSE); }, CPoint(250, 250), nullptr},
    };
    for (const Case& c : cases) {
        // The windows are shared by all cases, so what the previous case disabled or hid is undone
        // first. The prepare functions are given only these two windows, and SW_SHOWNA brings one
        // back without activating it.
        for (CWnd* w : {first.get(), front.get()}) {
            w->EnableWindow(TRUE);
            if (!w->IsWindowVisible())
                w->ShowWindow(SW_SHOWNA);
        }
        c.prepare(*first, *front);
        // The pointer is parked outside every window before the slot is cleared, so only the move
        // to the tested point can fill it.
        host.moveTo(CPoint(600, 600));
        MoveRecorder::s_moved = nullptr;
        host.moveTo(c.point);
        EXPECT_EQ(CWnd::WindowFromPoint(c.point), c.expected) << c.name;
        EXPECT_EQ(MoveRecorder::s_moved, c.expected) << c.name;
    }
}

TEST(WindowDestruction, OrderAndHandles)
{
    TestHost host;
    auto owner = popup("owner", kRect);
    auto owned = popup("owned", kRect, owner.get());
    auto kid = child("kid", CRect(0, 0, 5, 5), owner.get(), 7);
    // Held by a raw pointer because it deletes itself in PostNcDestroy. The pointer is dangling
    // once the owner has been destroyed.
    auto* selfDeleting = new LoggingWnd("grandkid");
    selfDeleting->m_bDeleteSelf = true;
    ASSERT_TRUE(selfDeleting->Create(nullptr, "grandkid", WS_CHILD, CRect(0, 0, 1, 1), kid.get(), 0));
    // The handles are saved now because m_hWnd is null after the destruction, and the lookups
    // below need the old values.
    const HWND ownerHandle = owner->m_hWnd;
    const HWND kidHandle = kid->m_hWnd;
    EXPECT_EQ(owner->GetDlgItem(7), kid.get());
    kid->SetTimer(1, 100, nullptr);

    g_windowEvents.clear();
    owner->DestroyWindow();
    // The owned window is gone completely before the owner starts. Within the child tree OnDestroy
    // runs from parent to child and PostNcDestroy from the innermost child outwards.
    const std::vector<std::string> expected = {"owned:destroy", "owned:ncdestroy", "owner:destroy", "kid:destroy",
                                               "grandkid:destroy", "grandkid:ncdestroy", "kid:ncdestroy",
                                               "owner:ncdestroy"};
    std::vector<std::string> withoutActivation;
    // Searching for "active" also drops the ":inactive" entries. This relies on no window name
    // containing that word.
    for (const auto& e : g_windowEvents)
        if (e.find("active") == std::string::npos)
            withoutActivation.push_back(e);
    EXPECT_EQ(withoutActivation, expected);
    EXPECT_EQ(CWnd::FromHandle(ownerHandle), nullptr);
    EXPECT_EQ(CWnd::FromHandle(kidHandle), nullptr);
    EXPECT_FALSE(IsWindow(kidHandle));
    EXPECT_EQ(owner->m_hWnd, nullptr);
    // Only the window is gone; the C++ object still lives in its unique_ptr, so the call is valid
    // and reports FALSE.
    EXPECT_FALSE(kid->DestroyWindow()) << "destroying again is harmless";
    host.advance(500);   // the dead window's timer must not fire
    host.pump();
}

}  // namespace
