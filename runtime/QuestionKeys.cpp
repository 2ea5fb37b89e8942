/*
 * Swallows Enter, Esc and every system key press before dispatch; all other messages, key releases
 * included, are left to the standard pre-translation.
 */
#include "QuestionKeys.h"

#include "FrameMgr.h"

namespace questionkeys {

std::optional<BOOL> preTranslate(const MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN) {
        if (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)
            return TRUE;
        return std::nullopt;
    }
    if (pMsg->message == WM_SYSKEYDOWN) {
        return TRUE;
    }
    return std::nullopt;
}

}  // namespace questionkeys
