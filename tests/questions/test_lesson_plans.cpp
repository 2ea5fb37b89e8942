// The video lessons' plans: the course build refuses a teacher's plan that shows a question of another
// knowledge point or whose title names what none of its questions does; a demonstration is paced for a
// learner (the pointer at rest on its target, each result held, typing and travel at a person's speed); the
// words of every card and caption are set whole or refused; a way whose first press no "where" shows is
// refused. Then every plan the build wrote: each shown question its lesson's point's own, the point explained
// before the first demonstration, every step held as long as the pace promises, every way's first press
// located, and the summary naming the point's questions as the lists number them.
#include "FilmPace.h"
#include "KM.h"
#include "LessonCards.h"
#include "LessonPlan.h"
#include "LessonSource.h"
#include "LiveDemonstration.h"
#include "Paths.h"
#include "RecEvent.h"
#include "TM.h"
#include "Video.h"
#include "ZSD.h"
#include "Zhangjie.h"
#include "support/CourseFolder.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <ranges>
#include <sstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace coursegen;

// A knowledge point 2.5 "超链接与动作按钮" with three demonstrated questions, and one of point 2.4.
LessonFacts madeUpFacts()
{
    LessonFacts facts {"第2章第5讲 超链接与动作按钮", 2, 5, {}};
    facts.questions[501] = {2, 5, "为选中的文字设置超链接。", {"单击\"插入\"选项卡中的\"超链接\"按钮", "单击\"确定\"按钮", ""}, true, {}};
    facts.questions[502] = {2, 5, "插入\"前进\"动作按钮。", {"单击\"形状\"按钮，选择\"动作按钮：前进\"", ""}, true, {}};
    facts.questions[503] = {2, 5, "将图片的高度设为 10 厘米。", {"右击图片，单击\"大小和位置\"", ""}, true, {}};
    facts.questions[401] = {2, 4, "插入图片\"荷花.jpg\"。", {"单击\"图片\"按钮", ""}, true, {}};
    return facts;
}

const std::string kGoodPlan = R"(# a lesson
lesson 第2章第5讲 超链接与动作按钮
topic 超链接
topic 动作按钮 = 动作按钮|前进
about 超链接让放映时的一次单击跳到别处。
where 501 1 超链接
say 在"插入"选项卡的"链接"组中
way 501 链接到网址
why 网页的地址直接输入
step 2 单击"确定"，链接就设好了
way 502 动作按钮
why 画在幻灯片上的导航按钮
remember 超链接：Ctrl+K
)";

