/*
 * Reads tables that give button pictures their readable labels, and replaces references such as
 * {tab 2} in a text with those labels. load() passes each table file to parse(), which fills one
 * map keyed by folder and stem, and a second one noting where each key was first stated. The
 * lookups only read that map, so the tables must be loaded before expand() or resolve() can find
 * anything. expand() cuts out each reference, resolve() decides which folder it means, and find()
 * does the lookup. Keys are lower-cased both when stored and when sought, so the case of a name
 * never matters.
 */
#include "Labels.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <vector>

namespace coursegen {

namespace {

// Changes only A to Z. The bytes of UTF-8 text pass through untouched whatever the locale, so
// Chinese labels are not damaged.
std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return text;
}

// Strips "\r" too, because load() opens the tables in binary mode and lines ending in "\r\n" keep
// it.
std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool endsWith(const std::string& text, const std::string& tail)
{
    // The size test must come first: without it the unsigned subtraction would wrap for a text
    // shorter than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

constexpr const char* kPresentationRibbon = "menu_ppt07main";
// Which folder a text means by a stem alone when several hold it: the presentation program's ribbon, its
// menus and tool bars, its tool tabs and views, then the tool tabs no question opens and the spreadsheet
// window, whose buttons a text names with their folder.
constexpr const char* kFolderRanks[] { "menu_ppt07main", "popup_ppt07", "gjl_ppt07", "menu_smenu", "menu_image",
                                       "menu_tubiao", "menu_table", "menu_art", "menu_smart", "menu_muban",
                                       "menu_mubanjy", "menu_mubanbz", "menu_print", "menu_heibai", "menu_huidu",
                                       "menu_sound", "menu_movie", "popup_ppt15", "poppptfont",
                                       "poppptlink", "menu_ymyj", "menu_sjtsb", "menu_excel07main", "gjl_excel" };
// Equals what rankOf() returns for a folder not in the list, the distance to the array's end, so
// such folders come after every listed one and tie with one another.
constexpr int kUnranked = int(std::size(kFolderRanks));

int rankOf(const std::string& folder)
{
    const auto found = std::find(std::begin(kFolderRanks), std::end(kFolderRanks), folder);
    return int(found - std::begin(kFolderRanks));
}

// The folder of a question's own pictures; "question N" holds those of question N alone.
constexpr const char* kQuestionFolder = "question";

}  // namespace

// Turns a picture's file name into the key the tables use: "menu_PPT07main\btn_01_in.jpg" gives
// {"menu_ppt07main", "btn_01"}. A name without a backslash gives an empty folder, which
// ofPicture() takes as a question's own picture.
std::pair<std::string, std::string> pictureStem(const std::string& name)
{
    const auto slash = name.find('\\');
    std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash);
    std::string file = lowerCase(slash == std::string::npos ? name : name.substr(slash + 1));
    // The extension has to go before the look is sought, since "_in" ends the name only once
    // ".jpg" is off.
    if (endsWith(file, ".jpg"))
        file.resize(file.size() - 4);
    for (const char* look : {"_in", "_out", "_ro"})
        if (endsWith(file, look)) {
            file.resize(file.size() - std::string(look).size());
            // At most one look is taken off, so a stem that itself ends in such a suffix keeps the
            // rest.
            break;
        }
    return {lowerCase(folder), file};
}

// Tells a file name or slot number from words. An empty text is not counted as unreadable, so
// callers test for that themselves, as parse() does. "01_24" and "btn_ok" are unreadable; a text
// with any non-ASCII byte passes the last test even with an underscore in it.
bool isUnreadableCaption(const std::string& text)
{
    const std::string t = trimmed(text);
    if (t.empty())
        return false;
    // Digits with the separators a slot or picture number is written with.
    if (std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c) || c == '_' || c == ' '; }))
        return true;
    const std::string lower = lowerCase(t);
    for (const char* extension : {".jpg", ".bmp", ".png", ".gif"})
        if (lower.find(extension) != std::string::npos)
            return true;
    // A stem spelled out ("btn_ok", "smenu_01"): letters and digits joined by underscores, no word of the
    // course's language.
    const bool ascii = std::none_of(lower.begin(), lower.end(), [](unsigned char c) { return c >= 0x80; });
    return ascii && lower.find('_') != std::string::npos;
}

