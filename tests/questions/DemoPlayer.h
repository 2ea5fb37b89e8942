#pragma once
// Plays a question's demonstration script through synthetic input on the test's manual clock: the steps
// the demonstration replay performs, on the UI thread and without its click marker. Delays advance the
// clock; the pointer moves relative to the frame's origin with the replay's correction for the question.
#include "DemoOrigin.h"
#include "Frame.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "Input.h"
#include "RecEvent.h"
#include "support/TestHost.h"
#include "support/UiDriver.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace demo {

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

// Plays `events` through synthetic input on the question's current frames, the pointer relative to the
// frame's origin with the replay's correction; stops once the question is no longer current.
inline void replay(testsupport::TestHost& host, CFrameMgr& question, const std::vector<std::unique_ptr<CRecEvent>>& events)
{
    CPoint origin(0, 0);
    if (g_pCurFrame)
        g_pCurFrame->ClientToScreen(&origin);
    const CSize correction = DemoOriginCorrection(32, question.m_nID);  // the questions' module
    origin.x += correction.cx;
    origin.y += correction.cy;
    testsupport::UiDriver ui(host, testsupport::InputRoute::Synthetic);
    bool ctrl = false, shift = false, alt = false;
    // The replay's text replaces the focused control's: a text that grows the one just put there is typed
    // as its new characters, any other whole, as a road's learner adds to what is there.
    std::string lastText;
    for (std::size_t i = 0; g_pCurTM == &question && i < events.size(); ++i) {
        const CRecEvent& step = *events[i];
        if (step.m_nType != CRecEvent::InputFocus && step.m_nType != CRecEvent::Delay)
            lastText.clear();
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
        case CRecEvent::InputFocus: {
            const std::string text = step.m_pszText;
            ui.type(!lastText.empty() && text.starts_with(lastText) ? text.substr(lastText.size()) : text);
            lastText = text;
            break;
        }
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

// Replays the demonstration of `question` (which must be current) from frame 1.
inline void play(testsupport::TestHost& host, CFrameMgr& question)
{
    if (question.m_arRecEvents.empty())
        question.LoadSlideScript();
    question.ShowFrame(1);
    replay(host, question, question.m_arRecEvents);
}

}  // namespace demo
