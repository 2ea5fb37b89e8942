// The pre-translation chain, input to windows and the drawn caption.
#include "support/QtInput.h"
#include "support/TestHost.h"

#include "Afx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::TestHost;

// The order in which the app and the windows see a message, shared by the classes below. Tests
// clear it just before the input they look at.
std::vector<std::string> g_trail;

class ChainApp : public CWinApp {
public:
    bool m_bConsume { false };
    // Notes itself before it decides, so a consumer is the last entry of its own trail. TRUE here
    // keeps the message from every window.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        g_trail.push_back("app");
        if (m_bConsume)
            return TRUE;
        return CWinApp::PreTranslateMessage(pMsg);
    }
};

class ChainWnd : public CWnd {
public:
    explicit ChainWnd(std::string name) : m_name(std::move(name)) {}
    bool m_bConsume { false };
    std::string m_name;

    // Leaves out the base class, so the answer depends on the flag alone and FALSE sends the
    // message on to the next window.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        g_trail.push_back(m_name);
        return m_bConsume ? TRUE : FALSE;
    }

protected:
    void OnKeyDown(UINT nChar, UINT, UINT) override { g_trail.push_back(m_name + ":keydown"); }
    void OnChar(UINT nChar, UINT, UINT) override { g_trail.push_back(m_name + ":char"); }
    // Keeps the point as it was delivered, in client coordinates, and adds +L when the message
    // says the left button is down.
    void OnLButtonDown(UINT nFlags, CPoint point) override
    {
        g_trail.push_back(m_name + ":down@" + std::to_string(point.x) + "," + std::to_string(point.y) +
                          ((nFlags & MK_LBUTTON) ? "+L" : ""));
    }
};

// One key gives two messages, the key and then its character, and each walks the whole chain. When
// the first is consumed no character follows, so the trail ends at the consumer and the app
// appears only once.
TEST(PreTranslate, AppThenTargetThenParentsAndOwnersStoppingAtTheFirstTrue)
{
    struct Case {
        const char* name;
        const char* consumer;
        std::vector<std::string> trail;
    };
    const Case cases[] = {
        {"nobody consumes", "", {"app", "leaf", "frame", "main", "leaf:keydown", "app", "leaf", "frame", "main", "leaf:char"}},
        {"the app consumes", "app", {"app"}},
        {"the target consumes", "leaf", {"app", "leaf"}},
        {"a parent consumes", "frame", {"app", "leaf", "frame"}},
        {"the owner consumes", "main", {"app", "leaf", "frame", "main"}},
    };
    for (const Case& c : cases) {
        TestHost host;
        ChainApp app;
        ChainWnd main("main"), frame("frame"), leaf("leaf");
        main.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 500), nullptr, 0);
        // The frame is a popup, so main is its owner and not its parent, while the leaf is a true
        // child of the frame. The walk has to follow both kinds of link.
        frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300), &main, 0);   // owned
        leaf.Create(nullptr, "leaf", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &frame, 1);
        app.m_bConsume = std::string(c.consumer) == "app";
        main.m_bConsume = std::string(c.consumer) == "main";
        frame.m_bConsume = std::string(c.consumer) == "frame";
        leaf.m_bConsume = std::string(c.consumer) == "leaf";
        // Keys go to the window with the focus, which makes the leaf the target and the start of
        // the walk.
        leaf.SetFocus();
        host.pump();  // the window under the cursor hears of the new windows first
        g_trail.clear();
        testsupport::qtinput::keyDown('A', "a");
        EXPECT_EQ(g_trail, c.trail) << c.name;
    }
}

