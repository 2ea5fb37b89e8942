// The ribbon stays on the tab the learner left it on: the course build refuses a frame that states another
// tab than the frame before left, unless the step before opened that tab by its button or the statement says
// why; a tool's tab and a view's ribbon are other tabs than the main tab of the same number.
#include "RibbonContinuity.h"
#include "SceneLines.h"

#include <gtest/gtest.h>

namespace {

using coursegen::RibbonFrame;
using coursegen::RibbonTab;

constexpr RibbonTab kHome {0, 1}, kInsert {0, 2}, kDesign {0, 3}, kPictureFormat {1, 10}, kDrawingFormat {5, 10},
    kMaster {8, 10}, kPreview {11, 1}, kView {0, 7}, kSoundOptions {coursegen::kSoundTools, 10};

TEST(RibbonContinuity, AStatedTabOtherThanTheOneLeftNeedsAStepOrAReason)
{
    const struct {
        const char* name;
        RibbonFrame before;
        RibbonFrame frame;
        bool refused;
    } cases[] = {
        {"the tab left, stated again", {.left = kInsert}, {.stated = kInsert, .left = kInsert}, false},
        {"nothing stated: the tab carried", {.left = kInsert}, {.left = kInsert}, false},
        {"another main tab", {.left = kInsert}, {.stated = kHome, .left = kHome}, true},
        {"another main tab, with tool tabs beside", {.left = {1, 2}}, {.stated = kInsert, .left = kInsert}, false},
        {"the step opened it", {.left = kHome, .opened = kDesign}, {.stated = kDesign, .left = kDesign}, false},
        {"the step opened another", {.left = kHome, .opened = kInsert}, {.stated = kDesign, .left = kDesign}, true},
        {"a reason given", {.left = kInsert}, {.stated = kDrawingFormat, .reason = "插入形状后", .left = kDrawingFormat}, false},
        {"one tool's tab for another's", {.left = kPictureFormat}, {.stated = kDrawingFormat, .left = kDrawingFormat}, true},
        {"a view's ribbon is not the home tab", {.left = kHome}, {.stated = kPreview, .left = kPreview}, true},
        {"the master's tab kept", {.left = kMaster}, {.stated = kMaster, .left = kMaster}, false},
        {"nothing known before", {.left = {}}, {.stated = kDesign, .left = kDesign}, false},
        {"into master view", {.left = kView, .view = "normal"}, {.stated = kMaster, .left = kMaster, .view = "master"}, false},
        {"out of it", {.left = kMaster, .view = "master"}, {.stated = kView, .left = kView, .view = "normal"}, false},
        {"the master's ribbon, no view changed", {.left = kView}, {.stated = kMaster, .left = kMaster}, true},
        {"a view changed, main tabs only", {.left = kView, .view = "normal"}, {.stated = kHome, .left = kHome, .view = "sorter"}, true},
        {"a clip's tools are no view's", {.left = kInsert, .view = "normal"},
         {.stated = kSoundOptions, .left = kSoundOptions, .view = "sorter"}, true},
    };
    for (const auto& c : cases) {
        const auto problems = coursegen::checkRibbonContinuity({c.before, c.frame});
        EXPECT_EQ(!problems.empty(), c.refused) << c.name;
        if (!problems.empty()) {
            EXPECT_EQ(problems.front().rfind("frame 2: ", 0), 0u) << problems.front();
        }
    }
}

TEST(RibbonContinuity, TheFirstFrameSetsTheTabAndEachFrameAnswersToTheOneBefore)
{
    // The first frame's tab is the question's start; frame 3 answers to frame 2's, not frame 1's.
    const std::vector<RibbonFrame> frames {
        {.stated = kInsert, .left = kInsert},
        {.left = kHome},  // the step's item lay on Home only
        {.stated = kInsert, .left = kInsert},
    };
    const auto problems = coursegen::checkRibbonContinuity(frames);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.front().rfind("frame 3: ", 0), 0u) << problems.front();
}

