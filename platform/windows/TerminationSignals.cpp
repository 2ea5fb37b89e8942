/*
 * Turns termination signals into an ordinary quit message. The handler writes one byte to a socket
 * pair, and the notifier on the other end picks it up in the event loop and posts the quit. The
 * write end is a file-level variable, so only one instance can be in use at a time.
 */
#include "TerminationSignals.h"

#include "CWnd.h"

#include <QSocketNotifier>

#include <iterator>

#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

volatile std::sig_atomic_t g_writeEnd = -1;

void onTerminationSignal(int signal)
{
    const char byte = char(signal);
    // Nothing else is safe inside a handler; a full pipe already holds a request to quit.
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &byte, 1);
}

}  // namespace

TerminationSignals::TerminationSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_pipe) != 0)
        return;
    g_writeEnd = m_pipe[0];
    m_notifier = std::make_unique<QSocketNotifier>(m_pipe[1], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
        // Empties the socket so the notifier does not fire again for the same bytes; their values
        // are not used.
        char bytes[16];
        while (::read(m_pipe[1], bytes, sizeof bytes) > 0) {
        }
        PostQuitMessage(0);
    });
    struct sigaction action { };
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t k = 0; k < std::size(kSignals); ++k)
        ::sigaction(kSignals[k], &action, &m_previous[k]);
}

TerminationSignals::~TerminationSignals()
{
    if (m_pipe[0] < 0)
        return;
    // The earlier handlers come back before the descriptors close, so a late signal does not write
    // to a closed one.
    for (std::size_t k = 0; k < std::size(kSignals); ++k)
        ::sigaction(kSignals[k], &m_previous[k], nullptr);
    g_writeEnd = -1;
    m_notifier.reset();
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

}  // namespace platform
