#pragma once
// Where a demonstration replay's actions go: synthetic input, and messages to the stage. The program uses
// the platform's input synthesis and window messages (PlatformReplayOutput); tests record the calls.
#include "InputTypes.h"
#include "Messages.h"

class ReplayOutput {
public:
    virtual ~ReplayOutput() = default;

    // The replay's thread. The input enters the input queue as the learner's own would.
    virtual void setCursorPos(int x, int y) = 0;
    virtual void mouseEvent(DWORD flags) = 0;  // buttons at the cursor, no movement, no wheel data
    virtual void keybdEvent(BYTE vk, BYTE scan, DWORD flags) = 0;

    // The UI thread. A message the replay posted, delivered in its turn in the message queue; the replay
    // did not wait for it.
    virtual void postMessage(HWND stage, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // The UI thread. A message the replay sent: it waits until this returns.
    virtual void sendMessage(HWND stage, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};
