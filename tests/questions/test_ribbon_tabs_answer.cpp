// Every tab of the presentation window's ribbon answers a click through the window system, tool tabs
// included, as the program's do, whether the frame's class lays the ribbon or the frame's picture shows it:
// the body under the tab row turns to the tab's own, and nothing is recorded. Back on the tab the picture
// marks, the picture's body is in view again, and a click the frame's step judges on the head still reaches
// its judge after the ribbon was turned. A right press on a shape not yet selected opens its menu at once.
#include "QuestionRoad.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "CMenu_PPT07Main.h"
#include "ChosenLooks.h"
#include "ComponentPoints.h"
#include "EditEx.h"
#include "Frame.h"
#include "FrameInfo.h"
#include "PopupsPizhuToZiti.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using testsupport::InputRoute;

constexpr int kTurnedBodyTop = 56, kTurnedBodyBottom = 147;
// The tabs a learner turns the ribbon with: the seven main ones and the tools' (the Office button and the
// quick-access arrow open menus, not bodies).
constexpr int kTurnedTabs[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12};

const CFrameInfo& infoOfShownFrame(const CQuestion& question)
{
    return *question.m_arFrames.at(std::size_t(question.m_nCurFrame - 1));
}

// The ribbon laid on the frame shown, by its class or by a click on its picture's tabs; null for none.
CMenu_PPT07Main* ribbonLaidOnShownFrame(const CQuestion& question)
{
    for (CObject* owned : question.m_arOwnedObjects)
        if (auto* ribbon = dynamic_cast<CMenu_PPT07Main*>(owned); ribbon && ribbon->m_pParent == infoOfShownFrame(question).m_pFrame)
            return ribbon;
    return nullptr;
}

class RibbonTabsAnswer : public roads::QuestionRoad {
protected:
    void SetUp() override
    {
        QuestionRoad::SetUp();
        m_route = InputRoute::QtEvents;
    }

    // The body under the tab row as the screen shows it.
    QImage body()
    {
        const CPoint corner = onScreen(CPoint(0, kTurnedBodyTop));
        return m_ui.grabScreen().copy(corner.x, corner.y, 1024, kTurnedBodyBottom - kTurnedBodyTop);
    }

    void clickTab(const CQuestion& question, const CButtonST& tab)
    {
        CRect place;
        tab.GetWindowRect(&place);
        infoOfShownFrame(question).m_pFrame->ScreenToClient(&place);
        clickOnFrame(place.CenterPoint());
    }

    static CPoint mainTabCentre(int tab)
    {
        CPoint centre;
        std::string error;
        EXPECT_TRUE(coursegen::componentPoint("ribbon tab " + std::to_string(tab), centre, error)) << error;
        return centre;
    }

    // Clicks every tab of the ribbon on the frame but the one its picture marks (0: none), each a body other
    // than the one before it.
    void clickEveryTab(CQuestion& question, CMenu_PPT07Main& ribbon, int pictureTab = 0)
    {
        const int frame = question.m_nCurFrame;
        const auto before = recorded();
        for (int tab : kTurnedTabs) {
            const CButtonST* button = ribbon.m_pTabButtons[tab - 1];
            if (!button || ribbon.MarkedTab() == tab || tab == pictureTab)
                continue;
            const QImage shown = body();
            clickTab(question, *button);
            EXPECT_EQ(ribbon.MarkedTab(), tab) << m_number << " frame " << frame;
            EXPECT_NE(body(), shown) << m_number << " frame " << frame << ": the body under tab " << tab;
            EXPECT_TRUE(ribbon.TabAndBodyAgree()) << m_number << " tab " << tab;
        }
        EXPECT_EQ(question.m_nCurFrame, frame);
        EXPECT_EQ(recorded(), before) << "a tab turned is no step";
    }
};

// Frames whose class lays the ribbon: its own tabs answer.
TEST_F(RibbonTabsAnswer, TheTabsOfARibbonTheClassLaysShowTheirBodies)
{
    struct Case {
        int question, frame;
    };
    // The SmartArt tools' two tabs, the drawing tools', the picture tools' and the table tools' two.
    for (const Case c : {Case {3447, 1}, Case {3381, 2}, Case {3175, 2}, Case {3212, 1}}) {
        CQuestion& question = reachedFresh(c.question, c.frame);
        ASSERT_EQ(question.m_nCurFrame, c.frame) << m_script;
        CMenu_PPT07Main* ribbon = ribbonLaidOnShownFrame(question);
        ASSERT_NE(ribbon, nullptr) << c.question;
        clickEveryTab(question, *ribbon);
    }
}

