// A dialog keeps its controls and texts from one frame that shows it to the next unless the source says
// what went: the course build refuses a thing lost without a word, and "remove KIND X,Y" and "page" take
// things away from a window "screen same" keeps.
#include "DialogContinuity.h"
#include "FrameScreens.h"
#include "StillDialogs.h"
#include "CourseDialogArt.h"
#include "WindowDrawing.h"
#include "support/TestHost.h"
#include "QuestionSource.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using coursegen::LiveThing;

struct Played {
    coursegen::QuestionSource source;
    std::vector<coursegen::Scene> scenes;
};

Played play(const std::string& text)
{
    Played played;
    std::string error;
    EXPECT_TRUE(coursegen::parseQuestionSource(text, 3434, played.source, error)) << error << "\n" << text;
    coursegen::Scene scene;
    for (const coursegen::SourceFrame& frame : played.source.frames) {
        coursegen::applyStatements(scene, frame.scene, frame.keepWindow);
        played.scenes.push_back(scene);
    }
    return played;
}

std::vector<std::string> problemsOf(const std::string& text, const std::vector<std::vector<LiveThing>>& live = {})
{
    const Played played = play(text);
    return coursegen::checkDialogContinuity(played.source, played.scenes, live);
}

const std::string kOptions = "screen window 140,90,640,460 设置放映方式\n";

TEST(DialogContinuity, AThingGoneWithoutAWordIsRefusedAndAStatementOrAnotherWindowExplainsIt)
{
    const std::string first = "frame a\n" + kOptions + "check 180,160 显示状态栏\nradio 384,122 全部 on\nframe b\n";
    const struct {
        const char* name;
        std::string second;  // frame b's statements
        int problems;
    } cases[] = {
        {"restated", kOptions + "check 180,160 显示状态栏 on\nradio 384,122 全部\n", 0},
        {"a box dropped", kOptions + "radio 384,122 全部 on\n", 1},
        {"both dropped", kOptions, 2},
        {"said gone", kOptions + "remove check 180,160\nradio 384,122 全部 on\n", 0},
        {"removed the wrong kind", kOptions + "remove radio 180,160\nradio 384,122 全部 on\n", 1},
        {"another page", kOptions + "page 150,150,400,300 放映选项\nradio 384,122 全部 on\n", 0},
        {"a page elsewhere", kOptions + "page 380,100,630,300\n", 1},
        {"moved, same words", kOptions + "check 200,300 显示状态栏\nradio 384,122 全部 on\n", 0},
        {"kept by screen same", "screen same\n", 0},
        {"another window", "screen window 140,90,640,460 打印\n", 0},
        {"the window moved", "screen window 100,90,600,460 设置放映方式\n", 0},
        {"no window", "", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(problemsOf(first + c.second).size(), std::size_t(c.problems)) << c.name;

    const auto said = problemsOf(first + kOptions + "radio 384,122 全部 on\n");
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "frame 2: 设置放映方式 lost the check box \"显示状态栏\" at 180,160 it showed on frame 1 "
                       "(no \"remove\" or \"page\" says it went)");
}

// A dialog that closes for another and comes back is the same window: what it showed before the other one
// opened shows again.
TEST(DialogContinuity, AWindowIsComparedWithTheLastFrameThatShowedIt)
{
    const std::string text = "frame a\n" + kOptions + "button 486,305,557,327 浏览\n"
                             "frame b\nscreen window 150,120,900,520 选择程序\n"
                             "frame c\nscreen window 150,120,900,520 选择程序\n"
                             "frame d\n" + kOptions + "text 200,200 运行程序\n";
    const auto problems = problemsOf(text);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("frame 4: 设置放映方式 lost the button \"浏览\"", 0), 0u) << problems[0];
    EXPECT_NE(problems[0].find("on frame 1"), std::string::npos) << problems[0];
}

