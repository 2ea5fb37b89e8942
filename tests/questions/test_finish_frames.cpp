// A question's last frame shows the requirement's result, and a chart and its data sheet show one table:
// the course build refuses a source whose finish frame looks as the first did (selections, drop guides and
// the ribbon's tab aside) unless it says where else the result shows or why nothing shows it, and a
// worksheet whose cells differ from its chart's data.
#include "ChangedPlaces.h"
#include "ChartData.h"
#include "FrameScript.h"
#include "HintPlace.h"
#include "QuestionSource.h"
#include "SceneLines.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// Fills a rectangle of a made-up screen, as a dialog's face, frame line or control would stand on it.
void paintRect(QImage& screen, const CRect& r, QRgb colour)
{
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            screen.setPixel(x, y, colour);
}

coursegen::QuestionSource parsed(const std::string& text)
{
    coursegen::QuestionSource source;
    std::string error;
    EXPECT_TRUE(coursegen::parseQuestionSource(text, 3434, source, error)) << text << error;
    return source;
}

TEST(FinishFrame, ShowsTheResultOrSaysWhereElseItShows)
{
    const std::string start = "frame a\nlayout blank\nshape#s 400,300,600,400 type=rect\nhighlight 410,310,500,330\n"
                              "dashed 600,300,700,400\nframe b\nselected shape#s\n";
    const struct {
        const char* finish;
        bool refused;
    } cases[] = {
        {"frame c\n", true},
        {"frame c\nshape#s 400,300,600,400 type=rect\n", true},                     // the same shape stated again
        {"frame c\nremove highlight\nselected none\n", true},                       // only the selection let go
        {"frame c\nremove dashed\n", true},                                         // only the drop guide gone
        {"frame c\nribbon design\n", true},                                         // only another tab shown
        {"frame c\nshape#s 400,300,600,400 type=rect fill=red\n", false},           // the fill a step set
        {"frame c\nshape#s 400,300,600,400 type=rect rotate=30\n", false},
        {"frame c\nscreen desktop\n", false},                                       // the program closed
        {"frame c\nremove highlight\nresult selection\n", false},                   // the task was a selection
        {"frame c\nselected none\nresult selection\n", true},                      // ... that is as it was
        {"frame c\ndocument 年度总结\nresult title\n", false},                      // the file saved under a name
        {"frame c\nresult title\n", true},
        {"frame c\nresult none 选项只改变以后打开的文件\n", false},
    };
    for (const auto& c : cases) {
        const std::string problem = coursegen::resultProblem(parsed(start + c.finish));
        EXPECT_EQ(!problem.empty(), c.refused) << c.finish << problem;
    }
}

TEST(FinishFrame, AWindowTheLearnerWorksInShowsTheResultInItsOwnContent)
{
    const std::string window = "screen window 140,8,940,560 剪辑管理器\n";
    const std::string first = "frame a\n" + window + "list 146,92,332,552 动物|收藏夹\n";
    EXPECT_TRUE(coursegen::resultProblem(parsed(first + "frame b\n" + window + "list 146,92,332,552 动物|收藏夹\n")) != "");
    EXPECT_EQ(coursegen::resultProblem(parsed(first + "frame b\n" + window + "list 146,92,332,552 动物|mybook|收藏夹\n")), "");
    // A caption belongs to its frame's live control, not to what the window shows.
    EXPECT_TRUE(coursegen::resultProblem(parsed(first + "frame b\n" + window + "list 146,92,332,552 动物|收藏夹\n"
                                                                                "caption 200,60 名称\n")) != "");
}

TEST(FinishFrame, TheResultStatementBelongsToTheLastFrameAndNamesAPlace)
{
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"frame a\nframe b\nresult title\n", true},
        {"frame a\nframe b\nresult none 打印作业已发送到打印机\n", true},
        {"frame a\nframe b\nresult none\n", false},          // nowhere, but why
        {"frame a\nresult title\nframe b\n", false},         // not the finish frame
        {"frame a\nframe b\nresult ribbon\n", false},
    };
    for (const auto& c : cases) {
        coursegen::QuestionSource source;
        std::string error;
        EXPECT_EQ(coursegen::parseQuestionSource(c.text, 3434, source, error), c.accepted) << c.text << error;
    }
}

