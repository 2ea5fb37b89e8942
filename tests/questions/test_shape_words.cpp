// A box a question lays on a slide object or a table cell for the words the learner types into it: a shape's
// face or the cell's fill shows through it (no white box), the object stands in the dashed frame of an object
// whose text is edited, and the typed words take the object's own ink and size and are what the judge reads.
// The words stand still as the box opens and closes: the box opens exactly over the words the frame's picture
// holds, and the words typed stand where the next frame's picture draws them.
#include "FrameMgr.h"
#include "QuestionFixture.h"
#include "QuestionSource.h"
#include "ShapeWords.h"
#include "support/QtInput.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

const QColor kFrameLine(110, 132, 166);   // the selection marks' frame line

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

bool whiteish(const QColor& c)
{
    return c.red() > 235 && c.green() > 235 && c.blue() > 235;
}

class ShapeWordsBox : public QuestionTest {
protected:
    QColor at(const QImage& screen, CPoint client) const
    {
        const CPoint p = onScreen(client);
        return screen.pixelColor(p.x, p.y);
    }
    // The share of the box's pixels, a band round its middle left out (where the caret and the words
    // stand), that are white.
    double whiteShare(const QImage& screen, const CRect& box) const
    {
        int white = 0, all = 0;
        const int band = std::min(40, box.Width() * 3 / 10);
        for (int y = box.top + 2; y < box.bottom - 2; ++y)
            for (int x = box.left + 2; x < box.right - 2; ++x) {
                if (std::abs(x - box.CenterPoint().x) < band)
                    continue;
                ++all;
                white += whiteish(at(screen, CPoint(x, y)));
            }
        return all ? double(white) / all : 0;
    }
    // The share of the object's top edge, its handles left out, drawn in the frame line: a dashed frame
    // covers part of it, a solid one all. On the slide's white the picture's grain greys the thin line.
    double frameShareOnTop(const QImage& screen, const CRect& shape, bool onFill) const
    {
        int lined = 0, all = 0;
        for (int x = shape.left + 8; x < shape.CenterPoint().x - 8; ++x) {
            ++all;
            const QColor c = at(screen, CPoint(x, shape.top));
            lined += onFill ? near(c, kFrameLine, 24) : c.value() < 170;
        }
        return all ? double(lined) / all : 0;
    }
    // The green rotation handle over the top's middle, which the marks of an edited object carry and an
    // empty placeholder's own dotted frame does not.
    bool rotationHandleAbove(const QImage& screen, const CRect& shape) const
    {
        for (int y = shape.top - 30; y < shape.top; ++y)
            for (int x = shape.CenterPoint().x - 6; x <= shape.CenterPoint().x + 6; ++x)
                if (const QColor c = at(screen, CPoint(x, y)); c.green() > 160 && c.green() - c.red() > 60 && c.green() - c.blue() > 60)
                    return true;
        return false;
    }
};

using Pixels = std::function<QColor(int, int)>;

