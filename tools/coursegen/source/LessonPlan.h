#pragma once
// A video lesson as the course build plans it from its teacher's source (LessonSource.h) and what the build
// made of its questions: every card and demonstration the film shows, in order, and how long each lasts.
// The build writes it into the build folder ("lessons/<file>.plan"), where the film is made from it and
// the tests read it:
//
//   1. the title card;
//   2. the opening card: what the feature does and when it is used;
//   3. each "where": a question's screen as its demonstration rests before a press, what the pointer rests
//      on circled, under its caption;
//   4. each way: a card naming it and why it is taken with the question's requirement, the question's first
//      frame under the requirement, its demonstration at a learner's pace (each step's script line with the
//      film's time it takes) under each step's caption, and the finished result held;
//   5. the summary card, with the numbers of the knowledge point's questions to practise.
#include "DemoStep.h"
#include "QuestionSource.h"
#include "WinTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace coursegen {

// Twice the player's 800 x 600, so that the film stays sharp where the player is scaled up.
inline constexpr int kFilmWidth = 1600;
inline constexpr int kFilmHeight = 1200;
// The frame's screen scaled to the film's width; the caption band takes the rest.
inline constexpr int kFilmScreenHeight = (kFrameScreenHeight * kFilmWidth + kFrameScreenWidth / 2) / kFrameScreenWidth;
inline constexpr int kFilmBandHeight = kFilmHeight - kFilmScreenHeight;

struct LessonPlan {
    // An enlarged view or a group's name tag the film lays over a screen beside a step: where it stands, as
    // drawn, and what it must leave in view there (film coordinates).
    struct Mark {
        enum class Kind { Inset, Tag };
        Kind kind { Kind::Inset };
        std::size_t step { 0 };   // of the way's or the where's steps
        CRect box;
        CRect target;             // what the pointer rests on
        std::vector<CRect> keep;  // what the step works on and what it changes
        bool operator==(const Mark&) const = default;
    };
    struct Where {
        int question { 0 };
        int press { 0 };
        std::vector<std::string> caption;
        std::uint64_t ms { 0 };
        std::vector<DemoStep> steps;        // the question's demonstration, played up to the press
        std::vector<std::uint64_t> stepMs;  // at the film's pace
        std::vector<Mark> marks;            // on its still
        std::string rests;                  // what the tip names where the pointer rests at the press
    };
    struct Way {
        int question { 0 };
        std::string name;
        std::string why;
        std::string requirement;
        std::vector<std::string> captions;  // per frame, the caption under its step ("" on the last)
        std::uint64_t cardMs { 0 };         // the card naming the way
        std::uint64_t introMs { 0 };        // the first frame under the requirement
        std::vector<DemoStep> steps;        // its demonstration's script
        std::vector<std::uint64_t> stepMs;  // the film's time each step takes (FilmPace.h)
        std::uint64_t holdMs { 0 };         // the finished result
        std::vector<Mark> marks;            // beside its steps
        // What the tip names at its first press on something the program names (a command, a tab, a menu's
        // item); a press on the slide's own content before it picks what to work on and is not looked for.
        std::string firstPress;

        std::uint64_t demonstrationMs() const;
    };

    std::string file;   // "ppt07.4.3.mp4"
    std::string title;  // "第4章第3讲 超链接与动作按钮"
    bool sound { true };
    std::uint64_t titleMs { 0 };
    std::vector<std::string> about;
    std::uint64_t aboutMs { 0 };
    std::vector<Where> wheres;
    std::vector<Way> ways;
    std::vector<std::string> remember;
    std::vector<std::string> practise;  // the questions' numbers as the lists show them: "1-3"
    std::uint64_t summaryMs { 0 };
    // The digests of the pictures and scripts the film plays (the questions' archives, the shared archives),
    // so that a plan changes when anything the film shows changes.
    std::vector<std::string> digests;

    std::uint64_t lengthMs() const;
    // Each mark that covers what the pointer rests on or what it must leave in view, or that the film's screen
    // would cut (the film draws its marks on the screen alone), one line each.
    std::vector<std::string> coveringMarks() const;
    // Each way whose first press no "where" has shown the learner, one line each: a "where" shows what its
    // press rests on, and every "where" comes before the first way.
    std::vector<std::string> unlocatedWays() const;
    // The line unlocatedWays gives for `way`, empty when a "where" shows its first press.
    std::string unlocated(const Way& way) const;
    std::string text() const;
    static std::optional<LessonPlan> parse(const std::string& text);
};

}  // namespace coursegen
