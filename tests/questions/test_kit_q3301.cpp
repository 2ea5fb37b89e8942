// The kit pieces of the animation and hyperlink questions, through the questions that use them: a pop-up
// item whose judge follows the trigger used last, drop-down closers that close one instance's drop-down,
// bar faces taken from the shared store, and the ribbon slots those questions name.
#include "QuestionFixture.h"

#include "ButtonST.h"
#include "CMenu_PPT07Main.h"
#include "CQuestion.h"
#include "Database.h"
#include "PopupsApplyToObject.h"
#include "ToolButtonsCascading.h"
#include "ToolButtonsPlain.h"

#include <vector>

namespace {

using Pairs = std::vector<std::pair<int, int>>;

class KitQ3301 : public QuestionTest {
protected:
    CQuestion& open(int number, int frame)
    {
        EXPECT_TRUE(installBuiltArchive(number));
        addRecord(number);
        auto& question = dynamic_cast<CQuestion&>(start(number));
        question.ShowFrame(frame);
        return question;
    }

    Pairs recorded() const
    {
        Pairs pairs;
        auto connection = db::Connection::open(m_folder + "/oprecord.mdb");
        db::Recordset rows;
        if (!connection || !rows.open(*connection, "select f_fmindex, f_method from tb_op_tm_detail order by rowid"))
            return {{-1, -1}};
        for (; !rows.isEOF(); rows.moveNext())
            pairs.emplace_back(int(rows.getInt("f_fmindex")), int(rows.getInt("f_method")));
        return pairs;
    }

    static CPoint clientOrigin(const CWnd* window)
    {
        CRect rect;
        window->GetWindowRect(&rect);
        g_pCurFrame->ScreenToClient(&rect);
        return rect.TopLeft();
    }

    void click(CPoint client) { m_ui.click(onScreen(client)); m_ui.advance(600); }
    void rclick(CPoint client) { m_ui.rclick(onScreen(client)); m_ui.advance(600); }
    void clickWindow(const CWnd* window) { m_ui.click(m_ui.centreOf(*window)); m_ui.advance(600); }
};

// Question 3304, frame 6: a right click in the list entry opens the pop-up at (820, 375) and binds item 4
// to method 1; a click in the entry's arrow opens it at (820, 331) and binds method 2; the last one holds.
TEST_F(KitQ3301, APopupItemRecordsTheMethodOfTheTriggerUsedLast)
{
    CQuestion& question = open(3304, 6);
    auto* popup = CQuestion::ComponentGetter<CPopPPTEffect>();
    ASSERT_NE(popup, nullptr);
    struct Case {
        const char* name;
        bool right;
        CPoint at;
        CPoint shownAt;
        int method;
    } const cases[] = {
        {"right click", true, {900, 340}, {820, 375}, 1},
        {"arrow click", false, {998, 320}, {820, 331}, 2},
        {"right click after the arrow", true, {814, 308}, {820, 375}, 1},
        {"arrow click after a right click", false, {1008, 330}, {820, 331}, 2},
    };
    Pairs expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        question.ShowFrame(6);
        c.right ? rclick(c.at) : click(c.at);
        ASSERT_TRUE(popup->m_pPanel->IsWindowVisible());
        EXPECT_EQ(clientOrigin(popup->m_pPanel), c.shownAt);
        clickWindow(popup->m_pItems[3]);
        expected.emplace_back(6, c.method);
        EXPECT_EQ(recorded(), expected);
        EXPECT_EQ(question.m_nCurFrame, 7);
        EXPECT_FALSE(popup->m_pPanel->IsWindowVisible()) << "the item closes its pop-up";
    }
}

TEST_F(KitQ3301, TriggerEdgesFollowTheTemplateRuleInFrameCoordinates)
{
    CQuestion& question = open(3304, 6);
    auto* popup = CQuestion::ComponentGetter<CPopPPTEffect>();
    struct Case {
        bool right;
        CPoint at;
        bool opens;
    } const cases[] = {
        {true, {813, 340}, false}, {true, {814, 340}, true},  {true, {1012, 375}, true}, {true, {900, 376}, false},
        {false, {987, 320}, false}, {false, {988, 312}, true}, {false, {1008, 331}, false},
    };
    for (const Case& c : cases) {
        popup->ClosePopup();
        c.right ? rclick(c.at) : click(c.at);
        EXPECT_EQ(bool(popup->m_pPanel->IsWindowVisible()), c.opens) << (c.right ? "right " : "left ") << c.at.x << ',' << c.at.y;
    }
    EXPECT_EQ(question.m_nCurFrame, 6);
    EXPECT_TRUE(recorded().empty());
}

