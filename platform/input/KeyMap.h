#pragma once
// Qt keys to virtual-key codes, Qt modifiers and buttons to MK_* flags, and the characters a virtual key
// types on the US layout (for synthesised keys, which carry no text of their own).
#include "Messages.h"

#include <Qt>

namespace keymap {

// The virtual-key code of a Qt key; keypad keys (Qt::KeypadModifier) give the VK_NUMPAD… codes.
// 0 when the key has no virtual-key code.
UINT vkFromQtKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The left/right code of a modifier key from the native (X11 keysym) virtual key; other keys unchanged.
UINT sidedVkFromNative(UINT vk, quint32 nativeVirtualKey);

// The Qt key of a virtual-key code (the inverse of vkFromQtKey for the unshifted key); Qt::Key_unknown when none.
int qtKeyFromVk(UINT vk);

UINT mouseKeyFlags(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

// The character (Unicode code point) the key types, as the US layout's translation gives it; 0 for none.
char32_t characterForVk(UINT vk, bool shift, bool capsLock, bool control);

}  // namespace keymap
