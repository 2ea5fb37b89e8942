#pragma once
// The replay's actions on the real screen: the platform's synthetic input and the stage's window procedure.
#include "ReplayOutput.h"

class PlatformReplayOutput final : public ReplayOutput {
public:
    void setCursorPos(int x, int y) override;
    void mouseEvent(DWORD flags) override;
    void keybdEvent(BYTE vk, BYTE scan, DWORD flags) override;
    void postMessage(HWND stage, UINT message, WPARAM wParam, LPARAM lParam) override;
    void sendMessage(HWND stage, UINT message, WPARAM wParam, LPARAM lParam) override;
};
