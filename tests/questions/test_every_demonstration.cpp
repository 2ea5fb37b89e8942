// Every question class that is registered has a sample archive whose demonstration solves it: replayed
// through synthetic input, as the demonstration plays, and through what Qt delivers from the window system,
// as a learner doing the same would, the question's own judges carry it to its last frame.
#include "DemoPlayer.h"
#include "QuestionFixture.h"

#include "support/HtmlEngineAtStart.h"

namespace {

class EveryDemonstration : public QuestionTest, public ::testing::WithParamInterface<int> {
protected:
    void solve(testsupport::InputRoute route)
    {
        const int number = GetParam();
        ASSERT_TRUE(installBuiltArchive(number)) << "no sample archive for " << number;
        addRecord(number);
        CFrameMgr& question = start(number, true);
        ASSERT_GE(question.m_nFrameCount, 2);
        question.LoadSlideScript();
        ASSERT_FALSE(question.m_arRecEvents.empty()) << "no demonstration script";
        demo::play(m_host, question, route);
        EXPECT_EQ(question.m_nCurFrame, question.m_nFrameCount);
    }
};

TEST_P(EveryDemonstration, SolvesItsQuestion)
{
    solve(testsupport::InputRoute::Synthetic);
}

TEST_P(EveryDemonstration, SolvesItsQuestionThroughTheWindowSystem)
{
    solve(testsupport::InputRoute::QtEvents);
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryDemonstration, ::testing::ValuesIn(registeredQuestions()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Q" + std::to_string(info.param); });

}  // namespace
