#pragma once
// The update check: the installed versions (cfg.ini) against the versions an HTTP update server publishes.
// The start-up check tells the learner only when a newer program exists; the 我要升级 button first brings
// the separate updater program up to date, then compares the program's version and, when it is outdated,
// the main window starts the updater and the program ends.
//
// A copy the package manager installed cannot be replaced by the updater: the package manager owns its files.
// There both only compare the program's version and tell the learner that a newer one is installed through
// the system's package manager; nothing but the version file is downloaded, and only into the user's cache.
//
// Both run on a worker thread and report by posting WM_UPDATEFAILED / WM_UPDATECHECKED to the main window;
// the few message boxes they ask for are shown by the user-interface thread. A downloaded updater is kept
// only when the server's answer was complete and its SHA-256 digest matches the one the server publishes
// beside it ("AutoUpdate.exe.sha256"); otherwise it is never copied, recorded or started.
#include "InternetSession.h"
#include "Messages.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace db {
class Connection;
}

constexpr UINT WM_UPDATEFAILED = WM_USER + 100;   // wParam: error code 1 to 4
constexpr UINT WM_UPDATECHECKED = WM_USER + 101;  // wParam: 1 when the program is outdated

namespace update {

constexpr int kPort = 8989;
constexpr const char* kUpdaterName = "AutoUpdate.exe";

// How a newer program reaches this copy.
enum class Route {
    Updater,          // the updater replaces the program's files in the application folder
    PackageManager,   // the system's package manager installs it
};

enum FailureCode {
    kUpdaterVersionUnreachable = 1,   // no answer for the first version file asked for, twice: the updater's,
                                      // or on the package manager's route the program's
    kUpdaterVersionUnreadable = 2,    // the server's answer holds no version: not a complete 200 answer, or
                                      // a first line that is not eight digits
    kUpdaterDownloadFailed = 3,       // the updater could not be downloaded or verified
    kProgramVersionFailed = 4,        // the program's version file failed to download or read
};

// "http://<host>:8989" from cfg.ini's [Update] Host (a host that names its own port keeps it); empty when
// the installation names no update host, which every download treats as an unreachable server.
std::string BaseUrl();
// cfg.ini's [Update] Timeout in seconds, 1 to 120 (default 20).
int TimeoutSeconds();

// Everything a worker needs, taken on the user-interface thread before it starts.
struct WorkerInput {
    std::shared_ptr<InternetSession> internet;
    std::string baseUrl;
    std::string appPath;          // where the updater is installed and started
    std::string downloadFolder;   // where version files and the updater are downloaded to
    Route route { Route::Updater };
    std::string productFolder;   // the module key, followed by cfg.ini's Version Name for the start-up check
    int softVer { 0 };
    int auVer { 0 };
    std::shared_ptr<db::Connection> database;   // empty without a record database
    HWND mainWindow { nullptr };
};

// A version file's first line, read the classic way (at most 1,022 characters, the line end kept), when it
// is exactly eight decimal digits.
std::optional<int> ReadVersionFile(const std::string& path);

// The worker bodies. What a worker posts to the main window when it ends (no message: message 0), and its
// exit code (0 success, otherwise failure), which nothing reads.
struct Report {
    UINT message { 0 };
    int wParam { 0 };
    int exitCode { 0 };
};
Report CheckVersion(const WorkerInput& input);
Report Update(const WorkerInput& input);

// What the main window does with its two messages. UpdateChecked returns true when the updater was
// started and the program is to end; on the package manager's route it only tells what to do.
void UpdateFailed(int code);
bool UpdateChecked(int outdated, const std::string& appPath, Route route = Route::Updater);

// The worker threads: at most one runs at a time, marked by the flag the user-interface thread sets before
// it starts one and the worker clears on every way out. Going away cancels the transfer in progress and
// waits for the worker.
class Workers {
public:
    enum class Kind { CheckVersion, Update };
    explicit Workers(std::atomic<bool>& updating) : m_updating(updating) {}
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // Sets the flag and starts the worker; false (and nothing started) when one already runs.
    bool Start(Kind kind, WorkerInput input);
    // Waits for the running worker, if any (tests).
    void Wait();

private:
    std::atomic<bool>& m_updating;
    std::shared_ptr<InternetSession> m_internet;
    std::thread m_thread;
};

}  // namespace update
