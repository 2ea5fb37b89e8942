// The questions 3342 to 3380 against what they rely on: the ribbon slots they name (the builder's own
// numbering), where their context menus open (at the pointer, upward or leftward only where the stage ends),
// the selection overlay a new attempt replaces, and a double click begun on the frame before a double-click
// step.
#include "QuestionFixture.h"

#include "CMenu_PPT07Main.h"
#include "CQuestion.h"
#include "EditEx.h"
#include "PopupPlay.h"
#include "PopupsApplyToObject.h"
#include "PopupsGallery.h"
#include "TransWnd.h"

#include <QLineEdit>

#include <algorithm>
#include <cctype>

namespace {

class KitQ3342 : public QuestionTest {
protected:
    CQuestion& open(int number)
    {
        EXPECT_TRUE(installBuiltArchive(number)) << number;
        addRecord(number);
        return dynamic_cast<CQuestion&>(start(number));
    }
    // A rectangle of `window` in the current frame's client coordinates, whether it is a child or top-level.
    static CRect inFrame(CWnd* window)
    {
        CRect rect;
        window->GetWindowRect(&rect);
        CPoint topLeft = rect.TopLeft();
        g_pCurFrame->ScreenToClient(&topLeft);
        return CRect(topLeft, rect.Size());
    }
};

// Each slot a question of this range hooks or blinks is item k of its panel by the panel's own numbering.
TEST(KitQ3342Slots, EveryNamedSlotIsItsPanelsItem)
{
    struct Case {
        const char* panel;
        int item;
        int slot;
        const char* picture;
    };
    const Case cases[] = {
        {"08", 6, 1535, "menu_ppt07main\\btn_08_06"},        {"08", 8, 1537, "menu_ppt07main\\btn_08_08"},
        {"08", 10, 1539, "menu_ppt07main\\btn_08_10"},       {"08_06", 3, 1551, "menu_ppt07main\\btn_08_06_03"},
        {"08_06", 4, 1552, "menu_ppt07main\\btn_08_06_04"}, {"08_08", 1, 1557, "menu_ppt07main\\btn_08_08_01"},
        {"08_08", 2, 1558, "menu_ppt07main\\btn_08_08_02"}, {"05", 3, 1458, "menu_ppt07main\\btn_05_03"},
        {"05", 4, 1459, "menu_ppt07main\\btn_05_04"},       {"05", 6, 1461, "menu_ppt07main\\btn_05_06"},
        {"05", 7, 1462, "menu_ppt07main\\btn_05_07"},       {"05_03", 1, 1473, "menu_ppt07main\\btn_05_03_01"},
        {"07", 8, 1513, "menu_ppt07main\\btn_07_08"},       {"01", 38, 37, "menu_ppt07main\\btn_01_38"},
        {"01", 42, 41, "menu_ppt07main\\btn_01_42"},        {"01", 43, 42, "menu_ppt07main\\btn_01_43"},
        {"01", 45, 44, "menu_ppt07main\\btn_01_45"},        {"01_42", 63, 569, "menu_ppt07main\\btn_01_22_0703"},
        {"01_42", 75, 581, "menu_ppt07main\\btn_01_42_12"}, {"01_42_12", 10, 619, "menu_ppt07main\\btn_01_42_12_0302"},
        {"01_43", 61, 695, "menu_ppt07main\\btn_01_22_0701"}, {"01_43", 68, 702, "menu_ppt07main\\btn_01_22_0708"},
        {"01_43", 73, 707, "menu_ppt07main\\btn_01_43_10"}, {"01_43", 74, 708, "menu_ppt07main\\btn_01_43_11"},
        {"01_43_10", 9, 718, "menu_ppt07main\\btn_01_43_10_09"}, {"01_43_11", 8, 727, "menu_ppt07main\\btn_01_43_11_08"},
        {"Art_10", 32, 4594, "menu_art\\btn_10_38"},
    };
    const ribbon::RibbonModel& model = CMenu_PPT07Main::Tables().model();
    auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return text;
    };
    for (const Case& c : cases) {
        const auto row = std::find_if(model.panels.begin(), model.panels.end(),
                                      [&](const ribbon::PanelRow& r) { return std::string(r.key) == c.panel; });
        ASSERT_NE(row, model.panels.end()) << c.panel;
        const auto items = ribbon::expandLayout(*row, model.mainFolder);
        ASSERT_GE(int(items.size()), c.item) << c.panel;
        const ribbon::ItemPlace& place = items[std::size_t(c.item - 1)];
        EXPECT_EQ(row->firstItem + c.item - 1, c.slot) << c.panel << " item " << c.item;
        EXPECT_EQ(row->firstItem + place.slot, c.slot) << c.panel << " item " << c.item;
        EXPECT_EQ(lower(place.picture), c.picture) << c.panel << " item " << c.item;
    }
}

