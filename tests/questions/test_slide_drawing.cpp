// What the course build draws on the slide and its pane, read off the built questions' screenshots: a SmartArt
// graphic's shapes changed to a gallery shape hold their words inside them in white, an album's new slides
// show their pictures, a title placeholder holds the box typed into and the title, a pane dragged wider
// moves the slide, a table's joined cells stand as one, a theme sample shows the colours set, and a step's
// insertion point, focus and selection show where the next step begins.
#include "BuiltSlide.h"
#include "FrameMgr.h"
#include "QuestionSource.h"
#include "RibbonContinuity.h"
#include "SourcedQuestion.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// 3199's finish changes the process's shapes to 斜纹, whose band crosses its box's middle: the words stood
// across the band's edge, dark, half on the slide's white.
TEST_F(BuiltSlide, AChangedSmartArtShapeHoldsItsWordsInsideItInWhite)
{
    const QImage finish = screenshot(3199, 3);
    ASSERT_FALSE(finish.isNull());
    const QRect nodes(300, 345, 460, 120);
    EXPECT_LT(count(finish, nodes, dark), 10) << "no dark words by the bands";
    // Each band shows its word: white strokes amid the band's blue.
    for (const int left : {300, 453, 606}) {
        const QRect band(left, nodes.top(), 153, nodes.height());
        EXPECT_GT(count(finish, band, [](const QColor& c) { return c.saturation() < 40 && c.value() > 220; }), 40)
            << "the node at x " << left;
    }
}

// 3151's album puts two pictures on its second slide and one on its third, in rounded frames below a title.
TEST_F(BuiltSlide, AnAlbumsNewSlidesShowTheirPictures)
{
    const QImage finish = screenshot(3151, 10);
    ASSERT_FALSE(finish.isNull());
    const auto photo = [](const QColor& c) { return c.saturation() > 60; };
    EXPECT_GT(count(finish, QRect(24, 299, 136, 66), photo), 800) << "slide 2's two pictures";
    EXPECT_GT(count(finish, QRect(24, 409, 136, 66), photo), 600) << "slide 3's picture";
    EXPECT_LT(count(finish, QRect(30, 196, 124, 54), photo), 20) << "slide 1, the album's title slide, has none";
}

// 3066's class lays its box for typing the title inside the layout's title placeholder: the placeholder's
// dashed frame runs across the slide on both sides of the box (it stood exactly round the box, which then
// read like a text box of typed words), and the finish's title stands where it was typed.
TEST_F(BuiltSlide, ATitlePlaceholderSpansTheSlideAroundTheBoxTypedIn)
{
    const QImage typing = screenshot(3066, 2);
    ASSERT_FALSE(typing.isNull());
    const auto dash = [](const QColor& c) { return c.saturation() < 30 && c.value() > 100 && c.value() < 200; };
    for (const int x : {260, 919})
        EXPECT_GT(count(typing, QRect(x - 1, 176, 3, 60), dash), 15) << "the placeholder's side at x " << x;
    const QImage finish = screenshot(3066, 3);
    ASSERT_FALSE(finish.isNull());
    const QRect placed(401, 187, 371, 56);  // the box the class lays
    const int inside = count(finish, placed, dark);
    EXPECT_GT(inside, 100);
    EXPECT_LT(count(finish, QRect(201, 161, 778, 140), dark), inside + 10) << "no title words outside it";
}

// 3151's finish shows the album's first picture slide: the 带标题 layout's empty title, its prompt in grey,
// above the two pictures.
TEST_F(BuiltSlide, AnAlbumsTitledSlideShowsItsTitleAbovePictures)
{
    const QImage finish = screenshot(3151, 10);
    ASSERT_FALSE(finish.isNull());
    const auto prompt = [](const QColor& c) { return c.saturation() < 30 && c.value() < 170; };
    EXPECT_GT(count(finish, QRect(400, 215, 380, 50), prompt), 100) << "the title's prompt";
    const auto photo = [](const QColor& c) { return c.saturation() > 60; };
    EXPECT_LT(count(finish, QRect(262, 202, 656, 78), photo), 20) << "no picture in the title's room";
    EXPECT_GT(count(finish, QRect(250, 300, 680, 200), photo), 50000) << "the two pictures below it";
}

