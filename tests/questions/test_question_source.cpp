// The question source's symbolic actions expand into the demonstration script's commands at the frame's
// own points; bad actions are refused with a message instead of a script that would do something else.
#include "QuestionSource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

coursegen::QuestionSource twoFrames()
{
    const std::string text = "frame a\nspot 100,100,200,140 x\nmethod m\nframe b\n";
    coursegen::QuestionSource source;
    std::string error;
    EXPECT_TRUE(coursegen::parseQuestionSource(text, 3434, source, error)) << error;
    return source;
}

int count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(QuestionSource, AQuickRunOfClicksIsOneMoveAndThatManyClicksCloseTogether)
{
    const coursegen::QuestionSource source = twoFrames();
    std::string script, error;
    ASSERT_TRUE(coursegen::expandAction(source, 1, "clicks 3 spot 0", script, error)) << error;
    EXPECT_EQ(count(script, "MoveTo"), 1);
    EXPECT_EQ(count(script, "LeftClick 0"), 3);
    // Between the first click and the last only short pauses: well inside a one-second multi-click window.
    const auto first = script.find("LeftClick"), last = script.rfind("LeftClick");
    int between = 0;
    for (auto at = script.find("Delay ", first); at != std::string::npos && at < last; at = script.find("Delay ", at + 1))
        between += std::stoi(script.substr(at + 6));
    EXPECT_LT(between, 500);
}

struct ScriptLine {
    std::string command;
    std::string arguments;
};

std::vector<ScriptLine> linesOf(const std::string& script)
{
    std::vector<ScriptLine> lines;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        const auto blank = line.find(' ');
        lines.push_back({line.substr(0, blank), blank == std::string::npos ? "" : line.substr(blank + 1)});
    }
    return lines;
}

std::pair<int, int> pointOf(const ScriptLine& move)
{
    const auto comma = move.arguments.find(',');
    return {std::stoi(move.arguments.substr(0, comma)), std::stoi(move.arguments.substr(comma + 1))};
}

// What the learner waits through in a step: its delays and the replay's 300 ms marker before each marked press.
int stepMs(const std::vector<ScriptLine>& lines)
{
    int ms = 0;
    for (const ScriptLine& line : lines)
        if (line.command == "Delay")
            ms += std::stoi(line.arguments);
        else if (line.command == "LeftClick" || line.command == "LeftDoubleClick" || line.command == "LeftDown")
            ms += 300;
    return ms;
}

TEST(QuestionSource, ThePointerTravelsFromWhereTheLastStepLeftItInSmallVisibleMoves)
{
    const coursegen::QuestionSource source = twoFrames();
    for (const char* action : {"click 700,500", "hover 700,500", "drag 700,500 to 100,100"}) {
        SCOPED_TRACE(action);
        std::string script, error;
        ASSERT_TRUE(coursegen::expandAction(source, 1, "click 100,100", script, error)) << error;
        const std::size_t firstStep = linesOf(script).size();
        ASSERT_TRUE(coursegen::expandAction(source, 1, action, script, error)) << error;
        const std::vector<ScriptLine> lines = linesOf(script);
        std::vector<std::pair<int, int>> path {{100, 100}};
        int travelMs = 0, pendingMs = 0;
        for (std::size_t i = firstStep; i < lines.size() && lines[i].command != "LeftDown" && lines[i].command != "LeftClick"; ++i)
            if (lines[i].command == "MoveTo") {
                path.push_back(pointOf(lines[i]));
                travelMs += path.size() > 2 ? pendingMs : 0;
                pendingMs = 0;
            } else if (lines[i].command == "Delay") {
                pendingMs += std::stoi(lines[i].arguments);
            }
        ASSERT_GE(path.size(), 9u) << "a jump, not a travel";
        EXPECT_EQ(path.back(), std::make_pair(700, 500));
        auto awayFromTarget = [](std::pair<int, int> p) { return std::abs(700 - p.first) + std::abs(500 - p.second); };
        for (std::size_t k = 1; k < path.size(); ++k) {
            EXPECT_LT(awayFromTarget(path[k]), awayFromTarget(path[k - 1])) << "on to the target, move " << k;
            EXPECT_LE(std::abs(path[k].first - path[k - 1].first) + std::abs(path[k].second - path[k - 1].second), 120)
                << "a small move, move " << k;
        }
        // Seen, yet over in well under the step's second.
        EXPECT_GE(travelMs, 150);
        EXPECT_LE(travelMs, 600);
    }
}

