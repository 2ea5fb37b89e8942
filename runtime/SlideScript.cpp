/*
 * Turns the bytes of a demonstration script into CRecEvent steps, and translates key names to
 * virtual-key codes and back. parse cuts the text into lines, lineEvent looks the command word up
 * in kCommands and passes the arguments to the reader for that command, and the reader fills an
 * event started by makeEvent. A line that yields no event comes back as null and parse leaves it
 * out, so the returned list holds no null entries. Nothing is kept between calls, and a missing
 * number reads as 0.
 */
#include "SlideScript.h"

#include "Gbk.h"
#include "MessageBox.h"
#include "Messages.h"
#include "RecEvent.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <optional>

namespace slidescript {

namespace {

// The script was read with a 1023-byte line buffer: a longer line comes in pieces of 1022 bytes, and
// each piece counts as a line of its own.
constexpr std::size_t kLinePiece = 1022;

bool equalsNoCase(std::string_view a, std::string_view b)
{
    // The casts are needed because tolower is undefined for negative values other than EOF, which
    // GBK bytes above 127 become where char is signed.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The leading integer as a string-to-long conversion reads it: blanks skipped, optional sign, digits; 0
// when there are none. Kept within int.
int leadingInt(std::string_view text)
{
    std::size_t p = 0;
    while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p])))
        ++p;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-'))
        negative = text[p++] == '-';
    long long value = 0;
    while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p]))) {
        // Growth stops at 2^32, so a long run of digits cannot overflow; that is still past
        // INT_MAX, and the clamp below turns it into INT_MAX or, when negated, INT_MIN.
        value = std::min<long long>(value * 10 + (text[p] - '0'), 1LL << 32);
        ++p;
    }
    value = negative ? -value : value;
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Ties a script word to the type and window message that makeEvent copies into the event;
// lineEvent then picks the argument reader by the type.
struct Command {
    std::string_view name;
    int type;
    int message;
};

// In the order the commands are tried; KeyDown and KeyUp share a rule and InputFocus and MoveTo have
// their own.
constexpr Command kCommands[] = {
    {"Delay", CRecEvent::Delay, 0},
    {"MoveTo", CRecEvent::MoveTo, WM_MOUSEMOVE},
    {"LeftDown", CRecEvent::LeftDown, WM_LBUTTONDOWN},
    {"LeftUp", CRecEvent::LeftUp, WM_LBUTTONUP},
    {"RightDown", CRecEvent::RightDown, WM_RBUTTONDOWN},
    {"RightUp", CRecEvent::RightUp, WM_RBUTTONUP},
    {"KeyDown", CRecEvent::KeyDown, WM_KEYDOWN},
    {"KeyUp", CRecEvent::KeyUp, WM_KEYUP},
    {"InputFocus", CRecEvent::InputFocus, 0},
    {"Goto", CRecEvent::Goto, 0},
    {"LeftClick", CRecEvent::LeftClick, 0},
    {"RightClick", CRecEvent::RightClick, 0},
    {"LeftDoubleClick", CRecEvent::LeftDoubleClick, 0},
};

struct KeyName {
    std::string_view name;
    int code;
};

// Read in both directions: keyCode searches by name without regard to case, keyName by code. Were
// a code listed twice, keyName would give back the first name.
constexpr KeyName kKeyNames[] = {
    {"BackSpace", 8}, {"Tab", 9},     {"Enter", 13},         {"Shift", 16},  {"Ctrl", 17},    {"Alt", 18},
    {"CapsLock", 20}, {"Esc", 27},    {"Space", 32},         {"Left", 37},   {"Up", 38},      {"Right", 39},
    {"Down", 40},     {"Print Screen", 44}, {"Insert", 45},  {"Delete", 46}, {"Win", 91},
};

std::unique_ptr<CRecEvent> makeEvent(const Command& command)
{
    auto event = std::make_unique<CRecEvent>();
    event->m_nType = command.type;
    event->m_nMsg = command.message;
    return event;
}

std::unique_ptr<CRecEvent> keyEvent(const Command& command, std::string_view args)
{
    // For [Ctrl],29 the comma is at index 6, so the name is the 4 characters from index 1, Ctrl,
    // giving key code 17 and second parameter 29. An unknown name still makes an event, with code
    // 0.
    const std::size_t comma = args.find(',');
    if (comma == std::string_view::npos)
        return nullptr;
    // The name stands in brackets: its first and last characters are left out.
    const std::string_view name = comma >= 2 ? args.substr(1, comma - 2) : std::string_view();
    auto event = makeEvent(command);
    event->m_nParam1 = keyCode(name);
    event->m_nParam2 = leadingInt(args.substr(comma + 1));
    return event;
}