// A slide gives way to a pane beside it: 3416's learner drags the slide pane's split to x 290, 3037's 重用幻灯片
// pane opens on the right. The slide shrinks into the room left between them; where it stood the pane's or the
// window's face shows (the slide stood where it was, the 重用幻灯片 pane over its right part).
TEST_F(BuiltSlide, ASlideGivesWayToAPaneBesideIt)
{
    struct Case {
        int number, frame;
        QRect left;  // where the slide stood before, now clear of it
        QColor face;
        const char* what;
    };
    const Case cases[] {
        {3416, 3, QRect(230, 358, 20, 20), QColor(226, 230, 236), "the slide pane between its grown thumbnails"},
        {3037, 2, QRect(756, 250, 10, 200), QColor(222, 228, 236), "the window's face left of the task pane"},
    };
    for (const Case& c : cases) {
        const QImage shown = screenshot(c.number, c.frame);
        ASSERT_FALSE(shown.isNull()) << c.number;
        EXPECT_GT(count(shown, c.left, near(c.face)), c.left.width() * c.left.height() * 9 / 10) << c.number << ": " << c.what;
    }
    // 3416's thumbnails grow with the pane and the slide's bullets move right with the slide.
    const QImage dragged = screenshot(3416, 3);
    EXPECT_GT(count(dragged, QRect(110, 200, 80, 20), [](const QColor& c) { return qGray(c.rgb()) < 150; }), 20)
        << "thumbnail 1's title at its grown size";
    EXPECT_LT(count(dragged, QRect(268, 320, 62, 140), dark), 10) << "the bullets' old place";
    EXPECT_GT(count(dragged, QRect(368, 320, 62, 140), dark), 100) << "the bullets beside the pane";
    // 3037's slide is still shown, only smaller.
    const QImage reuse = screenshot(3037, 2);
    EXPECT_GT(count(reuse, QRect(240, 270, 400, 1), [](const QColor& c) { return c.value() > 245 && c.saturation() < 10; }), 390)
        << "the slide beside the task pane";
}

// 3346's rehearsal shows slides 4-8: the show fills the screen's height with the slide at its own 4:3 shape,
// black at its sides (the slide stood stretched, white to the frame's foot, then as wide as the screen).
TEST_F(BuiltSlide, ASlideShowFillsTheScreenBlackRoundTheSlide)
{
    const QImage show = screenshot(3346, 4);
    ASSERT_FALSE(show.isNull());
    const auto black = [](const QColor& c) { return c.value() < 20; };
    const auto white = [](const QColor& c) { return c.value() > 240; };
    const int high = show.height();
    const int side = (show.width() - high * 4 / 3) / 2;  // the black beside the 4:3 slide
    EXPECT_GT(count(show, QRect(5, 0, side - 10, high), black), (side - 10) * high * 29 / 30) << "left of the slide";
    EXPECT_GT(count(show, QRect(show.width() - side + 5, 0, side - 10, high), black), (side - 10) * high * 29 / 30)
        << "right of it";
    EXPECT_GT(count(show, QRect(side + 20, 3, 1, high - 6), white), high - 20) << "the slide from the screen's top to its foot";
    EXPECT_LT(count(show, QRect(side + 20, 3, 1, high - 6), black), 5) << "no black above or below it";
}

// 3339's new comment: a pale yellow box with its author and date inside, round the class's box for its words;
// the slide pane's miniature leaves the comment out.
TEST_F(BuiltSlide, ANewCommentShowsItsBoxOnTheSlideNotInThePane)
{
    const QImage typing = screenshot(3339, 2);
    ASSERT_FALSE(typing.isNull());
    const auto paper = [](const QColor& c) { return c.red() > 245 && c.green() > 235 && c.blue() > 190 && c.blue() < 230; };
    EXPECT_GT(count(typing, QRect(900, 176, 90, 14), paper), 900) << "the box above the typing box, beside its header";
    const auto tinted = [](const QColor& c) { return c.saturation() > 25; };
    EXPECT_LT(count(typing, QRect(112, 195, 36, 22), tinted), 5) << "no mark or box on the miniature";
}

// 3394 inserts a new object shown as an icon: the slide shows the icon the dialog showed, over its caption.
TEST_F(BuiltSlide, AnObjectShownAsAnIconShowsItsIcon)
{
    const QImage inserted = screenshot(3394, 8);
    ASSERT_FALSE(inserted.isNull());
    const auto band = [](const QColor& c) { return c.blue() > 150 && c.blue() - c.red() > 40 && c.value() < 200; };
    EXPECT_GT(count(inserted, QRect(560, 300, 60, 45), band), 100) << "the file icon's coloured band";
    EXPECT_GT(count(inserted, QRect(560, 344, 60, 20), [](const QColor& c) { return qGray(c.rgb()) < 150; }), 30)
        << "its caption below";
}

