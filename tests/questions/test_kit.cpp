// The question kit: the template's prologue, the judge patterns driven through real input, the context
// menu's placement and the component getters.
#include "KitArchive.h"
#include "QuestionFixture.h"

#include "ArchiveWriter.h"
#include "BkDialog.h"
#include "ButtonEx.h"
#include "ButtonST.h"
#include "CQuestion.h"
#include "EditEx.h"
#include "Gbk.h"
#include "Input.h"
#include "InputLayer.h"
#include "ScrollBarEx.h"
#include "SliderCtrlEx.h"
#include "ComboBox_Ex.h"
#include "ComponentPoints.h"
#include "Derivation.h"
#include "PopupColor.h"
#include "PopupsGallery.h"
#include "TbXPSMenu.h"
#include "TransWnd.h"
#include "TwoDraw.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <functional>

namespace {

using namespace kit;

// A pop-up menu as the pop-up classes are: a main panel laid over the frame, placed by ShowAt, owned by the
// question through its owned-object list.
class TestPopup : public CObject {
public:
    // Needs g_pCurTM to point at the running question already, so the tests build popups inside
    // their frame cases, through component. The panel is created hidden at 150 by 360; that height
    // decides which way a context menu opens in the placement tests below.
    TestPopup(CBkDialog* pParent, int x, int y)
    {
        // Registration hands the object to the question's owned list, which is why the tests keep
        // plain pointers and delete nothing themselves.
        g_pCurTM->RegisterOwned(this);
        m_pPanel = new CBkDialog(pParent);
        m_pPanel->Create(CBkDialog::IDD_CHILD_PANEL, pParent);
        m_pPanel->SetWindowPos(static_cast<const CWnd*>(nullptr), x, y, 150, 360, SWP_NOZORDER | SWP_NOACTIVATE);
        m_pPanel->ShowWindow(SW_HIDE);
    }
    // Moves the panel and shows it. SWP_NOSIZE makes the two zeros after the position ignored, so
    // the panel keeps its 150 by 360. m_bOpen is left alone here.
    void ShowAt(int x, int y)
    {
        m_pPanel->SetWindowPos(static_cast<const CWnd*>(nullptr), x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_pPanel->ShowWindow(SW_SHOW);
    }
    // Static, with its window argument unused: the popup to close comes from the getter, so the
    // getter's answer at that moment decides which instance is hidden.
    static int OnCloseAll(CWnd*);

    CBkDialog* m_pPanel { nullptr };
    // Starts at 1 and is written nowhere in this class. A test that reads 0 therefore proves that
    // the kit's closer cleared it, and that the panel was not merely hidden along with its frame.
    int m_bOpen { 1 };
};
// Which popup this answers depends on the GetterStyle given to component: FrameSelecting yields
// null once another frame is current, while LastStored keeps answering the popup stored last.
// Callers have to expect null.
CInstanceGetter<TestPopup> g_pfnGetTestPopup;

// Hides the popup the getter answers and does nothing when it answers null. With two popups alive
// it reaches just one of them, so closing a particular instance requires the getter to answer that
// instance for the length of the call.
int TestPopup::OnCloseAll(CWnd*)
{
    if (TestPopup* popup = g_pfnGetTestPopup())
        popup->m_pPanel->ShowWindow(SW_HIDE);
    return 0;
}

}  // namespace

// Gives the kit the popup's type together with its getter and close function. It stands between
// the two unnamed namespaces, at global scope, and has to come before the tests that use
// closerOf<TestPopup>().
KIT_COMPONENT(TestPopup, g_pfnGetTestPopup, &TestPopup::OnCloseAll)

namespace {

// A kit question whose frame cases the test writes.
class CKitQuestion : public CQuestion {
public:
    // Static because the factory creates the question without arguments, so there is no instance
    // to hand the cases to beforehand. It must be set before the question starts, and an empty
    // function gives frames that have the prologue alone.
    static inline std::function<void(CKitQuestion&, int)> s_cases;
    // Numbers of the frames whose set-up got past BeginFrame, in order. The tests read it to show
    // when a frame is built and that coming back to one does not build it again.
    std::vector<int> m_built;

    // BeginFrame runs first and refuses numbers outside the question, such as 0 or 4 in a question
    // of three frames. On a refusal neither m_built nor the test's cases see the number.
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        m_built.push_back(n);
        if (s_cases)
            s_cases(*this, n);
    }
    using CQuestion::accept;
    using CQuestion::areaClick;
    using CQuestion::blink;
    using CQuestion::buttonRow;
    using CQuestion::checkBox;
    using CQuestion::closeOnClick;
    using CQuestion::combo;
    using CQuestion::component;
    using CQuestion::contextMenu;
    using CQuestion::crossOver;
    using CQuestion::doubleClickMode;
    using CQuestion::dragImage;
    using CQuestion::drawShape;
    using CQuestion::edit;
    using CQuestion::fixedMenu;
    using CQuestion::hotSpot;
    using CQuestion::imageButton;
    using CQuestion::judge;
    using CQuestion::judgeChange;
    using CQuestion::closeOnClickOf;
    using CQuestion::judgeEnter;
    using CQuestion::judgeItem;
    using CQuestion::ribbon;
    using CQuestion::judgeRelease;
    using CQuestion::judgeScroll;
    using CQuestion::judgeSelChange;
    using CQuestion::m_bDragging;
    using CQuestion::multiClick;
    using CQuestion::onDoubleClick;
    using CQuestion::onKey;
    using CQuestion::onLeftDown;
    using CQuestion::onMouseMove;
    using CQuestion::onPanelLeftDown;
    using CQuestion::onRightButton;
    using CQuestion::onRightDown;
    using CQuestion::radio;
    using CQuestion::scrollBar;
    using CQuestion::selectArea;
    using CQuestion::SetupWindow;
    using CQuestion::slider;
};

// Runs a three-frame question made on the spot. Set-up registers CKitQuestion under the test
// number and writes its archive, a test passes its frame cases to play, and the checks then read
// the current frame and the recorded detail rows.
class KitTest : public QuestionTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first; the archive written below goes into its m_folder.
        QuestionTest::SetUp();
        m_number = kitarchive::kTestQuestionNumber;
        // With this registration in place, start(m_number) creates a CKitQuestion, which is what
        // makes the static_cast in play valid.
        CQuestionFactory::Register(m_number, [] { return static_cast<CFrameMgr*>(new CKitQuestion); });
        CKitQuestion::s_cases = nullptr;
        // Three frames, a hot spot (100, 100)-(200, 150) on each, two methods on frame 1 and one on the others.
        ASSERT_TRUE(kitarchive::write(m_folder + "/dat/tmdb/" + std::to_string(m_number) + ".dat", 3, 2,
                                      {{"btn_ok_in.jpg", 60, 20}, {"btn_ok_out.jpg", 60, 20}, {"btn_no_in.jpg", 60, 20},
                                       {"btn_no_out.jpg", 60, 20}, {"bk_drag.jpg", 40, 30}}));
    }
    // The question goes down with the base fixture before its number leaves the factory.
    // Unregistering keeps the test class from staying behind for later tests in the same process,
    // and clearing s_cases drops whatever the last test's function held.
    void TearDown() override
    {
        QuestionTest::TearDown();
        CQuestionFactory::Unregister(m_number);
        CKitQuestion::s_cases = nullptr;
    }

    // The cases are stored before start because starting shows frame 1 and so already runs
    // SetupFrame(1). Pointers a test fills in its cases for frame 1 are therefore set when play
    // returns; those for later frames are not.
    CKitQuestion& play(std::function<void(CKitQuestion&, int)> cases)
    {
        CKitQuestion::s_cases = std::move(cases);
        return static_cast<CKitQuestion&>(start(m_number));
    }
    // Counts the recorded answers for one frame and one method. Both count from 1, and the frame
    // is the one the judge sat on, not the one it led to.
    std::int64_t detailRows(int frame, int method) const
    {
        return countRows("select count(*) as n from tb_op_tm_detail where f_fmindex = " + std::to_string(frame) +
                         " and f_method = " + std::to_string(method));
    }
    // Takes a point in the frame's client area. The 600 ms afterwards outlast the double-click
    // time, so two calls in a row are two single clicks and not one double click.
    void click(CPoint client)
    {
        m_ui.click(onScreen(client));
        m_ui.advance(600);
    }

    int m_number { 0 };
};