std::vector<std::string> problemsOf(const std::string& text)
{
    LessonSource source;
    std::string error;
    EXPECT_TRUE(parseLessonSource(text, "ppt07.2.5.mp4", source, error)) << error;
    return lessonProblems(source, madeUpFacts());
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(LessonPlans, TheBuildRefusesAPlanOffItsPointOrItsTitle)
{
    EXPECT_EQ(problemsOf(kGoodPlan), std::vector<std::string> {});
    struct Case {
        const char* what;
        std::string plan;
        const char* problem;
    } cases[] = {
        {"a way of another knowledge point", replaced(kGoodPlan, "way 502", "way 401"),
         "way 401 is a question of knowledge point 2.4, not of the lesson's 2.5"},
        {"a where of another knowledge point", replaced(kGoodPlan, "where 501", "where 401"),
         "where 401 is a question of knowledge point 2.4"},
        {"a title part none of its questions names", replaced(kGoodPlan, "way 502 动作按钮\nwhy 画在幻灯片上的导航按钮\n", ""),
         "the title names \"动作按钮\", which none of its questions does"},
        {"a way off the title (the picture sized in a hyperlink lesson)", replaced(kGoodPlan, "way 502", "way 503"),
         "way 503 names nothing of the title"},
        {"topics that are not the title's parts", replaced(kGoodPlan, "topic 超链接\n", ""), "its topics are not the parts of its title"},
        {"a title the catalogue does not give", replaced(kGoodPlan, "lesson 第2章第5讲 超链接与动作按钮", "lesson 第2章第5讲 超链接"),
         "is not the catalogue's"},
        {"a question shown twice", replaced(kGoodPlan, "way 502", "way 501"), "way 501 is shown twice"},
        {"a step its demonstration does not have", replaced(kGoodPlan, "step 2", "step 3"), "its demonstration has no step 3"},
        {"nothing said about the feature", replaced(kGoodPlan, "about 超链接让放映时的一次单击跳到别处。\n", ""),
         "nothing says what the feature does"},
        {"no summary", replaced(kGoodPlan, "remember 超链接：Ctrl+K\n", ""), "it has no summary"},
        {"an unknown question", replaced(kGoodPlan, "way 502", "way 999"), "way 999: no such question"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = problemsOf(c.plan);
        const bool named = std::ranges::any_of(problems, [&](const std::string& p) { return p.find(c.problem) != std::string::npos; });
        EXPECT_TRUE(named) << c.what << ": " << ::testing::PrintToString(problems);
    }
}

// What a question asks to work, read off its method lines: the commands it names (a drop-down's entry as its
// drop-down, a menu's item with its menu) and the keys pressed; the tabs and a dialog's closing buttons are only
// the way there.
TEST(LessonPlans, AQuestionsOperationIsTheCommandsAndKeysItsMethodsName)
{
    using Ops = std::set<std::string>;
    struct Case {
        std::vector<std::string> methods;
        Ops operation;
    } cases[] = {
        {{"单击\"{tab 1}\"选项卡\"段落\"组中的\"{btn_01_37}\"按钮，选择\"{btn_01_37_0303}\""}, {"btn_01_37"}},
        {{"单击\"{btn_08}\"，指向\"{btn_08_04}\"，再单击\"{btn_08_04_05}\"", "单击\"{btn_tool}\"，再单击\"{gjl_ppt07\\btn_tool_07}\"",
          "输入\"pjxw\"，再单击\"{btn_ok}\"按钮"},
         {"btn_08", "btn_08_04", "btn_tool", "gjl_ppt07\\btn_tool_07"}},
        {{"单击\"产品设计\"前面的项目符号，选中这个项目", "按键盘上的 Tab 键"}, {"key Tab"}},
        {{"按住鼠标左键，从段落开头拖动到段落末尾", "按 Ctrl+K 键，打开对话框"}, {"key Ctrl+K"}},
        {{"单击幻灯片中的文本框"}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(operationOf(c.methods), c.operation) << c.methods.front();
}

// The summary names only questions whose operation the lesson shows: its ways' own, and those whose every
// command and key a way works; the build refuses a plan whose summary names another. What is left to plan for
// the point is what none of its parts shows.
TEST(LessonPlans, TheSummaryNamesOnlyQuestionsWhoseOperationTheLessonShows)
{
    LessonFacts facts = madeUpFacts();
    facts.questions[501].operation = {"btn_02_08", "popup\\btn_link_01"};
    facts.questions[502].operation = {"btn_01_39"};
    facts.questions[504] = {2, 5, "为图片设置超链接。", {"单击\"超链接\"按钮", ""}, true, {"btn_02_08"}};
    facts.questions[505] = {2, 5, "用 Tab 键降低级别。", {"按 Tab 键", ""}, true, {"key Tab"}};
    facts.questions[506] = {2, 5, "选中文本框。", {"单击文本框", ""}, true, {}};
    facts.questions[507] = {2, 5, "超链接并画按钮。", {"", ""}, true, {"btn_02_08", "btn_01_39", "btn_01_40"}};
    LessonSource source;
    std::string error;
    ASSERT_TRUE(parseLessonSource(kGoodPlan, "ppt07.2.5.mp4", source, error)) << error;
    struct Case {
        int question;
        bool shown;
    } cases[] = {{501, true}, {502, true}, {504, true}, {505, false}, {506, false}, {507, false}};
    std::vector<int> named;
    for (const Case& c : cases) {
        EXPECT_EQ(operationShown(c.question, source, facts), c.shown) << c.question;
        named.push_back(c.question);
    }
    EXPECT_EQ(untaughtQuestions(source, facts, named),
              (std::vector<std::string> {"ppt07.2.5.mp4: its summary names question 505, whose operation none of its ways shows",
                                         "ppt07.2.5.mp4: its summary names question 506, whose operation none of its ways shows",
                                         "ppt07.2.5.mp4: its summary names question 507, whose operation none of its ways shows"}));

    // 503 has no command to share, so only a way of its own teaches it; 401 is another point's.
    LessonSource second;
    second.file = "ppt07.2.5.2.mp4";
    second.ways.push_back({505, "用 Tab 键降低级别", "键盘更快", {}});
    EXPECT_EQ(untaughtOfPoint({source}, facts), (std::vector<int> {503, 505, 506, 507}));
    EXPECT_EQ(untaughtOfPoint({source, second}, facts), (std::vector<int> {503, 506, 507}));
    EXPECT_EQ(untaughtOfPoint({}, facts), (std::vector<int> {501, 502, 503, 504, 505, 506, 507}));
}

TEST(LessonPlans, APlanThatDoesNotReadIsRefusedWithItsLine)
{
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"say 在哪里\n", "line 1: \"say\" follows a \"where\""},
        {"lesson 第1章第1讲 启动\nwhy 快\n", "line 2: \"why\" follows a \"way\""},
        {"where 3001\n", "line 1: \"where\" reads"},
        {"where 3001 0\n", "line 1: \"where\" reads"},
        {"way 3001\n", "line 1: \"way\" reads"},
        {"way 3001 双击\nstep 1 甲\nstep 1 乙\n", "line 3: \"step\" gives step 1 twice"},
        {"teach 3001\n", "line 1: unknown statement \"teach\""},
    };
    for (const Case& c : cases) {
        LessonSource source;
        std::string error;
        EXPECT_FALSE(parseLessonSource(c.text, "ppt07.1.1.mp4", source, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(LessonPlans, ATitleIsPartedAtItsJoiningWords)
{
    EXPECT_EQ(titleParts("第4章第3讲 超链接与动作按钮"), (std::vector<std::string> {"超链接", "动作按钮"}));
    EXPECT_EQ(titleParts("第5章第5讲 保存选项、符号、公式与动作设置"),
              (std::vector<std::string> {"保存选项", "符号", "公式", "动作设置"}));
    EXPECT_EQ(titleParts("第4章第2讲 插入影片和声音"), (std::vector<std::string> {"插入影片", "声音"}));
    EXPECT_EQ(titleParts("第2章第9讲 SmartArt 图形"), (std::vector<std::string> {"SmartArt 图形"}));
}

// The times of a paced demonstration's events, each step starting when the one before has taken its time;
// a step that is not a pause happens once its lead has passed (a press's growing marker).
struct Timeline {
    std::vector<std::uint64_t> at;  // when each step happens
    explicit Timeline(const std::vector<DemoStep>& steps, const std::vector<std::uint64_t>& ms)
    {
        std::uint64_t now = 0;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            at.push_back(steps[k].type == CRecEvent::Delay ? now : now + ms[k]);
            now += ms[k];
        }
    }
};

bool moves(const DemoStep& step)
{
    return step.type == CRecEvent::MoveTo;
}

bool endsAnAct(const std::vector<DemoStep>& steps, std::size_t k)
{
    const int type = steps[k].type;
    const auto next = std::find_if(steps.begin() + std::ptrdiff_t(k) + 1, steps.end(),
                                   [](const DemoStep& s) { return s.type != CRecEvent::Delay; });
    if (next == steps.end())
        return false;
    if (type == CRecEvent::InputFocus || type == CRecEvent::KeyUp)
        return next->type != CRecEvent::InputFocus && next->type != CRecEvent::KeyUp;
    return type == CRecEvent::LeftClick || type == CRecEvent::RightClick || type == CRecEvent::LeftDoubleClick ||
           type == CRecEvent::LeftUp || type == CRecEvent::RightUp;
}

// What of a paced demonstration a learner could not follow, one line each.
std::vector<std::string> tooQuick(const std::vector<DemoStep>& steps, const std::vector<std::uint64_t>& ms)
{
    constexpr std::size_t kNone = ~std::size_t(0);
    std::vector<std::string> found;
    const Timeline time(steps, ms);
    std::size_t lastMove = kNone;   // the pointer's last move, while nothing else has happened since
    std::size_t lastOther = kNone;  // the last step that is neither a pause nor a move
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const DemoStep& step = steps[k];
        if (step.type == CRecEvent::Delay)
            continue;
        const std::string at = "step " + std::to_string(k) + " at " + std::to_string(time.at[k]) + " ms: ";
        const auto since = [&](std::size_t before) { return time.at[k] - time.at[before]; };
        if (moves(step) && lastMove != kNone) {
            const double pixels = std::hypot(step.param1 - steps[lastMove].param1, step.param2 - steps[lastMove].param2);
            if (pixels > double(since(lastMove)) * kFilmPointerPixelsPerSecond / 1000.0 + 1)
                found.push_back(at + "the pointer travels " + std::to_string(pixels) + " px in " + std::to_string(since(lastMove)) + " ms");
        }
        const bool quickRun = lastOther != kNone && pressesButton(steps[lastOther]) && lastMove == kNone;
        if (pressesButton(step) && lastMove != kNone && !quickRun && since(lastMove) < kFilmRestMs)
            found.push_back(at + "the pointer rests " + std::to_string(since(lastMove)) + " ms before the press");
        if ((step.type == CRecEvent::LeftUp || step.type == CRecEvent::RightUp) && lastMove != kNone && since(lastMove) < kFilmDropRestMs)
            found.push_back(at + "the drop comes " + std::to_string(since(lastMove)) + " ms after the pointer arrives");
        const bool typing = lastOther != kNone && ((step.type == CRecEvent::InputFocus && steps[lastOther].type == CRecEvent::InputFocus) ||
                                                   (step.type == CRecEvent::KeyDown && steps[lastOther].type == CRecEvent::KeyUp));
        if (typing && since(lastOther) < kFilmTypeCharMs)
            found.push_back(at + "a character or key typed " + std::to_string(since(lastOther)) + " ms after the last");
        if (lastOther != kNone && endsAnAct(steps, lastOther) && !typing &&
            (moves(step) || pressesButton(step) || step.type == CRecEvent::KeyDown) &&
            !(pressesButton(step) && pressesButton(steps[lastOther])) && since(lastOther) < kFilmHoldMs)
            found.push_back(at + "what step " + std::to_string(lastOther) + " did shows only " + std::to_string(since(lastOther)) + " ms");
        if (moves(step)) {
            lastMove = k;
        } else {
            lastOther = k;
            lastMove = kNone;
        }
    }
    return found;
}

std::vector<DemoStep> script(const std::string& lines)
{
    return demonstrationSteps(lines);
}

// How long the program's own replay spends on each step.
std::vector<std::uint64_t> replayPace(const std::vector<DemoStep>& steps)
{
    std::vector<std::uint64_t> ms;
    for (const DemoStep& step : steps)
        ms.push_back(replayStepMs(step));
    return ms;
}

TEST(LessonPlans, ADemonstrationIsPacedForALearner)
{
    // As the course writes a demonstration: a look, the pointer's quick travel, a short aim, a click, the
    // frame's answer; a typed word a character every 250 ms; a key; a quick double run of clicks.
    const std::vector<DemoStep> steps = script(
        "Delay 200\nMoveTo 100,100\nDelay 20\nMoveTo 300,100\nDelay 20\nMoveTo 500,100\nDelay 200\nLeftClick 0\nDelay 300\n"
        "Delay 200\nMoveTo 520,140\nDelay 20\nMoveTo 540,180\nDelay 200\nLeftClick 0\nDelay 120\nLeftClick 0\nDelay 300\n"
        "Delay 700\nInputFocus \"审\"\nDelay 250\nInputFocus \"审计\"\nDelay 300\n"
        "Delay 700\nKeyDown <Ctrl>,0\nKeyDown <K>,0\nKeyUp <K>,0\nKeyUp <Ctrl>,0\nDelay 300\n"
        "Delay 700\nKeyDown <BackSpace>,0\nKeyUp <BackSpace>,0\nDelay 300\nDelay 700\nKeyDown <BackSpace>,0\nKeyUp <BackSpace>,0\nDelay 300\n"
        "Delay 200\nMoveTo 540,200\nDelay 200\nLeftDown 0\nMoveTo 600,200\nDelay 20\nMoveTo 700,200\nDelay 200\nLeftUp 0\nDelay 300\n");
    ASSERT_EQ(steps.size(), 47u);
    const std::vector<std::uint64_t> replayed = replayPace(steps);
    EXPECT_FALSE(tooQuick(steps, replayed).empty()) << "the program's own pace is too quick to follow";
    const std::vector<std::uint64_t> paced = filmPace(steps);
    EXPECT_EQ(tooQuick(steps, paced), std::vector<std::string> {});
    // The quick run keeps its pace, so that it still counts as one run of clicks; a key struck again follows at
    // a typist's pace, not after a step's hold.
    EXPECT_EQ(paced[15], 120u);
    EXPECT_EQ(paced[32] + paced[33], kFilmTypeCharMs) << "the replay's 300 + 700 ms, at a typist's pace";
    // Every pause lasts at least as long as the replay waits (but between keys struck one after another),
    // and every other step takes what it takes there.
    for (std::size_t k = 0; k < steps.size();) {
        if (steps[k].type != CRecEvent::Delay) {
            EXPECT_EQ(paced[k], replayed[k]) << "step " << k;
            ++k;
            continue;
        }
        const bool betweenKeys = k > 0 && steps[k - 1].type == CRecEvent::KeyUp;
        std::uint64_t pause = 0, waited = 0;
        for (; k < steps.size() && steps[k].type == CRecEvent::Delay; ++k) {
            pause += paced[k];
            waited += replayed[k];
        }
        if (!(betweenKeys && k < steps.size() && steps[k].type == CRecEvent::KeyDown)) {
            EXPECT_GE(pause, waited) << "the pause before step " << k;
        }
    }
}

// A key let go and struck again at once (Ctrl held anew for a second pick), or words typed straight after a key
// or other words, leave the script no pause to stretch: the film waits a typist's moment before the stroke.
TEST(LessonPlans, AKeyStruckStraightAfterAnotherWaitsATypistsMoment)
{
    const std::vector<DemoStep> steps = script(
        "Delay 700\nKeyDown <Ctrl>,0\nDelay 200\nMoveTo 100,100\nDelay 200\nLeftClick 0\nKeyUp <Ctrl>,0\n"
        "KeyDown <Ctrl>,0\nDelay 200\nMoveTo 100,140\nDelay 200\nLeftClick 0\nKeyUp <Ctrl>,0\nDelay 300\n"
        "Delay 700\nKeyDown <End>,0\nKeyUp <End>,0\nInputFocus \"审\"\nInputFocus \"审计\"\nDelay 300\n"
        "Delay 700\nKeyDown <Ctrl>,0\nKeyDown <K>,0\nKeyUp <K>,0\nKeyUp <Ctrl>,0\nDelay 300\n");
    ASSERT_EQ(steps.size(), 26u);
    const std::vector<std::uint64_t> replayed = replayPace(steps);
    const std::vector<std::string> quick = tooQuick(steps, replayed);
    EXPECT_TRUE(std::ranges::any_of(quick, [](const std::string& line) { return line.starts_with("step 7 at") && line.ends_with("typed 0 ms after the last"); }))
        << ::testing::PrintToString(quick);
    const std::vector<std::uint64_t> paced = filmPace(steps);
    EXPECT_EQ(tooQuick(steps, paced), std::vector<std::string> {});
    struct Case {
        std::size_t step;
        std::uint64_t lead;
        const char* what;
    } cases[] = {
        {7, kFilmTypeCharMs, "Ctrl struck again after its release"},
        {17, kFilmTypeCharMs, "words typed after a key"},
        {18, kFilmTypeCharMs, "words typed after words"},
        {22, 0, "a chord's second key, struck with the first"},
        {24, 0, "a chord's keys let go together"},
        {16, 0, "a key let go after its own press"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paced[c.step], c.lead) << c.what;
}

TEST(LessonPlans, WordsAreSetWholeOrRefused)
{
    testsupport::ensureApplication();
    // The longest requirement of the course wraps onto lines of the band, a long address within its line.
    const QString longest = QString::fromUtf8(
        "将演示文稿打包成 CD，CD 命名为\"审计内容\"，在选项中选中\"PowerPoint 播放器\"、\"链接的文件\"和\"嵌入的 TrueType 字体\"，"
        "然后复制到\"我的文档\"中的\"审计\"文件夹（打开\"审计\"文件夹后，先单击文件列表的空白处，再单击\"选择\"）。");
    EXPECT_TRUE(captionBand(QString::fromUtf8("方法一：打包成 CD"), longest, kCaptionWhite));
    EXPECT_TRUE(captionBand(QString(), QString::fromUtf8("输入 mailto:a-very-long-address-that-has-no-space-in-it-at-all@example.com"),
                            kCaptionGold));
    EXPECT_FALSE(captionBand(QString(), longest.repeated(4), kCaptionGold)) << "four times as much is cut, so refused";

    LessonPlan plan;
    plan.file = "ppt07.9.9.mp4";
    plan.title = "第9章第9讲 试讲";
    plan.about = {"这一讲很短。"};
    plan.remember = {"记住它。"};
    plan.practise = {"9-1", "9-2"};
    plan.ways.push_back({1, "方法一：甲", "因为快", "做一件事。", {"单击按钮。", ""}, 0, 0, {}, {}, 0, {}, {}});
    EXPECT_EQ(unfitWords(plan), std::vector<std::string> {});
    plan.ways.back().captions.front() = longest.repeated(4).toStdString();
    plan.about.push_back(std::string(4000, 'x'));
    EXPECT_EQ(unfitWords(plan), (std::vector<std::string> {"ppt07.9.9.mp4: the words of the opening card do not fit whole",
                                                          "ppt07.9.9.mp4: the words of way 1's step 1 do not fit whole"}));
}

// An enlarged view or a group's tag never covers what the pointer rests on, the place the step works on or
// what it changes: the build refuses a plan whose marks do, and places them clear where the screen has room.
TEST(LessonPlans, MarksLeaveTheWorkAndItsResultInView)
{
    using Mark = LessonPlan::Mark;
    const CRect target(400, 200, 420, 216);
    const CRect paragraph(300, 240, 1300, 420);  // the selected paragraph under the ruler being dragged
    LessonPlan plan;
    plan.file = "ppt07.9.9.mp4";
    plan.title = "第9章第9讲 试讲";
    plan.wheres.push_back({9001, 1, {"在这里。"}, 6000, {}, {}, {}, {}});
    plan.ways.push_back({9001, "方法一：甲", "因为快", "做一件事。", {"拖动标尺。", ""}, 0, 0, {}, {}, 0, {}, {}});
    const Mark clear {Mark::Kind::Inset, 3, CRect(900, 500, 1300, 700), target, {paragraph}};
    struct Case {
        const char* what;
        Mark mark;
        bool onWhere;
        const char* problem;
    } cases[] = {
        {"an inset clear of everything", clear, false, nullptr},
        {"an inset on the paragraph being indented", {Mark::Kind::Inset, 3, CRect(480, 256, 970, 496), target, {paragraph}}, false,
         "ppt07.9.9.mp4: way 9001 step 3: the enlarged view 480,256,970,496 covers the place worked on or its result 300,240,1300,420"},
        {"an inset over its own target", {Mark::Kind::Inset, 3, CRect(380, 150, 700, 300), target, {}}, false,
         "covers what the pointer rests on 400,200,420,216"},
        {"an inset whose frame reaches the result", {Mark::Kind::Inset, 3, CRect(900, 426, 1300, 600), target, {paragraph}}, false,
         "covers the place worked on or its result"},
        {"a group's tag on the slide's title being changed", {Mark::Kind::Tag, 0, CRect(500, 260, 640, 300), target, {paragraph}}, true,
         "ppt07.9.9.mp4: where 9001 1 step 0: the group's tag 500,260,640,300 covers the place worked on or its result"},
        // The film draws its marks on the screen alone: one past its edge is cut.
        {"an inset whose frame passes the screen's right edge", {Mark::Kind::Inset, 3, CRect(900, 500, 1595, 700), target, {paragraph}},
         false, "ppt07.9.9.mp4: way 9001 step 3: the enlarged view 900,500,1595,700 stands out of the film's screen 0,0,1600,938"},
        {"a tag over the caption band", {Mark::Kind::Tag, 0, CRect(600, 920, 740, 960), target, {paragraph}}, true,
         "stands out of the film's screen"},
    };
    for (const Case& c : cases) {
        LessonPlan marked = plan;
        (c.onWhere ? marked.wheres.back().marks : marked.ways.back().marks).push_back(c.mark);
        const std::vector<std::string> problems = marked.coveringMarks();
        if (!c.problem) {
            EXPECT_EQ(problems, std::vector<std::string> {}) << c.what;
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << c.what << ": " << ::testing::PrintToString(problems);
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << c.what << ": " << problems.front();
        // The plan keeps its marks as the film reads them.
        const std::optional<LessonPlan> read = LessonPlan::parse(marked.text());
        ASSERT_TRUE(read) << c.what;
        EXPECT_EQ(read->coveringMarks(), problems) << c.what;
    }

    // Placed, the view and the tag go clear of the work where the screen has room.
    testsupport::ensureApplication();
    const QRect aim = asQRect(target);
    const std::vector<QRect> work {asQRect(paragraph)};
    const QRect inset = insetPlace(aim, work, {});
    EXPECT_FALSE(inset.adjusted(-8, -8, 8, 8).intersects(work.front())) << inset.x() << "," << inset.y();
    EXPECT_FALSE(inset.adjusted(-8, -8, 8, 8).intersects(aim));
    const QRect dialog(200, 100, 700, 500);  // the target inside a dialog: its 确定 stays in view too
    const QRect beside = insetPlace(QRect(420, 300, 16, 16), {}, {dialog});
    EXPECT_FALSE(beside.intersects(dialog)) << beside.x() << "," << beside.y();
    // A long small target (a file name's box across its dialog, a scroll bar down a list) is shown smaller
    // rather than cut by the screen's edge, and still beside it.
    const QRect screen(0, 0, kFilmWidth, kFilmScreenHeight);
    for (const QRect& along : {QRect(585, 673, 711, 22), QRect(1540, 60, 30, 860)}) {
        const QRect drawn = insetPlace(along, {}, {}).adjusted(-8, -8, 8, 8);
        EXPECT_TRUE(screen.contains(drawn)) << along.x() << "," << along.y() << ": " << drawn.x() << "," << drawn.y() << " "
                                            << drawn.width() << "x" << drawn.height();
        EXPECT_FALSE(drawn.intersects(along)) << along.x() << "," << along.y();
    }
    const QRect group(300, 110, 220, 130);
    const QRect title(100, 260, 1400, 120);  // the slide's title under the ribbon
    const QRect tag = groupTagPlace(group, QString::fromUtf8("段落"), {}, {title});
    EXPECT_FALSE(tag.intersects(title)) << tag.x() << "," << tag.y();
    EXPECT_FALSE(tag.intersects(group));
}

// Every way's first press on something the program names is shown first by a "where" resting on it: a way
// that starts at the Office button is refused when the only "where" circles a ribbon button.
TEST(LessonPlans, EveryWaysFirstPressIsLocatedBeforeIt)
{
    LessonPlan plan;
    plan.file = "ppt07.9.9.mp4";
    plan.wheres.push_back({9001, 2, {"在这里。"}, 6000, {}, {}, {}, "符号"});
    plan.ways.push_back({9001, "方法一：插入符号", "因为快", "插入符号。", {}, 0, 0, {}, {}, 0, {}, "符号"});
    plan.ways.push_back({9002, "方法二：另存", "设密码", "另存。", {}, 0, 0, {}, {}, 0, {}, "Office 按钮"});
    plan.ways.push_back({9003, "方法三：拖动", "只拖动", "拖动图片。", {}, 0, 0, {}, {}, 0, {}, ""});
    const std::vector<std::string> refused {"ppt07.9.9.mp4: way 9002 first presses \"Office 按钮\", which no \"where\" shows"};
    EXPECT_EQ(plan.unlocatedWays(), refused);
    const std::optional<LessonPlan> read = LessonPlan::parse(plan.text());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->unlocatedWays(), refused) << "the plan keeps what each press rests on";

    plan.wheres.push_back({9002, 1, {"左上角。"}, 6000, {}, {}, {}, "Office 按钮"});
    EXPECT_EQ(plan.unlocatedWays(), std::vector<std::string> {});
}

// A film's name places its lesson: a point's own film, and the later parts of a point too long for one.
TEST(LessonPlans, AFilmsNamePlacesItsLessonAtItsPoint)
{
    struct Case {
        const char* file;
        std::optional<LessonPlace> place;
        const char* heading;
    } cases[] = {
        {"ppt07.5.5.mp4", LessonPlace {5, 5, 1}, "第5章第5讲"},
        {"ppt07.5.5.2.mp4", LessonPlace {5, 5, 2}, "第5章第5讲（二）"},
        {"ppt07.4.10.3.mp4", LessonPlace {4, 10, 3}, "第4章第10讲（三）"},
        {"ppt07.3.2.21.mp4", LessonPlace {3, 2, 21}, "第3章第2讲（二十一）"},
        {"ppt07.5.5.1.mp4", std::nullopt, nullptr},  // the first part is the point's own film
        {"ppt07.5.mp4", std::nullopt, nullptr},
        {"ppt07.5.x.mp4", std::nullopt, nullptr},
        {"intro.mp4", std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lessonPlace(c.file), c.place) << c.file;
        if (c.place) {
            EXPECT_EQ(lessonHeading(*c.place), c.heading) << c.file;
        }
    }
    // A lesson of ten ways or more numbers them on as it says them.
    const std::pair<std::size_t, const char*> counts[] {{9, "九"}, {10, "十"}, {12, "十二"}, {20, "二十"}, {21, "二十一"}, {100, "100"}};
    for (const auto& [count, said] : counts)
        EXPECT_EQ(chineseCount(count), said) << count;
}

// What a lesson shows under the requirement before its demonstration starts: the question's first frame.
class FirstFrame : public ReplayWatcher {
public:
    explicit FirstFrame(const LiveStage& stage) : m_stage(stage) {}
    void opened() override { shown = m_stage.grabFrame(); }
    void holdUntil(std::uint64_t) override {}
    void pressed() override {}
    QImage shown;

private:
    const LiveStage& m_stage;
};

QImage firstFrameOf(LiveStage& stage, int question)
{
    FirstFrame first(stage);
    std::string error;
    EXPECT_TRUE(stage.replay(fs::path(PELORIN_BUILD_DIR) / "dat" / "tmdb" / (std::to_string(question) + ".dat"), question, first, error))
        << question << ": " << error;
    stage.closeQuestion();
    return first.shown;
}

TEST(LessonPlans, AWayOpensOnItsQuestionUntouchedByThePointerTheWayBeforeLeft)
{
    testsupport::ensureApplication();
    LiveStage stage {fs::path(PELORIN_BUILD_DIR)};
    // The master-view lesson: the first way ends on "关闭母版视图", which stands where the next way's
    // first frame has "对象" on its ribbon; a button lit there, with no pointer drawn, points the wrong way.
    const QImage fresh = firstFrameOf(stage, 3400);
    ASSERT_FALSE(fresh.isNull());
    firstFrameOf(stage, 3398);
    EXPECT_TRUE(firstFrameOf(stage, 3400) == fresh);
}

// When each step of a replay starts, on the replay's own clock.
class StepClock : public ReplayWatcher {
public:
    void opened() override {}
    void holdUntil(std::uint64_t ms) override { now = ms; }
    void pressed() override {}
    void step(std::size_t) override { started.push_back(now); }
    std::uint64_t now { 0 };
    std::vector<std::uint64_t> started;
};

// The film plays a demonstration on the plan's clock: a way whose pace gives a key a lead of its own (Ctrl let
// go and held again for a second pick) takes that lead in the replay too, so the captions and presses the film
// times from the plan fall where the plan says.
TEST(LessonPlans, AFilmPlaysAKeysLeadAsItsPlanTimesIt)
{
    testsupport::ensureApplication();
    const fs::path built(PELORIN_BUILD_DIR);
    LiveStage stage {built};
    std::vector<std::string> led;
    for (const auto& entry : fs::directory_iterator(built / "lessons")) {
        if (entry.path().extension() != ".plan")
            continue;
        std::string text;
        ASSERT_TRUE(paths::readWholeFile(entry.path().string(), text)) << entry.path();
        const std::optional<LessonPlan> plan = LessonPlan::parse(text);
        ASSERT_TRUE(plan) << entry.path();
        for (const LessonPlan::Way& way : plan->ways) {
            bool hasLead = false;
            for (std::size_t k = 0; k < way.steps.size() && !hasLead; ++k)
                hasLead = way.steps[k].type != CRecEvent::Delay && way.stepMs[k] > replayStepMs(way.steps[k]);
            if (!hasLead)
                continue;
            const std::string name = plan->file + " way " + std::to_string(way.question);
            led.push_back(name);
            StepClock clock;
            std::string error;
            EXPECT_TRUE(stage.replay(built / "dat" / "tmdb" / (std::to_string(way.question) + ".dat"), way.question, clock, error, &way.stepMs))
                << name << ": " << error;
            stage.closeQuestion();
            ASSERT_EQ(clock.started.size(), way.steps.size()) << name;
            std::uint64_t planned = 0;
            for (std::size_t k = 0; k < way.steps.size(); planned += way.stepMs[k++])
                EXPECT_EQ(clock.started[k], planned) << name << ": step " << k;
            EXPECT_EQ(clock.now, way.demonstrationMs()) << name;
        }
    }
    EXPECT_FALSE(led.empty()) << "no lesson shows a key struck straight after another's release";
}

TEST(LessonPlans, ADragIsShownFromTheThingItsRequirementNames)
{
    // Question 3059's judge takes its drag anywhere on the row of clips, whose middle lies on the clock; its
    // requirement names the globe, and the lesson's pointer must rest on that before it drags.
    std::string text;
    ASSERT_TRUE(paths::readWholeFile((fs::path(PELORIN_BUILD_DIR) / "lessons" / "ppt07.1.5.3.mp4.plan").string(), text));
    const std::optional<LessonPlan> plan = LessonPlan::parse(text);
    ASSERT_TRUE(plan);
    const auto where = std::ranges::find_if(plan->wheres, [](const LessonPlan::Where& w) { return w.question == 3059; });
    ASSERT_NE(where, plan->wheres.end());
    EXPECT_EQ(where->rests, "地球");
}

// Every lesson of the built course, as the catalogue lists it, with its plan.
struct BuiltLesson {
    const CVideo* video;
    const CZSD* point;
    LessonPlan plan;
};

TEST(LessonPlans, EveryBuiltLessonTeachesItsOwnPointAtALearnersPace)
{
    testsupport::ensureApplication();
    const fs::path built(PELORIN_BUILD_DIR);
    testsupport::CourseFolder folder;
    fs::copy_file(built / "dat" / "tmdb" / "0000.dat", folder.root() / "dat" / "tmdb" / "0000.dat");
    Globals::LoadKMFromXML();
    ASSERT_EQ(g_arrKM.size(), 1u);
    const CKM& subject = *g_arrKM[0];
    ASSERT_EQ(subject.m_arVideos.size(), testsupport::CourseFolder::lessonsOfTheSources());
    std::vector<BuiltLesson> lessons;
    for (const CVideo* video : subject.m_arVideos) {
        std::string text;
        ASSERT_TRUE(paths::readWholeFile((built / "lessons" / (video->m_strFileName + ".plan")).string(), text)) << video->m_strFileName;
        const std::optional<LessonPlan> plan = LessonPlan::parse(text);
        ASSERT_TRUE(plan) << video->m_strFileName;
        // The lesson teaches the knowledge point of its chapter its film's name places it at; the first part's
        // title names the point.
        const std::optional<LessonPlace> place = lessonPlace(video->m_strFileName);
        ASSERT_TRUE(place) << video->m_strFileName;
        EXPECT_EQ(place->chapter, video->m_nZjID) << video->m_strFileName;
        const CZSD* point = nullptr;
        for (const CZhangjie* chapter : subject.m_arZhangjie)
            for (const CZSD* candidate : chapter->m_arZSD)
                if (chapter->m_nID == place->chapter && candidate->m_nID == place->point)
                    point = candidate;
        ASSERT_NE(point, nullptr) << video->m_strDesc;
        EXPECT_TRUE(video->m_strDesc.starts_with(lessonHeading(*place) + " ")) << video->m_strDesc;
        if (place->part == 1) {
            EXPECT_EQ(video->m_strDesc, lessonHeading(*place) + " " + point->m_strDesc);
        }
        lessons.push_back({video, point, *plan});
    }
    // Every knowledge point is taught.
    for (const CZhangjie* chapter : subject.m_arZhangjie)
        for (const CZSD* point : chapter->m_arZSD)
            EXPECT_TRUE(std::ranges::any_of(lessons, [&](const BuiltLesson& lesson) { return lesson.point == point; }))
                << chapter->m_nID << "." << point->m_nID << " has no lesson";

    for (const BuiltLesson& lesson : lessons) {
        const LessonPlan& plan = lesson.plan;
        const std::string& file = lesson.video->m_strFileName;
        EXPECT_EQ(plan.lengthMs() / 1000, std::uint64_t(lesson.video->m_nLength)) << file << ": the catalogue gives its length";
        EXPECT_GE(plan.lengthMs(), 90'000u) << file;
        EXPECT_LE(plan.lengthMs(), 480'000u) << file;
        // The point explained, and shown where it lives, before the first demonstration.
        EXPECT_FALSE(plan.about.empty()) << file;
        EXPECT_FALSE(plan.wheres.empty()) << file;
        const auto ownQuestion = [&](int number) {
            return std::ranges::any_of(lesson.point->m_arTM, [&](const CTM* q) { return q->m_nTmID == number; });
        };
        for (const LessonPlan::Where& where : plan.wheres)
            EXPECT_TRUE(ownQuestion(where.question)) << file << ": where " << where.question;
        for (const LessonPlan::Way& way : plan.ways) {
            EXPECT_TRUE(ownQuestion(way.question)) << file << ": way " << way.question << " is of another knowledge point";
            EXPECT_EQ(tooQuick(way.steps, way.stepMs), std::vector<std::string> {}) << file << ": way " << way.question;
            EXPECT_GE(way.holdMs, kFilmHoldMs) << file << ": way " << way.question << "'s result";
        }
        // The summary names, as the lists number them, the point's questions whose operation a way shows: each
        // way's own among them.
        LessonSource shown;
        shown.file = file;
        LessonFacts facts;
        for (const LessonPlan::Way& way : plan.ways)
            shown.ways.push_back({way.question, way.name, way.why, {}});
        std::vector<int> named;
        for (const CTM* question : lesson.point->m_arTM) {
            std::string source;
            ASSERT_TRUE(paths::readWholeFile(
                (fs::path(PELORIN_SOURCE_DIR) / "content" / "questions" / std::to_string(question->m_nTmID) / "question.txt").string(), source));
            std::vector<std::string> methods;
            std::istringstream lines(source);
            for (std::string line; std::getline(lines, line);)
                if (line.starts_with("method "))
                    methods.push_back(line.substr(7));
            facts.questions[question->m_nTmID].operation = operationOf(methods);
            const bool practised = std::ranges::find(plan.practise, question->m_strNo) != plan.practise.end();
            if (practised)
                named.push_back(question->m_nTmID);
            if (std::ranges::any_of(plan.ways, [&](const LessonPlan::Way& w) { return w.question == question->m_nTmID; })) {
                EXPECT_TRUE(practised) << file << ": way " << question->m_nTmID << " is to practise";
            }
        }
        EXPECT_EQ(named.size(), plan.practise.size()) << file << ": only the point's questions";
        EXPECT_EQ(untaughtQuestions(shown, facts, named), std::vector<std::string> {}) << file;
        EXPECT_EQ(unfitWords(plan), std::vector<std::string> {}) << file;
        EXPECT_EQ(plan.coveringMarks(), std::vector<std::string> {}) << file;
        EXPECT_EQ(plan.unlocatedWays(), std::vector<std::string> {}) << file;
    }
}

}  // namespace