// 3245's second frame shows the chart tools' three tabs in its picture; the class lays no ribbon there.
TEST_F(RibbonTabsAnswer, TheTabsOfARibbonInTheFramesPictureTurnIt)
{
    CQuestion& question = reachedFresh(3245, 2);
    ASSERT_EQ(question.m_nCurFrame, 2) << m_script;
    const CFrameInfo& info = infoOfShownFrame(question);
    ASSERT_EQ(info.m_nHeadContext, 2) << "the chart tools";
    ASSERT_GE(info.m_nHeadTab, 1);
    ASSERT_EQ(ribbonLaidOnShownFrame(question), nullptr);
    const QImage picture = body();
    const int first = info.m_nHeadTab == 1 ? 2 : 1;
    clickOnFrame(mainTabCentre(first));
    CMenu_PPT07Main* ribbon = ribbonLaidOnShownFrame(question);
    ASSERT_NE(ribbon, nullptr) << "a click on another tab lays the ribbon";
    EXPECT_EQ(ribbon->MarkedTab(), first);
    EXPECT_NE(body(), picture);
    clickEveryTab(question, *ribbon, info.m_nHeadTab);
    // Back on the picture's tab: the picture's body, as it was.
    clickTab(question, *ribbon->m_pTabButtons[info.m_nHeadTab - 1]);
    EXPECT_FALSE(ribbon->m_pMainBar->IsWindowVisible());
    EXPECT_EQ(body(), picture);
    // The step goes on from there.
    std::string why;
    ASSERT_TRUE(settle(question, 2, 0, why)) << why << '\n' << m_script;
    EXPECT_EQ(question.m_nCurFrame, 3);
}

// 3452's first step is a click on the Design tab of the frame's picture: taken after the ribbon was turned
// to another tab too.
TEST_F(RibbonTabsAnswer, AJudgedTabOfThePictureTakesItsClickAfterTheRibbonTurned)
{
    CQuestion& question = reachedFresh(3452, 1);
    ASSERT_EQ(infoOfShownFrame(question).m_nHeadTab, 1);
    clickOnFrame(mainTabCentre(2));
    CMenu_PPT07Main* ribbon = ribbonLaidOnShownFrame(question);
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(ribbon->MarkedTab(), 2);
    EXPECT_TRUE(recorded().empty());
    clickOnFrame(mainTabCentre(3));
    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_EQ(recorded(), (sourced::Pairs {{1, 1}}));
}

}  // namespace

namespace {

class ShapeMenuAtOnce : public roads::QuestionRoad {};

// 3381 selects its shape by a click; a right press on the shape not yet selected selects it as well and
// opens its shortcut menu at once, whose 设置形状格式 the next step takes.
TEST_F(ShapeMenuAtOnce, ARightPressOnAShapeNotYetSelectedOpensItsMenu)
{
    CQuestion& question = reachedFresh(3381, 1);
    const CPoint at = onScreen(CPoint(630, 355));
    testsupport::qtinput::press(at, MouseButton::Right);
    testsupport::qtinput::release(at, MouseButton::Right);
    m_host.pump();
    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_EQ(recorded(), (sourced::Pairs {{1, 1}}));
    CPopPPTTuxing* menu = g_pfnGetPopPPTTuxing ? g_pfnGetPopPPTTuxing() : nullptr;
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->m_pPanel->IsWindowVisible());
}

}  // namespace

namespace {

using sourced::Pairs;
using testsupport::InputRoute;

CPoint middleOnScreen(const CWnd& window)
{
    CRect place;
    window.GetWindowRect(&place);
    return place.CenterPoint();
}

// A road played through the window system: clicks at windows' middles, the screen read where they stand.
class ThroughTheWindowSystem : public roads::QuestionRoad {
protected:
    void SetUp() override
    {
        QuestionRoad::SetUp();
        m_route = InputRoute::QtEvents;
    }

    void click(const CWnd& window)
    {
        const CPoint at = middleOnScreen(window);
        testsupport::qtinput::press(at, MouseButton::Left);
        testsupport::qtinput::release(at, MouseButton::Left);
        m_host.pump();
    }

    QImage shown(const CWnd& window)
    {
        CRect place;
        window.GetWindowRect(&place);
        return m_ui.grabScreen().copy(place.left, place.top, place.Width(), place.Height());
    }

