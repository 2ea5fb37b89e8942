#pragma once
// The mouse held by an overlay from the press that made it to the release of that button: a band or a
// rubber band then ends at the release wherever it happens (over a floating bar, another window, off the
// stage), as a release outside its target, and no overlay is left standing to swallow the next press. An
// overlay made while no button is down (its next press ends it) holds nothing.
class CWnd;

class GestureCapture {
public:
    // Takes the mouse for `overlay` while the left button is down.
    void holdIfPressed(CWnd& overlay);
    // The release: the mouse goes back. True when the gesture was held.
    bool release();
    // The capture was taken away before the release: true when the gesture was held, which then ends.
    bool lost();

private:
    bool m_held { false };
};
