#include "FilmPace.h"

#include "DemoReplay.h"
#include "RecEvent.h"
#include "SlideScript.h"

#include <algorithm>
#include <cmath>

namespace coursegen {

namespace {

// The marker's growth before a press, as the program's replay shows it.
constexpr std::uint64_t kMarkerMs = std::size(DemoReplay::kMarkerRadii) * DemoReplay::kMarkerStepMs;
// A pause between two small moves shorter than this is the pointer's travel; a longer one, a rest.
constexpr std::uint64_t kTravelPauseMs = 100;
// The replay's travel, slowed so: about three times as long as a quick hand takes.
constexpr std::uint64_t kTravelSlowing = 3;

bool isType(const DemoStep* step, int type)
{
    return step && step->type == type;
}

// A step whose result the learner watches before the pointer moves on.
bool acts(const DemoStep& step)
{
    switch (step.type) {
    case CRecEvent::LeftClick:
    case CRecEvent::RightClick:
    case CRecEvent::LeftDoubleClick:
    case CRecEvent::LeftUp:
    case CRecEvent::RightUp:
    case CRecEvent::KeyUp:
    case CRecEvent::InputFocus:
    case CRecEvent::Goto: return true;
    default: return false;
    }
}

std::uint64_t travelMs(const DemoStep& from, const DemoStep& to, std::uint64_t replayed)
{
    const double pixels = std::hypot(double(to.param1 - from.param1), double(to.param2 - from.param2));
    const auto slowest = std::uint64_t(std::ceil(pixels * 1000.0 / kFilmPointerPixelsPerSecond));
    return std::max(replayed * kTravelSlowing, slowest);
}

// The film's length of a pause of `replayed` ms between `before` and `after` (either may be missing).
std::uint64_t pacedPause(const DemoStep* before, const DemoStep* after, std::uint64_t replayed)
{
    if (!before || !after)
        return replayed;
    if (isType(before, CRecEvent::MoveTo) && isType(after, CRecEvent::MoveTo) && replayed < kTravelPauseMs)
        return travelMs(*before, *after, replayed);
    if (pressesButton(*after)) {
        if (pressesButton(*before))
            return replayed;  // a quick run of clicks
        const std::uint64_t marker = replayStepMs(*after);
        return std::max(replayed, kFilmRestMs > marker ? kFilmRestMs - marker : 0);
    }
    if (isType(after, CRecEvent::LeftUp) || isType(after, CRecEvent::RightUp))
        return std::max(replayed, kFilmDropRestMs);
    // Typed words, and keys struck one after another (a name deleted, a list walked with the arrow keys), at
    // a person's typing pace; what they did holds once the pointer moves on.
    // (The replay's lead before each key stands for a hand's travel, which a typist does not make.)
    if (isType(before, CRecEvent::InputFocus) && isType(after, CRecEvent::InputFocus))
        return std::max(replayed, kFilmTypeCharMs);
    if (isType(before, CRecEvent::KeyUp) && isType(after, CRecEvent::KeyDown))
        return kFilmTypeCharMs;
    if (acts(*before))
        return std::max(replayed, kFilmHoldMs);
    if (isType(after, CRecEvent::KeyDown) || isType(after, CRecEvent::InputFocus))
        return std::max(replayed, kFilmRestMs);
    if (isType(before, CRecEvent::MoveTo) && isType(after, CRecEvent::MoveTo))
        return std::max(replayed, kFilmRestMs);  // resting on an entry that opens its sub-menu
    return replayed;
}

// A key struck, or words typed, straight after a key's release or other words, with no pause between them
// in the script (Ctrl let go and held again for a second pick): the hand still takes a typist's moment.
bool struckStraightAfterAnother(const DemoStep* before, const DemoStep& step)
{
    const bool strikes = isType(&step, CRecEvent::KeyDown) || isType(&step, CRecEvent::InputFocus);
    return strikes && (isType(before, CRecEvent::KeyUp) || isType(before, CRecEvent::InputFocus));
}

}  // namespace

std::vector<DemoStep> demonstrationSteps(std::string_view script)
{
    std::vector<DemoStep> steps;
    for (const auto& event : slidescript::parse(script))
        steps.push_back({event->m_nType, event->m_nParam1, event->m_nParam2, event->m_pszText});
    return steps;
}

std::uint64_t replayStepMs(const DemoStep& step)
{
    switch (step.type) {
    case CRecEvent::Delay: return std::uint64_t(std::max(step.param2, 0));
    case CRecEvent::LeftDown:
    case CRecEvent::RightDown:
    case CRecEvent::LeftClick: return kMarkerMs;
    case CRecEvent::LeftDoubleClick: return kMarkerMs + DemoReplay::kDoubleClickGapMs;
    default: return 0;
    }
}

bool pressesButton(const DemoStep& step)
{
    switch (step.type) {
    case CRecEvent::LeftDown:
    case CRecEvent::RightDown:
    case CRecEvent::LeftClick:
    case CRecEvent::RightClick:
    case CRecEvent::LeftDoubleClick: return true;
    default: return false;
    }
}

std::vector<std::uint64_t> filmPace(const std::vector<DemoStep>& steps)
{
    std::vector<std::uint64_t> ms;
    ms.reserve(steps.size());
    for (std::size_t k = 0; k < steps.size(); ++k)
        ms.push_back(struckStraightAfterAnother(k > 0 ? &steps[k - 1] : nullptr, steps[k]) ? kFilmTypeCharMs : replayStepMs(steps[k]));
    for (std::size_t first = 0; first < steps.size();) {
        if (steps[first].type != CRecEvent::Delay) {
            ++first;
            continue;
        }
        std::size_t end = first;
        std::uint64_t replayed = 0;
        while (end < steps.size() && steps[end].type == CRecEvent::Delay)
            replayed += ms[end++];
        const DemoStep* before = first > 0 ? &steps[first - 1] : nullptr;
        const DemoStep* after = end < steps.size() ? &steps[end] : nullptr;
        ms[first] = pacedPause(before, after, replayed);
        std::fill(ms.begin() + std::ptrdiff_t(first) + 1, ms.begin() + std::ptrdiff_t(end), 0);
        first = end;
    }
    return ms;
}

}  // namespace coursegen
