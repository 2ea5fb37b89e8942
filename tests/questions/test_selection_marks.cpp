// The slide marks what is selected as the program does, drawn by one hand (SelectionMarks.h) and read off the
// scene's one selection, and the course build refuses a frame whose marks would tell the learner otherwise.
#include "PixelCount.h"
#include "SceneDrawing.h"
#include "SceneLines.h"
#include "SelectionCheck.h"
#include "support/TestHost.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// The problems of a source's frames, a last frame keeping what they left.
std::vector<std::string> problemsOf(const std::string& text)
{
    // The text passed in has to end with a newline, or the closing frame's line would run on from
    // its last line.
    coursegen::QuestionSource source;
    std::string error;
    // A failed parse is recorded with the parser's error but does not stop the function, since the
    // fatal ASSERT form cannot be used where a value is returned.
    EXPECT_TRUE(coursegen::parseQuestionSource(text + "frame 完成\n", 3434, source, error)) << error;
    return coursegen::checkSelections(source, coursegen::scenesOf(source));
}

// Each case is one source text run through problemsOf. A refused one must give a single problem
// holding the words named; the later ones, with a null problem, must give none, so a check grown
// too strict fails here as well.
TEST(SelectionMarks, TheCourseBuildRefusesMarksTheProgramWouldNotShow)
{
    // Lines added after this text still belong to frame a unless they open a frame of their own.
    // The cases' coordinates are measured from this box: the caret at 420,310 lies inside it and
    // the highlight from y 404 lies below its foot at 360. The dashed frame 398,298,702,362 stands
    // 2 px outside each side, while 380,280,740,400 stands 20 px out at left and top and 40 px at
    // right and foot, and the two draw different messages.
    const std::string box = "frame a\nlayout blank\ntextbox#t 400,300,700,360 春天来了\n";
    const struct {
        const char* name;
        std::string source;
        const char* problem;  // a part of the one problem, or null for none
    } cases[] = {
        {"a selection of nothing the slide holds", box + "selected shape#x\n", "names nothing the slide holds"},
        {"a line of words has no box", "frame a\nline#t 400,300 标题 px=24\nselected line#t\n", "has no box for handles"},
        {"a title the layout lacks", "frame a\nlayout blank\ntitle 标题\nselected title\n", "no such placeholder"},
        {"an empty title the layout lacks", "frame a\nlayout blank\nediting title\n", "no such placeholder"},
        {"a caret in a box not edited", box + "caret 420,310\n", "no object whose text is being edited"},
        {"selected words in a box selected whole", box + "selected textbox#t\nhighlight 404,304,460,330\n",
         "no object whose text is being edited"},
        {"selected words outside the box edited", box + "editing textbox#t\nhighlight 404,404,460,430\n",
         "(textbox#t is)"},
        {"text edited beside another selection", box + "picture#p 100,100,200,200 selected\ntextbox#t 400,300,700,360 春天来了 editing\n",
         "stays selected"},
        {"a dashed frame round an unselected box", box + "dashed 398,298,702,362\n", "which nothing selects"},
        {"a wider dashed frame round a box nothing edits", box + "dashed 380,280,740,400\n", "whose text nothing edits"},
        {"a wider dashed frame round a selected box", box + "selected textbox#t\ndashed 380,280,740,400\n",
         "whose text nothing edits"},
        {"handles round an unselected picture", "frame a\npicture#p 300,200,500,350\nhandles 300,200,500,350\n",
         "which nothing selects"},
        {"a frame doubling a selected box's marks", box + "selected textbox#t\ndashed 400,300,700,360\n",
         "own marks show it selected"},
        {"a shape framing a graphic's shapes",
         "frame a\nshape#box 488,254,700,410 type=rect fill=white line=#c0c0c0\n"
         "shape#s1 540,260,656,320 type=ellipse part=smartart\n",
         "frames the shapes of a smartart graphic"},
        {"a pasted picture selected by the table's name",
         "frame a\npicture#pasted 396,300,780,375 shows=table rows=2 cols=2\nselected table#pasted\n", "names nothing the slide holds"},
        {"an outline given by an option", "frame a\nsmartart 300,220,760,480 type=list frame=on 计划|实施\n", "carries \"frame=\""},
        // What the program shows.
        {"a caret in the box edited", box + "editing textbox#t\ncaret 420,310\n", nullptr},
        {"words selected in a box's lines", "frame a\nbox#b 400,290,760,350 editing\nline#w 410,300 欢迎 px=36\nhighlight 408,296,520,344\n",
         nullptr},
        {"cells of a table selected", "frame a\ntable#t 300,200,700,400 rows=2 cols=2\nselected table#t\nhighlight 310,210,400,250\n",
         nullptr},
        {"words in the notes pane", box + "notes 200,545,980,575 备注\ncaret 220,550\n", nullptr},
        {"a drop guide where nothing stands", box + "selected textbox#t\ndashed 380,423,790,486\n", nullptr},
        {"a shape of a graphic selected in its box",
         "frame a\nbox#g 488,254,700,410\nshape#s1 540,260,656,320 type=ellipse part=smartart\nselected shape#s1\n", nullptr},
        {"a table pasted as a picture selected",
         "frame a\ntable#t 396,193,780,268 rows=2 cols=2\npicture#pasted 396,300,780,375 shows=table rows=2 cols=2\n"
         "selected picture#pasted\n", nullptr},
        {"a group's frame", "frame a\npicture#p 300,200,500,350\nhandles 290,190,700,450 of=picture\n", nullptr},
        {"the selection let go", box + "editing textbox#t\nframe b\nselected none\n", nullptr},
        {"an empty title placeholder edited, then typed", "frame a\nlayout title\nediting title\nframe b\ntitle 标题\nediting body\n",
         nullptr},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> problems = problemsOf(c.source);
        // Null is dealt with first, because the search below would read it as a string.
        if (!c.problem) {
            EXPECT_TRUE(problems.empty()) << c.name << ": " << (problems.empty() ? "" : problems.front());
            continue;
        }
        // This has to stop the test on a wrong count, as front() on an empty list is undefined.
        // Exactly one also means that a fault still standing in the frame problemsOf appends is
        // not reported a second time.
        ASSERT_EQ(problems.size(), 1u) << c.name;
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << c.name << ": " << problems.front();
    }
}

