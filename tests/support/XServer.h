#pragma once
// An X server of a given screen size for a test of its own, an Xvfb that picks a free display itself;
// gone with the object, and with the test however the test ends.
#include <QSize>

#include <string>
#include <sys/types.h>

namespace testsupport {

class XServer {
public:
    explicit XServer(QSize size);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N", or empty when the server did not start.
    const std::string& display() const { return m_display; }

private:
    pid_t m_pid { -1 };
    std::string m_display;
};

}  // namespace testsupport