// Context menus, child and top-level panels alike, opened by a right click of the learner at the stage's
// points: at the pointer, upward only where the stage has no room below, leftward only where it has none on
// the right.
struct MenuCase {
    int number;
    CWnd* (*panel)();
    CRect trigger;  // (l, t, r, b): l and t outside, r and b inside
};

class KitQ3342Menus : public KitQ3342, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(KitQ3342Menus, OpenAtThePointerAndTurnOnlyWhereTheStageEnds)
{
    const MenuCase& c = GetParam();
    open(c.number);
    CWnd* panel = c.panel();
    ASSERT_NE(panel, nullptr);
    const CSize size = inFrame(panel).Size();
    const int x = c.trigger.left + 1;
    const int foot = g_pCurFrame->VisibleClientBottom();  // what of the frame the stage shows ends there
    const int edge = g_pCurFrame->VisibleClientRight();
    auto openAt = [&](CPoint cursor) {
        panel->ShowWindow(SW_HIDE);  // an open menu would take the click itself
        m_ui.rclick(onScreen(cursor));
        m_ui.advance(600);
        EXPECT_TRUE(panel->IsWindowVisible()) << cursor.x << ',' << cursor.y;
        return inFrame(panel).TopLeft();
    };
    // Near the top with room below: at the pointer, however little lies above it.
    const int high = c.trigger.top + 1;
    if (high + size.cy <= foot) {
        EXPECT_EQ(openAt({x, high}), CPoint(x, high));
    }
    // Near the bottom: upward, ending at the pointer.
    const int low = c.trigger.bottom;
    if (low + size.cy > foot && low - size.cy >= 0) {
        EXPECT_EQ(openAt({x, low}).y, low - size.cy);
    }
    // Near the right edge: leftward, ending at the pointer.
    const int right = c.trigger.right;
    if (right + size.cx > edge) {
        EXPECT_EQ(openAt({right, high}).x, right - size.cx);
    }
    // On the trigger's left edge nothing opens.
    panel->ShowWindow(SW_HIDE);
    m_ui.rclick(onScreen({c.trigger.left, c.trigger.top + 20}));
    m_ui.advance(600);
    EXPECT_FALSE(panel->IsWindowVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Questions, KitQ3342Menus,
    ::testing::Values(MenuCase {3360, []() -> CWnd* { return g_pfnGetPopPPTHdpbj()->m_pPanel; }, {167, 162, 1002, 497}},
                      MenuCase {3373, []() -> CWnd* { return g_pfnGetPopPPTFont()->m_pPanel; }, {419, 276, 760, 416}},
                      MenuCase {3379, []() -> CWnd* { return g_pfnGetPopPPTTuxing()->m_pPanel; }, {509, 309, 692, 448}},
                      MenuCase {3353, []() -> CWnd* { return g_pfnGetPopPPTPlay()->m_pPanel; }, {114, 2, 906, 595}}),
    [](const auto& info) { return "Q" + std::to_string(info.param.number); });

// The password typed into either box of the encryption shows a dot for each character, as a password box
// does, while 确定 still reads what was typed; typed through the window system's entry.
TEST_F(KitQ3342, ThePasswordBoxesShowADotForEachCharacterTyped)
{
    CQuestion& question = open(3342);
    for (const int frame : {2, 3}) {
        question.ShowFrame(frame);
        const kit::Satisfier& judge = question.manifest().judges.at(frame).at(0);
        auto* box = dynamic_cast<CEditEx*>(const_cast<CWnd*>(judge.want.control));
        ASSERT_NE(box, nullptr) << "frame " << frame;
        CRect rect;
        box->GetWindowRect(&rect);
        testsupport::qtinput::press(rect.CenterPoint(), MouseButton::Left);
        testsupport::qtinput::release(rect.CenterPoint(), MouseButton::Left);
        for (const char key : std::string("794")) {
            testsupport::qtinput::keyDown(UINT(key));
            testsupport::qtinput::keyUp(UINT(key));
        }
        QWidget* widget = box->clientWidget();
        auto* line = qobject_cast<QLineEdit*>(widget);
        if (!line && widget)
            line = widget->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->echoMode(), QLineEdit::Password) << "frame " << frame;
        EXPECT_EQ(box->GetWindowText(), "794") << "frame " << frame;
        judge.window->GetWindowRect(&rect);
        testsupport::qtinput::press(rect.CenterPoint(), MouseButton::Left);
        testsupport::qtinput::release(rect.CenterPoint(), MouseButton::Left);
        EXPECT_EQ(question.m_nCurFrame, frame + 1);
    }
}

