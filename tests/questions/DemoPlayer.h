#pragma once
// Plays a question's demonstration script on the test's manual clock: the steps the demonstration replay
// performs, on the UI thread and without its click marker. Delays advance the clock; the pointer moves
// relative to the frame's origin with the replay's correction for the question.
//
// The script is played on one input route:
//  - Synthetic: the platform's synthetic input, as the demonstration itself plays;
//  - QtEvents: what a learner's mouse, keyboard and input method give, through Qt's window-system entry
//    with time stamps that follow the clock (Qt makes its own double clicks, pop-up and focus rules run);
//    text no US key types is composed by an input method into the focused widget.
#include "DemoOrigin.h"
#include "Frame.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "Input.h"
#include "RecEvent.h"
#include "support/QtInput.h"
#include "support/TestHost.h"
#include "support/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

namespace demo {

using testsupport::InputRoute;

inline void settle(testsupport::TestHost& host)
{
    platform::drainSyntheticInput();
    host.pump();
}

// The pointer and the keyboard of one replay, on its route. The pointer starts where the layer's cursor is.
class Player {
public:
    Player(testsupport::TestHost& host, InputRoute route) : m_host(host), m_route(route), m_ui(host, route) {}

    void moveTo(CPoint screen)
    {
        m_cursor = screen;
        if (m_route == InputRoute::QtEvents)
            testsupport::qtinput::moveTo(screen);
        else
            SetCursorPos(screen.x, screen.y);
        settle(m_host);
    }

    void button(MouseButton button, bool up)
    {
        if (m_route == InputRoute::QtEvents) {
            const CPoint at = m_cursor.value_or(cursorNow());
            up ? testsupport::qtinput::release(at, button) : testsupport::qtinput::press(at, button);
        } else {
            const bool left = button == MouseButton::Left;
            mouse_event(left ? (up ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN)
                             : (up ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_RIGHTDOWN),
                        0, 0, 0, 0);
        }
        settle(m_host);
    }

    void click(MouseButton b)
    {
        button(b, false);
        button(b, true);
    }

    void key(int vk, int scan, bool up)
    {
        if (m_route == InputRoute::QtEvents)
            up ? testsupport::qtinput::keyUp(UINT(vk & 0xFF)) : testsupport::qtinput::keyDown(UINT(vk & 0xFF));
        else
            keybd_event(BYTE(vk & 0xFF), BYTE(scan & 0xFF), up ? KEYEVENTF_KEYUP : 0, 0);
        settle(m_host);
    }

    void type(const std::string& text)
    {
        if (m_route != InputRoute::QtEvents || isTypedOnKeys(text)) {
            m_ui.type(text);
            return;
        }
        // A learner types Chinese through an input method: composed, then committed into the focused widget.
        EXPECT_TRUE(testsupport::qtinput::compose(text, text)) << "no input method where \"" << text << "\" is typed";
        settle(m_host);
    }

private:
    static CPoint cursorNow()
    {
        CPoint p;
        GetCursorPos(&p);
        return p;
    }

    static bool isTypedOnKeys(const std::string& text)
    {
        return std::all_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
    }

    testsupport::TestHost& m_host;
    InputRoute m_route;
    testsupport::UiDriver m_ui;
    std::optional<CPoint> m_cursor;
};

// Plays `events` on the question's current frames, the pointer relative to the frame's origin with the
// replay's correction; stops once the question is no longer current. Modifiers the script left held are
// released at the end.
inline void replay(testsupport::TestHost& host, CFrameMgr& question, const std::vector<std::unique_ptr<CRecEvent>>& events,
                   InputRoute route = InputRoute::Synthetic)
{
    CPoint origin(0, 0);
    if (g_pCurFrame)
        g_pCurFrame->ClientToScreen(&origin);
    const CSize correction = DemoOriginCorrection(32, question.m_nID);  // the questions' module
    origin.x += correction.cx;
    origin.y += correction.cy;
    Player player(host, route);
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
            player.moveTo(CPoint(origin.x + step.m_nParam1, origin.y + step.m_nParam2));
            break;
        case CRecEvent::LeftDown: player.button(MouseButton::Left, false); break;
        case CRecEvent::LeftUp: player.button(MouseButton::Left, true); break;
        case CRecEvent::RightDown: player.button(MouseButton::Right, false); break;
        case CRecEvent::RightUp: player.button(MouseButton::Right, true); break;
        case CRecEvent::LeftClick: player.click(MouseButton::Left); break;
        case CRecEvent::LeftDoubleClick:
            player.click(MouseButton::Left);
            host.advance(10);
            player.click(MouseButton::Left);
            break;
        case CRecEvent::RightClick: player.click(MouseButton::Right); break;
        case CRecEvent::KeyDown:
        case CRecEvent::KeyUp: {
            const bool up = step.m_nType == CRecEvent::KeyUp;
            player.key(step.m_nParam1, step.m_nParam2, up);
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
            player.type(!lastText.empty() && text.starts_with(lastText) ? text.substr(lastText.size()) : text);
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
            player.key(vk, 1, true);
}

// Replays the demonstration of `question` (which must be current) from frame 1.
inline void play(testsupport::TestHost& host, CFrameMgr& question, InputRoute route = InputRoute::Synthetic)
{
    if (question.m_arRecEvents.empty())
        question.LoadSlideScript();
    question.ShowFrame(1);
    replay(host, question, question.m_arRecEvents, route);
}

}  // namespace demo
