// The control bars keep out of the learner's way: where the bar stands among the things a frame keeps
// clear (a wide area of the slide only partly), and on every frame of every question, at the screen sizes of the stage layout, the exercise bar
// and the exam bar cover none of the frame's judged places and not its hint box; a pop-up opened under a
// bar moves it aside, and a bar the learner drags stays there, wholly on the screen.
#include "BarPlacement.h"
#include "BkDialog.h"
#include "ButtonST.h"
#include "CQuestion.h"
#include "Derivation.h"
#include "ExerCtrlDlg.h"
#include "HelpDlg.h"
#include "StageLayout.h"
#include "Test.h"
#include "Test4Dlg.h"
#include "questions/QuestionFixture.h"
#include "support/HtmlEngineAtStart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool meet(const CRect& a, const CRect& b)
{
    CRect both;
    return both.IntersectRect(a, b);
}

std::string text(const CRect& r)
{
    std::ostringstream out;
    out << '(' << r.left << ',' << r.top << ")-(" << r.right << ',' << r.bottom << ')';
    return out.str();
}

TEST(BarPlace, HomeWhenFreeElseTheFirstFreePlaceElseTheLeastCovered)
{
    const CRect screen(0, 0, 1024, 768);
    const CSize bar(336, 269);
    const CPoint home(686, 331);
    const struct Case {
        const char* name;
        CPoint home;
        std::vector<CRect> keepClear;
        CPoint expected;
    } cases[] = {
        {"nothing to keep clear: home", home, {}, home},
        {"a place beside home: home", home, {{100, 100, 680, 600}}, home},
        {"home beyond the screen's edge comes back onto it", {900, 700}, {}, {688, 499}},
        {"home covered: the bottom-right corner", home, {{700, 400, 720, 420}}, {688, 499}},
        {"home and the bottom-right corner covered: the bottom-left one", home, {{700, 400, 720, 600}}, {0, 499}},
        {"every corner covered: the free place nearest home", home,
         {{0, 0, 1024, 60}, {0, 590, 1024, 650}}, {688, 320}},
        {"a wide area all over the screen: home, off its middle", home, {{0, 0, 1024, 768}}, {686, 331}},
        {"the edge of a wide area: home", home, {{100, 100, 800, 560}}, home},
        {"over a quarter of a wide area: the bottom-right corner", home, {{400, 200, 1000, 590}}, {688, 499}},
        {"the middle of a wide area: the bottom-left corner", home, {{500, 100, 1024, 780}}, {0, 499}},
    };
    for (const Case& c : cases) {
        const CPoint place = barplace::Choose(screen, bar, c.home, c.keepClear);
        EXPECT_EQ(place.x, c.expected.x) << c.name;
        EXPECT_EQ(place.y, c.expected.y) << c.name;
    }
    // Nowhere free on a screen hardly larger than the bar: home, which covers no more than any other place.
    EXPECT_EQ(barplace::Choose(CRect(0, 0, 400, 300), bar, home, {{0, 0, 200, 300}, {200, 0, 400, 300}}), CPoint(64, 31));
}

// On a screen much larger than the stage the bar keeps to the stage's edge: where home is taken it goes to a
// corner of the room a bar's size around the stage, never to a far corner of the screen. On a screen the
// stage nearly fills, that room is the whole screen.
TEST(BarPlace, KeepsToTheStagesEdgeOnALargeScreen)
{
    const CSize bar(336, 269);
    EXPECT_EQ(barplace::RoomBeside({1024, 768}, CRect(0, 10, 1024, 610), bar), CRect(0, 0, 1024, 768));
    EXPECT_EQ(barplace::RoomBeside({1280, 720}, CRect(128, 10, 1152, 610), bar), CRect(0, 0, 1280, 720));

    const CRect stage(448, 10, 1472, 610);
    const CRect room = barplace::RoomBeside({1920, 1080}, stage, bar);
    EXPECT_EQ(room, CRect(112, 0, 1808, 879));
    const CPoint home(1472, 331);
    const struct Case {
        const char* name;
        std::vector<CRect> keepClear;
        CPoint expected;
    } cases[] = {
        {"nothing to keep clear: home, beside the stage", {}, home},
        {"home covered: under the stage's bottom-right corner", {{1500, 400, 1520, 420}}, {1472, 610}},
        {"that place covered too: under the stage's bottom-left corner", {{1500, 400, 1520, 700}}, {112, 610}},
    };
    for (const Case& c : cases) {
        const CPoint place = barplace::Choose(room, bar, home, c.keepClear);
        EXPECT_EQ(place, c.expected) << c.name << ": " << place.x << ',' << place.y;
    }
}

