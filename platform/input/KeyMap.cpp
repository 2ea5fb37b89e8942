/*
 * Translates keys between Qt, virtual-key codes and US-layout characters, without any state.
 * Contiguous ranges such as letters, digits and function keys are handled by arithmetic, the rest
 * by linear search in constant tables. The same key rows serve both directions, so their order
 * matters: the reverse lookup returns the first row with a matching code.
 */
#include "KeyMap.h"

#include <algorithm>
#include <array>
#include <span>

namespace keymap {
namespace {

// The Qt key is unique within a table, but a virtual-key code may appear in several rows; the row
// meant for the reverse lookup has to come first.
struct KeyRow {
    int qtKey;
    UINT vk;
};

// Keys whose Qt code differs from the virtual-key code. Letters and digits share their codes; shifted
// symbols map to the key that types them on the US layout.
constexpr std::array kQtKeys = std::to_array<KeyRow>({
    {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Tab, VK_TAB}, {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Insert, VK_INSERT}, {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_Print, VK_SNAPSHOT}, {Qt::Key_Clear, VK_CLEAR}, {Qt::Key_Home, VK_HOME}, {Qt::Key_End, VK_END},
    {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP}, {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Down, VK_DOWN},
    {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_Shift, VK_SHIFT}, {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU}, {Qt::Key_AltGr, VK_RMENU},
    {Qt::Key_Meta, VK_LWIN}, {Qt::Key_Super_L, VK_LWIN}, {Qt::Key_Super_R, VK_RWIN}, {Qt::Key_Menu, VK_APPS},
    {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_NumLock, VK_NUMLOCK}, {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'}, {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'}, {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'},
    {Qt::Key_Semicolon, VK_OEM_1}, {Qt::Key_Colon, VK_OEM_1}, {Qt::Key_Equal, VK_OEM_PLUS},
    {Qt::Key_Plus, VK_OEM_PLUS}, {Qt::Key_Comma, VK_OEM_COMMA}, {Qt::Key_Less, VK_OEM_COMMA},
    {Qt::Key_Minus, VK_OEM_MINUS}, {Qt::Key_Underscore, VK_OEM_MINUS}, {Qt::Key_Period, VK_OEM_PERIOD},
    {Qt::Key_Greater, VK_OEM_PERIOD}, {Qt::Key_Slash, VK_OEM_2}, {Qt::Key_Question, VK_OEM_2},
    {Qt::Key_QuoteLeft, VK_OEM_3}, {Qt::Key_AsciiTilde, VK_OEM_3}, {Qt::Key_BracketLeft, VK_OEM_4},
    {Qt::Key_BraceLeft, VK_OEM_4}, {Qt::Key_Backslash, VK_OEM_5}, {Qt::Key_Bar, VK_OEM_5},
    {Qt::Key_BracketRight, VK_OEM_6}, {Qt::Key_BraceRight, VK_OEM_6}, {Qt::Key_Apostrophe, VK_OEM_7},
    {Qt::Key_QuoteDbl, VK_OEM_7},
});

// Keypad keys report the same Qt code as the main keys, with the keypad modifier.
constexpr std::array kKeypadKeys = std::to_array<KeyRow>({
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD}, {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL}, {Qt::Key_Comma, VK_SEPARATOR}, {Qt::Key_Slash, VK_DIVIDE},
    {Qt::Key_Enter, VK_RETURN},
});

// Keys that Shift does not affect carry the same character in both columns, so the lookup needs no
// special case for them.
struct CharRow {
    UINT vk;
    char32_t plain;
    char32_t shifted;
};

// US layout, keys other than letters.
constexpr std::array kUsCharacters = std::to_array<CharRow>({
    {'0', '0', ')'}, {'1', '1', '!'}, {'2', '2', '@'}, {'3', '3', '#'}, {'4', '4', '$'}, {'5', '5', '%'},
    {'6', '6', '^'}, {'7', '7', '&'}, {'8', '8', '*'}, {'9', '9', '('},
    {VK_SPACE, ' ', ' '}, {VK_RETURN, '\r', '\r'}, {VK_BACK, '\b', '\b'}, {VK_TAB, '\t', '\t'},
    {VK_ESCAPE, 0x1B, 0x1B},
    {VK_OEM_1, ';', ':'}, {VK_OEM_PLUS, '=', '+'}, {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'},
    {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'}, {VK_OEM_3, '`', '~'}, {VK_OEM_4, '[', '{'},
    {VK_OEM_5, '\\', '|'}, {VK_OEM_6, ']', '}'}, {VK_OEM_7, '\'', '"'},
    {VK_MULTIPLY, '*', '*'}, {VK_ADD, '+', '+'}, {VK_SUBTRACT, '-', '-'}, {VK_DECIMAL, '.', '.'},
    {VK_DIVIDE, '/', '/'},
});

// X11 keysyms of the right-hand modifier keys.
constexpr quint32 kXkShiftR = 0xFFE2, kXkControlR = 0xFFE4, kXkAltR = 0xFFEA, kXkMetaR = 0xFFE8;

// 0 can stand for "not found" because no row maps to 0.
template <std::size_t N>
UINT lookUp(const std::array<KeyRow, N>& table, int qtKey)
{
    const auto it = std::find_if(table.begin(), table.end(), [qtKey](const KeyRow& r) { return r.qtKey == qtKey; });
    return it == table.end() ? 0 : it->vk;
}

}  // namespace

// The keypad modifier is examined first because Qt reports the same key code for both blocks:
// Key_5 gives VK_NUMPAD0 + 5 with the modifier and '5' without it.
UINT vkFromQtKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return VK_NUMPAD0 + UINT(qtKey - Qt::Key_0);
        // A keypad key without a row here, such as Home or an arrow, falls through to the main
        // table and gets the ordinary code.
        if (const UINT vk = lookUp(kKeypadKeys, qtKey))
            return vk;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return UINT(qtKey);
    // Function keys are consecutive in both numberings, so Key_F5 becomes VK_F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + UINT(qtKey - Qt::Key_F1);
    return lookUp(kQtKeys, qtKey);
}

// Where several Qt keys share a code, the first row decides: VK_TAB gives Key_Tab rather than
// Key_Backtab, and VK_OEM_1 gives Key_Semicolon rather than Key_Colon. A round trip through both
// functions can therefore change the key.
int qtKeyFromVk(UINT vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return int(vk);
    if (vk >= VK_F1 && vk <= VK_F1 + 23)
        return Qt::Key_F1 + int(vk - VK_F1);
    // The result is the plain digit key; that it came from the keypad is not carried in the return
    // value.
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9)
        return Qt::Key_0 + int(vk - VK_NUMPAD0);
    // The tables hold the generic modifier codes, so the sided ones are resolved here. Without
    // this step VK_LSHIFT would be unknown and VK_RMENU would come back as Key_AltGr.
    switch (vk) {
    case VK_LSHIFT: case VK_RSHIFT: return Qt::Key_Shift;
    case VK_LCONTROL: case VK_RCONTROL: return Qt::Key_Control;
    case VK_LMENU: case VK_RMENU: return Qt::Key_Alt;
    default: break;
    }
    // The main table goes first, so VK_RETURN gives Key_Return and not the keypad's Key_Enter. The
    // keypad table then supplies codes found only there, such as VK_MULTIPLY.
    for (const auto& table : {std::span<const KeyRow>(kQtKeys), std::span<const KeyRow>(kKeypadKeys)})
        for (const KeyRow& row : table)
            if (row.vk == vk)
                return row.qtKey;
    return Qt::Key_unknown;
}

// Any keysym other than the right-hand one, 0 included, counts as the left key. Codes that already
// name a side, such as VK_RMENU, pass through unchanged.
UINT sidedVkFromNative(UINT vk, quint32 nativeVirtualKey)
{
    switch (vk) {
    case VK_SHIFT: return nativeVirtualKey == kXkShiftR ? VK_RSHIFT : VK_LSHIFT;
    case VK_CONTROL: return nativeVirtualKey == kXkControlR ? VK_RCONTROL : VK_LCONTROL;
    case VK_MENU: return nativeVirtualKey == kXkAltR ? VK_RMENU : VK_LMENU;
    case VK_LWIN: return nativeVirtualKey == kXkMetaR ? VK_RWIN : VK_LWIN;
    default: return vk;
    }
}

UINT mouseKeyFlags(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    UINT flags = 0;
    if (buttons.testFlag(Qt::LeftButton)) flags |= MK_LBUTTON;
    if (buttons.testFlag(Qt::RightButton)) flags |= MK_RBUTTON;
    if (buttons.testFlag(Qt::MiddleButton)) flags |= MK_MBUTTON;
    if (modifiers.testFlag(Qt::ShiftModifier)) flags |= MK_SHIFT;
    if (modifiers.testFlag(Qt::ControlModifier)) flags |= MK_CONTROL;
    return flags;
}

// Control is decided before the character table is consulted, so with it held only letters produce
// a character: Ctrl+C gives 3, Ctrl+1 gives 0.
char32_t characterForVk(UINT vk, bool shift, bool capsLock, bool control)
{
    if (vk >= 'A' && vk <= 'Z') {
        if (control)
            return char32_t(vk - 'A' + 1);  // Ctrl+letter types the control character
        // Shift and Caps Lock cancel each other: either alone gives a capital, both together a
        // small letter.
        const bool upper = shift != capsLock;
        return char32_t(upper ? vk : vk - 'A' + 'a');
    }
    if (control)
        return 0;
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9)
        return char32_t('0' + (vk - VK_NUMPAD0));
    const auto it = std::find_if(kUsCharacters.begin(), kUsCharacters.end(), [vk](const CharRow& r) { return r.vk == vk; });
    if (it == kUsCharacters.end())
        return 0;
    // Caps Lock plays no part outside the letters; with it on, the '1' key still types '1' unless
    // Shift is held.
    return shift ? it->shifted : it->plain;
}

}  // namespace keymap
