// Key rules of the dispatcher: key state inside handlers, system keys, the pre-translation chain with the
// key hook, characters, and focus. The tables run on raw input and on synthetic input from a worker thread.
#include "DispatcherBench.h"

namespace dispatcher_bench {
namespace {

using S = std::vector<Step>;

// Every table goes to runTable with GetParam(), so a row's expected log has to hold for both input
// paths.
class DispatcherKeys : public testing::TestWithParam<InputPath> {};

// The frame notes, inside each key message, whether the given keys are down.
void noteStateOf(Bench& b, std::vector<std::pair<UINT, std::string>> keys)
{
    // The key list is captured by value because the reaction runs long after this call has
    // returned; the bench is captured by reference and must outlive it.
    b.react(b.frame, [&b, keys](UINT m, WPARAM, LPARAM lParam) {
        // Character messages are left out, so state notes follow key-downs and key-ups only.
        if (!IsKeyMessage(m) || m == WM_CHAR || m == WM_SYSCHAR)
            return LRESULT(0);
        // A negative key state means the key is down, and the low bit is the toggle. The two are
        // independent: Caps Lock after its release reads "up toggled".
        for (const auto& [vk, name] : keys)
            b.tree.note(name + (b.d.getKeyState(vk) < 0 ? " down" : " up") +
                        (vk == VK_CAPITAL && (b.d.getKeyState(vk) & 1) ? " toggled" : ""));
        // Bit 30 of lParam tells that the key was already down before this message. It is set on
        // key-ups as well, hence the test for WM_KEYDOWN.
        if (lParam & (1 << 30) && m == WM_KEYDOWN)
            b.tree.note("repeat");
        return LRESULT(0);
    });
}

TEST_P(DispatcherKeys, KeyStateIsThatOfTheMessageBeingProcessed)
{
    // A row holds a name, a function that prepares the bench and returns the input steps, and the
    // log expected from them.
    runTable({
        {"Delete is down inside its own key-down and up inside its key-up",
         [](Bench& b) {
             noteStateOf(b, {{VK_DELETE, "Delete"}});
             return S {keyDown(0, VK_DELETE), keyUp(10, VK_DELETE)};
         },
         {"frame WM_KEYDOWN 46", "Delete down", "frame WM_KEYUP 46", "Delete up"}},
        {"left Shift holds VK_SHIFT; the letter types upper case",
         [](Bench& b) {
             // The input names the left key, but the message carries the general VK_SHIFT, 16.
             // Shift still reads as down in the letter's key-up and as up in its own.
             noteStateOf(b, {{VK_SHIFT, "Shift"}});
             return S {keyDown(0, VK_LSHIFT), keyDown(10, 'A'), keyUp(20, 'A'), keyUp(30, VK_LSHIFT)};
         },
         {"frame WM_KEYDOWN 16", "Shift down", "frame WM_KEYDOWN 65", "Shift down", "frame WM_CHAR 'A'",
          "frame WM_KEYUP 65", "Shift down", "frame WM_KEYUP 16", "Shift up"}},
        {"right Ctrl holds VK_CONTROL; Ctrl+C types the control character",
         [](Bench& b) {
             // With Ctrl held, a letter types its place in the alphabet: 'C' is 67, and 67 - 64 =
             // 3.
             noteStateOf(b, {{VK_CONTROL, "Ctrl"}});
             return S {keyDown(0, VK_RCONTROL), keyDown(10, 'C'), keyUp(20, VK_RCONTROL)};
         },
         {"frame WM_KEYDOWN 17", "Ctrl down", "frame WM_KEYDOWN 67", "Ctrl down", "frame WM_CHAR 3", "frame WM_KEYUP 17",
          "Ctrl up"}},
        {"Caps Lock toggles its low bit and the letters' case",
         [](Bench& b) {
             // The toggle changes at the key-down and survives the release, so Q is typed in upper
             // case while Caps Lock itself is up.
             noteStateOf(b, {{VK_CAPITAL, "Caps"}});
             return S {keyDown(0, VK_CAPITAL), keyUp(5, VK_CAPITAL), keyDown(10, 'Q')};
         },
         {"frame WM_KEYDOWN 20", "Caps down toggled", "frame WM_KEYUP 20", "Caps up toggled", "frame WM_KEYDOWN 81",
          "Caps up toggled", "frame WM_CHAR 'Q'"}},
        {"a held key repeats its key-down and its character",
         [](Bench& b) {
             // An empty list leaves only the "repeat" notes. The second key-down counts as a
             // repeat because no key-up came between.
             noteStateOf(b, {});
             return S {keyDown(0, 'B'), keyDown(30, 'B'), keyUp(40, 'B')};
         },
         {"frame WM_KEYDOWN 66", "frame WM_CHAR 'b'", "frame WM_KEYDOWN 66", "repeat", "frame WM_CHAR 'b'",
          "frame WM_KEYUP 66"}},
        {"Enter types a carriage return",
         [](Bench& b) { return S {keyDown(0, VK_RETURN)}; },
         {"frame WM_KEYDOWN 13", "frame WM_CHAR 13"}},
    }, GetParam());
}

TEST_P(DispatcherKeys, AltCombinationsAndF10AreSystemKeys)
{
    // What is held at the moment of each message decides its kind. F pressed under Alt is a system
    // key, yet its key-up is ordinary once Alt has gone first. Ctrl held together with Alt makes
    // the keys ordinary again, and X then produces no WM_CHAR.
    runTable({
        {"Alt+F", [](Bench&) { return S {keyDown(0, VK_MENU), keyDown(10, 'F'), keyUp(20, 'F'), keyUp(30, VK_MENU)}; },
         {"frame WM_SYSKEYDOWN 18", "frame WM_SYSKEYDOWN 70", "frame WM_SYSCHAR 'f'", "frame WM_SYSKEYUP 70",
          "frame WM_SYSKEYUP 18"}},
        {"F10 alone", [](Bench&) { return S {keyDown(0, VK_F10), keyUp(10, VK_F10)}; },
         {"frame WM_SYSKEYDOWN 121", "frame WM_SYSKEYUP 121"}},
        {"Ctrl+Alt+X is an ordinary key and types nothing",
         [](Bench&) { return S {keyDown(0, VK_CONTROL), keyDown(5, VK_MENU), keyDown(10, 'X'), keyUp(15, 'X')}; },
         {"frame WM_KEYDOWN 17", "frame WM_KEYDOWN 18", "frame WM_KEYDOWN 88", "frame WM_KEYUP 88"}},
        {"a key released after Alt is an ordinary key-up",
         [](Bench&) { return S {keyDown(0, VK_MENU), keyDown(10, 'F'), keyUp(20, VK_MENU), keyUp(30, 'F')}; },
         {"frame WM_SYSKEYDOWN 18", "frame WM_SYSKEYDOWN 70", "frame WM_SYSCHAR 'f'", "frame WM_SYSKEYUP 18",
          "frame WM_KEYUP 70"}},
    }, GetParam());
}

// frame > panel > edit (focus); popup, owned by frame, > field.
struct Chain {
    // Plain handles, copied freely into the rows' callbacks; they own nothing, and two rows
    // destroy one of these windows during the run.
    HWND panel, edit, popup, field;
};

// Gives the focus to edit, or to field when focusField is true, and installs a hook that only logs
// the key code.
Chain buildChain(Bench& b, bool focusField = false)
{
    Chain c;
    c.panel = b.tree.create("panel", {0, 0, 300, 200}, b.frame);
    c.edit = b.tree.create("edit", {10, 10, 100, 30}, c.panel);
    // The pop-up has no parent, only an owner, so a chain starting in field can reach the frame
    // through that owner alone.
    c.popup = b.tree.create("popup", {300, 0, 400, 100}, nullptr, b.frame);
    c.field = b.tree.create("field", {310, 10, 390, 30}, c.popup);
    b.d.setFocus(focusField ? c.field : c.edit);
    b.d.setKeyHook([&b](UINT vk) { b.tree.note("hook " + std::to_string(vk)); });
    b.tree.logPreTranslation = true;
    // Cleared last, so that the focus messages caused by the setup stay out of the rows' expected
    // logs.
    b.tree.log.clear();
    return c;
}

TEST_P(DispatcherKeys, PreTranslationChainStopsAtTheFirstTakerAndTheHookRunsOnce)
{
    runTable({
        {"nobody takes it: app, then the focus window up through its parents; the character follows",
         [](Bench& b) {
             // One key press sends two messages, WM_KEYDOWN and WM_CHAR, through the whole chain,
             // but the hook is logged only before the first.
             buildChain(b);
             return S {keyDown(0, 'A')};
         },
         {"hook 65", "app pre WM_KEYDOWN", "edit pre WM_KEYDOWN", "panel pre WM_KEYDOWN", "frame pre WM_KEYDOWN",
          "edit WM_KEYDOWN 65", "app pre WM_CHAR", "edit pre WM_CHAR", "panel pre WM_CHAR", "frame pre WM_CHAR",
          "edit WM_CHAR 'a'"}},
        {"the panel takes the key-down: not delivered, no character, hook still once",
         [](Bench& b) {
             buildChain(b);
             // Once the panel answers true the frame is not asked. Enter's character depends on
             // the key-down getting through, so no WM_CHAR follows either.
             b.tree.consumes = [](const std::string& w, const MSG& m) { return w == "panel" && m.message == WM_KEYDOWN; };
             return S {keyDown(0, VK_RETURN)};
         },
         {"hook 13", "app pre WM_KEYDOWN", "edit pre WM_KEYDOWN", "panel pre WM_KEYDOWN"}},
        {"the application takes system keys before any window",
         [](Bench& b) {
             buildChain(b);
             // The application is asked ahead of the windows, so taking the message here leaves no
             // window in the log.
             b.tree.appConsumes = [](const MSG& m) { return m.message == WM_SYSKEYDOWN; };
             return S {keyDown(0, VK_MENU)};
         },
         {"hook 18", "app pre WM_SYSKEYDOWN"}},
        {"a key-up passes the chain without the hook",
         [](Bench& b) {
             buildChain(b);
             // Silences the chain's own lines. What remains is the delivery, and the lack of a
             // "hook 65" line shows that a key-up does not run the hook.
             b.tree.logPreTranslation = false;
             return S {keyUp(0, 'A')};
         },
         {"edit WM_KEYUP 65"}},
        {"a pop-up's chain goes on to its owner",
         [](Bench& b) {
             // Starts in field, so the expected order is field, popup and then frame, the pop-up's
             // owner.
             buildChain(b, true);
             return S {keyDown(0, VK_DELETE)};
         },
         {"hook 46", "app pre WM_KEYDOWN", "field pre WM_KEYDOWN", "popup pre WM_KEYDOWN", "frame pre WM_KEYDOWN",
          "field WM_KEYDOWN 46"}},
        {"the hook's judge destroys the focus window: the key goes no further",
         [](Bench& b) {
             const Chain c = buildChain(b);
             // Replaces the hook that buildChain installed, and repeats its note so that the log
             // still shows the call.
             b.d.setKeyHook([&b, c](UINT vk) {
                 b.tree.note("hook " + std::to_string(vk));
                 b.tree.destroy(c.edit);
                 // The dispatcher is told separately after the tree has destroyed the window. With
                 // its target gone, the key isn't even offered to the application.
                 b.d.windowDestroyed(c.edit);
             });
             return S {keyDown(0, 'A')};
         },
         {"hook 65"}},
        {"a window destroyed by an earlier pre-translation is skipped",
         [](Bench& b) {
             const Chain c = buildChain(b);
             b.tree.consumes = [&b, c](const std::string& w, const MSG&) {
                 // The panel disappears while its child is being asked. It must be skipped, and
                 // the walk still has to reach the frame although the window linking them is gone;
                 // edit is alive and gets the key.
                 if (w == "edit") b.tree.destroy(c.panel);
                 return false;
             };
             return S {keyDown(0, VK_DELETE)};
         },
         {"hook 46", "app pre WM_KEYDOWN", "edit pre WM_KEYDOWN", "frame pre WM_KEYDOWN", "edit WM_KEYDOWN 46"}},
        {"mouse messages pass the chain too, without the hook",
         [](Bench& b) {
             buildChain(b);
             // The test ignores the message kind, so the panel takes the mouse move too, and it is
             // delivered to nobody.
             b.tree.consumes = [](const std::string& w, const MSG&) { return w == "panel"; };
             return S {moveTo(0, 20, 20)};
         },
         {"app pre WM_MOUSEMOVE", "edit pre WM_MOUSEMOVE", "panel pre WM_MOUSEMOVE"}},
        {"without a focus window keys go to the active window",
         [](Bench& b) {
             // No buildChain here, so nothing has the focus and pre-translation is not logged; the
             // hook has to be installed by hand. The frame receives the key as the active window.
             b.d.setKeyHook([&b](UINT vk) { b.tree.note("hook " + std::to_string(vk)); });
             return S {keyDown(0, VK_F5)};
         },
         {"hook 116", "frame WM_KEYDOWN 116"}},
    }, GetParam());
}

// Instantiates the fixture once per input path, with pathName supplying the readable part of the
// test names.
INSTANTIATE_TEST_SUITE_P(BothPaths, DispatcherKeys, testing::Values(InputPath::Direct, InputPath::SyntheticFromWorker),
                         pathName);

TEST(DispatcherFocus, SetFocusTellsTheLoserThenTheWinner)
{
    Bench b;
    // setFocus returns the window that had the focus before, and null when there was none.
    EXPECT_EQ(b.d.setFocus(b.button), nullptr);
    EXPECT_EQ(b.d.setFocus(b.other), b.button);
    b.tree.window(b.frame).enabled = false;
    // A refusal also returns null, so the result alone doesn't tell the two apart. getFocus then
    // shows that the focus stayed with other, and the log gains no line.
    EXPECT_EQ(b.d.setFocus(b.frame), nullptr) << "a disabled window cannot take the focus";
    EXPECT_EQ(b.d.getFocus(), b.other);
    EXPECT_EQ(b.tree.log, (std::vector<std::string> {"button WM_SETFOCUS", "button WM_KILLFOCUS", "other WM_SETFOCUS"}));
}

TEST(DispatcherFocus, ALoserMovingTheFocusOnWins)
{
    Bench b;
    b.d.setFocus(b.button);
    // The loser answers its WM_KILLFOCUS by moving the focus again, while the first setFocus call
    // is still running.
    b.react(b.button, [&b](UINT m, WPARAM, LPARAM) {
        if (m == WM_KILLFOCUS) b.d.setFocus(b.frame);
        return LRESULT(0);
    });
    b.tree.log.clear();
    // The outer call passes the focus to other and tells button. Button's reaction calls
    // setFocus(frame), which takes it from other and tells frame. Back in the outer call, other no
    // longer has the focus and must not get a WM_SETFOCUS.
    b.d.setFocus(b.other);
    EXPECT_EQ(b.d.getFocus(), b.frame);
    EXPECT_EQ(b.tree.log, (std::vector<std::string> {"button WM_KILLFOCUS", "other WM_KILLFOCUS", "frame WM_SETFOCUS"}))
        << "the focus had already passed to the second window when the first one moved it on";
    EXPECT_EQ(b.d.getFocus(), b.frame);
}

TEST(DispatcherFocus, NextTabItemSkipsHiddenDisabledAndNonTabStopsAndWraps)
{
    Bench b;
    const HWND hidden = b.tree.create("hidden", {0, 0, 1, 1}, b.frame);
    const HWND disabled = b.tree.create("disabled", {0, 0, 1, 1}, b.frame);
    const HWND label = b.tree.create("label", {0, 0, 1, 1}, b.frame);
    // The three extra windows each fail one condition: not visible, not enabled, or a style
    // without WS_TABSTOP.
    b.tree.window(hidden).visible = false;
    b.tree.window(disabled).enabled = false;
    b.tree.window(label).style = WS_VISIBLE;
    const struct {
        const char* name;
        HWND from;
        bool previous;
        HWND expected;
    } cases[] = {
        {"next after the first", b.button, false, b.other},
        {"next after the last tab stop wraps", b.other, false, b.button},
        {"previous before the first wraps", b.button, true, b.other},
        {"from a non-tab-stop", label, false, b.button},
    };
    // Only button and other remain as stops, so going either way from one leads to the other.
    // Label was created after both, so the search from it wraps round to button.
    for (const auto& c : cases)
        EXPECT_EQ(b.d.getNextDlgTabItem(b.frame, c.from, c.previous), c.expected) << c.name;
}

}  // namespace
}  // namespace dispatcher_bench