// The class's own controls and buttons count as what the window shows: one laid on its step alone is lost
// on the next frame unless the screenshot draws it there; its caption goes with the frame that lays it.
TEST(DialogContinuity, TheClassesControlsAndButtonsMustShowAgainToo)
{
    const std::string dialog = "frame a\n" + kOptions + "caption 163,122 演讲者放映\nframe b\n" + kOptions;
    const LiveThing radio {"radio", CRect(163, 122, 175, 137)};
    const LiveThing setButton {"button", CRect(368, 448, 478, 471)};
    const LiveThing panel {"panel", CRect(146, 100, 449, 121)};
    const struct {
        const char* name;
        std::string second;
        std::vector<std::vector<LiveThing>> live;
        int problems;
    } cases[] = {
        {"button of its step alone", "radio 163,122 演讲者放映\n", {{radio, setButton}, {}}, 1},
        {"button drawn after", "radio 163,122 演讲者放映\nbutton 368,448,478,471 设置为默认图表\n", {{radio, setButton}, {}}, 0},
        {"control and caption dropped", "", {{radio}, {}}, 2},
        {"control kept, caption not said", "", {{radio}, {radio}}, 1},
        {"control kept with its caption", "caption 163,122 演讲者放映\n", {{radio}, {radio}}, 0},
        {"a menu bar drawn as words", "caption 163,122 演讲者放映\ntext 156,104 文件(F)\n", {{radio, panel}, {radio}}, 0},
        {"a menu bar gone", "caption 163,122 演讲者放映\n", {{radio, panel}, {radio}}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(problemsOf(dialog + c.second, c.live).size(), std::size_t(c.problems)) << c.name;
}

// A dialog's row of buttons stands whole from its first frame: a button joining the row on a later frame of
// the same window (the class's laid on its step alone beside 取消, or drawn there first) is refused unless
// the frame turns a page where it stands; a button in a new place (a palette opened) and words or boxes that
// come with a step are not.
TEST(DialogContinuity, AButtonJoiningTheRowOfButtonsLaterIsRefusedUnlessAPageTurnsThere)
{
    const std::string open = "screen window 10,96,900,522 打开\nbutton 816,488,891,511 取消\n";
    const LiveThing splitButton {"button", CRect(713, 489, 773, 509)};
    const struct {
        const char* name;
        std::string first, second;  // the two frames' statements after the window and its 取消
        std::vector<std::vector<LiveThing>> live;
        int problems;
    } cases[] = {
        {"the class's button on its step alone", "", "", {{}, {splitButton}}, 1},
        {"drawn before the class lays it", "button 713,489,773,509 打开 glyph drop\n", "", {{}, {splitButton}}, 0},
        {"a drawn button joins the row", "", "button 110,489,180,511 工具\n", {}, 1},
        {"a page turned over it", "", "page 100,400,890,520\nbutton 110,489,180,511 工具\n", {}, 0},
        {"a page elsewhere", "", "page 100,150,890,300\nbutton 110,489,180,511 工具\n", {}, 1},
        {"a button in a new place", "", "button 200,210,230,232 ÷\n", {}, 0},
        {"words and a box come with the step", "", "text 270,424 文件名：\nfield 331,420,806,442 会议记录.pptx\n", {}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(problemsOf("frame a\n" + open + c.first + "frame b\n" + open + c.second, c.live).size(),
                  std::size_t(c.problems))
            << c.name;

    const auto said = problemsOf("frame a\n" + open + "frame b\n" + open, {{}, {splitButton}});
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "frame 2: 打开 gained the class's button at 713,489, not on frame 1 (a dialog's row of buttons "
                       "stands whole from its first frame; no \"page\" turns there)");
}

// A box to tick or a radio button is the dialog's from its first frame: one that joins the window on a later
// frame (drawn, or the class's laid on its step alone) is refused unless the frame turns a page where it
// stands; the class's box where a caption or a drawn box stood before is the same box.
TEST(DialogContinuity, ABoxToTickJoiningTheWindowLaterIsRefusedUnlessAPageTurnsThere)
{
    const std::string path = "screen window 400,120,680,520 添加动作路径\nlist 416,160,664,470 向上|向右 row=20\n";
    const LiveThing classCheck {"check", CRect(416, 476, 426, 487)};
    const struct {
        const char* name;
        std::string first, second;  // the two frames' statements after the window and its list
        std::vector<std::vector<LiveThing>> live;
        int problems;
    } cases[] = {
        {"a drawn check on the later frame alone", "", "check 416,476 预览效果(P) on\n", {}, 1},
        {"a drawn radio on the later frame alone", "", "radio 416,476 预览效果(P)\n", {}, 1},
        {"the class's check on its step alone", "", "caption 416,476 预览效果(P)\n", {{}, {classCheck}}, 1},
        {"drawn from the first frame", "check 416,476 预览效果(P) on\n", "check 416,476 预览效果(P)\n", {}, 0},
        {"drawn first, the class's after", "check 416,476 预览效果(P) on\n", "caption 416,476 预览效果(P)\n",
         {{}, {classCheck}}, 0},
        {"a page turned over it", "", "page 410,150,670,500\ncheck 416,476 预览效果(P) on\n", {}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(problemsOf("frame a\n" + path + c.first + "frame b\n" + path + c.second, c.live).size(),
                  std::size_t(c.problems))
            << c.name;
}

// What is typed into the class's edit box shows where the box stood; a slot it typed into is the box's
// place; a box of the whole window's size is no such place.
TEST(DialogContinuity, AnEditBoxAndWhatStandsInItAreOnePlace)
{
    const std::string dialog = "frame a\n" + kOptions + "frame b\n" + kOptions;
    const LiveThing edit {"field", CRect(168, 226, 198, 246)};
    EXPECT_TRUE(problemsOf(dialog + "text 175,228 = px=20\n", {{edit}, {}}).empty());
    EXPECT_TRUE(problemsOf("frame a\n" + kOptions + "slot 322,240,330,256\nframe b\n" + kOptions,
                           {{}, {{"field", CRect(321, 227, 347, 257)}}})
                    .empty());
    EXPECT_EQ(problemsOf(dialog + "field 150,100,630,450\n", {{edit}, {}}).size(), 1u);
}

// A task pane is a window too; a dialog standing over it hides what lies beneath, and a slide show or the
// desktop shows no pane at all.
TEST(DialogContinuity, ATaskPaneKeepsItsThingsWhereNoDialogCoversThem)
{
    const std::string pane = "frame a\npane 810,160,1022,560 剪贴画\ntext 816,190 搜索文字：\nbutton 946,209,1014,231 搜索\n";
    EXPECT_EQ(problemsOf(pane + "frame b\n").size(), 2u);
    EXPECT_EQ(problemsOf(pane + "frame b\nscreen window 300,280,720,420 声音\n").size(), 2u);
    // A page the dialog turns is the dialog's: it takes nothing from the pane beside it.
    EXPECT_EQ(problemsOf(pane + "frame b\nscreen window 300,100,720,420 声音\npage 310,130,1020,560\n").size(), 2u);
    EXPECT_TRUE(problemsOf(pane + "frame b\nscreen window 700,150,1000,500 声音\n").empty());
    EXPECT_TRUE(problemsOf(pane + "frame b\nscreen show\n").empty());
    EXPECT_TRUE(problemsOf(pane + "frame b\ntext 816,190 搜索文字：\nbutton 946,209,1014,231 搜索\n").empty());
}

// A dialog's box to tick drawn without words of its own (its words a text beside it) is followed as any box.
TEST(DialogContinuity, ABoxWithoutWordsIsFollowedLikeAnyOther)
{
    Played played = play("frame a\n" + kOptions + "check#低 180,160 _\ntext 197,163 显示状态栏\nframe b\nscreen same\n");
    for (coursegen::Scene& scene : played.scenes)
        for (coursegen::SceneStatement& s : scene.window)
            if (s.kind == "check")
                s.words.clear();
    EXPECT_TRUE(coursegen::checkDialogContinuity(played.source, played.scenes, {}).empty());
    played.scenes[1].window.erase(played.scenes[1].window.begin());
    EXPECT_EQ(coursegen::checkDialogContinuity(played.source, played.scenes, {}).size(), 1u);
}

// Under "screen same" a frame takes away what it says went and keeps the rest; what a frame takes away is
// never drawn.
TEST(DialogContinuity, RemoveAndPageTakeThingsFromTheWindowScreenSameKeeps)
{
    const Played played = play("frame a\n" + kOptions +
                               "check 180,160 显示状态栏\nradio 384,122 全部 on\ngallery 470,222,650,320 type=gradient 甲|乙\n"
                               "text 156,249 放映选项\n"
                               "frame b\nscreen same\nremove gallery 470,222\npage 150,240,370,330\n"
                               "frame c\nscreen same\n");
    const auto kinds = [](const coursegen::Scene& scene) {
        std::vector<std::string> out;
        for (const coursegen::SceneStatement& s : scene.window)
            out.push_back(s.kind);
        return out;
    };
    EXPECT_EQ(kinds(played.scenes[0]), (std::vector<std::string> {"check", "radio", "gallery", "text"}));
    EXPECT_EQ(kinds(played.scenes[1]), (std::vector<std::string> {"check", "radio"}));
    EXPECT_EQ(kinds(played.scenes[2]), kinds(played.scenes[1]));
    EXPECT_TRUE(coursegen::checkDialogContinuity(played.source, played.scenes, {}).empty());
    // "remove" naming a slide object still takes the object off the slide.
    const Played slide = play("frame a\nshape#s 100,100,200,200 type=rect\nframe b\nremove shape#s\n");
    EXPECT_TRUE(slide.scenes[1].slide.empty());
}

// A dialog opened from another stands over it: the one it came from stays beneath while it is open (the
// frames of the child, restated or kept, and a child's child), and the course build refuses a dialog standing
// alone when the one it was opened from comes back as it closes.
TEST(DialogContinuity, AChildDialogKeepsTheDialogItCameFromBeneath)
{
    const std::string saveAs = "screen window 10,100,900,520 另存为\n";
    const std::string options = "300,150,700,440 常规选项\n";
    const std::string confirm = "340,220,690,360 确认密码\n";
    const auto unders = [](const std::string& text) {
        std::vector<int> out;  // 1-based frame beneath each frame, 0 for none
        for (const coursegen::SourceFrame& frame : play(text).source.frames)
            out.push_back(frame.under ? int(*frame.under) + 1 : 0);
        return out;
    };
    const std::string nested = "frame a\n" + saveAs + "frame b\nscreen child " + options + "frame c\nscreen child " +
                               confirm + "frame d\nscreen window " + confirm + "frame e\nscreen same\n" +
                               "frame f\nscreen window " + options + "frame g\n" + saveAs;
    EXPECT_EQ(unders(nested), (std::vector<int> {0, 1, 2, 2, 2, 1, 0}));
    EXPECT_TRUE(coursegen::checkChildWindows(play(nested).source).empty());

    const Played alone = play("frame a\n" + saveAs + "frame b\nscreen window " + options + "frame c\nscreen same\n" +
                              "frame d\n" + saveAs);
    const auto problems = coursegen::checkChildWindows(alone.source);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].rfind("frame 2: 常规选项 stands alone, though 另存为 of frame 1", 0), 0u) << problems[0];
    EXPECT_EQ(problems[1].rfind("frame 3: ", 0), 0u) << problems[1];
    // A dialog that closed before the next opened leaves nothing to stand over.
    EXPECT_TRUE(coursegen::checkChildWindows(play("frame a\n" + saveAs + "frame b\nscreen window " + options +
                                                  "frame c\nframe d\n" + saveAs).source)
                    .empty());

    coursegen::QuestionSource source;
    std::string error;
    EXPECT_FALSE(coursegen::parseQuestionSource("frame a\nframe b\nscreen child " + options, 3434, source, error));
    EXPECT_NE(error.find("screen child"), std::string::npos) << error;
}

// A blank drop-down under a colour's caption reads as an empty list box; the class's colour button drawn there
// on the next frame shows a swatch, so the dialog seems to change by itself.
TEST(DialogContinuity, AColourBoxShowsTheColourItHolds)
{
    const std::string dialog = "frame a\nframe b\nscreen window 150,120,720,460 项目符号和编号\n";
    const struct {
        const char* name;
        std::string statements;
        bool refused;
    } cases[] = {
        {"blank under 颜色(C)：", "text 320,389 颜色(C)：\nfield 387,385,427,408 drop\n", true},
        {"blank under 字体颜色", "text 262,271 字体颜色：\nfield 345,269,400,291 drop\n", true},
        {"the nearest caption counts", "text 200,389 颜色(C)：\ntext 300,389 样式：\nfield 387,385,427,408 drop\n", false},
        {"its colour shown", "text 320,389 颜色(C)：\nfield 387,385,427,408 黑色 drop swatch\n", false},
        {"a colour scheme's name", "text 320,230 颜色(C)：\nfield 380,226,600,246 白底黑字 drop\n", false},
        {"a gradient's presets", "text 379,214 预设颜色：\nfield 450,212,490,232 drop\n", false},
        {"a caption on another row", "text 320,360 颜色(C)：\nfield 387,385,427,408 drop\n", false},
        {"a box that drops nothing", "text 320,389 颜色(C)：\nfield 387,385,427,408\n", false},
    };
    for (const auto& c : cases) {
        const Played played = play(dialog + c.statements);
        const auto problems = coursegen::checkColourBoxes(played.source, played.scenes);
        EXPECT_EQ(problems.size(), c.refused ? 1u : 0u) << c.name;
        if (c.refused && !problems.empty()) {
            EXPECT_EQ(problems.front().rfind("frame 2: ", 0), 0u) << problems.front();
        }
    }
}

// A dialog holds still between two frames: its pixels differ only where the step acts, where the next frame's
// statements say it shows something else, or where a panel stood over it; the course build refuses any other
// difference, naming the frames, the place and how many pixels differ, every case at once.
TEST(StillDialogs, ADialogThatChangesWhereNoStepActsIsRefused)
{
    const std::string window = "screen window 100,100,500,400 替换字体\n";
    const QRect moved(300, 200, 80, 24);  // where a control stood on the first frame and not on the second
    const auto frames = [&](const std::vector<CRect>& acted) {
        QImage first(1024, 768, QImage::Format_RGB32), second;
        first.fill(QColor(240, 240, 240));
        second = first;
        QPainter(&first).fillRect(moved, QColor(20, 20, 20));
        QPainter(&second).fillRect(moved.translated(0, 4), QColor(20, 20, 20));
        return std::vector<coursegen::ShownFrame> {{first, acted, {}, {}, {}}, {second, {}, {}, {}, {}}};
    };
    const struct {
        const char* name;
        std::string second;  // the second frame's statements after its window
        std::vector<CRect> acted;
        int problems;
    } cases[] = {
        {"a control moved", "", {}, 2},
        {"where the step acts", "", {CRect(290, 190, 390, 240)}, 0},
        {"the step acts elsewhere", "", {CRect(100, 300, 200, 340)}, 2},
        {"a page turned there", "page 110,150,490,390\n", {}, 0},
        {"another window", "", {}, 0},
        {"no window on the next frame", "", {}, 0},
    };
    for (const auto& c : cases) {
        const std::string second = std::string(c.name) == "another window" ? "screen window 100,100,500,400 字体\n"
                                   : std::string(c.name) == "no window on the next frame" ? ""
                                                                                            : window + c.second;
        const Played played = play("frame a\n" + window + "frame b\n" + second);
        EXPECT_EQ(coursegen::checkDialogsHoldStill(played.source, played.scenes, frames(c.acted)).size(),
                  std::size_t(c.problems))
            << c.name;
    }
    const Played played = play("frame a\n" + window + "frame b\n" + window);
    const auto problems = coursegen::checkDialogsHoldStill(played.source, played.scenes, frames({}));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "frames 1-2: 替换字体 differs at x 300..379, y 200..203 (320 pixels) where no step changes it: "
                           "draw it there as the other frame shows it");
}

// The source's own word that the window shows something else there: a box's words, a list's selection, a
// thing removed; a thing that appears where nothing stood is refused unless the step acts on the window (a
// choice bringing its options, a button opening a palette), and even then where the class lays a control
// alike on both frames (the class draws it, the statements must agree with it); a thing moved is refused.
TEST(StillDialogs, AStatedChangeExplainsTheDifferenceAndANewThingDoesNot)
{
    testsupport::ensureApplication();  // the fonts the words are drawn in
    const std::string window = "screen window 100,100,500,400 字体\n";
    const std::vector<CRect> onTheWindow { CRect(150, 150, 190, 170) }, elsewhere { CRect(600, 500, 640, 520) };
    const QImage box = [] {
        QImage look(100, 20, QImage::Format_ARGB32_Premultiplied);
        look.fill(Qt::transparent);
        return look;
    }();
    const std::pair<CRect, QImage> laidBox { CRect(200, 200, 300, 220), box }, laidButton { CRect(400, 350, 480, 372), box };
    const struct {
        const char* name;
        std::string first, second;
        std::vector<CRect> acted;
        std::vector<std::pair<CRect, QImage>> laidFirst, laidSecond;
        int problems;
    } cases[] = {
        {"a box's words", "field 200,200,300,220 宋体\n", "field 200,200,300,220 黑体\n", {}, {}, {}, 0},
        {"a list's selection", "list 200,240,300,320 常规|倾斜|加粗 sel=1\n", "list 200,240,300,320 常规|倾斜|加粗 sel=3\n", {}, {}, {}, 0},
        {"a thing removed", "field 200,200,300,220 宋体\n", "remove field 200,200\n", {}, {}, {}, 0},
        {"a box where nothing stood", "", "field 200,200,300,220 宋体\n", {}, {}, {}, 1},
        {"a box the step acting elsewhere brings", "", "field 200,200,300,220 宋体\n", elsewhere, {}, {}, 1},
        {"a box the step's choice brings", "", "field 200,200,300,220 宋体\n", onTheWindow, {}, {}, 0},
        {"a button becoming a box", "button 200,200,250,220 ▼\n", "field 200,200,300,220 宋体 drop\n", onTheWindow, {}, {}, 0},
        {"a box over a control the class lays alike", "", "field 200,200,300,220 宋体\n", onTheWindow, {laidBox}, {laidBox}, 1},
        {"a box where the class shows a control", "", "field 200,200,300,220 宋体\n", onTheWindow, {laidButton}, {laidButton, laidBox}, 0},
        {"a box over a control the class moved", "", "field 200,200,300,220 宋体\n", onTheWindow,
         {laidButton, laidBox}, {laidButton, {CRect(207, 200, 307, 220), box}}, 1},
        {"a box where the class's control stood, the next frame laying none", "", "field 200,200,300,220 宋体\n", onTheWindow,
         {laidBox}, {}, 1},
        {"a SmartArt gallery's choices, and the preview of the first beside them",
         "gallery 110,130,300,300 type=smartart 基本循环|基本流程 w=84 h=74 preview=320,130,480,300\n",
         "gallery 110,130,300,300 type=smartart 基本流程|基本循环 w=84 h=74 preview=320,130,480,300\n", {}, {}, {}, 0},
        {"the same words moved", "text 200,300 预览\n", "text 220,300 预览\n", {}, {}, {}, 1},
        {"the same words moved as the step acts", "text 200,300 预览\n", "text 220,300 预览\n", onTheWindow, {}, {}, 1},
    };
    for (const auto& c : cases) {
        const Played played = play("frame a\n" + window + c.first + "frame b\n" + window + c.second);
        std::vector<coursegen::ShownFrame> frames;
        for (std::size_t k = 0; k < played.source.frames.size(); ++k) {
            QImage screen(1024, 768, QImage::Format_RGB32);
            screen.fill(QColor(236, 240, 246));
            dialogs::ScreenPainter painter(screen);
            dialogs::drawWindowFrame(painter, QRect(100, 100, 400, 300), QStringLiteral("字体"));
            dialogs::drawWindowItems(painter, coursegen::courseArt(), played.scenes[k].window, {});
            painter.painter().end();
            frames.push_back({screen, k == 0 ? c.acted : std::vector<CRect> {}, {}, k == 0 ? c.laidFirst : c.laidSecond, {}});
        }
        EXPECT_EQ(coursegen::checkDialogsHoldStill(played.source, played.scenes, frames).size(), std::size_t(c.problems))
            << c.name;
    }
}

// A dialog whose title bar gives way to what it holds is drawn higher than its stated place: as high on every
// frame that shows it, and what it covers of the dialog beneath is hidden where it is drawn, not where stated.
TEST(StillDialogs, ADialogStandsWhereItIsDrawnAndAsHighOnEveryFrame)
{
    const std::string fonts = "screen window 100,100,500,400 字体\n";
    const Played played = play("frame a\n" + fonts + "text 120,140 大小\nframe b\n" + fonts + "text 120,110 大小\n" +
                               "frame c\n" + fonts + "frame d\nscreen window 100,100,500,400 段落\n");
    std::vector<coursegen::FrameSurvey> surveys(played.source.frames.size());
    coursegen::LiveControl edit;  // a box of the class's that only frame c lays, just below the stated top
    edit.kind = coursegen::LiveControl::Kind::Edit;
    edit.rect = CRect(300, 104, 400, 120);
    surveys[2].controls.push_back(edit);
    const std::vector<std::optional<QRect>> drawn = coursegen::drawnDialogs(played.source, played.scenes, surveys);
    ASSERT_EQ(drawn.size(), 4u);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(drawn[k], QRect(100, 104 - dialogs::kWindowTitleHeight - 2, 400, 296 + dialogs::kWindowTitleHeight + 2))
            << "frame " << k + 1;
    EXPECT_EQ(drawn[3], QRect(100, 100, 400, 300));

    // A child stated at y 200 and drawn from y 190 over a dialog that holds still beneath it.
    const Played child = play("frame a\n" + fonts + "frame b\nscreen child 200,200,300,260 预览\n");
    QImage beneath(1024, 768, QImage::Format_RGB32);
    beneath.fill(QColor(240, 240, 240));
    QImage over = beneath;
    QPainter(&over).fillRect(QRect(200, 190, 100, 70), QColor(20, 20, 20));
    for (const bool drawnHigher : {false, true}) {
        std::vector<coursegen::ShownFrame> frames {{beneath, {}, {}, {}, {}}, {over, {}, {}, {}, {}}};
        if (drawnHigher)
            frames[1].dialog = CRect(200, 190, 300, 260);
        EXPECT_EQ(coursegen::checkDialogsHoldStill(child.source, child.scenes, frames).size(), drawnHigher ? 0u : 1u)
            << (drawnHigher ? "the child where it is drawn" : "the child where it is stated");
    }
}

// Words drawn for a typing box stand at the rectangle of a box the class lays on that frame (before it opens)
// or the frame before (once it closed); anywhere else they would jump as the box opens or closes.
TEST(TypedWordsCheck, TypedWordsStandAtABoxTheClassLaysOnTheirFrameOrTheOneBefore)
{
    const CRect box(480, 434, 546, 447);
    const std::string typed = "typed#x 480,434,546,447 地区 look=axistitle\n";
    const auto laying = [&](std::initializer_list<CRect> perFrame) {
        std::vector<coursegen::FrameSurvey> surveys;
        for (const CRect& laid : perFrame) {
            surveys.emplace_back();
            if (laid.IsRectEmpty())
                continue;
            coursegen::LiveControl edit;
            edit.kind = coursegen::LiveControl::Kind::Edit;
            edit.rect = laid;
            surveys.back().controls.push_back(edit);
        }
        return surveys;
    };
    const struct {
        const char* name;
        std::string source;
        std::vector<coursegen::FrameSurvey> surveys;
        std::size_t problems;
    } cases[] = {
        {"under the box as it opens", "frame a\n" + typed + "frame b\n", laying({box, {}}), 0},
        {"where the box stood", "frame a\nframe b\n" + typed, laying({box, {}}), 0},
        {"a pixel off the box", "frame a\n" + typed + "frame b\n", laying({CRect(481, 434, 546, 447), {}}), 1},
        {"before the box comes", "frame a\n" + typed + "frame b\n", laying({{}, box}), 1},
        {"two frames after it", "frame a\nframe b\nframe c\n" + typed, laying({box, {}, {}}), 1},
    };
    for (const auto& c : cases) {
        const Played played = play(c.source);
        EXPECT_EQ(coursegen::checkTypedWords(played.source, c.surveys).size(), c.problems) << c.name;
    }
}

}  // namespace