// Where dark words stand in `area` of an image: the rows holding three dark pixels or more (a caret's bar
// gives each row a pixel or two), and the columns holding any within those rows.
QRect inkedWords(const Pixels& pixel, const QRect& area)
{
    const auto dark = [&](int x, int y) { return qGray(pixel(x, y).rgb()) < 110; };
    int top = area.bottom() + 1, bottom = area.top() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int inRow = 0;
        for (int x = area.left(); x <= area.right(); ++x)
            inRow += dark(x, y);
        if (inRow >= 3) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    QRect inked;
    for (int y = top; y <= bottom; ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (dark(x, y))
                inked |= QRect(x, y, 1, 1);
    return inked;
}

// The box's words and the picture's stand at one place. The box and the picture set the same letters at the
// same places, though each renders them a little its own way; the caret's bar, a line high, may stand a few
// pixels past the letters at the words' start or end.
::testing::AssertionResult standTogether(const QRect& shown, const QRect& drawn)
{
    constexpr int kSlack = 3;
    if (drawn.isNull())
        return ::testing::AssertionFailure() << "the picture draws no words there";
    const bool near = std::abs(shown.left() - drawn.left()) <= kSlack && std::abs(shown.right() - drawn.right()) <= kSlack &&
                      std::abs(shown.top() - drawn.top()) <= kSlack && std::abs(shown.bottom() - drawn.bottom()) <= kSlack;
    if (near)
        return ::testing::AssertionSuccess();
    const auto text = [](const QRect& r) {
        return "x " + std::to_string(r.left()) + ".." + std::to_string(r.right()) + ", y " + std::to_string(r.top()) +
               ".." + std::to_string(r.bottom());
    };
    return ::testing::AssertionFailure() << "the box shows its words at " << text(shown) << ", the picture at " << text(drawn);
}

TEST_F(ShapeWordsBox, TheWordsStandWhereTheFramesPicturesDrawThemAsTheBoxOpensAndCloses)
{
    const struct Case {
        const char* name;
        int number;
        int frame;
        CRect box;          // where the class lays the box
        int cleared;        // the letters deleted from the box's start before typing
        const char* typed;  // typed at the box's start
        CPoint confirm;     // a press there moves on; none: the words move on as typed
        bool drawnNext;     // the next frame's picture holds the box's words where they were typed
    } cases[] = {
        {"a comment's old words edited", 3340, 3, {678, 275, 941, 404}, 0, "审计工作", {400, 480}, false},
        {"the title under a chart's horizontal axis", 3389, 3, {480, 434, 546, 447}, 5, "地区", {0, 0}, true},
        {"the column of a chart's vertical title", 3389, 5, {404, 287, 419, 375}, 5, "销售量", {900, 500}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFrameMgr& question = startBuilt(c.number, c.frame);
        m_host.pump();
        const QRect area(c.box.left - 3, c.box.top - 3, c.box.Width() + 6, c.box.Height() + 6);
        const auto shownAt = [this](const QImage& screen) -> Pixels {
            return [this, &screen](int x, int y) { return at(screen, CPoint(x, y)); };
        };
        const auto drawnAt = [](const QImage& picture) -> Pixels {
            return [&picture](int x, int y) { return picture.pixelColor(x, y); };
        };
        const QImage opened = m_ui.grabScreen();
        const QRect shown = inkedWords(shownAt(opened), area);
        ASSERT_FALSE(shown.isNull()) << "the box shows no words";
        const QImage picture = g_pCurTM->GetImage(coursegen::backgroundName(c.frame));
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(standTogether(shown, inkedWords(drawnAt(picture), area))) << "as the box opens";

        const CPoint start = onScreen(CPoint(c.box.left + 1, c.box.top + 6));
        testsupport::qtinput::press(start, MouseButton::Left);
        testsupport::qtinput::release(start, MouseButton::Left);
        m_host.pump();
        for (int k = 0; k < c.cleared; ++k) {
            testsupport::qtinput::keyDown(VK_DELETE);
            testsupport::qtinput::keyUp(VK_DELETE);
        }
        m_host.pump();
        ASSERT_TRUE(testsupport::qtinput::compose(c.typed, c.typed));
        m_host.pump();
        QRect typed;
        if (c.confirm.x != 0) {
            typed = inkedWords(shownAt(m_ui.grabScreen()), area);
            // The words typed before the old ones start where the old ones started (the caret's bar stood
            // before them as the box opened).
            EXPECT_NEAR(typed.top(), shown.top(), 3);
            EXPECT_NEAR(typed.left(), shown.left(), 3);
            const CPoint confirm = onScreen(c.confirm);
            testsupport::qtinput::press(confirm, MouseButton::Left);
            testsupport::qtinput::release(confirm, MouseButton::Left);
            m_host.pump();
        }
        ASSERT_EQ(question.m_nCurFrame, c.frame + 1) << "the judge did not read the typed words";
        if (!c.drawnNext)
            continue;
        const QImage next = g_pCurTM->GetImage(coursegen::backgroundName(c.frame + 1));
        ASSERT_FALSE(next.isNull());
        const QRect drawn = inkedWords(drawnAt(next), area);
        if (!typed.isNull()) {
            EXPECT_TRUE(standTogether(typed, drawn)) << "once the box closed";
        } else {
            // Typed words the judge takes as they change were never shown alone: they stand in the row and
            // round the middle of the words the box opened with.
            ASSERT_FALSE(drawn.isNull()) << "the next picture draws no words there";
            EXPECT_NEAR(drawn.center().x(), shown.center().x(), 3);
            EXPECT_NEAR(drawn.top(), shown.top(), 3);
            EXPECT_NEAR(drawn.bottom(), shown.bottom(), 3);
        }
    }
}

TEST_F(ShapeWordsBox, TheObjectShowsThroughTheTypedWordsTakeItsInkAndSizeAndTheJudgeReadsThem)
{
    static constexpr runtime::TypedWordsLook kGreyWordArt = runtime::wordArtTyping(RGB(64, 64, 64));
    const struct Case {
        const char* name;
        int number;
        int frame;
        CRect box;      // where the class lays the box
        CRect shape;    // the object's box on the slide; empty: a table cell (the table's own frame marks it)
        CPoint confirm; // a press there, the words typed, moves on; none: the words move on as typed
        const char* first;  // typed first, then looked at
        const char* rest;   // typed then, where the judge reads the words as they change (it moves on with them)
        const runtime::TypedWordsLook& look;
        bool replacesSelection { false };   // the box opens with its placeholder words selected: typed at once
    } cases[] = {
        {"a bevel drawn and its text edited", 3164, 4, {470, 321, 585, 370}, {453, 280, 595, 398}, {300, 470}, "图形操作",
         "", runtime::kShapeTyping},
        {"a SmartArt drawing's ellipse", 3185, 2, {552, 267, 646, 313}, {540, 260, 656, 320}, {540, 380}, "经济监督", "",
         runtime::kShapeTyping},
        {"a narrow SmartArt list row", 3186, 3, {268, 293, 437, 311}, {264, 291, 442, 314}, {300, 325}, "检查", "",
         runtime::kShapeTyping},
        {"a callout drawn and its text edited", 3418, 4, {471, 306, 702, 358}, {453, 273, 720, 393}, {0, 0}, "我要",
         "考试", runtime::kShapeTyping},
        {"an empty subtitle placeholder", 3065, 2, {454, 354, 737, 430}, {320, 360, 860, 440}, {300, 470}, "从这里开始",
         "", runtime::kSubtitleTyping},
        {"a text box just drawn", 3067, 3, {522, 269, 688, 284}, {516, 264, 694, 290}, {300, 470}, "市场营销", "",
         runtime::kTextBoxTyping},
        {"a table's blue header cell", 3211, 2, {452, 243, 502, 277}, {}, {0, 0}, "表格", "操作",
         runtime::kTableHeadTyping},
        {"word art's placeholder words", 3143, 2, {411, 373, 755, 404}, {405, 366, 761, 411}, {900, 250},
         "漂亮的红玫瑰", "", kGreyWordArt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFrameMgr& question = startBuilt(c.number, c.frame);
        m_host.pump();
        QImage screen = m_ui.grabScreen();
        const QColor ink(GetRValue(c.look.ink), GetGValue(c.look.ink), GetBValue(c.look.ink));
        const bool onFill = whiteish(ink);   // light words stand on a shape's dark face, which must show
        if (onFill) {
            EXPECT_LT(whiteShare(screen, c.box), 0.05) << "a white box over the object's fill";
        }
        if (!c.shape.IsRectEmpty()) {
            const double framed = frameShareOnTop(screen, c.shape, onFill);
            EXPECT_TRUE(rotationHandleAbove(screen, c.shape)) << "no handles: the object is not marked as edited";
            EXPECT_GT(framed, 0.25) << "no frame round the shape";
            EXPECT_LT(framed, 0.85) << "the frame is solid, not the dashed one of a shape whose text is edited";
        }

        if (!c.replacesSelection)
            clickOnFrame(c.box.CenterPoint());
        ASSERT_TRUE(testsupport::qtinput::compose(c.first, c.first));
        m_host.pump();
        screen = m_ui.grabScreen();
        int inked = 0, inkTop = c.box.bottom, inkBottom = c.box.top;
        for (int y = c.box.top; y < c.box.bottom; ++y) {
            int inRow = 0;
            for (int x = c.box.left; x < c.box.right; ++x) {
                const QColor shown = at(screen, CPoint(x, y));
                inRow += near(shown, ink, 30);
            }
            inked += inRow;
            if (inRow >= 3) {   // letters, not the caret's thin bar alone
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        }
        EXPECT_GT(inked, 20) << "the typed words are not in the object's ink";
        // The letters stand as tall as the object's words (their ink about nine tenths of the size), not in
        // the dialogs' small face.
        EXPECT_GE(inkBottom - inkTop + 1, c.look.pixels * 3 / 4) << "the typed words are not in the object's size";
        if (onFill) {
            EXPECT_LT(whiteShare(screen, c.box), 0.05) << "typing brought a white box";
        }

        if (*c.rest) {
            ASSERT_TRUE(testsupport::qtinput::compose(c.rest, c.rest));
            m_host.pump();
        }
        if (c.confirm.x != 0)
            clickOnFrame(c.confirm);
        EXPECT_EQ(question.m_nCurFrame, c.frame + 1) << "the judge did not read the typed words";
    }
}

// Where light words on a shape's dark face stand in `box`, as the screen shows them: the rows that hold at
// least three of their pixels, and the columns inked only within those rows (the caret's bar, taller than the
// letters, is not a letter's column). A pixel lighter than the face by far is a letter's, so the picture's
// grain, which softens a letter's thin strokes, counts them as the live box's crisp ones.
QRect lightWords(const QImage& screen, const CRect& box)
{
    const auto inked = [&](int x, int y) { return qGray(screen.pixel(x, y)) > 180; };
    int top = box.bottom, bottom = box.top - 1;
    for (int y = box.top; y < box.bottom; ++y) {
        int inRow = 0;
        for (int x = box.left; x < box.right; ++x)
            inRow += inked(x, y);
        if (inRow >= 3) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    int left = box.right, right = box.left - 1;
    for (int x = box.left; x < box.right; ++x) {
        bool within = false, beyond = false;
        for (int y = box.top; y < box.bottom; ++y)
            if (inked(x, y))
                (y >= top && y <= bottom ? within : beyond) = true;
        if (within && !beyond) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The words the learner types into a shape and the same words as the next frame's picture shows them, the
// box gone, stand at one place in one size.
TEST_F(ShapeWordsBox, TypedWordsStandStillAsTheNextFrameShowsThem)
{
    const struct Case {
        const char* name;
        int number;
        int frame;
        CRect box;       // where the class lays the box for the words
        CRect face;      // the part of the box on the shape's face, where the words are looked for
        CPoint confirm;  // a press there, the words typed, moves on; none: the words move on as typed
        const char* words;
    } cases[] = {
        {"an oval callout", 3418, 4, {471, 306, 702, 358}, {505, 308, 668, 356}, {0, 0}, "我要考试"},
        {"a horizontal scroll", 3419, 4, {498, 312, 664, 365}, {498, 312, 664, 365}, {0, 0}, "操作说明"},
        {"a bevel", 3164, 4, {470, 321, 585, 370}, {470, 321, 585, 370}, {300, 470}, "图形操作"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFrameMgr& question = startBuilt(c.number, c.frame);
        m_host.pump();
        clickOnFrame(c.box.CenterPoint());
        // A zero-width space after the words keeps a judge that reads them as they change from moving on
        // while they are looked at, and takes no room of the centred line; taking it away moves on.
        const std::string typed = std::string(c.words) + "\u200b";
        ASSERT_TRUE(testsupport::qtinput::compose(typed, typed));
        m_host.pump();
        ASSERT_EQ(question.m_nCurFrame, c.frame);
        const CPoint corner = onScreen(c.face.TopLeft());
        const CRect face(corner.x, corner.y, corner.x + c.face.Width(), corner.y + c.face.Height());
        const QRect live = lightWords(m_ui.grabScreen(), face);
        ASSERT_FALSE(live.isEmpty()) << "no typed words in the box";

        testsupport::qtinput::keyDown(VK_BACK);
        testsupport::qtinput::keyUp(VK_BACK);
        m_host.pump();
        if (c.confirm.x != 0)
            clickOnFrame(c.confirm);
        ASSERT_EQ(question.m_nCurFrame, c.frame + 1) << "the judge did not read the typed words";
        const QRect drawn = lightWords(m_ui.grabScreen(), face);
        // The picture's grain may blur a letter's edge by a pixel.
        EXPECT_NEAR(drawn.left(), live.left(), 1);
        EXPECT_NEAR(drawn.right(), live.right(), 1);
        EXPECT_NEAR(drawn.top(), live.top(), 1);
        EXPECT_NEAR(drawn.bottom(), live.bottom(), 1);
    }
}

}  // namespace