TEST(QuestionSource, EachKindOfStepTakesAboutASecond)
{
    const coursegen::QuestionSource source = twoFrames();
    for (const char* action : {"click 700,500", "rclick 700,500", "dblclick 700,500", "hover 700,500", "drag 100,100 to 400,300", "select 700,500 entry 1", "key Ctrl+S", "type 12",
                               "click 700,500 holding Ctrl"}) {
        std::string script, error;
        ASSERT_TRUE(coursegen::expandAction(source, 1, "click 150,120", script, error)) << error;
        const std::size_t firstStep = linesOf(script).size();
        ASSERT_TRUE(coursegen::expandAction(source, 1, action, script, error)) << error;
        const std::vector<ScriptLine> lines = linesOf(script);
        const int ms = stepMs({lines.begin() + std::ptrdiff_t(firstStep), lines.end()});
        EXPECT_GE(ms, 800) << action;
        EXPECT_LE(ms, 1800) << action;
    }
}

TEST(QuestionSource, ATypedTextGrowsACharacterAtATimeAtReadingSpeed)
{
    const coursegen::QuestionSource source = twoFrames();
    std::string script, error;
    ASSERT_TRUE(coursegen::expandAction(source, 1, "type 市场a营销", script, error)) << error;
    std::vector<std::string> texts;
    int gapMs = 0;
    for (const ScriptLine& line : linesOf(script))
        if (line.command == "InputFocus") {
            texts.push_back(line.arguments);
            if (texts.size() > 1) {
                EXPECT_GE(gapMs, 150) << line.arguments;
                EXPECT_LE(gapMs, 500) << line.arguments;
            }
            gapMs = 0;
        } else if (line.command == "Delay") {
            gapMs += std::stoi(line.arguments);
        }
    // Each line replaces the control's text, so the last is the whole text and none splits a character.
    EXPECT_EQ(texts, (std::vector<std::string> {"\"市\"", "\"市场\"", "\"市场a\"", "\"市场a营\"", "\"市场a营销\""}));
}

TEST(QuestionSource, BadActionsAreRefused)
{
    const coursegen::QuestionSource source = twoFrames();
    for (const char* action : {"clicks 0 spot 0", "clicks 10 150,120", "clicks three 150,120", "clicks 3 spot 1",
                               "drag 1,2", "key Ctrl+Nothing", "jump 3"}) {
        std::string script, error;
        EXPECT_FALSE(coursegen::expandAction(source, 1, action, script, error)) << action;
        EXPECT_FALSE(error.empty()) << action;
    }
}

}  // namespace

