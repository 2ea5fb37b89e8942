#pragma once
// Real input for tests: Qt mouse and key events handed to the desktop host's native window through the
// window-system interface, so they take exactly the path a user's input takes (Qt's routing to the widget
// under the point, its focus handling, then the layer's input filter and dispatcher).
#include "InputTypes.h"

#include <optional>
#include <string>

namespace testsupport::qtinput {

void press(CPoint screen, MouseButton button);
void release(CPoint screen, MouseButton button);
void moveTo(CPoint screen);
void wheel(CPoint screen, int delta);
// `text` is what the keyboard types with the key; none means the US layout's characters for the key and
// the modifiers now held.
void keyDown(UINT vk, const std::optional<std::string>& text = std::nullopt);
void keyUp(UINT vk);
// The desktop's request to close the host window (Alt+F4, the title bar's close), delivered at once; true
// when the host accepted it.
bool closeRequest();

}  // namespace testsupport::qtinput