// Frame 1 shows what a built frame receives, frame 2 that an undisplayed frame has nothing yet,
// and the numbers 0, -1 and 4 that the prologue leaves the question alone outside 1..3.
TEST_F(KitTest, ThePrologueInstallsTheHooksOnlyForFramesOfTheQuestion)
{
    CKitQuestion& question = play(nullptr);
    CFrame& first = *question.m_arFrames[0]->m_pFrame;
    EXPECT_TRUE(first.m_pfnOnLButtonDown == &CQuestion::OnFrameLButtonDown);
    EXPECT_TRUE(first.m_pfnOnRButtonUp == &CQuestion::OnFrameRButtonUp);
    EXPECT_EQ(question.m_pfnOnKey, &CQuestion::OnKey);
    CFrame& second = *question.m_arFrames[1]->m_pFrame;
    for (const int outside : {0, -1, 4}) {
        // Emptied before each call, because the hook already stands from frame 1 and a wrong
        // re-installation would otherwise go unnoticed.
        question.m_pfnOnKey = nullptr;
        question.SetupFrame(outside);
        EXPECT_EQ(question.m_pfnOnKey, nullptr) << outside;
    }
    EXPECT_TRUE(second.m_pfnOnLButtonDown == nullptr) << "frame 2 is set up on its first display only";
    EXPECT_EQ(question.m_built, std::vector<int> {1});
}

// Goes 1 to 2, back to 1 and to 2 again. The second visit to each frame has to find the buttons of
// the first, which the build list and the button count at the end confirm.
TEST_F(KitTest, ButtonsRecordTheCurrentFrameAndJumpBackToAFrameKeptAsItWasLeft)
{
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        switch (n) {
        case 1:
            q.judge(q.imageButton("btn_ok", 300, 300), next(2));
            break;
        case 2:
            // The first argument of go is the method recorded and the second the frame shown next,
            // so this records method 1 on frame 2 and returns to frame 1. next takes the method
            // alone.
            q.judge(q.imageButton("btn_ok", 400, 300), go(1, 1));
            break;
        }
    });
    click({305, 305});
    ASSERT_EQ(question.m_nCurFrame, 2);
    click({405, 305});
    EXPECT_EQ(question.m_nCurFrame, 1);
    EXPECT_EQ(detailRows(1, 2), 1);
    EXPECT_EQ(detailRows(2, 1), 1) << "the way back records the frame it leaves";
    click({305, 305});
    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_EQ(question.m_built, (std::vector<int> {1, 2})) << "no frame is built twice";
    // Counts the image buttons among the question's windows. Two is one for each visited frame; a
    // frame rebuilt on its second visit would raise the number.
    const auto buttons = std::count_if(question.m_arWindows.begin(), question.m_arWindows.end(),
                                       [](CWnd* w) { return dynamic_cast<CButtonST*>(w) != nullptr; });
    EXPECT_EQ(buttons, 2);
}

TEST_F(KitTest, AKeyJudgeNeedsItsFrameItsKeyAndItsModifierAndMovesOneFrame)
{
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        // Both frames wait for the same key on purpose: if one press were offered to the rules
        // again after the move to frame 2, the question would end up on frame 3.
        if (n == 1 || n == 2)
            q.onKey('S', VK_CONTROL, next(1));
    });
    m_ui.key('S');
    EXPECT_EQ(question.m_nCurFrame, 1) << "without Ctrl";
    m_ui.keyCombo({VK_CONTROL, 'A'});
    EXPECT_EQ(question.m_nCurFrame, 1) << "another key";
    m_ui.keyCombo({VK_CONTROL, 'S'});
    EXPECT_EQ(question.m_nCurFrame, 2) << "one press, one frame, though frame 2 judges the same key";
    EXPECT_EQ(detailRows(1, 1), 1);
}

TEST_F(KitTest, CloseOnClickRunsBeforeTheHotSpotAndRecordsNothing)
{
    static int closed = 0;
    // A static keeps its value when the test is repeated in one process, so it is reset here and
    // not just at its definition.
    closed = 0;
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        // Two separate registrations on the same slot. The rules run in the order they were added,
        // and a close on click lets the click pass on, so the hot spot after it still gets its
        // turn.
        if (n == 1)
            q.onLeftDown(q.closeOnClick({[] { ++closed; }}));
        if (n == 1)
            q.onLeftDown(q.hotSpot(0, 1));
    });
    click({50, 50});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(question.m_nCurFrame, 1);
    EXPECT_EQ(countRows("select count(*) as n from tb_op_tm_detail"), 0);
    // The hot spot's top left corner, which counts as inside. The same click first raises the
    // closer's count to 2 and then moves the question on.
    click({100, 100});
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(question.m_nCurFrame, 2);
}

TEST_F(KitTest, ATypedTextJudgeAcceptsOnlyAnExactLiteral)
{
    static CEditEx* field = nullptr;
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        if (n == 1) {
            field = q.edit(CRect(300, 300, 400, 320), "32");
            // Judged at each change of the text, so every typed character is a test of its own.
            // The second literal contains a space on purpose: \"2 5\" is a beginning of \"2 55\"
            // and \"25\" one of \"255\", and neither may be accepted.
            q.judgeChange(field, next(1), textIs(field, {"255", "2 55"}));
        }
    });
    field->SetFocus();
    // The edit starts with \"32\", which would otherwise stand next to the typed characters and
    // spoil the comparison.
    field->SetWindowText("");
    m_ui.type("2 5");
    EXPECT_EQ(question.m_nCurFrame, 1);
    field->SetWindowText("");
    m_ui.type("25");
    EXPECT_EQ(question.m_nCurFrame, 1);
    m_ui.type("5");
    EXPECT_EQ(question.m_nCurFrame, 2) << "the change that makes the text 255";
    EXPECT_EQ(detailRows(1, 1), 1);
}