// With two seconds tool bars (3311, frames 3 and 4) the entry closes only its own bar's drop-down and
// clears only its open flag; a click on the frame closes the bar of the frame shown.
TEST_F(KitQ3301, DropDownClosersCloseTheirOwnInstance)
{
    CQuestion& question = open(3311, 4);
    auto* fourth = CQuestion::ComponentGetter<CTbPPTMiao>();
    question.ShowFrame(3);
    auto* third = CQuestion::ComponentGetter<CTbPPTMiao>();
    ASSERT_NE(third, nullptr);
    ASSERT_NE(third, fourth);
    clickWindow(third->m_pButton);
    ASSERT_TRUE(third->m_bOpen);
    ASSERT_TRUE(third->m_pDropDown->IsWindowVisible());
    clickWindow(third->m_pItems[0]);
    EXPECT_FALSE(third->m_bOpen);
    EXPECT_FALSE(third->m_pDropDown->IsWindowVisible());
    EXPECT_EQ(question.m_nCurFrame, 4);
    EXPECT_EQ(CQuestion::ComponentGetter<CTbPPTMiao>(), fourth);
    clickWindow(fourth->m_pButton);
    ASSERT_TRUE(fourth->m_pDropDown->IsWindowVisible());
    click({400, 300});
    EXPECT_FALSE(fourth->m_bOpen);
    EXPECT_FALSE(fourth->m_pDropDown->IsWindowVisible());
    EXPECT_EQ(recorded(), (Pairs {{3, 1}}));
}

// Question 3307 gives the effect bar's button the "change" faces of the shared store and keeps its size.
TEST_F(KitQ3301, SharedBarFacesKeepTheButtonSize)
{
    installBuiltArchive(3307);
    addRecord(3307);
    CQuestion& question = dynamic_cast<CQuestion&>(start(3307));
    // A bar as every effect question has it, owned by the question like every component.
    auto* plain = new CTbPPTEffect(question.m_arFrames[1]->m_pFrame, 814, 189);
    question.ShowFrame(2);
    auto* bar = CQuestion::ComponentGetter<CTbPPTEffect>();
    ASSERT_NE(bar, nullptr);
    CRect given, usual;
    bar->m_pButton->GetWindowRect(&given);
    plain->m_pButton->GetWindowRect(&usual);
    EXPECT_EQ(given.Size(), usual.Size());
    const QImage changed = g_pCurKM->GetSharedImage("gjl_ppt07\\btn_xiaoguo_ck_out.jpg");
    ASSERT_FALSE(changed.isNull());
    EXPECT_EQ(bar->m_pButton->m_sizeOut, CSize(changed.width(), changed.height()));
    EXPECT_NE(bar->m_pButton->m_hBmpOut, plain->m_pButton->m_hBmpOut) << "the faces of the change button";
}

// Slots the questions name that the ribbon's slot table leaves out: each is the item'th button of the
// panel its builder makes (the builder's run starts `item - 1` slots before it).
TEST_F(KitQ3301, NamedSlotsAreTheItemsOfTheirPanels)
{
    using M = CMenu_PPT07Main;
    installBuiltArchive(3301);
    addRecord(3301);
    start(3301);
    auto* ribbon = new M(g_pCurFrame, 0, 0, 0);
    for (auto builder : {&M::BuildPanel_02, &M::BuildPanel_02_18, &M::BuildPanel_04, &M::BuildPanel_04_02,
                         &M::BuildPanel_04_10, &M::BuildPanel_04_11, &M::BuildPanel_04_16, &M::BuildPanel_05})
        (ribbon->*builder)();
    struct Case {
        int slot, panel, item;
    } const cases[] = {
        {1215, 47, 2}, {1368, 56, 1}, {1369, 56, 2}, {1376, 56, 9},  {1381, 56, 14}, {1383, 56, 16},
        {1389, 57, 2}, {1404, 58, 12}, {1416, 59, 2}, {1441, 60, 24}, {1457, 61, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const CWnd* panel = ribbon->m_pPanels[c.panel];
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(ribbon->m_pItems[c.slot], nullptr);
        EXPECT_EQ(ribbon->m_pItems[c.slot]->GetParent(), panel);
        EXPECT_EQ(ribbon->m_pItems[c.slot - c.item + 1]->GetParent(), panel) << "the panel's first item";
        const CButtonST* before = ribbon->m_pItems[c.slot - c.item];
        EXPECT_TRUE(!before || before->GetParent() != panel) << "no item of the panel before its first";
    }
}

}  // namespace
