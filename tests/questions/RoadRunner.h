#pragma once
// A road of a question's source played as a learner plays it (not as a demonstration): each step's action
// is expanded into demonstration steps and played on the chosen input route (DemoPlayer.h).
//
//     CFrameMgr& question = start(number);
//     std::optional<demo::Pairs> named = demo::runRoad(m_host, question, source, source.roads[0], route);
//     EXPECT_EQ(recordedPairs(), *named);
#include "DemoPlayer.h"

#include "Gbk.h"
#include "QuestionSource.h"
#include "SlideScript.h"

#include <optional>
#include <utility>
#include <vector>

namespace demo {

using Pairs = std::vector<std::pair<int, int>>;  // (frame, method)

// Plays `road` on `question`, which is current; before each step the question must stand on the frame the
// step names. The (frame, method) pairs the road names, in order; none, with a test failure added, when a
// step cannot be expanded or the question stands elsewhere.
inline std::optional<Pairs> runRoad(testsupport::TestHost& host, CFrameMgr& question,
                                    const coursegen::QuestionSource& source,
                                    const std::vector<coursegen::RoadStep>& road, InputRoute route)
{
    Pairs named;
    for (const coursegen::RoadStep& step : road) {
        std::string script, error;
        if (!coursegen::expandAction(source, step.frame, step.action, script, error)) {
            ADD_FAILURE() << step.action << ": " << error;
            return std::nullopt;
        }
        if (question.m_nCurFrame != step.frame) {
            ADD_FAILURE() << "before \"" << step.action << "\" the question stands on frame " << question.m_nCurFrame
                          << ", not " << step.frame;
            return std::nullopt;
        }
        replay(host, question, slidescript::parse(gbk::fromUtf8(script)), route);
        if (step.method)
            named.emplace_back(step.frame, step.method);
    }
    return named;
}

}  // namespace demo
