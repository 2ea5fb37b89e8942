#include "Update.h"

#include "CWnd.h"
#include "ConfigFile.h"
#include "Database.h"
#include "MessageBox.h"
#include "MessageSink.h"
#include "Paths.h"
#include "Profile.h"
#include "StudyRecords.h"

#include <QProcess>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace update {

namespace {

namespace fs = std::filesystem;
using uchar = unsigned char;

constexpr std::size_t kLineBuffer = 1023;   // a line read of at most 1,022 characters
constexpr std::size_t kVersionLength = 8;
constexpr int kMaxTimeoutSeconds = 120;

const char* const kNewerVersion = "目前有更新的版本可以下载。\r\n您可以点击“我要升级”进行更新！";
const char* const kCannotOpenFile = "文件创建失败!";
const char* const kNetworkFailed = "网络连接失败，无法获取版本信息，请检查网络!";
const char* const kFailedWithCode = "获取版本信息失败，错误码（%d），请与技术支持联系!";
const char* const kUpToDate = "您当前版本是最新版本，不需要升级!";
const char* const kUpdaterWontStart = "升级程序无法启动，请与技术支持联系!";
const char* const kThroughPackageManager =
    "目前有更新的版本可以安装。\r\n本程序由系统的软件包管理器安装，请通过软件包管理器进行升级！";

// The box is shown by the user-interface thread when it next handles its messages; the worker goes on.
void askForBox(const char* text)
{
    const std::string copy = text;
    MessageSink::postCall([copy] { AfxMessageBox(copy); });
}

std::string folderUrl(const WorkerInput& input, const std::string& path)
{
    return input.baseUrl.empty() ? std::string() : input.baseUrl + path;
}

std::string programVersionUrl(const WorkerInput& input)
{
    const QByteArray folder = QUrl::toPercentEncoding(QString::fromStdString(input.productFolder));
    return folderUrl(input, "/update/NetVer/" + folder.toStdString() + "/version.txt");
}

std::string updateFolder(const WorkerInput& input)
{
    return input.downloadFolder;
}

bool hexDigest(const std::string& text, std::string& digest)
{
    std::size_t begin = 0;
    while (begin < text.size() && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    std::string hex = text.substr(begin, 64);
    if (hex.size() != 64 || !std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(uchar(c)); }))
        return false;
    // Nothing but a blank or the end may follow (the form "digest  file name" is accepted).
    if (begin + 64 < text.size() && !std::isspace(static_cast<unsigned char>(text[begin + 64])))
        return false;
    std::transform(hex.begin(), hex.end(), hex.begin(), [](char c) { return char(std::tolower(uchar(c))); });
    digest = hex;
    return true;
}

// Copies the verified updater to where it is started, as one step: never a half-copied program there.
bool installUpdater(const std::string& verified, const std::string& target)
{
    const fs::path partial = fs::path(target).parent_path() / ".AutoUpdate.exe.part";
    std::error_code ec;
    fs::copy_file(verified, partial, fs::copy_options::overwrite_existing, ec);
    if (!ec)
        fs::permissions(partial, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec, ec);
    if (!ec)
        fs::rename(partial, target, ec);
    if (ec)
        fs::remove(partial, ec);
    return !ec;
}

// Downloads the updater beside its final place, checks it against the digest the server publishes and only
// then gives it its name and installs it.
bool downloadVerifiedUpdater(const WorkerInput& input)
{
    const std::string folder = updateFolder(input) + "/AutoUpdate";
    if (!paths::makeFolders(folder))
        return false;
    std::string published;
    std::string digest;
    const std::string url = folderUrl(input, std::string("/update/AutoUpdate/") + kUpdaterName);
    if (!input.internet->FetchText(url.empty() ? url : url + ".sha256", published, 1024) ||
        !hexDigest(published, digest))
        return false;
    const std::string unverified = folder + "/.AutoUpdate.exe.unverified";
    const std::string kept = folder + "/" + kUpdaterName;
    std::error_code ec;
    if (input.internet->DownloadToFile(url, unverified) != 0)
        return false;
    if (FileSha256(unverified) != digest) {
        fs::remove(unverified, ec);
        return false;
    }
    fs::rename(unverified, kept, ec);
    if (ec) {
        fs::remove(unverified, ec);
        return false;
    }
    return installUpdater(kept, input.appPath + "/" + kUpdaterName);
}

void recordUpdaterVersion(const WorkerInput& input, int version)
{
    if (!input.database)
        return;
    StudyRecords::RecordUpdaterVersion(*input.database, "autoupdate.exe", version);
}

Report failure(FailureCode code)
{
    return { .message = WM_UPDATEFAILED, .wParam = code, .exitCode = 1 };
}

}  // namespace

std::string BaseUrl()
{
    std::string host = cfg::readText("Update", "Host", "");
    host.erase(std::remove_if(host.begin(), host.end(), [](char c) { return std::isspace(uchar(c)); }), host.end());
    if (host.empty())
        return {};
    const bool ownPort = host.find(':') != std::string::npos;
    return "http://" + host + (ownPort ? "" : ":" + std::to_string(kPort));
}

int TimeoutSeconds()
{
    const int seconds = cfg::readInt("Update", "Timeout", "20");
    return std::clamp(seconds, 1, kMaxTimeoutSeconds);
}

