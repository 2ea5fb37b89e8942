#include "XServer.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

XServer::XServer(QSize size)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return;
    m_pid = ::fork();
    if (m_pid == 0) {
        // The server ends with the test, however the test ends, and says nothing into its output.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::close(channel[0]);
        const std::string fd = std::to_string(channel[1]);
        const std::string geometry = std::to_string(size.width()) + 'x' + std::to_string(size.height()) + "x24";
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", geometry.c_str(), "-nolisten", "tcp",
                 "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(channel[1]);
    // The server writes its display's number once it takes connections; a busy machine may take a while.
    std::string number;
    pollfd wait { .fd = channel[0], .events = POLLIN, .revents = 0 };
    char c = 0;
    while (m_pid > 0 && ::poll(&wait, 1, 120000) > 0 && ::read(channel[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(channel[0]);
    if (!number.empty())
        m_display = ":" + number;
}

XServer::~XServer()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
}

}  // namespace testsupport