// What the learner reads (a dialog, what the steps change) gives way only to what the frame keeps clear.
TEST(BarPlace, OffWhatTheLearnerReadsWhereRoomIsElseOverTheLeastOfIt)
{
    const CRect screen(0, 0, 1024, 768);
    const CSize bar(336, 269);
    const CPoint home(686, 331);
    const CRect dialog(250, 100, 745, 505);  // wider and taller than the screen leaves beside the bar
    const struct Case {
        const char* name;
        std::vector<CRect> keepClear;
        std::vector<CRect> read;
        CPoint expected;
    } cases[] = {
        {"a dialog left of home: home", {}, {{300, 150, 640, 450}}, home},
        {"a dialog under home: the first corner off it", {}, {{500, 150, 800, 450}}, {688, 499}},
        {"a dialog every place meets: the place over the least of it", {}, {dialog}, {688, 499}},
        {"that place over its judged button: the next least", {{700, 480, 740, 500}}, {dialog}, {0, 499}},
        {"a shape the steps change under the corner: the next corner", {}, {{760, 560, 900, 620}}, {0, 499}},
        {"a title's end under one place, the edge of a wide change under another: over the edge", {},
         {{256, 282, 928, 530}, {456, 226, 720, 266}, {0, 150, 200, 300}}, {0, 499}},
    };
    for (const Case& c : cases) {
        const CPoint place = barplace::Choose(screen, bar, home, c.keepClear, {.read = c.read, .dearer = {}});
        EXPECT_EQ(place.x, c.expected.x) << c.name;
        EXPECT_EQ(place.y, c.expected.y) << c.name;
    }
}

// What a later step judges weighs more than what is only read: the bar hides a word of a wide dialog rather
// than the button the learner presses next, and the dialog's edge rather than either.
TEST(BarPlace, KeepsALaterStepsButtonInViewBeforeAWordRead)
{
    const CRect screen(0, 0, 1024, 768);
    const CSize bar(336, 269);
    const CPoint home(686, 331);
    const CRect dialog(250, 100, 745, 505);
    const CRect laterButton(700, 480, 740, 500);  // under the place that hides least of the dialog
    const struct Case {
        const char* name;
        std::vector<CRect> read;
        CPoint expected;
    } cases[] = {
        {"the button alone: the next least of the dialog", {dialog}, {0, 499}},
        {"a label under that place too: the bottom middle between them", {dialog, {260, 500, 300, 505}}, {344, 499}},
    };
    for (const Case& c : cases) {
        const CPoint place = barplace::Choose(screen, bar, home, {}, {.read = c.read, .dearer = {laterButton}});
        EXPECT_EQ(place, c.expected) << c.name << ": " << place.x << ',' << place.y;
    }
}

// An open pop-up is a judged place the bar leaves whole: never over its edge, as it may lie over a wide area's.
TEST(BarPlace, LeavesAnOpenPopupWhole)
{
    const CRect screen(0, 0, 1024, 768);
    const CSize bar(336, 269);
    const CPoint home(686, 331);
    const CRect themes(373, 142, 1023, 520);  // a drop-down wider and taller than the bar
    const CRect hint(40, 432, 400, 552);
    const struct Case {
        const char* name;
        std::vector<CRect> keepClear;
        std::vector<CRect> popups;
        CPoint expected;
    } cases[] = {
        {"a pop-up off home: home", {}, {{0, 100, 300, 400}}, home},
        {"a wide pop-up under home: the corner off it, not over its foot", {}, {themes}, {0, 499}},
        {"that corner under the hint box: the top corner beside the pop-up", {hint}, {themes}, {0, 0}},
    };
    for (const Case& c : cases) {
        const CPoint place = barplace::Choose(screen, bar, home, c.keepClear, {}, c.popups);
        EXPECT_EQ(place, c.expected) << c.name << ": " << place.x << ',' << place.y;
    }
    // Judged buttons down the room beside the pop-up, closer than the bar is tall: no place is free of them
    // all, and the bar still lies beside the pop-up, not over it.
    const std::vector<CRect> buttons {{100, 50, 120, 70}, {100, 300, 120, 320}, {100, 550, 120, 570}};
    const CRect place(barplace::Choose(screen, bar, home, buttons, {}, {themes}), bar);
    EXPECT_FALSE(meet(place, themes)) << text(place);
}

