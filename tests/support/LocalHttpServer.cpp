/*
 * One thread accepts connections and starts another for each, which reads a request head, looks
 * the path up in the route table and writes a single reply. Routes and the request log are shared
 * with the test's thread under one mutex, so a test may change routes while the server runs. An
 * atomic stop flag, polled by every wait, lets the destructor end all the threads.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testsupport {

namespace {

constexpr int kPollMs = 20;

// Waits in slices of kPollMs, so a raised `stopping` is noticed within about 20 ms even when
// nothing arrives. A closed peer also counts as readable, so callers must still check what recv
// returns.
bool waitReadable(int fd, const std::atomic<bool>& stopping)
{
    while (!stopping) {
        pollfd p { fd, POLLIN, 0 };
        const int n = ::poll(&p, 1, kPollMs);
        if (n > 0)
            return true;
        if (n < 0)
            return false;
    }
    return false;
}

void sendAll(int fd, const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // Without MSG_NOSIGNAL, a client hanging up mid-reply would raise SIGPIPE and end the test
        // program.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += std::size_t(n);
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 16) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    m_port = ntohs(address.sin_port);
    // Started last, once the listener and port are set, so a throw above leaves no thread to join.
    m_acceptor = std::thread([this] { acceptLoop(); });
}

LocalHttpServer::~LocalHttpServer()
{
    // The acceptor is joined first because it alone appends to m_connections; after that the list
    // can be walked without a lock.
    m_stopping = true;
    m_acceptor.join();
    for (std::thread& connection : m_connections)
        connection.join();
    ::close(m_listener);
}

void LocalHttpServer::serve(const std::string& path, Response response)
{
    std::lock_guard lock(m_mutex);
    m_routes[path] = std::move(response);
}

void LocalHttpServer::remove(const std::string& path)
{
    std::lock_guard lock(m_mutex);
    m_routes.erase(path);
}

void LocalHttpServer::serveFolder(const std::string& prefix, const std::string& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        serve(prefix + "/" + entry.path().filename().string(),
              { .body = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) });
    }
}

std::vector<std::string> LocalHttpServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::size_t LocalHttpServer::requestCount(const std::string& path) const
{
    std::size_t n = 0;
    // requests() takes the lock and returns a copy; holding m_mutex here as well would deadlock.
    for (const std::string& each : requests())
        n += each == path;
    return n;
}

void LocalHttpServer::acceptLoop()
{
    while (waitReadable(m_listener, m_stopping)) {
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            continue;
        m_connections.emplace_back([this, client] {
            answer(client);
            ::close(client);
        });
    }
}

void LocalHttpServer::answer(int client)
{
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (!waitReadable(client, m_stopping))
            return;
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        request.append(buffer, std::size_t(n));
    }
    // For "GET /slow HTTP/1.0" the first space is at 3, so pathBegin is 4 and the next space at 9
    // gives "/slow".
    const std::size_t pathBegin = request.find(' ') + 1;
    const std::string path = request.substr(pathBegin, request.find(' ', pathBegin) - pathBegin);
    Response response { .status = 404, .body = "<html><body>404 Not Found</body></html>" };
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(path);
        // Copied under the lock and used after it is released, so onAsked may itself call serve()
        // or remove().
        if (auto it = m_routes.find(path); it != m_routes.end())
            response = it->second;
    }
    if (response.onAsked)
        response.onAsked();
    if (response.hang) {
        // Until the client gives up (the connection closes) or the server stops.
        while (waitReadable(client, m_stopping) && ::recv(client, buffer, sizeof buffer, 0) > 0) {
        }
        return;
    }
    // With announcedLength 100 and a 10-byte body, the header says 100 but the connection closes
    // after 10, which the client sees as a cut-off download.
    const std::size_t length = response.announcedLength.value_or(response.body.size());
    sendAll(client, "HTTP/1.0 " + std::to_string(response.status) + " X\r\nContent-Type: text/plain\r\n" +
                        "Content-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n" +
                        response.body);
}

}  // namespace testsupport
