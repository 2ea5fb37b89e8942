// The panel window: its face, the windows that follow it, the blink of hot spots and buttons, its slots
// and its key routing.
#include "QuestionWindowsFixture.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "CFont.h"
#include "DialogTemplate.h"
#include "Figure.h"
#include "PopupInfo.h"
#include "WinApi.h"

#include <QGuiApplication>
#include <QScreen>

#include <functional>

namespace {

class PanelTest : public QuestionWindowsTest {
protected:
    // A child panel of the stage at `at`, shown, with a grey background of the given size.
    CBkDialog& childPanel(CPoint at, CSize size = {300, 200})
    {
        // Not deleted by the helper or the tests: a panel registers with the current question,
        // which destroys it when it goes itself.
        auto* panel = new CBkDialog(&m_stage);
        EXPECT_TRUE(panel->Create(CBkDialog::IDD_CHILD_PANEL, &m_stage));
        panel->SetWindowPos(HWND_TOP, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        panel->SetBackground(solid(size.cx, size.cy, kGrey), TRUE, TRUE, CPoint());
        // Takes the size from the background and keeps the position, so the panel ends up at `at`
        // with the given size.
        panel->FitToBackground();
        panel->ShowWindow(SW_SHOW);
        return *panel;
    }

    static CRect rectOf(const CWnd& w)
    {
        CRect r;
        // GetWindowRect gives screen coordinates, for child windows too, so expected rectangles
        // are written from the stage's origin and not from the parent's.
        w.GetWindowRect(&r);
        return r;
    }

    // A pop-up panel of the stage at `at`, its grey background 100 x 50.
    CBkDialog* popupPanelAt(CPoint at)
    {
        auto* panel = new CBkDialog(&m_stage);
        EXPECT_TRUE(panel->Create(CBkDialog::IDD_POPUP_PANEL, &m_stage));
        panel->SetBackground(solid(100, 50, kGrey), TRUE, FALSE);
        panel->FitToBackground();
        // The panel is placed but not shown; a test that needs to see it calls ShowWindow.
        panel->SetWindowPos(HWND_TOP, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        return panel;
    }

    // A bare pop-up window of the stage, `size` large at the origin, to attach to a panel.
    CBkDialog* popupOfSize(CSize size)
    {
        auto* w = new CBkDialog(&m_stage);
        w->Create(CBkDialog::IDD_POPUP_PANEL, &m_stage);
        w->SetWindowPos(HWND_TOP, 0, 0, size.cx, size.cy, SWP_NOZORDER);
        return w;
    }
};

TEST_F(PanelTest, BelongsToTheCurrentQuestionWithItsAttachmentRecords)
{
    CBkDialog& panel = childPanel({0, 0});
    // Each attachment is kept as a record of its own on the heap. The check below finds that
    // record among the question's owned objects, so the panel is not the one to free it.
    panel.AttachChild(&m_stage, 0, 0);
    EXPECT_TRUE(registered(&panel));
    ASSERT_EQ(panel.m_arAttached.size(), 1u);
    const auto& owned = g_pCurTM->m_arOwnedObjects;
    EXPECT_NE(std::find(owned.begin(), owned.end(), panel.m_arAttached.front()), owned.end());
}

TEST_F(PanelTest, BackgroundAtTheTopLeftWhateverThePositionAndOverlayAtItsPoint)
{
    CBkDialog& panel = childPanel({100, 100});
    // The last argument does not move the picture: the pixel at the panel's own corner is already
    // background.
    panel.SetBackground(solid(200, 100, kGrey), TRUE, TRUE, CPoint(50, 50));
    // On the stage the overlay covers (130, 140)-(150, 160). The probes take its first and last
    // pixels and the columns just outside, 129 and 150, so a shift of one pixel would fail.
    panel.SetOverlay(solid(20, 20, kBlue), 30, 40, TRUE);

    EXPECT_EQ(pixelAt({100, 100}), kGrey);
    EXPECT_EQ(pixelAt({130, 140}), kBlue);
    EXPECT_EQ(pixelAt({149, 159}), kBlue);
    EXPECT_EQ(pixelAt({129, 140}), kGrey);
    EXPECT_EQ(pixelAt({150, 140}), kGrey);
}

// The program's drawing over part of the background (an open dialog drawn live) lies between the background
// and the overlay; replaced by a smaller one or taken away, the place it left shows the background again on
// the screen itself (what the window system was last given, not a fresh rendering).
TEST_F(PanelTest, ADrawingOverTheBackgroundLiesUnderTheOverlayAndLeavesNothingBehind)
{
    // Turns the stage point into a global one and grabs a single pixel from the screen, with the
    // alpha bits forced on so that it compares with the colour constants.
    const auto onScreen = [this](CPoint point) {
        const QPoint at = m_host.host().mapToGlobal(QPoint(point.x, point.y));
        return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0) | 0xFF000000u;
    };
    CBkDialog& panel = childPanel({100, 100});
    panel.SetOverlay(solid(10, 10, kBlue), 0, 0, TRUE);
    // Covers (100, 100)-(160, 140) on the stage, so x = 150 is inside and x = 160 is the first
    // column beyond it.
    panel.SetDrawnOver(solid(60, 40, kGreen), CPoint(0, 0));
    EXPECT_EQ(pixelAt({105, 105}), kBlue);
    EXPECT_EQ(onScreen({150, 130}), kGreen);
    EXPECT_EQ(onScreen({160, 130}), kGrey);
    // ShownBackground is the background with the drawing laid over it, while m_hBkBitmap keeps the
    // picture as it was set; that is what lets a drawing be taken away again.
    EXPECT_EQ(panel.ShownBackground().pixel(50, 30), kGreen);
    EXPECT_EQ(panel.m_hBkBitmap.pixel(50, 30), kGrey) << "the background itself stays the picture";

    // The new drawing covers (130, 110)-(150, 130). The point (150, 135) belonged to the old one
    // alone, so it turns grey only if the old area is repainted as well as the new.
    panel.SetDrawnOver(solid(20, 20, kRed), CPoint(30, 10));
    EXPECT_EQ(onScreen({135, 115}), kRed);
    EXPECT_EQ(onScreen({150, 135}), kGrey) << "the larger drawing's place was not painted again";

    // A null image takes the drawing away.
    panel.SetDrawnOver(QImage(), CPoint());
    EXPECT_EQ(onScreen({135, 115}), kGrey);
    EXPECT_EQ(panel.ShownBackground().pixel(35, 15), kGrey);
}

TEST_F(PanelTest, ASecondBackgroundReplacesTheFirstAndANullOneErasesByDefault)
{
    CBkDialog& panel = childPanel({100, 100});
    // The panel is not fitted again, so the window keeps its size while m_sizeBk follows the new
    // picture.
    panel.SetBackground(solid(80, 60, kGreen), TRUE, TRUE);
    EXPECT_EQ(panel.m_sizeBk, CSize(80, 60));
    EXPECT_EQ(pixelAt({110, 110}), kGreen);

    panel.SetBackground(QImage(), TRUE, TRUE);
    EXPECT_EQ(panel.m_sizeBk, CSize(0, 0));
    // A COLORREF holds its red in the low byte and a QRgb in a higher one, so the colour is put
    // together again from its parts before the comparison.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(pixelAt({110, 110}), qRgb(GetRValue(face), GetGValue(face), GetBValue(face)));
}

TEST_F(PanelTest, OverlayOfAPanelThatNeverOwnedABackgroundIsNotOwned)
{
    auto* panel = new CBkDialog(&m_stage);
    // The panel has no window yet: the overlay's size and point must be kept without one. The
    // FALSE says that the picture is not the panel's own, and m_bOwnBk must stay that way.
    panel->SetOverlay(solid(4, 4, kBlue), 1, 2, FALSE);
    EXPECT_FALSE(panel->m_bOwnBk);
    EXPECT_EQ(panel->m_sizeOverlay, CSize(4, 4));
    EXPECT_EQ(panel->m_ptOverlay, CPoint(1, 2));
}

TEST_F(PanelTest, FitToBackgroundSizesKeepsThePositionAndRaises)
{
    CBkDialog& upper = childPanel({50, 50}, {200, 200});
    CBkDialog& lower = childPanel({100, 100}, {200, 200});
    // Passing a window as the first argument puts this one directly behind it, so the raise by
    // FitToBackground has something to change.
    lower.SetWindowPos(&upper, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);   // below the other one
    ASSERT_EQ(CWnd::WindowFromPoint({150, 150}), &upper);

    lower.SetBackground(solid(120, 70, kGreen), TRUE, TRUE);
    lower.FitToBackground();
    // The corner (100, 100) stays and the 120 x 70 picture sets the rest: 100 + 120 = 220 and 100
    // + 70 = 170.
    EXPECT_EQ(rectOf(lower), CRect(100, 100, 220, 170));
    EXPECT_EQ(CWnd::WindowFromPoint({150, 150}), &lower);
}

TEST_F(PanelTest, FitToBackgroundWithoutABackgroundChangesNothing)
{
    auto* panel = new CBkDialog(&m_stage);
    ASSERT_TRUE(panel->Create(CBkDialog::IDD_CHILD_PANEL, &m_stage));
    // Taken after Create, so it holds the size the template gave; without a picture the panel must
    // not shrink to nothing.
    const CRect before = rectOf(*panel);
    panel->FitToBackground();
    EXPECT_EQ(rectOf(*panel), before);
}

// A panel whose background picture is missing keeps its template's size, in its template's font.
TEST_F(PanelTest, WithoutABackgroundEachTemplateKeepsItsOwnSizeAndFont)
{
    struct Case {
        UINT id;
        const char* font;
        int pointSize;
        // Dialog units become pixels through the font's average character, a quarter of its width
        // and an eighth of its height. With 6 x 13, 316 units give 316 * 6 / 4 = 474 and 181 give
        // 294; with 8 x 16, 187 x 94 units give 374 x 188.
        CSize pixels;
    } const cases[] = {
        {CBkDialog::IDD_CHILD_PANEL, "Microsoft Sans Serif", 8, {474, 294}},   // 316 x 181 units
        {CBkDialog::IDD_POPUP_PANEL, "System", 10, {374, 188}},                // 187 x 94 units
    };
    for (const Case& c : cases) {
        const DialogTemplate* tpl = findDialogTemplate(int(c.id));
        ASSERT_NE(tpl, nullptr) << c.id;
        EXPECT_STREQ(tpl->font, c.font) << c.id;
        EXPECT_EQ(tpl->pointSize, c.pointSize) << c.id;
        auto* panel = new CBkDialog(&m_stage);
        ASSERT_TRUE(panel->Create(c.id, &m_stage));
        // A null picture is set on purpose, so the fit that follows has no background size to use
        // and must leave the template's size alone.
        panel->SetBackground(QImage(), TRUE, FALSE);
        panel->FitToBackground();
        EXPECT_EQ(rectOf(*panel).Size(), c.pixels) << c.id;
    }
}

// A window keeps a pointer to the font it was given: the question's shared font must outlive its windows.
TEST_F(PanelTest, TheSharedFontOutlivesTheQuestionsWindows)
{
    struct FontReader : CBkDialog {
        using CBkDialog::CBkDialog;
        // Runs while the window is being destroyed, the last moment at which it may use its font.
        // The font is read before the base class does its own part.
        void OnDestroy() override
        {
            // The family is recorded if the window still has the question's shared font; a window
            // without a font, or with another one, records "no font".
            recordedEvents().push_back(GetFont() && GetFont() == g_pFont ? GetFont()->qfont().family().toStdString()
                                                                         : "no font");
            CBkDialog::OnDestroy();
        }
    };
    auto* panel = new FontReader(&m_stage);
    ASSERT_TRUE(panel->Create(CBkDialog::IDD_CHILD_PANEL, &m_stage));
    ASSERT_NE(g_pFont, nullptr);
    // Copied into a string beforehand, so the comparison at the end does not touch the font after
    // the question is deleted.
    const std::string family = g_pFont->qfont().family().toStdString();
    // Deleting the question destroys its panel and so runs OnDestroy above. The single recorded
    // event proves that this happened, and happened once.
    delete g_pCurTM;
    g_pCurTM = new CFrameMgr;   // for the fixture's own end
    EXPECT_EQ(recordedEvents(), std::vector<std::string> {family});
}

TEST_F(PanelTest, MoveAttachedMovesOffsetWindowsThenFixedOnesAndTheLastEntryDecides)
{
    CBkDialog* panel = popupPanelAt({200, 150});
    CBkDialog* follower = popupOfSize({30, 20});
    CBkDialog* twice = popupOfSize({30, 20});
    CBkDialog* both = popupOfSize({30, 20});
    auto* child = new CBkDialog(&m_stage);
    child->Create(CBkDialog::IDD_CHILD_PANEL, &m_stage);
    child->SetWindowPos(HWND_TOP, 0, 0, 30, 20, SWP_NOZORDER);

    // An offset counts from the panel's corner on the screen: with the panel at (200, 150) this
    // window goes to (210, 170), and the pair listed twice ends at (202, 152) from its later
    // offset.
    panel->AttachChild(follower, 10, 20);
    panel->AttachChild(twice, 1, 1);
    panel->AttachChild(twice, 2, 2);
    panel->AttachChildAbsolute(both, 7, 8);   // fixed entries move after the offset ones
    panel->AttachChild(both, 3, 3);
    panel->AttachChildAbsolute(child, 5, 6);  // a child window's point is in its parent's client area
    EXPECT_EQ(rectOf(*follower).TopLeft(), CPoint(0, 0)) << "nothing moves before MoveAttached";

    // The records are applied in two passes, offset entries first and fixed ones after. That is
    // why `both` ends at its fixed point (7, 8) although its offset entry was attached later.
    panel->MoveAttached();
    struct Case {
        const char* name;
        CWnd* window;
        CRect expected;
    };
    const Case cases[] = {
        {"offset from the panel's screen origin", follower, {210, 170, 240, 190}},
        {"listed twice: the later entry", twice, {202, 152, 232, 172}},
        {"offset and fixed: fixed last", both, {7, 8, 37, 28}},
        {"child at its fixed client point", child, {5, 6, 35, 26}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rectOf(*c.window), c.expected) << c.name;
}

TEST(PanelPlace, AnAttachedWindowPastTheRightEdgeShiftsLeftToEndThere)
{
    struct Case {
        const char* name;
        int left, width, screen, expected;
    };
    const Case cases[] = {
        {"wholly on the screen: stays", 100, 300, 1024, 100},
        {"ending exactly at the edge: stays", 724, 300, 1024, 724},
        {"one pixel past: one to the left", 725, 300, 1024, 724},
        {"mostly past (the themes gallery): ends at the edge", 765, 650, 1024, 374},
        {"wider than the screen: at the left edge", 200, 1100, 1024, 0},
        {"starting beyond the edge (kept out of sight): stays", 1024, 300, 1024, 1024},
        {"far out of sight: stays", 5000, 300, 1024, 5000},
        {"left of the screen and short: stays", -40, 300, 1024, -40},
        {"a smaller screen", 500, 300, 640, 340},
    };
    // The shift applies to a window that starts on the screen and ends past it: 765 + 650 = 1415
    // is beyond 1024, so the left becomes 1024 - 650 = 374. A width of 1100 would give -76 and is
    // held at 0. A left edge at or beyond the screen's width means the window is hidden on purpose
    // and is left alone.
    for (const Case& c : cases)
        EXPECT_EQ(CBkDialog::LeftOnScreen(c.left, c.width, c.screen), c.expected) << c.name;
}

TEST_F(PanelTest, MoveAttachedKeepsAPopupThatWouldRunPastTheScreensRightEdgeOrThePanelsFootOnIt)
{
    CBkDialog* panel = popupPanelAt({0, 0});
    panel->SetWindowPos(HWND_TOP, 0, 0, 400, 300, SWP_NOZORDER);  // a frame 300 high
    const auto popup = [&](int width) { return popupOfSize({width, 40}); };
    // Read from the system and not written as a number, so the expected places hold whatever the
    // width of the screen the test runs on.
    const int screen = GetSystemMetrics(SM_CXSCREEN);
    CBkDialog* wide = popup(650);
    CBkDialog* narrow = popup(200);
    CBkDialog* fixed = popup(650);
    CBkDialog* plain = popup(650);
    CBkDialog* low = popup(200);
    // The last argument asks for the window to be kept in sight. At 259 from the edge, a window
    // 650 wide would run 391 past it and is moved left by that much; the one 200 wide fits and
    // stays.
    panel->AttachChild(wide, screen - 259, 129, true);
    panel->AttachChild(narrow, screen - 259, 160, true);
    // 280 + 40 = 320 is past the panel's foot at 300, so the window is raised by 20 and its top
    // comes to 260.
    panel->AttachChild(low, 10, 280, true);
    panel->AttachChild(plain, screen - 259, 240);  // not asked to keep on the screen: a band that follows its frame
    panel->AttachChildAbsolute(fixed, screen - 259, 200);  // a fixed point is the caller's own
    panel->MoveAttached();
    EXPECT_EQ(rectOf(*wide), CRect(screen - 650, 129, screen, 169)) << "shifted left to end at the edge, its top kept";
    EXPECT_EQ(rectOf(*narrow).TopLeft(), CPoint(screen - 259, 160)) << "one that fits stays at its offset";
    EXPECT_EQ(rectOf(*low).TopLeft(), CPoint(10, 300 - 40)) << "raised to end at the frame's foot";
    EXPECT_EQ(rectOf(*plain).TopLeft(), CPoint(screen - 259, 240));
    EXPECT_EQ(rectOf(*fixed).TopLeft(), CPoint(screen - 259, 200));
}

TEST_F(PanelTest, BlinkStepTogglesFiguresAndHighlightsOnTheTimer)
{
    CBkDialog& panel = childPanel({100, 100});
    auto* rect = new CFigure;
    rect->m_rect = CRect(10, 10, 60, 40);
    auto* line = new CFigure;
    line->m_nKind = CFigure::kPolyline;
    line->SetPoints({{100, 150}, {200, 150}});
    // These figures are drawn during the lit half of the blink. Their points are in the panel's
    // own coordinates, so the rectangle's left side lies at x = 110 on the stage.
    panel.m_arHotSpots = {rect, line};
    auto* button = new CButtonST;
    button->Create("", WS_CHILD | WS_VISIBLE, CRect(200, 20, 205, 25), &panel, 1001);
    button->SetImages(solid(40, 30, kGreen), 2, QImage(), 2);
    button->FitToImage();
    // Listing the button here is what makes it blink with the figures; being a child of the panel
    // is not enough.
    panel.m_arBlink.push_back(button);
    // The panel's blink runs on timer 100. Each time it fires, m_bBlinkOn flips and the figures
    // and the listed buttons follow, so 800 ms is half a cycle.
    panel.SetTimer(100, 800, nullptr);

    // Points on the left sides of the rectangle and of the button, where the outlines are drawn;
    // their middles would not show the change.
    const CPoint rectEdge(100 + 10, 100 + 25);
    const CPoint buttonEdge(100 + 200, 100 + 35);
    // Nothing is lit before the timer first fires, neither the outline nor the highlight.
    ASSERT_EQ(pixelAt(rectEdge), kGrey);
    ASSERT_EQ(pixelAt(buttonEdge), kGreen);

    m_host.advance(800);
    EXPECT_TRUE(panel.m_bBlinkOn);
    EXPECT_TRUE(button->m_bHighlight);
    EXPECT_EQ(pixelAt(rectEdge), kRed);
    EXPECT_EQ(pixelAt(buttonEdge), kRed);

    // The second firing turns the blink off. The outline has to be wiped from the background, not
    // merely left undrawn the next time.
    m_host.advance(800);
    EXPECT_FALSE(panel.m_bBlinkOn);
    EXPECT_FALSE(button->m_bHighlight);
    EXPECT_EQ(pixelAt(rectEdge), kGrey) << "no piece of the outline stays";
    EXPECT_EQ(pixelAt(buttonEdge), kGreen);
}

TEST_F(PanelTest, FiguresAreDrawnOverTheDefaultFaceWithoutABackground)
{
    CBkDialog& panel = childPanel({100, 100});
    panel.SetBackground(QImage(), TRUE, FALSE);
    auto* line = new CFigure;
    line->m_nKind = CFigure::kPolyline;
    line->m_crColor = RGB(0, 0, 255);
    line->SetPoints({{10, 50}, {90, 50}});
    panel.m_arHotSpots = {line};
    // Set by hand in place of a timer firing, so the figure is drawn at the next paint, which
    // Invalidate asks for.
    panel.m_bBlinkOn = TRUE;
    panel.Invalidate();
    // This is (50, 50) in the panel, halfway along the line. The panel has no picture, so the
    // drawing of figures must not depend on one.
    EXPECT_EQ(pixelAt({150, 150}), kBlue);
}

TEST_F(PanelTest, PlainPanelCallsItsOwnMouseSlotsOnly)
{
    CBkDialog& panel = childPanel({100, 100});
    panel.m_pfnOnBkLButtonDown = [](CBkDialog*) { recordedEvents().push_back("down"); return 0; };
    panel.m_pfnOnBkLButtonUp = [](CBkDialog*) { recordedEvents().push_back("up"); return 0; };
    panel.m_pfnOnBkLButtonDblClk = [](CBkDialog*) { recordedEvents().push_back("dblclk"); return 0; };
    panel.m_pfnOnBkRButtonDown = [](CBkDialog*) { recordedEvents().push_back("rdown"); return 0; };
    panel.m_pfnOnBkRButtonUp = [](CBkDialog*) { recordedEvents().push_back("rup"); return 0; };
    // The same recorder goes into the slots that a panel has as a general window. If one of them
    // ran, "frame slot" would appear among the events and spoil the comparison.
    auto frameSlot = [](CWnd*) { recordedEvents().push_back("frame slot"); return 0; };
    panel.m_pfnOnLButtonDown = frameSlot;
    panel.m_pfnOnLButtonUp = frameSlot;
    panel.m_pfnOnRButtonDown = frameSlot;
    panel.m_pfnOnMouseMove = frameSlot;

    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    // In a double click the second press arrives as "dblclk" in place of a second "down", while
    // both releases are reported as "up".
    const Case cases[] = {
        {"left click", [&] { m_ui.click({150, 150}); }, {"down", "up"}},
        {"right click", [&] { m_ui.rclick({150, 150}); }, {"rdown", "rup"}},
        {"double click", [&] { m_ui.dblclick({150, 150}); }, {"down", "up", "dblclk", "up"}},
    };
    for (const Case& c : cases) {
        m_ui.advance(1000);   // no double click with the previous case
        recordedEvents().clear();
        c.act();
        EXPECT_EQ(recordedEvents(), c.expected) << c.name;
    }
}

TEST_F(PanelTest, EnterAndEscReachTheKeyHookOnceAndNeverCloseThePanel)
{
    static int hookCalls = 0;
    hookCalls = 0;
    // The hook belongs to the question and not to the panel. It counts in a static because the
    // lambda captures nothing.
    g_pCurTM->m_pfnOnKey = [](int, int, int) { ++hookCalls; };
    auto* panel = new CBkDialog(&m_stage);
    ASSERT_TRUE(panel->Create(CBkDialog::IDD_POPUP_PANEL, &m_stage));
    panel->SetBackground(solid(100, 50, kGrey), TRUE, FALSE);
    panel->FitToBackground();
    panel->ShowWindow(SW_SHOW);
    panel->m_pfnOnKeyDown = [](CBkDialog*) { recordedEvents().push_back("keydown"); return 0; };

    // Enter and Esc would close an ordinary dialog; the letter is there for comparison and must
    // take the same path as they do.
    for (UINT vk : {UINT(VK_RETURN), UINT(VK_ESCAPE), UINT('A')}) {
        // Focus is given again before each key, so every key goes to this panel whatever the one
        // before it did.
        panel->SetFocus();
        const int before = hookCalls;
        m_ui.key(vk);
        // Exactly one more: a key that was offered to the hook both on its way and again at the
        // window would count twice.
        EXPECT_EQ(hookCalls, before + 1) << vk;
        EXPECT_TRUE(panel->IsWindowVisible()) << vk;
    }
    // The hook does not use the key up: the panel's own slot also runs once for each of the three.
    EXPECT_EQ(recordedEvents(), std::vector<std::string>({"keydown", "keydown", "keydown"}));
}

TEST_F(PanelTest, SystemKeysReachTheKeyHookAndGoNoFurther)
{
    static int hookCalls = 0;
    hookCalls = 0;
    g_pCurTM->m_pfnOnKey = [](int, int, int) { ++hookCalls; };
    auto* panel = new CBkDialog(&m_stage);
    ASSERT_TRUE(panel->Create(CBkDialog::IDD_POPUP_PANEL, &m_stage));
    panel->ShowWindow(SW_SHOW);
    // The panel must have the focus, or Alt+F4 would not be aimed at it and its staying open would
    // prove nothing.
    panel->SetFocus();

    m_ui.keyCombo({VK_MENU, VK_F4});   // dispatched, it would close the pop-up panel
    EXPECT_TRUE(panel->IsWindowVisible());
    EXPECT_EQ(hookCalls, 2);   // Alt, then F4
}


TEST_F(PanelTest, AGalleryTallerThanTheStageOpensDownToItsFootAndScrollsByWheelAndArrows)
{
    CBkDialog* frame = popupPanelAt({0, 0});
    frame->SetWindowPos(HWND_TOP, 0, 0, 400, 300, SWP_NOZORDER);  // a stage 300 high
    // Builds a shown pop-up 120 wide with a picture of the given height; its size is the picture's
    // until MoveAttached places it.
    const auto gallery = [&](int height) {
        auto* g = new CBkDialog(&m_stage);
        EXPECT_TRUE(g->Create(CBkDialog::IDD_POPUP_PANEL, &m_stage));
        g->SetBackground(solid(120, height, kGrey), TRUE, FALSE);
        g->FitToBackground();
        g->ShowWindow(SW_SHOW);
        g->m_pfnOnBkLButtonDown = [](CBkDialog*) { recordedEvents().push_back("gallery"); return 0; };
        return g;
    };
    // Opened at 100 over a foot at 300 it has 200 rows to show its 500, so the furthest it can
    // scroll is 300.
    CBkDialog* tall = gallery(500);
    auto* cell = new CBkDialog(tall);  // the gallery's last cell, 440 rows down its picture
    ASSERT_TRUE(cell->Create(CBkDialog::IDD_CHILD_PANEL, tall));
    cell->SetBackground(solid(50, 40, kRed), TRUE, FALSE);
    cell->FitToBackground();
    // The position is in the picture's rows. The cell ends at 440 + 40 = 480, so it comes wholly
    // into sight at full scroll and lies far below the gallery's foot before that.
    cell->SetWindowPos(HWND_TOP, 10, 440, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    cell->ShowWindow(SW_SHOW);
    cell->m_pfnOnBkLButtonDown = [](CBkDialog*) { recordedEvents().push_back("cell"); return 0; };
    tall->m_arChildren.push_back(cell);
    CBkDialog* shorter = gallery(250);  // no taller than the stage: it rises, as before
    frame->AttachChild(tall, 20, 100, true);
    frame->AttachChild(shorter, 200, 100, true);
    frame->MoveAttached();

    const int strip = CBkDialog::kScrollStripWidth, step = CBkDialog::kWheelStep;
    // The gallery keeps its opening point and is cut at the stage's foot; the strip is added to
    // the picture's 120 and does not cover part of it.
    EXPECT_EQ(rectOf(*tall), CRect(20, 100, 20 + 120 + strip, 300)) << "the room under its opening point, with its strip";
    // 100 + 250 = 350 is 50 past the foot. This gallery would fit the stage as a whole, so it is
    // raised to 50 and gets neither strip nor scrolling.
    EXPECT_EQ(rectOf(*shorter), CRect(200, 50, 320, 300));
    EXPECT_FALSE(shorter->Scrolls());
    // The middle of the strip across, 4 pixels inside its top and its foot, where the two arrows
    // are.
    const CPoint up(20 + 120 + strip / 2, 104), down(20 + 120 + strip / 2, 296);
    struct Case {
        const char* name;
        std::function<void()> act;
        int top;  // the picture's row shown at the gallery's top afterwards
        std::vector<std::string> events;
    };
    // The cases build on one another, each starting from the row where the last one stopped. At
    // row 300 the cell's top is at 100 + 440 - 300 = 240, so the click at 260 lands on it. A notch
    // up or an arrow moves by one step, and the ends 0 and 300 hold however many more are sent.
    const Case cases[] = {
        {"a wheel notch down over the picture", [&] { m_ui.wheel({60, 200}, -120); }, step, {}},
        {"the wheel stops at the picture's foot", [&] { for (int n = 0; n < 5; ++n) m_ui.wheel({60, 200}, -120); }, 300, {}},
        {"the last cell, in sight, takes the click", [&] { m_ui.click({35, 100 + 440 - 300 + 20}); }, 300, {"cell"}},
        {"a notch up over the cell itself", [&] { m_ui.wheel({35, 260}, 120); }, 300 - step, {}},
        {"the ▲ goes up a row; the strip is no press on the gallery", [&] { m_ui.click(up); }, 300 - 2 * step, {}},
        {"the ▼ goes down a row", [&] { m_ui.click(down); }, 300 - step, {}},
        {"back to the head; the cell still follows the picture", [&] { for (int n = 0; n < 4; ++n) m_ui.click(up); }, 0, {}},
    };
    for (const Case& c : cases) {
        m_ui.advance(1000);  // no double click with the previous case
        recordedEvents().clear();
        c.act();
        EXPECT_EQ(tall->ScrollTop(), c.top) << c.name;
        // The cell moves against the scroll: at row 0 its top is at 540, below the visible part,
        // and at row 300 it is at 240. Its x stays 20 + 10 = 30, since the scrolling is vertical.
        EXPECT_EQ(rectOf(*cell).TopLeft(), CPoint(30, 100 + 440 - c.top)) << c.name;
        EXPECT_EQ(recordedEvents(), c.events) << c.name;
    }
    EXPECT_EQ(rectOf(*tall), CRect(20, 100, 20 + 120 + strip, 300)) << "scrolling keeps its place and size";
}

}  // namespace
