#pragma once
// A small HTTP/1.0 server on 127.0.0.1 (a free port the system picks) for tests of the program's downloads:
// each path answers with a fixed status and body, may announce more bytes than it sends, or may never answer
// at all. It runs on its own threads from construction to destruction and records the paths asked for.
//
//     LocalHttpServer server;
//     server.serve("/update/AutoUpdate/version.txt", { .body = "20200101" });
//     server.serve("/slow", { .hang = true });
//     std::string url = server.url("/update/AutoUpdate/version.txt");
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class LocalHttpServer {
public:
    struct Response {
        int status { 200 };
        std::string body {};
        std::optional<std::size_t> announcedLength {};   // a Content-Length other than the body's own
        bool hang { false };                             // accept, read the request, never answer
        std::function<void()> onAsked {};                // runs on the server's thread before the answer
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Paths without a response answer 404 with a small error page.
    void serve(const std::string& path, Response response);
    void remove(const std::string& path);
    // Every file of `folder` (not its sub-folders) under `prefix` + "/" + its name, as it is on disk.
    void serveFolder(const std::string& prefix, const std::string& folder);
    int port() const { return m_port; }
    std::string hostAndPort() const { return "127.0.0.1:" + std::to_string(m_port); }
    std::string url(const std::string& path) const { return "http://" + hostAndPort() + path; }
    std::vector<std::string> requests() const;
    std::size_t requestCount(const std::string& path) const;

private:
    void acceptLoop();
    void answer(int client);

    int m_listener { -1 };
    int m_port { 0 };
    std::atomic<bool> m_stopping { false };
    mutable std::mutex m_mutex;
    std::map<std::string, Response> m_routes;
    std::vector<std::string> m_requests;
    std::vector<std::thread> m_connections;
    std::thread m_acceptor;
};

}  // namespace testsupport
