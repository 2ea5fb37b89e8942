/*
 * Turns the bytes of a names table into a map from lower-cased stem to name and answers lookups in
 * it. Loading reads the file in chunks and hands the whole text to the parser, which fills the map
 * line by line. Adding and finding fold the key the same way, so case never decides a match, and a
 * stem given twice keeps its last name.
 */
#include "ItemNames.h"

#include <fstream>

namespace runtime {

namespace {

// Folds ASCII A to Z alone; every other byte, such as those of a UTF-8 character, passes unchanged
// whatever the locale.
std::string lowerStem(std::string_view stem)
{
    std::string lower(stem);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return lower;
}

std::string_view withoutReturn(std::string_view line)
{
    return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

}  // namespace

ItemNames ItemNames::parse(std::string_view text)
{
    ItemNames names;
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = withoutReturn(text.substr(0, end));
        // The last line may lack its newline: npos took all the rest above, and the empty view
        // ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (first) {
            if (line != kHeader)
                return {};
            first = false;
            continue;
        }
        const std::size_t tab = line.find('\t');
        // Only the first tab splits the line, so later ones stay in the name.
        if (tab == 0 || tab == std::string_view::npos || tab + 1 == line.size())
            continue;
        names.add(line.substr(0, tab), std::string(line.substr(tab + 1)));
    }
    return names;
}

ItemNames ItemNames::load(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    std::string text;
    char chunk[4096];
    // The last read falls short and fails the stream, yet gcount still holds its bytes: 5000 bytes
    // arrive as 4096, then 904.
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        text.append(chunk, std::size_t(file.gcount()));
        if (text.size() > kMaxFileBytes)
            return {};
    }
    return parse(text);
}

void ItemNames::add(std::string_view stem, std::string name)
{
    m_names.insert_or_assign(lowerStem(stem), std::move(name));
}

const std::string* ItemNames::find(std::string_view stem) const
{
    const auto found = m_names.find(lowerStem(stem));
    return found == m_names.end() ? nullptr : &found->second;
}

}  // namespace runtime
