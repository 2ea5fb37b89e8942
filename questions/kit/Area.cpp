#include "Area.h"

#include "Frame.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "Input.h"

namespace kit {

CPoint cursorOnScreen()
{
    CPoint point;
    GetCursorPos(&point);
    return point;
}

CPoint cursorInFrame()
{
    CPoint point = cursorOnScreen();
    // Every frame window of a question stands at the same place, so the frame now shown serves all.
    if (g_pCurFrame)
        g_pCurFrame->ScreenToClient(&point);
    return point;
}

bool Area::holdsCursor() const
{
    return contains(coords == Coords::Frame ? cursorInFrame() : cursorOnScreen());
}

}  // namespace kit