// Reads lines of "[folder]" and "stem label", skipping blank ones and those starting with "#". It
// stops at the first fault with its file and line in the error; labels read before that stay in
// the table.
bool LabelTable::parse(const std::string& text, const std::string& where, std::string& error)
{
    std::istringstream lines(text);
    std::string raw, folder;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        const std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#')
            continue;
        const std::string at = where + ":" + std::to_string(number) + ": ";
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 3) {
                error = at + "a folder reads [name]";
                return false;
            }
            folder = lowerCase(trimmed(line.substr(1, line.size() - 2)));
            continue;
        }
        if (folder.empty()) {
            error = at + "a label before the first [folder]";
            return false;
        }
        const auto blank = line.find_first_of(" \t");
        Label label;
        // The first blank ends the stem, and the label may hold further blanks. A line with no
        // blank leaves the label empty and is refused below.
        label.text = blank == std::string::npos ? std::string() : trimmed(line.substr(blank));
        // The blank before the star is required, so a label that is just "*" stays a label and
        // sets no glyph flag.
        if (endsWith(label.text, " *")) {
            label.glyph = true;
            label.text = trimmed(label.text.substr(0, label.text.size() - 2));
        }
        // Takes the marks out one by one and notes the byte offset each leaves in the cleaned
        // text: a mark between "ab" and "cd" gives "abcd" with a break at 2. A mark at either end,
        // or two side by side, would make an empty line and is refused.
        for (std::size_t mark = label.text.find(kLineBreakMark); mark != std::string::npos;
             mark = label.text.find(kLineBreakMark, mark)) {
            label.text.erase(mark, 1);
            if (mark == 0 || mark >= label.text.size() || (!label.lineBreaks.empty() && label.lineBreaks.back() == mark)) {
                error = at + "\"" + trimmed(line.substr(blank + 1)) + "\": a label breaks between letters of its words";
                return false;
            }
            label.lineBreaks.push_back(mark);
        }
        if (label.text.empty()) {
            error = at + "a stem without a label";
            return false;
        }
        if (isUnreadableCaption(label.text) || label.text.find_first_of("{}") != std::string::npos) {
            error = at + "\"" + label.text + "\" is no label a learner can read";
            return false;
        }
        const std::pair<std::string, std::string> key { folder, lowerCase(line.substr(0, blank)) };
        const auto known = m_labels.find(key);
        // A statement that names the label without its break keeps the break another one marks.
        if (known != m_labels.end() && label.lineBreaks.empty())
            label.lineBreaks = known->second.lineBreaks;
        // Stating a stem again is allowed when text and glyph agree. Breaks may be added to a
        // label that had none, but not changed.
        if (known != m_labels.end() && (known->second.text != label.text || known->second.glyph != label.glyph ||
                                        (!known->second.lineBreaks.empty() && known->second.lineBreaks != label.lineBreaks))) {
            error = at + key.second + " under [" + folder + "] reads \"" + label.text + (label.glyph ? " *" : "") +
                    "\" here and \"" + known->second.text + (known->second.glyph ? " *" : "") + "\" at " + m_where[key] +
                    ": one picture shows one label";
            return false;
        }
        m_labels[key] = label;
        // emplace leaves an existing entry alone, so a conflict is reported against the first
        // place that stated the label.
        m_where.emplace(key, where + ":" + std::to_string(number));
    }
    return true;
}

bool LabelTable::load(const std::filesystem::path& folder, std::string& error)
{
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path());
    // A folder that cannot be opened yields no entries and sets ec, so it ends here like one
    // without tables.
    if (ec || files.empty()) {
        error = "no label tables in " + folder.string();
        return false;
    }
    // Directory order is unspecified; sorting makes conflicts between files read the same on every
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // A failed parse() has already set its own error; only an unreadable file gets the message
        // here.
        if (!in || !parse(text.str(), file.filename().string(), error))
            return in ? false : (error = "cannot read " + file.string(), false);
    }
    return true;
}