std::unique_ptr<CRecEvent> inputEvent(const Command& command, std::string_view args)
{
    const std::size_t open = args.find('"');
    if (open == std::string_view::npos)
        return nullptr;
    // Searching from the end keeps quotes that stand inside the text. A lone quote is found by
    // both searches, and the step is dropped. The second byte of a GBK character is never a quote,
    // so a byte search cannot split one.
    const std::size_t close = args.rfind('"');
    if (close == open)
        return nullptr;
    auto event = makeEvent(command);
    event->m_pszText = gbk::toUtf8(args.substr(open + 1, close - open - 1));
    return event;
}

// The replay adds the point to the stage's position: a value clamped only to the int range would overflow.
int coordinate(std::string_view text)
{
    constexpr int kMaxCoordinate = 32767;
    return std::clamp(leadingInt(text), -kMaxCoordinate, kMaxCoordinate);
}

std::unique_ptr<CRecEvent> moveEvent(const Command& command, std::string_view args)
{
    auto event = makeEvent(command);
    const std::size_t comma = args.find(',');
    // Without a comma the whole argument is read as x, and y stays 0.
    event->m_nParam1 = coordinate(args.substr(0, comma));
    if (comma != std::string_view::npos)
        event->m_nParam2 = coordinate(args.substr(comma + 1));
    return event;
}

std::unique_ptr<CRecEvent> lineEvent(std::string_view line)
{
    // A line without a blank, an empty one included, is skipped silently, even if it is a
    // command's name. The line's newline stays at the end of the arguments, where the number
    // readers stop before it.
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos)
        return nullptr;
    const std::string_view name = line.substr(0, blank);
    const std::string_view args = line.substr(blank + 1);
    const auto command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                      [name](const Command& c) { return equalsNoCase(c.name, name); });
    if (command == std::end(kCommands)) {
        AfxMessageBox(gbk::toUtf8(args));
        return nullptr;
    }
    switch (command->type) {
    case CRecEvent::MoveTo: return moveEvent(*command, args);
    case CRecEvent::KeyDown:
    case CRecEvent::KeyUp: return keyEvent(*command, args);
    case CRecEvent::InputFocus: return inputEvent(*command, args);
    default: {
        // The remaining commands carry a single number, stored in the second parameter: "Delay
        // 500" leaves m_nParam1 at 0 and sets m_nParam2 to 500.
        auto event = makeEvent(*command);
        event->m_nParam2 = leadingInt(args);
        return event;
    }
    }
}

}  // namespace

std::string keyName(int code)
{
    for (const KeyName& key : kKeyNames)
        if (key.code == code)
            return std::string(key.name);
    // The function keys F1 to F12 have the codes 112 to 123, so 116 gives F5.
    if (code >= 112 && code <= 123)
        return "F" + std::to_string(code - 111);
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z'))
        return std::string(1, char(code));
    return {};
}

int keyCode(std::string_view name)
{
    for (const KeyName& key : kKeyNames)
        if (equalsNoCase(key.name, name))
            return key.code;
    // Needs at least two characters, so that a plain F falls through to the single-character rule
    // and gives the letter's code, 70.
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        const std::string_view digits = name.substr(1);
        if (std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
            const int n = leadingInt(digits);
            // F5 gives 116. F05 and F13 are refused here and, being longer than one character, end
            // up as 0.
            if (n >= 1 && n <= 12 && digits[0] != '0')
                return 111 + n;
        }
    }
    if (name.size() == 1)
        return static_cast<unsigned char>(name[0]);
    return 0;
}

std::vector<std::unique_ptr<CRecEvent>> parse(std::string_view bytes)
{
    std::vector<std::unique_ptr<CRecEvent>> events;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t newline = bytes.find('\n', pos);
        // The newline belongs to the piece it ends, so each round moves on by at least one byte. A
        // line of 3000 bytes comes as pieces of 1022, 1022 and 956.
        const std::size_t lineEnd = newline == std::string_view::npos ? bytes.size() : newline + 1;
        const std::size_t pieceEnd = std::min(lineEnd, pos + kLinePiece);
        if (auto event = lineEvent(bytes.substr(pos, pieceEnd - pos)))
            events.push_back(std::move(event));
        pos = pieceEnd;
    }
    return events;
}

}  // namespace slidescript