// A step whose source changes a slide object must show it: the frames the course build compares with the
// frame before are those that change an object beyond its selection, on the slide with no dialog over it.
TEST(FinishFrame, AFrameChangingASlideObjectIsOneWhosePictureMustDiffer)
{
    const std::string start = "frame a\nlayout blank\nsmartart#g 290,240,890,420 type=list 甲|乙 shape=半闭框\n"
                              "frame b\nselected smartart#g\n";
    const struct {
        const char* next;
        bool changes;
    } cases[] = {
        {"frame c\nsmartart#g 290,240,890,420 type=list 甲|乙 shape=半闭框 effect=bevel\n", true},
        {"frame c\nsmartart#g 290,240,890,420 type=list 甲|乙 shape=半闭框\n", false},  // stated again as it was
        {"frame c\nselected none\n", false},
        {"frame c\nhighlight 300,250,400,300\n", false},                                   // a selection mark
        {"frame c\nshape#s 400,300,600,400 type=rect\n", true},                            // a new object
        {"frame c\nscreen window 170,60,745,550 设置\nsmartart#g 290,240,890,420 type=list 甲|乙 effect=bevel\n",
         false},                                                                             // a dialog over it
    };
    for (const auto& c : cases) {
        const coursegen::QuestionSource source = parsed(start + c.next);
        EXPECT_EQ(coursegen::changesSlideObject(source, 2), c.changes) << c.next;
        EXPECT_FALSE(coursegen::changesSlideObject(source, 0)) << c.next;
    }
}

// The places the finish panel and the bar keep off: what differs between two screenshots, close changes
// joined, a band left out where asked, and no more places than the frame script is given.
TEST(FinishFrame, ChangedPlacesAreWhereTheScreensDiffer)
{
    QImage before(200, 100, QImage::Format_RGB32);
    before.fill(Qt::white);
    QImage after = before.copy();
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 30; ++x)
            after.setPixel(x, y, qRgb(200, 0, 0));
    after.setPixel(34, 12, qRgb(0, 0, 0));  // a cell beside the title's: one place with it
    for (int y = 60; y < 90; ++y)
        for (int x = 150; x < 170; ++x)
            after.setPixel(x, y, qRgb(0, 0, 200));
    const CRect whole(0, 0, 200, 100);
    EXPECT_EQ(coursegen::changedPlaces(before, before, whole), std::vector<CRect> {});
    EXPECT_EQ(coursegen::changedPlaces(before, after, whole), (std::vector<CRect> {{8, 8, 40, 24}, {144, 56, 176, 96}}));
    EXPECT_EQ(coursegen::changedPlaces(before, after, CRect(0, 30, 200, 100)), (std::vector<CRect> {{144, 54, 176, 94}}));
    EXPECT_EQ(coursegen::changedPlaces(before, after, whole, 1), (std::vector<CRect> {{8, 8, 176, 96}}));
    EXPECT_EQ(framescript::parseRects(coursegen::placesLine("RESULT", 3, {{8, 8, 40, 24}, {144, 56, 176, 96}}).substr(9)),
              (std::vector<CRect> {{8, 8, 40, 24}, {144, 56, 176, 96}}));
}

// What a dialog gives to read is its title and controls, each a place of its own, not its bare face nor the
// frame line round it (which would join them all into one).
TEST(FinishFrame, ReadPlacesAreADialogsTitleAndControlsOffItsFace)
{
    QImage screen(400, 300, QImage::Format_RGB32);
    screen.fill(Qt::white);  // the slide beside the dialog
    const CRect window(100, 50, 300, 250);
    const auto paint = [&screen](const CRect& r, QRgb colour) { paintRect(screen, r, colour); };
    paint(window, qRgb(0, 0, 0));                  // its frame line
    paint(CRect(101, 51, 299, 249), qRgb(236, 233, 216));  // its face
    paint(CRect(101, 51, 299, 72), qRgb(0, 84, 227));      // its title bar
    paint(CRect(120, 100, 220, 118), qRgb(255, 255, 255)); // a field
    paint(CRect(230, 220, 290, 242), qRgb(200, 200, 200)); // a button
    const std::vector<CRect> read = coursegen::readPlaces(screen, window);
    EXPECT_EQ(read, (std::vector<CRect> {{104, 50, 296, 74}, {120, 94, 224, 118}, {224, 214, 296, 246}}));
    EXPECT_EQ(coursegen::readPlaces(screen, CRect(100, 50, 106, 56)), std::vector<CRect> {}) << "no inside left";
}

