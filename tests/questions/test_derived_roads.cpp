// Every question with a question source, played on roads derived from its class alone: one road per judge
// (the first methods of the steps before it, then the judge's own action, placed where the live windows
// stand) records exactly its methods and shows the frame the judge leads to; and on every frame a click off
// every judged place changes nothing; through the platform's synthetic input and through what Qt delivers
// from the window system. The source gives the class what it asks for: hint lines, hot spots, pictures.
#include "QuestionRoad.h"

#include "CQuestion.h"
#include "Derivation.h"
#include "Figure.h"
#include "FrameInfo.h"
#include "FrameScreens.h"
#include "HelpDlg.h"
#include "support/HtmlEngineAtStart.h"

#include <algorithm>
#include <set>

namespace {

using roads::Pairs;
using testsupport::InputRoute;

class DerivedRoad : public roads::QuestionRoad, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        QuestionRoad::SetUp();
        load(GetParam());
    }

    void everyJudgeRecordsItsMethodAndLeadsWhereItSays();
    void aClickOffEveryJudgedPlaceChangesNothing();
};

void DerivedRoad::everyJudgeRecordsItsMethodAndLeadsWhereItSays()
{
    CQuestion& scout = fresh();
    scout.SetupAllFrames();
    const kit::Manifest scouted = scout.manifest();
    const int frameCount = scout.m_nFrameCount;
    for (const auto& [frame, judges] : scouted.judges) {
        if (frame != 1 && kit::pathTo(scouted, frame, frameCount).empty())
            continue;  // no judge leads there: nothing a learner can reach
        for (std::size_t index = 0; index < judges.size(); ++index) {
            SCOPED_TRACE("frame " + std::to_string(frame) + " judge " + std::to_string(index + 1));
            m_script.clear();
            CQuestion& question = fresh();
            Pairs expected = reach(question, scouted, frame);
            if (question.m_nCurFrame != frame)
                continue;
            std::string why;
            ASSERT_TRUE(settle(question, frame, index, why)) << why << '\n' << m_script;
            expected.emplace_back(frame, judges[index].method);
            EXPECT_EQ(recorded(), expected) << m_script;
            EXPECT_EQ(question.m_nCurFrame, kit::landingOf(judges[index], frame, frameCount)) << m_script;
        }
    }
}

void DerivedRoad::aClickOffEveryJudgedPlaceChangesNothing()
{
    CQuestion& scout = fresh();
    scout.SetupAllFrames();
    const kit::Manifest scouted = scout.manifest();
    const int frameCount = scout.m_nFrameCount;  // the scout is gone once the first probe starts
    for (int frame = 1; frame < frameCount; ++frame) {
        if (frame != 1 && kit::pathTo(scouted, frame, frameCount).empty())
            continue;
        SCOPED_TRACE("frame " + std::to_string(frame));
        m_script.clear();
        CQuestion& question = fresh();
        const Pairs expected = reach(question, scouted, frame);
        if (question.m_nCurFrame != frame)
            continue;
        const std::optional<CPoint> off = kit::freePoint(question);
        if (!off)
            continue;  // every point of the frame is judged
        act(question, "click " + std::to_string(off->x) + ',' + std::to_string(off->y));
        EXPECT_EQ(question.m_nCurFrame, frame) << "click at " << off->x << ',' << off->y;
        EXPECT_EQ(recorded(), expected) << "click at " << off->x << ',' << off->y;
    }
}

TEST_P(DerivedRoad, EveryJudgeRecordsItsMethodAndLeadsWhereItSays)
{
    everyJudgeRecordsItsMethodAndLeadsWhereItSays();
}

TEST_P(DerivedRoad, EveryJudgeRecordsItsMethodAndLeadsWhereItSaysThroughTheWindowSystem)
{
    m_route = InputRoute::QtEvents;
    everyJudgeRecordsItsMethodAndLeadsWhereItSays();
}

TEST_P(DerivedRoad, AClickOffEveryJudgedPlaceChangesNothing)
{
    aClickOffEveryJudgedPlaceChangesNothing();
}

TEST_P(DerivedRoad, AClickOffEveryJudgedPlaceChangesNothingThroughTheWindowSystem)
{
    m_route = InputRoute::QtEvents;
    aClickOffEveryJudgedPlaceChangesNothing();
}

