#include "GestureCapture.h"

#include "CWnd.h"
#include "Input.h"

#include <utility>

void GestureCapture::holdIfPressed(CWnd& overlay)
{
    if (GetKeyState(VK_LBUTTON) >= 0 || !overlay.GetSafeHwnd())
        return;
    m_held = true;
    overlay.SetCapture();
}

bool GestureCapture::release()
{
    // Cleared first: giving the mouse back reports a capture change of its own.
    const bool held = std::exchange(m_held, false);
    if (held)
        ReleaseCapture();
    return held;
}

bool GestureCapture::lost()
{
    return std::exchange(m_held, false);
}