// Each direction is decided by itself. With a foot of 600, a cursor at y 450 and a menu 200 high,
// 650 is too low, so the top becomes 450 - 200 = 250. At y 239 with height 400 neither side fits,
// so the top is 600 - 400 = 200; a menu of 700 gets 0. Ending exactly on a limit still fits.
TEST(KitPlacement, ContextMenusOpenAtTheCursorAndTurnOnlyWhereTheStageEnds)
{
    struct Case {
        const char* name;
        CPoint cursor;
        CSize menu;
        CPoint at;
    } const cases[] = {
        {"fits: its corner on the cursor", {500, 300}, {150, 200}, {500, 300}},
        {"near the top, room below: still at the cursor", {45, 80}, {150, 360}, {45, 80}},
        {"ends exactly on the foot", {10, 400}, {150, 200}, {10, 400}},
        {"ends exactly on the right edge", {874, 300}, {150, 200}, {874, 300}},
        {"no room below: upward, ending at the cursor", {500, 450}, {150, 200}, {500, 250}},
        {"no room right: leftward, ending at the cursor", {900, 300}, {150, 200}, {750, 300}},
        {"no room right nor below", {900, 500}, {150, 200}, {750, 300}},
        {"no room below nor above: ends on the foot", {640, 239}, {150, 400}, {640, 200}},
        {"taller than the stage: from its top", {10, 100}, {150, 700}, {10, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeMenu(c.cursor, c.menu, {.right = 1024, .foot = 600}), c.at) << c.name;
}

// The helpers take their numbers in different orders: range is left, right, top, bottom with both
// ends inside, while openLeftTop is left, top, right, bottom and leaves out its left and top
// edges. square takes a centre and a reach, so 100 with reach 30 covers 70..130.
TEST(KitAreas, EdgesFollowTheNamedRule)
{
    struct Case {
        Area area;
        CPoint point;
        bool inside;
    } const cases[] = {
        {range(403, 774, 244, 460), {403, 244}, true},  {range(403, 774, 244, 460), {774, 460}, true},
        {range(403, 774, 244, 460), {402, 300}, false}, {range(403, 774, 244, 460), {500, 461}, false},
        {openLeftTop(10, 10, 20, 20), {10, 15}, false}, {openLeftTop(10, 10, 20, 20), {20, 20}, true},
        {square({100, 100}, 30), {130, 70}, true},      {square({100, 100}, 30), {131, 100}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.area.contains(c.point), c.inside) << c.point.x << "," << c.point.y;
}

// The player's stage is 600 px high and the frame stands 2 px down it, so the stage's foot cuts the frame's
// last two rows: a menu opened low ends on what shows, its foot border in sight.
TEST_F(KitTest, AContextMenuOpenedLowOpensUpwardEndingAtThePointer)
{
    // Fixes the stage at 1024 by 600, since the expected corner depends on where the visible part
    // of the frame ends.
    m_stage.SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, 1024, 600, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    static TestPopup* popup = nullptr;
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        if (n == 1) {
            popup = q.component<TestPopup>(g_pfnGetTestPopup, GetterStyle::FrameSelecting, 23, 361);
            q.onRightDown(q.contextMenu(popup, {range(300, 900, 200, 599)}));
        }
    });
    m_ui.rclick(onScreen({700, 560}));
    ASSERT_TRUE(popup->m_pPanel->IsWindowVisible());
    CRect menu;
    popup->m_pPanel->GetWindowRect(&menu);
    question.m_arFrames[0]->m_pFrame->ScreenToClient(&menu);
    // From y 560 the 360 px panel would end at 920, past the foot, but upward it fits from 200 to
    // 560. To the right it ends at 700 + 150 = 850, within 1024, so horizontally it does not turn.
    EXPECT_EQ(menu.BottomRight(), CPoint(700 + menu.Width(), 560)) << "above the pointer, on its right";
}

TEST_F(KitTest, AContextMenuOpensAtThePlacedPointAndItsGetterFollowsTheFrame)
{
    static TestPopup* popup = nullptr;
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        if (n == 1) {
            // The position given here is just where the hidden panel waits; the context menu moves
            // it when it opens. FrameSelecting is what makes the getter answer null at the end of
            // this test, after the move to frame 2.
            popup = q.component<TestPopup>(g_pfnGetTestPopup, GetterStyle::FrameSelecting, 23, 361);
            q.onRightDown(q.contextMenu(popup, {range(300, 900, 200, 599)}));
            q.judge(q.imageButton("btn_ok", 10, 10), next(1).closing(closerOf<TestPopup>()));
        }
    });
    // x 250 lies left of the trigger area, which begins at 300. The refused click comes first,
    // while the panel is still hidden, so its visibility tells whether the area was respected.
    m_ui.rclick(onScreen({250, 300}));
    EXPECT_FALSE(popup->m_pPanel->IsWindowVisible()) << "outside the trigger area";
    m_ui.rclick(onScreen({700, 300}));
    ASSERT_TRUE(popup->m_pPanel->IsWindowVisible());
    CRect rect;
    popup->m_pPanel->GetWindowRect(&rect);
    question.m_arFrames[0]->m_pFrame->ScreenToClient(&rect);
    // Downward the menu would end at 300 + 360 = 660 and upward it would start at -60. It is
    // therefore set to end on row 598, which gives a top of 598 - 360 = 238.
    EXPECT_EQ(rect.TopLeft(), CPoint(700, 238)) << "no room below nor above: ending on the stage's foot, frame row 598";
    EXPECT_EQ(g_pfnGetTestPopup(), popup);

    click({15, 15});
    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_FALSE(popup->m_pPanel->IsWindowVisible()) << "the judge closed the menu before it moved on";
    EXPECT_EQ(popup->m_bOpen, 0);
    EXPECT_EQ(g_pfnGetTestPopup(), nullptr) << "a frame-selecting getter answers on its own frame only";
}


// A panel laid over the frame, shown.
CBkDialog* shownPanel(CWnd* frame, CRect rect)
{
    auto* panel = new CBkDialog(frame);
    panel->Create(CBkDialog::IDD_CHILD_PANEL, frame);
    panel->SetWindowPos(static_cast<const CWnd*>(nullptr), rect.left, rect.top, rect.Width(), rect.Height(),
                        SWP_NOZORDER | SWP_NOACTIVATE);
    panel->ShowWindow(SW_SHOW);
    return panel;
}

}  // namespace

namespace kit {
// GoogleTest finds PrintTo through the namespace of the printed type, so it has to live in kit and
// not in the unnamed namespace. With it, a failed comparison of two manifests prints their
// contents instead of raw bytes.
void PrintTo(const FrameManifest& frame, std::ostream* out)
{
    *out << "methods";
    for (int m : frame.methods)
        *out << ' ' << m;
    *out << "; figures";
    for (int f : frame.figures)
        *out << ' ' << f;
    *out << "; pictures";
    for (const auto& p : frame.pictures)
        *out << ' ' << p;
    *out << "; drags";
    for (const CRect& r : frame.dragPictures)
        *out << ' ' << r.Width() << 'x' << r.Height() << " at " << r.left << ',' << r.top;
    *out << "; jumps";
    for (int j : frame.jumps)
        *out << ' ' << j;
}
}  // namespace kit

