#pragma once
// A question with a source played on roads derived from its class alone, on one input route: a fresh
// question on frame 1, the first methods of the steps that lead to a frame (kit::pathTo), a judge's own
// actions derived and played until it answers (coursegen::followJudge, as the course build's demonstration
// does), and actions in the question sources' grammar played on from where the road left the pointer.
#include "SourcedQuestion.h"

#include "CQuestion.h"
#include "Derivation.h"
#include "Gbk.h"
#include "JudgeActions.h"
#include "SlideScript.h"

#include <stdexcept>

namespace roads {

using sourced::Pairs;
using testsupport::InputRoute;

class QuestionRoad : public sourced::SourcedQuestion {
protected:
    // A fresh question on frame 1, with no records.
    CQuestion& fresh()
    {
        delete g_pCurTM;
        g_pCurTM = nullptr;
        g_pCurFrame = nullptr;
        forgetRecords();
        auto* question = dynamic_cast<CQuestion*>(&start(m_number));
        if (!question)
            throw std::runtime_error("not written on the kit");
        return *question;
    }

    void play(CQuestion& question, const std::string& lines)
    {
        demo::replay(m_host, question, slidescript::parse(gbk::fromUtf8(lines)), m_route);
    }

    // Plays one action on from where the road left the pointer.
    void act(CQuestion& question, const std::string& action)
    {
        std::string error;
        const std::size_t before = m_script.size();
        ASSERT_TRUE(coursegen::expandAction(m_source, question.m_nCurFrame, action, m_script, error)) << error;
        play(question, m_script.substr(before));
    }

    // Derives and plays the judge's actions until the judge has recorded, as the course build's
    // demonstration does, the pointer travelling on from where the road left it; false with the reason when
    // the manifest tells no way.
    bool settle(CQuestion& question, int frame, std::size_t index, std::string& why)
    {
        const std::size_t before = recorded().size();
        return coursegen::followJudge(
            m_source, question, frame, index, m_script,
            [&](const std::string& lines) { play(question, lines); },
            [&] { return g_pCurTM != &question || question.m_nCurFrame != frame || recorded().size() != before; },
            why);
    }

    // Opens the way to the judged item of the frame's judge `index`, as the learner does before picking it
    // (a drop-down, a sub-menu); false when the road leaves the frame first.
    bool openTo(CQuestion& question, int frame, std::size_t index, const CWnd* judged)
    {
        if (judged->IsWindowVisible())
            return true;
        std::string why;
        const bool opened = coursegen::followJudge(
            m_source, question, frame, index, m_script, [&](const std::string& lines) { play(question, lines); },
            [&] { return question.m_nCurFrame != frame || judged->IsWindowVisible(); }, why);
        return opened && question.m_nCurFrame == frame;
    }

    // Plays the first methods from frame 1 to `frame`; the pairs they record.
    Pairs reach(CQuestion& question, const kit::Manifest& scouted, int frame)
    {
        Pairs expected;
        for (const auto& [step, index] : kit::pathTo(scouted, frame, question.m_nFrameCount)) {
            std::string why;
            EXPECT_EQ(question.m_nCurFrame, step);
            if (question.m_nCurFrame != step || !settle(question, step, index, why)) {
                ADD_FAILURE() << "on the way, frame " << step << " judge " << index + 1 << ": " << why << '\n' << m_script;
                return {};
            }
            expected.emplace_back(step, scouted.judges.at(step).at(index).method);
        }
        return expected;
    }

    // Question `number` fresh and played on its first methods to `frame`, its judges read off a scout with
    // every frame set up; the pairs recorded on the way in `expected`, if asked.
    CQuestion& reachedFresh(int number, int frame, Pairs* expected = nullptr)
    {
        load(number);
        CQuestion& scout = fresh();
        scout.SetupAllFrames();
        const kit::Manifest scouted = scout.manifest();
        m_script.clear();
        CQuestion& question = fresh();
        Pairs pairs = reach(question, scouted, frame);
        if (expected)
            *expected = std::move(pairs);
        return question;
    }

    std::string m_script;  // the road played so far, as script lines
    InputRoute m_route { InputRoute::Synthetic };
};

}  // namespace roads