const Label* LabelTable::find(const std::string& folder, const std::string& stem) const
{
    const auto found = m_labels.find({lowerCase(folder), lowerCase(stem)});
    return found == m_labels.end() ? nullptr : &found->second;
}

// A question's own folder, such as "question 12", overrides the shared "question" folder. Question
// 0 stands for none and goes straight to the shared one.
const Label* LabelTable::ofQuestion(int question, const std::string& stem) const
{
    if (question)
        if (const Label* own = find(std::string(kQuestionFolder) + " " + std::to_string(question), stem))
            return own;
    return find(kQuestionFolder, stem);
}

const Label* LabelTable::ofPicture(const std::string& name, int question) const
{
    const auto [folder, stem] = pictureStem(name);
    return folder.empty() ? ofQuestion(question, stem) : find(folder, stem);
}

// Accepts three forms, tried in this order: "tab N", "folder\stem" and a stem alone. Only the
// label's text is handed back, without its breaks or glyph flag.
bool LabelTable::resolve(const std::string& reference, int question, std::string& label, std::string& error) const
{
    const std::string ref = trimmed(reference);
    if (ref.rfind("tab ", 0) == 0) {
        const std::string number = trimmed(ref.substr(4));
        // Takes a single digit only: "tab 8" looks up "btn_08", while "tab 10" is refused.
        const Label* tab = number.size() == 1 && std::isdigit(static_cast<unsigned char>(number[0]))
            ? find(kPresentationRibbon, "btn_0" + number)
            : nullptr;
        if (!tab) {
            error = "no tab \"" + number + "\"";
            return false;
        }
        label = tab->text;
        return true;
    }
    if (ref.find('\\') != std::string::npos) {
        const auto slash = ref.find('\\');
        const std::string folder = lowerCase(ref.substr(0, slash));
        const Label* found = folder == kQuestionFolder ? ofQuestion(question, ref.substr(slash + 1))
                                                       : find(folder, ref.substr(slash + 1));
        if (!found) {
            error = "no label for \"" + ref + "\"";
            return false;
        }
        label = found->text;
        return true;
    }
    // The folders that hold the stem, nearest the presentation program's own first.
    std::vector<std::string> texts;
    // Starts above every possible rank, so that a stem found only in unlisted folders still
    // counts.
    int nearest = kUnranked + 1;
    for (const auto& [key, value] : m_labels) {
        if (key.second != lowerCase(ref) || key.first.starts_with(kQuestionFolder))
            continue;
        const int rank = rankOf(key.first);
        // A nearer folder discards what farther ones gave. With the stem in menu_image (rank 4)
        // and popup_ppt07 (rank 1), only the latter's label is left, whichever comes first in the
        // map.
        if (rank < nearest)
            texts.clear();
        if (rank <= nearest) {
            nearest = rank;
            texts.push_back(value.text);
        }
    }
    // Question pictures were skipped above and serve only when no other folder holds the stem.
    if (texts.empty())
        if (const Label* own = ofQuestion(question, ref))
            texts.push_back(own->text);
    if (texts.empty()) {
        error = "no label for \"" + ref + "\"";
        return false;
    }
    // Listed folders have distinct ranks, so several texts can remain only from unlisted ones.
    // They are accepted when they all read the same.
    if (std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t != texts.front(); })) {
        error = "\"" + ref + "\" names buttons of several folders: write the folder too";
        return false;
    }
    label = texts.front();
    return true;
}

// On failure, out holds the text expanded so far and should not be used. A "}" with no "{" before
// it is copied as it stands.
bool LabelTable::expand(const std::string& text, std::string& out, std::string& error, int question) const
{
    out.clear();
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto open = text.find('{', pos);
        if (open == std::string::npos) {
            out += text.substr(pos);
            break;
        }
        const auto close = text.find('}', open);
        if (close == std::string::npos) {
            error = "a \"{\" without its \"}\"";
            return false;
        }
        std::string label;
        if (!resolve(text.substr(open + 1, close - open - 1), question, label, error))
            return false;
        out += text.substr(pos, open - pos) + label;
        // Goes on after the closing brace in the source text, so an inserted label is never itself
        // searched for references.
        pos = close + 1;
    }
    return true;
}

}  // namespace coursegen
