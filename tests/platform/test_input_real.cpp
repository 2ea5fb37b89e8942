// The dispatcher's rules on real windows, driven by the UI driver on each input route: real Qt events into
// the host, the synthetic entry points on this thread, and the same from a worker thread.
#include "support/QtInput.h"
#include "support/TestHost.h"
#include "support/UiDriver.h"

#include "Afx.h"
#include "CEdit.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::InputRoute;
using testsupport::TestHost;
using testsupport::UiDriver;

// Shared by all LogWnd instances, so the order of entries is also the order between windows. Some
// scripts push their own markers into it; Screen's constructor empties it for each row.
std::vector<std::string> g_mouseLog;

// Turns a message into the text the expected lists use. A left press at 10,10 with Shift held
// becomes "down 10,10 shift".
std::string describe(UINT m, WPARAM wParam, LPARAM lParam)
{
    const char* name = m == WM_MOUSEMOVE       ? "move"
                       : m == WM_LBUTTONDOWN   ? "down"
                       : m == WM_LBUTTONUP     ? "up"
                       : m == WM_LBUTTONDBLCLK ? "dblclk"
                       : m == WM_RBUTTONDOWN   ? "rdown"
                       : m == WM_RBUTTONUP     ? "rup"
                       : m == WM_RBUTTONDBLCLK ? "rdblclk"
                       : m == WM_MOUSEWHEEL    ? "wheel"
                       : m == WM_MOUSEHOVER    ? "hover"
                       : m == WM_MOUSELEAVE    ? "leave"
                       : m == WM_CAPTURECHANGED ? "capturechanged"
                       : m == WM_KEYDOWN       ? "key"
                       : m == WM_KEYUP         ? "keyup"
                       : m == WM_CHAR          ? "char"
                       : m == WM_COMMAND       ? "notify"
                                                : nullptr;
    // An empty result means "not of interest"; LogWnd::WindowProc leaves such messages out of the
    // log.
    if (!name)
        return {};
    std::string text = name;
    // The wheel delta is the signed high word. -240 travels as 65296, and the 16-bit cast turns it
    // back into -240.
    if (m == WM_MOUSEWHEEL)
        text += " " + std::to_string(std::int16_t(HIWORD(wParam)));
    // The wheel message lies just past this range on purpose: its lParam holds screen coordinates,
    // not client ones. Hover and leave fall outside too and print as a bare name.
    if (m >= WM_MOUSEMOVE && m <= WM_MBUTTONDBLCLK)
        text += " " + std::to_string(GET_X_LPARAM(lParam)) + "," + std::to_string(GET_Y_LPARAM(lParam));
    // One message wider than the range above, because the wheel also carries the modifier flags in
    // its low word. Held mouse buttons are not printed.
    if (m >= WM_MOUSEMOVE && m <= WM_MOUSEWHEEL) {
        if (LOWORD(wParam) & MK_SHIFT) text += " shift";
        if (LOWORD(wParam) & MK_CONTROL) text += " ctrl";
    }
    // The number is a virtual key for key messages but a character code for WM_CHAR, so pressing A
    // without Shift logs "key 65" and then "char 97".
    if (m == WM_KEYDOWN || m == WM_KEYUP || m == WM_CHAR)
        text += " " + std::to_string(wParam);
    // A control's notification code is in the high word of wParam. Codes without a name here print
    // as a number, so an unexpected notification still shows up in a failed comparison.
    if (m == WM_COMMAND)
        text += HIWORD(wParam) == EN_SETFOCUS    ? " setfocus"
                : HIWORD(wParam) == EN_KILLFOCUS ? " killfocus"
                : HIWORD(wParam) == EN_UPDATE    ? " update"
                : HIWORD(wParam) == EN_CHANGE    ? " change"
                                                 : " " + std::to_string(HIWORD(wParam));
    // Limited to key-down because Windows sets this previous-state bit on every WM_KEYUP as well,
    // where it would say nothing about repeats.
    if (m == WM_KEYDOWN && (lParam & (1 << 30)))
        text += " again";  // the key was already down: a repeat
    return text;
}

