// Mouse rules of the dispatcher, one table per rule, each driven by raw input and by synthetic input from a
// worker thread.
#include "DispatcherBench.h"

namespace dispatcher_bench {
namespace {

using S = std::vector<Step>;
constexpr auto L = MouseButton::Left;
constexpr auto R = MouseButton::Right;

class DispatcherMouse : public testing::TestWithParam<InputPath> {};

TEST_P(DispatcherMouse, RoutesToTheWindowUnderTheCursorWithoutGrab)
{
    // A row holds a name, a function that prepares the bench and returns timed steps, and the
    // exact log expected. A step's first number is its time in milliseconds. Logged points are
    // relative to the receiving window: the frame starts at 0,0, the button at 100,100 and the
    // other window at 200,100, so screen 110,110 reads 10,10 in the button.
    runTable({
        {"a window created under the held button receives the moves and the release",
         [](Bench& b) {
             // The overlay appears while the frame is still handling the press. Its first
             // WM_MOUSEMOVE at 10,10 has no step behind it: windowsChanged() makes the dispatcher
             // look again under the still cursor and send a move to the window it now finds there.
             b.react(b.frame, [&b](UINT m, WPARAM, LPARAM) {
                 if (m == WM_LBUTTONDOWN) {
                     b.tree.create("overlay", {0, 0, 400, 300}, b.frame);
                     b.d.windowsChanged();
                 }
                 return LRESULT(0);
             });
             return S {moveTo(0, 10, 10), press(10), moveTo(20, 30, 40), release(30)};
         },
         {"frame WM_MOUSEMOVE 10,10", "frame WM_LBUTTONDOWN 10,10", "overlay WM_MOUSEMOVE 10,10",
          "overlay WM_MOUSEMOVE 30,40", "overlay WM_LBUTTONUP 30,40"}},
        {"the release goes where the cursor is, not to the pressed window",
         [](Bench& b) { return S {moveTo(0, 110, 110), press(10), moveTo(20, 210, 105), release(30)}; },
         {"button WM_MOUSEMOVE 10,10", "button WM_LBUTTONDOWN 10,10", "other WM_MOUSEMOVE 10,5",
          "other WM_LBUTTONUP 10,5"}},
        {"a disabled child is transparent: its parent gets the click",
         [](Bench& b) {
             b.tree.window(b.button).enabled = false;
             return S {moveTo(0, 110, 110), press(10), release(20)};
         },
         {"frame WM_MOUSEMOVE 110,110", "frame WM_LBUTTONDOWN 110,110", "frame WM_LBUTTONUP 110,110"}},
        {"a disabled top-level window swallows the input over it",
         [](Bench& b) {
             // The first three steps leave no trace in the log: unlike a disabled child, a
             // disabled top-level window passes the input to no one. The dialog still gets its
             // own, with 310,210 minus its origin 300,200 giving 10,10.
             b.tree.window(b.frame).enabled = false;
             b.tree.create("dialog", {300, 200, 500, 400});
             return S {moveTo(0, 110, 110), press(10), release(20), moveTo(30, 310, 210), press(40), release(50)};
         },
         {"dialog WM_MOUSEMOVE 10,10", "dialog WM_LBUTTONDOWN 10,10", "dialog WM_LBUTTONUP 10,10"}},
        {"a hidden window is not hit; the pop-up in front is",
         [](Bench& b) {
             b.tree.window(b.button).visible = false;
             // The popup starts at 120,0, so 130,110 becomes 10,110 in it; 110,110 lies to its
             // left and falls through the hidden button to the frame.
             b.tree.create("popup", {120, 0, 180, 200}, nullptr, b.frame);
             return S {moveTo(0, 110, 110), moveTo(10, 130, 110)};
         },
         {"frame WM_MOUSEMOVE 110,110", "popup WM_MOUSEMOVE 10,110"}},
        {"a move to the same point is no message; the wheel goes under the cursor with screen coordinates",
         [](Bench& b) { return S {moveTo(0, 110, 110), moveTo(10, 110, 110), wheel(20)}; },
         {"button WM_MOUSEMOVE 10,10", "button WM_MOUSEWHEEL"}},
    }, GetParam());
}

TEST_P(DispatcherMouse, CaptureTakesEveryMouseMessageUntilReleased)
{
    runTable({
        {"moves and the release reach the capturing window anywhere; the window beneath hears of the release",
         [](Bench& b) {
             // Releasing the capture inside WM_LBUTTONUP puts WM_CAPTURECHANGED after the release
             // in the log. The window under the cursor then gets a move although the cursor stood
             // still: 220,110 is 20,10 in the other window.
             b.react(b.button, [&b](UINT m, WPARAM, LPARAM) {
                 if (m == WM_LBUTTONDOWN) b.d.setCapture(b.button);
                 if (m == WM_LBUTTONUP) b.d.releaseCapture();
                 return LRESULT(0);
             });
             // Under capture, points outside the button are still relative to its origin: 210,110
             // lies over the other window but reads 110,10, and 500,500 reads 400,400.
             return S {moveTo(0, 110, 110), press(10), moveTo(20, 210, 110), moveTo(30, 500, 500),
                       moveTo(40, 220, 110), release(50)};
         },
         {"button WM_MOUSEMOVE 10,10", "button WM_LBUTTONDOWN 10,10", "button WM_MOUSEMOVE 110,10",
          "button WM_MOUSEMOVE 400,400", "button WM_MOUSEMOVE 120,10", "button WM_LBUTTONUP 120,10",
          "button WM_CAPTURECHANGED", "other WM_MOUSEMOVE 20,10"}},
        {"a second window taking the capture tells the first",
         [](Bench& b) {
             // Coordinates under capture are signed: 10,10 minus the other window's origin 200,100
             // gives -190,-90.
             return S {act(0, [&b] { b.d.setCapture(b.button); }), act(10, [&b] { b.d.setCapture(b.other); }),
                       moveTo(20, 10, 10), act(30, [&b] { EXPECT_EQ(b.d.getCapture(), b.other); })};
         },
         {"button WM_CAPTURECHANGED", "other WM_MOUSEMOVE -190,-90"}},
        {"a destroyed capturing window gives the mouse back to the window under the cursor",
         [](Bench& b) {
             // The window leaves the tree before windowDestroyed() reports it. No
             // WM_CAPTURECHANGED is expected for a destroyed window.
             return S {act(0, [&b] { b.d.setCapture(b.button); }),
                       act(10, [&b] { b.tree.destroy(b.button); b.d.windowDestroyed(b.button); }),
                       moveTo(20, 210, 110)};
         },
         {"other WM_MOUSEMOVE 10,10"}},
    }, GetParam());
}

TEST_P(DispatcherMouse, SecondPressOnTheSameWindowInTimeAndPlaceIsADoubleClick)
{
    // Keeps moves out of the log so that the rows compare button messages alone. Reactions still
    // receive a hidden message, which some hover rows below depend on.
    auto buttonsOnly = [](Bench& b) { b.tree.hiddenMessages.insert(WM_MOUSEMOVE); };
    // The first press is at time 0, so secondAt is the gap between the presses. It must be above
    // 41, because the second move comes at secondAt - 1 and has to follow the release at 40. The
    // inner lambda copies its values, as it runs after this call has returned.
    auto pair = [buttonsOnly](std::uint32_t secondAt, int dx, int dy) {
        return [=](Bench& b) {
            buttonsOnly(b);
            return S {moveTo(0, 50, 50), press(0), release(40), moveTo(secondAt - 1, 50 + dx, 50 + dy),
                      press(secondAt), release(secondAt + 40)};
        };
    };
    const std::string down = "frame WM_LBUTTONDOWN ", up = "frame WM_LBUTTONUP ";
    runTable({
        {"quick double click: down, up, dblclk, up", pair(100, 0, 0),
         {down + "50,50", up + "50,50", "frame WM_LBUTTONDBLCLK 50,50", up + "50,50"}},
        {"second press exactly at the double-click time", pair(500, 0, 0),
         {down + "50,50", up + "50,50", "frame WM_LBUTTONDBLCLK 50,50", up + "50,50"}},
        {"second press after the double-click time is a down", pair(501, 0, 0),
         {down + "50,50", up + "50,50", down + "50,50", up + "50,50"}},
        {"2 px away on both axes is still a double click", pair(100, 2, -2),
         {down + "50,50", up + "50,50", "frame WM_LBUTTONDBLCLK 52,48", up + "52,48"}},
        {"3 px away horizontally is a down", pair(100, 3, 0),
         {down + "50,50", up + "50,50", down + "53,50", up + "53,50"}},
        {"3 px away vertically is a down", pair(100, 0, -3),
         {down + "50,50", up + "50,50", down + "50,47", up + "50,47"}},
        {"a third quick press starts a new pair",
         [buttonsOnly](Bench& b) {
             buttonsOnly(b);
             // The presses are 40 ms apart. The double click at 40 uses up the pair, so the press
             // at 80 counts as a first one and the press at 120 completes a new pair.
             return S {moveTo(0, 50, 50), press(0), release(20), press(40), release(60), press(80), release(100),
                       press(120)};
         },
         {down + "50,50", up + "50,50", "frame WM_LBUTTONDBLCLK 50,50", up + "50,50", down + "50,50", up + "50,50",
          "frame WM_LBUTTONDBLCLK 50,50"}},
        {"a quick press on another window is a down there",
         [buttonsOnly](Bench& b) {
             buttonsOnly(b);
             // The presses are 2 px and 40 ms apart, inside both limits, so only the change of
             // window makes the second one a down. The button ends before x 150: 148 is still in
             // it, 150 belongs to the frame.
             return S {moveTo(0, 148, 110), press(0), release(20), moveTo(30, 150, 110), press(40), release(60)};
         },
         {"button WM_LBUTTONDOWN 48,10", "button WM_LBUTTONUP 48,10", down + "150,110", up + "150,110"}},
        {"a window that appeared under the cursor between the presses gets a down",
         [buttonsOnly](Bench& b) {
             buttonsOnly(b);
             b.react(b.frame, [&b](UINT m, WPARAM, LPARAM) {
                 // A message is logged before its reaction runs, so at the first release the log
                 // holds exactly two entries, the down and the up. If moves were logged too, the
                 // count would be 3 and no popup would appear.
                 if (m == WM_LBUTTONUP && b.tree.log.size() == 2) {
                     b.tree.create("popup", {40, 40, 90, 90}, b.frame);
                     b.d.windowsChanged();
                 }
                 return LRESULT(0);
             });
             return S {moveTo(0, 50, 50), press(0), release(20), press(40), release(60)};
         },
         {down + "50,50", up + "50,50", "popup WM_LBUTTONDOWN 10,10", "popup WM_LBUTTONUP 10,10"}},
        {"a right press between two left presses breaks the pair",
         [buttonsOnly](Bench& b) {
             buttonsOnly(b);
             // The left presses are 40 ms apart at one point, so without the right press the
             // second would be a double click.
             return S {moveTo(0, 50, 50), press(0), release(10), press(20, R), release(30, R), press(40), release(50)};
         },
         {down + "50,50", up + "50,50", "frame WM_RBUTTONDOWN 50,50", "frame WM_RBUTTONUP 50,50", down + "50,50",
          up + "50,50"}},
        {"the right button has its own double click",
         [buttonsOnly](Bench& b) {
             buttonsOnly(b);
             return S {moveTo(0, 50, 50), press(0, R), release(10, R), press(20, R), release(30, R)};
         },
         {"frame WM_RBUTTONDOWN 50,50", "frame WM_RBUTTONUP 50,50", "frame WM_RBUTTONDBLCLK 50,50",
          "frame WM_RBUTTONUP 50,50"}},
        {"a class without double clicks gets two downs",
         [buttonsOnly](Bench& b) {
             buttonsOnly(b);
             b.tree.window(b.frame).doubleClicks = false;
             return S {moveTo(0, 50, 50), press(0), release(10), press(20), release(30)};
         },
         {down + "50,50", up + "50,50", down + "50,50", up + "50,50"}},
    }, GetParam());
}

// The button reacts as a hover-tracking control does: on a move while not tracking it asks for hover
// (100 ms) and leave; a leave ends its tracking.
void trackOnEntry(Bench& b, HWND hwnd)
{
    // The flag is shared because the lambda outlives this function; copies of the lambda must see
    // one state.
    auto tracking = std::make_shared<bool>(false);
    b.react(hwnd, [&b, hwnd, tracking](UINT m, WPARAM, LPARAM) {
        // Asking only on the first move after a leave limits the control to one hover per entry:
        // the hover request is spent when it fires, while the leave request stays pending.
        if (m == WM_MOUSEMOVE && !*tracking) {
            *tracking = true;
            b.d.trackMouseEvent(hwnd, TME_HOVER | TME_LEAVE, 100);
        }
        if (m == WM_MOUSELEAVE)
            *tracking = false;
        return LRESULT(0);
    });
}

TEST_P(DispatcherMouse, HoverOncePerEntryAndLeaveOnExitHideCaptureAndDeactivation)
{
    // The returned step sets the visibility first and reports it afterwards; windowsChanged() is
    // what lets the dispatcher react although no input arrives.
    auto hide = [](Bench& b, bool visible) {
        return [&b, visible] {
            b.tree.window(b.button).visible = visible;
            b.d.windowsChanged();
        };
    };
    runTable({
        {"one hover per entry, however long the cursor stays; leave on exit; again on the next entry",
         [](Bench& b) {
             trackOnEntry(b, b.button);
             // The hover falls due at 100, before the move at 150, and the idling until 900 brings
             // no second one. On exit the frame gets its move before the button gets its leave.
             // That leave clears the flag, so the entry at 1100 asks again and its hover is due at
             // 1200.
             return S {moveTo(0, 110, 110), idleUntil(99), moveTo(150, 111, 111), idleUntil(900), moveTo(1000, 50, 50),
                       moveTo(1100, 110, 110), idleUntil(1300)};
         },
         {"button WM_MOUSEMOVE 10,10", "button WM_MOUSEHOVER", "button WM_MOUSEMOVE 11,11", "frame WM_MOUSEMOVE 50,50",
          "button WM_MOUSELEAVE", "button WM_MOUSEMOVE 10,10", "button WM_MOUSEHOVER"}},
        {"leaving the hover rectangle restarts the wait",
         [](Bench& b) {
             trackOnEntry(b, b.button);
             // The move at 60 goes 3 px from the start, so the hover falls due at 60 + 100 = 160.
             // The note at 159 proves it: had the first wait run on, the hover would stand before
             // the note.
             return S {moveTo(0, 110, 110), moveTo(60, 113, 110), act(159, [&b] { b.tree.note("159 ms"); }),
                       idleUntil(300)};
         },
         {"button WM_MOUSEMOVE 10,10", "button WM_MOUSEMOVE 13,10", "159 ms", "button WM_MOUSEHOVER"}},
        {"hidden and shown again under a still cursor: leave, then a move and a new hover",
         [hide](Bench& b) {
             trackOnEntry(b, b.button);
             // Hiding at 300 sends the frame a move and then the button its leave, with the cursor
             // still. Showing at 400 sends the button a move, which makes it track again, so the
             // second hover is due at 500.
             return S {moveTo(0, 110, 110), idleUntil(200), act(300, hide(b, false)), act(400, hide(b, true)),
                       idleUntil(600)};
         },
         {"button WM_MOUSEMOVE 10,10", "button WM_MOUSEHOVER", "frame WM_MOUSEMOVE 110,110", "button WM_MOUSELEAVE",
          "button WM_MOUSEMOVE 10,10", "button WM_MOUSEHOVER"}},
        {"dragged in with the left button held: no hover until the button is released there",
         [](Bench& b) {
             b.tree.hiddenMessages.insert(WM_MOUSEMOVE);
             trackOnEntry(b, b.button);
             // The button starts tracking at 20, yet no hover comes by 800. The wait runs from the
             // release at 900 to 1000, and the note at 999 shows that it does not end earlier.
             return S {moveTo(0, 50, 50), press(10), moveTo(20, 110, 110), idleUntil(800), release(900),
                       act(999, [&b] { b.tree.note("999 ms"); }), idleUntil(1200)};
         },
         {"frame WM_LBUTTONDOWN 50,50", "button WM_LBUTTONUP 10,10", "999 ms", "button WM_MOUSEHOVER"}},
        {"pressed inside and held: the hover still comes",
         [](Bench& b) {
             b.tree.hiddenMessages.insert(WM_MOUSEMOVE);
             trackOnEntry(b, b.button);
             return S {moveTo(0, 110, 110), press(10), idleUntil(300)};
         },
         {"button WM_LBUTTONDOWN 10,10", "button WM_MOUSEHOVER"}},
        {"another window taking the capture ends the tracking with a leave",
         [](Bench& b) {
             trackOnEntry(b, b.button);
             // The capture at 50 comes before the hover is due at 100; idling until 500 shows that
             // the pending hover is dropped as well.
             return S {moveTo(0, 110, 110), act(50, [&b] { b.d.setCapture(b.frame); }), idleUntil(500)};
         },
         {"button WM_MOUSEMOVE 10,10", "button WM_MOUSELEAVE"}},
        {"the tracked window's own capture defers the leave until it is released",
         [](Bench& b) {
             trackOnEntry(b, b.button);
             // The move to 300,200 leaves the button but still goes to it, as 200,100. The release
             // at 30 then brings, in this order, the capture change, a move for the frame and the
             // leave for the button.
             return S {moveTo(0, 110, 110), act(10, [&b] { b.d.setCapture(b.button); }), moveTo(20, 300, 200),
                       act(30, [&b] { b.tree.note("released"); b.d.releaseCapture(); })};
         },
         {"button WM_MOUSEMOVE 10,10", "button WM_MOUSEMOVE 200,100", "released", "button WM_CAPTURECHANGED",
          "frame WM_MOUSEMOVE 300,200", "button WM_MOUSELEAVE"}},
        {"deactivating the top-level window sends the leave",
         [](Bench& b) {
             trackOnEntry(b, b.button);
             return S {moveTo(0, 110, 110), act(50, [&b] { b.d.windowDeactivated(b.frame); }), idleUntil(500)};
         },
         {"button WM_MOUSEMOVE 10,10", "button WM_MOUSELEAVE"}},
        {"asking for a leave while the cursor is elsewhere reports it at once",
         [](Bench& b) {
             return S {moveTo(0, 50, 50), act(10, [&b] { b.d.trackMouseEvent(b.button, TME_LEAVE); })};
         },
         {"frame WM_MOUSEMOVE 50,50", "button WM_MOUSELEAVE"}},
    }, GetParam());
}

TEST_P(DispatcherMouse, CursorShapeIsSetBeforeEachMouseMessage)
{
    runTable({
        {"the handler's answer wins; otherwise the class cursor; a class without one keeps the last shape",
         [](Bench& b) {
             // The bench keeps WM_SETCURSOR out of the log unless a row erases it from the hidden
             // set.
             b.tree.hiddenMessages.erase(WM_SETCURSOR);
             b.tree.window(b.button).classCursor = 0;
             // The button answers 0 to WM_SETCURSOR, so the frame is asked too. The move follows
             // that query, so the shape set in the move handler is the one left in force: 32515,
             // IDC_CROSS.
             b.react(b.button, [&b](UINT m, WPARAM, LPARAM) {
                 if (m == WM_MOUSEMOVE) b.d.setCursor(IDC_CROSS);
                 return LRESULT(0);
             });
             b.react(b.other, [&b](UINT m, WPARAM, LPARAM) {
                 if (m != WM_SETCURSOR) return LRESULT(0);
                 b.d.setCursor(IDC_HAND);
                 // A nonzero answer ends the query: no "frame WM_SETCURSOR" follows the other
                 // window's, and IDC_HAND, 32649, stays in force.
                 return LRESULT(1);
             });
             auto shape = [&b](const char* what) {
                 return [&b, what] { b.tree.note(what + std::to_string(b.d.cursorShape())); };
             };
             return S {moveTo(0, 50, 50), act(1, shape("frame ")), moveTo(10, 110, 110), act(11, shape("button ")),
                       moveTo(20, 111, 110), act(21, shape("still ")), moveTo(30, 210, 110), act(31, shape("other ")),
                       moveTo(40, 50, 50), act(41, shape("back "))};
         },
         {"frame WM_SETCURSOR", "frame WM_MOUSEMOVE 50,50", "frame 32512", "button WM_SETCURSOR", "frame WM_SETCURSOR",
          "button WM_MOUSEMOVE 10,10", "button 32515", "button WM_SETCURSOR", "frame WM_SETCURSOR",
          "button WM_MOUSEMOVE 11,10", "still 32515", "other WM_SETCURSOR", "other WM_MOUSEMOVE 10,10", "other 32649",
          "frame WM_SETCURSOR", "frame WM_MOUSEMOVE 50,50", "back 32512"}},
        {"a shape kept in force answers for its window and the children, at once when the cursor is there",
         [](Bench& b) {
             b.tree.hiddenMessages.erase(WM_SETCURSOR);
             auto keep = [&b](HWND w, int shape) { return [&b, w, shape] { b.d.setWindowCursor(w, shape); }; };
             auto shape = [&b](const char* what) {
                 return [&b, what] { b.tree.note(what + std::to_string(b.d.cursorShape())); };
             };
             // The button's shape is set while the cursor is on the frame, so 32512 stays until
             // the cursor enters; the button then gets its moves without WM_SETCURSOR. The frame's
             // shape is set under the cursor and applies without a message. Over the other window
             // the query is sent, and the frame's kept shape decides: 32515.
             return S {moveTo(0, 50, 50), act(1, keep(b.button, IDC_CROSS)), act(2, shape("elsewhere ")),
                       moveTo(10, 110, 110), act(11, shape("button ")), moveTo(20, 111, 110), act(21, shape("still ")),
                       moveTo(30, 50, 50), act(31, shape("frame ")), act(32, keep(b.frame, IDC_CROSS)),
                       act(33, shape("at once ")), moveTo(40, 210, 110), act(41, shape("child "))};
         },
         {"frame WM_SETCURSOR", "frame WM_MOUSEMOVE 50,50", "elsewhere 32512", "button WM_MOUSEMOVE 10,10",
          "button 32515", "button WM_MOUSEMOVE 11,10", "still 32515", "frame WM_SETCURSOR",
          "frame WM_MOUSEMOVE 50,50", "frame 32512", "at once 32515", "other WM_SETCURSOR",
          "other WM_MOUSEMOVE 10,10", "child 32515"}},
    }, GetParam());
}

INSTANTIATE_TEST_SUITE_P(BothPaths, DispatcherMouse, testing::Values(InputPath::Direct, InputPath::SyntheticFromWorker),
                         pathName);

TEST(DispatcherMouseState, KeyStateAndMouseFlagsInsideButtonMessages)
{
    Bench b;
    // The state is read during dispatch: the button must already count as down when its own
    // message is handled, and the earlier left Shift must appear as MK_SHIFT in wParam.
    b.react(b.frame, [&b](UINT m, WPARAM wParam, LPARAM) {
        if (m == WM_LBUTTONDOWN)
            b.tree.note(std::string("left down ") + (b.d.getKeyState(VK_LBUTTON) < 0 ? "yes" : "no") +
                        ((wParam & MK_SHIFT) ? " shift" : ""));
        return LRESULT(0);
    });
    b.d.dispatch(RawInput::keyDown(VK_LSHIFT));
    // The press brings its own point, so the dispatcher moves the cursor there first and the log
    // has a move to 60,70 before the down. The release has no point and uses the cursor position.
    b.d.dispatch({.kind = RawInput::Kind::ButtonDown, .point = CPoint(60, 70)});
    b.d.dispatch(RawInput::up(L));
    EXPECT_EQ(b.d.getCursorPos(), CPoint(60, 70));
    EXPECT_FALSE(b.d.getKeyState(VK_LBUTTON) < 0);
    // VK_LSHIFT reaches the window as the general VK_SHIFT, which is 16.
    EXPECT_EQ(b.tree.log, (std::vector<std::string> {"frame WM_KEYDOWN 16", "frame WM_MOUSEMOVE 60,70",
                                                      "frame WM_LBUTTONDOWN 60,70", "left down yes shift",
                                                      "frame WM_LBUTTONUP 60,70"}));
}

TEST(DispatcherMouseState, WindowFromPointSkipsDisabledChildrenAndDisabledTopLevels)
{
    Bench b;
    EXPECT_EQ(b.d.windowFromPoint({110, 110}), b.button);
    b.tree.window(b.button).enabled = false;
    EXPECT_EQ(b.d.windowFromPoint({110, 110}), b.frame);
    // The button is still disabled here. A disabled top-level window yields null, not itself.
    b.tree.window(b.frame).enabled = false;
    EXPECT_EQ(b.d.windowFromPoint({110, 110}), nullptr);
    EXPECT_EQ(b.d.windowFromPoint({500, 500}), nullptr);
}

}  // namespace
}  // namespace dispatcher_bench
