#pragma once
// Plays the current question's demonstration on `stage` as the program does, on the test host's manual
// clock: the UI thread serves the replay's thread until it pauses, then the clock jumps to the pause's end.
#include "DemoReplay.h"
#include "support/TestHost.h"

#include <QCoreApplication>

inline void replayToTheEnd(testsupport::TestHost& host, HWND stage)
{
    DemoReplay replay;
    replay.start(stage);
    while (replay.running()) {
        while (replay.running() && !replay.wakeDue())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (const auto due = replay.wakeDue())
            host.advance(*due - host.clock().now());
    }
    host.pump();
}