TEST_F(KitQ3342, ANewSelectionDiscardsTheOverlayOfTheAttemptBefore)
{
    CQuestion& question = open(3372);
    question.ShowFrame(2);
    auto overlays = [&question] {
        return std::count_if(question.m_arWindows.begin(), question.m_arWindows.end(),
                             [](CWnd* window) { return dynamic_cast<CTransWnd*>(window) != nullptr; });
    };
    for (int attempt = 1; attempt <= 3; ++attempt) {
        m_ui.drag(onScreen({446, 289}), onScreen({774, 442}));  // the overlay's cross point, outside the judged square
        m_ui.advance(600);
        EXPECT_EQ(question.m_nCurFrame, 2) << "attempt " << attempt;
        EXPECT_EQ(overlays(), 1) << "attempt " << attempt;
    }
    m_ui.drag(onScreen({446, 289}), onScreen({788, 382}));
    m_ui.advance(600);
    EXPECT_EQ(question.m_nCurFrame, 3);
}

// The second click of a double click on a frame whose step is a single click lands on the next frame,
// whose step is a double click in the same place: the learner's one gesture settles one step.
class KitQ3342DoubleClick : public KitQ3342, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(KitQ3342DoubleClick, BegunOnTheFrameBeforeAdvancesOnce)
{
    const auto [number, frame] = GetParam();
    CQuestion& question = open(number);
    question.ShowFrame(frame);
    m_ui.dblclick(onScreen({300, 165}));
    m_ui.advance(600);
    EXPECT_EQ(question.m_nCurFrame, frame + 1);
}

INSTANTIATE_TEST_SUITE_P(Questions, KitQ3342DoubleClick, ::testing::Values(std::pair {3348, 5}, std::pair {3355, 6}),
                         [](const auto& info) { return "Q" + std::to_string(info.param.first); });

// A click on the frame leaves the slide menu of 3361 open; once the ribbon's road shows the next frame, the
// menu of the frame left behind is no longer shown over it.
TEST_F(KitQ3342, AMenuLeftOpenHidesWithItsFrame)
{
    CQuestion& question = open(3361);
    m_ui.rclick(onScreen({400, 300}));
    m_ui.advance(600);
    CWnd* panel = g_pfnGetPopPPTHdpbj()->m_pPanel;
    ASSERT_TRUE(panel->IsWindowVisible());
    m_ui.click(onScreen({100, 560}));
    m_ui.advance(600);
    EXPECT_TRUE(panel->IsWindowVisible()) << "a click on the frame closes the ribbon's menus only";
    question.ShowFrame(2);
    EXPECT_FALSE(panel->IsWindowVisible());
}

}  // namespace
