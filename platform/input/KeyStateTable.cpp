/*
 * Keeps one byte of flags for each virtual key: down, toggled, and pressed since the last
 * asynchronous query. A press or release changes the sided key first and then derives the generic
 * modifiers from both sides, so letting go of one Shift while the other is held leaves VK_SHIFT
 * down.
 */
#include "KeyStateTable.h"

UINT KeyStateTable::sidedCode(UINT vk, bool extended)
{
    switch (vk) {
    case VK_SHIFT: return extended ? VK_RSHIFT : VK_LSHIFT;
    case VK_CONTROL: return extended ? VK_RCONTROL : VK_LCONTROL;
    case VK_MENU: return extended ? VK_RMENU : VK_LMENU;
    default: return vk;
    }
}

UINT KeyStateTable::genericCode(UINT vk)
{
    switch (vk) {
    case VK_LSHIFT: case VK_RSHIFT: return VK_SHIFT;
    case VK_LCONTROL: case VK_RCONTROL: return VK_CONTROL;
    case VK_LMENU: case VK_RMENU: return VK_MENU;
    default: return vk;
    }
}

void KeyStateTable::setDown(UINT vk, bool down)
{
    // The mask keeps any code inside the 256 entries.
    auto& s = m_state[vk & 0xFF];
    if (down && !(s & kDown))
        s ^= kToggled;  // every fresh press flips the toggle bit; auto-repeat does not
    if (down)
        s |= kDown | kPressedSinceAsyncQuery;
    else
        s &= std::uint8_t(~kDown);
}

// Going through setDown means the generic toggle bit flips only when the first of the two keys
// goes down, not when the second joins it.
void KeyStateTable::refreshGeneric(UINT genericVk, UINT leftVk, UINT rightVk)
{
    setDown(genericVk, isDown(leftVk) || isDown(rightVk));
}

void KeyStateTable::press(UINT vk, bool extended)
{
    setDown(sidedCode(vk, extended), true);
    refreshGeneric(VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
    refreshGeneric(VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
    refreshGeneric(VK_MENU, VK_LMENU, VK_RMENU);
}

void KeyStateTable::release(UINT vk, bool extended)
{
    setDown(sidedCode(vk, extended), false);
    refreshGeneric(VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
    refreshGeneric(VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
    refreshGeneric(VK_MENU, VK_LMENU, VK_RMENU);
}

// Bit 15 makes the 16-bit result negative, so a caller can test for "down" with a comparison
// against zero.
std::int16_t KeyStateTable::getKeyState(UINT vk) const
{
    return std::int16_t((isDown(vk) ? 0x8000 : 0) | (isToggled(vk) ? 1 : 0));
}

// Reading consumes the pressed-since bit of this code alone; a query for VK_SHIFT leaves the one
// of VK_LSHIFT in place.
std::int16_t KeyStateTable::getAsyncKeyState(UINT vk)
{
    auto& s = m_state[vk & 0xFF];
    const bool pressedSince = (s & kPressedSinceAsyncQuery) != 0;
    s &= std::uint8_t(~kPressedSinceAsyncQuery);
    return std::int16_t((isDown(vk) ? 0x8000 : 0) | (pressedSince ? 1 : 0));
}

UINT KeyStateTable::mouseKeyFlags() const
{
    UINT flags = 0;
    if (isDown(VK_LBUTTON)) flags |= MK_LBUTTON;
    if (isDown(VK_RBUTTON)) flags |= MK_RBUTTON;
    if (isDown(VK_MBUTTON)) flags |= MK_MBUTTON;
    if (isDown(VK_SHIFT)) flags |= MK_SHIFT;
    if (isDown(VK_CONTROL)) flags |= MK_CONTROL;
    return flags;
}
