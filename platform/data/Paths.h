#pragma once
// Files and paths. Paths inside the program use '/'; the content came from a case-insensitive file system,
// so a content path may differ in case from the name on disk and resolvePath() finds the real one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace paths {

// The byte with an ASCII capital turned to lower case; every other byte, UTF-8 and GBK ones included, as it is.
inline char foldAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Turns every '\' into '/', for paths put together the way the content's own texts write them.
std::string toNativeSeparators(std::string_view path);

// The path with each component that does not exist as written replaced by the entry of its folder that
// matches it without regard to case (the first in byte order when several do). When some component has no
// match at all, the path comes back unchanged.
std::string resolvePath(const std::string& path);

bool fileExists(const std::string& path);       // a regular file (or a link to one)
bool directoryExists(const std::string& path);  // a folder (or a link to one)
// Makes the folder and any missing parents; true when the folder is there afterwards.
bool makeFolders(const std::string& path);

// Reads the whole file into `bytes`; false (and `bytes` untouched) when it cannot be read or holds more than
// `maxBytes`. The size is checked before any memory is taken for the content, and again while reading, for a
// file that grows meanwhile.
bool readWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes = SIZE_MAX);

// Replaces the file's content as one step: the bytes go to a temporary file in the same folder, reach the
// disk, and only then take the target's name. On any failure the old file is as it was and false comes back.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

// Copies `from` to `to` unless `to` already exists (then false and nothing changes). The copy appears under
// its name only when complete, so an interrupted copy never leaves a half-written target behind.
bool copyFileNoOverwrite(const std::string& from, const std::string& to);

// The folder that holds the running executable, without a trailing '/'.
std::string executableFolder();

// The user's base folders for data and for cache files: $XDG_DATA_HOME and $XDG_CACHE_HOME when they name an
// absolute path, else ~/.local/share and ~/.cache under $HOME (or, without one, the account's home folder).
// Without a trailing '/'; empty when no home folder can be found at all.
std::string userDataHome();
std::string userCacheHome();

}  // namespace paths
