#pragma once
// What answers a learner's use of a frame's screen that no judge of the question takes: an open dialog's
// controls, which change only what the screen shows, recording nothing (the dialogs/ layer gives one for a
// frame that opens a defined dialog). The frame calls it after its own slots, while it is still shown.
#include "FrameScript.h"
#include "WinTypes.h"

#include <vector>

class CFrame;
class CScrollBar;

class CFrameAnswers {
public:
    virtual ~CFrameAnswers() = default;

    // The frame is shown again: its screen as the frame opens.
    virtual void Shown(CFrame& frame) = 0;
    // A press of the left button, the wheel turned (`delta` as the system gives it, positive away from the
    // learner), a key pressed, a scroll bar moved; each in the frame's client coordinates. True where the
    // screen answered.
    virtual bool Pressed(CFrame& frame, CPoint point) = 0;
    // The left button let go (a button held down by the press comes up).
    virtual bool Released(CFrame& frame, CPoint point) = 0;
    virtual bool Wheeled(CFrame& frame, CPoint point, int delta) = 0;
    virtual bool KeyDown(CFrame& frame, UINT virtualKey) = 0;
    // A character typed (UTF-32) while the frame has the keyboard; true where the screen took it.
    virtual bool Typed(CFrame& frame, UINT character) = 0;
    virtual void Scrolled(CFrame& frame, CScrollBar& bar) = 0;
    // What the answers draw that the program names on hover (the tiles of a gallery dropped down), in the frame's
    // client coordinates; while there is any, it stands for the frame's own named areas.
    virtual const std::vector<framescript::NamedArea>& NamedNow() const
    {
        static const std::vector<framescript::NamedArea> none;
        return none;
    }
};
