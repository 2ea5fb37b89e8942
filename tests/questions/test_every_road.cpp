// Every question with a question source: each of its roads, replayed as a learner plays (not as a
// demonstration), records exactly the (frame, method) pairs the road names, in order, and never a method
// outside the frame's hint lines, both through the platform's synthetic input and through what Qt
// delivers from the window system; together the roads reach every method the question's judges record.
#include "SourcedQuestion.h"

#include "CQuestion.h"
#include "support/HtmlEngineAtStart.h"

#include <set>

namespace {

using demo::Pairs;
using sourced::questionsWithSources;
using testsupport::InputRoute;

class EveryRoad : public sourced::SourcedQuestionTest {
protected:
    void playEveryRoad(InputRoute route)
    {
        ASSERT_FALSE(m_source.roads.empty()) << "a question needs at least one road";
        for (std::size_t r = 0; r < m_source.roads.size(); ++r) {
            SCOPED_TRACE("road " + std::to_string(r + 1));
            forgetRecords();
            CFrameMgr& question = start(GetParam());
            if (const std::optional<Pairs> named = demo::runRoad(m_host, question, m_source, m_source.roads[r], route)) {
                EXPECT_EQ(question.m_nCurFrame, question.m_nFrameCount) << "the road ends on the last frame";
                EXPECT_EQ(recorded(), *named);
            }
            for (const std::string& text : boxTexts())
                EXPECT_EQ(text.find("方法越界"), std::string::npos) << text;
            delete g_pCurTM;  // the next road starts on a fresh question
            g_pCurTM = nullptr;
            g_pCurFrame = nullptr;
        }
    }
};

TEST_P(EveryRoad, RecordsExactlyItsMethods)
{
    playEveryRoad(InputRoute::Synthetic);
}

TEST_P(EveryRoad, RecordsExactlyItsMethodsThroughTheWindowSystem)
{
    playEveryRoad(InputRoute::QtEvents);
}

TEST_P(EveryRoad, TheRoadsReachEveryMethodTheJudgesRecordAndTheContentHoldsWhatTheClassAsks)
{
    auto* question = dynamic_cast<CQuestion*>(&start(GetParam()));
    ASSERT_NE(question, nullptr) << "written on the kit";
    question->SetupAllFrames();
    std::set<std::pair<int, int>> reached;
    for (const auto& road : m_source.roads)
        for (const coursegen::RoadStep& step : road)
            if (step.method)
                reached.emplace(step.frame, step.method);
    std::set<std::string> pictures;
    for (const auto& picture : m_source.pictures)
        pictures.insert(picture.name);
    for (const auto& [frame, asked] : question->manifest().frames) {
        const coursegen::SourceFrame& source = m_source.frames.at(std::size_t(frame - 1));
        for (const int method : asked.methods)
            EXPECT_TRUE(reached.count({frame, method})) << "frame " << frame << " method " << method << " has no road";
        EXPECT_GE(int(source.methods.size()), question->manifest().methodCount(frame)) << "hint lines of frame " << frame;
        for (const int figure : asked.figures)
            EXPECT_LT(figure, int(source.spots.size())) << "hot spot of frame " << frame;
        for (const std::string& picture : asked.pictures)
            EXPECT_TRUE(pictures.count(picture)) << picture;
    }
}

INSTANTIATE_TEST_SUITE_P(Sourced, EveryRoad, ::testing::ValuesIn(questionsWithSources()), sourced::questionName);

}  // namespace