// Where a frame's hint box stands, in its client coordinates.
CRect hintBoxOf(const CFrameInfo& info)
{
    const CSize size = CHelpDlg::HintSize(info);
    return CRect(CPoint(info.m_helpInfo.m_rcHint[0], info.m_helpInfo.m_rcHint[1]), size);
}

// The places a judge watches, in the frame's client coordinates: the middle of its window or hot spot, else
// where its press, drag or selection starts and where it ends.
std::vector<CPoint> watchedPlaces(const CFrame& frame, const kit::Satisfier& judge)
{
    auto middle = [](const kit::Area& area) { return CPoint((area.left + area.right) / 2, (area.top + area.bottom) / 2); };
    if (judge.window) {
        CRect rect;
        judge.window->GetWindowRect(&rect);
        frame.ScreenToClient(&rect);
        return {rect.CenterPoint()};
    }
    if (judge.figure >= 0 && judge.figure < int(frame.m_arHotSpots.size()))
        return {frame.m_arHotSpots[std::size_t(judge.figure)]->m_rect.CenterPoint()};
    std::vector<CPoint> places;
    if (judge.area && judge.area->coords == kit::Coords::Frame)
        places.push_back(middle(*judge.area));
    if (judge.act == kit::Act::Select || judge.act == kit::Act::Draw)
        places.push_back(judge.from);
    if (judge.act == kit::Act::Drag || judge.act == kit::Act::Select || judge.act == kit::Act::Draw)
        places.push_back(middle(judge.target));
    return places;
}

// What the frame script and the archive give the class: a hint line for every method its judges record,
// every hot spot it tests, every picture it loads; and a hint box clear of every place a judge watches
// (the middle of its window or hot spot, the ends of its drag), where a learner (and the demonstration,
// which shows the hint box) acts.
TEST_P(DerivedRoad, TheContentHoldsWhatTheClassAsks)
{
    CQuestion& question = fresh();
    question.SetupAllFrames();
    // A hint box the learner reads stays on the screen and off the program's status bar.
    const CRect screen(0, 0, coursegen::kFrameScreenWidth, coursegen::kStatusBarTop);
    for (const CFrameInfo* info : question.m_arFrames)
        if (!info->m_helpInfo.m_arLines.empty()) {
            const CRect hint = hintBoxOf(*info);
            CRect inside;
            inside.IntersectRect(hint, screen);
            EXPECT_EQ(inside, hint) << "frame " << info->m_nFrame << ": the hint box " << hint.left << ',' << hint.top
                                    << ',' << hint.Width() << ',' << hint.Height() << " leaves the screen above the bar";
        }
    for (const auto& [frame, judges] : question.manifest().judges) {
        const CFrameInfo* info = question.m_arFrames.at(std::size_t(frame - 1));
        if (info->m_helpInfo.m_arLines.empty())
            continue;
        const CRect hint = hintBoxOf(*info);
        for (const kit::Satisfier& judge : judges)
            for (const CPoint place : watchedPlaces(*info->m_pFrame, judge))
                EXPECT_FALSE(hint.PtInRect(place)) << "frame " << frame << ": the hint box at " << hint.left << ','
                                                   << hint.top << " covers a judged place at " << place.x << ',' << place.y;
    }
    std::set<std::string> pictures;
    for (const auto& picture : m_source.pictures)
        pictures.insert(picture.name);
    for (const auto& [frame, asked] : question.manifest().frames) {
        const coursegen::SourceFrame& source = m_source.frames.at(std::size_t(frame - 1));
        EXPECT_GE(int(source.methods.size()), question.manifest().methodCount(frame)) << "hint lines of frame " << frame;
        for (const int figure : asked.figures)
            EXPECT_LT(figure, int(source.spots.size())) << "hot spot of frame " << frame;
        for (const std::string& picture : asked.pictures)
            EXPECT_TRUE(pictures.count(picture)) << picture;
    }
}

INSTANTIATE_TEST_SUITE_P(Sourced, DerivedRoad, ::testing::ValuesIn(sourced::questionsWithSources()), sourced::questionName);

}  // namespace