// For the stage's bar a list is read as the names it holds: its empty part and its border hide nothing, while
// a small control stays one place.
TEST(FinishFrame, FinerReadPlacesReadAListAsTheNamesItHolds)
{
    QImage screen(400, 300, QImage::Format_RGB32);
    screen.fill(Qt::white);
    const auto paint = [&screen](const CRect& r, QRgb colour) { paintRect(screen, r, colour); };
    const CRect window(100, 50, 380, 280);
    paint(window, qRgb(0, 0, 0));
    paint(CRect(101, 51, 379, 279), qRgb(236, 233, 216));
    paint(CRect(101, 51, 379, 72), qRgb(0, 84, 227));
    paint(CRect(120, 90, 360, 230), qRgb(128, 128, 128));  // a list's border
    paint(CRect(121, 91, 359, 229), qRgb(255, 255, 255));  // its face
    paint(CRect(130, 100, 170, 110), qRgb(0, 0, 0));       // a name in it
    paint(CRect(300, 240, 360, 262), qRgb(200, 200, 200)); // a button
    const std::vector<CRect> coarse = coursegen::readPlaces(screen, window);
    ASSERT_TRUE(std::ranges::find(coarse, CRect(120, 86, 360, 230)) != coarse.end()) << "the list, one place";
    EXPECT_EQ(coursegen::finerReadPlaces(screen, window),
              (std::vector<CRect> {{104, 50, 376, 74}, {130, 100, 170, 110}, {300, 240, 360, 262}}));
}

// Controls a few pixels apart on a dialog's face (a list of places beside a white pane of files, a field row
// under them) are read apart, and each bordered box as what it holds: no place spans two of them, however much
// of the dialog the white pane takes; a field and its label are one.
TEST(FinishFrame, FinerReadPlacesPartControlsStandingClose)
{
    QImage screen(600, 420, QImage::Format_RGB32);
    screen.fill(Qt::white);
    const auto paint = [&screen](const CRect& r, QRgb colour) { paintRect(screen, r, colour); };
    auto bordered = [&paint](const CRect& r) {
        paint(r, qRgb(128, 128, 128));
        paint(CRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1), qRgb(255, 255, 255));
    };
    const CRect window(20, 20, 580, 400);
    paint(window, qRgb(0, 0, 0));
    paint(CRect(21, 21, 579, 399), qRgb(236, 233, 216));
    paint(CRect(21, 21, 579, 44), qRgb(0, 84, 227));
    bordered(CRect(30, 60, 110, 340));   // the list of places
    bordered(CRect(120, 60, 570, 340));  // the pane of files, 10 px beside it
    bordered(CRect(120, 346, 400, 366)); // a field 6 px below them
    const std::vector<CRect> items {
        {40, 70, 100, 90}, {40, 130, 100, 150},  // two places in the list
        {140, 70, 200, 130}, {240, 70, 300, 130},  // two files
        {60, 346, 400, 366},                      // the field with its label
    };
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
        paint(items[i], qRgb(20, 20, 20));
    paint(CRect(60, 350, 110, 362), qRgb(20, 20, 20));  // the label, 10 px before the field
    const std::vector<CRect> read = coursegen::finerReadPlaces(screen, window);
    ASSERT_FALSE(read.empty());
    for (const CRect& place : std::vector<CRect>(read.begin() + 1, read.end())) {
        const auto holding = std::ranges::count_if(items, [&place](const CRect& item) {
            CRect both;
            return both.IntersectRect(place, item) != 0;
        });
        EXPECT_EQ(holding, 1) << "place " << place.left << ',' << place.top << ',' << place.right << ',' << place.bottom;
    }
    for (const CRect& item : items)
        EXPECT_TRUE(std::ranges::any_of(read, [&item](const CRect& place) { return CRect().IntersectRect(place, item); }))
            << "item " << item.left << ',' << item.top << " is not read";
}