namespace {

// Reads the shape the program last set from the input layer, as a value the tests can compare with
// the IDC_ constants. It reflects the latest pointer move, so a test moves the pointer first and
// asks afterwards.
int cursorShape()
{
    return platform::InputLayer::instance()->dispatcher().cursorShape();
}

TEST_F(KitTest, ClosersAreHeldWithoutLimitAndOneCanNameItsInstance)
{
    static TestPopup *first = nullptr, *second = nullptr;
    static int closed = 0;
    closed = 0;
    play([](CKitQuestion& q, int n) {
        if (n != 1)
            return;
        // Both popups share one LastStored getter, which answers the second from here on. Closing
        // through the getter alone would hit the wrong one, and that is the case this test is
        // built around.
        first = q.component<TestPopup>(g_pfnGetTestPopup, GetterStyle::LastStored, 0, 0);
        second = q.component<TestPopup>(g_pfnGetTestPopup, GetterStyle::LastStored, 200, 0);
        // closing returns an outcome with one more closer, so its result has to be kept. The named
        // closer plus five from the loop make six on a single judge.
        Outcome outcome = next(1).closing(closerOf(first));
        for (int i = 0; i < 5; ++i)
            outcome = outcome.closing([] { ++closed; });
        // Placed clear of both panels, which cover x 0..150 and x 200..350 down to y 360 once
        // shown. The click thus reaches the button and no menu.
        q.judge(q.imageButton("btn_ok", 600, 500), outcome);
    });
    first->ShowAt(0, 0);
    second->ShowAt(200, 0);
    click({605, 505});
    EXPECT_EQ(closed, 5) << "a fifth and further closer runs too";
    // By the panels' own style: the frame they lie on is hidden now.
    EXPECT_FALSE(first->m_pPanel->GetStyle() & WS_VISIBLE) << "the named menu closed";
    EXPECT_EQ(first->m_bOpen, 0);
    EXPECT_TRUE(second->m_pPanel->GetStyle() & WS_VISIBLE) << "its twin of the same class stays";
    EXPECT_EQ(second->m_bOpen, 1);
    // Shows that naming an instance redirects the getter for the duration of the close at most:
    // afterwards it answers the last stored popup again, though the first was the one closed.
    EXPECT_EQ(g_pfnGetTestPopup(), second) << "the getter answers as before once the closer is done";
}

TEST_F(KitTest, AKeyJudgeClosesTheFrameComponentsBeforeItAdvances)
{
    static TestPopup* popup = nullptr;
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        if (n == 1) {
            popup = q.component<TestPopup>(g_pfnGetTestPopup, GetterStyle::FrameSelecting, 0, 0);
            // The outcome names no closer here, unlike the button judges above. That the popup
            // still closes shows that a key judge closes the frame's components by itself.
            q.onKey(VK_DELETE, 0, next(1));
        }
    });
    popup->ShowAt(10, 10);
    m_ui.key(VK_DELETE);
    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_FALSE(popup->m_pPanel->GetStyle() & WS_VISIBLE) << "closed, not only hidden with its frame";
    EXPECT_EQ(popup->m_bOpen, 0);
    EXPECT_EQ(detailRows(1, 1), 1);
}

// The widget families' own classes are described once: an item's standard judge closes its own component
// (one of two ribbons of a class), a close on click closes only what it names, a key judge everything.
TEST_F(KitTest, DescribedComponentsCloseThemselvesFromTheirItemsKeysAndClicks)
{
    static CMenu_PPT07Main *menu = nullptr, *twin = nullptr;
    static CPopPPTHdp* popup = nullptr;
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        if (n == 1) {
            // Two ribbons of the same class with the same panel, so the test can tell by instance
            // which one was closed. A closer that went by class would pick the getter's answer,
            // the twin, in both cases.
            menu = q.ribbon<CMenu_PPT07Main>(g_pfnGetMenu_PPT07Main, 0, {&CMenu_PPT07Main::BuildPanel_08}, 40, 2);
            twin = q.ribbon<CMenu_PPT07Main>(g_pfnGetMenu_PPT07Main, 0, {&CMenu_PPT07Main::BuildPanel_08}, 40, 2);
            q.judgeItem(menu, menu->m_pItems[1531], next(1));
            q.onLeftDown(q.closeOnClickOf(twin));
        } else if (n == 2) {
            popup = q.component<CPopPPTHdp>(g_pfnGetPopPPTHdp, GetterStyle::LastStored, 23, 361);
            q.onKey(VK_DELETE, 0, next(1));
        }
    });
    ASSERT_TRUE(menu && twin);
    EXPECT_EQ(g_pfnGetMenu_PPT07Main(), twin) << "the getter stored last";
    // Both are put into the open state by hand, flag and panel alike, so that each later check
    // starts from two open ribbons.
    for (CMenu_PPT07Main* each : {menu, twin}) {
        each->m_bOpen = TRUE;
        each->m_pPanels[69]->ShowWindow(SW_SHOW);
    }
    // An empty spot of the frame. The left-down rule names the twin alone and judges nothing, so
    // the question stays on frame 1 for the item judge that follows.
    click({900, 400});
    EXPECT_FALSE(twin->m_pPanels[69]->GetStyle() & WS_VISIBLE) << "the named ribbon closed on the click";
    EXPECT_TRUE(menu->m_pPanels[69]->GetStyle() & WS_VISIBLE) << "the other stays open";

    CButtonST* item = menu->m_pItems[1531];
    // Calls the item's click handler directly, so where the ribbon stands and whether the item can
    // be reached by the pointer play no part in what is checked.
    item->m_pfnOnClick(item);
    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_FALSE(menu->m_pPanels[69]->GetStyle() & WS_VISIBLE) << "the judged item closed its own ribbon";
    EXPECT_FALSE(menu->m_bOpen);
    EXPECT_EQ(detailRows(1, 1), 1);

    // The popup is created in the cases of frame 2, so the pointer is set only now that the judged
    // item has moved the question there.
    ASSERT_TRUE(popup);
    popup->ShowAt(300, 200);
    ASSERT_TRUE(popup->m_pPanel->IsWindowVisible());
    m_ui.key(VK_DELETE);
    EXPECT_EQ(question.m_nCurFrame, 3);
    EXPECT_FALSE(popup->m_pPanel->IsWindowVisible()) << "a top-level menu would float over the next frame";
}

// Each name's point is the centre of its live button on the current frame.
struct NamedButton {
    // The name as a question source writes it, handed unchanged to componentPoint.
    std::string named;
    // The button the name should mean. It is null when its panel was not built, which the check
    // reports instead of dereferencing it.
    CButtonST* button;
};

// Resolves each name and compares the result with the centre of the real button, converted from
// screen to frame coordinates. A failed ASSERT leaves this helper only: the remaining names of
// that call are skipped, but the calling test goes on.
void expectNamesWhereButtonsStand(std::initializer_list<NamedButton> cases)
{
    for (const NamedButton& c : cases) {
        CPoint point;
        std::string error;
        ASSERT_TRUE(coursegen::componentPoint(c.named, point, error)) << error;
        ASSERT_NE(c.button, nullptr) << c.named;
        CRect rect;
        c.button->GetWindowRect(&rect);
        g_pCurFrame->ScreenToClient(&rect);
        EXPECT_EQ(rect.CenterPoint(), point) << c.named;
    }
}

