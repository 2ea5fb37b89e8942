// The frame script ".course.dat": the file read as its [Course] section, each frame's keys run through the
// value grammars as a question reads them, and the raw bytes through the same grammars.
#include "FuzzSupport.h"

#include "FrameScript.h"
#include "Globals.h"
#include "Profile.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Caps the frames read from one input, so a long script cannot slow a run; frames from the ninth
// on are not looked up.
constexpr int kFramesRead = 8;
constexpr int kMaxCoordinate = 32767;

std::string key(const char* format, int a, int b = 0)
{
    char text[48];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Aborts on a scanned number outside the range, which the fuzzer reports as a crash: 32767 passes,
// 32768 ends the run.
template <std::size_t N>
void checkInts(std::string_view text)
{
    for (int value : framescript::scanInts<N>(text)) {
        if (value < -kMaxCoordinate || value > kMaxCoordinate)
            std::abort();
    }
}

void checkGrammars(std::string_view text)
{
    checkInts<2>(text);
    checkInts<4>(text);
    framescript::parseHintLine(text);
    for (const framescript::Figure& figure : framescript::parseFocus(text)) {
        for (const CPoint& point : figure.points) {
            if (point.x < -kMaxCoordinate || point.x > kMaxCoordinate || point.y < -kMaxCoordinate ||
                point.y > kMaxCoordinate)
                std::abort();
        }
    }
}

}  // namespace

PELORIN_FUZZ_INITIALIZE_QT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The comma runs appFolder() first for its side effect: g_strAppPath must point at the scratch
    // folder before ContentPath is called. The path is then kept for later runs.
    static const std::string path = (fuzzsupport::appFolder(), Globals::ContentPath(".course.dat"));
    const std::string_view bytes = fuzzsupport::bytesOf(data, size);
    checkGrammars(bytes);

    fuzzsupport::writeFile(path, bytes);
    const ProfileSection script("Course", path);
    for (int j = 1; j <= kFramesRead; ++j) {
        // Frames count up from 1 without gaps: with only backG_1 and backG_3 present, the loop
        // ends at 2 and frame 3 stays unread.
        if (script.GetString(key("backG_%d", j), "", 260).empty())
            break;
        checkGrammars(script.GetString(key("BGPos_%d", j), "", 260));
        checkGrammars(script.GetString(key("VGPos_%d", j), "", 260));
        checkGrammars(script.GetString(key("focus_%d", j), "", 260));
        checkGrammars(script.GetString(key("TISHI_%d", j), "", 260));
        const int lines = script.GetInt(key("TISHI_%d_LC", j), 0);
        // The count comes from the input, so it is capped at 16; zero or a negative count reads no
        // line.
        for (int k = 1; k <= std::min(lines, 16); ++k)
            checkGrammars(script.GetString(key("TISHI_%d_LINE_%d", j, k), "", 260));
    }
    return 0;
}
