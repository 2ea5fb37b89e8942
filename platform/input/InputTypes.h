#pragma once
// Input values the application code and the input dispatcher share: mouse tracking, input synthesis,
// cursor shapes, and the raw input record the dispatcher turns into window messages.
#include "Messages.h"

#include <cstdint>
#include <optional>
#include <string>

// TrackMouseEvent
constexpr DWORD TME_HOVER = 0x00000001, TME_LEAVE = 0x00000002, TME_CANCEL = 0x80000000;
constexpr DWORD HOVER_DEFAULT = 0xFFFFFFFF;
// The system hover time and the rectangle the cursor must stay inside for a hover to count.
constexpr DWORD kSystemHoverTimeMs = 400;
constexpr int kHoverRectWidth = 4, kHoverRectHeight = 4;

// Double clicks: one time everywhere, and the rectangle around the first press (SM_CXDOUBLECLK × SM_CYDOUBLECLK).
constexpr UINT kDoubleClickTimeMs = 500;
constexpr int kDoubleClickRectWidth = 4, kDoubleClickRectHeight = 4;

// mouse_event / keybd_event
constexpr DWORD MOUSEEVENTF_MOVE = 0x0001, MOUSEEVENTF_LEFTDOWN = 0x0002, MOUSEEVENTF_LEFTUP = 0x0004,
                MOUSEEVENTF_RIGHTDOWN = 0x0008, MOUSEEVENTF_RIGHTUP = 0x0010, MOUSEEVENTF_MIDDLEDOWN = 0x0020,
                MOUSEEVENTF_MIDDLEUP = 0x0040, MOUSEEVENTF_WHEEL = 0x0800;
constexpr DWORD KEYEVENTF_EXTENDEDKEY = 0x0001, KEYEVENTF_KEYUP = 0x0002;
constexpr int WHEEL_DELTA = 120;

// Cursor shapes are the system cursor ids; 0 means "no shape" (a class without a cursor).
constexpr int IDC_ARROW = 32512, IDC_IBEAM = 32513, IDC_WAIT = 32514, IDC_CROSS = 32515, IDC_SIZEALL = 32646,
              IDC_NO = 32648, IDC_HAND = 32649;

enum class MouseButton { Left, Right, Middle };

// One piece of input as the hardware (or its synthesis) produced it, before any window rule applies.
struct RawInput {
    enum class Kind { MouseMove, ButtonDown, ButtonUp, Wheel, KeyDown, KeyUp };
    Kind kind { Kind::MouseMove };
    // Mouse: the screen point; none means "where the logical cursor is" (mouse_event without a move).
    std::optional<CPoint> point {};
    bool relativeMove { false };  // MouseMove: point is an offset from the cursor
    MouseButton button { MouseButton::Left };
    int wheelDelta { 0 };
    // Keys: the virtual-key code; left/right codes (VK_LSHIFT …) are accepted and reported as the generic one.
    UINT vk { 0 };
    UINT scanCode { 0 };
    bool extended { false };  // the right-hand Ctrl/Alt when vk is the generic code
    // The characters the key produced; none means "translate the key as the US layout would".
    std::optional<std::string> text {};
    // Milliseconds on the dispatcher's clock; none means "stamp when processed".
    std::optional<std::uint32_t> time {};
    bool synthetic { false };

    static RawInput moveTo(CPoint p) { return {.kind = Kind::MouseMove, .point = p}; }
    static RawInput down(MouseButton b) { return {.kind = Kind::ButtonDown, .button = b}; }
    static RawInput up(MouseButton b) { return {.kind = Kind::ButtonUp, .button = b}; }
    static RawInput keyDown(UINT vk) { return {.kind = Kind::KeyDown, .vk = vk}; }
    static RawInput keyUp(UINT vk) { return {.kind = Kind::KeyUp, .vk = vk}; }
};