// 3258's secondary axis counts in millions: the unit's caption stands a line above the axis's top tick label,
// not over it.
TEST_F(BuiltSlide, AnAxisUnitStandsALineAboveItsTopTick)
{
    const QImage chart = screenshot(3258, 3);
    ASSERT_FALSE(chart.isNull());
    // The ink rows right of the plot, top down: the caption's, a gap, the top tick label's.
    std::vector<bool> inked;
    for (int y = 220; y < 275; ++y)
        inked.push_back(count(chart, QRect(676, y, 36, 1), [](const QColor& c) { return qGray(c.rgb()) < 120; }) > 0);
    int runs = 0;
    for (std::size_t k = 0; k < inked.size(); ++k)
        runs += inked[k] && (k == 0 || !inked[k - 1]);
    EXPECT_GE(runs, 2) << "the caption and the tick label run into one";
}

// 3063 tiles three windows: each window's slide shows its empty placeholders' prompts as its editing view does.
TEST_F(BuiltSlide, TiledWindowsShowTheirSlidesPrompts)
{
    const QImage tiled = screenshot(3063, 3);
    ASSERT_FALSE(tiled.isNull());
    const auto prompt = [](const QColor& c) { return c.saturation() < 30 && c.value() > 80 && c.value() < 190; };
    EXPECT_GT(count(tiled, QRect(440, 330, 150, 24), prompt), 30) << "the middle window's title prompt";
}

// 3275's new theme colours: the sample beside the colour boxes shows each colour as it is set (light 1 the
// light sample's ground, dark 1 its words), so a learner sees each step take.
TEST_F(BuiltSlide, AThemeSampleShowsTheColoursSet)
{
    const QRect ground(598, 150, 28, 40), words(554, 130, 36, 22);
    const auto white = [](const QColor& c) { return c.saturation() < 20 && c.value() > 240; };
    const auto yellow = [](const QColor& c) { return c.red() > 220 && c.green() > 220 && c.blue() < 60; };
    const auto red = [](const QColor& c) { return c.red() > 150 && c.red() - c.green() > 80 && c.red() - c.blue() > 80; };
    const QImage first = screenshot(3275, 2), darkSet = screenshot(3275, 3), lightSet = screenshot(3275, 4);
    ASSERT_FALSE(first.isNull() || darkSet.isNull() || lightSet.isNull());
    EXPECT_GT(count(first, ground, white), 1000) << "white ground before light 1 is set";
    EXPECT_EQ(count(first, words, red), 0) << "dark words before dark 1 is set";
    EXPECT_GT(count(darkSet, words, red), 20) << "red words once dark 1 is red";
    EXPECT_GT(count(lightSet, ground, yellow), 1000) << "yellow ground once light 1 is yellow";
}

// 3224's header cell "下半年" spans the last two columns until the learner splits it: one cell, no rule between
// its halves, while the rows below keep theirs; split, the rule stands in the header too. The table the
// learner clicked into shows its handles over the joined cell on the menu frame.
TEST_F(BuiltSlide, JoinedTableCellsStandAsOneUntilSplit)
{
    const QImage joined = screenshot(3224, 2);
    const QImage split = screenshot(3224, 4);
    ASSERT_FALSE(joined.isNull());
    ASSERT_FALSE(split.isNull());
    const auto rule = [](const QColor& c) { return c.saturation() < 40 && c.value() > 200; };
    // The header's edge above and below the words "下半年", which stand across it.
    const auto headerRule = [&](const QImage& image) {
        return count(image, QRect(691, 270, 6, 9), rule) + count(image, QRect(691, 298, 6, 9), rule);
    };
    EXPECT_LT(headerRule(joined), 3) << "no rule inside the joined cell";
    EXPECT_GT(count(joined, QRect(691, 316, 6, 28), rule), 20) << "the rows below keep their columns' rule";
    EXPECT_GT(headerRule(split), 12) << "the split cell's rule";
    const auto handle = [](const QColor& c) { return c.blue() > 240 && c.red() > 210 && c.red() < 230; };
    EXPECT_GT(count(joined, QRect(781, 262, 13, 13), handle), 15) << "the handle at the table's upper right corner";
}

