// The drawn figures of the shape questions, and questions 3149-3200 from their course-build archives
// where a judge's edges, order or key handling decide what a learner's input does.
#include "QuestionFixture.h"

#include "ButtonST.h"
#include "CMenu_PPT07Main.h"
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "Figures.h"
#include "TwoDraw.h"

#include <vector>

namespace {

using kit::Outline;
using kit::Shape;

TEST(KitFigures, InnerFiguresSitBetweenTheQuarterPointsHalvedAsIntegers)
{
    const CPoint s(453, 280), c(595, 398);
    const CPoint q1(488, 309), q3(559, 368);  // a quarter and three quarters of the way from s to c
    struct Case {
        const char* name;
        Shape shape;
        CPoint start, cursor;
        Outline outline;
    } const cases[] = {
        {"ring", Shape::Ring, s, c, {.ellipses = {CRect(453, 280, 595, 398), CRect(488, 309, 559, 368)}}},
        {"bevel", Shape::Bevel, s, c,
         {.polylines = {{s, {453, 398}, c, {595, 280}, s}, {q1, {488, 368}, q3, {559, 309}, q1}, {s, q1},
                        {{453, 398}, {488, 368}}, {c, q3}, {{595, 280}, {559, 309}}}}},
        {"right triangle", Shape::RightTriangle, s, c, {.polylines = {{s, c, {453, 398}, s}}}},
        // Each halving drops the fraction: 7 / 2 = 3, then 3 / 2 = 1 and (3 + 7) / 2 = 5.
        {"halved twice", Shape::Ring, {0, 0}, {7, 7}, {.ellipses = {CRect(0, 0, 7, 7), CRect(1, 1, 5, 5)}}},
        // Dragged up and to the left, the inner figure still lies between the quarter points.
        {"reversed drag", Shape::Ring, s, {301, 150},
         {.ellipses = {CRect(453, 280, 301, 150), CRect(415, 247, 339, 182)}}},
        {"ellipse", Shape::Ellipse, s, c, {.ellipses = {CRect(453, 280, 595, 398)}}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(kit::outlineOf(k.shape, k.start, k.cursor), k.outline) << k.name;
    EXPECT_EQ(kit::quarterPoint(s, c), q1);
    EXPECT_EQ(kit::quarterPoint(c, s), q3);
}

class Questions3149To3200 : public QuestionTest {
protected:
    // The question on `frame`, shown as a judge would show it.
    CFrameMgr& open(int number, int frame = 1) { return startBuilt(number, frame); }
    std::int64_t rows(int frame, int method) const
    {
        return countRows("select count(*) as n from tb_op_tm_detail where f_fmindex = " + std::to_string(frame) +
                         " and f_method = " + std::to_string(method));
    }
    std::int64_t allRows() const { return countRows("select count(*) as n from tb_op_tm_detail"); }
    void click(CPoint client)
    {
        m_ui.click(onScreen(client));
        m_ui.advance(600);  // the next press is a press again, not the second of a double click
    }
    void pressAndRelease(CPoint press, CPoint release)
    {
        m_ui.press(onScreen(press));
        m_ui.moveTo(onScreen(release));
        m_ui.release(onScreen(release));
        m_ui.advance(600);
    }
};

// The frame asks for "1 张图片(带标题)", which is entry 4 of its list; entry 3 reads "4 张图片".
TEST_F(Questions3149To3200, TheAlbumLayoutIsTakenByTheNameTheFrameAsksFor)
{
    CFrameMgr& question = open(3152, 4);
    auto* layouts = m_ui.find<CComboBox_Ex>();
    ASSERT_NE(layouts, nullptr);
    EXPECT_EQ(layouts->GetCurSel(), 5) << "the frame opens on the album's layout";
    layouts->SetCurSel(3);
    layouts->m_pfnOnSelChange(layouts);
    EXPECT_EQ(question.m_nCurFrame, 4);
    EXPECT_EQ(allRows(), 0);
    layouts->SetCurSel(4);
    layouts->m_pfnOnSelChange(layouts);
    EXPECT_EQ(question.m_nCurFrame, 5);
    EXPECT_EQ(rows(4, 1), 1);
}

// Every press first closes the ribbon, then the picture's rectangle is tried before the band's square.
TEST_F(Questions3149To3200, APressOnTheFirstPictureSelectsItBeforeTheSelectionRectangleIsTried)
{
    CFrameMgr& question = open(3174);
    struct Case {
        CPoint press, release;
        bool band;
        int frame;
    } const cases[] = {
        {{591, 214}, {591, 214}, false, 1},  // beyond the band's square, outside the picture
        {{412, 263}, {821, 464}, true, 1},   // a band, released one pixel past the target square
        {{390, 214}, {820, 464}, true, 3},   // a band released on the target square's corner: method 4
    };
    for (const Case& k : cases) {
        m_ui.press(onScreen(k.press));
        EXPECT_EQ(m_ui.find<CTwoDraw>() != nullptr, k.band) << k.press.x << ',' << k.press.y;
        m_ui.moveTo(onScreen(k.release));
        m_ui.release(onScreen(k.release));
        m_ui.advance(600);
        EXPECT_EQ(question.m_nCurFrame, k.frame) << k.press.x << ',' << k.press.y;
        EXPECT_EQ(m_ui.find<CTwoDraw>(), nullptr);
    }
    EXPECT_EQ(rows(1, 4), 1);
    EXPECT_EQ(allRows(), 1);

    delete g_pCurTM;
    g_pCurTM = nullptr;
    CFrameMgr& again = open(3174);
    m_ui.press(onScreen({413, 263}));
    EXPECT_EQ(m_ui.find<CTwoDraw>(), nullptr) << "the picture takes the press";
    m_ui.release(onScreen({413, 263}));
    EXPECT_EQ(again.m_nCurFrame, 2);
    EXPECT_EQ(rows(1, 1), 1);
}

TEST_F(Questions3149To3200, AKeyJudgeRecordsOncePerPressAndOnlyOnItsFrame)
{
    struct Case {
        int question, frame;
        std::vector<UINT> keys;
        int landing;
        int method;  // 0: nothing recorded
    } const cases[] = {
        {3150, 3, {'A'}, 3, 0},
        {3150, 2, {VK_CONTROL, 'A'}, 2, 0},
        {3150, 3, {VK_CONTROL, 'A'}, 5, 2},  // skips the Shift-click frame
        {3174, 1, {VK_CONTROL, 'A'}, 3, 2},
        {3174, 2, {VK_CONTROL, 'A'}, 2, 0},
        {3191, 1, {VK_DELETE}, 1, 0},
        {3191, 2, {VK_DELETE}, 3, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.question) + " frame " + std::to_string(k.frame));
        const std::int64_t before = allRows(), beforeHere = k.method ? rows(k.frame, k.method) : 0;
        CFrameMgr& question = open(k.question, k.frame);
        for (UINT key : k.keys)
            m_ui.keyDown(key);
        for (auto key = k.keys.rbegin(); key != k.keys.rend(); ++key)
            m_ui.keyUp(*key);
        m_host.pump();
        EXPECT_EQ(question.m_nCurFrame, k.landing);
        EXPECT_EQ(allRows() - before, k.method ? 1 : 0);
        if (k.method) {
            EXPECT_EQ(rows(k.frame, k.method) - beforeHere, 1);
        }
        delete g_pCurTM;
        g_pCurTM = nullptr;
    }
}

TEST_F(Questions3149To3200, AConfirmingPressNeedsItsAreaAndTheExactText)
{
    CFrameMgr& question = open(3184, 2);
    auto* box = m_ui.find<CEditEx>([](CEditEx& edit) { return edit.IsWindowVisible() != 0; });
    ASSERT_NE(box, nullptr);
    box->SetWindowText("审计主体 ");
    click({540, 305});
    EXPECT_EQ(question.m_nCurFrame, 2) << "a trailing blank";
    box->SetWindowText("审计主体");
    click({539, 305});
    EXPECT_EQ(question.m_nCurFrame, 2) << "left of the area";
    click({540, 305});
    EXPECT_EQ(question.m_nCurFrame, 3);
    EXPECT_EQ(rows(2, 1), 1);
}

// Question 3170 closes the ribbon's drop-downs from the double-click slot alone.
TEST_F(Questions3149To3200, OnlyADoubleClickClosesTheOpenDropDown)
{
    CFrameMgr& question = open(3170);
    CMenu_PPT07Main* ribbon = g_pfnGetMenu_PPT07Main();
    ASSERT_NE(ribbon, nullptr);
    m_ui.click(m_ui.centreOf(*ribbon->m_pTabButtons[0]));
    m_ui.click(m_ui.centreOf(*ribbon->m_pItems[43]));
    m_ui.advance(600);
    CButtonST* glow = ribbon->m_pItems[746];
    ASSERT_TRUE(glow && glow->IsWindowVisible()) << "the shape-effects drop-down is open";
    click({600, 520});
    EXPECT_TRUE(glow->IsWindowVisible());
    m_ui.dblclick(onScreen({600, 520}));
    m_host.pump();
    EXPECT_FALSE(glow->IsWindowVisible());
    EXPECT_EQ(question.m_nCurFrame, 1);
    EXPECT_EQ(allRows(), 0);
}

// A drag whose capture was taken away ends at the next event on the frame and records nothing; a new drag
// from the start rectangle is judged again.
TEST_F(Questions3149To3200, ADragThatLostTheMouseEndsUnrecorded)
{
    CFrameMgr& question = open(3198, 2);
    m_ui.press(onScreen({431, 313}));
    ASSERT_EQ(CWnd::GetCapture(), g_pCurFrame) << "the drag starts on the start rectangle's corner";
    ReleaseCapture();
    m_ui.moveTo(onScreen({500, 260}));
    m_ui.release(onScreen({500, 260}));
    m_ui.advance(600);
    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_EQ(allRows(), 0);

    pressAndRelease({431, 313}, {603, 302});
    EXPECT_EQ(question.m_nCurFrame, 3) << "released on the target's far corner";
    EXPECT_EQ(rows(2, 1), 1);
}

// The overlay of a rubber band still being drawn goes with the question, once.
TEST_F(Questions3149To3200, ABandStillBeingDrawnIsFreedWithTheQuestion)
{
    open(3162, 2);
    // The press square lies around (453, 280), 8 pixels above the cross cursor's square: its top edge counts.
    m_ui.press(onScreen({453, 80}));
    ASSERT_NE(m_ui.find<CTwoDraw>(), nullptr);
    m_ui.moveTo(onScreen({520, 300}));
    delete g_pCurTM;
    g_pCurTM = nullptr;
    g_pCurFrame = nullptr;
    m_host.pump();
    EXPECT_EQ(m_ui.find<CTwoDraw>(), nullptr);
    EXPECT_EQ(allRows(), 0);
}

}  // namespace
