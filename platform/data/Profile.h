#pragma once
// The private-profile (INI) functions. The files are GBK on disk; names and values here are UTF-8.
//
// Reading follows the classic rules: section and key names match without regard to case, blanks around
// names and values do not count, a value in matching double or single quotes loses them, the first matching
// key wins, lines without '=' are not keys, and a missing or unreadable file, section or key gives the
// default. Writing changes only the line of the key (or adds the key or the section) and leaves every other
// line byte for byte as it was; the file is replaced in one step, so a crash never leaves half of it.
//
// Paths may use '\' or '/', and are matched against the disk without regard to case.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// `bufferSize` is the size of the caller's buffer in bytes of the file's encoding, terminator included: a
// longer value keeps its first bufferSize - 1 bytes, never half a character. 0 means no limit.
std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    std::string_view path, std::size_t bufferSize = 0);

// The leading decimal integer of the value (optional sign), 0 when the value does not begin with one;
// `defaultValue` when the key is missing or its value is empty.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue, std::string_view path);

// Sets the key's value, creating the file, the section or the key as needed. False when the file cannot be
// written (the old file then stays as it was) or when a name or value would break the line structure
// (a line break, a key with '=', a section name with ']').
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               std::string_view path);

// Deletes the key; true also when there was nothing to delete.
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::nullptr_t value,
                               std::string_view path);

// One section read once, for a reader of many keys (a frame script has some thousands): every lookup
// answers as GetPrivateProfileString / GetPrivateProfileInt on the file as it was when read.
class ProfileSection {
public:
    ProfileSection(std::string_view section, std::string_view path);

    std::string GetString(std::string_view key, std::string_view defaultValue, std::size_t bufferSize = 0) const;
    int GetInt(std::string_view key, int defaultValue) const;

private:
    std::optional<std::string> Find(std::string_view key) const;

    std::map<std::string, std::string> m_values;  // case-folded GBK key -> GBK value, unquoted
};
