#pragma once
// The actions that satisfy one judge of a question played live, derived from its class (kit::actionsToward)
// round after round (a round may only open a menu), each written as demonstration script lines after
// `script` and played at once, the pointer travelling as a hand does among the open windows. The course
// build's demonstration and the tests' derived roads both go this one way.
//
//     std::string script, why;
//     coursegen::followJudge(source, question, frame, index, script, play, arrived, why);
#include "WinTypes.h"

#include <cstddef>
#include <functional>
#include <string>

class CQuestion;

namespace coursegen {

struct QuestionSource;

// `play(lines)` plays script lines on the question's current frame; `arrived()` tells whether the judge has
// answered (the frame left, the method recorded). False with the reason when the class tells no way or its
// actions leave the frame as it was.
bool followJudge(const QuestionSource& source, CQuestion& question, int frame, std::size_t index, std::string& script,
                 const std::function<void(const std::string& lines)>& play, const std::function<bool()>& arrived,
                 std::string& why);

}  // namespace coursegen