// 3223 merges the four cells holding 东部, 20.4, 西部 and 30.6: the merged cell keeps the words of all four, each a
// paragraph under the one before, as the program keeps them (not the first cell's alone).
TEST_F(BuiltSlide, AMergedCellKeepsTheWordsOfEveryCellJoined)
{
    const QImage merged = screenshot(3223, 2);
    ASSERT_FALSE(merged.isNull());
    // The merged cell spans x 412..599 and y 308..388; its four paragraphs stand 18 px apart round its middle.
    const auto ink = [](const QColor& c) { return qGray(c.rgb()) < 110; };  // words on the selection's light blue
    for (int k = 0; k < 4; ++k)
        EXPECT_GT(count(merged, QRect(416, 313 + 18 * k, 180, 16), ink), 10) << "paragraph " << k + 1;
}

// A selected column or row is lit cell by cell whole, to the cells' corners far from their words, as the
// program lights selected cells; the cells beside it stay as they were before the selection.
TEST_F(BuiltSlide, SelectedTableCellsAreLitWhole)
{
    const struct {
        int question, before, selected;
        std::vector<QRect> lit;  // blank corners of the selected cells
        QRect unlit;             // a blank corner of a cell beside them
    } cases[] = {
        {3421, 2, 3, {QRect(352, 219, 14, 6), QRect(352, 282, 14, 6), QRect(352, 408, 14, 6), QRect(352, 471, 14, 6)}, QRect(850, 282, 14, 6)},
        {3218, 2, 3, {QRect(415, 392, 14, 6), QRect(509, 392, 14, 6), QRect(697, 392, 14, 6)}, QRect(415, 351, 14, 6)},
    };
    const auto changed = [](const QImage& a, const QImage& b, const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y) && qBlue(b.pixel(x, y)) > qRed(b.pixel(x, y));
        return n;
    };
    for (const auto& c : cases) {
        const QImage before = screenshot(c.question, c.before);
        const QImage selected = screenshot(c.question, c.selected);
        ASSERT_FALSE(before.isNull() || selected.isNull()) << c.question;
        for (const QRect& corner : c.lit)
            EXPECT_EQ(changed(before, selected, corner), corner.width() * corner.height())
                << c.question << ": the selected cell's corner at " << corner.x() << "," << corner.y() << " is not lit";
        EXPECT_EQ(changed(before, selected, c.unlit), 0) << c.question << ": a cell beside the selection is lit";
    }
}

