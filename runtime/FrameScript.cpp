/*
 * Turns the text values of a question's frame script into colours, rectangles, figures and item
 * lists. CFrameMgr::ReadFrameScript passes in one value at a time, and BuildFrames later hands the
 * stored focus text to parseFocus. Small scanners take the text and a position, move the position
 * past what they matched and leave it alone on failure; the parsers chain them. Malformed text is
 * not reported: a list parser returns the entries completed before the break, while parseFocus
 * skips a broken figure that has its ">" and goes on. No state is kept between calls.
 */
#include "FrameScript.h"

#include "DBImage.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>

namespace framescript {

namespace {

// One "%d" at `pos`: blanks skipped, an optional sign, at least one digit. Values beyond int saturate, as
// the classic scanners' conversions do.
std::optional<int> scanInt(std::string_view text, std::size_t& pos)
{
    std::size_t p = pos;
    while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p])))
        ++p;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-'))
        negative = text[p++] == '-';
    const std::size_t digits = p;
    long long value = 0;
    while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p]))) {
        // Growth stops once the value is past INT_MAX, so long long cannot overflow, yet the
        // remaining digits are still consumed: "99999999999" reads as INT_MAX with the position
        // after its last digit.
        if (value <= INT_MAX)
            value = value * 10 + (text[p] - '0');
        ++p;
    }
    if (p == digits)
        return std::nullopt;
    // The caller's position moves only now, so a failed scan consumes neither blanks nor a lone
    // sign.
    pos = p;
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

// Coordinates are added to window positions afterwards; a value clamped only to the int range would
// overflow there.
constexpr int kMaxCoordinate = 32767;

std::optional<int> scanCoordinate(std::string_view text, std::size_t& pos)
{
    const std::optional<int> value = scanInt(text, pos);
    if (!value)
        return std::nullopt;
    return std::clamp(*value, -kMaxCoordinate, kMaxCoordinate);
}

// Blanks are not skipped here, only in scanInt: "1, 2" scans as two values, but "1 ,2" stops at
// the blank before the comma.
bool expect(std::string_view text, std::size_t& pos, char c)
{
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

// "(r,g,b)" at `pos`, each component keeping its low 8 bits; pos ends after ")".
std::optional<COLORREF> scanColour(std::string_view text, std::size_t& pos)
{
    std::size_t p = pos;
    if (!expect(text, p, '('))
        return std::nullopt;
    int rgb[3] {};
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> value = scanInt(text, p);
        if (!value || !expect(text, p, i < 2 ? ',' : ')'))
            return std::nullopt;
        rgb[i] = *value;
    }
    pos = p;
    return RGB(rgb[0], rgb[1], rgb[2]);
}

// A figure from `lt` (its "<"); pos ends after its last value. Nothing when the grammar breaks before the
// count.
std::optional<Figure> scanFigure(std::string_view text, std::size_t lt, std::size_t& pos)
{
    std::size_t p = lt + 1;
    const std::optional<COLORREF> colour = scanColour(text, p);
    if (!colour)
        return std::nullopt;
    p = text.find(',', p);  // the label runs to the first comma after ")"
    if (p == std::string_view::npos)
        return std::nullopt;
    ++p;
    // The count is not clamped like a coordinate. A huge one is harmless, because the loop below
    // ends at the first missing value; zero or less reads no values and gives a figure without
    // points.
    const std::optional<int> count = scanInt(text, p);
    if (!count || !expect(text, p, ','))
        return std::nullopt;
    std::vector<int> values;
    for (int i = 0; i < *count; ++i) {
        if (i > 0 && !expect(text, p, ','))
            break;
        const std::optional<int> value = scanCoordinate(text, p);
        if (!value)
            break;
        values.push_back(*value);
    }
    Figure figure;
    figure.color = *colour;
    // The stated count picks the shape, not the number of values found. "4,10,20,30" becomes the
    // rectangle (10,20,30,0), and two points cannot be written as a polyline because their count
    // is also 4.
    if (*count == 4) {
        values.resize(4, 0);
        figure.rect = CRect(values[0], values[1], values[2], values[3]);
    } else {
        figure.kind = 1;
        // Values pair up as x,y and an odd last one is dropped; comparing i + 1 also keeps an
        // empty list from being indexed.
        for (std::size_t i = 0; i + 1 < values.size(); i += 2)
            figure.points.emplace_back(values[i], values[i + 1]);
    }
    pos = p;
    return figure;
}

}  // namespace

// Values that are missing or follow a break stay 0, so "12" read as a pair gives {12, 0} and an
// empty text gives {0, 0}.
template <std::size_t N>
std::array<int, N> scanInts(std::string_view text)
{
    std::array<int, N> values {};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0 && !expect(text, pos, ','))
            break;
        const std::optional<int> value = scanCoordinate(text, pos);
        if (!value)
            break;
        values[i] = *value;
    }
    return values;
}

// The template body is visible only in this source file, so a size used elsewhere needs its own
// instantiation here or it will not link.
template std::array<int, 2> scanInts<2>(std::string_view);
template std::array<int, 4> scanInts<4>(std::string_view);

