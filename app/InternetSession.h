#pragma once
// The program's one internet handle, on libcurl: opened at most once per run, shared by the update workers
// and the advert configuration, and kept until the process ends. Downloads land under their name only when
// the server answered 200 with the whole body; anything else leaves the local file as it was.
#include <atomic>
#include <memory>
#include <string>

class InternetSession {
public:
    // Null when the library cannot be initialised (the next call tries again).
    static std::shared_ptr<InternetSession> open();
    ~InternetSession();
    InternetSession(const InternetSession&) = delete;
    InternetSession& operator=(const InternetSession&) = delete;

    static constexpr const char* kAgent = "Agent-AutoUpdate";
    static constexpr int kDefaultTimeoutSeconds = 20;

    // Seconds a connection may take to open, and a transfer may stay without a byte, before it fails.
    void setTimeoutSeconds(int seconds);

    enum class Outcome {
        Complete,         // the whole body of a 200 answer
        Refused,          // the server answered with another status (an error page, a redirect)
        TransferFailed,   // no answer: no server, a time-out, a body cut short, a file that cannot be written
    };

    // Only a complete answer becomes the content of `path`; the body goes to a temporary file beside it
    // first, and anything else leaves `path` as it was.
    Outcome Download(const std::string& url, const std::string& path) const;
    // 0 when the download was complete, -1 otherwise.
    int DownloadToFile(const std::string& url, const std::string& path) const;
    // The body of a 200 answer, when it holds at most `maxBytes` bytes.
    bool FetchText(const std::string& url, std::string& body, std::size_t maxBytes = 4096) const;

    // Ends every transfer in progress and refuses new ones: for shut-down, so no worker outlives the program
    // by a time-out.
    void cancel() { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }

private:
    InternetSession() = default;
    std::atomic<int> m_timeoutSeconds { kDefaultTimeoutSeconds };
    std::atomic<bool> m_cancelled { false };
};

// The SHA-256 digest of a file as 64 lower-case hex digits; empty when it cannot be read.
std::string FileSha256(const std::string& path);
