#include "DemoReplay.h"

#include "CWnd.h"
#include "DemoOrigin.h"
#include "Frame.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "HostTeardown.h"
#include "Input.h"
#include "MessageSink.h"
#include "PlatformReplayOutput.h"
#include "RecEvent.h"
#include "StageMessages.h"

namespace {

// The modifier keys a script may leave pressed, in the order they are released at the end.
constexpr BYTE kModifiers[] = {17 /* Ctrl */, 16 /* Shift */, 18 /* Alt */};
constexpr BYTE kReleaseScanCode = 1;

constexpr std::uint32_t kPauseBeforeEndMs = 1000;

}  // namespace

DemoReplay::DemoReplay(std::shared_ptr<ReplayOutput> output)
    : m_output(output ? std::move(output) : std::make_shared<PlatformReplayOutput>())
{
}

DemoReplay::~DemoReplay()
{
    stop();
    hostteardown::forget(this);
}

void DemoReplay::start(HWND stage)
{
    stop();
    m_stage = stage;
    m_snapshot = DemoSnapshot::take(g_pCurTM);
    m_moduleId = g_nModuleID;
    m_origin = {};
    m_held = {};
    m_markerShown = false;
    m_waiter = std::make_unique<ReplayWaiter>();
    m_running = true;
    // The host's teardown ends the replay before the windows and the input it plays into go.
    hostteardown::stopAtTeardown(this, [this] { stop(); });
    platform::setLearnerInputWatch([this] { return endForTheLearner(); });
    m_watchingTheLearner = true;
    m_thread = std::thread(&DemoReplay::run, this);
}

bool DemoReplay::endForTheLearner()
{
    // After the script's end the end message is on its way: the learner's input is the learner's again.
    if (!m_running)
        return false;
    stop();
    postEndMessageNow();
    return true;
}

void DemoReplay::stop()
{
    if (m_watchingTheLearner) {
        platform::setLearnerInputWatch({});
        m_watchingTheLearner = false;
    }
    if (!m_thread.joinable())
        return;
    m_waiter->cancel();
    m_thread.join();
    // The dispatcher's key state must not keep a modifier down, nor the stage a marker, for the learner.
    releaseModifiers();
    if (m_markerShown)
        m_output->sendMessage(m_stage, WM_HIDECLICK, 0, 0);
    m_markerShown = false;
}

std::optional<std::uint64_t> DemoReplay::wakeDue() const
{
    return m_waiter ? m_waiter->wakeDue() : std::nullopt;
}

void DemoReplay::run()
{
    if (playSteps())
        finish();
    m_running = false;
    // Wakes a UI loop that waits for the replay to end.
    MessageSink::postCall([] {});
}

bool DemoReplay::playSteps()
{
    post(WM_GOTOFRAME, 1, 0);
    // Taken once frame 1 is asked for: the frame then shown is where the script's points count from.
    const bool tookOrigin = m_waiter->runOnUiThread([this] {
        m_origin = DemoOrigin(g_pCurFrame, CWnd::FromHandle(m_stage), m_moduleId, m_snapshot.m_questionId);
    });
    if (!tookOrigin)
        return false;
    for (const DemoStep& step : m_snapshot.m_steps) {
        if (m_waiter->cancelled())
            return false;
        if (!questionStillCurrent())
            break;
        if (!playStep(step))
            return false;
    }
    return !m_waiter->cancelled();
}

bool DemoReplay::questionStillCurrent()
{
    bool current = false;
    return m_waiter->runOnUiThread([this, &current] { current = m_snapshot.isCurrent(); }) && current;
}

