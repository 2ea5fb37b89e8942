// A box a question lays on a shape or a table cell for the words the learner types into it: the face or the
// cell's fill shows through it (no white box), a shape stands in the dashed frame of a shape whose text is
// edited, and the typed words take the object's light ink and are what the judge reads.
#include "QuestionFixture.h"
#include "ShapeWords.h"
#include "support/QtInput.h"

#include <QColor>
#include <QImage>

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
        const int band = std::min(40, box.Width() * 3 / 10);
        int white = 0, all = 0;
        for (int y = box.top + 2; y < box.bottom - 2; ++y)
            for (int x = box.left + 2; x < box.right - 2; ++x) {
                if (std::abs(x - box.CenterPoint().x) < band)
                    continue;
                ++all;
                white += whiteish(at(screen, CPoint(x, y)));
            }
        return all ? double(white) / all : 0;
    }
    // The share of the shape's top edge, its handles left out, drawn in the frame line's colour: a dashed
    // frame covers part of it, a solid one all.
    double frameShareOnTop(const QImage& screen, const CRect& shape) const
    {
        int lined = 0, all = 0;
        for (int x = shape.left + 8; x < shape.CenterPoint().x - 8; ++x) {
            ++all;
            lined += near(at(screen, CPoint(x, shape.top)), kFrameLine, 24);
        }
        return all ? double(lined) / all : 0;
    }
};

TEST_F(ShapeWordsBox, TheObjectShowsThroughTheTypedWordsTakeItsInkAndTheJudgeReadsThem)
{
    const struct Case {
        const char* name;
        int number;
        int frame;
        CRect box;      // where the class lays the box
        CRect shape;    // the shape's box on the slide; empty: a table cell (the table's own frame marks it)
        CPoint confirm; // a press there, the words typed, moves on; none: the words move on as typed
        const char* first;  // typed first, then looked at
        const char* rest;   // typed then, the words the judge wants complete
    } cases[] = {
        {"a bevel drawn and its text edited", 3164, 4, {470, 321, 585, 370}, {453, 280, 595, 398}, {300, 470}, "图形", "操作"},
        {"a SmartArt drawing's ellipse", 3185, 2, {552, 267, 646, 313}, {540, 260, 656, 320}, {540, 380}, "经济", "监督"},
        {"a narrow SmartArt list row", 3186, 3, {268, 293, 437, 311}, {264, 291, 442, 314}, {300, 325}, "检", "查"},
        {"a callout drawn and its text edited", 3418, 4, {471, 306, 702, 358}, {453, 273, 720, 393}, {0, 0}, "我要", "考试"},
        {"a table's blue header cell", 3211, 2, {452, 243, 502, 277}, {}, {0, 0}, "表格", "操作"},
    };
    const QColor ink(GetRValue(runtime::kShapeWordsOnFill), GetGValue(runtime::kShapeWordsOnFill),
                     GetBValue(runtime::kShapeWordsOnFill));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFrameMgr& question = startBuilt(c.number, c.frame);
        m_host.pump();
        QImage screen = m_ui.grabScreen();
        EXPECT_LT(whiteShare(screen, c.box), 0.05) << "a white box over the object";
        if (!c.shape.IsRectEmpty()) {
            const double framed = frameShareOnTop(screen, c.shape);
            EXPECT_GT(framed, 0.25) << "no frame round the shape";
            EXPECT_LT(framed, 0.85) << "the frame is solid, not the dashed one of a shape whose text is edited";
        }

        const CPoint middle = onScreen(c.box.CenterPoint());
        testsupport::qtinput::press(middle, MouseButton::Left);
        testsupport::qtinput::release(middle, MouseButton::Left);
        m_host.pump();
        ASSERT_TRUE(testsupport::qtinput::compose(c.first, c.first));
        m_host.pump();
        screen = m_ui.grabScreen();
        int inked = 0;
        for (int y = c.box.top; y < c.box.bottom; ++y)
            for (int x = c.box.left; x < c.box.right; ++x)
                inked += near(at(screen, CPoint(x, y)), ink, 30);
        EXPECT_GT(inked, 20) << "the typed words are not in the object's light ink";
        EXPECT_LT(whiteShare(screen, c.box), 0.05) << "typing brought a white box";

        ASSERT_TRUE(testsupport::qtinput::compose(c.rest, c.rest));
        m_host.pump();
        if (c.confirm.x != 0) {
            const CPoint confirm = onScreen(c.confirm);
            testsupport::qtinput::press(confirm, MouseButton::Left);
            testsupport::qtinput::release(confirm, MouseButton::Left);
            m_host.pump();
        }
        EXPECT_EQ(question.m_nCurFrame, c.frame + 1) << "the judge did not read the typed words";
    }
}

}  // namespace