// A question source names a component's button; the point it stands for lies on the live button.
TEST_F(KitTest, SourcesNameComponentButtonsWhereTheLiveButtonsStand)
{
    // The names are resolved from tables without looking at a window, so this test builds the real
    // components and checks that both agree. When a component's layout changes, the disagreement
    // shows here.
    static CMenu_PPT07Main* menu = nullptr;
    static CPopPPTHdpyj* popup = nullptr;
    static CTbPPTLiunan* tool = nullptr;
    static CTbXPSMenu* start = nullptr;
    static CPopPPTFont* font = nullptr;
    static CPopPPT07Color* palette = nullptr;
    play([](CKitQuestion& q, int n) {
        if (n != 1)
            return;
        tool = q.component<CTbPPTLiunan>(g_pfnGetTbPPTLiunan, GetterStyle::LastStored, 939, 228);
        start = q.component<CTbXPSMenu>(g_pfnGetTbXPSMenu, GetterStyle::LastStored, 0, 0);
        start->BuildPanel_prog();
        start->BuildPanel_prog_05();
        start->BuildPanel_prog_06_03();
        // The named panels are built explicitly, because the items looked up further down must
        // exist as live buttons for their rectangles to be read.
        menu = q.ribbon<CMenu_PPT07Main>(g_pfnGetMenu_PPT07Main, 0,
                                         {&CMenu_PPT07Main::BuildPanel_08, &CMenu_PPT07Main::BuildPanel_08_04,
                                          &CMenu_PPT07Main::BuildPanel_01_06, &CMenu_PPT07Main::BuildPanel_07,
                                          &CMenu_PPT07Main::BuildPanel_01, &CMenu_PPT07Main::BuildPanel_02},
                                         40, 2);
        popup = q.component<CPopPPTHdpyj>(g_pfnGetPopPPTHdpyj, GetterStyle::LastStored, 23, 361);
        font = q.component<CPopPPTFont>(g_pfnGetPopPPTFont, GetterStyle::LastStored, 23, 361);
        palette = q.component<CPopPPT07Color>(g_pfnGetPopPPT07Color, GetterStyle::LastStored, 23, 361);
    });
    CWnd* frame = g_pCurFrame;
    auto clientRect = [frame](CWnd* button) {
        CRect rect;
        button->GetWindowRect(&rect);
        frame->ScreenToClient(&rect);
        return rect;
    };
    // A context menu's submenu stands beside the menu opened at the click; a palette at its fixed corner.
    const CRect fontPanel = clientRect(font->m_pPanel);
    // Starts from the kit's default placement and replaces its limits with what is visible of the
    // current frame. Using other limits than the opener does would give another corner as soon as
    // a menu has to turn.
    kit::Placement onStage = kit::kStagePlacement;
    onStage.right = g_pCurFrame->VisibleClientRight();  // as the opener measures the stage
    onStage.foot = g_pCurFrame->VisibleClientBottom();
    // A name ending in \"at 600,300\" gives the click that opens the menu, not the menu's corner,
    // so the corner is worked out with the same placeMenu. The palette's name says \"corner\", and
    // its point goes to ShowAt as it stands.
    const CPoint fontCorner = kit::placeMenu(CPoint(600, 300), CSize(fontPanel.Width(), fontPanel.Height()), onStage);
    font->ShowAt(fontCorner.x, fontCorner.y);
    palette->ShowAt(697, 293);
    // Mind the counting. A ribbon item's number is the array slot itself, so item 1545 is
    // m_pItems[1545], but tabs, bars and the items of pop-ups, tools and the start menu count from
    // 1: ribbon tab 1 is m_pTabButtons[0] and popup item 5 is m_pItems[4].
    expectNamesWhereButtonsStand({
        {"ribbon item 1545", menu->m_pItems[1545]},
        {"ribbon item 1533", menu->m_pItems[1533]},
        {"ribbon item 59", menu->m_pItems[59]},
        {"ribbon item 5", menu->m_pItems[5]},
        {"ribbon item 1508", menu->m_pItems[1508]},
        {"ribbon tab 1", menu->m_pTabButtons[0]},
        {"ribbon tab 7", menu->m_pTabButtons[6]},
        {"ribbon tab 8", menu->m_pTabButtons[7]},
        {"ribbon bar 1", menu->m_pBarButtons[0]},
        {"ribbon bar 3", menu->m_pBarButtons[2]},
        {"popup CPopPPTFont submenu 07 item 9 at 600,300", font->m_pSubmenu07Items[8]},
        {"popup CPopPPTFont submenu 07 item 7 at 600,300", font->m_pSubmenu07Items[6]},
        {"popup CPopPPTFont item 5 at 600,300", font->m_pItems[4]},
        {"popup CPopPPT07Color item 62 corner 697,293", palette->m_pItems[61]},
        {"tool CTbPPTLiunan button at 939,228", tool->m_pButton},
        {"tool CTbPPTLiunan item 2 at 939,228", tool->m_pItems[1]},
        {"start button", start->m_pStartButton},
        {"start item 7", start->m_pStartItems[6]},
        {"start item 20", start->m_pStartItems[19]},
        {"start prog item 5", start->m_pItems_prog[4]},
        {"start prog_05 item 4", start->m_pItems_prog_05[3]},
        {"start prog_06_03 item 9", start->m_pItems_prog_06_03[8]},
    });
    // As the context-menu opener places it, opened at a point or at another named button.
    CPoint tab3;
    std::string error;
    // Resolved first because the last opening below uses this tab as its click point, which checks
    // that a name may take another name in the place of coordinates.
    ASSERT_TRUE(coursegen::componentPoint("ribbon tab 3", tab3, error)) << error;
    struct Opening {
        CPoint click;
        const char* named;
    };
    for (const Opening& o : {Opening {{80, 400}, "popup CPopPPTHdpyj item 6 at 80,400"},
                             Opening {{700, 200}, "popup CPopPPTHdpyj item 6 at 700,200"},
                             Opening {{300, 20}, "popup CPopPPTHdpyj item 6 at 300,20"},
                             Opening {{950, 200}, "popup CPopPPTHdpyj item 6 at 950,200"},
                             Opening {tab3, "popup CPopPPTHdpyj item 6 at ribbon tab 3"}}) {
        const CRect panel = clientRect(popup->m_pPanel);
        const CPoint corner = kit::placeMenu(o.click, CSize(panel.Width(), panel.Height()), onStage);
        // One popup object serves all the openings, so it has to be moved before its button is
        // compared. The name and the live button agree only while the menu stands where that click
        // would put it.
        popup->ShowAt(corner.x, corner.y);
        expectNamesWhereButtonsStand({{o.named, popup->m_pItems[5]}});
    }
}

// A name the tables lack, or one that does not read, is refused with a message and never a point.
TEST(ComponentPoints, NamesTheTablesLackAreRefused)
{
    // Each entry breaks one thing, so a refusal points at one check in the parser. Numbers just
    // past the end, such as start item 21 beside the valid item 20 above, and item 0 fix the
    // limits of counting from 1.
    for (const char* wrong : {
             "ribbon item 99999",                       // no such slot
             "ribbon tab 10", "ribbon bar 8",           // no such button
             "ribbon item x",                           // bad number
             "ribbon item",                             // missing slot
             "ribbon slot 5",                           // no such part
             "popup CPopPPTNone item 1 at 1,1",         // unknown pop-up class
             "popup CPopPPTFont item 99 at 1,1",        // no such item
             "popup CPopPPTFont submenu 99 item 1 at 1,1",
             "popup CPopPPT07Color item 99 corner 1,1",
             "popup CPopPPTFont item 1 beside 1,1",     // neither at nor corner
             "popup CPopPPTFont item 1 at 1;1",         // bad point
             "popup CPopPPTFont item 1 at",             // missing point
             "popup CPopPPTFont item 1 at ribbon item 99999",
             "popup CPopPPTFont item 1 at 1,1 limit x",
             "popup CPopPPT07Color item 1 corner 1,1 limit 1021",  // a fixed corner has no right limit
             "tool CTbPPTNone button at 1,1",           // unknown tool class
             "tool CTbPPTLiunan item 99 at 1,1",
             "tool CTbPPTLiunan lever at 1,1",
             "tool CTbPPTLiunan button 939,228",        // missing "at"
             "start lever", "start item 21", "start item 0",
             "start prog_99 item 1",                    // unknown cascade
             "start prog_05 item 6",
         }) {
        // A value no valid name would give. Finding it unchanged afterwards proves that a refused
        // name does not leave a half-computed point behind.
        CPoint point(-7, -7);
        std::string error;
        EXPECT_FALSE(coursegen::componentPoint(wrong, point, error)) << wrong;
        EXPECT_FALSE(error.empty()) << wrong;
        EXPECT_EQ(point, CPoint(-7, -7)) << wrong;
    }
    // These are not faulty component names but no component names at all, which is a different
    // answer from a refusal. The last one shows that the first word must match as a whole:
    // \"ribbons\" does not pass for \"ribbon\".
    for (const char* other : {"spot 0", "300,200", "ribbons item 5"})
        EXPECT_FALSE(coursegen::namesComponentButton(other)) << other;
}

