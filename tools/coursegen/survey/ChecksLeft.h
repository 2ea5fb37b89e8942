#pragma once
// The check boxes and radio buttons of a frame as its step leaves them: what the judges of the step's first
// way want ticked or cleared. A child dialog the step opens stands over them so; the course build sets them
// while it takes their looks and puts them back for the demonstration.
//
//     const coursegen::ChecksLeft left(question.manifest(), frame);
//     grab the controls' looks;   // ticked as the step leaves them
//     // out of scope: each holds what it held before
#include "Manifest.h"

#include <utility>
#include <vector>

class CButton;

namespace coursegen {

// What the judges of the step's first way ask of the learner on the frame, each single condition with its
// judge.
std::vector<std::pair<const kit::Satisfier*, const kit::Want*>> firstWayWants(const kit::Manifest& manifest, int frame);

// The buttons whose check the step's first way asks for, each once, with the state asked.
std::vector<std::pair<CButton*, int>> checksAsked(const kit::Manifest& manifest, int frame);

class ChecksLeft {
public:
    ChecksLeft(const kit::Manifest& manifest, int frame);
    ~ChecksLeft();
    ChecksLeft(const ChecksLeft&) = delete;
    ChecksLeft& operator=(const ChecksLeft&) = delete;

private:
    // Every button set, and the other radio buttons of a set one's group, with what each held.
    std::vector<std::pair<CButton*, int>> m_held;
};

}  // namespace coursegen