// What stands on one line reads as one place where one part names the other (a label and its field, a label's
// colon, a check box's square and its words), not where two buttons stand side by side, a field stands in
// another column or a label beside a list.
TEST(FinishFrame, FinerReadPlacesReadALabelWithWhatItNames)
{
    const CRect window(20, 20, 580, 300);
    const struct Case {
        const char* name;
        std::vector<CRect> dark;     // what stands on the dialog's face
        std::vector<CRect> expected; // its places, the title's left out
    } cases[] = {
        {"a label, its colon and its field", {{40, 80, 100, 92}, {105, 83, 107, 90}, {140, 78, 400, 96}}, {{40, 78, 400, 96}}},
        {"a check box's square and its words", {{40, 120, 53, 133}, {58, 121, 200, 133}}, {{40, 120, 200, 133}}},
        {"two buttons side by side", {{300, 240, 375, 263}, {385, 240, 460, 263}}, {{300, 240, 375, 263}, {385, 240, 460, 263}}},
        {"a field in another column", {{40, 80, 100, 92}, {180, 78, 400, 96}}, {{40, 80, 100, 92}, {180, 78, 400, 96}}},
        {"a label beside a list", {{40, 80, 100, 92}, {110, 60, 112, 280}}, {{40, 80, 100, 92}, {110, 60, 112, 280}}},
    };
    for (const Case& c : cases) {
        QImage screen(600, 320, QImage::Format_RGB32);
        screen.fill(Qt::white);
        paintRect(screen, window, qRgb(0, 0, 0));
        paintRect(screen, CRect(21, 21, 579, 299), qRgb(236, 233, 216));
        paintRect(screen, CRect(21, 21, 579, 44), qRgb(0, 84, 227));
        for (const CRect& r : c.dark)
            paintRect(screen, r, qRgb(20, 20, 20));
        std::vector<CRect> read = coursegen::finerReadPlaces(screen, window);
        ASSERT_FALSE(read.empty()) << c.name;
        read.erase(read.begin());
        std::ranges::sort(read, [](const CRect& a, const CRect& b) { return a.left < b.left; });
        EXPECT_EQ(read, c.expected) << c.name;
    }
}

// The program window's head reads as its title bar with its tab row and the groups of the shown band that hold
// what a step presses; a group no step needs is left for the bar, a dialog over a place leaves the rest, and a
// band whose groups are not known is one place down to the body.
TEST(FinishFrame, TheHeadReadsAsTitleTabsAndTheGroupsTheStepsNeed)
{
    const CRect band(0, 56, 1024, 163);
    const std::string insert = "menu_PPT07main\\bk_02";  // 表格 0-60, 插图 60-338, 链接 338-434, 文本 434-733, ...
    const std::vector<CRect> pictureButton {{66, 62, 100, 140}}, movieButton {{741, 62, 780, 140}};
    EXPECT_EQ(coursegen::headReadPlaces(insert, band, 1024, 168, {}, {}),
              (std::vector<CRect> {{0, 0, 1024, 56}}));
    EXPECT_EQ(coursegen::headReadPlaces(insert, band, 1024, 168, {}, {pictureButton[0], movieButton[0]}),
              (std::vector<CRect> {{0, 0, 1024, 56}, {60, 56, 338, 163}, {733, 56, 832, 163}}));
    EXPECT_EQ(coursegen::headReadPlaces(insert, band, 1024, 168, {{100, 40, 905, 530}}, {{6, 62, 56, 140}, movieButton[0]}),
              (std::vector<CRect> {{0, 56, 60, 163}})) << "the dialog stands over the head strip and the movie's group";
    // A band wider than the screen: its groups past the screen's edge are not read.
    EXPECT_EQ(coursegen::headReadPlaces("menu_PPT07main\\bk_04", band, 1024, 168, {}, {{1000, 60, 1020, 100}}).back(),
              CRect(222, 56, 1022, 163));
    EXPECT_EQ(coursegen::headReadPlaces("menu_PPT07main\\btn_02_01", band, 1024, 168, {}, {}),
              (std::vector<CRect> {{0, 0, 1024, 168}}));
    EXPECT_EQ(coursegen::headReadPlaces({}, {}, 1024, 168, {{0, 0, 300, 200}}, {}), std::vector<CRect> {});
}

