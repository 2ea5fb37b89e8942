#pragma once
// A small screen for the dispatcher's tables, and a script runner that drives the same steps either as raw
// input handed to dispatch() or through the synthetic entry points called from a worker thread.
#include "FakeWindowTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

// Short names of the scripts' vocabulary, kept apart from the names of other tests built in the same unit.
namespace dispatcher_bench {

enum class InputPath { Direct, SyntheticFromWorker };

inline std::string pathName(const testing::TestParamInfo<InputPath>& info)
{
    return info.param == InputPath::Direct ? "Direct" : "SyntheticFromWorker";
}

struct Step {
    enum class Op { Move, Down, Up, KeyDown, KeyUp, Wheel, Do };
    std::uint32_t at { 0 };
    Op op { Op::Do };
    CPoint point {};
    MouseButton button { MouseButton::Left };
    UINT vk { 0 };
    std::function<void()> action {};
};

inline Step moveTo(std::uint32_t at, int x, int y) { return {.at = at, .op = Step::Op::Move, .point = {x, y}}; }
inline Step press(std::uint32_t at, MouseButton b = MouseButton::Left) { return {.at = at, .op = Step::Op::Down, .button = b}; }
inline Step release(std::uint32_t at, MouseButton b = MouseButton::Left) { return {.at = at, .op = Step::Op::Up, .button = b}; }
inline Step keyDown(std::uint32_t at, UINT vk) { return {.at = at, .op = Step::Op::KeyDown, .vk = vk}; }
inline Step keyUp(std::uint32_t at, UINT vk) { return {.at = at, .op = Step::Op::KeyUp, .vk = vk}; }
inline Step wheel(std::uint32_t at) { return {.at = at, .op = Step::Op::Wheel}; }
inline Step act(std::uint32_t at, std::function<void()> action) { return {.at = at, .action = std::move(action)}; }
inline Step idleUntil(std::uint32_t at) { return {.at = at}; }

// frame (0,0)-(400,300), a top-level window, active; button (100,100)-(150,130) and other (200,100)-(260,130)
// are its children.
struct Bench {
    FakeWindowTree tree;
    TestClock clock;
    Dispatcher d { tree, [this] { return clock.now; } };
    HWND frame { tree.create("frame", {0, 0, 400, 300}) };
    HWND button { tree.create("button", {100, 100, 150, 130}, frame) };
    HWND other { tree.create("other", {200, 100, 260, 130}, frame) };

    Bench()
    {
        clock.attach(d);
        tree.setActive(frame);
    }

    void react(HWND hwnd, std::function<LRESULT(UINT, WPARAM, LPARAM)> reaction) { tree.window(hwnd).react = std::move(reaction); }

    void run(const std::vector<Step>& steps, InputPath path)
    {
        for (const Step& step : steps) {
            clock.advanceTo(step.at);
            if (step.op == Step::Op::Do) {
                if (step.action)
                    step.action();
            } else if (path == InputPath::Direct) {
                d.dispatch(raw(step));
            } else {
                std::thread worker([&] { synthesize(step); });
                worker.join();
                d.drainSyntheticQueue();
            }
            clock.advanceTo(step.at);  // whatever the step deferred to "soon" happens at the same instant
        }
    }

    static RawInput raw(const Step& step)
    {
        switch (step.op) {
        case Step::Op::Move: return RawInput::moveTo(step.point);
        case Step::Op::Down: return RawInput::down(step.button);
        case Step::Op::Up: return RawInput::up(step.button);
        case Step::Op::KeyDown: return RawInput::keyDown(step.vk);
        case Step::Op::KeyUp: return RawInput::keyUp(step.vk);
        case Step::Op::Wheel: return {.kind = RawInput::Kind::Wheel, .wheelDelta = WHEEL_DELTA};
        default: return {};
        }
    }

    void synthesize(const Step& step)
    {
        constexpr DWORD kDown[] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_MIDDLEDOWN};
        constexpr DWORD kUp[] = {MOUSEEVENTF_LEFTUP, MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_MIDDLEUP};
        switch (step.op) {
        case Step::Op::Move: d.setCursorPos(step.point.x, step.point.y); break;
        case Step::Op::Down: d.mouseEvent(kDown[int(step.button)]); break;
        case Step::Op::Up: d.mouseEvent(kUp[int(step.button)]); break;
        case Step::Op::KeyDown: d.keybdEvent(step.vk); break;
        case Step::Op::KeyUp: d.keybdEvent(step.vk, 0, KEYEVENTF_KEYUP); break;
        case Step::Op::Wheel: d.mouseEvent(MOUSEEVENTF_WHEEL, 0, 0, WHEEL_DELTA); break;
        default: break;
        }
    }
};

// One row of a table: the screen's reactions, the input, and every message each window receives.
struct Case {
    const char* name;
    std::function<std::vector<Step>(Bench&)> script;
    std::vector<std::string> expected;
};

inline void runTable(const std::vector<Case>& table, InputPath path)
{
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        Bench bench;
        const std::vector<Step> steps = c.script(bench);
        bench.run(steps, path);
        EXPECT_EQ(bench.tree.log, c.expected);
    }
}

}  // namespace dispatcher_bench
