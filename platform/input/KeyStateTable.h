#pragma once
// The keyboard and mouse-button state as of the message being processed (GetKeyState), kept by the
// dispatcher for real and synthetic input alike.
#include "Messages.h"

#include <array>
#include <cstdint>

class KeyStateTable {
public:
    // Records a press or release of vk. Left/right codes also move the generic code (VK_SHIFT is down while
    // either Shift is); a generic code counts as its left-hand key, or the right-hand one when extended.
    void press(UINT vk, bool extended = false);
    void release(UINT vk, bool extended = false);

    bool isDown(UINT vk) const { return (m_state[vk & 0xFF] & kDown) != 0; }
    bool isToggled(UINT vk) const { return (m_state[vk & 0xFF] & kToggled) != 0; }
    // High bit: down; low bit: toggled (meaningful for Caps Lock, Num Lock, Scroll Lock).
    std::int16_t getKeyState(UINT vk) const;
    // High bit: down; low bit: pressed since the previous call for the key.
    std::int16_t getAsyncKeyState(UINT vk);

    // The MK_* flags of a mouse message's wParam.
    UINT mouseKeyFlags() const;
    void clear() { m_state.fill(0); }

    // VK_SHIFT → VK_LSHIFT (or VK_RSHIFT when extended), and back; other codes unchanged.
    static UINT sidedCode(UINT vk, bool extended);
    static UINT genericCode(UINT vk);

private:
    static constexpr std::uint8_t kDown = 0x80, kToggled = 0x01, kPressedSinceAsyncQuery = 0x02;
    void setDown(UINT vk, bool down);
    void refreshGeneric(UINT genericVk, UINT leftVk, UINT rightVk);

    std::array<std::uint8_t, 256> m_state {};
};