// Before the last frame the learner watches where the question's result will show, unless the frame's dialog
// hides most of it or it is another screen altogether.
TEST(FinishFrame, TheResultsAnEarlierFrameShowsAreThoseNoDialogHides)
{
    const CSize screen(1024, 600);
    const CRect picture(608, 168, 800, 488), title(216, 0, 376, 28), edge(880, 300, 1000, 400), show(0, 0, 1024, 600);
    const std::vector<CRect> dialogs {{150, 60, 910, 530}, {380, 260, 640, 380}};  // a child over its opener
    EXPECT_EQ(coursegen::resultsInView({picture, title, edge, show}, screen, {}), (std::vector<CRect> {picture, title, edge}));
    EXPECT_EQ(coursegen::resultsInView({picture, title, edge, show}, screen, dialogs), (std::vector<CRect> {title, edge}))
        << "the picture under the dialog is not seen; the change half beside it is";
}

// The hint box keeps off what the slide gives to read line by line: a placeholder's lines and a row of
// thumbnails with their numbers, which contentPlaces joins into one block each, are read apart, every one in
// a place of its own; the placeholder stays a place as well, as a shape's body would.
TEST(FinishFrame, FinerContentPlacesReadLinesAndThumbnailsApart)
{
    QImage screen(400, 220, QImage::Format_RGB32);
    screen.fill(Qt::white);
    const auto paint = [&screen](const CRect& r, QRgb colour) { paintRect(screen, r, colour); };
    paint(CRect(20, 20, 200, 120), qRgb(128, 128, 128));  // a placeholder's frame
    paint(CRect(21, 21, 199, 119), qRgb(255, 255, 255));
    std::vector<CRect> items {{30, 30, 150, 42}, {30, 60, 120, 72}};  // its lines
    for (const int left : {220, 286}) {
        items.emplace_back(left, 140, left + 60, 180);      // a thumbnail, 6 px from the next
        items.emplace_back(left, 184, left + 8, 194);       // its number just below
    }
    for (const CRect& item : items)
        paint(item, qRgb(20, 20, 20));
    const CRect box(0, 0, 400, 220);
    const std::vector<CRect> blocks = coursegen::contentPlaces(screen, box);
    ASSERT_EQ(blocks.size(), 2U) << "the placeholder and the row, one block each";
    const std::vector<CRect> read = coursegen::finerContentPlaces(screen, box);
    auto itemsIn = [&items](const CRect& place) {
        return std::ranges::count_if(items, [&place](const CRect& item) { return CRect().IntersectRect(place, item) != 0; });
    };
    for (const CRect& item : items)
        EXPECT_TRUE(std::ranges::any_of(read, [&](const CRect& place) { return CRect().IntersectRect(place, item) && itemsIn(place) == 1; }))
            << "item " << item.left << ',' << item.top << " has no place of its own";
    EXPECT_TRUE(std::ranges::find(read, blocks.front()) != read.end()) << "the placeholder, whole";
}

