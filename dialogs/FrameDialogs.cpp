/*
 * Turns dialog openings, their statements and the laid controls into lines of text and back, then
 * replays the openings into one dialog state a frame. Writing and reading come in pairs that must
 * stay in step: a separator, kind name or escape changed on one side has to change on the other.
 * Statement text is built first and escaped for GBK second, so a reader undoes the escapes before
 * it parses the statement. The replay carries state from frame to frame and so needs the openings
 * from the first frame on, in order.
 */
#include "FrameDialogs.h"

#include "Gbk.h"

#include <algorithm>
#include <cstdio>


namespace dialogs {

namespace {

// The options the grammar reads as bare flags, written back bare.
bool writtenBare(const std::string& key, const std::string& value)
{
    // The parser itself is asked, so no second list of flags has to be kept in step with the
    // grammar. The word x shows where the key went: were the key taken as a word too, the words
    // would no longer be x alone, and the option is written key=1 instead.
    SceneStatement probe;
    std::string error;
    return value == "1" && parseSceneStatement("check 0,0 x " + key, probe, error) && probe.flag(key) &&
           probe.words == std::vector<std::string> {"x"};
}

bool readNumber(const std::string& text, int& value)
{
    std::vector<int> read;
    if (!parseNumberList(text, read, 1))
        return false;
    value = read.front();
    return true;
}

// The length of the UTF-8 character that starts with `lead`; 1 for a byte that starts none.
std::size_t characterLength(unsigned char lead)
{
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// The byte count picks how many bits the lead byte gives; each later byte adds six. E2 9E A2 gives
// 2 << 12 | 1E << 6 | 22, which is 27A2.
unsigned codePoint(const std::string& character)
{
    const auto byte = [&](std::size_t k) { return unsigned(static_cast<unsigned char>(character[k])); };
    switch (character.size()) {
    case 2: return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    case 3: return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    case 4: return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
    default: return byte(0);
    }
}

// The inverse of codePoint. Four bytes hold no more than 21 bits, so the caller keeps the point at
// 10FFFF or below.
std::string utf8Of(unsigned point)
{
    std::string out;
    if (point < 0x80) {
        out += char(point);
    } else if (point < 0x800) {
        out += char(0xC0 | point >> 6);
        out += char(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += char(0xE0 | point >> 12);
        out += char(0x80 | (point >> 6 & 0x3F));
        out += char(0x80 | (point & 0x3F));
    } else {
        out += char(0xF0 | point >> 18);
        out += char(0x80 | (point >> 12 & 0x3F));
        out += char(0x80 | (point >> 6 & 0x3F));
        out += char(0x80 | (point & 0x3F));
    }
    return out;
}

}  // namespace

std::string scriptLine(const std::string& utf8)
{
    std::string line;
    for (std::size_t k = 0; k < utf8.size();) {
        const std::string character = utf8.substr(k, characterLength(static_cast<unsigned char>(utf8[k])));
        k += character.size();
        bool held = true;
        // A character counts as held only if it also comes back unchanged from GBK, so one
        // replaced by a lookalike is escaped as well.
        const std::string gbk = gbk::fromUtf8(character, &held);
        // Tested before the GBK result, since a backslash written singly could be read back as the
        // start of an escape.
        if (character == "\\") {
            line += "\\\\";
        } else if (held && gbk::toUtf8(gbk) == character) {
            line += character;
        } else {
            char escaped[16];
            // %x writes lower-case digits, the only letters fromScriptLine accepts.
            std::snprintf(escaped, sizeof escaped, "\\u%x;", codePoint(character));
            line += escaped;
        }
    }
    return line;
}

std::string fromScriptLine(const std::string& line)
{
    std::string utf8;
    for (std::size_t k = 0; k < line.size(); ++k) {
        if (line[k] != '\\' || k + 1 >= line.size()) {
            utf8 += line[k];
        } else if (line[k + 1] == '\\') {
            utf8 += '\\';
            // Steps over the second backslash, so that it cannot open an escape of its own.
            ++k;
        } else if (const std::size_t end = line.find(';', k); line[k + 1] == 'u' && end != std::string::npos && end > k + 2 && end - k <= 9) {
            // The bounds on the semicolon let through one to seven digits, which cannot overflow
            // the 32-bit point; the range is checked once all are read.
            unsigned point = 0;
            bool hex = true;
            for (std::size_t d = k + 2; d < end; ++d) {
                const char c = line[d];
                const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
                hex = hex && digit >= 0;
                point = point * 16 + unsigned(std::max(digit, 0));
            }
            if (hex && point <= 0x10FFFF) {
                utf8 += utf8Of(point);
                // Leaves k on the semicolon, and the loop's own step passes it.
                k = end;
            } else {
                // Only the backslash is copied here; the rest of the failed escape follows as
                // plain characters in the next rounds.
                utf8 += line[k];
            }
        } else {
            utf8 += line[k];
        }
    }
    return utf8;
}

std::string statementText(const SceneStatement& statement)
{
    std::string text = statement.name;
    if (statement.rect)
        text += ' ' + placeText(*statement.rect);
    else if (statement.point)
        text += ' ' + std::to_string(statement.point->x) + ',' + std::to_string(statement.point->y);
    // The words are joined by bars into one field; with none, no extra blank is written.
    std::string words;
    for (std::size_t k = 0; k < statement.words.size(); ++k)
        words += (k ? "|" : "") + statement.words[k];
    if (!words.empty())
        text += ' ' + words;
    for (const auto& [key, value] : statement.options)
        text += ' ' + (writtenBare(key, value) ? key : key + '=' + value);
    return text;
}

namespace {

using LaidKind = LiveControl::Kind;

// laidText uses the entry it finds without checking, so each kind it passes to add must stand
// here. Slider and Scroll are absent because it passes neither.
constexpr std::pair<LaidKind, const char*> kLaidKinds[] {
    {LaidKind::Check, "check"}, {LaidKind::Radio, "radio"}, {LaidKind::Edit, "edit"}, {LaidKind::Combo, "combo"}, {LaidKind::Other, "button"},
};

}  // namespace

std::string laidText(const ClassLaid& laid, const CRect& window)
{
    std::string text;
    const auto add = [&](LaidKind kind, const CRect& r) {
        // The common part only decides whether the control is written; its whole rectangle goes
        // into the line, even where it reaches past the window.
        CRect common;
        if (!common.IntersectRect(r, window))
            return;
        const auto named = std::find_if(std::begin(kLaidKinds), std::end(kLaidKinds), [&](const auto& k) { return k.first == kind; });
        text += (text.empty() ? "" : ";") + std::string(named->second) + ' ' + placeText(r);
    };
    for (const CRect& r : laid.checkBoxes)
        add(LaidKind::Check, r);
    for (const CRect& r : laid.radios)
        add(LaidKind::Radio, r);
    // A box of any kind but Combo is written as an edit.
    for (const LiveControl& box : laid.boxes)
        add(box.kind == LaidKind::Combo ? LaidKind::Combo : LaidKind::Edit, box.rect);
    for (const auto& button : laid.buttons)
        add(LaidKind::Other, button.first);
    return text;
}

// A part with no blank, without its four numbers or of an unknown kind is skipped, and the others
// still count. Empty text therefore gives an empty result.
ClassLaid laidOfText(const std::string& text)
{
    ClassLaid laid;
    for (const std::string& part : splitAt(text, ';')) {
        const auto blank = part.find(' ');
        std::vector<int> v;
        if (blank == std::string::npos || !parseNumberList(part.substr(blank + 1), v, 4))
            continue;
        const std::string kind = part.substr(0, blank);
        const CRect r(v[0], v[1], v[2], v[3]);
        if (kind == "check")
            laid.checkBoxes.push_back(r);
        else if (kind == "radio")
            laid.radios.push_back(r);
        else if (kind == "edit" || kind == "combo")
            laid.boxes.push_back({kind == "edit" ? LaidKind::Edit : LaidKind::Combo, r, false, {}, false, false});
        else if (kind == "button")
            laid.buttons.emplace_back(r, QImage());
    }
    return laid;
}

// The key stands between commas unescaped, so it must hold none itself. The opening's statements
// are not part of the head.
std::string openingHead(const DialogOpening& opening)
{
    return std::to_string(opening.corner.x) + ',' + std::to_string(opening.corner.y) + ',' + opening.key +
           (opening.same ? ",same" : "");
}

bool parseOpeningHead(const std::string& head, DialogOpening& opening)
{
    const std::vector<std::string> parts = splitAt(head, ',');
    if (parts.size() < 3 || parts.size() > 4 || parts[2].empty() || (parts.size() == 4 && parts[3] != "same"))
        return false;
    // Both numbers are read into locals first, so a head that fails leaves the opening as it was.
    int x = 0, y = 0;
    if (!readNumber(parts[0], x) || !readNumber(parts[1], y))
        return false;
    opening.corner = CPoint(x, y);
    opening.key = parts[2];
    opening.same = parts.size() == 4;
    return true;
}

std::vector<std::optional<DialogState>> statesOfFrames(const DialogBook& book,
                                                       const std::vector<std::optional<DialogOpening>>& openings)
{
    std::vector<std::optional<DialogState>> states;
    std::optional<DialogState> before;
    for (const std::optional<DialogOpening>& opening : openings) {
        // One entry is added for each opening, empty ones included, so results and frames share
        // their indexes.
        const DialogDefinition* definition = opening ? book.find(opening->key) : nullptr;
        if (!definition || definition->pane) {
            // A frame with no dialog, an unknown key or a pane breaks the chain: a "same" frame
            // after it starts fresh.
            before.reset();
            states.emplace_back();
            continue;
        }
        // Going on copies the earlier state whole, its corner included, so this opening's corner
        // counts only for a fresh state. If frame 1 turns a page and frame 2 is "same" and ticks a
        // box, frame 2 has both.
        DialogState state = opening->same && before && before->definition == definition
                                ? *before
                                : freshState(*definition, opening->corner, definition->title);
        std::vector<std::string> faults;
        setState(state, opening->state, faults);
        // Copied before the move below, which would leave nothing to go on from.
        before = state;
        states.emplace_back(std::move(state));
    }
    return states;
}

}  // namespace dialogs
