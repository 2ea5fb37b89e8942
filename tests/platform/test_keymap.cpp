// Qt keys to virtual keys, Qt modifiers to MK flags, and the characters synthesised keys type.
#include "KeyMap.h"

#include <gtest/gtest.h>

namespace {

// The table runs one pair of key and modifiers per row through vkFromQtKey. A shifted character
// goes back to the key that types it on the US layout, so Key_Percent gives '5' and Key_Question
// gives VK_OEM_2. The modifiers tell apart keys that share one Qt code: Key_Asterisk is
// VK_MULTIPLY with KeypadModifier but '8' with ShiftModifier.
TEST(KeyMap, QtKeysMapToVirtualKeys)
{
    const struct {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        // A code of 0 means that no virtual key matches, as the last row expects for Key_unknown.
        UINT vk;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, 'A'},
        {Qt::Key_Z, Qt::ShiftModifier, 'Z'},
        {Qt::Key_5, Qt::NoModifier, '5'},
        {Qt::Key_Percent, Qt::ShiftModifier, '5'},
        {Qt::Key_F1, Qt::NoModifier, VK_F1},
        {Qt::Key_F10, Qt::NoModifier, VK_F10},
        {Qt::Key_F12, Qt::NoModifier, VK_F12},
        {Qt::Key_Return, Qt::NoModifier, VK_RETURN},
        {Qt::Key_Enter, Qt::KeypadModifier, VK_RETURN},
        {Qt::Key_Escape, Qt::NoModifier, VK_ESCAPE},
        {Qt::Key_Tab, Qt::NoModifier, VK_TAB},
        {Qt::Key_Backtab, Qt::ShiftModifier, VK_TAB},
        {Qt::Key_Backspace, Qt::NoModifier, VK_BACK},
        {Qt::Key_Space, Qt::NoModifier, VK_SPACE},
        {Qt::Key_Left, Qt::NoModifier, VK_LEFT},
        {Qt::Key_Down, Qt::NoModifier, VK_DOWN},
        {Qt::Key_Insert, Qt::NoModifier, VK_INSERT},
        {Qt::Key_Delete, Qt::NoModifier, VK_DELETE},
        {Qt::Key_Shift, Qt::ShiftModifier, VK_SHIFT},
        {Qt::Key_Control, Qt::ControlModifier, VK_CONTROL},
        {Qt::Key_Alt, Qt::AltModifier, VK_MENU},
        {Qt::Key_CapsLock, Qt::NoModifier, VK_CAPITAL},
        {Qt::Key_Print, Qt::NoModifier, VK_SNAPSHOT},
        {Qt::Key_Meta, Qt::MetaModifier, VK_LWIN},
        {Qt::Key_1, Qt::KeypadModifier, VK_NUMPAD0 + 1},
        {Qt::Key_0, Qt::KeypadModifier, VK_NUMPAD0},
        {Qt::Key_Asterisk, Qt::KeypadModifier, VK_MULTIPLY},
        {Qt::Key_Asterisk, Qt::ShiftModifier, '8'},
        {Qt::Key_Semicolon, Qt::NoModifier, VK_OEM_1},
        {Qt::Key_Question, Qt::ShiftModifier, VK_OEM_2},
        {Qt::Key_BraceRight, Qt::ShiftModifier, VK_OEM_6},
        {Qt::Key_unknown, Qt::NoModifier, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keymap::vkFromQtKey(c.qtKey, c.modifiers), c.vk) << "Qt key 0x" << std::hex << c.qtKey;
}

// The first argument is the key without a side, the second the native code that tells the side:
// VK_SHIFT with 0xFFE1 is the left key, with 0xFFE2 the right.
TEST(KeyMap, ModifierSidesComeFromTheNativeKey)
{
    EXPECT_EQ(keymap::sidedVkFromNative(VK_SHIFT, 0xFFE1), VK_LSHIFT);
    EXPECT_EQ(keymap::sidedVkFromNative(VK_SHIFT, 0xFFE2), VK_RSHIFT);
    EXPECT_EQ(keymap::sidedVkFromNative(VK_CONTROL, 0xFFE4), VK_RCONTROL);
    EXPECT_EQ(keymap::sidedVkFromNative(VK_MENU, 0xFFE9), VK_LMENU);
    // A key that has no sides comes back as it went in.
    EXPECT_EQ(keymap::sidedVkFromNative('A', 0x61), UINT('A'));
}

TEST(KeyMap, ModifiersAndButtonsMapToMouseKeyFlags)
{
    EXPECT_EQ(keymap::mouseKeyFlags(Qt::ShiftModifier | Qt::ControlModifier, Qt::LeftButton | Qt::MiddleButton),
              MK_SHIFT | MK_CONTROL | MK_LBUTTON | MK_MBUTTON);
    // Windows has no MK flag for Alt, so Alt adds nothing and the button's flag stands alone.
    EXPECT_EQ(keymap::mouseKeyFlags(Qt::AltModifier, Qt::RightButton), MK_RBUTTON);
}

// Shift and Caps Lock cancel each other on a letter, so 'A' with both gives 'a', while Caps Lock
// leaves the digit '1' as it is. Control turns 'A' into the control character 1 but gives no
// character for '1'.
TEST(KeyMap, CharactersTypedOnTheUsLayout)
{
    const struct {
        UINT vk;
        bool shift, caps, control;
        // An expected 0 means that the key types nothing, as for VK_DELETE and VK_F5.
        char32_t expected;
    } cases[] = {
        {'A', false, false, false, U'a'}, {'A', true, false, false, U'A'},  {'A', false, true, false, U'A'},
        {'A', true, true, false, U'a'},   {'A', false, false, true, 1},     {'1', true, false, false, U'!'},
        {'1', false, true, false, U'1'},  {VK_OEM_2, true, false, false, U'?'}, {VK_NUMPAD0 + 7, false, false, false, U'7'},
        {VK_RETURN, false, false, false, U'\r'}, {VK_DELETE, false, false, false, 0}, {VK_F5, false, false, false, 0},
        {'1', false, false, true, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keymap::characterForVk(c.vk, c.shift, c.caps, c.control), c.expected)
            << "vk " << c.vk << " shift " << c.shift << " caps " << c.caps << " ctrl " << c.control;
}

}  // namespace
