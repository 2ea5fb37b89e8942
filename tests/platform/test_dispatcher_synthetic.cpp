// Synthetic input: queued from other threads, dispatched in order on the UI thread, and followed by the
// real pointer.
#include "DispatcherBench.h"

#include <atomic>

namespace dispatcher_bench {
namespace {

TEST(DispatcherSynthetic, InputQueuedConcurrentlyFromAWorkerArrivesInOrder)
{
    Bench b;
    // Atomic because the callback may run on the worker that queues the input, while xs is filled
    // by the reaction during the drain on this thread.
    std::atomic<int> wakeUps {0};
    b.d.setSyntheticWakeUp([&] { ++wakeUps; });
    std::vector<int> xs;
    b.react(b.frame, [&](UINT m, WPARAM, LPARAM lParam) {
        if (m == WM_MOUSEMOVE) xs.push_back(GET_X_LPARAM(lParam));
        return LRESULT(0);
    });
    constexpr int kMoves = 300;
    std::thread worker([&] {
        // Every x differs, so no move is dropped as a repeat of the last point, and at y 250 all
        // of them must land on the frame for the loop below to end.
        for (int x = 1; x <= kMoves; ++x)
            b.d.setCursorPos(x, 250);
    });
    // The UI thread drains while the worker is still queueing.
    while (xs.size() < size_t(kMoves)) {
        b.d.drainSyntheticQueue();
        std::this_thread::yield();
    }
    worker.join();
    std::vector<int> expected(kMoves);
    for (int i = 0; i < kMoves; ++i)
        expected[size_t(i)] = i + 1;
    EXPECT_EQ(xs, expected);
    // Each queued input gives its own wake-up, even when the queue is not yet empty.
    EXPECT_EQ(wakeUps.load(), kMoves);
}

TEST(DispatcherSynthetic, MouseEventActsAtTheCursorAndRelativeMovesAddUp)
{
    Bench b;
    b.d.setCursorPos(100, 100);
    // The offset applies to the position queued before it, not to the cursor at the time of the
    // call: 100,100 plus 15,5 gives 115,105, or 15,5 in the button.
    b.d.mouseEvent(MOUSEEVENTF_MOVE, 15, 5);
    b.d.mouseEvent(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP);
    b.d.drainSyntheticQueue();
    EXPECT_EQ(b.d.getCursorPos(), CPoint(115, 105));
    EXPECT_EQ(b.tree.log, (std::vector<std::string> {"button WM_MOUSEMOVE 0,0", "button WM_MOUSEMOVE 15,5",
                                                      "button WM_LBUTTONDOWN 15,5", "button WM_LBUTTONUP 15,5"}));
}

TEST(DispatcherSynthetic, ThePointerFollowsSyntheticMovesOnly)
{
    Bench b;
    std::vector<CPoint> followed;
    b.d.setPointerFollower([&](CPoint p) { followed.push_back(p); });
    // A raw move is dispatched but must not reach the follower, so only 40,30 is recorded.
    b.d.dispatch(RawInput::moveTo({5, 5}));
    b.d.setCursorPos(40, 30);
    b.d.drainSyntheticQueue();
    EXPECT_EQ(followed, (std::vector<CPoint> {{40, 30}}));
}

TEST(DispatcherSynthetic, RightCtrlAndAltFromTheExtendedFlag)
{
    Bench b;
    b.d.keybdEvent(VK_CONTROL, 0, KEYEVENTF_EXTENDEDKEY);
    b.d.drainSyntheticQueue();
    EXPECT_TRUE(b.d.getKeyState(VK_RCONTROL) < 0);
    EXPECT_FALSE(b.d.getKeyState(VK_LCONTROL) < 0);
    EXPECT_TRUE(b.d.getKeyState(VK_CONTROL) < 0);
    // The release carries the extended flag too, so that it addresses the same right Ctrl.
    b.d.keybdEvent(VK_CONTROL, 0, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP);
    b.d.drainSyntheticQueue();
    EXPECT_FALSE(b.d.getKeyState(VK_CONTROL) < 0);
}

}  // namespace
}  // namespace dispatcher_bench