TEST(RibbonContinuity, ToolTabsShowWhileTheirObjectStaysSelected)
{
    using coursegen::kDrawingTools, coursegen::kPictureTools, coursegen::ToolsFrame;
    const ToolsFrame shape {kDrawingTools}, picture {kPictureTools}, none {};
    const ToolsFrame ownWithout {kDrawingTools, 0}, ownWith {kDrawingTools, kDrawingTools}, ownNothingSelected {0, 0};
    const struct {
        const char* name;
        std::vector<ToolsFrame> frames;
        std::vector<int> shown;
    } cases[] = {
        {"after a class's ribbon that left them out, the shape still selected", {ownWithout, shape, shape},
         {0, kDrawingTools, kDrawingTools}},
        {"a step selects, then lets go", {none, picture, none}, {0, kPictureTools, 0}},
        {"another kind selected", {picture, shape}, {kPictureTools, kDrawingTools}},
        {"the next own ribbon leaves them out, the shape still selected", {ownWithout, shape, ownWithout, shape},
         {0, 0, 0, kDrawingTools}},
        {"the next own ribbon shows them", {shape, ownWith}, {kDrawingTools, 0}},
        {"the object let go before the next own ribbon", {shape, ownNothingSelected}, {kDrawingTools, 0}},
        {"another kind selected before the next own ribbon", {picture, shape, ownWithout}, {kPictureTools, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coursegen::toolTabsShown(c.frames), c.shown) << c.name;
}

TEST(RibbonContinuity, TheQuestionOpensOnTheTabItsFirstOwnRibbonShows)
{
    // The frames before a class's ribbon show its tab, unless a frame before it decides the tab.
    const RibbonFrame drawn {}, laidOnInsert {.laid = kInsert};
    const struct {
        const char* name;
        std::vector<RibbonFrame> frames;
        std::optional<RibbonTab> opening;
    } cases[] = {
        {"drawn frames, then the class's ribbon", {drawn, drawn, laidOnInsert, {.laid = kHome}}, kInsert},
        {"the class's ribbon first", {laidOnInsert, drawn}, kInsert},
        {"a tab stated before it", {drawn, {.stated = kDesign}, laidOnInsert}, std::nullopt},
        {"a step opened a tab before it", {{.opened = kView}, laidOnInsert}, std::nullopt},
        {"the frame's own step opens another", {{.opened = kHome, .laid = kInsert}}, kInsert},
        {"no ribbon of a class's own", {drawn, drawn}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coursegen::openingTab(c.frames), c.opening) << c.name;
}

TEST(RibbonContinuity, TheSelectedObjectBringsItsToolTabs)
{
    const std::string picture = "picture#p 300,200,500,350", table = "table#t 200,200,700,400";
    const struct {
        std::vector<std::string> scene;
        int context;
    } cases[] = {
        {{picture, table}, 0},                                  // nothing selected
        {{picture + " selected", table}, coursegen::kPictureTools},
        {{picture, table + " selected"}, coursegen::kTableTools},
        {{picture + " selected", table, "selected table#t"}, coursegen::kTableTools},  // one selection at a time
        {{"picture#pt 200,200,700,400 shows=table rows=2 cols=2 甲|乙|丙|丁 selected"}, coursegen::kPictureTools},  // pasted as a picture
        {{picture + " selected", "selected none"}, 0},
        {{"shape#s 300,200,500,350 type=rect selected"}, coursegen::kDrawingTools},
        {{"smartart#a 300,200,700,450 selected"}, coursegen::kSmartArtTools},
        {{"title 200,100,800,160 标题 selected"}, coursegen::kDrawingTools},  // a placeholder is a text box
        {{"box#body 260,290,920,370", "editing box#body"}, coursegen::kDrawingTools},  // typed in
        {{"box#holder 260,250,920,500", "dashed 300,300,400,400"}, 0},  // nothing selected, a drop guide
        // Text edited brings its box's tools as the box selected whole does; the caret alone names no box.
        {{"textbox#t 300,200,600,300 甲 editing", "highlight 304,204,340,230"}, coursegen::kDrawingTools},
        {{table, "editing table#t", "highlight 210,210,300,240"}, coursegen::kTableTools},
        {{"textbox#t 300,200,600,300 甲 editing", "selected none"}, 0},
        {{"textbox#t 300,200,600,300 甲", "caret 310,210"}, 0},
        {{picture, "handles 300,200,700,450 of=picture"}, coursegen::kPictureTools},  // a group's frame
        {{"handles 300,200,700,450"}, 0},                       // a part of an object (an axis, a legend)
        {{"shape#sound 570,440,610,480 type=sound selected"}, coursegen::kSoundTools},
        {{"shape#arrow 570,440,610,480 type=arrow selected"}, coursegen::kDrawingTools},
        {{picture + " selected", "shape#path 429,368,535,418 type=path", "selected shape#path"}, 0},  // an animation's
        {{"shape#object 555,296,625,366 type=icon 图表 selected"}, 0},  // an inserted object, not a drawing
        {{"picture#movie 560,430,680,530 宣传片 media=movie selected"}, coursegen::kMovieTools},
        {{"shape#s1 496,240,692,304 type=roundrect part=smartart selected"}, coursegen::kSmartArtTools},
        {{"shape#area 440,236,660,410 type=rect part=chart selected"}, coursegen::kChartTools},
        {{"shape#mark 624,254,686,286 type=comment 审1 selected"}, 0},  // a comment is edited on the review tab
        {{picture + " selected", "view sorter"}, 0},           // the sorter shows slides, no object to select
        {{picture + " selected", "view normal"}, coursegen::kPictureTools},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coursegen::toolsContextOf(sceneOf(c.scene)), c.context) << c.scene.back();
}

// A step that leaves a new object selected brings its tools to the front; one the slide held, in its place or
// by its name, does not, and the drop guide a drag was shown along held nothing where the shape is drawn.
TEST(RibbonContinuity, AnObjectInsertedOrDrawnBringsItsToolsToTheFront)
{
    const std::string guide = "dashed#guide 453,273,720,393", drawn = "shape#oval 453,273,720,393 type=椭圆形标注 selected";
    const struct {
        const char* name;
        std::vector<std::string> before;
        std::vector<std::string> now;
        int context;
    } cases[] = {
        {"drawn along its guide", {guide}, {drawn}, coursegen::kDrawingTools},
        {"drawn, the guide still shown", {guide}, {guide, drawn}, coursegen::kDrawingTools},
        {"a picture inserted", {}, {"picture#p 300,200,500,350 selected"}, coursegen::kPictureTools},
        {"the shape held before, selected now", {"shape#oval 453,273,720,393 type=椭圆形标注"}, {drawn}, 0},
        {"a box typed into", {"textbox#t 300,200,600,300 甲"}, {"textbox#w 300,200,600,300 甲乙 selected"}, 0},
        {"drawn, then let go", {guide}, {"shape#oval 453,273,720,393 type=椭圆形标注"}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coursegen::insertedObjectTools(sceneOf(c.before), sceneOf(c.now)), c.context) << c.name;
}

}  // namespace
