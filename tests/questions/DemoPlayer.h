#pragma once
// Plays a question's demonstration script through synthetic input on the test's manual clock: the steps
// the demonstration replay performs, on the UI thread and without its click marker. Delays advance the
// clock; the pointer moves relative to the frame's origin with the replay's correction for the question.
#include "Frame.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "Input.h"
#include "RecEvent.h"
#include "support/TestHost.h"
#include "support/UiDriver.h"

#include <algorithm>
#include <initializer_list>

namespace demo {

// The vertical correction of the replay's origin for a question number (module 32).
inline int originCorrection(int number)
{
    static constexpr std::initializer_list<int> none = {
        3006, 3021, 3022, 3024, 3030, 3031, 3053, 3060, 3062, 3082, 3083, 3084, 3085, 3088, 3092, 3100, 3108,
        3111, 3122, 3128, 3132, 3133, 3136, 3149, 3153, 3165, 3182, 3193, 3202, 3209, 3229, 3234, 3236, 3252,
        3263, 3276, 3277, 3278, 3283, 3285, 3297, 3315, 3317, 3322, 3325, 3330, 3332, 3333, 3334, 3340, 3345,
        3347, 3355, 3356, 3360, 3411, 3414, 3415, 3416, 3417, 3418, 3419, 3420, 3421, 3423, 3424, 3425, 3426,
        3427, 3429, 3430, 3431, 3432, 3433, 3434, 3441, 3448, 3456, 3458};
    static constexpr std::initializer_list<int> ten = {3139, 3140, 3224, 3227, 3241, 3304, 3310, 3314,
                                                       3348, 3367, 3368, 3373, 3379, 3380, 3386, 3387,
                                                       3389, 3390, 3401, 3404, 3410, 3413, 3422, 3428};
    if (std::find(none.begin(), none.end(), number) != none.end())
        return 0;
    if (std::find(ten.begin(), ten.end(), number) != ten.end())
        return -10;
    return -6;
}

inline void settle(testsupport::TestHost& host)
{
    platform::drainSyntheticInput();
    host.pump();
}

inline void mouse(testsupport::TestHost& host, DWORD flags)
{
    mouse_event(flags, 0, 0, 0, 0);
    settle(host);
}

inline void key(testsupport::TestHost& host, int vk, int scan, bool up)
{
    keybd_event(BYTE(vk & 0xFF), BYTE(scan & 0xFF), up ? KEYEVENTF_KEYUP : 0, 0);
    settle(host);
}

// Replays the demonstration of `question` (which must be current) from frame 1.
inline void play(testsupport::TestHost& host, CFrameMgr& question)
{
    if (question.m_arRecEvents.empty())
        question.LoadSlideScript();
    question.ShowFrame(1);
    CPoint origin(0, 0);
    if (g_pCurFrame)
        g_pCurFrame->ClientToScreen(&origin);
    origin.y += originCorrection(question.m_nID);
    testsupport::UiDriver ui(host, testsupport::InputRoute::Synthetic);
    bool ctrl = false, shift = false, alt = false;
    for (std::size_t i = 0; g_pCurTM == &question && i < question.m_arRecEvents.size(); ++i) {
        const CRecEvent& step = *question.m_arRecEvents[i];
        switch (step.m_nType) {
        case CRecEvent::Delay:
            host.advance(std::uint64_t(std::max(step.m_nParam2, 0)));
            break;
        case CRecEvent::MoveTo:
            SetCursorPos(origin.x + step.m_nParam1, origin.y + step.m_nParam2);
            settle(host);
            break;
        case CRecEvent::LeftDown: mouse(host, MOUSEEVENTF_LEFTDOWN); break;
        case CRecEvent::LeftUp: mouse(host, MOUSEEVENTF_LEFTUP); break;
        case CRecEvent::RightDown: mouse(host, MOUSEEVENTF_RIGHTDOWN); break;
        case CRecEvent::RightUp: mouse(host, MOUSEEVENTF_RIGHTUP); break;
        case CRecEvent::LeftClick:
            mouse(host, MOUSEEVENTF_LEFTDOWN);
            mouse(host, MOUSEEVENTF_LEFTUP);
            break;
        case CRecEvent::LeftDoubleClick:
            mouse(host, MOUSEEVENTF_LEFTDOWN);
            mouse(host, MOUSEEVENTF_LEFTUP);
            host.advance(10);
            mouse(host, MOUSEEVENTF_LEFTDOWN);
            mouse(host, MOUSEEVENTF_LEFTUP);
            break;
        case CRecEvent::RightClick:
            mouse(host, MOUSEEVENTF_RIGHTDOWN);
            mouse(host, MOUSEEVENTF_RIGHTUP);
            break;
        case CRecEvent::KeyDown:
        case CRecEvent::KeyUp: {
            const bool up = step.m_nType == CRecEvent::KeyUp;
            key(host, step.m_nParam1, step.m_nParam2, up);
            const int vk = step.m_nParam1 & 0xFF;
            if (vk == VK_CONTROL)
                ctrl = !up;
            else if (vk == VK_SHIFT)
                shift = !up;
            else if (vk == VK_MENU)
                alt = !up;
            break;
        }
        case CRecEvent::InputFocus:
            ui.type(step.m_pszText);
            break;
        case CRecEvent::Goto:
            question.ShowFrame(step.m_nParam2);
            settle(host);
            break;
        default:
            break;
        }
    }
    for (const auto& [held, vk] : {std::pair {ctrl, VK_CONTROL}, std::pair {shift, VK_SHIFT}, std::pair {alt, VK_MENU}})
        if (held)
            key(host, vk, 1, true);
}

}  // namespace demo