TEST(Input, MouseGoesToTheWindowUnderTheCursorInClientCoordinates)
{
    TestHost host;
    ChainWnd back("back"), kid("kid");
    back.CreateEx(0, nullptr, "back", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 400), nullptr, 0);
    // Child positions count from the parent's client area, so the kid covers 150 to 200 on the
    // screen in both directions.
    kid.Create(nullptr, "kid", WS_CHILD | WS_VISIBLE, CRect(50, 50, 100, 100), &back, 1);
    host.pump();
    g_trail.clear();
    // A press away from the cursor is a move there first; both pass the pre-translation chain.
    host.press(CPoint(160, 170));
    host.press(CPoint(110, 120));
    // The first press gives a move and a press, each seen by the kid and then its parent. The
    // second lies outside the kid, so only the back window is asked. Both points come out as 10,20
    // because each is measured from its own window.
    EXPECT_EQ(g_trail, (std::vector<std::string> {"kid", "back", "kid", "back", "kid:down@10,20+L", "back", "back",
                                                   "back:down@10,20+L"}));
    // The state's high bit means pressed, which makes the signed value negative.
    EXPECT_TRUE(GetKeyState(VK_LBUTTON) < 0);
    host.release(CPoint(110, 120));
    EXPECT_FALSE(GetKeyState(VK_LBUTTON) < 0);
    CPoint cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor, CPoint(110, 120));

    // Capture routes everything to the capturing window.
    kid.SetCapture();
    g_trail.clear();
    host.press(CPoint(110, 120));
    // The kid starts at 150,150, so a point at 110,120 is -40,-30 to it: captured input may lie
    // outside the window and be negative.
    EXPECT_EQ(g_trail.back(), "kid:down@-40,-30+L");
    ReleaseCapture();

    // A disabled top-level window swallows the click.
    back.EnableWindow(FALSE);
    g_trail.clear();
    // The point lies over the kid, which was not disabled itself; the state of the top-level
    // window decides, and not even the pre-translation chain is asked.
    host.press(CPoint(160, 170));
    EXPECT_TRUE(g_trail.empty());
}

class ClosingWnd : public CWnd {
public:
    int m_nClose { 0 };
    bool m_bIgnoreClose { false };

protected:
    // Counts the request whether or not it is obeyed; without the base call the window lives on.
    void OnClose() override
    {
        ++m_nClose;
        if (!m_bIgnoreClose)
            CWnd::OnClose();
    }
};

TEST(Caption, CloseBoxClosesOnReleaseInsideAndMinimiseBoxIconises)
{
    TestHost host(800, 600);
    ClosingWnd w;
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "工具", style, CRect(100, 100, 400, 300), nullptr, 0));
    CRect window;
    w.GetWindowRect(&window);
    const CSize size = window.Size();
    // The box rectangles count from the window's corner. The window's rectangle is captured by
    // reference, so it must be read again after a move before this gives the right point.
    auto centre = [&](CRect box) { return CPoint(window.left + box.CenterPoint().x, window.top + box.CenterPoint().y); };
    const CPoint close = centre(platform::FrameWidget::closeBoxRect(size));
    const CPoint minimize = centre(platform::FrameWidget::minimizeBoxRect(size));

    // Pressed on the box, released elsewhere: nothing.
    host.press(close);
    // Still inside the window but off the box, so the press is taken back.
    host.release(CPoint(250, 250));
    EXPECT_EQ(w.m_nClose, 0);

    // A window that ignores WM_CLOSE stays.
    w.m_bIgnoreClose = true;
    host.click(close);
    EXPECT_EQ(w.m_nClose, 1);
    EXPECT_NE(w.m_hWnd, nullptr);

    host.click(minimize);
    EXPECT_TRUE(w.IsIconic());
    w.GetWindowRect(&window);
    EXPECT_EQ(window.bottom, 600) << "minimised windows are a strip at the bottom of the screen";
    EXPECT_EQ(window.Height(), GetSystemMetrics(SM_CYMINIMIZED));
    // Aims at the left end of the strip, halfway up.
    host.click(CPoint(window.left + 10, window.top + window.Height() / 2));
    EXPECT_FALSE(w.IsIconic()) << "a click on the strip restores";
    w.GetWindowRect(&window);
    EXPECT_EQ(window, CRect(100, 100, 400, 300));

    // Dragging by the caption moves the window.
    host.press(CPoint(150, 105));
    host.moveTo(CPoint(170, 125));
    host.release(CPoint(170, 125));
    w.GetWindowRect(&window);
    // The pointer went 20 to the right and 20 down from a point in the caption, and the window's
    // corner follows by the same amount.
    EXPECT_EQ(window.TopLeft(), CPoint(120, 120));

    w.m_bIgnoreClose = false;
    w.GetWindowRect(&window);
    host.click(centre(platform::FrameWidget::closeBoxRect(window.Size())));
    // One close that was ignored and this one; the press released elsewhere never counted.
    EXPECT_EQ(w.m_nClose, 2);
    EXPECT_EQ(w.m_hWnd, nullptr) << "the default close destroys";
}

}  // namespace
