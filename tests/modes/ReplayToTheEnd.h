#pragma once
// Plays the current question's demonstration on `stage` as the program does, on the test host's manual
// clock: the UI thread serves the replay's thread until it pauses, then the clock jumps to the pause's end.
#include "DemoReplay.h"
#include "support/TestHost.h"

#include <QCoreApplication>

#include <thread>

// Serves the replay's thread on the UI thread until the replay pauses on the clock or has ended. The loop
// is not told to wait for more events: Qt's own loop, after serving the replay's last call before a pause,
// would wait for an event that never comes.
inline void serveUntilPaused(const DemoReplay& replay)
{
    while (replay.running() && !replay.wakeDue()) {
        QCoreApplication::processEvents();
        std::this_thread::yield();
    }
}

inline void replayToTheEnd(testsupport::TestHost& host, HWND stage)
{
    DemoReplay replay;
    replay.start(stage);
    while (replay.running()) {
        serveUntilPaused(replay);
        if (const auto due = replay.wakeDue())
            host.advance(*due - host.clock().now());
    }
    host.pump();
}