TEST_F(KitTest, RulesSitInImageButtonAndPanelSlots)
{
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        if (n == 1) {
            CButtonST* button = q.imageButton("btn_ok", 300, 300);
            // The empty braces stand for no condition, so the press alone is accepted. The rule
            // hangs on the button's own slot and not on the frame's right-button rules.
            q.onRightButton(button, q.accept({}, next(2)));
        }
        if (n == 2)
            q.onPanelLeftDown(shownPanel(q.SetupWindow(), CRect(400, 200, 500, 300)), q.accept({}, next(1)));
    });
    // Clicks where the panel of frame 2 will stand, before it exists. The same point advances the
    // question later, so the difference comes from the panel and not from the frame under it.
    click({450, 250});
    EXPECT_EQ(question.m_nCurFrame, 1) << "the panel of frame 2 is not built yet";
    m_ui.rclick(onScreen({305, 305}));
    ASSERT_EQ(question.m_nCurFrame, 2) << "right button down judged; the release finds frame 2 without rules";
    EXPECT_EQ(detailRows(1, 2), 1);
    click({450, 250});
    EXPECT_EQ(question.m_nCurFrame, 3);
    EXPECT_EQ(detailRows(2, 1), 1);
}

// The expected manifests are written out by hand from the cases. Frame 1 gets method 2 from the
// first button and method 1 plus the jump to 3 from the second; a plain next adds a method but no
// jump.
TEST_F(KitTest, TheManifestListsWhatEveryFrameAsksForAndTheButtonRowJudges)
{
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        switch (n) {
        case 1:
            q.buttonRow({{"btn_ok", 300, 300, next(2)}, {"btn_no", 400, 300, go(1, 3)}});
            break;
        case 2:
            q.onLeftDown(q.hotSpot(0, 1));
            q.onKey('B', VK_CONTROL, next(2));
            break;
        case 3:
            q.dragImage({.size = {40, 30}, .source = range(0, 10, 0, 10), .drop = range(20, 30, 20, 30),
                         .outcome = goThenNext(1, 1)});
            break;
        }
    });
    // Builds the frames that have not been shown yet. Frame 1 was built when the question started,
    // and the list 1, 2, 3 shows that it is not built a second time.
    question.SetupAllFrames();
    EXPECT_EQ(question.m_built, (std::vector<int> {1, 2, 3}));
    const Manifest& manifest = question.manifest();
    FrameManifest first, second, third;
    first.methods = {1, 2};
    // An image button asks for two pictures, the stem with \"_in.jpg\" and with \"_out.jpg\",
    // listed in the order the row declares its buttons.
    first.pictures = {"btn_ok_in.jpg", "btn_ok_out.jpg", "btn_no_in.jpg", "btn_no_out.jpg"};
    first.jumps = {3};
    second.methods = {1, 2};
    second.figures = {0};
    third.methods = {1};
    third.pictures = {"bk_drag.jpg"};
    // The size from the drag's declaration, as a rectangle at the origin, so the manifest holds
    // the 40 by 30 the picture is drawn at and not a place on the frame.
    third.dragPictures = {CRect(0, 0, 40, 30)};
    third.jumps = {1};
    EXPECT_EQ(manifest.frames.at(1), first);
    EXPECT_EQ(manifest.frames.at(2), second);
    EXPECT_EQ(manifest.frames.at(3), third);
    EXPECT_EQ(manifest.methodCount(2), 2);

    click({405, 305});
    EXPECT_EQ(question.m_nCurFrame, 3) << "the second button of the row";
    EXPECT_EQ(detailRows(1, 1), 1);
}

// A condition that joins several controls: the derived actions give every control its own text (the
// judged edit its own, whatever part comes last), the road they make records, and the frame table names
// every control and what it must hold, an area by the pixels its judge takes, and every alternative.
TEST_F(KitTest, AJoinedConditionIsDerivedAndPrintedPartByPart)
{
    static CEditEx* judged = nullptr;
    static CEditEx* other = nullptr;
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        if (n == 1) {
            judged = q.edit(CRect(300, 300, 400, 320), "32");
            other = q.edit(CRect(300, 340, 400, 360));
            // The judged edit is listed first and the other one last, so the derivation cannot get
            // away with treating the last part as the one to type into the judged control.
            q.judgeChange(judged, next(1), allOf({textIs(judged, {"6"}), lowerTextIs(other, {"pjxw"})}));
            q.onLeftDown(q.areaClick(openLeftTop(25, 172, 151, 204), next(1)));
            q.onRightDown(q.accept(anyOf({cursorIn(range(10, 20, 10, 20)), cursorIn(range(30, 40, 30, 40))}), next(1)));
        }
    });
    const std::vector<Satisfier>& judges = question.manifest().judges.at(1);
    ASSERT_EQ(judges.size(), 3u);
    std::string gap;
    const std::vector<std::string> actions = actionsToward(question, judges[0], gap);
    // The other edit is filled first, because the judge fires on a change of the judged one and
    // must find the rest already true. The judged edit holds \"32\": two rounds of Delete and
    // BackSpace clear two characters wherever the click put the caret.
    EXPECT_EQ(actions, (std::vector<std::string> {"click 350,350", "type pjxw", "click 350,310", "key Delete",
                                                  "key BackSpace", "key Delete", "key BackSpace", "type 6"}))
        << gap;
    EXPECT_EQ(frameTable(question),
              "| Frame | Judged | Method | Then |\n|-------|--------|--------|------|\n"
              "| 1 | text of edit box (300, 300, 400, 320) while it reads \"6\" and edit box (300, 340, 400, 360) reads "
              "\"pjxw\" (letters in any case) | 1 | next |\n"
              "| 1 | click in x 26..151, y 173..204 | 1 | next |\n"
              "| 1 | right click in x 10..20, y 10..20 while the cursor is in x 10..20, y 10..20 or the cursor is in "
              "x 30..40, y 30..40 | 1 | next |\n");
    // Capitals on purpose: the condition compares the lower-case form, so PJXW has to satisfy
    // \"pjxw\". As in the derived actions, this edit is filled before the judged one.
    other->SetFocus();
    m_ui.type("PJXW");
    judged->SetFocus();
    judged->SetWindowText("");
    m_ui.type("6");
    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_EQ(detailRows(1, 1), 1);
}