// A table pasted as a picture is a picture: the paste leaves it selected with a picture's handles and green
// rotation handle, the table it was copied from let go, and it brings the picture tools, not the table tools.
TEST_F(BuiltSlide, ATablePastedAsAPictureStandsSelectedAsAPicture)
{
    const auto green = [](const QColor& c) { return c.green() > 150 && c.green() - c.red() > 50 && c.green() - c.blue() > 50; };
    const auto handle = [](const QColor& c) { return c.blue() > 240 && c.red() > 210 && c.red() < 230; };
    const PixelsIn cases[] = {
        {3075, 5, QRect(576, 270, 24, 24), green, 10, 500, "the pasted picture's rotation handle"},
        {3075, 5, QRect(390, 294, 12, 12), handle, 10, 144, "its upper left sizing handle"},
        {3075, 5, QRect(576, 163, 24, 24), green, 0, 0, "no rotation handle over the table copied"},
    };
    for (const PixelsIn& c : cases)
        expectPixels(c);
    std::ifstream in(sourced::sourceOf(3075), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    coursegen::QuestionSource source;
    std::string error;
    ASSERT_TRUE(coursegen::parseQuestionSource(text.str(), 3075, source, error)) << error;
    const std::vector<coursegen::Scene> scenes = coursegen::scenesOf(source);
    ASSERT_GE(scenes.size(), 5u);
    EXPECT_EQ(coursegen::toolsContextOf(scenes[4]), coursegen::kPictureTools) << "the picture tools, not the table tools";
}

// Where a judge waits for a step the task's words alone would not bring, the screen shows what the program
// shows there: the insertion point a click and Enter leave in 3072's title, the proposed name selected in
// 3350's name box until the click on the slide list's blank gives the list the keyboard (its dotted frame),
// and 3305's selected words highlighted.
TEST_F(BuiltSlide, AStepAheadShowsTheProgramsFeedback)
{
    const auto black = [](const QColor& c) { return qGray(c.rgb()) < 60; };
    const auto chosen = [](const QColor& c) { return c.blue() > 200 && c.red() < 90 && c.green() > 120 && c.green() < 180; };
    const auto tinted = [](const QColor& c) { return c.blue() > 200 && c.red() > 120 && c.red() < 200 && c.blue() - c.red() > 30; };
    const PixelsIn cases[] = {
        {3072, 1, QRect(523, 266, 2, 24), black, 0, 30, "no insertion point before the click"},
        {3072, 2, QRect(523, 266, 2, 24), black, 44, 48, "the insertion point before 管 after the click"},
        {3072, 3, QRect(419, 271, 2, 20), black, 36, 40, "the insertion point before 管 on the line Enter opened"},
        {3350, 3, QRect(215, 237, 120, 8), chosen, 200, 960, "the proposed name selected"},
        {3350, 4, QRect(215, 237, 120, 8), chosen, 0, 0, "the name let go once the list has the keyboard"},
        {3350, 4, QRect(100, 286, 200, 1), black, 60, 140, "the list's focus frame on its first entry"},
        {3350, 3, QRect(100, 286, 200, 1), black, 0, 0, "no focus frame while the name box has the keyboard"},
        {3305, 1, QRect(292, 326, 200, 16), tinted, 600, 3200, "the selected words highlighted"},
        {3070, 3, QRect(400, 244, 200, 20), tinted, 1500, 4000, "the paragraph a triple click selected"},
        {3070, 3, QRect(716, 240, 40, 26), tinted, 0, 0, "no light past the paragraph's end"},
        {3077, 2, QRect(425, 322, 90, 90), tinted, 0, 0, "the short lines lit no farther than their words"},
    };
    for (const PixelsIn& c : cases)
        expectPixels(c);
}

// Thumbnails and pages show the presentation as the steps left it: 3294's layouts under the master take the
// theme just applied (they stayed white), 3038's second slide shows its bullets before the learner clicks it
// (its title alone until then), 3406's printed handout holds the deck's three slides (four made-up ones),
// 3016's blank presentation is a white slide (a green theme's tile), and print preview shows the page as the
// deck prints it: 3459's slide with its bullets (a box holding the title alone), 3407's six-a-page handout
// two across on upright paper and three across once turned landscape. The slide area shows the slide clicked
// last: 3046's sixth, Ctrl-clicked beside the first (it kept showing the first). 3424's 市场分析 shows its
// bullets before the learner goes there, though a slide taken away on the way renumbers it (only once it was
// the current slide). The master views show their placeholders: a layout's thumbnail prompts in its dashed
// boxes (3289, the master's own in 3291: empty boxes), the one being edited is framed (3295), the notes
// master's footer stands in its box (3288: missing though ticked; its header lies scrolled under the ribbon),
// the handout master's header too (3405: bare words).
TEST_F(BuiltSlide, ThumbnailsAndPagesShowWhatTheStepsLeft)
{
    const auto accent = [](const QColor& c) { return c.saturation() > 100; };
    const auto green = [](const QColor& c) { return c.green() > c.red() + 40; };
    const auto ink = [](const QColor& c) { return qGray(c.rgb()) < 160; };  // small words are drawn grey
    const auto prompt = [](const QColor& c) { return qGray(c.rgb()) < 140; };  // darker than a dashed box
    const auto framed = [](const QColor& c) { return c.red() > 200 && c.green() > 140 && c.green() < 200 && c.blue() < 110; };
    const auto dashes = [](const QColor& c) { return c.saturation() < 20 && qGray(c.rgb()) >= 150 && qGray(c.rgb()) <= 215; };
    const PixelsIn cases[] = {
        {3294, 2, QRect(36, 310, 116, 12), accent, 100, 10000, "the theme's band along a layout thumbnail's foot"},
        {3038, 1, QRect(26, 322, 70, 18), ink, 10, 10000, "slide 2's bullets in its thumbnail"},
        {3406, 6, QRect(410, 255, 100, 85), ink, 10, 10000, "slide 1 on the handout"},
        {3406, 6, QRect(515, 395, 95, 90), ink, 0, 0, "no fourth slide on the handout of three"},
        {3016, 2, QRect(215, 115, 110, 80), green, 0, 0, "the blank presentation's tile"},
        {3459, 2, QRect(330, 290, 120, 60), ink, 10, 100000, "the slide's bullets on the printed page"},
        {3407, 5, QRect(405, 335, 110, 70), ink, 10, 100000, "slide 3 on the upright page's second row"},
        {3407, 6, QRect(405, 350, 110, 60), ink, 0, 0, "no second row on the landscape page of three"},
        {3046, 4, QRect(265, 325, 170, 55), ink, 10, 100000, "the Ctrl-clicked sixth slide's bullets in the slide area"},
        {3424, 1, QRect(30, 428, 120, 36), ink, 10, 100000, "市场分析's bullets in its thumbnail before slide 3 goes"},
        {3289, 1, QRect(36, 254, 116, 68), prompt, 10, 100000, "标题幻灯片's prompts in its thumbnail"},
        {3291, 2, QRect(16, 162, 146, 80), prompt, 10, 100000, "the master's prompts in its thumbnail"},
        {3295, 1, QRect(8, 154, 162, 96), framed, 50, 100000, "the master being edited framed in the pane"},
        {3288, 2, QRect(372, 504, 60, 22), prompt, 10, 100000, "the notes master's footer"},
        {3405, 1, QRect(358, 163, 132, 18), dashes, 20, 100000, "the handout master's header box"},
    };
    for (const PixelsIn& c : cases)
        expectPixels(c);
}

// 3110 draws its ruler, the first-line indent marker and the paragraph on one scale: the marker stands at the
// text's left edge, and a level drag through the window system from the marker's middle, by two of the
// paragraph's characters, lands where the step takes the drop (the marker stood 28 px off the text, above
// the band the press and the release are judged in, and two characters of the text ran past the drop).
TEST_F(BuiltSlide, AnIndentMarkerDraggedByTwoCharactersOfItsTextIsTaken)
{
    coursegen::QuestionSource source;
    {
        std::ifstream in(sourced::sourceOf(3110), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        ASSERT_TRUE(coursegen::parseQuestionSource(text.str(), 3110, source, error)) << error;
    }
    const std::vector<coursegen::Scene> scenes = coursegen::scenesOf(source);
    ASSERT_GE(scenes.size(), 3U);
    const auto line = std::find_if(scenes[2].slide.begin(), scenes[2].slide.end(),
                                   [](const coursegen::SceneStatement& s) { return s.name == "line#1"; });
    ASSERT_NE(line, scenes[2].slide.end());
    const int character = line->number("px", 0);
    const int top = line->point->y, height = character + 8;

    const QImage shot = screenshot(3110, 3);
    ASSERT_FALSE(shot.isNull());
    // The first-line marker is the ruler's downward triangle: its top row is the widest of its grey fill.
    const auto fill = [](const QColor& c) { return c.saturation() < 20 && c.value() >= 215 && c.value() <= 242; };
    int markerTop = -1, markerLeft = 0, markerRight = 0;
    // From the ruler's top down: the ribbon above it has greys of its own.
    for (int y = 164; y < 200 && markerTop < 0; ++y)
        for (int x = 380; x < 520; ++x)
            if (fill(shot.pixelColor(x, y)) && fill(shot.pixelColor(x + 1, y)) && fill(shot.pixelColor(x + 2, y))) {
                markerTop = y;
                markerLeft = x;
                while (x < 520 && fill(shot.pixelColor(x + 1, y)))
                    ++x;
                markerRight = x;
                break;
            }
    ASSERT_GE(markerTop, 0) << "no marker on the ruler";
    const CPoint middle((markerLeft + markerRight) / 2, markerTop + 3);

    // The paragraph's first line, ink from its first character to its last, at the character's size.
    int inkLeft = shot.width(), inkRight = -1;
    const int characters = int(QString::fromStdString(line->words.front()).size());
    for (int y = top; y < top + height; ++y)
        for (int x = middle.x - 20; x < middle.x + (characters + 1) * character; ++x)
            if (dark(shot.pixelColor(x, y))) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
    EXPECT_NEAR(inkLeft, middle.x, 3) << "the marker stands at the text's left edge";
    EXPECT_GE(inkRight - inkLeft, (characters - 1) * character) << "the line is drawn at its characters' size";
    EXPECT_LE(inkRight - inkLeft, characters * character);

    const CPoint from = onScreen(middle);
    const CPoint to(from.x + 2 * character, from.y);
    m_host.press(from);
    m_host.moveTo(CPoint(from.x + character, from.y));
    m_host.moveTo(to);
    m_host.release(to);
    m_host.pump();
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 4) << "a drag from " << middle.x << ',' << middle.y << " by " << 2 * character << " px";
}

}  // namespace