// Every case of a source is listed at once, each on its frame.
TEST(SelectionMarks, EveryFaultyFrameIsListed)
{
    // Frame b removes the caret so that the first frame's fault does not carry over, and then adds
    // a fault of its own; frame c adds the third.
    const std::vector<std::string> problems = problemsOf("frame a\nlayout blank\ntextbox#t 400,300,700,360 甲\ncaret 420,310\n"
                                                         "frame b\nremove caret\nselected shape#x\n"
                                                         "frame c\ndashed 398,298,702,362\n");
    ASSERT_EQ(problems.size(), 3u);
    // rfind with position 0 can match only at the start, so this is a prefix test. Problems come
    // in frame order, with frames counted from 1: frame a is "frame 1".
    EXPECT_EQ(problems[0].rfind("frame 1: the caret", 0), 0u) << problems[0];
    EXPECT_EQ(problems[1].rfind("frame 2: \"selected shape#x\"", 0), 0u) << problems[1];
    EXPECT_EQ(problems[2].rfind("frame 3: the dashed", 0), 0u) << problems[2];
}

// Draws a scene into an image in memory and judges it by counting pixels of a given colour in
// small areas, so the tests depend on where marks fall and not on an exact picture.
class DrawnSlide : public ::testing::Test {
protected:
    // Qt needs its application object before text can be drawn, and the scenes hold words.
    void SetUp() override { testsupport::ensureApplication(); }

