// The overlay windows: the drawing overlay's rubber band, cursor and self-deletion; the selection overlay's
// capture, tint and press; the click indicator's circle and self-deletion.
#include "QuestionWindowsFixture.h"

#include "BkDialog.h"
#include "CDC.h"
#include "TransCycleWnd.h"
#include "TransWnd.h"
#include "TwoDraw.h"

#include <QCursor>
#include <QWidget>

namespace {

// Counts the destructor runs of both counted classes below. Each test creates one counted object
// at most, so 1 means that it was deleted exactly once.
int g_deleted = 0;

class CountedTwoDraw : public CTwoDraw {
public:
    // The overlay is deleted by its own code and not by the test, so the destructor is the place
    // where that can be seen.
    ~CountedTwoDraw() override { ++g_deleted; }
};

class CountedCycle : public CTransCycleWnd {
public:
    ~CountedCycle() override { ++g_deleted; }
};

class OverlayTest : public QuestionWindowsTest {
protected:
    void SetUp() override
    {
        QuestionWindowsTest::SetUp();
        g_deleted = 0;
        // One test changes the module number, which is global, so it is kept here and put back in
        // TearDown.
        m_savedModule = g_nModuleID;
        // The frame: grey with a blue square at (50, 50)-(70, 70), at the stage's origin.
        QImage face = solid(1024, 600, kGrey);
        // The loops end before 70, so the last blue pixel is (69, 69). The tests probe (60, 60),
        // well inside.
        for (int y = 50; y < 70; ++y)
            for (int x = 50; x < 70; ++x)
                face.setPixel(x, y, kBlue);
        // Left at the stage's origin, so a point in a captured picture and the same point on the
        // stage have equal coordinates.
        m_frame = new CBkDialog(&m_stage);
        m_frame->Create(CBkDialog::IDD_CHILD_PANEL, &m_stage);
        m_frame->SetBackground(face, TRUE, TRUE);
        m_frame->FitToBackground();
        m_frame->ShowWindow(SW_SHOW);
    }

    void TearDown() override
    {
        g_nModuleID = m_savedModule;
        QuestionWindowsTest::TearDown();
    }

    static Qt::CursorShape shapeOf(const CWnd& w) { return w.clientWidget()->cursor().shape(); }