// The hint leads to what the learner acts on: the picked radio button and a box the condition wants
// ticked, not the radio button the pick clears.
TEST_F(KitTest, TheWayOnLeavesOutARadioButtonThePickClears)
{
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        if (n == 1) {
            CButtonEx* first = q.radio(CRect(300, 300, 312, 312), true, 1);
            CButtonEx* second = q.radio(CRect(300, 320, 312, 332), false);
            CButtonEx* box = q.checkBox(CRect(300, 360, 312, 372));
            // The condition lists the first radio button as off, but picking the second already
            // brings that about. A hint derived by simply collecting the controls of the condition
            // would send the learner to the first one as well.
            q.judge(second, next(1), allOf({checkIs(first, 0), checkIs(box, 1), checkIs(second, 1)}));
        }
    });
    const std::vector<CRect> places = forwardPlaces(question);
    // Looks for an exactly equal rectangle, so a place that merely overlaps a control, or
    // surrounds several, does not count as leading to it.
    const auto leads = [&places](const CRect& rect) { return std::find(places.begin(), places.end(), rect) != places.end(); };
    EXPECT_TRUE(leads(CRect(300, 320, 312, 332))) << "the picked radio button";
    EXPECT_TRUE(leads(CRect(300, 360, 312, 372))) << "the box to tick";
    EXPECT_FALSE(leads(CRect(300, 300, 312, 312))) << "the radio button the pick clears";
}

TEST_F(KitTest, AnImageDragRecordsOnlyADropOnTheTargetAndShowsTheCrossOverItsAreas)
{
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        if (n == 1)
            q.dragImage({.size = {40, 30}, .source = range(100, 200, 100, 200), .drop = range(500, 600, 300, 400),
                         .outcome = next(1)});
    });
    m_ui.moveTo(onScreen({150, 150}));
    EXPECT_EQ(cursorShape(), IDC_CROSS) << "over the source";
    m_ui.moveTo(onScreen({300, 250}));
    EXPECT_EQ(cursorShape(), IDC_ARROW) << "between the areas";
    // Dropped at a point in neither area. The drag has to end cleanly, with the dragging flag back
    // at 0 and no answer recorded, or the next press would start from a stale state.
    m_ui.drag(onScreen({150, 150}), onScreen({300, 250}));
    EXPECT_EQ(question.m_nCurFrame, 1);
    EXPECT_EQ(question.m_bDragging, 0);
    // Starts and ends inside the source, 100..200 both ways. The move afterwards is needed because
    // the cursor shape is decided when the pointer moves.
    m_ui.drag(onScreen({150, 150}), onScreen({160, 160}));
    m_ui.moveTo(onScreen({170, 170}));
    EXPECT_EQ(cursorShape(), IDC_CROSS) << "the drag cleared the cross flag: dropped on the source, the cross is back";
    m_ui.advance(600);
    m_ui.drag(onScreen({50, 50}), onScreen({550, 350}));
    EXPECT_EQ(question.m_nCurFrame, 1) << "a press outside the source starts no drag";
    m_ui.drag(onScreen({150, 150}), onScreen({550, 350}));
    EXPECT_EQ(question.m_nCurFrame, 2);
    // Counts the rows of the whole test: four drags were made, and only the last, from the source
    // onto the target, left a record.
    EXPECT_EQ(countRows("select count(*) as n from tb_op_tm_detail"), 1);
}

TEST_F(KitTest, ADrawnShapeStartsOnlyOnAPressThatMeetsItsCondition)
{
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        if (n == 1)
            q.drawShape({.start = {300, 300}, .startReach = 20, .overlayTarget = {500, 400},
                         .end = range(480, 520, 380, 420), .shape = Shape::Ellipse, .outcome = next(1),
                         .pressIf = keyHeld(VK_SHIFT)});
    });
    // The point is right and only the condition fails, so the missing overlay can be put down to
    // Shift.
    m_ui.press(onScreen({300, 300}));
    EXPECT_EQ(m_ui.find<CTwoDraw>(), nullptr) << "without Shift";
    m_ui.release(onScreen({300, 300}));
    m_ui.advance(600);  // the next press is a press again, not the second of a double click
    m_ui.keyDown(VK_SHIFT);
    m_ui.press(onScreen({300, 300}));
    // Shift is let go straight after the press. The rest of the drag still counts, which shows
    // that the condition is asked at the press and not again at the release.
    m_ui.keyUp(VK_SHIFT);
    ASSERT_NE(m_ui.find<CTwoDraw>(), nullptr);
    m_ui.moveTo(onScreen({450, 350}));
    m_ui.moveTo(onScreen({500, 400}));
    EXPECT_EQ(cursorShape(), IDC_CROSS) << "at the overlay's target";
    m_ui.release(onScreen({500, 400}));
    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_EQ(m_ui.find<CTwoDraw>(), nullptr) << "the overlay is gone";
    EXPECT_EQ(detailRows(1, 1), 1);
}

TEST_F(KitTest, ASelectionRectangleIsJudgedWhereItEnds)
{
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        if (n == 1)
            q.selectArea({.anchor = {200, 200}, .anchorReach = 30, .overlayTarget = {400, 300},
                          .end = range(380, 420, 280, 320), .outcome = next(1)});
    });
    // The anchor accepts 200 - 30 to 200 + 30, that is 170..230 both ways, so 150 is outside while
    // the 210 used below is inside.
    m_ui.click(onScreen({150, 150}));
    m_ui.advance(600);
    EXPECT_EQ(m_ui.find<CTransWnd>(), nullptr) << "away from the anchor";
    m_ui.drag(onScreen({210, 210}), onScreen({300, 250}));
    m_ui.advance(600);
    // A selection that ended in the wrong place leaves its rectangle on the frame. The next drag
    // starts over it and must still be judged afresh.
    ASSERT_NE(m_ui.find<CTransWnd>(), nullptr);
    EXPECT_EQ(question.m_nCurFrame, 1) << "ended outside the end area";
    m_ui.drag(onScreen({210, 210}), onScreen({400, 300}));
    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_EQ(detailRows(1, 1), 1);
}

// The frame table prints what each judge accepts: where a band or a selection must be pressed as well as
// where it must end, and a sub-menu's or a tool bar's item by the pictures it shows, wherever its menu stands.
TEST_F(KitTest, TheFrameTableNamesBandPressesAndItemsByTheirPictures)
{
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        if (n != 1)
            return;
        // The table prints the press area as start plus and minus startReach, 300 and 20 giving
        // 280..320. The selection below prints 170..230 from its anchor and reach in the same way,
        // and its own start of 170,170 sits on the corner of that area.
        q.drawShape({.start = {300, 300}, .startReach = 20, .overlayTarget = {500, 400},
                     .end = range(480, 520, 380, 420), .outcome = next(1)});
        q.selectArea({.anchor = {200, 200}, .anchorReach = 30, .overlayTarget = {400, 300},
                      .end = range(380, 420, 280, 320), .outcome = next(1), .start = CPoint(170, 170)});
        auto* font = q.component<CPopPPTFont>(g_pfnGetPopPPTFont, GetterStyle::LastStored, 23, 361);
        auto* tool = q.component<CTbPPTLiunan>(g_pfnGetTbPPTLiunan, GetterStyle::LastStored, 939, 228);
        // The two component items are judged without being shown, as the table needs only their
        // declarations. Their rows give a picture and a small offset, not the points the
        // components were created at.
        q.judge(font->m_pSubmenu07Items[8], next(1));
        q.judge(tool->m_pItems[1], next(1));
    });
    question.SetupAllFrames();
    EXPECT_EQ(frameTable(question),
              "| Frame | Judged | Method | Then |\n|-------|--------|--------|------|\n"
              "| 1 | rubber band in x 280..320, y 280..320 to x 480..520, y 380..420 (demonstrated from 300,300) | 1 | next |\n"
              "| 1 | selection rectangle in x 170..230, y 170..230 to x 380..420, y 280..320 (demonstrated from 170,170) | 1 | "
              "next |\n"
              "| 1 | click of menu_PPT07main\\btn_01_24_04 (2, 269) | 1 | next |\n"
              "| 1 | click of gjl_ppt07\\btn_liunan_02 (2, 22) | 1 | next |\n");
}

