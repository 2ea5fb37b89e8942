/*
 * Turns content paths into names on disk, reads and writes whole files, and finds the executable's
 * and the user's folders. Both writers share one route: the bytes go to a hidden temporary file
 * beside the target and are flushed, then that file receives the final name, and the folder entry
 * is flushed last. The temporary file must be in the target's folder because rename and link work
 * only within one file system. Two small owners close descriptors and delete temporary files on
 * early returns, so a failed step needs no cleanup of its own. Failures come back as false, an
 * empty result or a fallback path, without a reason.
 */
#include "Paths.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sole owner of a descriptor; a negative number means none is held. Copying is disabled because
// two owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() { close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    bool close()
    {
        if (m_fd < 0)
            return true;
        int fd = m_fd;
        // Cleared before the system call, so the destructor never closes the number again after a
        // failed close. By then another thread may have been given the same number.
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd { -1 };
};

// Removes the temporary file unless it was handed over to its final name.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : m_path(std::move(path)) {}
    ~TemporaryFile()
    {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& path() const { return m_path; }
    // An empty path is the mark for nothing to remove, so the destructor leaves the file alone
    // after this.
    void keep() { m_path.clear(); }

private:
    std::string m_path;
};

// Only ASCII letters fold: UTF-8 continuation bytes are never in that range, so this is safe on UTF-8 names.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return paths::foldAscii(x) == paths::foldAscii(y);
           });
}

bool entryExists(const std::string& path)
{
    // Uses lstat, so a symbolic link counts as an entry even when its target is gone.
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::optional<std::string> findEntryIgnoringCase(const std::string& folder, std::string_view name)
{
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? "." : folder, ec);
    if (ec)
        return std::nullopt;
    std::vector<std::string> matches;
    for (const fs::directory_entry& entry : it) {
        std::string entryName = entry.path().filename().string();
        if (equalsIgnoringCase(entryName, name))
            matches.push_back(std::move(entryName));
    }
    if (matches.empty())
        return std::nullopt;
    // Directory order is unspecified, so the smallest name is taken to make the choice repeatable:
    // with "README" and "readme" on disk, "ReadMe" gives "README".
    return *std::min_element(matches.begin(), matches.end());
}

std::string joinPath(const std::string& folder, std::string_view name)
{
    if (folder.empty())
        return std::string(name);
    if (folder.back() == '/')
        return folder + std::string(name);
    return folder + "/" + std::string(name);
}

std::string folderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // "/a" gives "/", "x/a" gives "x", and a bare "a" has given "." above.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool writeAll(int fd, std::string_view bytes)
{
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        // A write may take only part of the bytes: if 6 of 10 are taken, the next round starts at
        // offset 6 with 4 left. Zero counts as failure, since repeating it could loop forever.
        if (written <= 0)
            return false;
        data += written;
        left -= size_t(written);
    }
    return true;
}

// Creates a new, uniquely named file next to `target` holding `bytes`, flushed to the disk.
std::optional<std::string> writeTemporaryNextTo(const std::string& target, std::string_view bytes,
                                                std::optional<mode_t> mode)
{
    // Shared by all threads, so two writers in this process get different names; the process id in
    // the stem separates other processes. For "save/a.ini" in process 42 the first name is
    // "save/.a.ini.tmp42-0".
    static std::atomic<unsigned> counter { 0 };
    const std::string stem = joinPath(folderOf(target), "." + baseNameOf(target) + ".tmp" +
                                                            std::to_string(::getpid()) + "-");
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string tempPath = stem + std::to_string(counter++);
        FileDescriptor fd(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!fd.valid()) {
            // O_EXCL refuses a name that is already there, for instance one left by an earlier
            // process with the same id. Only that error is worth another number; a missing folder
            // or denied access would fail again.
            if (errno == EEXIST)
                continue;
            return std::nullopt;
        }
        TemporaryFile temp(tempPath);
        // The process umask filters the mode given to open, so a requested mode is set explicitly.
        // The mask 07777 drops the file type bits that stat returns along with the permissions.
        if (mode && ::fchmod(fd.get(), *mode & 07777) != 0)
            return std::nullopt;
        // The close is checked as well, because some file systems report a write error only then.
        if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.close())
            return std::nullopt;
        // From here the caller owns the file and must rename or remove it.
        temp.keep();
        return tempPath;
    }
    return std::nullopt;
}

// The new name must itself survive a crash, so the folder entry is flushed too; a folder that cannot be
// flushed (some file systems refuse) does not make the write fail.
void syncFolder(const std::string& folder)
{
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid())
        ::fsync(fd.get());
}

std::optional<mode_t> modeOf(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return st.st_mode;
}

