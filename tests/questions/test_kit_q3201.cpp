// The steps questions 3201 to 3247 share (number boxes, the table menu, the selection with a press area
// first, the scroll judge, the image drag) and the edges of their areas, played on the built questions.
#include "QuestionFixture.h"

#include "CMenu_PPT07Main.h"
#include "CQuestion.h"
#include "Database.h"
#include "EditEx.h"
#include "PopupsPizhuToZiti.h"
#include "RibbonEngine.h"
#include "ScrollBarEx.h"
#include "TransWnd.h"

#include <cstring>
#include <functional>
#include <string>

namespace {

// Plays built questions to their judging steps and checks the result through the current frame,
// the number of recorded rows and the windows in the question's list. Each test calls open, which
// starts a question on a frame and then empties the record table, so a loop can reopen questions
// and count from zero each time. Boxes are mostly filled directly through their window text, while
// presses, drags and keys go through the input driver. Points written as numbers are client
// coordinates of the current frame and need onScreen, but centreOf already gives screen points.
class Q3201Kit : public QuestionTest {
protected:
    // Question n on frame `frame`, set up as its first display does, with no records.
    CFrameMgr& open(int number, int frame = 1)
    {
        CFrameMgr& question = startBuilt(number, frame);
        // The delete comes after the start, so rows written while starting are dropped as well. If
        // the database cannot be opened, the delete is skipped and older rows stay in the counts.
        if (auto connection = db::Connection::open(m_folder + "/oprecord.mdb"))
            connection->execute("delete from tb_op_tm_detail");
        return question;
    }
    std::int64_t records() const { return countRows("select count(*) as n from tb_op_tm_detail"); }
    void click(CPoint client)
    {
        m_ui.click(onScreen(client));
        m_ui.advance(600);
    }
    // Keeps the order of the question's list and does not look at visibility, so hidden windows
    // are returned too. The pointers hold only as long as the question keeps those windows.
    template <class W>
    std::vector<W*> windowsOf(CFrameMgr& question)
    {
        std::vector<W*> found;
        for (CWnd* window : question.m_arWindows)
            if (auto* w = dynamic_cast<W*>(window))
                found.push_back(w);
        return found;
    }
    // The frame's edit boxes, in the order they were made.
    std::vector<CEditEx*> editsOf(CFrameMgr& question) { return windowsOf<CEditEx>(question); }
    CPoint centreOf(CWnd* window)
    {
        CRect rect;
        window->GetWindowRect(&rect);
        return rect.CenterPoint();
    }
};

TEST_F(Q3201Kit, NumberBoxesAreReadOnlyWhenOkIsClickedAndMustHoldBothTextsExactly)
{
    struct Case {
        const char* first;
        const char* second;
        bool advances;
    } const cases[] = {
        {"3", "4", false},   // the two numbers swapped
        {" 4", "3", false},  // a blank before
        {"4", "3 ", false},  // a blank after
        {"４", "3", false},  // a full-width digit
        {"04", "3", false},  // a leading zero
        {"4", "3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        CFrameMgr& question = open(3206, 2);
        const auto edits = editsOf(question);
        ASSERT_EQ(edits.size(), 2u);
        // Setting the text directly brings blanks and full-width digits into the box exactly as
        // written, without depending on how keystrokes are translated.
        edits[0]->SetWindowText(c.first);
        edits[1]->SetWindowText(c.second);
        // Lets waiting messages run first, so that a judgement set off by the text change would
        // show in the next check.
        m_host.pump();
        EXPECT_EQ(question.m_nCurFrame, 2) << "typing alone changes nothing";
        // Five pixels in from the button's corner at (434, 310), clear of its edge.
        click(CPoint(434 + 5, 310 + 5));  // btn_ok
        EXPECT_EQ(question.m_nCurFrame, c.advances ? 3 : 2);
        EXPECT_EQ(records(), c.advances ? 1 : 0);
    }
}

TEST_F(Q3201Kit, SharedRibbonSlotsHoldTheItemsTheQuestionsHook)
{
    // The slot, the builder whose item it must hold and that item's picture.
    struct Case {
        int question, frame, slot;
        const char* panel;
        const char* picture;
    } const cases[] = {
        {3203, 2, 7096, "Smart_11_11", "btn_12_10_11"},
        {3214, 2, 10063, "Table_10_26", "btn_10_26_09"},
        {3215, 1, 8727, "Table_10_13", "btn_01_14_0802"},
    };
    const ribbon::RibbonModel& model = CMenu_PPT07Main::Tables().model();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        const ribbon::PanelRow* row = nullptr;
        for (const ribbon::PanelRow& r : model.panels)
            if (std::strcmp(r.key, c.panel) == 0)
                row = &r;
        ASSERT_NE(row, nullptr);
        std::string picture;
        // A place counts its slot from the start of its panel, so the panel's first item is added
        // to get the ribbon-wide number: with a first item of 7000, place 96 would be slot 7096.
        for (const ribbon::ItemPlace& place : ribbon::expandLayout(*row, model.mainFolder))
            if (row->firstItem + place.slot == c.slot)
                picture = place.picture;
        // If no place matched the slot, the picture is still empty and this check fails too. Only
        // the ending is compared, so whatever stands before the name does not matter.
        EXPECT_TRUE(picture.ends_with(c.picture)) << picture;

        open(c.question, c.frame);
        CMenu_PPT07Main* menu = g_pfnGetMenu_PPT07Main();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->m_pItems[c.slot], nullptr);
        // The button must belong to the panel the table names, since another panel may use the
        // same slot number.
        EXPECT_EQ(menu->m_pItems[c.slot]->GetParent(), menu->m_pPanels[row->slot]);
    }
}

