/*
 * Cuts single values out of a tagged line and converts them. The three finders return views into
 * the caller's line, so that text must outlive the result. An empty optional means no closed field
 * was found, while a field with nothing between tag and ">" gives an empty view. A found view can
 * go on to the number conversion or the trimming; only the lower-casing makes a copy.
 */
#include "TaggedFields.h"

#include <limits>

namespace fields {

namespace {

bool isSpace(char c)
{
    // Compares fixed ASCII characters, so neither the locale nor a GBK byte that is negative as a
    // char affects the result.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::optional<std::string_view> value(std::string_view line, std::string_view opening, std::size_t from)
{
    if (from > line.size())
        return std::nullopt;
    const std::size_t tag = line.find(opening, from);
    if (tag == std::string_view::npos)
        return std::nullopt;
    const std::size_t start = tag + opening.size();
    const std::size_t close = line.find('>', start);
    if (close == std::string_view::npos)
        return std::nullopt;
    return line.substr(start, close - start);
}

std::optional<std::string_view> valueToLastClose(std::string_view line, std::string_view opening)
{
    const std::size_t tag = line.find(opening);
    if (tag == std::string_view::npos)
        return std::nullopt;
    const std::size_t start = tag + opening.size();
    const std::size_t close = line.rfind('>');
    // In "a><x:5" with opening "<x:" the last ">" is at 1 but the value starts at 5: the field is
    // unclosed, and the subtraction below would wrap around.
    if (close == std::string_view::npos || close < start)
        return std::nullopt;
    return line.substr(start, close - start);
}

std::optional<std::string_view> valueAt(std::string_view line, std::string_view prefix, std::size_t skip)
{
    const std::size_t tag = line.find(prefix);
    if (tag == std::string_view::npos)
        return std::nullopt;
    // `skip` counts from the "<", not from the end of `prefix`: "<tm" with skip 6 on "<tmid:3001>"
    // yields "3001".
    const std::size_t start = tag + skip;
    if (start > line.size())
        return std::nullopt;
    const std::size_t close = line.find('>', start);
    if (close == std::string_view::npos)
        return std::nullopt;
    return line.substr(start, close - start);
}

std::int32_t toInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::int64_t magnitude = 0;
    // One above the largest int, 2147483648, so the smallest int still fits as a negated
    // magnitude. Clamping after each digit keeps the 64-bit product from overflowing however long
    // the number is.
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit)
            magnitude = limit;
    }
    const std::int64_t result = negative ? -magnitude : magnitude;
    // Only the positive side can still be out of range: "2147483648" becomes 2147483647, while
    // "-2147483649" was already clamped to -2147483648.
    if (result > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(result);
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string asciiLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace fields
