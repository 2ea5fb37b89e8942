#pragma once
// The one queue of posted window messages. PostMessage may be called from any thread; delivery happens on
// the UI thread in posting order, and a message whose window is gone by then is dropped. SendMessage from
// another thread blocks until the UI thread has handled it.
#include "Messages.h"

#include <QObject>

#include <functional>

class MessageSink : public QObject {
public:
    static MessageSink& instance();

    // Thread-safe. Returns false when the window does not exist at posting time.
    static bool post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    // Runs `work` on the UI thread: directly when already there, otherwise blocking until it ran.
    static void runOnUiThread(const std::function<void()>& work);
    static bool onUiThread();

    // Thread-safe: runs `call` on the UI thread in posting order with the posted messages.
    static void postCall(std::function<void()> call);

    // Delivers the messages posted so far (used by the manual clock and by test pumps).
    static void deliverPosted();

    // WM_QUIT: queued like any posted message; when it is taken, every running loop unwinds.
    static void postQuit(int exitCode);

protected:
    bool event(QEvent* event) override;

private:
    MessageSink() = default;
};