TEST_F(Q3201Kit, ADropDownBuiltOnDemandOverTheSameSlotsLeavesTheHookedItemJudged)
{
    CFrameMgr& question = open(3203, 2);
    CMenu_PPT07Main* menu = g_pfnGetMenu_PPT07Main();
    ASSERT_NE(menu, nullptr);
    // Kept before anything is opened, because the slot will name a different button later while
    // this one still exists in its own drop-down.
    CButtonST* const hooked = menu->m_pItems[7096];
    // Item 2 of tab panel bk_11 opens the colour drop-down whose slots run over 7096.
    m_ui.click(centreOf(menu->m_pItems[6899]));
    m_ui.advance(600);
    click(CPoint(600, 500));  // closes it
    // The slot now names the colour drop-down's item; the drop-down of item 11 still shows the hooked one.
    m_ui.click(centreOf(menu->m_pItems[6908]));
    m_ui.advance(600);
    ASSERT_TRUE(hooked->IsWindowVisible());
    // Clicks the kept button, not the slot's present entry, as the judgement must follow the
    // window the learner sees.
    m_ui.click(centreOf(hooked));
    EXPECT_EQ(question.m_nCurFrame, 3);
    EXPECT_EQ(countRows("select count(*) as n from tb_op_tm_detail where f_fmindex = 2 and f_method = 1"), 1);
}