    CBkDialog* m_frame { nullptr };
    int m_savedModule { 0 };
};

TEST_F(OverlayTest, DrawingOverlayCoversTheStageOfTheModule)
{
    struct Case {
        int module;
        CSize size;
    };
    for (const Case& c : {Case {32, {1024, 600}}, Case {31, {1024, 600}}, Case {34, {800, 600}}}) {
        // Set before Create, because the overlay takes its size from the module: 800 x 600 for 34
        // and 1024 x 600 for 31 and 32.
        g_nModuleID = c.module;
        auto* overlay = new CTwoDraw;
        ASSERT_TRUE(overlay->Create(m_frame));
        CRect rect;
        overlay->GetClientRect(&rect);
        EXPECT_EQ(rect.Size(), c.size) << c.module;
        // The question does not list this overlay among its windows, so its end rests on its own
        // deletion when the window is destroyed.
        EXPECT_FALSE(registered(overlay));
        overlay->DestroyWindow();   // deletes it
    }
}

TEST_F(OverlayTest, DrawingOverlayRedrawsTheSnapshotUnderEachRubberBand)
{
    auto* overlay = new CountedTwoDraw;
    ASSERT_TRUE(overlay->Create(m_frame));
    // The alpha bits are forced on so that the comparison is about colour alone.
    EXPECT_EQ(overlay->Snapshot().pixel(60, 60) | 0xFF000000u, kBlue);
    // Static because the drawing slot is set with a lambda that captures nothing, and such a
    // lambda cannot reach a local of the test.
    static CPoint band;
    overlay->m_pfnOnDraw = [](CDC* dc) { dc->FillSolidRect(band.x, band.y, 10, 10, RGB(255, 0, 0)); };

    band = {100, 100};
    m_ui.moveTo({300, 300});
    EXPECT_EQ(pixelAt({105, 105}), kRed);
    band = {200, 100};
    // The band is changed first and the pointer moved after it, since the move is what makes the
    // overlay redraw. One pixel is enough.
    m_ui.moveTo({301, 300});
    EXPECT_EQ(pixelAt({105, 105}), kGrey) << "the earlier band is gone";
    EXPECT_EQ(pixelAt({205, 105}), kRed);
    EXPECT_EQ(pixelAt({60, 60}), kBlue);
}

TEST_F(OverlayTest, CrossCursorWithinTwentyPixelsOfTheTarget)
{
    auto* overlay = new CTwoDraw;
    ASSERT_TRUE(overlay->Create(m_frame));
    overlay->m_ptTarget = CPoint(400, 300);
    struct Case {
        CPoint at;
        bool cross;
    };
    // The limit holds for each axis by itself and includes 20: (420, 320) counts although it is
    // about 28 pixels away in a straight line, while (421, 300) is 21 off in x and does not.
    const Case cases[] = {
        {{420, 320}, true}, {{410, 310}, true}, {{421, 300}, false}, {{380, 280}, true}, {{400, 321}, false},
        {{400, 300}, true},
    };
    for (const Case& c : cases) {
        m_ui.moveTo(c.at);
        EXPECT_EQ(overlay->m_bCross != FALSE, c.cross) << c.at.x << "," << c.at.y;
        EXPECT_EQ(shapeOf(*overlay), c.cross ? Qt::CrossCursor : Qt::ArrowCursor) << c.at.x << "," << c.at.y;
    }
}

TEST_F(OverlayTest, DrawingOverlayEndsOnTheReleaseAndDeletesItself)
{
    auto* overlay = new CountedTwoDraw;
    ASSERT_TRUE(overlay->Create(m_frame));
    // Kept because the overlay is already deleted when the drag returns; the handle can still be
    // looked up, the pointer must not be used.
    const HWND hwnd = overlay->m_hWnd;
    static int done = 0;
    done = 0;
    overlay->m_pfnOnDone = [](CTwoDraw* d) {
        ++done;
        // The overlay is hidden before it calls this slot, so code run from here sees the stage
        // without it.
        EXPECT_FALSE(d->IsWindowVisible());
        return 0;
    };
    m_ui.drag({100, 100}, {200, 150});
    EXPECT_EQ(done, 1);
    EXPECT_EQ(CWnd::FromHandle(hwnd), nullptr);
    EXPECT_EQ(g_deleted, 1);
}

TEST_F(OverlayTest, DrawingOverlayLeftByItsGestureDiesWithItsParent)
{
    auto* overlay = new CountedTwoDraw;
    ASSERT_TRUE(overlay->Create(m_frame));
    // No button was released, so the finishing path never ran; destroying the parent window must
    // be enough to delete the overlay.
    m_frame->DestroyWindow();
    EXPECT_EQ(g_deleted, 1);
}

TEST_F(OverlayTest, SelectionOverlayTintsOnlyStrictlyBetweenAnchorAndACursorBelowRight)
{
    auto* selection = new CTransWnd(m_frame);
    // Unlike the drawing overlay, this one is registered with the question, and already on
    // construction, before it has a window.
    EXPECT_TRUE(registered(selection));
    selection->CreateOver(CRect(0, 0, 800, 600));
    ASSERT_FALSE(selection->Captured().isNull());
    EXPECT_EQ(selection->Captured().pixel(60, 60) | 0xFF000000u, kBlue);
    selection->m_ptAnchor = CPoint(10, 10);

    // Grey 200: g = ((5 + 200 + 200) * 200 >> 8) & 255 = 60; (60 * 51 + 200 * 204) >> 8 = 171. White: g = 147,
    // tinted to 232, so a band over a white slide shows.
    const QRgb tinted = qRgb(171, 171, 171);
    struct Case {
        const char* name;
        CPoint cursor;
        CPoint pixel;
        QRgb expected;
    };
    // The edges stay untinted: with the anchor at (10, 10) and the cursor at (100, 100), column 10
    // and row 100 are still grey. A cursor left of or above the anchor gives no band; the two
    // corners are not swapped.
    const Case cases[] = {
        {"inside", {100, 100}, {40, 40}, tinted},
        {"on the anchor's column", {100, 100}, {10, 40}, kGrey},
        {"on the cursor's row", {100, 100}, {40, 100}, kGrey},
        {"cursor left of the anchor", {5, 100}, {7, 40}, kGrey},
        {"cursor above the anchor", {100, 5}, {40, 7}, kGrey},
    };
    for (const Case& c : cases) {
        const QImage image = selection->TintSelection(c.cursor);
        EXPECT_EQ(image.pixel(c.pixel.x, c.pixel.y) | 0xFF000000u, c.expected) << c.name;
    }

    // The cases above ask for the picture directly; this move checks that the same tint reaches
    // the screen.
    m_ui.moveTo({100, 100});
    EXPECT_EQ(pixelAt({40, 40}), tinted);
}

TEST_F(OverlayTest, APressHidesTheSelectionAndTheReleaseReachesTheWindowBeneath)
{
    auto* selection = new CTransWnd(m_frame);
    selection->CreateOver(CRect(0, 0, 800, 600));
    selection->m_pfnOnDone = [](CTransWnd*) { recordedEvents().push_back("done"); return 0; };
    m_frame->m_pfnOnBkLButtonUp = [](CBkDialog*) { recordedEvents().push_back("frame up"); return 0; };
    // The press and the release as the demonstration replays them.
    m_ui.setRoute(testsupport::InputRoute::Synthetic);
    // The press hides the overlay, so the release at the same point finds the frame on top. The
    // recorded order shows the overlay's slot running before the frame's.
    m_ui.click({300, 300});
    EXPECT_FALSE(selection->IsWindowVisible());
    EXPECT_EQ(recordedEvents(), std::vector<std::string>({"done", "frame up"}));
}

TEST_F(OverlayTest, ClickIndicatorShowsOnlyTheLatestCircleAndDeletesItselfWhenHidden)
{
    auto* marker = new CountedCycle;
    marker->m_ptCenter = CPoint(200, 200);
    marker->m_nRadius = 20;
    ASSERT_TRUE(marker->Create(m_frame));
    EXPECT_FALSE(registered(marker));
    const HWND hwnd = marker->m_hWnd;

    // The message's parameter is the radius of the circle to draw: around (200, 200) a radius of
    // 15 crosses row 200 at x = 185, and the 8 sent next crosses it at 192.
    EXPECT_EQ(marker->SendMessage(WM_SHOWCLICK, 15), 0);
    EXPECT_EQ(pixelAt({185, 200}), kRed);
    marker->SendMessage(WM_SHOWCLICK, 8);
    EXPECT_EQ(pixelAt({185, 200}), kGrey);
    EXPECT_EQ(pixelAt({192, 200}), kRed);

    // The marker deletes itself while handling this message, so from here on it is reached through
    // the saved handle alone.
    EXPECT_EQ(marker->SendMessage(WM_HIDECLICK), 0);
    EXPECT_EQ(CWnd::FromHandle(hwnd), nullptr);
    EXPECT_EQ(g_deleted, 1);
    EXPECT_EQ(pixelAt({192, 200}), kGrey);
}

}  // namespace
