/*
 * Implements both ends of a small text exchange over a local socket, one line per request and per
 * reply. The server side answers from the Qt event loop, so its process must be running that loop
 * to reply. The client side blocks instead, and sends the forward request only after the caption
 * reply has matched.
 */
#include "InstanceLink.h"

#include <QLocalSocket>
#include <unistd.h>

namespace {

constexpr char kCaptionRequest[] = "caption?\n";
constexpr char kForwardRequest[] = "forward\n";

QByteArray readLine(QLocalSocket& socket, int timeoutMs)
{
    // A line may arrive in pieces, so this waits until a whole one is buffered. A time-out or a
    // closed connection gives an empty array, which looks the same as a blank line.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return {};
    }
    return socket.readLine(4096).trimmed();
}

}  // namespace

InstanceServer::InstanceServer(std::function<std::string()> caption, std::function<void()> comeForward)
    : m_caption(std::move(caption)), m_comeForward(std::move(comeForward))
{
}

InstanceServer::~InstanceServer() = default;

QString InstanceServer::socketName(qint64 processId)
{
    // The user id keeps copies of different users apart on a shared machine.
    return QStringLiteral("pelorin-%1-%2").arg(::getuid()).arg(processId);
}

bool InstanceServer::listen(qint64 processId)
{
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QString name = socketName(processId);
    // A socket file left by a crashed copy with a reused id would block the name.
    QLocalServer::removeServer(name);
    if (!m_server->listen(name))
        return false;
    // The server object is also the connection's context, so the lambda and its captured this go
    // when m_server is destroyed.
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection())
            serve(socket);
    });
    return true;
}

void InstanceServer::serve(QLocalSocket* socket)
{
    // Accepted sockets are children of the server; this frees each at its disconnect instead of
    // keeping it until the server goes.
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        // One readyRead can cover several requests, while an unfinished line stays buffered for
        // the next signal.
        while (socket->canReadLine()) {
            QByteArray request = socket->readLine(4096);
            if (request == kCaptionRequest) {
                // The client reads up to the first newline, so one inside the caption becomes a
                // space: "A\nB" is sent as "A B\n".
                socket->write(QByteArray::fromStdString(m_caption()).replace('\n', ' ') + "\n");
                socket->flush();
            } else if (request == kForwardRequest) {
                m_comeForward();
                socket->write("ok\n");
                socket->flush();
            }
        }
    });
}

bool bringRunningCopyForward(qint64 processId, const std::string& title, int timeoutMs)
{
    // A stored id can equal our own when the system reuses a number; that is not another copy.
    if (processId <= 0 || processId == ::getpid())
        return false;
    QLocalSocket socket;
    socket.connectToServer(InstanceServer::socketName(processId));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kCaptionRequest);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray caption = readLine(socket, timeoutMs);
    if (caption.isEmpty() || !caption.contains(QByteArray::fromStdString(title)))
        return false;
    socket.write(kForwardRequest);
    socket.waitForBytesWritten(timeoutMs);
    // The reply is awaited but not checked: once the caption has matched, the answer is true even
    // if no "ok" arrives.
    readLine(socket, timeoutMs);
    return true;
}