std::optional<int> ReadVersionFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        return std::nullopt;
    char line[kLineBuffer + 1] = {};
    const bool read = std::fgets(line, int(kLineBuffer), file) != nullptr;
    std::fclose(file);
    if (!read || std::strlen(line) != kVersionLength)
        return std::nullopt;
    // Eight characters that are not all digits are no version either (they would read as 0 or less).
    if (!std::all_of(line, line + kVersionLength, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::atoi(line);
}

Report CheckVersion(const WorkerInput& input)
{
    const std::string folder = updateFolder(input);
    paths::makeFolders(folder);
    const std::string local = folder + "/version.txt";
    if (input.internet->DownloadToFile(programVersionUrl(input), local) != 0)
        return { .exitCode = -1 };
    const std::optional<int> published = ReadVersionFile(local);
    if (!published)
        return { .exitCode = -1 };
    if (input.softVer < *published)
        askForBox(input.route == Route::PackageManager ? kThroughPackageManager : kNewerVersion);
    return {};
}

namespace {

// The package manager's route: only the program's version is asked for, with a second attempt for a server
// that never answered.
Report CheckThroughPackageManager(const WorkerInput& input)
{
    const std::string versionFile = updateFolder(input) + "/version.txt";
    const std::string url = programVersionUrl(input);
    using Outcome = InternetSession::Outcome;
    Outcome fetched = input.internet->Download(url, versionFile);
    if (fetched == Outcome::TransferFailed)
        fetched = input.internet->Download(url, versionFile);
    if (fetched == Outcome::TransferFailed)
        return failure(kUpdaterVersionUnreachable);
    const std::optional<int> programVersion =
        fetched == Outcome::Complete ? ReadVersionFile(versionFile) : std::nullopt;
    if (!programVersion)
        return failure(kProgramVersionFailed);
    return { .message = WM_UPDATECHECKED, .wParam = input.softVer < *programVersion ? 1 : 0 };
}

}  // namespace

Report Update(const WorkerInput& input)
{
    const std::string folder = updateFolder(input);
    paths::makeFolders(folder);
    if (input.route == Route::PackageManager)
        return CheckThroughPackageManager(input);
    const std::string updaterVersionFile = folder + "/AUver.txt";
    const std::string updaterVersionUrl = folderUrl(input, "/update/AutoUpdate/version.txt");
    // A second attempt only for a server that never answered; a server that answered with anything but the
    // file (an error page) has been reached, and its answer is no version.
    using Outcome = InternetSession::Outcome;
    Outcome fetched = input.internet->Download(updaterVersionUrl, updaterVersionFile);
    if (fetched == Outcome::TransferFailed)
        fetched = input.internet->Download(updaterVersionUrl, updaterVersionFile);
    if (fetched == Outcome::Refused)
        return failure(kUpdaterVersionUnreadable);
    if (fetched == Outcome::TransferFailed)
        return failure(kUpdaterVersionUnreachable);
    if (!fs::exists(updaterVersionFile)) {
        askForBox(kCannotOpenFile);
        return { .exitCode = 1 };
    }
    const std::optional<int> updaterVersion = ReadVersionFile(updaterVersionFile);
    if (!updaterVersion)
        return failure(kUpdaterVersionUnreadable);
    if (input.auVer < *updaterVersion) {
        if (!downloadVerifiedUpdater(input))
            return failure(kUpdaterDownloadFailed);
        recordUpdaterVersion(input, *updaterVersion);
    }
    const std::string programVersionFile = folder + "/version.txt";
    std::optional<int> programVersion;
    if (input.internet->DownloadToFile(programVersionUrl(input), programVersionFile) == 0)
        programVersion = ReadVersionFile(programVersionFile);
    if (!programVersion)
        return failure(kProgramVersionFailed);
    return { .message = WM_UPDATECHECKED, .wParam = input.softVer < *programVersion ? 1 : 0 };
}

void UpdateFailed(int code)
{
    if (code == kUpdaterVersionUnreachable) {
        AfxMessageBox(kNetworkFailed);
        return;
    }
    char text[256];
    std::snprintf(text, sizeof text, kFailedWithCode, code);
    AfxMessageBox(text);
}

bool UpdateChecked(int outdated, const std::string& appPath, Route route)
{
    if (!outdated) {
        AfxMessageBox(kUpToDate);
        return false;
    }
    if (route == Route::PackageManager) {
        AfxMessageBox(kThroughPackageManager);
        return false;
    }
    // Only a program this run (or the installation) put there after checking it is ever started.
    const std::string updater = appPath + "/" + kUpdaterName;
    std::error_code ec;
    if (!fs::is_regular_file(updater, ec) ||
        !QProcess::startDetached(QString::fromStdString(updater), {}, QString::fromStdString(appPath))) {
        AfxMessageBox(kUpdaterWontStart);
        return false;
    }
    return true;
}

Workers::~Workers()
{
    if (m_internet)
        m_internet->cancel();
    Wait();
}

bool Workers::Start(Kind kind, WorkerInput input)
{
    bool expected = false;
    if (!m_updating.compare_exchange_strong(expected, true))
        return false;
    Wait();   // the previous worker has cleared the flag and is ending
    m_internet = input.internet;
    m_thread = std::thread([this, kind, input = std::move(input)] {
        const Report report = kind == Kind::CheckVersion ? CheckVersion(input) : Update(input);
        // The flag clears first, so the main window's handler of the message may start the next worker.
        m_updating = false;
        if (report.message)
            ::PostMessage(input.mainWindow, report.message, WPARAM(report.wParam), 0);
    });
    return true;
}

void Workers::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

}  // namespace update