// A left click (or a right one, or a drag from `from`) at a point of a frame: whether the frame moved on (or
// the menu opened).
TEST_F(Q3201Kit, TheEdgesOfTheJudgedAreasLieWhereTheTablesPutThem)
{
    // Neighbouring points pin down an edge: x 187 is refused and 188 taken, so the area starts at
    // 188; 1003 is taken and 1004 refused, so 1003 is its last column.
    enum Act { Click, RightClick, DragTo };
    struct Case {
        int question, frame;
        Act act;
        CPoint at;
        bool takes;
        const char* text { nullptr };  // the frame's first box holds this first
    } const cases[] = {
        {3215, 2, Click, {187, 300}, false},
        {3215, 2, Click, {188, 300}, true},
        {3215, 2, Click, {1003, 511}, true},
        {3215, 2, Click, {1004, 511}, false},
        {3240, 2, Click, {695, 270}, false, "4"},
        {3240, 2, Click, {696, 270}, true, "4"},
        {3240, 2, Click, {696, 270}, false, "4 "},
        {3247, 8, Click, {837, 250}, false},
        {3247, 8, Click, {838, 250}, true},
        {3247, 8, Click, {551, 315}, false},
        {3247, 8, Click, {551, 316}, true},
        {3242, 2, Click, {530, 270}, false},  // without Ctrl
        {3247, 1, RightClick, {621, 297}, false},
        {3247, 1, RightClick, {621, 296}, true},
        {3247, 1, RightClick, {837, 226}, true},
        {3228, 2, DragTo, {380, 449}, false},
        {3228, 2, DragTo, {381, 449}, true},
        {3228, 2, DragTo, {600, 447}, false},  // between the start area and the drop band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.question) + " at " + std::to_string(c.at.x) + ',' + std::to_string(c.at.y));
        CFrameMgr& question = open(c.question, c.frame);
        if (c.text) {
            editsOf(question).front()->SetWindowText(c.text);
            m_host.pump();
        }
        switch (c.act) {
        case Click: click(c.at); break;
        case RightClick: {
            m_ui.rclick(onScreen(c.at));
            auto* menu = g_pfnGetPopPPTTubiao();
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->m_pPanel->IsWindowVisible() != 0, c.takes);
            // A right click only opens a menu, so this continue moves on to the next case and
            // passes over the frame and row checks below.
            continue;
        }
        // Every drag starts at the same point, (500, 300), so only the release decides the
        // outcome.
        case DragTo: m_ui.drag(onScreen(CPoint(500, 300)), onScreen(c.at)); break;
        }
        EXPECT_EQ(question.m_nCurFrame, c.takes ? c.frame + 1 : c.frame);
        EXPECT_EQ(records(), c.takes ? 1 : 0);
    }
}

TEST_F(Q3201Kit, TheTableMenuOpenedAtTheTriggersCornerOpensUpwardFromThePointer)
{
    open(3233);
    m_ui.rclick(onScreen(CPoint(806, 465)));
    CPopPPTTable* menu = g_pfnGetPopPPTTable();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->m_pPanel->IsWindowVisible());
    CRect panel;
    menu->m_pPanel->GetWindowRect(&panel);
    // Makes sure the case means something: a menu that fitted below the pointer would have no
    // reason to open upward.
    ASSERT_GT(panel.Height(), g_pCurFrame->VisibleClientBottom() - 465) << "the menu is taller than the room below";
    // A menu 300 high would start at y 165, so that its lower edge meets the pointer at 465.
    EXPECT_EQ(panel.TopLeft(), onScreen(CPoint(806, 465 - panel.Height()))) << "ending at the pointer, on its right";
    m_ui.advance(600);
    open(3233);
    m_ui.rclick(onScreen(CPoint(389, 300)));
    // The menu is fetched again here, as the pointer from the first opening belongs to a question
    // that has since been replaced.
    EXPECT_FALSE(g_pfnGetPopPPTTable()->m_pPanel->IsWindowVisible()) << "left of the trigger";
}

TEST_F(Q3201Kit, TheListScrolledToFourteenWaitsAndFifteenMovesOn)
{
    CFrameMgr& question = open(3247, 2);
    const auto bars = windowsOf<CScrollBarEx>(question);
    ASSERT_EQ(bars.size(), 1u);
    CRect bar;
    bars.front()->GetWindowRect(&bar);
    // Takes the arrow to be a square as wide as the bar, so its middle is half a width above the
    // bottom: for a width of 17, 8 pixels up.
    const CPoint lowerArrow(bar.CenterPoint().x, bar.bottom - bar.Width() / 2);
    // The wait after each click keeps the presses single, so 14 clicks must give position 14, one
    // step each.
    for (int k = 0; k < 14; ++k) {
        m_ui.click(lowerArrow);
        m_ui.advance(600);
    }
    EXPECT_EQ(bars.front()->GetScrollPos(), 14);
    EXPECT_EQ(question.m_nCurFrame, 2);
    m_ui.click(lowerArrow);
    EXPECT_EQ(question.m_nCurFrame, 3);
    EXPECT_EQ(countRows("select count(*) as n from tb_op_tm_detail where f_fmindex = 2 and f_method = 1"), 1);
}

