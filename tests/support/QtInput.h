#pragma once
// Real input for tests: events handed to the desktop host's native window through Qt's window-system
// interface, so they take exactly the path a user's input takes (Qt's double-click synthesis, its routing
// and implicit grab, pop-up windows and focus, then the layer's input filter and dispatcher). Points are given
// in the host's own pixels and handed over in the screen's device pixels, as a window system reports them,
// so Qt maps them back by the program's scale.
//
// Every event carries a time stamp that follows the installed clock and never repeats, as a window system's
// do: two clicks at one instant of the manual clock are a quick pair to Qt too, so it makes the second a
// double click, and a pair further apart than its double-click time stays two clicks. Buttons held stay
// held in the moves that follow, as the pointer reports them.
#include "InputTypes.h"

#include <QPointF>

#include <optional>
#include <string>

class QWindow;

namespace testsupport::qtinput {

void press(CPoint screen, MouseButton button);
void release(CPoint screen, MouseButton button);
void moveTo(CPoint screen);
void wheel(CPoint screen, int delta);
// `text` is what the keyboard types with the key; none means the US layout's characters for the key and
// the modifiers now held. A held key repeats after the keyboard's delay; on X11 each repeat reaches Qt as a
// release and a press, both marked as repeats.
void keyDown(UINT vk, const std::optional<std::string>& text = std::nullopt, bool repeat = false);
void keyUp(UINT vk, bool repeat = false);

// An input method's composition into the focused widget: `preedit` shown as the learner types, then
// `commit` put in its place. False when the focused widget takes no input method, so nothing was composed
// (as a real input method would not come up there).
bool compose(const std::string& preedit, const std::string& commit);

// The same entry into a window of the test's own rather than the desktop host (a bare page view): a left
// click at `local`, and `text` typed a character at a time, each a key press and release.
void click(QWindow* window, QPointF local);
void type(QWindow* window, const std::string& text);

// The desktop's request to close the host window (Alt+F4, the title bar's close), delivered at once; true
// when the host accepted it.
bool closeRequest();

}  // namespace testsupport::qtinput
