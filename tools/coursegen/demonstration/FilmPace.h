#pragma once
// A demonstration played at a pace a learner follows, for the video lessons. The program's replay moves
// as a quick hand does (its script: QuestionSource.h's expandAction); a film of it stretches the script's
// pauses, each by what it stands for:
//   - the pointer's travel between two of its small moves: never faster than kFilmPointerPixelsPerSecond;
//   - the pointer at rest on what it presses next (or on an entry that opens a sub-menu): at least
//     kFilmRestMs from its arrival to the press, the replay's growing marker included, long enough to read
//     the item's name in its tip;
//   - what a press, a release, a key or typed words did: at least kFilmHoldMs before the pointer moves on;
//   - typed words, and keys struck one after another: a character or a key every kFilmTypeCharMs;
//   - the moment before a key is pressed: kFilmRestMs, for the caption to name it.
// The clicks of a quick run (a triple click) keep their own pace. Every pause lasts at least as long as the
// replay's, but for the lead the replay gives a key struck after another, which a typist does not take.
#include "DemoStep.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace coursegen {

inline constexpr std::uint64_t kFilmRestMs = 1500;
inline constexpr std::uint64_t kFilmHoldMs = 2000;
inline constexpr std::uint64_t kFilmTypeCharMs = 400;
inline constexpr std::uint64_t kFilmDropRestMs = 1000;  // a dragged thing held over its place before the release
inline constexpr int kFilmPointerPixelsPerSecond = 800;

// The steps of a demonstration script (its bytes as an archive holds them, GBK), as the replay reads them.
std::vector<DemoStep> demonstrationSteps(std::string_view script);

// How long the program's replay spends on one step: a pause its length, a press the marker's growth before it.
std::uint64_t replayStepMs(const DemoStep& step);

// How long a film spends on each step of `steps`: a pause as paced above (the whole pause between two other
// steps stands in the first of its pauses, the rest take none), every other step as the replay takes it but a
// key or words struck straight after a key's release or other words, with no pause between: it waits
// kFilmTypeCharMs before it, as a press waits for its marker. The time of a step that is not a pause comes
// before what it does.
std::vector<std::uint64_t> filmPace(const std::vector<DemoStep>& steps);

// Whether the step presses a mouse button (what the pointer rests on before it).
bool pressesButton(const DemoStep& step);

}  // namespace coursegen
