#include "Profile.h"

#include "Gbk.h"
#include "Paths.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

// Lines are parsed on the file's own GBK bytes, character by character: a trail byte of a double-byte
// character can equal '[', ']' or a letter, so a byte-wise search or case fold would split or confuse
// characters. Only the value that a read returns is converted, which keeps a frame script of several
// hundred reads cheap.

namespace {

// Larger files are not settings files; reading them would only cost memory.
constexpr std::size_t kMaxProfileBytes = 16 * 1024 * 1024;
constexpr std::string_view kLineEnd = "\r\n";

struct Line {
    std::string raw;     // GBK bytes without the line end
    std::string ending;  // "\r\n", "\n", "\r" or "" for a last line without one
};

struct ParsedLine {
    enum class Kind { Other, Section, Entry };
    Kind kind { Kind::Other };
    std::string_view name;  // GBK, trimmed; views into the line
    std::string_view value;
};

struct Location {
    std::optional<std::size_t> sectionLine;
    std::optional<std::size_t> keyLine;
    std::optional<std::size_t> lastEntryLine;
};

bool isLeadByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x81 && byte <= 0xFE;
}

// Blanks are never trail bytes (those start at 0x40), so trimming may look at single bytes.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::size_t characterWidth(std::string_view text, std::size_t at)
{
    return isLeadByte(text[at]) && at + 1 < text.size() ? 2 : 1;
}

std::size_t findCharacter(std::string_view text, char wanted, std::size_t from = 0)
{
    for (std::size_t i = from; i < text.size(); i += characterWidth(text, i)) {
        if (text[i] == wanted)
            return i;
    }
    return std::string_view::npos;
}

// Names match without regard to case; double-byte characters have no case and match exactly.
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size();) {
        const std::size_t width = characterWidth(a, i);
        if (width == 2 ? a.substr(i, 2) != b.substr(i, 2) : paths::foldAscii(a[i]) != paths::foldAscii(b[i]))
            return false;
        i += width;
    }
    return true;
}

std::vector<Line> splitLines(std::string_view bytes)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back({std::string(bytes.substr(start)), ""});
            break;
        }
        std::size_t endingSize = (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1;
        lines.push_back({std::string(bytes.substr(start, end - start)), std::string(bytes.substr(end, endingSize))});
        start = end + endingSize;
    }
    return lines;
}

std::string joinLines(const std::vector<Line>& lines)
{
    std::string bytes;
    for (const Line& line : lines)
        bytes += line.raw + line.ending;
    return bytes;
}

ParsedLine parseLine(std::string_view raw)
{
    std::string_view line = trim(raw);
    ParsedLine parsed;
    if (!line.empty() && line.front() == '[') {
        std::size_t close = findCharacter(line, ']', 1);
        parsed.kind = ParsedLine::Kind::Section;
        parsed.name = trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        return parsed;
    }
    std::size_t equals = findCharacter(line, '=');
    if (equals == std::string_view::npos || trim(line.substr(0, equals)).empty())
        return parsed;
    parsed.kind = ParsedLine::Kind::Entry;
    parsed.name = trim(line.substr(0, equals));
    parsed.value = trim(line.substr(equals + 1));
    return parsed;
}

// `section` and `key` are GBK and trimmed.
Location locate(const std::vector<Line>& lines, std::string_view section, std::string_view key)
{
    Location where;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ParsedLine parsed = parseLine(lines[i].raw);
        if (parsed.kind == ParsedLine::Kind::Section) {
            if (where.sectionLine)
                return where;
            if (sameName(parsed.name, section))
                where.sectionLine = i;
        } else if (where.sectionLine && parsed.kind == ParsedLine::Kind::Entry) {
            where.lastEntryLine = i;
            if (!where.keyLine && sameName(parsed.name, key))
                where.keyLine = i;
        }
    }
    return where;
}

std::string toFileName(std::string_view utf8Name)
{
    return gbk::fromUtf8(trim(utf8Name));
}