// The hint box the frame script gives holds every method line whole: the page cuts what runs below it.
TEST(FinishFrame, TheHintBoxGrowsToHoldItsLines)
{
    const std::string longMethod = "单击\"度量值\"框，删去\"1\"后输入\"5\"；勾选\"为字体调整字间距\"复选框，单击其右侧的框，"
                                   "删去\"1\"后输入\"30\"；然后单击\"确定\"按钮";
    auto hintBox = [](const std::string& frame) {
        const std::string script = coursegen::frameScript(parsed("frame a\n" + frame + "frame b\n"));
        const std::size_t at = script.find("TISHI_1=");
        EXPECT_NE(at, std::string::npos) << script;
        const auto box = framescript::scanInts<4>(std::string_view(script).substr(at + 8));
        return CRect(box[0], box[1], box[0] + box[2], box[1] + box[3]);
    };
    EXPECT_EQ(hintBox("hintbox 820,150,200,100\nmethod 单击\"确定\"\n"), CRect(820, 150, 1020, 250));
    const CRect grown = hintBox("hintbox 820,150,200,100\nmethod " + longMethod + "\n");
    EXPECT_EQ(grown.TopLeft(), CPoint(820, 150));
    EXPECT_GE(grown.Height(), 6 * 20) << "six rows of a 16-pixel face at least";
    const CRect atTheFoot = hintBox("hintbox 820,500,200,90\nmethod " + longMethod + "\n");
    EXPECT_EQ(atTheFoot.Height(), grown.Height());
    EXPECT_LE(atTheFoot.bottom, 600) << "the box stays on the frame";
}

coursegen::SceneStatement statement(const std::string& line)
{
    coursegen::SceneStatement s;
    std::string error;
    EXPECT_TRUE(coursegen::parseSceneStatement(line, s, error)) << line << error;
    return s;
}