HintLine parseHintLine(std::string_view value)
{
    HintLine line;
    std::size_t pos = 0;
    // Colour and text are read independently: with a malformed colour the line keeps its initial
    // one, and the text is still looked for.
    if (const std::optional<COLORREF> colour = scanColour(value, pos))
        line.color = *colour;
    const std::size_t close = value.find(')');
    if (close == std::string_view::npos)
        return line;
    // Searching from the ")" skips the commas inside the colour. Later commas belong to the text:
    // "(255,0,0)a,b,c" yields "b,c".
    const std::size_t comma = value.find(',', close);
    if (comma != std::string_view::npos)
        line.text = std::string(value.substr(comma + 1));
    return line;
}

std::vector<Figure> parseFocus(std::string_view text)
{
    std::vector<Figure> figures;
    std::size_t pos = 0;
    while (true) {
        const std::size_t lt = text.find('<', pos);
        if (lt == std::string_view::npos)
            break;
        std::size_t end = lt + 1;
        // On success end lies past the last value, so a ">" inside the label does not close the
        // figure. On failure end is still just after "<", and the nearest ">" is where the search
        // resumes.
        std::optional<Figure> figure = scanFigure(text, lt, end);
        // The next figure is looked for from this one's ">"; a figure that never closes ends the text.
        const std::size_t gt = text.find('>', end);
        if (gt == std::string_view::npos)
            break;
        if (figure)
            figures.push_back(std::move(*figure));
        pos = gt;
    }
    return figures;
}

// Reads "l,t,r,b;l,t,r,b". An incomplete rectangle is dropped along with everything after it:
// "1,2,3,4;5,6" gives one rectangle. A trailing ";" is accepted.
std::vector<CRect> parseRects(std::string_view text)
{
    std::vector<CRect> rects;
    std::size_t pos = 0;
    while (pos < text.size()) {
        int values[4] {};
        for (int i = 0; i < 4; ++i) {
            const std::optional<int> value = scanCoordinate(text, pos);
            if (!value || (i < 3 && !expect(text, pos, ',')))
                return rects;
            values[i] = *value;
        }
        rects.emplace_back(values[0], values[1], values[2], values[3]);
        if (!expect(text, pos, ';'))
            break;
    }
    return rects;
}

// Reads "stem,picture,x,y" with an optional ",name", items parted by ";". The stem is normalised
// with LowerName, while the picture name is kept as written.
std::vector<HeldItem> parseHeldItems(std::string_view text)
{
    std::vector<HeldItem> items;
    std::size_t pos = 0;
    // A name runs to the next comma; it must not be empty.
    const auto name = [&text, &pos]() -> std::optional<std::string> {
        const std::size_t comma = text.find(',', pos);
        if (comma == std::string_view::npos || comma == pos)
            return std::nullopt;
        std::string read(text.substr(pos, comma - pos));
        pos = comma + 1;
        return read;
    };
    while (pos < text.size()) {
        const std::optional<std::string> stem = name();
        const std::optional<std::string> picture = stem ? name() : std::nullopt;
        if (!picture)
            return items;
        const std::optional<int> x = scanCoordinate(text, pos);
        if (!x || !expect(text, pos, ','))
            return items;
        const std::optional<int> y = scanCoordinate(text, pos);
        if (!y)
            return items;
        HeldItem item {CDBImage::LowerName(*stem), *picture, CPoint(*x, *y)};
        if (expect(text, pos, ',')) {
            // This last field runs to the ";" or the end of the text, so it may contain commas;
            // min turns a failed find into the text's length.
            const std::size_t end = std::min(text.find(';', pos), text.size());
            item.name = std::string(text.substr(pos, end - pos));
            pos = end;
        }
        items.push_back(std::move(item));
        if (!expect(text, pos, ';'))
            break;
    }
    return items;
}

std::vector<NamedArea> parseNamedAreas(std::string_view text)
{
    std::vector<NamedArea> areas;
    std::size_t pos = 0;
    while (pos < text.size()) {
        int values[4] {};
        for (int& value : values) {
            const std::optional<int> read = scanCoordinate(text, pos);
            // Unlike in parseRects, the fourth number needs a comma too, since the name follows
            // it. That name may hold commas but must not be empty.
            if (!read || !expect(text, pos, ','))
                return areas;
            value = *read;
        }
        const std::size_t end = std::min(text.find(';', pos), text.size());
        if (end == pos)
            return areas;
        areas.push_back({CRect(values[0], values[1], values[2], values[3]), std::string(text.substr(pos, end - pos))});
        pos = end;
        if (!expect(text, pos, ';'))
            break;
    }
    return areas;
}

std::vector<ChosenItem> parseChosenItems(std::string_view text)
{
    std::vector<ChosenItem> items;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find(';', pos), text.size());
        const std::string_view item = text.substr(pos, end - pos);
        const std::size_t comma = item.find(',');
        if (comma == 0 || comma == std::string_view::npos)
            break;
        const std::string_view mark = item.substr(comma + 1);
        ChosenItem chosen { CDBImage::LowerName(std::string(item.substr(0, comma))) };
        if (mark == "entry")
            chosen.mark = ChosenItem::Mark::Entry;
        else if (mark == "tick")
            chosen.mark = ChosenItem::Mark::Tick;
        else if (mark != "cell" && mark != "button")
            break;
        items.push_back(std::move(chosen));
        // After the last item this can be one past the text's length, which the loop condition
        // catches before substr is called.
        pos = end + 1;
    }
    return items;
}

}  // namespace framescript