TEST_F(KitTest, MultiClickAndDoubleClickModes)
{
    static int singles = 0;
    singles = 0;
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        if (n == 1)
            q.multiClick(3, 500, next(1));
        if (n == 2) {
            q.doubleClickMode();
            // Returns false so that the rule just counts and leaves the click unhandled. It is set
            // on frame 2 alone, so the clicks of the triple-click frame do not add to the count.
            q.onLeftDown([] { ++singles; return false; });
            q.onDoubleClick(q.accept({}, next(2)));
        }
    });
    m_ui.click(onScreen({300, 300}));
    m_ui.click(onScreen({300, 300}));
    m_ui.advance(600);
    // The 600 ms before it exceed the 500 allowed between clicks, so this click is number one of a
    // new series. Together with the two that follow it makes three, and the earlier pair is
    // forgotten.
    m_ui.click(onScreen({300, 300}));
    EXPECT_EQ(question.m_nCurFrame, 1) << "two quick clicks, then one too late";
    m_ui.click(onScreen({300, 300}));
    m_ui.click(onScreen({300, 300}));
    ASSERT_EQ(question.m_nCurFrame, 2) << "three quick clicks";
    // Separates the last click of the series from the next one, which would otherwise be taken for
    // the second half of a double click on the new frame.
    m_ui.advance(600);
    m_ui.click(onScreen({300, 300}));
    // In double-click mode a single click is held back until a second can no longer follow, so the
    // counter may be read only after this wait.
    m_ui.advance(600);
    EXPECT_EQ(singles, 1) << "a single click reaches the left-down rules after the double-click time";
    m_ui.dblclick(onScreen({300, 300}));
    m_ui.advance(600);
    EXPECT_EQ(question.m_nCurFrame, 3);
    EXPECT_EQ(singles, 1) << "a double click goes to the double-click rules alone";
    EXPECT_EQ(detailRows(2, 2), 1);
}

TEST_F(KitTest, AFixedMenuOpensAtItsPointAndScreenAreasTakeTheRawCursor)
{
    static TestPopup* popup = nullptr;
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        if (n == 1) {
            popup = q.component<TestPopup>(g_pfnGetTestPopup, GetterStyle::LastStored, 0, 0);
            q.onRightDown(q.fixedMenu(popup, {range(600, 700, 0, 100)}, {120, 80}));
            // A screen area is compared with the cursor as it is, with no conversion to the frame.
            // The frame's origin on the screen is therefore added, and the test holds wherever the
            // stage stands.
            CPoint origin(0, 0);
            q.SetupWindow()->ClientToScreen(&origin);
            q.onLeftDown(q.areaClick(range(origin.x + 300, origin.x + 310, origin.y + 300, origin.y + 310, Coords::Screen),
                                     next(1)));
        }
    });
    m_ui.rclick(onScreen({300, 300}));
    EXPECT_FALSE(popup->m_pPanel->IsWindowVisible()) << "outside its trigger";
    m_ui.rclick(onScreen({650, 50}));
    ASSERT_TRUE(popup->m_pPanel->IsWindowVisible());
    CRect rect;
    popup->m_pPanel->GetWindowRect(&rect);
    question.m_arFrames[0]->m_pFrame->ScreenToClient(&rect);
    EXPECT_EQ(rect.TopLeft(), CPoint(120, 80)) << "not at the cursor";
    // Free of the open menu, which covers x 120..270 at its fixed point, so the press reaches the
    // frame and its left-down rule.
    click({305, 305});
    EXPECT_EQ(question.m_nCurFrame, 2) << "the screen area is the frame's client square at (300, 300)";
}

TEST_F(KitTest, ControlJudgesOfSelectionScrollReleaseAndEnter)
{
    static CComboBox_Ex* box = nullptr;
    static CScrollBarEx* bar = nullptr;
    static CSliderCtrlEx* track = nullptr;
    static CEditEx* field = nullptr;
    CKitQuestion& question = play([](CKitQuestion& q, int n) {
        switch (n) {
        case 1:
            box = q.combo(CRect(300, 300, 450, 450), {"宋体", "黑体", "楷体"}, 0);
            // Selections count from 0, so 2 is the third entry. Starting from 0, the first Down
            // passes through 1, which changes the selection without meeting the condition.
            q.judgeSelChange(box, next(1), selectionIs(box, 2));
            // A second judge on the same frame, with method 2 so that its record can be told from
            // the combo box's. It is not touched until the very end of the test.
            track = q.slider(CRect(500, 100, 700, 130), 0, 100, 0);
            q.judgeRelease(track, next(2));
            break;
        case 2:
            bar = q.scrollBar(CRect(300, 100, 317, 300), 10, 0);
            // Asks for a position of at least 2. Starting from 0 with one line for a click on the
            // arrow, the first click reaches 1 and the second is accepted.
            q.judgeScroll(bar, next(1), scrollAtLeast(bar, 2));
            break;
        case 3:
            field = q.edit(CRect(300, 300, 400, 320), "", EditStyle::Plain);
            // Judged on Enter and not on change: \"12\" is complete as soon as the 2 is typed, but
            // nothing is recorded until the key comes.
            q.judgeEnter(field, next(1), textIs(field, {"12"}));
            break;
        }
    });
    box->SetFocus();
    m_ui.key(VK_DOWN);
    EXPECT_EQ(question.m_nCurFrame, 1) << "the second item";
    m_ui.key(VK_DOWN);
    ASSERT_EQ(question.m_nCurFrame, 2) << "the third";

    m_ui.click(onScreen({308, 295}));  // the bottom arrow: one line down
    EXPECT_EQ(question.m_nCurFrame, 2);
    m_ui.click(onScreen({308, 295}));
    ASSERT_EQ(question.m_nCurFrame, 3) << "at position 2";
    EXPECT_EQ(detailRows(2, 1), 1);
    EXPECT_EQ(detailRows(3, 1), 0) << "the bar's release, once frame 3 is shown, judges nothing there";

    field->SetFocus();
    m_ui.type("1");
    m_ui.key(VK_RETURN);
    EXPECT_EQ(question.m_nCurFrame, 3);
    EXPECT_EQ(detailRows(3, 1), 0) << "not the wanted text";
    m_ui.type("2");
    m_ui.key(VK_RETURN);
    EXPECT_EQ(question.m_nCurFrame, 3) << "the last frame stays";
    EXPECT_EQ(detailRows(3, 1), 1) << "Enter in the focused edit, which the frame swallows, is judged once";

    // Frame 1 comes back as it was left, with the combo box already on its third entry. That alone
    // judges nothing, so the move to frame 2 that follows is the slider's doing, recorded under
    // method 2.
    question.ShowFrame(1);
    m_ui.click(onScreen({680, 115}));  // the channel right of the thumb
    EXPECT_EQ(question.m_nCurFrame, 2) << "the slider released";
    EXPECT_EQ(detailRows(1, 2), 1);
}

}  // namespace