    QImage draw(const std::vector<std::string>& lines)
    {
        QImage image(1024, 768, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, and the counts below take whatever is not near
        // white for a mark.
        image.fill(Qt::white);
        dialogs::ScreenPainter screen(image);
        coursegen::drawSlide(screen, sceneOf(lines), coursegen::kSlideCanvas);
        return image;
    }
    static int count(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& counts)
    {
        return countPixels(image, area, counts);
    }
    // One channel below 248 is enough: a grey of 250 passes for background, while pure yellow
    // counts because its blue is 0.
    static bool marked(const QColor& c) { return std::min({c.red(), c.green(), c.blue()}) < 248; }
    // Green must lead both other channels by more than 50, so 100,200,100 counts and a grey of 200
    // does not.
    static bool green(const QColor& c) { return c.green() > 150 && c.green() - c.red() > 50 && c.green() - c.blue() > 50; }
};

// Round a box of 400,300-700,360: along its top edge, in the band just outside it, at its top left corner;
// the green rotation handle where it stands, or nowhere on the slide.
TEST_F(DrawnSlide, WhatIsSelectedShowsTheProgramsMarksAndNothingElseAnOutline)
{
    const std::string box = "textbox#t 400,300,700,360 甲";
    // The top edge is sampled from x 430 to 669, clear of the corner handles at 400 and 700. The
    // band covers rows 295 to 297, just above the box, and the corner square runs from 396 to 403
    // across and from 296 to 303 down, round the point 400,300.
    const QRect topEdge(430, 300, 240, 1), band(430, 295, 240, 3), corner(396, 296, 8, 8);
    // Each area is centred over its object and begins 24 px above its top: x 550 and y 276 for the
    // box, x 500 and y 296 for the ellipse whose top is 320. The default QRect is empty and stands
    // for no rotation handle.
    const QRect aboveBox(540, 276, 20, 10), aboveShape(490, 296, 20, 10), none;
    const struct {
        const char* name;
        std::vector<std::string> scene;
        // The ranges for a solid frame (230 to 240) and a dashed one (100 to 180) do not overlap,
        // so either drawn in place of the other fails. A range of 0 to 240 asks nothing of the
        // edge.
        int edgeLeast, edgeMost;  // of 240 pixels along the top edge
        QRect rotation;
        bool grips;
    } cases[] = {
        {"a box nothing selects", {"layout blank", box}, 0, 0, none, false},
        {"a box selected whole: solid frame", {"layout blank", box + " selected"}, 230, 240, aboveBox, false},
        {"a box whose text is edited: dashed frame", {"layout blank", box + " editing"}, 100, 180, aboveBox, false},
        {"a shape selected: handles alone", {"layout blank", "shape#s 400,300,700,360 type=rect fill=none line=none selected"},
         0, 10, aboveBox, false},
        {"a table: its frame's grips, no rotation", {"layout blank", "table#g 400,300,700,360 rows=2 cols=2", "selected table#g"},
         0, 240, none, true},
        {"a table pasted as a picture: a picture's handles, no grips",
         {"layout blank", "picture#pt 400,300,700,360 shows=table rows=2 cols=2 甲|乙|丙|丁 selected"}, 1, 240, aboveBox, false},
        {"a graphic round its selected shape",
         {"layout blank", "box#g 400,300,700,360", "shape#s1 450,320,550,350 type=ellipse part=smartart selected"}, 0, 10,
         aboveShape, true},
    };
    for (const auto& c : cases) {
        const QImage image = draw(c.scene);
        const int edge = count(image, topEdge, marked);
        EXPECT_GE(edge, c.edgeLeast) << c.name;
        EXPECT_LE(edge, c.edgeMost) << c.name;
        if (c.rotation.isEmpty()) {
            // With no handle expected the whole slide is searched, so a scene in such a case must
            // hold nothing else green.
            EXPECT_EQ(count(image, coursegen::kSlideCanvas, green), 0) << c.name << ": no rotation handle";
        } else {
            EXPECT_GT(count(image, c.rotation, green), 10) << c.name << ": the rotation handle";
        }
        // The band holds 720 pixels, 3 rows of 240. Comparing the two truths also fails a case
        // that shows a graphic's frame where none belongs.
        EXPECT_EQ(count(image, band, marked) > 200, c.grips) << c.name << ": a graphic's frame outside its box";
        // A least edge count above 0 also asks for a corner handle, which is why the pasted table
        // has 1 there and not 0.
        if (c.edgeLeast > 0) {
            EXPECT_GT(count(image, corner, marked), 20) << c.name << ": a corner handle";
        }
    }
}

}  // namespace
