#pragma once
// How a second copy of the program finds the running one. The record database stores the running copy's
// process id; the running copy answers on a local socket named after that id with its main window's
// caption, and comes forward when asked. A stale id has no socket behind it, so it never stops a start.
#include <QLocalServer>
#include <functional>
#include <memory>
#include <string>

class InstanceServer {
public:
    // `caption` answers the caption query; `comeForward` shows the main window and raises it.
    InstanceServer(std::function<std::string()> caption, std::function<void()> comeForward);
    ~InstanceServer();

    // Listens under the name derived from `processId`; false when the name cannot be taken.
    bool listen(qint64 processId);

    static QString socketName(qint64 processId);

private:
    void serve(class QLocalSocket* socket);

    std::function<std::string()> m_caption;
    std::function<void()> m_comeForward;
    std::unique_ptr<QLocalServer> m_server;
};

// Asks the copy behind `processId` for its caption; when the caption contains `title`, asks it to come
// forward and answers true. Any failure (no such copy, no answer within `timeoutMs`, another program)
// answers false. The wait is long because a running copy still loading its pages on a busy machine can take
// seconds to answer, and a second copy started beside it would share its records; a stale id costs nothing,
// since nothing listens under its name and the connection is refused at once.
bool bringRunningCopyForward(qint64 processId, const std::string& title, int timeoutMs = 10000);