// A learner reads an open dialog whole: where the screen has room beside it (and beside an open menu) the bar
// lies there, over what else is read if it must; where no place leaves it whole, the bar stands as it did
// without it, and an open menu still outranks it.
TEST(BarPlace, LeavesAnOpenDialogUncoveredWhereRoomIs)
{
    const CRect screen(0, 0, 1024, 768);
    const CSize bar(336, 269);
    const CPoint home(686, 331);
    const CRect dialog(200, 115, 880, 490);           // room below it, none beside it
    const CRect tallDialog(250, 100, 745, 505);       // room nowhere
    const CRect title(210, 130, 400, 150);            // what the dialog gives to read besides its body
    const CRect slideWords(200, 499, 980, 551);       // under every place below the dialog
    const std::vector<CRect> read {title, slideWords};
    const struct Case {
        const char* name;
        std::vector<CRect> keepClear;
        std::vector<CRect> popups;
        std::vector<CRect> dialogs;
        CPoint expected;
    } cases[] = {
        {"no dialog: the corner that hides nothing read, over the dialog's bare body", {}, {}, {}, {688, 0}},
        {"the dialog: below it, over the least of the slide's words", {}, {}, {dialog}, {0, 499}},
        {"the dialog and a menu below its left: below it, beside the menu", {}, {{0, 480, 300, 700}}, {dialog},
         {688, 499}},
        {"the dialog and a menu filling the room below it: the menu whole, over the dialog's bare body", {},
         {{0, 490, 1024, 768}}, {dialog}, {688, 0}},
        {"the room below it over judged buttons: as without the dialog",
         {{150, 600, 170, 620}, {450, 600, 470, 620}, {750, 600, 770, 620}}, {}, {dialog}, {688, 0}},
        {"a dialog with no room beside it: as without it", {}, {}, {tallDialog}, {688, 0}},
    };
    for (const Case& c : cases) {
        const CPoint place = barplace::Choose(screen, bar, home, c.keepClear, {.read = read, .dearer = {}}, c.popups, c.dialogs);
        EXPECT_EQ(place, c.expected) << c.name << ": " << place.x << ',' << place.y;
    }
}

// A dialog the screen has no room beside is still read: the bar lies over its edge at most, never over its
// bare middle, though every other place hides words read (the ribbon's, the slide's) and the middle none yet.
TEST(BarPlace, NeverLiesOverTheMiddleOfADialogItCannotLeave)
{
    const CRect screen(0, 0, 1024, 768);
    const CSize bar(336, 269);
    const CRect dialog(250, 100, 745, 505);
    const std::vector<CRect> read {{0, 0, 1024, 150}, {0, 499, 1024, 551}, {260, 105, 735, 125}};
    for (const CPoint home : {CPoint(686, 331), CPoint(330, 200)}) {
        const CPoint place = barplace::Choose(screen, bar, home, {}, {.read = read, .dearer = {}}, {}, {dialog});
        EXPECT_FALSE(barplace::Covers(CRect(place, bar), dialog)) << place.x << ',' << place.y;
    }
}