// Quotes are single bytes below the trail-byte range, so the last byte being one is a real quote.
std::string_view unquote(std::string_view value)
{
    const bool quoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::string resolveProfilePath(std::string_view path)
{
    return paths::resolvePath(paths::toNativeSeparators(path));
}

std::optional<std::string> readProfileBytes(const std::string& path)
{
    std::string bytes;
    if (!paths::readWholeFile(path, bytes, kMaxProfileBytes))
        return std::nullopt;
    return bytes;
}

// The value in GBK, as the file holds it.
std::optional<std::string> findValue(std::string_view section, std::string_view key, std::string_view path)
{
    std::optional<std::string> bytes = readProfileBytes(resolveProfilePath(path));
    if (!bytes)
        return std::nullopt;
    const std::vector<Line> lines = splitLines(*bytes);
    const Location where = locate(lines, toFileName(section), toFileName(key));
    if (!where.keyLine)
        return std::nullopt;
    return std::string(unquote(parseLine(lines[*where.keyLine].raw).value));
}

// The caller's buffer holds the text in the file's encoding, so the limit counts GBK bytes.
std::string truncateToBuffer(std::string_view encoded, std::size_t bufferSize)
{
    if (bufferSize == 0 || encoded.size() < bufferSize)
        return std::string(encoded);
    const std::size_t limit = bufferSize - 1;
    std::size_t cut = 0;
    while (cut < encoded.size() && cut + characterWidth(encoded, cut) <= limit)
        cut += characterWidth(encoded, cut);
    return std::string(encoded.substr(0, cut));
}

int leadingInteger(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long number = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        number = std::min<long long>(number * 10 + (text[i] - '0'), 1LL + INT_MAX);
    if (negative)
        number = -number;
    return int(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

bool breaksLineStructure(std::string_view section, std::string_view key, std::string_view value)
{
    auto hasLineBreak = [](std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; };
    return hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value) || trim(key).empty() ||
           key.find('=') != std::string_view::npos || section.find(']') != std::string_view::npos;
}

void ensureEnding(Line& line)
{
    if (line.ending.empty())
        line.ending = kLineEnd;
}

// `section`, `key` and `value` are GBK.
void setValue(std::vector<Line>& lines, const Location& where, const std::string& section, const std::string& key,
              const std::string& value)
{
    if (where.keyLine) {
        // The key keeps its spelling and indentation; '=' is never a trail byte, so the first one splits.
        std::string& raw = lines[*where.keyLine].raw;
        std::string keyPart = raw.substr(0, raw.find('='));
        while (!keyPart.empty() && isBlank(keyPart.back()))
            keyPart.pop_back();
        raw = keyPart + "=" + value;
        return;
    }
    const Line entry {key + "=" + value, std::string(kLineEnd)};
    if (where.sectionLine) {
        std::size_t after = where.lastEntryLine.value_or(*where.sectionLine);
        ensureEnding(lines[after]);
        lines.insert(lines.begin() + std::ptrdiff_t(after + 1), entry);
        return;
    }
    if (!lines.empty())
        ensureEnding(lines.back());
    lines.push_back({"[" + section + "]", std::string(kLineEnd)});
    lines.push_back(entry);
}

bool writeEntry(std::string_view section, std::string_view key, std::optional<std::string_view> value,
                std::string_view path)
{
    if (breaksLineStructure(section, key, value.value_or("")))
        return false;
    const std::string filePath = resolveProfilePath(path);
    std::vector<Line> lines;
    if (paths::fileExists(filePath)) {
        // A file that exists but cannot be read is left alone rather than replaced by one key.
        std::optional<std::string> bytes = readProfileBytes(filePath);
        if (!bytes)
            return false;
        lines = splitLines(*bytes);
    }
    const std::string fileSection = toFileName(section);
    const std::string fileKey = toFileName(key);
    const Location where = locate(lines, fileSection, fileKey);
    if (!value) {
        if (!where.keyLine)
            return true;
        lines.erase(lines.begin() + std::ptrdiff_t(*where.keyLine));
    } else {
        setValue(lines, where, fileSection, fileKey, gbk::fromUtf8(*value));
    }
    return paths::writeFileAtomically(filePath, joinLines(lines));
}

}  // namespace

namespace {

// What a string read returns for a value found (GBK) or not.
std::string stringResult(const std::optional<std::string>& value, std::string_view defaultValue,
                         std::size_t bufferSize)
{
    if (!value)
        return bufferSize == 0 ? std::string(defaultValue)
                               : gbk::toUtf8(truncateToBuffer(gbk::fromUtf8(defaultValue), bufferSize));
    return gbk::toUtf8(truncateToBuffer(*value, bufferSize));
}

int intResult(const std::optional<std::string>& value, int defaultValue)
{
    if (!value || value->empty())
        return defaultValue;
    return leadingInteger(*value);
}

// The form of a name under which every spelling that matches it is the same text.
std::string foldedName(std::string_view name)
{
    std::string folded(name);
    for (std::size_t i = 0; i < folded.size(); i += characterWidth(folded, i))
        folded[i] = paths::foldAscii(folded[i]);
    return folded;
}

}  // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    std::string_view path, std::size_t bufferSize)
{
    return stringResult(findValue(section, key, path), defaultValue, bufferSize);
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue, std::string_view path)
{
    return intResult(findValue(section, key, path), defaultValue);
}

ProfileSection::ProfileSection(std::string_view section, std::string_view path)
{
    const std::optional<std::string> bytes = readProfileBytes(resolveProfilePath(path));
    if (!bytes)
        return;
    const std::string fileSection = toFileName(section);
    bool inside = false;
    for (const Line& line : splitLines(*bytes)) {
        const ParsedLine parsed = parseLine(line.raw);
        if (parsed.kind == ParsedLine::Kind::Section) {
            // Only the first section of the name counts, as for a single read.
            if (inside)
                break;
            inside = sameName(parsed.name, fileSection);
        } else if (inside && parsed.kind == ParsedLine::Kind::Entry) {
            m_values.emplace(foldedName(parsed.name), std::string(unquote(parsed.value)));  // the first key wins
        }
    }
}

std::optional<std::string> ProfileSection::Find(std::string_view key) const
{
    const auto found = m_values.find(foldedName(toFileName(key)));
    if (found == m_values.end())
        return std::nullopt;
    return found->second;
}

std::string ProfileSection::GetString(std::string_view key, std::string_view defaultValue, std::size_t bufferSize) const
{
    return stringResult(Find(key), defaultValue, bufferSize);
}

int ProfileSection::GetInt(std::string_view key, int defaultValue) const
{
    return intResult(Find(key), defaultValue);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               std::string_view path)
{
    return writeEntry(section, key, value, path);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::nullptr_t,
                               std::string_view path)
{
    return writeEntry(section, key, std::nullopt, path);
}
