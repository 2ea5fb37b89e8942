#include "PlatformReplayOutput.h"

#include "CWnd.h"
#include "Input.h"

void PlatformReplayOutput::setCursorPos(int x, int y)
{
    ::SetCursorPos(x, y);
}

void PlatformReplayOutput::mouseEvent(DWORD flags)
{
    ::mouse_event(flags, 0, 0, 0, 0);
}

void PlatformReplayOutput::keybdEvent(BYTE vk, BYTE scan, DWORD flags)
{
    ::keybd_event(vk, scan, flags, 0);
}

void PlatformReplayOutput::postMessage(HWND stage, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Called from the message queue at the message's turn: handling it now is its delivery.
    ::SendMessage(stage, message, wParam, lParam);
}

void PlatformReplayOutput::sendMessage(HWND stage, UINT message, WPARAM wParam, LPARAM lParam)
{
    ::SendMessage(stage, message, wParam, lParam);
}
