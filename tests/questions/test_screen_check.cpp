// What the course build refuses of a drawn frame: a press area or hot spot taken for a drawn item whose edge
// it leaves out (the learner refused on the item itself), unless another judged place takes that edge.
#include "FrameScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using coursegen::DrawnThing;
using coursegen::JudgedPlace;

TEST(ScreenCheck, AJudgedPlaceKeepsTheEdgesOfTheItemItIsTakenFor)
{
    const DrawnThing title {QRect(QPoint(260, 250), QPoint(919, 339)), "the title"};
    const DrawnThing row {QRect(QPoint(813, 308), QPoint(1012, 330)), "a list entry"};
    const struct Case {
        const char* what;
        std::vector<JudgedPlace> places;
        DrawnThing drawn;
        bool refused;
    } cases[] = {
        {"a hot spot 40 px short of the placeholder's sides", {{JudgedPlace::Kind::Spot, CRect(300, 250, 900, 340), 1}},
         title, true},
        {"a hot spot round the placeholder's border", {{JudgedPlace::Kind::Spot, CRect(258, 248, 922, 343), 1}}, title, false},
        {"a press area with a margin round the item", {{JudgedPlace::Kind::Press, CRect(250, 240, 930, 350), 1}}, title, false},
        {"a corner of a picture: not taken for the picture", {{JudgedPlace::Kind::Spot, CRect(410, 270, 470, 320), 1}},
         {QRect(QPoint(400, 260), QPoint(639, 439)), "a clip-art drawing"}, false},
        {"a row's end left to nothing", {{JudgedPlace::Kind::Press, CRect(812, 307, 988, 331), 1}}, row, true},
        {"a row's end taken by its drop arrow",
         {{JudgedPlace::Kind::Press, CRect(812, 307, 988, 331), 1}, {JudgedPlace::Kind::Trigger, CRect(988, 311, 1013, 331), 2}},
         row, false},
        {"the slide behind a place: a backdrop", {{JudgedPlace::Kind::Spot, CRect(300, 250, 900, 340), 1}},
         {QRect(QPoint(260, 250), QPoint(919, 339)), "the slide", true}, false},
    };
    for (const Case& c : cases) {
        coursegen::FrameSurvey survey;
        survey.places = c.places;
        const std::vector<std::string> problems = coursegen::checkJudgedPlaces(survey, {c.drawn}, 160);
        EXPECT_EQ(!problems.empty(), c.refused) << c.what << (problems.empty() ? "" : ": " + problems.front());
    }
}

}  // namespace
