#pragma once
// The system asking the program to end (SIGTERM at logout or shutdown, SIGHUP when its terminal goes away,
// SIGINT from Ctrl+C) ends it as the program's own quit does: its loops end and the application's exit runs,
// so what it keeps only at exit (the learner's records) reaches the disk instead of dying with the process.
#include <csignal>
#include <iterator>
#include <memory>

class QSocketNotifier;

namespace platform {

class TerminationSignals {
public:
    // From now on each of those signals posts the quit message once the event loop next runs.
    TerminationSignals();
    // The handlers the process had before come back.
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

private:
    // A handler may only write to a pipe; the loop's notifier on its other end does the rest.
    int m_pipe[2] { -1, -1 };
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_previous[std::size(kSignals)] { };
};

}  // namespace platform