// A window that logs its mouse messages and can be told how to react.
class LogWnd : public CWnd {
public:
    explicit LogWnd(std::string name) : m_name(std::move(name)) {}
    std::string m_name;
    // Mutes only the log entry. Moves still arm hover tracking and still reach m_react.
    bool m_logMoves { true };
    // Called with the message id after the base class has handled the message, for unlogged
    // messages as well, so a reaction must test for the message it wants.
    std::function<void(UINT)> m_react;
    bool m_trackHover { false };

protected:
    // The message is logged before it is handled. Messages sent from within the base handler or
    // the reaction therefore appear after their cause, as "button capturechanged" follows "button
    // up 120,10".
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const std::string text = describe(message, wParam, lParam);
        if (!text.empty() && (m_logMoves || message != WM_MOUSEMOVE))
            g_mouseLog.push_back(m_name + " " + text);
        // Tracking is requested on the first move after entry only. Further moves inside the
        // window leave the request alone, which is what lets a test show one hover per entry.
        if (m_trackHover && message == WM_MOUSEMOVE && !m_tracking) {
            m_tracking = true;
            TRACKMOUSEEVENT tme {.dwFlags = TME_HOVER | TME_LEAVE, .hwndTrack = m_hWnd, .dwHoverTime = 100};
            TrackMouseEvent(&tme);
        }
        // Without this reset the next entry would make no new request, and the second hover of the
        // hide-and-show row would not come.
        if (message == WM_MOUSELEAVE)
            m_tracking = false;
        // The result is kept before the reaction runs, so hiding windows or changing the capture
        // there cannot alter what the sender gets back.
        const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        // Most windows have no reaction, and calling an empty std::function throws.
        if (m_react)
            m_react(message);
        return result;
    }

private:
    bool m_tracking { false };
};

// frame (0,0)-(400,300) with button (100,100)-(150,130) and other (200,100)-(260,130).
struct Screen {
    // Members are built in declaration order and destroyed in reverse, so the host exists before
    // the driver and the windows and outlives them. Keep it first.
    TestHost host { 800, 600 };
    UiDriver ui;
    LogWnd frame { "frame" }, button { "button" }, other { "other" };

    explicit Screen(InputRoute route) : ui(host, route)
    {
        frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
        // Child positions are relative to the frame, which stands at 0,0, so they equal screen
        // positions. Screen point 110,110 is 10,10 in this button, whose right edge at 150 is
        // exclusive.
        button.Create(nullptr, "button", WS_CHILD | WS_VISIBLE, CRect(100, 100, 150, 130), &frame, 1);
        other.Create(nullptr, "other", WS_CHILD | WS_VISIBLE, CRect(200, 100, 260, 130), &frame, 2);
        // Parks the cursor inside the 800x600 host but off all three windows, so a script's first
        // move counts as an entry. Pumping and then clearing drops what creation and parking
        // logged; clearing must stay last.
        ui.moveTo(700, 500);
        host.pump();
        g_mouseLog.clear();
    }
};

// The expected list is compared with the whole log, in order, so an extra message fails a row just
// as a lost one does.
struct RealInputCase {
    const char* name;
    std::function<void(Screen&)> script;
    std::vector<std::string> expected;
};

class RealInput : public testing::TestWithParam<InputRoute> {
protected:
    // Builds a new Screen per row, so reactions and hidden windows do not carry over to the next.
    // The log is compared while the Screen still lives, which keeps messages from its destruction
    // out.
    void runTable(const std::vector<RealInputCase>& table)
    {
        for (const RealInputCase& c : table) {
            SCOPED_TRACE(c.name);
            Screen s(GetParam());
            c.script(s);
            EXPECT_EQ(g_mouseLog, c.expected);
        }
    }
};

// googletest accepts only letters, digits and underscores in these suffixes. The default branch
// stands for the worker route, so a new route needs its own case or the names would collide.
std::string routeName(const testing::TestParamInfo<InputRoute>& info)
{
    switch (info.param) {
    case InputRoute::QtEvents: return "QtEvents";
    case InputRoute::Synthetic: return "Synthetic";
    default: return "SyntheticFromWorker";
    }
}

