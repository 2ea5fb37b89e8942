// Every tab of the presentation window's ribbon answers a click through the window system, tool tabs
// included, as the program's do, whether the frame's class lays the ribbon or the frame's picture shows it:
// the body under the tab row turns to the tab's own, and nothing is recorded. Back on the tab the picture
// marks, the picture's body is in view again, and a click the frame's step judges on the head still reaches
// its judge after the ribbon was turned. A right press on a shape not yet selected opens its menu at once.
#include "QuestionRoad.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "CMenu_PPT07Main.h"
#include "ComponentPoints.h"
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
    for (const Case c : {Case {3447, 1}, Case {3381, 2}}) {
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
