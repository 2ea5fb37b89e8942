#include "Gbk.h"

#include <cerrno>
#include <iconv.h>
#include <algorithm>
#include <memory>

namespace {

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle openConverter(const char* to, const char* from)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return nullptr;
    return IconvHandle(cd);
}

// Converts as much as it can; an unconvertible or invalid sequence is replaced and skipped byte-wise,
// so one bad byte in a catalogue line never loses the rest of the line.
std::string convert(const char* to, const char* from, std::string_view in, std::string_view replacement,
                    bool* ok)
{
    if (ok)
        *ok = true;
    IconvHandle cd = openConverter(to, from);
    if (!cd) {
        if (ok)
            *ok = false;
        return std::string(in);
    }
    std::string out;
    out.reserve(in.size() * 2);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[4096];
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        size_t r = iconv(static_cast<iconv_t>(cd.get()), &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, size_t(dst - buffer));
        if (r == size_t(-1)) {
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL (truncated sequence at the end): replace one byte and go on.
            if (ok)
                *ok = false;
            out.append(replacement);
            ++src;
            --srcLeft;
            iconv(static_cast<iconv_t>(cd.get()), nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

// The length of the character at the start of `text`: its lead byte's length, but never past a byte that
// is not a continuation byte, so a broken sequence costs only its own bytes and not the text after it.
size_t utf8CharLength(std::string_view text)
{
    unsigned char c = static_cast<unsigned char>(text[0]);
    size_t expected = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    size_t len = 1;
    while (len < expected && len < text.size() && (static_cast<unsigned char>(text[len]) & 0xC0) == 0x80)
        ++len;
    return len;
}

// Plain ASCII is the same in both encodings; most catalogue and settings text is, and needs no converter.
bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

namespace gbk {

std::string toUtf8(std::string_view gbkBytes, bool* ok)
{
    if (isAscii(gbkBytes)) {
        if (ok)
            *ok = true;
        return std::string(gbkBytes);
    }
    return convert("UTF-8", "GBK", gbkBytes, "\xEF\xBF\xBD", ok);
}

std::string fromUtf8(std::string_view utf8, bool* ok)
{
    if (isAscii(utf8)) {
        if (ok)
            *ok = true;
        return std::string(utf8);
    }
    bool wholeOk = true;
    std::string out = convert("GBK", "UTF-8", utf8, "?", &wholeOk);
    if (ok)
        *ok = wholeOk;
    if (wholeOk)
        return out;
    // An unrepresentable character must yield exactly one '?', not one per byte: convert character by
    // character. Only text that failed as a whole takes this slower road.
    out.clear();
    for (size_t i = 0; i < utf8.size();) {
        size_t len = utf8CharLength(utf8.substr(i));
        bool charOk = true;
        std::string one = convert("GBK", "UTF-8", utf8.substr(i, len), "", &charOk);
        out += charOk ? one : std::string("?");
        i += len;
    }
    return out;
}

}  // namespace gbk
