/*
 * Turns one line of text into a SceneStatement and answers questions about the result, next to
 * small string helpers for other readers of lists and lines. Parsing is driven by the kKinds
 * table: a statement's kind picks the rule that says whether a place and words are required, and
 * the same rule later tells whether the kind belongs to the dialog window. The line is cut into
 * blank-separated tokens, consumed from the front as kind, place and options, then from the back
 * as options again, and what remains in the middle becomes the words. Text that does not read ends
 * in a false return rather than an exception, since the number conversions catch what std::stoi
 * throws.
 */
#include "SceneStatement.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace dialogs {

// The carriage return counts as a blank so that a line from a file with CRLF endings loses it.
// Text of nothing but blanks gives an empty string.
std::string trimmedLine(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits at the first space, not at a tab, and trims the rest but not the first word: "a  b "
// gives "a" and "b". A line that begins with a space gives an empty first word, so trim the line
// before the call.
std::pair<std::string, std::string> firstWordAndRest(const std::string& line)
{
    const auto blank = line.find(' ');
    if (blank == std::string::npos)
        return {line, {}};
    return {line.substr(0, blank), trimmedLine(line.substr(blank + 1))};
}

// Blanks around a number are allowed, so "1, 2" reads as 1 and 2. After a false return `values`
// may still hold the numbers read before the one that failed.
bool parseNumberList(const std::string& text, std::vector<int>& values, std::size_t count)
{
    values.clear();
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        try {
            std::size_t used = 0;
            values.push_back(std::stoi(trimmedLine(part), &used));
            // std::stoi stops quietly at the first character that is no digit, so "12x" would pass
            // as 12; comparing the length it used with the whole part refuses it.
            if (used != trimmedLine(part).size())
                return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    return values.size() == count;
}

// Writes no blanks, which parseNumbers needs to take the place as one token of a statement.
std::string placeText(const CRect& place)
{
    return std::to_string(place.left) + ',' + std::to_string(place.top) + ',' + std::to_string(place.right) + ',' +
           std::to_string(place.bottom);
}

std::vector<std::string> spacedWords(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

std::vector<std::string> splitAt(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}

namespace {

// One row per kind. `place` and `needsWords` steer parseSceneStatement, `window` answers
// belongsToWindow; a kind without a row is refused as unknown.
struct KindRule {
    const char* kind;
    int place;        // 0: none, 2: x,y, 4: l,t,r,b, 5: either
    bool window;      // belongs to the dialog window
    bool needsWords;
};

// "page" is marked as not of the window although it concerns one, so removesFromWindow,
// isPlaceless and the parser name it separately. "pane" has place 5 and so passes both size checks
// of the parser, standing at a point or in a rectangle.
constexpr std::array kKinds {
    KindRule {"layout", 0, false, true},   KindRule {"title", 0, false, true},     KindRule {"body", 0, false, true},
    KindRule {"slides", 0, false, false},  KindRule {"textbox", 4, false, true},   KindRule {"line", 2, false, true},
    KindRule {"table", 4, false, false},   KindRule {"chart", 4, false, false},    KindRule {"shape", 4, false, false},
    KindRule {"picture", 4, false, false}, KindRule {"clipart", 4, false, false},  KindRule {"wordart", 4, false, true},
    KindRule {"smartart", 4, false, false}, KindRule {"equation", 4, false, true}, KindRule {"dashed", 4, false, false},
    KindRule {"highlight", 4, false, false}, KindRule {"handles", 4, false, false}, KindRule {"ruler", 0, false, false},  KindRule {"pane", 5, false, true},
    KindRule {"listbox", 4, false, false}, KindRule {"caret", 2, false, false},
    KindRule {"entry", 4, false, true},    KindRule {"view", 0, false, true},      KindRule {"selected", 0, false, true},
    KindRule {"editing", 0, false, true},  KindRule {"box", 4, false, false},     KindRule {"typed", 4, false, true},
    KindRule {"remove", 0, false, true},   KindRule {"clear", 0, false, false},    KindRule {"taskbar", 4, false, true},
    KindRule {"ribbon", 0, false, true},   KindRule {"theme", 0, false, true},     KindRule {"background", 0, false, false},
    KindRule {"worksheet", 4, false, false}, KindRule {"document", 0, false, true}, KindRule {"windows", 0, false, true},
    KindRule {"zoom", 0, false, false},     KindRule {"quickaccess", 0, false, true}, KindRule {"minimized", 0, false, false},
    KindRule {"slidesize", 0, false, true}, KindRule {"gridlines", 0, false, false}, KindRule {"status", 0, false, true},
    KindRule {"ribbontab", 0, false, true}, KindRule {"scheme", 0, false, true},
    KindRule {"ribbonitem", 0, false, false},
    KindRule {"notes", 4, false, true},
    KindRule {"text", 2, true, true},      KindRule {"caption", 2, true, true},    KindRule {"button", 4, true, true},
    KindRule {"field", 4, true, false},    KindRule {"list", 4, true, true},       KindRule {"radio", 2, true, true},
    KindRule {"check", 2, true, true},     KindRule {"group", 4, true, true},      KindRule {"tabs", 2, true, true},
    KindRule {"gallery", 4, true, true},   KindRule {"icon", 4, true, true},       KindRule {"files", 4, true, true},
    KindRule {"grid", 4, true, true},     KindRule {"slot", 4, true, false},     KindRule {"page", 4, false, false},
    KindRule {"scroll", 4, true, false},    KindRule {"themesample", 4, true, false},  KindRule {"pagepreview", 4, true, false},
    KindRule {"slider", 4, true, false},    KindRule {"sign", 4, true, true},
    KindRule {"rows", 4, true, false},      KindRule {"menu", 4, true, true},
};

// Bare words that are flags of a statement rather than the start of its words.
constexpr std::array kFlags { "drawn", "selected", "editing", "arrow", "on", "drop", "bold", "dim", "italic", "textshadow", "3d", "markers",
                                "reverse", "switched", "gray", "clear", "below", "swatch", "glyph", "crop", "upright",
                                "print", "fit", "landscape", "spectrum", "spin", "pages", "off", "hidden", "shown", "split", "editable", "history" };

// Wants the bare kind, without "#NAME". The pointer leads into the constant table and stays valid;
// it is null for an unknown kind.
const KindRule* ruleOf(const std::string& kind)
{
    for (const KindRule& rule : kKinds)
        if (kind == rule.kind)
            return &rule;
    return nullptr;
}

// Decides whether a token is a place at all, so it is stricter than parseNumberList: no blanks or
// plus signs, and two or four numbers. "10,20" and "10,20,90,60" pass, "10,20,30" does not, and a
// number too large for an int makes it false.
bool parseNumbers(const std::string& text, std::vector<int>& values)
{
    values.clear();
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        if (part.empty() || part.find_first_not_of("-0123456789") != std::string::npos || part == "-")
            return false;
        try {
            values.push_back(std::stoi(part));
        } catch (const std::exception&) {
            return false;
        }
    }
    return values.size() == 2 || values.size() == 4;
}

// A key is made of lower-case ASCII letters, so "px=14" is an option while "=5" and "N=5" stay
// words.
bool isOption(const std::string& token)
{
    if (std::find(kFlags.begin(), kFlags.end(), token) != kFlags.end())
        return true;
    const auto equals = token.find('=');
    return equals != std::string::npos && equals > 0 &&
           std::all_of(token.begin(), token.begin() + std::ptrdiff_t(equals), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Keeps empty parts, a last one too: "a||b|" gives "a", "", "b" and "". Empty text gives no words
// rather than one empty word, which the needsWords check relies on.
std::vector<std::string> splitWords(const std::string& text)
{
    std::vector<std::string> words;
    if (text.empty())
        return words;
    std::size_t start = 0;
    while (true) {
        const auto bar = text.find('|', start);
        words.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return words;
}

// Kinds whose place may be another object's ("in=KIND#NAME"): its words selected whole, word art made of them.
bool standsInAnother(const std::string& kind)
{
    return kind == "highlight" || kind == "wordart";
}

// "remove KIND X,Y": the dialog window's thing of that kind standing at X,Y, rather than a slide object.
void takeWindowTarget(SceneStatement& statement)
{
    if (statement.kind != "remove" || statement.words.size() != 1)
        return;
    const std::vector<std::string> parts = spacedWords(statement.words.front());
    std::vector<int> v;
    if (parts.size() != 2 || !belongsToWindow(parts[0]) || !parseNumbers(parts[1], v) || v.size() != 2)
        return;
    statement.point = CPoint(v[0], v[1]);
    statement.words = {parts[0]};
}


// "slides N …": a bare number after the kind is how many slides the pane shows; 1 when it took one.
std::size_t takeSlideCount(const std::vector<std::string>& parts, SceneStatement& statement)
{
    if (parts.size() < 2 || parts[1].empty() || parts[1].size() > 3 ||
        parts[1].find_first_not_of("0123456789") != std::string::npos)
        return 0;
    statement.options["count"] = parts[1];
    return 1;
}

}  // namespace

// A key that is missing, not a number or out of an int's range gives the fallback. A bare flag is
// stored as "1" and so reads as 1.
int SceneStatement::number(const std::string& key, int fallback) const
{
    const auto found = options.find(key);
    if (found == options.end())
        return fallback;
    try {
        return std::stoi(found->second);
    } catch (const std::exception&) {
        return fallback;
    }
}

std::string SceneStatement::option(const std::string& key, const std::string& fallback) const
{
    const auto found = options.find(key);
    return found == options.end() ? fallback : found->second;
}

CRect SceneStatement::place() const
{
    if (rect)
        return *rect;
    if (point)
        return CRect(point->x, point->y, point->x, point->y);
    return {};
}

bool isSceneKind(const std::string& word)
{
    return ruleOf(word.substr(0, word.find('#'))) != nullptr;
}

bool belongsToWindow(const std::string& kind)
{
    const KindRule* rule = ruleOf(kind);
    return rule && rule->window;
}

// A "page" with a rectangle takes things away, while one without shows a page of the dialog
// (isPlaceless).
bool removesFromWindow(const SceneStatement& statement)
{
    return (statement.kind == "page" && statement.rect) || (statement.kind == "remove" && statement.point);
}

bool isPlaceless(const SceneStatement& statement)
{
    return !statement.rect && !statement.point && (belongsToWindow(statement.kind) || statement.kind == "page");
}

// On false, `statement` may be partly filled and is not to be used.
bool parseSceneStatement(const std::string& line, SceneStatement& statement, std::string& error)
{
    // Starts from a blank statement so that nothing of an earlier line survives when the caller
    // reuses the object.
    statement = SceneStatement {};
    const std::vector<std::string> parts = spacedWords(line);
    // A blank line is refused without a message: `error` keeps whatever it held.
    if (parts.empty())
        return false;
    const std::string head = parts[0];
    statement.kind = head.substr(0, head.find('#'));
    statement.name = head;
    const KindRule* rule = ruleOf(statement.kind);
    if (!rule) {
        error = "unknown scene statement \"" + statement.kind + "\"";
        return false;
    }
    std::size_t next = 1;
    if (statement.kind == "slides")
        next += takeSlideCount(parts, statement);
    std::vector<int> numbers;
    // Looks ahead without consuming the token. "check#A on" finds no numbers and is placeless;
    // "check#A 10,20 on" is placed and goes through the place check like an unnamed control.
    const bool placed = next < parts.size() && parseNumbers(parts[next], numbers);
    // A dialog's control named by its definition ("check#区分大小写 on") and the page a dialog shows ("page
    // 编号(N)") stand where the dialog's definition puts them: they carry no place of their own.
    const bool placeless = !placed && ((rule->window && head.find('#') != std::string::npos) || statement.kind == "page");
    // For a highlight or word art followed by "in=", the place is skipped and the token stays for
    // the option loop, which stores it under "in".
    if (rule->place != 0 && !placeless &&
        !(standsInAnother(statement.kind) && next < parts.size() && parts[next].starts_with("in="))) {
        std::vector<int> v;
        if (next >= parts.size() || !parseNumbers(parts[next], v) || (rule->place == 2 && v.size() != 2) ||
            (rule->place == 4 && v.size() != 4)) {
            error = "\"" + statement.kind + "\" needs " + (rule->place == 2 ? "a point x,y" : "a rectangle l,t,r,b");
            return false;
        }
        if (v.size() == 2) {
            statement.point = CPoint(v[0], v[1]);
        } else {
            // The right and bottom edges must lie beyond the left and top ones: 10,20,10,40 is
            // refused for having no width.
            if (v[2] <= v[0] || v[3] <= v[1]) {
                error = "\"" + statement.kind + "\": an empty rectangle";
                return false;
            }
            statement.rect = CRect(v[0], v[1], v[2], v[3]);
        }
        ++next;
    }
    for (; next < parts.size() && isOption(parts[next]); ++next) {
        const auto equals = parts[next].find('=');
        if (equals == std::string::npos)
            statement.options[parts[next]] = "1";
        else
            statement.options[parts[next].substr(0, equals)] = parts[next].substr(equals + 1);
    }
    // Options may follow the words too.
    std::size_t end = parts.size();
    // Runs backwards and stops at `next`, so it never reaches the place or the options taken
    // above. A key given on both sides of the words keeps the value from behind them.
    for (; end > next && isOption(parts[end - 1]); --end) {
        const auto equals = parts[end - 1].find('=');
        if (equals == std::string::npos)
            statement.options[parts[end - 1]] = "1";
        else
            statement.options[parts[end - 1].substr(0, equals)] = parts[end - 1].substr(equals + 1);
    }
    // Joining the tokens with one space shrinks longer runs of blanks in the words. The split at
    // "|" comes after, so one text may hold spaces.
    std::string rest;
    for (; next < end; ++next)
        rest += (rest.empty() ? "" : " ") + parts[next];
    statement.words = splitWords(rest);
    // A placeless control may come without words, even if its kind needs them when placed. A
    // "page" is the reverse: placeless it must name the page, with a rectangle it needs no words.
    if ((placeless ? statement.kind == "page" : rule->needsWords) && statement.words.empty()) {
        error = "\"" + statement.kind + "\" needs its words";
        return false;
    }
    // Comes last because it rewrites the finished words.
    takeWindowTarget(statement);
    return true;
}

}  // namespace dialogs
