// What the course build refuses of a drawn frame: a press area or hot spot taken for a drawn item whose edge
// it leaves out (the learner refused on the item itself), unless another judged place takes that edge; words
// standing on or against a box to fill in beside them.
#include "FrameScreens.h"
#include "support/TestHost.h"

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

namespace {

TEST(ScreenCheck, WordsKeepClearOfTheBoxesBesideThem)
{
    using coursegen::DrawnWords;
    using coursegen::LiveControl;
    const DrawnThing field {QRect(QPoint(440, 283), QPoint(561, 304)), "a box"};
    const auto control = [](LiveControl::Kind kind, const CRect& rect) {
        LiveControl laid;
        laid.kind = kind;
        laid.rect = rect;
        return laid;
    };
    const struct Case {
        const char* what;
        std::vector<DrawnThing> drawn;
        DrawnWords words;
        std::vector<LiveControl> controls;
        bool refused;
    } cases[] = {
        {"a check box's words against a drawn box's foot", {field}, {QRect(QPoint(406, 305), QPoint(490, 317)), "对象与网格对齐", 1}, {},
         true},
        {"a label's colon under the class's edit box", {}, {QRect(QPoint(300, 212), QPoint(352, 224)), "文件名：", 0},
         {control(LiveControl::Kind::Edit, CRect(348, 208, 500, 228))}, true},
        {"a check box's words under the class's drop-down box", {}, {QRect(QPoint(406, 300), QPoint(490, 312)), "对象与网格对齐", 0},
         {control(LiveControl::Kind::Combo, CRect(440, 283, 562, 305))}, true},
        {"the class's own check box against the class's own drop-down: a note, the judge holds both", {},
         {QRect(QPoint(406, 308), QPoint(490, 318)), "对象与网格对齐", 0},
         {control(LiveControl::Kind::Combo, CRect(440, 283, 562, 307)), control(LiveControl::Kind::Check, CRect(390, 308, 400, 318))}, false},
        {"a label between the class's two drop-downs that leave it no room: a note", {},
         {QRect(QPoint(235, 275), QPoint(295, 287)), "替换为(W)：", 0},
         {control(LiveControl::Kind::Combo, CRect(235, 252, 458, 276)), control(LiveControl::Kind::Combo, CRect(235, 290, 458, 314))}, false},
        {"a label between two drawn boxes standing where the class's stood, no room between them: a note",
         {{QRect(QPoint(235, 252), QPoint(458, 275)), "a box"}, {QRect(QPoint(235, 290), QPoint(458, 313)), "a box"}},
         {QRect(QPoint(235, 276), QPoint(295, 288)), "替换为(W)：", 0}, {}, false},
        {"the words a box holds", {field}, {QRect(QPoint(444, 287), QPoint(520, 299)), "每厘米 6 个网格", 1}, {}, false},
        {"a caption 6 px before its box", {field}, {QRect(QPoint(395, 287), QPoint(433, 299)), "间距：", 1}, {}, false},
        {"a heading 4 px above a box", {field}, {QRect(QPoint(380, 266), QPoint(440, 278)), "网格设置", 1}, {}, false},
        {"words on the slide a later window covers", {field, {QRect(QPoint(370, 160), QPoint(660, 410)), "the window", true}},
         {QRect(QPoint(406, 300), QPoint(490, 312)), "审计的概念", 0}, {}, false},
        {"a box under the ribbon's foot", {{QRect(QPoint(440, 83), QPoint(561, 104)), "a box"}},
         {QRect(QPoint(406, 100), QPoint(490, 112)), "字体", 0}, {}, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems = coursegen::checkWordsClearOfBoxes(c.drawn, {c.words}, c.controls, 160);
        std::erase_if(problems, [](const std::string& p) { return p.rfind(coursegen::kNotePrefix, 0) == 0; });
        EXPECT_EQ(!problems.empty(), c.refused) << c.what << (problems.empty() ? "" : ": " + problems.front());
    }
}

// A gallery cell the tip names on hover shows its picture alone: its name printed in it is refused, other
// words in it (a sample's letters) and the name printed outside it are not.
TEST(ScreenCheck, ANameTheTipShowsIsNotPrintedOnItsCell)
{
    DrawnThing cell {QRect(QPoint(420, 260), QPoint(519, 335)), "a gallery choice"};
    cell.name = "组织结构图";
    const struct Case {
        const char* what;
        coursegen::DrawnWords words;
        bool refused;
    } cases[] = {
        {"the name under the picture", {QRect(QPoint(440, 320), QPoint(500, 333)), "组织结构图"}, true},
        {"the name spaced differently", {QRect(QPoint(440, 320), QPoint(500, 333)), "组织 结构图"}, true},
        {"a sample's letters", {QRect(QPoint(450, 280), QPoint(490, 300)), "Aa"}, false},
        {"the name in the preview pane beside it", {QRect(QPoint(860, 310), QPoint(920, 325)), "组织结构图"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!coursegen::checkNamesLeftToTips({cell}, {c.words}).empty(), c.refused) << c.what;
    DrawnThing unnamed = cell;
    unnamed.name.clear();
    EXPECT_TRUE(coursegen::checkNamesLeftToTips({unnamed}, {cases[0].words}).empty()) << "a cell with no tip may print its name";
}

}  // namespace

namespace {

// Every one-line box of a dialog shows one height, the boxes drawn and the class's live drop-down boxes alike
// (a closed drop-down's window is taller than its face): a drawn box of another height, as the file dialogs'
// 文件名 box once stood shorter than the 保存类型 box beneath it, is refused.
TEST(ScreenCheck, EveryOneLineBoxOfADialogIsOneHeight)
{
    testsupport::ensureApplication();  // the dialog font tells a one-line box from a box of several lines
    using coursegen::LiveControl;
    const auto combo = [](const CRect& rect) {
        LiveControl laid;
        laid.kind = LiveControl::Kind::Combo;
        laid.rect = rect;
        return laid;
    };
    const DrawnThing nameBox {QRect(342, 432, 477, 18), "an edit box"};
    const struct Case {
        const char* what;
        std::vector<DrawnThing> drawn;
        std::vector<LiveControl> controls;
        bool refused;
    } cases[] = {
        {"an edit's frame over the class's drop-down box, its window 24 tall", {nameBox}, {combo(CRect(342, 454, 819, 478))}, false},
        {"a drawn drop-down box as tall as the live one's window", {nameBox, {QRect(342, 454, 477, 24), "a box"}}, {}, true},
        {"an edit's frame drawn round the edit alone", {{QRect(343, 433, 458, 17), "an edit box"}}, {}, true},
        {"a box of several lines beside a one-line box", {nameBox, {QRect(342, 460, 300, 90), "a box"}}, {}, false},
        {"a rule drawn as a thin box", {nameBox, {QRect(342, 460, 300, 2), "a box"}}, {}, false},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = coursegen::checkBoxHeights(c.drawn, c.controls);
        EXPECT_EQ(!problems.empty(), c.refused) << c.what << (problems.empty() ? "" : ": " + problems.front());
    }
}

}  // namespace