// The hint box frames the step's items and the learner reads it beside them: it moves off them and off what
// the frame gives to read that it could hide whole, then keeps off the ribbon that leads to them, and hides the
// least share of what is read (half a word counts for more than the edge of a wide picture); the nearest such
// place.
TEST(HintBox, MovesOffWhatItFramesAndWhatIsReadThenKeepsOffTheRibbonAndHidesTheLeastShare)
{
    const CRect area(0, 0, 100, 60);
    const CRect box(0, 0, 40, 20);
    const CRect button(30, 5, 50, 15);
    const struct Case {
        const char* name;
        coursegen::HintSurroundings around;
        CPoint expected;
    } cases[] = {
        {"nothing under it: where the source puts it", {}, {0, 0}},
        {"over the ribbon alone: where the source puts it", {.ways = {area}}, {0, 0}},
        {"over the button it frames: the nearest place off it", {.framed = {button}}, {0, 16}},
        {"over a title it does not frame: the nearest place off it", {.read = {{0, 0, 20, 10}}}, {0, 16}},
        {"over part of a list larger than itself: where the source puts it", {.read = {{0, 0, 100, 40}}}, {0, 0}},
        {"that place over a dialog's rows: the nearest place off both",
         {.framed = {button}, .read = {{0, 16, 50, 60}}}, {56, 0}},
        {"rows everywhere: off the button, over rows", {.framed = {button}, .read = {area}}, {0, 16}},
        {"off the button, a band read along the top larger than itself: clear of the band too",
         {.framed = {button}, .read = {{0, 0, 100, 24}}}, {0, 24}},
        {"a ribbon along the top and over the button: under both",
         {.framed = {button}, .ways = {{0, 0, 100, 24}}, .read = {area}}, {0, 24}},
        {"words along the top, a picture below: over the picture's edge rather than part of a word",
         {.read = {{0, 0, 30, 20}, {60, 0, 100, 20}, {0, 20, 100, 60}}}, {0, 24}},
        {"no place off a framed item: the one covering least of it", {.framed = {{0, 0, 100, 50}}}, {0, 40}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(coursegen::placedHintBox(box, area, c.around), CRect(c.expected, box.Size())) << c.name;
    // A box already moving (a lower one of the same lines) looks for a clear place even where it covers nothing
    // framed.
    EXPECT_EQ(coursegen::leastCoveringPlace(box, area, {.read = {box}}), CRect(CPoint(0, 24), box.Size()));
}

// Where the source's box finds no clear place another shape of its lines may (a narrow one in the gap beside a
// chart), and a box stands wholly on a dialog or wholly off it, never across its edge.
TEST(HintBox, TakesAnotherShapeWhereItsOwnFindsNoRoomAndKeepsToOneSideOfADialogsEdge)
{
    const CRect area(0, 0, 100, 60);
    const CRect box(0, 0, 40, 20);
    const CRect narrow(0, 0, 16, 40);
    const CRect dialog(30, 0, 100, 60);
    auto placed = [&](const coursegen::HintSurroundings& around) {
        return coursegen::placedHintBox(std::vector<CRect> {box, narrow}, area, around);
    };
    EXPECT_EQ(placed({.framed = {box}}), CRect(0, 24, 40, 44)) << "its own shape finds room: it keeps it";
    EXPECT_EQ(placed({.framed = {{0, 0, 80, 60}}}), CRect(80, 0, 96, 40))
        << "only a narrow gap beside the chart it frames: the narrow shape in the gap";
    EXPECT_EQ(placed({.windows = {dialog}}), CRect(32, 0, 72, 20)) << "across a dialog's edge: wholly on the dialog";
    EXPECT_EQ(placed({.read = {{34, 4, 96, 28}}, .windows = {dialog}}), CRect(32, 32, 72, 52))
        << "across the edge, the dialog's rows along its top: on the dialog below them";
}


TEST(ChartData, TheDataSheetShowsTheTableTheChartIsDrawnFrom)
{
    const coursegen::SceneStatement inserted = statement("chart 210,200,500,520 type=column data=new");
    EXPECT_EQ(coursegen::sheetDataOf(inserted).cells(),
              (std::vector<std::string> {"", "系列 1", "系列 2", "系列 3", "类别 1", "4.3", "2.4", "2", "类别 2", "2.5", "4.4",
                                         "2", "类别 3", "3.5", "1.8", "3", "类别 4", "4.5", "2.8", "5"}));
    // A step's edits: a renamed category, a value changed, a series added with a value short.
    const coursegen::ChartData edited = coursegen::sheetDataOf(
        statement("chart 210,200,500,520 data=new series=系列_1,系列_2,系列_3,系列_4 cats=第一季度,类别_2 values=4,1;2,2;3,3;9"));
    EXPECT_EQ(edited.categories, (std::vector<std::string> {"第一季度", "类别 2"}));
    EXPECT_EQ(edited.values, (std::vector<std::vector<double>> {{4, 1}, {2, 2}, {3, 3}, {9, 0}}));
    EXPECT_EQ(edited.columns(), 5);
}

TEST(ChartData, SwitchingRowsAndColumnsRedrawsTheChartAndLeavesTheSheet)
{
    const coursegen::SceneStatement switched = statement("chart 260,210,800,500 cats=第一季度,第二季度 switched");
    const coursegen::ChartData drawn = coursegen::chartDataOf(switched);
    const coursegen::ChartData sheet = coursegen::sheetDataOf(switched);
    EXPECT_EQ(drawn.series, (std::vector<std::string> {"第一季度", "第二季度"}));
    EXPECT_EQ(drawn.categories, (std::vector<std::string> {"东部", "西部", "北部"}));
    EXPECT_EQ(sheet.series, (std::vector<std::string> {"东部", "西部", "北部"}));
    EXPECT_EQ(drawn.values[1][2], sheet.values[2][1]);
}

TEST(ChartData, AWorksheetWritingCellsOtherThanItsChartsIsRefused)
{
    EXPECT_EQ(coursegen::worksheetDisagreement(sceneOf({"chart 210,200,500,520 data=new cats=甲,乙 series=A",
                                                         "worksheet 515,167,1000,540 cell=551,209 cols=2 |A|甲|4.3|乙|2.5"})),
              "");
    EXPECT_NE(coursegen::worksheetDisagreement(sceneOf({"chart 210,200,500,520 type=column",
                                                         "worksheet 515,167,1000,540 cell=551,209 cols=4 |系列 1|系列 2|系列 3"})),
              "");
    EXPECT_EQ(coursegen::worksheetDisagreement(sceneOf({"chart 210,200,500,520 type=column",
                                                         "worksheet 515,167,1000,540 cell=551,209 blank=2,4"})),
              "");
    EXPECT_EQ(coursegen::worksheetDisagreement(sceneOf({"worksheet 515,167,1000,540 cell=551,209 cols=2 |甲|1"})), "");
}

}  // namespace