TEST_P(RealInput, RoutingWithoutGrabAndCapture)
{
    runTable({
        {"a window created under the held button receives the moves and the release",
         [](Screen& s) {
             auto overlay = std::make_shared<LogWnd>("overlay");
             // The overlay covers the whole frame as soon as the press is handled. The expected
             // "overlay move 10,10" comes before the script moves the cursor: the window now
             // beneath it is told of the position.
             s.frame.m_react = [overlay](UINT m) {
                 if (m == WM_LBUTTONDOWN)
                     overlay->CreateEx(0, nullptr, "overlay", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
             };
             s.ui.press({10, 10});
             s.ui.moveTo(30, 40);
             s.ui.release({30, 40});
             // The reaction still shares ownership of the object after the script returns, so the
             // window is taken down explicitly.
             overlay->DestroyWindow();
         },
         {"frame move 10,10", "frame down 10,10", "overlay move 10,10", "overlay move 30,40", "overlay up 30,40"}},
        {"the release goes where the cursor is",
         [](Screen& s) { s.ui.drag({110, 110}, {210, 105}, 1); },
         {"button move 10,10", "button down 10,10", "other move 10,5", "other up 10,5"}},
        {"a window hidden by its own press: the moves and the release still arrive where the cursor is",
         [](Screen& s) {
             // With the button gone, the point 110,110 belongs to the frame, hence "frame move
             // 110,110" before the drag reaches the other window.
             s.button.m_react = [&s](UINT m) {
                 if (m == WM_LBUTTONDOWN) s.button.ShowWindow(SW_HIDE);
             };
             s.ui.drag({110, 110}, {210, 105}, 1);
         },
         {"button move 10,10", "button down 10,10", "frame move 110,110", "other move 10,5", "other up 10,5"}},
        {"capture takes the moves and the release anywhere; the window beneath hears of the release",
         [](Screen& s) {
             // Captured positions stay relative to the button even outside it: 220 - 100 gives
             // 120, though the button is 50 wide. Once the capture ends, the window under the
             // cursor gets a move at 220 - 200 = 20.
             s.button.m_react = [&s](UINT m) {
                 if (m == WM_LBUTTONDOWN) s.button.SetCapture();
                 if (m == WM_LBUTTONUP) ReleaseCapture();
             };
             s.ui.drag({110, 110}, {220, 110}, 1);
         },
         {"button move 10,10", "button down 10,10", "button move 120,10", "button up 120,10", "button capturechanged",
          "other move 20,10"}},
    });
}

TEST_P(RealInput, DoubleClicksPerWindowInTimeAndPlace)
{
    // Makes a script of two clicks with a given gap in time and place. The inner lambda copies its
    // values because the parameters are gone by the time the row runs.
    auto pair = [](int secondAfterMs, CPoint second) {
        return [=](Screen& s) {
            s.frame.m_logMoves = false;
            s.ui.click({50, 50});
            // The rows pass 100 and 501, one on either side of the usual 500 ms double-click time.
            s.ui.advance(secondAfterMs);
            s.ui.click(second);
        };
    };
    runTable({
        {"quick second click: down, up, dblclk, up", pair(100, {50, 50}),
         {"frame down 50,50", "frame up 50,50", "frame dblclk 50,50", "frame up 50,50"}},
        {"after the double-click time: two downs", pair(501, {50, 50}),
         {"frame down 50,50", "frame up 50,50", "frame down 50,50", "frame up 50,50"}},
        {"3 px away: two downs", pair(100, {53, 50}),
         {"frame down 50,50", "frame up 50,50", "frame down 53,50", "frame up 53,50"}},
        {"on another window: a down there",
         [](Screen& s) {
             s.frame.m_logMoves = s.button.m_logMoves = false;
             // The points lie on either side of the button's right edge: 148 is 48 inside the
             // button, while 151 already belongs to the frame.
             s.ui.click({148, 110});
             s.ui.click({151, 110});
         },
         {"button down 48,10", "button up 48,10", "frame down 151,110", "frame up 151,110"}},
        {"a window that appeared under the cursor between the clicks gets a down",
         [](Screen& s) {
             s.frame.m_logMoves = false;
             auto popup = std::make_shared<LogWnd>("popup");
             popup->m_logMoves = false;
             s.ui.click({50, 50});
             // Appears around the unmoved cursor, so screen point 50,50 becomes 10,10 in the
             // pop-up. The press there must not be paired with the frame's earlier click.
             popup->CreateEx(0, nullptr, "popup", WS_POPUP | WS_VISIBLE, CRect(40, 40, 90, 90), nullptr, 0);
             s.ui.click({50, 50});
             popup->DestroyWindow();
         },
         {"frame down 50,50", "frame up 50,50", "popup down 10,10", "popup up 10,10"}},
    });
}

TEST_P(RealInput, HoverOncePerEntryAndAfterHideShowButNotOnDragIn)
{
    runTable({
        {"one hover per entry; leave on exit",
         [](Screen& s) {
             s.button.m_trackHover = true;
             s.frame.m_logMoves = s.button.m_logMoves = false;
             s.ui.moveTo(110, 110);
             s.ui.advance(500);
             // A move within the button after its hover. The following 500 ms are far longer than
             // the 100 ms hover time, so a wrongly repeated hover would be logged.
             s.ui.moveTo(111, 111);
             s.ui.advance(500);
             s.ui.moveTo(50, 50);
         },
         {"button hover", "button leave"}},
        {"hidden and shown under a still cursor: leave, then a new hover",
         [](Screen& s) {
             s.button.m_trackHover = true;
             s.frame.m_logMoves = false;
             s.ui.moveTo(110, 110);
             s.ui.advance(200);
             s.button.ShowWindow(SW_HIDE);
             // Pumped between hiding and showing so that the leave is delivered first. The cursor
             // does not move in this row; the second "button move 10,10" results from the window
             // reappearing and arms tracking again.
             s.host.pump();
             s.button.ShowWindow(SW_SHOW);
             s.host.pump();
             s.ui.advance(200);
         },
         {"button move 10,10", "button hover", "button leave", "button move 10,10", "button hover"}},
        {"dragged in with the button held: no hover until released",
         [](Screen& s) {
             s.button.m_trackHover = true;
             s.frame.m_logMoves = s.button.m_logMoves = false;
             s.ui.press({50, 50});
             s.ui.moveTo(110, 110);
             s.ui.advance(800);
             // Marks the release in the log. A hover during the 800 ms before it would stand ahead
             // of this entry and fail the row.
             g_mouseLog.push_back("released");
             s.ui.release({110, 110});
             s.ui.advance(200);
         },
         {"frame down 50,50", "released", "button up 10,10", "button hover"}},
    });
}

INSTANTIATE_TEST_SUITE_P(AllRoutes, RealInput,
                         testing::Values(InputRoute::QtEvents, InputRoute::Synthetic, InputRoute::SyntheticFromWorker),
                         routeName);

// Keys: the state inside the handler, system keys, and the chain with the hook, on real windows.
class KeyWnd : public CWnd {
public:
    std::vector<std::string> m_seen;
    bool m_consumeKeyDown { false };

    // Returning TRUE stops the message before it is dispatched, so WindowProc does not see it.
    // Only WM_KEYDOWN is tested; system keys pass even while keys are being consumed.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        return m_consumeKeyDown && pMsg->message == WM_KEYDOWN ? TRUE : FALSE;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // A negative GetKeyState means the key is down. Reading it inside the handler checks that
        // the key state was updated before the message arrived, not after.
        if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN)
            m_seen.push_back(std::string(message == WM_KEYDOWN ? "key " : "syskey ") + std::to_string(wParam) +
                             (GetKeyState(int(wParam)) < 0 ? " down" : " up"));
        if (message == WM_CHAR || message == WM_SYSCHAR)
            m_seen.push_back(std::string(message == WM_CHAR ? "char " : "syschar ") + std::to_string(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class RealKeys : public testing::TestWithParam<InputRoute> {};

TEST_P(RealKeys, KeyStateSystemKeysAndTheHookOncePerPress)
{
    TestHost host;
    UiDriver ui(host, GetParam());
    KeyWnd w;
    w.CreateEx(0, nullptr, "keys", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0);
    w.SetFocus();
    std::vector<UINT> hooked;
    setQuestionKeyHook([&](UINT vk) { hooked.push_back(vk); });

    // Delete yields a key-down but no character, so it adds one entry.
    ui.key(VK_DELETE);
    // Alt is 18 and F is 70, both as system keys. The character that follows is 102, a lower-case
    // f, since Shift is not held.
    ui.keyCombo({VK_MENU, 'F'});
    ui.key(VK_F10);
    // From here Q adds nothing to m_seen, neither a key nor a character, yet the hook must still
    // report it.
    w.m_consumeKeyDown = true;
    ui.key('Q');
    EXPECT_EQ(w.m_seen, (std::vector<std::string> {"key 46 down", "syskey 18 down", "syskey 70 down", "syschar 102",
                                                    "syskey 121 down"}))
        << "Delete is down in its own key-down; Alt+F and F10 are system keys; a consumed key types nothing";
    EXPECT_EQ(hooked, (std::vector<UINT> {VK_DELETE, VK_MENU, 'F', VK_F10, 'Q'})) << "once per press, consumed or not";
}

TEST_P(RealKeys, ANativeLineEditGetsWhatTheChainLeftItAndTheHookSeesEveryPress)
{
    TestHost host;
    UiDriver ui(host, GetParam());
    KeyWnd w;
    w.CreateEx(0, nullptr, "edit", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 40), nullptr, 0);
    // The client widget is the Qt parent and deletes the edit, so nothing here frees it.
    auto* edit = new QLineEdit(w.clientWidget());
    edit->setGeometry(0, 0, 200, 40);
    edit->show();
    // Focus given to the client widget passes on to the edit, so keys aimed at the window end up
    // in the native control.
    w.clientWidget()->setFocusProxy(edit);
    std::vector<UINT> hooked;
    setQuestionKeyHook([&](UINT vk) { hooked.push_back(vk); });

    ui.click(ui.centreOf(w));
    EXPECT_EQ(CWnd::GetFocus(), &w) << "a click into the native control focuses its window";
    ui.type("ab");
    w.m_consumeKeyDown = true;
    // The hook sees C but the edit must not. Backspace then removes the b, leaving "a", and D
    // makes "aD". Had C got through, Backspace would have removed it and the text would be "abD".
    ui.key('C');
    w.m_consumeKeyDown = false;
    ui.key(VK_BACK);
    // A capital needs Shift, which is a press of its own; that is why VK_SHIFT stands before 'D'
    // in the hook's list.
    ui.type("D");
    EXPECT_EQ(edit->text().toStdString(), "aD");
    EXPECT_EQ(hooked, (std::vector<UINT> {'A', 'B', 'C', VK_BACK, VK_SHIFT, 'D'}));
}

INSTANTIATE_TEST_SUITE_P(AllRoutes, RealKeys,
                         testing::Values(InputRoute::QtEvents, InputRoute::Synthetic, InputRoute::SyntheticFromWorker),
                         routeName);

// The demonstration: a small window solved entirely through synthetic input, from a worker thread as the
// replay does, ends exactly as when a user does the same through real Qt events.
class Counter : public CWnd {
public:
    int m_clicks { 0 };
    int m_doubles { 0 };
    std::string m_typed;

protected:
    void OnLButtonDown(UINT, CPoint) override { ++m_clicks; }
    // The second press of a double click arrives here instead of in OnLButtonDown, so one double
    // click adds one to each counter.
    void OnLButtonDblClk(UINT, CPoint) override { ++m_doubles; }
    void OnChar(UINT nChar, UINT, UINT) override { m_typed += char(nChar); }
};

// Plays a fixed script on a fresh host and returns the counts and text by value, so the result
// outlives the window.
std::tuple<int, int, std::string> playDemonstration(InputRoute route)
{
    TestHost host;
    UiDriver ui(host, route);
    Counter w;
    w.CreateEx(0, nullptr, "demo", WS_POPUP | WS_VISIBLE, CRect(100, 100, 300, 200), nullptr, 0);
    w.SetFocus();
    ui.click(150, 150);
    // Lets the double-click time run out, so the first press of the coming double click counts as
    // a plain click. The totals are then 1 + 1 clicks and 1 double.
    ui.advance(600);
    ui.dblclick(160, 150);
    ui.type("Ok!");
    return {w.m_clicks, w.m_doubles, w.m_typed};
}

TEST(Demonstration, SyntheticInputFromAWorkerSolvesAWindowAsTheDriverDoes)
{
    // Both routes are held against fixed values rather than each other, so going wrong in the same
    // way would still fail.
    const auto expected = std::make_tuple(2, 1, std::string("Ok!"));
    EXPECT_EQ(playDemonstration(InputRoute::QtEvents), expected);
    EXPECT_EQ(playDemonstration(InputRoute::SyntheticFromWorker), expected);
}

// One row per gesture a learner makes, entered as the window system delivers it (Qt's double-click
// synthesis, routing and focus included), with the messages the windows receive.
TEST(WindowSystemGestures, EachGestureArrivesAsItsMessages)
{
    namespace qt = testsupport::qtinput;
    auto quiet = [](Screen& s) { s.frame.m_logMoves = s.button.m_logMoves = s.other.m_logMoves = false; };
    // A top-level pop-up standing over the frame, as a menu does.
    auto menuOverFrame = [] {
        // Covers 20,20 to 120,120 of the frame: 60,60 hits it at 40,40, while 200,200 misses it.
        auto popup = std::make_shared<LogWnd>("popup");
        popup->m_logMoves = false;
        popup->CreateEx(0, nullptr, "popup", WS_POPUP | WS_VISIBLE, CRect(20, 20, 120, 120), nullptr, 0);
        return popup;
    };
    const std::vector<RealInputCase> table {
        {"single click", [&](Screen& s) { quiet(s); s.ui.click(50, 50); }, {"frame down 50,50", "frame up 50,50"}},
        {"double click: Qt's double-click event is the second press",
         [&](Screen& s) {
             quiet(s);
             s.ui.click(50, 50);
             s.ui.click(50, 50);
         },
         {"frame down 50,50", "frame up 50,50", "frame dblclk 50,50", "frame up 50,50"}},
        {"triple click: the third press starts a new pair",
         [&](Screen& s) {
             quiet(s);
             for (int i = 0; i < 3; ++i)
                 s.ui.click(50, 50);
         },
         {"frame down 50,50", "frame up 50,50", "frame dblclk 50,50", "frame up 50,50", "frame down 50,50",
          "frame up 50,50"}},
        {"double click across a frame change: the second press lands on the next frame",
         [&](Screen& s) {
             quiet(s);
             auto next = std::make_shared<LogWnd>("next");
             next->m_logMoves = false;
             // Created without WS_VISIBLE, so it receives nothing until the frame's release swaps
             // the two windows. The second press is quick and at the same point, but on a new
             // window, so it is a plain down.
             next->CreateEx(0, nullptr, "next", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0);
             s.frame.m_react = [&s, next](UINT m) {
                 if (m == WM_LBUTTONUP) {
                     s.frame.ShowWindow(SW_HIDE);
                     next->ShowWindow(SW_SHOW);
                 }
             };
             s.ui.click(50, 50);
             s.ui.click(50, 50);
             next->DestroyWindow();
         },
         {"frame down 50,50", "frame up 50,50", "next down 50,50", "next up 50,50"}},
        {"a click outside closes a top-level pop-up; the next click, where it stood, reaches the window beneath",
         [&](Screen& s) {
             quiet(s);
             auto popup = menuOverFrame();
             // Hiding happens on the frame's press, so the pop-up logs nothing at all and both
             // clicks belong to the frame.
             s.frame.m_react = [popup](UINT m) {
                 if (m == WM_LBUTTONDOWN)
                     popup->ShowWindow(SW_HIDE);
             };
             s.ui.click(200, 200);
             s.ui.click(60, 60);
             popup->DestroyWindow();
         },
         {"frame down 200,200", "frame up 200,200", "frame down 60,60", "frame up 60,60"}},
        {"a pop-up closed by its own item: the next click at that point reaches the window beneath",
         [&](Screen& s) {
             quiet(s);
             auto popup = menuOverFrame();
             // The window's own reaction must not own it, or the pop-up would outlive the row.
             popup->m_react = [self = popup.get()](UINT m) {
                 // Hidden on the release, not the press; otherwise the release would fall on the
                 // frame beneath and split the click between two windows.
                 if (m == WM_LBUTTONUP)
                     self->ShowWindow(SW_HIDE);
             };
             s.ui.click(60, 60);
             s.ui.click(60, 60);
             popup->DestroyWindow();
         },
         {"popup down 40,40", "popup up 40,40", "frame down 60,60", "frame up 60,60"}},
        {"right click, then left click at once",
         [&](Screen& s) {
             quiet(s);
             s.ui.rclick(50, 50);
             // Same place and no pause, but a different button: the left press must be a down, not
             // a double click.
             s.ui.click(50, 50);
         },
         {"frame rdown 50,50", "frame rup 50,50", "frame down 50,50", "frame up 50,50"}},
        {"press on one window, release on another",
         [&](Screen& s) {
             quiet(s);
             s.ui.press({110, 110});
             s.ui.moveTo(210, 105);
             // No window has the capture, so the release goes to the window under the cursor, at
             // 210 - 200 = 10 and 105 - 100 = 5. The button hears of no release.
             s.ui.release({210, 105});
         },
         {"button down 10,10", "other up 10,5"}},
        {"drag with capture: the moves and the release stay with the capturing window",
         [&](Screen& s) {
             s.frame.m_logMoves = s.other.m_logMoves = false;
             s.button.m_react = [&s](UINT m) {
                 if (m == WM_LBUTTONDOWN) s.button.SetCapture();
                 if (m == WM_LBUTTONUP) ReleaseCapture();
             };
             // Two steps from 110 to 220 pass through 165, which gives 65 and then 120 in the
             // button's coordinates. The other window's moves are muted, so its move after the
             // release is not listed.
             s.ui.drag({110, 110}, {220, 110}, 2);
         },
         {"button move 10,10", "button down 10,10", "button move 65,10", "button move 120,10", "button up 120,10",
          "button capturechanged"}},
        {"wheel turned away and back over a window",
         [&](Screen& s) {
             quiet(s);
             s.ui.wheel({120, 110}, 120);
             s.ui.wheel({120, 110}, -240);
         },
         {"button wheel 120", "button wheel -240"}},
        {"held modifiers travel with the clicks",
         [&](Screen& s) {
             quiet(s);
             s.ui.keyDown(VK_SHIFT);
             s.ui.click(50, 50);
             s.ui.keyUp(VK_SHIFT);
             s.ui.keyDown(VK_CONTROL);
             // Clicked 30 px from the first point, so the press cannot count as the second half of
             // a double click.
             s.ui.click(80, 50);
             s.ui.keyUp(VK_CONTROL);
         },
         {"frame key 16", "frame down 50,50 shift", "frame up 50,50 shift", "frame keyup 16", "frame key 17",
          "frame down 80,50 ctrl", "frame up 80,50 ctrl", "frame keyup 17"}},
        {"key auto-repeat: repeated presses without releases, then one release",
         [&](Screen& s) {
             // No click comes before the keys in this row, so the frame must be given the focus
             // explicitly.
             s.frame.SetFocus();
             qt::keyDown('A');
             for (int i = 0; i < 2; ++i) {
                 // The window must not see these repeat releases: the expected log holds a single
                 // keyup, at the very end.
                 qt::keyUp('A', true);  // a keyboard's repeat reaches Qt as a release and a press, both repeats
                 qt::keyDown('A', std::nullopt, true);
             }
             qt::keyUp('A');
             s.ui.settle();
         },
         {"frame key 65", "frame char 97", "frame key 65 again", "frame char 97", "frame key 65 again", "frame char 97",
          "frame keyup 65"}},
        {"text an input method composes and commits into a focused edit",
         [&](Screen& s) {
             quiet(s);
             auto edit = std::make_shared<CEdit>();
             edit->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 200, 40), &s.frame, 7);
             s.ui.click(50, 25);
             // Composing "hong" must leave no trace in the notifications: only the commit gives an
             // update and a change, once.
             EXPECT_TRUE(qt::compose("hong", "宏"));
             s.ui.settle();
             // Written before the edit is destroyed, so the text can still be read and the
             // killfocus caused by the destruction comes after it.
             g_mouseLog.push_back("text " + edit->GetWindowText());
             edit->DestroyWindow();
         },
         {"frame notify setfocus", "frame notify update", "frame notify change", "text 宏", "frame notify killfocus"}},
    };
    for (const RealInputCase& c : table) {
        SCOPED_TRACE(c.name);
        // This is a plain TEST without a route parameter, so it cannot use runTable and fixes the
        // route to real Qt events. As there, each row gets its own Screen.
        Screen s(InputRoute::QtEvents);
        c.script(s);
        EXPECT_EQ(g_mouseLog, c.expected);
    }
}

}  // namespace
