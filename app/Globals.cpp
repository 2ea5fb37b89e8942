#include "Globals.h"

#include "Gbk.h"
#include "Paths.h"

#include <cstdio>
#include <mutex>

// Static initialisation order matters: these are defined in the order the application relies on. The
// strings the trace log names its file with are constant-initialised: the application object, defined in
// another file, already writes the log from its constructor. Clang before 15 cannot constant-initialise the
// standard library's strings at all; it builds only the fuzz harnesses, which have no application object.
#if defined(__clang__) && __clang_major__ < 15
#define PELORIN_CONSTINIT
#else
#define PELORIN_CONSTINIT constinit
#endif
std::shared_ptr<db::Connection> g_pConnection;
PELORIN_CONSTINIT std::string g_strAppPath;
PELORIN_CONSTINIT std::string g_strSkin = "pf_blue";
PELORIN_CONSTINIT std::string g_strTitle = "Pelorin";
PELORIN_CONSTINIT std::string g_strUserID = "default";
PELORIN_CONSTINIT std::string g_strSessionID;
std::vector<CKM*> g_arrKM;
std::vector<CTM*> g_arrTM;

// An installed copy's user folders; empty in the one-folder layout.
std::string g_strUserDataPath;
std::string g_strUserCachePath;

CKM* g_pCurKM = nullptr;
CFrameMgr* g_pCurTM = nullptr;
int g_bNoVideo = 0;
int g_bExerRunning = 0;
std::unique_ptr<std::mutex> g_csExer;
int g_nModuleID = 32;

namespace {

// The log is written from the picture workers as well as the UI thread: one line at a time, so that the
// held lines are written once, at the head, and no two lines run into each other in the file.
constinit std::mutex logLock;

// Lines logged before the application folder and the run identifier are known cannot name their file
// yet; they are held here and written at the head of the run's trace file once its path is complete.
std::vector<std::string>& pendingLines()
{
    static std::vector<std::string> lines;
    return lines;
}

bool logPathComplete()
{
    return !g_strAppPath.empty() && !g_strSessionID.empty();
}

void appendLine(std::FILE* file, const char* text)
{
    std::string line(text ? text : "");
    if (line.size() > 2045)
        line.resize(2045);
    std::string bytes = gbk::fromUtf8(line) + "\r\n";
    std::fwrite(bytes.data(), 1, bytes.size(), file);
}

void writeLine(const char* text, const char* mode)
{
    std::lock_guard guard(logLock);
    if (!logPathComplete()) {
        if (mode[0] == 'w')
            pendingLines().clear();
        pendingLines().emplace_back(text ? text : "");
        return;
    }
    // The file is opened and closed around every line so that the trace survives a crash.
    std::FILE* file = std::fopen(Globals::LogPath().c_str(), mode);
    if (!file)
        return;
    for (const std::string& held : pendingLines())
        appendLine(file, held.c_str());
    pendingLines().clear();
    appendLine(file, text);
    std::fclose(file);
}

}  // namespace

std::string Globals::LogPath()
{
    return CacheFilePath(g_strSkin + "/" + g_strSessionID + ".txt");
}

void Globals::WriteLog(const char* text)
{
    writeLine(text, "ab");
}

void Globals::ResetLog(const char* text)
{
    writeLine(text, "wb");
}

namespace {

bool isInstalledIn(const std::string& folder)
{
    return !folder.empty() && paths::fileExists(folder + "/" + Globals::kInstalledMarker);
}

std::string userFolderIn(const std::string& base)
{
    return base.empty() ? std::string() : base + "/" + Globals::kUserFolderName;
}

}  // namespace

std::string Globals::DataFolderOf(const std::string& folder)
{
    return isInstalledIn(folder) ? userFolderIn(paths::userDataHome()) : folder;
}

bool Globals::SetApplicationFolder(const std::string& folder)
{
    std::string data;
    std::string cache;
    if (isInstalledIn(folder)) {
        data = DataFolderOf(folder);
        cache = userFolderIn(paths::userCacheHome());
        if (data.empty() || cache.empty())
            return false;
        // The trace file's folder too: the lines held since start-up are written as soon as the path is whole.
        if (!paths::makeFolders(data + "/" + g_strSkin) || !paths::makeFolders(cache + "/" + g_strSkin))
            return false;
    }
    g_strUserDataPath = data;
    g_strUserCachePath = cache;
    g_strAppPath = folder;
    return true;
}

bool Globals::IsInstalledCopy()
{
    return !g_strUserDataPath.empty();
}

std::string Globals::DataFolder()
{
    return g_strUserDataPath.empty() ? g_strAppPath : g_strUserDataPath;
}

std::string Globals::CacheFolder()
{
    return g_strUserCachePath.empty() ? g_strAppPath : g_strUserCachePath;
}

std::vector<std::string> Globals::PageFolders()
{
    if (DataFolder() == g_strAppPath)
        return { g_strAppPath };
    return { DataFolder(), g_strAppPath };
}

std::string Globals::ContentPath(const std::string& fileName)
{
    return AppFilePath(g_strSkin + "/" + fileName);
}

std::string Globals::UserContentPath(const std::string& fileName)
{
    return DataFilePath(g_strSkin + "/" + fileName);
}

std::string Globals::AppFilePath(const std::string& relative)
{
    return g_strAppPath + "/" + relative;
}

std::string Globals::DataFilePath(const std::string& relative)
{
    return DataFolder() + "/" + relative;
}

std::string Globals::CacheFilePath(const std::string& relative)
{
    return CacheFolder() + "/" + relative;
}