    QImage screenAt(const CRect& frameArea)
    {
        const CPoint corner = onScreen(frameArea.TopLeft());
        return m_ui.grabScreen().copy(corner.x, corner.y, frameArea.Width(), frameArea.Height());
    }
};

int pixelsNear(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= 40 && std::abs(c.green() - colour.green()) <= 40 && std::abs(c.blue() - colour.blue()) <= 40)
                ++count;
        }
    return count;
}

class UnjudgedChoices : public ThroughTheWindowSystem {};

// Where a step judges only the Home tab's way to a command, the tool tab's way still answers: its menu closes
// on the choice, nothing is recorded and the step waits, but the choice shows: a colour in the colour bar of
// the button it dropped from, and every choice marked in its menu the next time the menu opens.
TEST_F(UnjudgedChoices, AChoiceOnTheToolTabsWayShowsWhatWasChosen)
{
    struct Case {
        int question, frame;
        int tab;  // the tab clicked first (0: the frame shows the tool tab already)
        int opener, chosen;  // item slots of the tab's button and of the menu's choice
        bool colour;
    };
    const Case cases[] {
        {3158, 3, 0, 4574, 5016, true},    // 形状填充, 标准色 red
        {3163, 3, 0, 4574, 5027, false},   // 形状填充, 图片...
        {3178, 1, 10, 4591, 6409, false},  // 对齐, 上下居中
        {3178, 2, 10, 4593, 6420, false},  // 旋转, 向左旋转 90°
        {3175, 2, 10, 1596, 2657, false},  // the picture tools' 组合, 重新组合
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.question) + " frame " + std::to_string(c.frame));
        Pairs before;
        CQuestion& question = reachedFresh(c.question, c.frame, &before);
        ASSERT_EQ(question.m_nCurFrame, c.frame) << m_script;
        CMenu_PPT07Main* ribbon = ribbonLaidOnShownFrame(question);
        ASSERT_NE(ribbon, nullptr);
        if (c.tab)
            click(*ribbon->m_pTabButtons[c.tab - 1]);
        CButtonST* opener = ribbon->m_pItems[c.opener];
        ASSERT_NE(opener, nullptr);
        ASSERT_TRUE(opener->IsWindowVisible());
        const QImage openerBefore = shown(*opener);
        click(*opener);
        CButtonST* chosen = ribbon->m_pItems[c.chosen];
        ASSERT_NE(chosen, nullptr);
        ASSERT_TRUE(chosen->IsWindowVisible());
        const QImage choiceBefore = shown(*chosen);
        const std::optional<QColor> colour = ribbon::swatchColour(CMenu_PPT07Main::picture(chosen->PictureStem() + "_out.jpg"));
        EXPECT_EQ(colour.has_value(), c.colour);
        click(*chosen);
        EXPECT_FALSE(chosen->IsWindowVisible()) << "the menu closes";
        EXPECT_EQ(question.m_nCurFrame, c.frame) << "no step taken";
        EXPECT_EQ(recorded(), before) << "nothing recorded";
        if (colour) {
            EXPECT_GT(pixelsNear(shown(*opener), *colour), pixelsNear(openerBefore, *colour) + 8) << "the colour bar";
        }
        click(*opener);
        ASSERT_TRUE(chosen->IsWindowVisible());
        EXPECT_NE(shown(*chosen), choiceBefore) << "the choice marked in its menu";
    }
}

class DataSheetCells : public ThroughTheWindowSystem {};

// A click on a data sheet's cell selects it whole, as the sheet does: the words typed then replace its own,
// and Enter ends the edit.
TEST_F(DataSheetCells, AClickSelectsTheCellSoTypingReplacesIt)
{
    struct Case {
        int question, frame;
        const char* typed;
    };
    for (const Case c : {Case {3245, 3, "空调"}, Case {3241, 3, "第一季度"}}) {
        SCOPED_TRACE(c.question);
        Pairs before;
        CQuestion& question = reachedFresh(c.question, c.frame, &before);
        ASSERT_EQ(question.m_nCurFrame, c.frame) << m_script;
        CEditEx* cell = nullptr;
        for (CWnd* window : question.m_arWindows)
            if (auto* edit = dynamic_cast<CEditEx*>(window); edit && edit->GetParent() == infoOfShownFrame(question).m_pFrame)
                cell = edit;
        ASSERT_NE(cell, nullptr);
        click(*cell);
        ASSERT_TRUE(testsupport::qtinput::compose(c.typed, c.typed));
        m_host.pump();
        EXPECT_EQ(cell->GetWindowText(), c.typed);
        testsupport::qtinput::keyDown(VK_RETURN);
        testsupport::qtinput::keyUp(VK_RETURN);
        m_host.pump();
        EXPECT_EQ(question.m_nCurFrame, c.frame + 1);
        before.emplace_back(c.frame, 1);
        EXPECT_EQ(recorded(), before);
    }
}