// Gives the complete temporary file the target's name, failing when that name is taken.
bool linkWithoutOverwrite(const std::string& tempPath, const std::string& target)
{
    // Unlike rename, link fails when the target exists, so the check and the naming are one step.
    // On success both names lead to the same file until the temporary one is removed.
    if (::link(tempPath.c_str(), target.c_str()) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    // File systems without hard links.
    return ::renameat2(AT_FDCWD, tempPath.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0;
}

}  // namespace

namespace paths {

std::string toNativeSeparators(std::string_view path)
{
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

std::string resolvePath(const std::string& path)
{
    if (path.empty() || entryExists(path))
        return path;
    // Built up from corrected components, so each search runs in the real folder. With
    // "Data/a.txt" on disk, "DATA/A.TXT" first becomes "Data", then "A.TXT" is looked up inside
    // it.
    std::string resolved = path.front() == '/' ? "/" : "";
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        std::string_view component(path.data() + start, end - start);
        if (!component.empty()) {
            std::string candidate = joinPath(resolved, component);
            if (entryExists(candidate)) {
                resolved = std::move(candidate);
            } else {
                std::optional<std::string> match = findEntryIgnoringCase(resolved, component);
                if (!match)
                    return path;
                resolved = joinPath(resolved, *match);
            }
        }
        start = end + 1;
    }
    // Empty components are skipped in the loop, which also drops a trailing slash; it is put back
    // here.
    if (path.back() == '/' && resolved.back() != '/')
        resolved += '/';
    return resolved;
}

bool fileExists(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool directoryExists(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool makeFolders(const std::string& path)
{
    std::error_code ec;
    fs::create_directories(path, ec);
    // Only the final state decides, so the error from the creation step is deliberately
    // overwritten.
    return fs::is_directory(path, ec);
}

bool readWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st;
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || std::uint64_t(st.st_size) > maxBytes)
        return false;
    std::string content;
    content.reserve(size_t(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        // The content never exceeds the limit, so the subtraction cannot wrap. With a limit of 10
        // and 8 bytes held, a read of 3 is refused.
        if (size_t(got) > maxBytes - content.size())
            return false;
        content.append(buffer, size_t(got));
    }
    bytes = std::move(content);
    return true;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes)
{
    if (path.empty() || directoryExists(path))
        return false;
    // An existing target passes its permissions on to the replacement; for a new file there is no
    // mode and the umask decides.
    std::optional<std::string> tempPath = writeTemporaryNextTo(path, bytes, modeOf(path));
    if (!tempPath)
        return false;
    TemporaryFile temp(*tempPath);
    if (::rename(temp.path().c_str(), path.c_str()) != 0)
        return false;
    temp.keep();
    syncFolder(folderOf(path));
    return true;
}

bool copyFileNoOverwrite(const std::string& from, const std::string& to)
{
    std::string bytes;
    // This early check saves reading the source for nothing; the link step below still catches a
    // target that appears in the meantime.
    if (to.empty() || entryExists(to) || !readWholeFile(from, bytes))
        return false;
    std::optional<std::string> tempPath = writeTemporaryNextTo(to, bytes, modeOf(from));
    if (!tempPath)
        return false;
    // There is no keep() here: after a link the temporary name is a spare and must go, while after
    // the rename fallback it no longer exists and the unlink does nothing.
    TemporaryFile temp(*tempPath);
    if (!linkWithoutOverwrite(temp.path(), to))
        return false;
    syncFolder(folderOf(to));
    return true;
}

std::string executableFolder()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return ".";
    return exe.parent_path().string();
}

namespace {

std::string withoutTrailingSlashes(std::string path)
{
    // Stops at one character so that the root folder "/" stays intact.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return withoutTrailingSlashes(home);
    const passwd* account = ::getpwuid(::getuid());
    // The account record lies in static storage that later lookups may overwrite, so the folder is
    // copied out at once.
    if (account && account->pw_dir && account->pw_dir[0] == '/')
        return withoutTrailingSlashes(account->pw_dir);
    return {};
}

// A relative path in the variable is not one the user's desktop means; it is ignored, as if unset.
std::string baseFolder(const char* variable, const char* belowHome)
{
    const char* named = std::getenv(variable);
    if (named && named[0] == '/')
        return withoutTrailingSlashes(named);
    const std::string home = homeFolder();
    return home.empty() ? std::string() : home + belowHome;
}

}  // namespace

std::string userDataHome()
{
    return baseFolder("XDG_DATA_HOME", "/.local/share");
}

std::string userCacheHome()
{
    return baseFolder("XDG_CACHE_HOME", "/.cache");
}

}  // namespace paths