TEST_F(Q3201Kit, SizesTypedWithOrWithoutABlankBeforeTheUnitAreTakenOnEnterOnce)
{
    // One ordinary blank before the unit is accepted in either box, or in both. A missing unit,
    // another width or a full-width blank is refused.
    struct Case {
        const char* height;
        const char* width;
        bool takes;
    } const cases[] = {
        {"12厘米", "22厘米", true},
        {"12 厘米", "22厘米", true},
        {"12厘米", "22 厘米", true},
        {"12 厘米", "22 厘米", true},
        {"12厘米", "18厘米", false},
        {"12", "22厘米", false},
        {"12　厘米", "22厘米", false},  // a full-width blank
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " / " + c.width);
        CFrameMgr& question = open(3227, 2);
        const auto edits = editsOf(question);
        ASSERT_EQ(edits.size(), 2u);
        edits[0]->SetWindowText(c.height);
        edits[1]->SetWindowText(c.width);
        // Puts the focus into the width box, so that the Enter that follows is sent from a box,
        // not from the frame.
        m_ui.click(centreOf(edits[1]));
        m_ui.key(VK_RETURN);
        EXPECT_EQ(question.m_nCurFrame, c.takes ? 3 : 2);
        EXPECT_EQ(records(), c.takes ? 1 : 0);
    }
}

TEST_F(Q3201Kit, ASelectionOverlayCoversTheFrameAndANewPressReplacesTheOldOne)
{
    CFrameMgr& question = open(3217);
    // Near the anchor (508, 271) but outside the press rectangle; released far from the target.
    m_ui.drag(onScreen(CPoint(480, 250)), onScreen(CPoint(300, 150)));
    m_ui.advance(600);
    EXPECT_EQ(question.m_nCurFrame, 1);
    // These pointers are good only until the next press, which replaces the overlay; the list is
    // therefore read anew further down.
    auto overlays = windowsOf<CTransWnd>(question);
    ASSERT_EQ(overlays.size(), 1u);
    CRect covered, client;
    overlays.front()->GetWindowRect(&covered);
    g_pCurFrame->GetClientRect(&client);
    EXPECT_EQ(covered.Width(), client.Width()) << "the whole frame, not 800 pixels of it";
    EXPECT_EQ(covered.Height(), client.Height());
    // Pressed at the same point as before, so the release alone makes the difference. This route
    // leads from frame 1 straight to frame 3 and is recorded as method 2.
    m_ui.drag(onScreen(CPoint(480, 250)), onScreen(CPoint(600, 428)));
    EXPECT_EQ(windowsOf<CTransWnd>(question).size(), 1u) << "the first overlay went with the second press";
    EXPECT_EQ(question.m_nCurFrame, 3);
    EXPECT_EQ(countRows("select count(*) as n from tb_op_tm_detail where f_fmindex = 1 and f_method = 2"), 1);
}

TEST_F(Q3201Kit, AnImageDragThatLosesTheMouseEndsWithoutARecord)
{
    CFrameMgr& question = open(3228, 2);
    m_ui.press(onScreen(CPoint(500, 300)));
    m_ui.moveTo(onScreen(CPoint(520, 320)));
    ReleaseCapture();  // another window takes the mouse
    // The pointer still travels to (600, 470), a spot the second drag shows to be accepted, so the
    // place of the release cannot be why nothing is recorded.
    m_ui.moveTo(onScreen(CPoint(600, 470)));
    m_ui.release(onScreen(CPoint(600, 470)));
    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_EQ(records(), 0);
    // Separates the two presses at (500, 300), which would otherwise be close enough in time to
    // pair up as a double click.
    m_ui.advance(600);
    m_ui.drag(onScreen(CPoint(500, 300)), onScreen(CPoint(600, 470)));
    EXPECT_EQ(question.m_nCurFrame, 3) << "a new drag starts afresh";
}

}  // namespace