class GesturesFollow : public ThroughTheWindowSystem {};

// 3372's first-line indent marker slides along the ruler with the pointer, wherever the pointer strays below
// it, and a dotted guide runs from it down the slide.
TEST_F(GesturesFollow, TheRulersMarkerSlidesAlongTheRulerWithItsGuide)
{
    Pairs before;
    CQuestion& question = reachedFresh(3372, 3, &before);
    ASSERT_EQ(question.m_nCurFrame, 3) << m_script;
    // Pressed 9 and 10 pixels into the marker's picture at (436, 169); dragged to x 488, well below the ruler.
    const CRect guide(487, 200, 488, 480), belowRuler(479, 230, 486, 250);
    const QImage guideBefore = screenAt(guide), belowBefore = screenAt(belowRuler);
    testsupport::qtinput::press(onScreen(CPoint(445, 179)), MouseButton::Left);
    m_host.pump();
    for (int step = 1; step <= 4; ++step) {
        testsupport::qtinput::moveTo(onScreen(CPoint(445 + 43 * step / 4, 179 + 61 * step / 4)));
        m_host.pump();
    }
    const QColor dot(64, 64, 64);
    EXPECT_GT(pixelsNear(screenAt(guide), dot), pixelsNear(guideBefore, dot) + 60) << "the dotted guide";
    EXPECT_EQ(screenAt(belowRuler), belowBefore) << "the marker stays on the ruler";
    const CPoint drop = onScreen(CPoint(491, 185));
    testsupport::qtinput::moveTo(drop);
    testsupport::qtinput::release(drop, MouseButton::Left);
    m_host.pump();
    EXPECT_EQ(question.m_nCurFrame, 4);
    before.emplace_back(3, 1);
    EXPECT_EQ(recorded(), before);
}

// 3158's rectangle drawn higher and further left than its pictures hold it stands where it was drawn on the
// frames after, the slide clear where the pictures hold it; the steps after take their clicks as before.
TEST_F(GesturesFollow, AShapeDrawnByADragLandsWhereTheDragWent)
{
    Pairs before;
    CQuestion& question = reachedFresh(3158, 2, &before);
    ASSERT_EQ(question.m_nCurFrame, 2) << m_script;
    const QImage clean = screenAt(CRect(600, 350, 610, 360));
    const CPoint from = onScreen(CPoint(382, 250)), to = onScreen(CPoint(546, 319));
    testsupport::qtinput::moveTo(from);
    testsupport::qtinput::press(from, MouseButton::Left);
    m_host.pump();
    for (int step = 1; step <= 4; ++step) {
        testsupport::qtinput::moveTo(CPoint(from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4));
        m_host.pump();
    }
    testsupport::qtinput::release(to, MouseButton::Left);
    m_host.pump();
    ASSERT_EQ(question.m_nCurFrame, 3);
    const QImage& picture = infoOfShownFrame(question).m_pFrame->m_hBkBitmap;
    const double d = picture.devicePixelRatio();
    const QColor fill = picture.pixelColor(int(564 * d), int(340 * d));  // the middle of the pictured shape
    EXPECT_EQ(screenAt(CRect(600, 350, 610, 360)), clean) << "where the pictures hold the shape";
    const QColor drawnMiddle = screenAt(CRect(464, 284, 465, 285)).pixelColor(0, 0);
    EXPECT_LE(std::abs(drawnMiddle.red() - fill.red()) + std::abs(drawnMiddle.green() - fill.green()) + std::abs(drawnMiddle.blue() - fill.blue()), 24)
        << "the shape where it was drawn";
    before.emplace_back(2, 1);
    for (int frame = 3; frame <= 4; ++frame) {
        std::string why;
        ASSERT_TRUE(settle(question, frame, 0, why)) << why << '\n' << m_script;
        before.emplace_back(frame, 1);
    }
    EXPECT_EQ(recorded(), before);
}

}  // namespace