// The two bars of the program as the stage layout puts them, on a screen of the case's size, over a stage
// where the layout stands it.
class BarsOverTheStage : public QuestionTest {
protected:
    void placeStageAndBars(CSize screen)
    {
        m_host.host().setFixedSize(screen.cx, screen.cy);
        for (CStageBar* bar : bars()) {
            CRect rect;
            bar->GetWindowRect(&rect);
            const StageLayout layout = ComputeStageLayout({.cx = screen.cx, .cy = screen.cy, .barSize = rect.Size()});
            m_stage.MoveWindow(layout.stage.left, layout.stage.top, 1024, 602);
            bar->SetWindowPos(HWND_TOPMOST, layout.bar.x, layout.bar.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
            bar->SetHome(layout.bar, layout.stage);
        }
        m_host.pump();
    }

    std::vector<CStageBar*> bars() { return {&m_exerciseBar, &m_examBar}; }

    // Question `number` on the stage with both bars, on a 1024 x 768 screen.
    void startWithBars(int number)
    {
        ASSERT_TRUE(installBuiltArchive(number)) << "no sample archive for " << number;
        addRecord(number);
        start(number);
        ASSERT_NO_FATAL_FAILURE(makeBars());
        placeStageAndBars({1024, 768});
    }

    // Question `number` with both bars, the question shown before closed with its bars.
    void showWithBars(int number)
    {
        if (g_pCurTM && g_pCurTM->m_nID == number)
            return;
        closeQuestion();
        m_exerciseBar.DestroyWindow();
        m_examBar.DestroyWindow();
        createStage();
        startWithBars(number);
    }

    void makeBars()
    {
        ASSERT_TRUE(m_exerciseBar.Create(CExerCtrlDlg::IDD, nullptr));
        m_examBar.m_pTest = &m_paper;
        ASSERT_TRUE(m_examBar.Create(CTest4Dlg::IDD, nullptr));
    }

    void TearDown() override
    {
        m_exerciseBar.DestroyWindow();
        m_examBar.DestroyWindow();
        QuestionTest::TearDown();
    }

    static CRect placeOf(const CWnd& window)
    {
        CRect rect;
        window.GetWindowRect(&rect);
        return rect;
    }

    CExerCtrlDlg m_exerciseBar { nullptr };
    CTest m_paper;
    CTest4Dlg m_examBar { nullptr };
};

class EveryFrame : public BarsOverTheStage, public ::testing::WithParamInterface<int> {};

// What each bar covers of the frame now shown: its judged places and its hint box when open.
std::vector<std::string> coveredBy(CStageBar& bar)
{
    std::vector<std::string> covered;
    CRect rect;
    bar.GetWindowRect(&rect);
    const CSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    if (rect.left < 0 || rect.top < 0 || rect.right > screen.cx || rect.bottom > screen.cy)
        covered.push_back("the screen's edge");
    for (const CRect& place : g_pCurTM->JudgedPlaces())
        if (barplace::Covers(rect, place))
            covered.push_back("judged place " + text(place));
    if (CHelpDlg* hint = g_pCurFrame->m_pHelpDlg; hint && hint->IsWindowVisible()) {
        CRect box;
        hint->GetWindowRect(&box);
        if (meet(rect, box))
            covered.push_back("the hint box " + text(box));
    }
    return covered;
}

TEST_P(EveryFrame, TheBarsCoverNoJudgedPlaceAndNoHintBox)
{
    const int number = GetParam();
    ASSERT_TRUE(installBuiltArchive(number)) << "no sample archive for " << number;
    addRecord(number);
    CFrameMgr& question = start(number);
    ASSERT_NO_FATAL_FAILURE(makeBars());
    for (const CSize screen : {CSize(1024, 768), CSize(1280, 720), CSize(1280, 1024)}) {
        placeStageAndBars(screen);
        for (int frame = 1; frame <= question.m_nFrameCount; ++frame) {
            question.ShowFrame(frame);
            m_host.pump();
            const bool hinted = frame < question.m_nFrameCount && g_pCurFrame->HasHintLines();
            for (const bool hint : {false, true}) {
                if (hint && !hinted)
                    continue;
                if (hint) {
                    g_pCurFrame->StartHint();
                    m_host.pump();
                }
                for (CStageBar* bar : bars())
                    for (const std::string& what : coveredBy(*bar))
                        ADD_FAILURE() << (bar == &m_examBar ? "exam" : "exercise") << " bar at " << screen.cx << 'x'
                                      << screen.cy << ", frame " << frame << (hint ? " with its hint" : "")
                                      << " covers " << what;
            }
            if (hinted)
                g_pCurFrame->StopHint();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryFrame, ::testing::ValuesIn(registeredQuestions()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Q" + std::to_string(info.param); });

}  // namespace

namespace {

class BarsAndPopups : public BarsOverTheStage {
protected:
    void SetUp() override
    {
        BarsOverTheStage::SetUp();
        startWithBars(3220);
    }
};

// A menu opened where the bar stands (a panel of the question shown after its frame appeared) sends the bar
// aside; once it closes the bar comes back.
TEST_F(BarsAndPopups, APopupOpenedUnderTheBarMovesItAsideUntilItCloses)
{
    const CRect home = placeOf(m_exerciseBar);
    auto* menu = new CBkDialog(g_pCurFrame);  // in the question's window list
    ASSERT_TRUE(menu->Create(CBkDialog::IDD_POPUP_PANEL, g_pCurFrame));
    menu->MoveWindow(home.left + 20, home.top + 20, 160, 240);
    menu->ShowWindow(SW_SHOW);
    m_host.pump();
    for (CStageBar* bar : bars())
        EXPECT_FALSE(meet(placeOf(*bar), placeOf(*menu))) << "the open menu lies beneath a bar";

    menu->ShowWindow(SW_HIDE);
    m_host.pump();
    EXPECT_EQ(placeOf(m_exerciseBar), home);
}

// Dragged by its caption through the window system past the bottom of the screen, the bar stays where the
// learner let it go, wholly on the screen, also on the next frame.
TEST_F(BarsAndPopups, ABarDraggedPastTheScreensEdgeStaysThereWhollyOnTheScreen)
{
    const CRect before = placeOf(m_exerciseBar);
    const CPoint caption(before.left + 60, before.top + GetSystemMetrics(SM_CYCAPTION) / 2);
    const CPoint letGo(caption.x + 100, 760);
    m_host.press(caption);
    m_host.moveTo(CPoint(caption.x + 50, caption.y + 150));
    m_host.moveTo(letGo);
    m_host.release(letGo);
    m_host.pump();
    const CRect dropped = placeOf(m_exerciseBar);
    EXPECT_EQ(dropped.left, before.left + 100);
    EXPECT_EQ(dropped.bottom, 768) << "the bar is pushed back onto the screen";

    g_pCurTM->ShowFrame(g_pCurTM->m_nFrameCount);
    m_host.pump();
    EXPECT_EQ(placeOf(m_exerciseBar), dropped);
}

// Dragged by its caption through the window system, the bar follows the pointer, and where it is let go it
// stays on that frame, over the frame's judged place, or over a menu open then; the next frame whose judged
// place lies under it moves it aside.
TEST_F(BarsAndPopups, ABarDroppedOverWhatTheFrameShowsStaysThereUntilALaterFrameNeedsThePlace)
{
    g_pCurTM->ShowFrame(2);
    m_host.pump();
    ASSERT_FALSE(g_pCurTM->JudgedPlaces().empty());
    const CRect laterPlace = g_pCurTM->JudgedPlaces().front();
    g_pCurTM->ShowFrame(1);
    m_host.pump();

    auto* menu = new CBkDialog(g_pCurFrame);  // in the question's window list
    ASSERT_TRUE(menu->Create(CBkDialog::IDD_POPUP_PANEL, g_pCurFrame));
    menu->MoveWindow(laterPlace.left, laterPlace.top, 160, 240);
    menu->ShowWindow(SW_SHOW);
    m_host.pump();
    const CRect menuPlace = placeOf(*menu);
    const CRect before = placeOf(m_exerciseBar);
    ASSERT_FALSE(meet(before, menuPlace)) << "the open menu sends the bar aside";

    // The caption's middle is taken to the later frame's judged place, over the open menu.
    const CPoint caption(before.left + before.Width() / 2, before.top + GetSystemMetrics(SM_CYCAPTION) / 2);
    const CPoint letGo = laterPlace.CenterPoint();
    m_host.press(caption);
    for (int step = 1; step <= 4; ++step) {
        const CPoint at(caption.x + (letGo.x - caption.x) * step / 4, caption.y + (letGo.y - caption.y) * step / 4);
        m_host.moveTo(at);
        EXPECT_EQ(placeOf(m_exerciseBar).TopLeft(), CPoint(before.left + at.x - caption.x, before.top + at.y - caption.y))
            << "step " << step;
    }
    m_host.release(letGo);
    m_host.pump();
    const CRect dropped = placeOf(m_exerciseBar);
    EXPECT_TRUE(dropped.PtInRect(letGo)) << "where it was let go: " << text(dropped);
    EXPECT_TRUE(meet(dropped, menuPlace));

    menu->ShowWindow(SW_HIDE);
    m_host.pump();
    EXPECT_EQ(placeOf(m_exerciseBar), dropped);
    g_pCurTM->ShowFrame(2);
    m_host.pump();
    EXPECT_FALSE(barplace::Covers(placeOf(m_exerciseBar), laterPlace)) << "the later frame's judged place is free";
}

}  // namespace

namespace {

// The question's panels shown now (its bands, menus, drop-downs, galleries).
std::vector<const CWnd*> shownPanels()
{
    std::vector<const CWnd*> panels;
    for (const CWnd* window : g_pCurTM->m_arWindows)
        if (dynamic_cast<const CBkDialog*>(window) && !dynamic_cast<const CFrame*>(window) &&
            !dynamic_cast<const CHelpDlg*>(window) && window->IsWindowVisible())
            panels.push_back(window);
    return panels;
}

class BarsOverOpenMenus : public BarsOverTheStage {
protected:
    // The learner's action toward the judge ("click X,Y", "rclick X,Y", "hover X,Y"), through the window system.
    bool act(const std::string& action)
    {
        std::istringstream in(action);
        std::string verb;
        CPoint at;
        char comma = 0;
        if (!(in >> verb >> at.x >> comma >> at.y) || comma != ',')
            return false;
        const CPoint screen = onScreen(at);
        m_host.advance(1000);  // apart from the last click: no double click
        if (verb == "click") {
            m_host.click(screen);
        } else if (verb == "rclick") {
            m_host.click(screen, platform::MouseButton::Right);
        } else if (verb == "hover") {
            m_host.moveTo(screen);
            m_host.advance(600);
        } else {
            return false;
        }
        m_host.pump();
        return true;
    }
};

// A menu, gallery or drop-down the learner opens is judged while it is open: the bars leave it whole, a
// wide one too (they lay over its foot or jumped onto the themes' drop-down), and the bar keeps off the
// item the step takes in it.
TEST_F(BarsOverOpenMenus, TheBarsLeaveEveryMenuTheLearnerOpensWhole)
{
    const struct Case {
        const char* name;
        int number;
        int frame;
    } cases[] = {
        {"the themes' drop-down", 3277, 1},
        {"更改颜色's gallery", 3194, 1},
        {"the shapes gallery", 3333, 1},
        {"the textures' gallery", 3162, 3},
        {"the font list", 3056, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(showWithBars(c.number));
        g_pCurTM->ShowFrame(c.frame);
        m_host.pump();
        auto* question = dynamic_cast<CQuestion*>(g_pCurTM);
        ASSERT_NE(question, nullptr);
        const std::vector<kit::Satisfier>& judges = question->manifest().judges.at(c.frame);
        const auto hidden = std::find_if(judges.begin(), judges.end(), [](const kit::Satisfier& judge) {
            return judge.window && !judge.window->IsWindowVisible();
        });
        ASSERT_NE(hidden, judges.end()) << "no judged item in a closed menu";
        const std::vector<const CWnd*> steady = shownPanels();
        for (int step = 0; step < 4 && !hidden->window->IsWindowVisible(); ++step) {
            std::string gap;
            const std::vector<std::string> actions = kit::actionsToward(*question, *hidden, gap);
            ASSERT_FALSE(actions.empty()) << gap;
            ASSERT_TRUE(act(actions.front())) << actions.front();
        }
        ASSERT_TRUE(hidden->window->IsWindowVisible()) << "the way to the judged item stays closed";
        int opened = 0;
        for (const CWnd* panel : shownPanels()) {
            if (std::find(steady.begin(), steady.end(), panel) != steady.end())
                continue;
            ++opened;
            for (CStageBar* bar : bars())
                EXPECT_FALSE(meet(placeOf(*bar), placeOf(*panel)))
                    << (bar == &m_examBar ? "exam" : "exercise") << " bar at " << text(placeOf(*bar)) << " over the open "
                    << text(placeOf(*panel));
        }
        EXPECT_GT(opened, 0);
    }
}

class BarsOffWhatIsRead : public BarsOverTheStage {};

// Where the screen leaves the bar room, it keeps off what the learner reads on the frame, with the hint
// box open and closed: a shape a later step changes, a list the step reordered, a dialog's fields, the words
// selected for the step.
TEST_F(BarsOffWhatIsRead, TheBarLeavesTheReadPartsOfRealFramesFree)
{
    const struct Case {
        const char* name;
        int number;
        int frame;
        CRect read;  // frame client coordinates
    } cases[] = {
        {"the shape the distribution moves", 3442, 1, {760, 320, 900, 380}},
        {"the graphic whose layout changes", 3447, 1, {330, 300, 850, 460}},
        {"the reordered animation list", 3306, 3, {813, 332, 1013, 378}},
        {"the selected word the step looks up, though the hint box takes the home corner", 3336, 3, {302, 240, 362, 274}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(showWithBars(c.number));
        g_pCurTM->ShowFrame(c.frame);
        m_host.pump();
        const CPoint topLeft = onScreen(c.read.TopLeft()), bottomRight = onScreen(c.read.BottomRight());
        const CRect read(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
        EXPECT_FALSE(meet(placeOf(m_exerciseBar), read)) << "bar at " << text(placeOf(m_exerciseBar));
        g_pCurFrame->StartHint();
        m_host.pump();
        EXPECT_FALSE(meet(placeOf(m_exerciseBar), read)) << "with the hint, bar at " << text(placeOf(m_exerciseBar));
        g_pCurFrame->StopHint();
    }
}

// An open hint blinks the tab the learner opens first (3097: 开始, then the bullets' arrow on its band): the bar
// keeps off it as off the judged item, though the placeholder the task changes takes the bottom corner's room.
TEST_F(BarsOffWhatIsRead, AnOpenHintsBlinkingButtonsStayInView)
{
    ASSERT_NO_FATAL_FAILURE(showWithBars(3097));
    g_pCurTM->ShowFrame(1);
    m_host.pump();
    g_pCurFrame->StartHint();
    m_host.pump();
    int blinking = 0;
    for (const CButtonST* button : g_pCurFrame->m_arBlink) {
        if (!button || !button->IsWindowVisible())
            continue;
        CRect face;
        button->GetWindowRect(&face);
        ++blinking;
        EXPECT_FALSE(meet(placeOf(m_exerciseBar), face)) << "bar at " << text(placeOf(m_exerciseBar));
    }
    EXPECT_GT(blinking, 0) << "the hint blinks the way to the judged item";
    g_pCurFrame->StopHint();
}

class GesturesEndingOnTheBar : public BarsOverTheStage {};

// A band, a rubber band and an image drag whose release lands on the bar, through the window system: the
// gesture ends as a release outside its target (nothing recorded), no overlay is left to take the next
// press, and the learner's retry then counts.
TEST_F(GesturesEndingOnTheBar, EndAsAMissAndTheRetryCounts)
{
    // A press, a move through the middle and a release, as a hand drags.
    auto drag = [this](CPoint from, CPoint to) {
        m_host.press(from);
        m_host.moveTo(CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
        m_host.moveTo(to);
        m_host.release(to);
        m_host.pump();
    };
    const struct Case {
        const char* name;
        int number;
        int frame;
        CPoint from;   // frame client coordinates
        CPoint to;
        int landing;
    } cases[] = {
        {"selection band", 3110, 1, {403, 262}, {774, 442}, 2},
        {"image drag", 3110, 3, {433, 166}, {461, 171}, 4},
        {"rubber band", 3174, 1, {390, 214}, {770, 414}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(showWithBars(c.number));
        g_pCurTM->ShowFrame(c.frame);
        m_host.pump();
        const CPoint from = onScreen(c.from);
        const CPoint onBar = placeOf(m_exerciseBar).CenterPoint();
        drag(from, onBar);
        EXPECT_EQ(g_pCurTM->m_nCurFrame, c.frame) << "a release on the bar is no release in the target";
        EXPECT_EQ(CWnd::WindowFromPoint(from), g_pCurFrame) << "something is left over the frame";

        const CPoint to = onScreen(c.to);
        m_host.advance(1000);  // a new press, not the second of a double click
        drag(from, to);
        EXPECT_EQ(g_pCurTM->m_nCurFrame, c.landing) << "the retry counts";
    }
}

}  // namespace