namespace {

TEST(QuestionSource, WhatAFrameScreenshotShowsIsStatedInWordsAndPlaces)
{
    const struct {
        const char* statements;
        bool accepted;
    } cases[] = {
        {"screen desktop\n", true},
        {"screen show\n", true},
        {"screen window 240,150,790,460 字体\ntext 283,212 中文字体：\n", true},
        {"screen window 790,150,240,460 字体\n", false},
        {"screen window 字体\n", false},
        {"screen dialog\n", false},
        {"text 283,212\n", false},
        {"text 中文字体\n", false},
        {"requirement 一\nrequirement 二\n", false},
        {"table 400,240,780,440 rows=3 cols=4 地区|一季度\n", true},
        {"table 400,240 rows=3\n", false},
        {"table 780,240,400,440\n", false},
        {"chart 380,240,900,530 type=pie axis=465\n", true},
        {"theme 沉稳\nbackground type=texture 羊皮纸\nview handout per=2\n", true},
        {"theme\n", false},
        {"worksheet 515,167,1000,540 cell=551,209 cols=4 |系列 1|系列 2|系列 3\n", true},
        {"smartart 260,240,940,500 type=piclist filled=1 文本|文本|文本\n", true},
        {"caption 474,134 自动\n", true},
        {"caption 474,134\n", false},
        {"radio 474,134 固定 on\n", true},
        {"listbox 812,306,1014,440\nentry 813,308,1013,331 1 图片 1 arrow selected\n", true},
        {"listbox 812,306\n", false},
        {"theme 活力\n", true},
        {"theme\n", false},
        {"notes 167,508,1006,552 单击此处添加备注 dim\n", true},
        {"notes 167,508 备注\n", false},
        {"slot 290,274,340,300\n", true},
        {"slot 290,274 2\n", false},
        {"scroll 655,206,672,319 at=100\n", true},
        {"scroll 655,206\n", false},
        {"page 300,100,700,400 位置\n", true},
        {"page 300,100\n", false},
        {"remove check 180,160\n", true},
        {"tabel 400,240,780,440\n", false},
        {"picture 400,240,780,440 荷花\n", true},  // a picture on the slide, not one the archive carries
        {"screen same\n", false},
    };
    for (const auto& c : cases) {
        coursegen::QuestionSource source;
        std::string error;
        const std::string text = std::string("frame a\n") + c.statements + "frame b\n";
        EXPECT_EQ(coursegen::parseQuestionSource(text, 3434, source, error), c.accepted) << c.statements << error;
    }
    coursegen::QuestionSource source;
    std::string error;
    ASSERT_TRUE(coursegen::parseQuestionSource("frame a\nscreen window 240,150,790,460 字体\ntext 283,212 中文字体：\nframe b\n",
                                               3434, source, error));
    EXPECT_EQ(source.frames[0].screen, "window");
    EXPECT_EQ(source.frames[0].window->left, 240);
    EXPECT_EQ(source.frames[0].windowTitle, "字体");
    ASSERT_EQ(source.frames[0].scene.size(), 1u);
    EXPECT_EQ(source.frames[0].scene[0].kind, "text");
    EXPECT_EQ(source.frames[0].scene[0].point, CPoint(283, 212));
    EXPECT_EQ(source.frames[0].scene[0].words, std::vector<std::string> {"中文字体："});

    // A window laid over the desktop keeps the desktop under it, and "screen same" keeps both.
    ASSERT_TRUE(coursegen::parseQuestionSource("frame a\nscreen desktop\nscreen window 100,50,700,500 我的文档\n"
                                               "frame b\nscreen same\nframe c\n",
                                               3434, source, error));
    EXPECT_EQ(source.frames[0].screen, "window");
    EXPECT_TRUE(source.frames[0].desktop);
    EXPECT_TRUE(source.frames[1].desktop);
    EXPECT_FALSE(source.frames[2].desktop);

    // The slide pane's count may stand bare before the titles, as the grammar writes it.
    coursegen::SceneStatement slides;
    ASSERT_TRUE(coursegen::parseSceneStatement("slides 5 current=2 封面|目录", slides, error)) << error;
    EXPECT_EQ(slides.number("count", 0), 5);
    EXPECT_EQ(slides.number("current", 0), 2);
    EXPECT_EQ(slides.words, (std::vector<std::string> {"封面", "目录"}));

    // A bare flag after the words is the statement's, not one more word it shows.
    const struct {
        const char* line;
        const char* flag;
        const char* words;
    } flagged[] = {
        {"button 410,59,434,81 删除 glyph", "glyph", "删除"},
        {"picture#lotus 488,188,791,484 荷花 crop", "crop", "荷花"},
        {"shape 470,300,730,480 type=rect warp=triangle 立方体 selected", "selected", "立方体"},
    };
    for (const auto& f : flagged) {
        coursegen::SceneStatement statement;
        ASSERT_TRUE(coursegen::parseSceneStatement(f.line, statement, error)) << f.line << error;
        EXPECT_TRUE(statement.flag(f.flag)) << f.line;
        EXPECT_EQ(statement.words, std::vector<std::string> {f.words}) << f.line;
    }
}

// What a frame shows is what its statements add to what the frames before it left: the slide's objects stay
// (a later statement of one name replaces the earlier), a dialog window goes with its frame unless the next
// says "screen same", and a caption goes with the control of its own frame.
TEST(QuestionSource, AFramesSceneKeepsWhatEarlierFramesMade)
{
    coursegen::QuestionSource source;
    std::string error;
    ASSERT_TRUE(coursegen::parseQuestionSource("frame a\n"
                                               "table 400,240,780,440 rows=2 cols=2 甲|乙 px=14\n"
                                               "shape#1 100,100,200,200 type=ellipse\n"
                                               "screen window 300,60,760,550 设置\n"
                                               "radio 474,155 自动 on\n"
                                               "caption 547,134 固定\n"
                                               "frame b\n"
                                               "screen same\n"
                                               "radio 474,155 自动\n"
                                               "selected table\n"
                                               "frame c\n"
                                               "remove shape#1\n"
                                               "frame d\n",
                                               3434, source, error))
        << error;
    ASSERT_EQ(source.frames.size(), 4u);
    EXPECT_EQ(source.frames[1].windowTitle, "设置");
    const coursegen::SceneStatement& table = source.frames[0].scene[0];
    EXPECT_EQ(table.number("rows", 0), 2);
    EXPECT_EQ(table.option("px"), "14");  // options may follow the words
    EXPECT_EQ(table.words, (std::vector<std::string> {"甲", "乙"}));

    std::vector<coursegen::Scene> scenes;
    coursegen::Scene scene;
    for (const coursegen::SourceFrame& frame : source.frames) {
        coursegen::applyStatements(scene, frame.scene, frame.keepWindow);
        scenes.push_back(scene);
    }
    auto names = [](const std::vector<coursegen::SceneStatement>& list) {
        std::vector<std::string> out;
        for (const auto& s : list)
            out.push_back(s.name + (s.flag("on") || s.flag("selected") ? "+" : ""));
        return out;
    };
    EXPECT_EQ(names(scenes[0].slide), (std::vector<std::string> {"table", "shape#1"}));
    EXPECT_EQ(names(scenes[0].window), (std::vector<std::string> {"radio+", "caption"}));
    EXPECT_EQ(names(scenes[1].slide), (std::vector<std::string> {"table+", "shape#1"}));
    EXPECT_EQ(names(scenes[1].window), (std::vector<std::string> {"radio"}));
    EXPECT_EQ(names(scenes[2].slide), (std::vector<std::string> {"table+"}));
    EXPECT_TRUE(scenes[2].window.empty());
    EXPECT_EQ(names(scenes[3].slide), names(scenes[2].slide));
}

// The scenes of a source's frames, each applied to what the frames before it left.
std::vector<coursegen::Scene> scenesOfSource(const std::string& text)
{
    coursegen::QuestionSource source;
    std::string error;
    EXPECT_TRUE(coursegen::parseQuestionSource(text, 3434, source, error)) << error;
    return coursegen::scenesOf(source);
}

// A slide the learner leaves keeps what it held for its thumbnail, found again by its title when slides are
// added before it, so that another slide being current does not strip it to its title.
TEST(QuestionSource, ASlideLeftKeepsWhatItHeldForItsThumbnail)
{
    const std::vector<coursegen::Scene> scenes = scenesOfSource("frame a\n"
                                                                "slides 3 current=1 甲|乙|丙\n"
                                                                "title 甲\n"
                                                                "body 第一点 selected\n"
                                                                "frame b\n"
                                                                "slides 3 current=2 甲|乙|丙\n"
                                                                "title 乙\n"
                                                                "remove body\n"
                                                                "frame c\n"
                                                                "slides 4 current=1 新|甲|乙|丙\n"
                                                                "title 新\n");
    ASSERT_EQ(scenes.size(), 3u);
    auto words = [](const std::vector<coursegen::SceneStatement>& held) {
        std::string out;
        for (const auto& s : held)
            out += s.kind + (s.flag("selected") ? "+" : "") + ":" + (s.words.empty() ? "" : s.words.front()) + " ";
        return out;
    };
    EXPECT_TRUE(scenes[0].left.empty());
    ASSERT_EQ(scenes[1].left.size(), 1u);
    EXPECT_EQ(words(scenes[1].left.at(1)), "title:甲 body:第一点 ");  // its selection let go
    ASSERT_EQ(scenes[2].left.size(), 2u);
    EXPECT_EQ(words(scenes[2].left.at(2)), "title:甲 body:第一点 ");
    EXPECT_EQ(words(scenes[2].left.at(3)), "title:乙 ");
}

// A thumbnail drawn from the pane's title must agree with the slide the learner then goes to.
TEST(QuestionSource, AThumbnailsTitleIsWhatItsSlideShows)
{
    const std::string first = "frame a\nslides 2 current=1 甲|乙\ntitle 甲\n";
    const struct {
        const char* name;
        std::string source;
        bool agrees;
    } cases[] = {
        {"the slide shows its title", first + "frame b\nslides 2 current=2 甲|乙\ntitle 乙\n", true},
        {"the slide shows other words", first + "frame b\nslides 2 current=2 甲|乙\ntitle 其他\n", false},
        {"an empty slide under a title", first + "frame b\nslides 2 current=2 甲|乙\nremove title\n", false},
        {"an empty slide, no title", "frame a\nslides 2 current=1 甲|\ntitle 甲\nframe b\nslides 2 current=2 甲|\nremove title\n", true},
        {"a slide added renumbers the pane", first + "frame b\nslides 3 current=2 甲||乙\nremove title\n", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coursegen::checkThumbnailsAgree(scenesOfSource(c.source)).empty(), c.agrees) << c.name;
}

// A slide the learner goes to later shows on its thumbnail, before then, what it holds there; not where the
// pane's slides change in between or the learner was on it first; and a new presentation keeps nothing of the
// old one's slides.
TEST(QuestionSource, AThumbnailShowsItsSlideBeforeTheLearnerGoesThere)
{
    const std::string first = "frame a\nslides 3 current=1 甲|乙|丙\ntitle 甲\n";
    const auto heldAhead = [](const coursegen::Scene& scene, int slide) {
        std::string out;
        if (const auto found = scene.ahead.find(slide); found != scene.ahead.end())
            for (const auto& s : found->second)
                out += s.kind + ":" + s.words.front() + (s.flag("selected") ? "+" : "") + " ";
        return out;
    };
    const std::vector<coursegen::Scene> visited =
        scenesOfSource(first + "frame b\nslides 3 current=1 甲|乙|丙\nframe c\nslides 3 current=2 甲|乙|丙\n"
                               "title 乙\nbody 第一点|第二点 selected\nframe d\nslides 3 current=2 甲|乙|丙\nbody 改过\n");
    EXPECT_EQ(heldAhead(visited[0], 2), "title:乙 body:第一点 ");  // as first shown, its selection let go
    EXPECT_EQ(heldAhead(visited[1], 2), "title:乙 body:第一点 ");
    EXPECT_EQ(heldAhead(visited[0], 3), "");
    const std::vector<coursegen::Scene> renumbered =
        scenesOfSource(first + "frame b\nslides 4 current=3 甲||乙|丙\ntitle 乙\nbody 第一点\n");
    EXPECT_EQ(heldAhead(renumbered[0], 3), "");
    const std::vector<coursegen::Scene> returned =
        scenesOfSource(first + "frame b\nslides 3 current=2 甲|乙|丙\ntitle 乙\nframe c\nslides 3 current=1 甲|乙|丙\n"
                               "title 甲\nframe d\nslides 3 current=2 甲|乙|丙\ntitle 乙改\n");
    EXPECT_EQ(heldAhead(returned[2], 2), "");  // it was left holding 乙: what it held then stands
    EXPECT_EQ(heldAhead(returned[0], 2), "title:乙 ");
    const std::vector<coursegen::Scene> album =
        scenesOfSource("frame a\ntitle 我的照片\nframe b\nclear\ndocument 演示文稿2\nslides 2 current=2 相册|荷花\n");
    EXPECT_TRUE(album[1].left.empty());
}

// A step that only opens a dialog leaves the slide as it was, and a presentation just made has one slide.
TEST(QuestionSource, AFramesStateFollowsTheStepsBeforeIt)
{
    const std::string dialog = "screen window 200,150,600,400 页眉和页脚\ntext 220,180 幻灯片包含内容\n";
    const std::string desktop = "frame a\nscreen desktop\nicon 20,40,90,110 程序 type=program\n";
    const struct {
        const char* name;
        std::string source;
        bool holds;
    } cases[] = {
        {"a dialog over the slide as it was", "frame a\ntitle 甲\nframe b\n" + dialog, true},
        {"a dialog opening takes an object away", "frame a\ntitle 甲\ntextbox#f 200,500,600,530 页脚\nframe b\n"
                                                   "remove textbox#f\n" + dialog, false},
        {"a dialog opening selects", "frame a\ntitle 甲\nframe b\nselected title\n" + dialog, true},
        {"the closed dialog's result", "frame a\ntitle 甲\nframe b\n" + dialog + "frame c\ntitle 乙\n", true},
        {"the program started shows three slides", desktop + "frame b\n", false},
        {"the program started shows its one slide", desktop + "frame b\nslides 1\nlayout title\n", true},
        {"a file opened from the desktop", desktop + "frame b\ndocument 年度总结\n", true},
        {"a new presentation of three", "frame a\nframe b\ndocument 演示文稿2\nslides 3 current=1\n", false},
        {"a new presentation of one", "frame a\nframe b\ndocument 演示文稿2\nslides count=1\n", true},
        {"an album's presentation", "frame a\nframe b\nclear\ndocument 演示文稿2\nslides 2 photos=2 相册|荷花\n", true},
        {"a presentation saved under a name", "frame a\nframe b\ndocument 年度总结\n", true},
    };
    for (const auto& c : cases) {
        coursegen::QuestionSource source;
        std::string error;
        ASSERT_TRUE(coursegen::parseQuestionSource(c.source, 3434, source, error)) << c.name << ": " << error;
        EXPECT_EQ(coursegen::checkStateAcrossSteps(source, coursegen::scenesOf(source)).empty(), c.holds) << c.name;
    }
}

// A caption stands beside the live control a frame lays at its corner: the box or button an earlier frame drew
// there, with its words and its old state, gives way to it instead of showing its words a second time.
TEST(QuestionSource, ACaptionTakesThePlaceOfTheControlDrawnAtItsCorner)
{
    coursegen::QuestionSource source;
    std::string error;
    ASSERT_TRUE(coursegen::parseQuestionSource("frame a\n"
                                               "screen window 180,110,620,380 页眉和页脚\n"
                                               "check 192,312 幻灯片编号\n"
                                               "radio 209,193 自动更新 on\n"
                                               "check 192,332 页脚\n"
                                               "frame b\n"
                                               "screen same\n"
                                               "caption 192,312 幻灯片编号\n"
                                               "caption 210,194 自动更新\n"
                                               "frame c\n"
                                               "screen same\n"
                                               "check 192,312 幻灯片编号 on\n",
                                               3297, source, error))
        << error;
    std::vector<std::vector<std::string>> windows;
    coursegen::Scene scene;
    for (const coursegen::SourceFrame& frame : source.frames) {
        coursegen::applyStatements(scene, frame.scene, frame.keepWindow);
        std::vector<std::string> shown;
        for (const coursegen::SceneStatement& s : scene.window)
            shown.push_back(s.kind + " " + s.words.front() + (s.flag("on") ? "+" : ""));
        windows.push_back(shown);
    }
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows[1], (std::vector<std::string> {"check 页脚", "caption 幻灯片编号", "caption 自动更新"}));
    EXPECT_EQ(windows[2], (std::vector<std::string> {"check 页脚", "check 幻灯片编号+"}));
}

// A stem some dialogs use for another button: the question's own picture says what its dialog shows. A
// picture with a place is one on the slide, not one the class asks for; one "at" a point is the screen under
// the class's button there.
TEST(QuestionSource, AQuestionsPictureMayReadOtherThanItsStemsLabel)
{
    coursegen::QuestionSource source;
    std::string error;
    ASSERT_TRUE(coursegen::parseQuestionSource("frame a\npicture 360,260,660,470 校园\nframe b\n"
                                               "picture btn_all_in.jpg 75 23 全部 替换\npicture btn_ok_in.jpg 60 20\n"
                                               "picture btn_set_in.jpg 152 23 at 868,138\n",
                                               3434, source, error))
        << error;
    ASSERT_EQ(source.pictures.size(), 3u);
    EXPECT_EQ(source.pictures[0].caption, "全部 替换");
    EXPECT_EQ(source.pictures[1].caption, "");
    EXPECT_FALSE(source.pictures[1].screenAt);
    EXPECT_EQ(source.pictures[2].caption, "");
    EXPECT_EQ(source.pictures[2].screenAt, CPoint(868, 138));
    coursegen::QuestionSource unreadable;
    EXPECT_FALSE(coursegen::parseQuestionSource("frame a\nframe b\npicture btn_set_in.jpg 152 23 at 868\n", 3434, unreadable, error));
    ASSERT_EQ(source.frames[0].scene.size(), 1u);
    EXPECT_EQ(source.frames[0].scene[0].kind, "picture");
}

}  // namespace

namespace {

// What a learner does is the class's to tell: a source that spells out an action or a way through the
// question, with its slots and points, is refused at the line that tries.
TEST(QuestionSource, ASourceSpellsOutNoActionNorRoad)
{
    for (const char* statement : {"do click ribbon item 22", "do click 614,437", "road", "1.1 click spot 0"}) {
        coursegen::QuestionSource source;
        std::string error;
        const std::string text = std::string("frame a\nmethod m\n") + statement + "\nframe b\n";
        EXPECT_FALSE(coursegen::parseQuestionSource(text, 3434, source, error)) << statement;
        EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << statement << ": " << error;
    }
}

}  // namespace