bool DemoReplay::playStep(const DemoStep& step)
{
    switch (step.type) {
    case CRecEvent::Delay:
        // A negative number would otherwise turn into a pause of weeks.
        return step.param2 <= 0 || sleep(std::uint32_t(step.param2));
    case CRecEvent::MoveTo:
        m_output->setCursorPos(m_origin.x + step.param1, m_origin.y + step.param2);
        return true;
    case CRecEvent::LeftDown:
        if (!clickMarker())
            return false;
        m_output->mouseEvent(MOUSEEVENTF_LEFTDOWN);
        return true;
    case CRecEvent::LeftUp:
        m_output->mouseEvent(MOUSEEVENTF_LEFTUP);
        return true;
    case CRecEvent::RightDown:
        if (!clickMarker())
            return false;
        m_output->mouseEvent(MOUSEEVENTF_RIGHTDOWN);
        return true;
    case CRecEvent::RightUp:
        m_output->mouseEvent(MOUSEEVENTF_RIGHTUP);
        return true;
    case CRecEvent::LeftClick:
        if (!clickMarker())
            return false;
        m_output->mouseEvent(MOUSEEVENTF_LEFTDOWN);
        m_output->mouseEvent(MOUSEEVENTF_LEFTUP);
        return true;
    case CRecEvent::LeftDoubleClick:
        return leftDoubleClick();
    case CRecEvent::RightClick:
        m_output->mouseEvent(MOUSEEVENTF_RIGHTDOWN);
        m_output->mouseEvent(MOUSEEVENTF_RIGHTUP);
        return true;
    case CRecEvent::KeyDown:
        key(step, false);
        return true;
    case CRecEvent::KeyUp:
        key(step, true);
        return true;
    case CRecEvent::InputFocus:
        postText(step.text);
        return true;
    case CRecEvent::Goto:
        post(WM_GOTOFRAME, WPARAM(step.param2), 0);
        return true;
    default:
        return true;
    }
}

bool DemoReplay::clickMarker()
{
    for (const WPARAM radius : kMarkerRadii) {
        if (!send(WM_SHOWCLICK, radius, 0))
            return false;
        m_markerShown = true;
        if (!sleep(kMarkerStepMs))
            return false;
    }
    if (!send(WM_HIDECLICK, 0, 0))
        return false;
    m_markerShown = false;
    return true;
}

bool DemoReplay::leftDoubleClick()
{
    if (!clickMarker())
        return false;
    m_output->mouseEvent(MOUSEEVENTF_LEFTDOWN);
    m_output->mouseEvent(MOUSEEVENTF_LEFTUP);
    if (!sleep(kDoubleClickGapMs))
        return false;
    m_output->mouseEvent(MOUSEEVENTF_LEFTDOWN);
    m_output->mouseEvent(MOUSEEVENTF_LEFTUP);
    return true;
}

void DemoReplay::key(const DemoStep& step, bool up)
{
    const BYTE vk = BYTE(step.param1 & 0xFF);
    m_output->keybdEvent(vk, BYTE(step.param2 & 0xFF), up ? KEYEVENTF_KEYUP : 0);
    for (std::size_t i = 0; i < std::size(kModifiers); ++i)
        if (vk == kModifiers[i])
            m_held[i] = !up;
}

void DemoReplay::releaseModifiers()
{
    for (std::size_t i = 0; i < std::size(kModifiers); ++i)
        if (m_held[i]) {
            m_output->keybdEvent(kModifiers[i], kReleaseScanCode, KEYEVENTF_KEYUP);
            m_held[i] = false;
        }
}

void DemoReplay::finish()
{
    releaseModifiers();
    if (sleep(kPauseBeforeEndMs))
        postEndMessage();
}

bool DemoReplay::send(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_waiter->runOnUiThread([output = m_output, stage = m_stage, message, wParam, lParam] {
        output->sendMessage(stage, message, wParam, lParam);
    });
}

void DemoReplay::post(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_waiter->post([output = m_output, stage = m_stage, message, wParam, lParam] {
        output->postMessage(stage, message, wParam, lParam);
    });
}

void DemoReplay::postText(std::string text)
{
    // The message carries its own copy of the text: the question's events may be gone by its turn.
    m_waiter->post([output = m_output, stage = m_stage, text = std::move(text)] {
        output->postMessage(stage, WM_INPUTTEXT, WPARAM(text.c_str()), 0);
    });
}

void DemoReplay::postEndMessage()
{
    // Decided at the message's turn on the UI thread, from the question current then.
    m_waiter->post([this] { postEndMessageNow(); });
}

void DemoReplay::postEndMessageNow()
{
    const bool exam = g_pCurTM && g_pCurTM->m_bExam;
    m_output->postMessage(m_stage, exam ? WM_TESTGOTO : WM_EXERPLAY, 0, 1);
}

namespace {

DemoReplay& processReplay()
{
    static DemoReplay replay;
    return replay;
}

}  // namespace

void ReplayDemonstration(HWND stage)
{
    processReplay().start(stage);
}

void StopDemonstration()
{
    processReplay().stop();
}

bool DemonstrationRunning()
{
    return processReplay().running();
}

std::optional<std::uint64_t> DemonstrationWakeDue()
{
    return processReplay().wakeDue();
}
