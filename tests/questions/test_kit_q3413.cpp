// What questions 3413-3433 ask of the kit beyond their derived roads, played on their built archives: a
// scroll bar moved to the end of its range by every kind of move, controls that judge only on their own
// frame, a key judge that closes the menu left open, selection retries that leave one overlay, password
// edits, and a slide-show menu that a left click leaves open.
#include "QuestionFixture.h"

#include "BkDialog.h"
#include "ButtonEx.h"
#include "ButtonST.h"
#include "CQuestion.h"
#include "Database.h"
#include "EditEx.h"
#include "PopupPlay.h"
#include "PopupsGallery.h"
#include "ScrollBarEx.h"
#include "TransWnd.h"

#include <algorithm>
#include <functional>

namespace {

// Plays questions from their archives with simulated mouse and keyboard, then checks the frame
// reached and the rows recorded. open() installs the archive, starts the question and moves to the
// wanted frame; judged() then fetches that frame's controls from the question's manifest, so they
// need not be found by position. Rows gather in one table throughout a test, so a test that
// repeats a step clears them with forgetRecords() before counting again.
class KitQ3413 : public QuestionTest {
protected:
    // The question from its built archive, shown on `frame` (set up as its first display would).
    CQuestion& open(int number, int frame = 1)
    {
        // An ASSERT returns without a value and cannot stand in a function that returns a
        // reference, so a failure here is reported and the start is still tried.
        EXPECT_TRUE(installBuiltArchive(number)) << "the course build makes the archive of " << number;
        addRecord(number);
        auto& question = dynamic_cast<CQuestion&>(start(number));
        if (frame != 1)
            question.ShowFrame(frame);
        return question;
    }

    // The window judge `index` of the frame waits on, or a control a part of its condition reads.
    template <class W>
    static W* judged(const CQuestion& question, int frame, std::size_t index = 0, int part = -1)
    {
        // A frame or judge that does not exist makes at() throw std::out_of_range. With part left
        // at -1 the judge's own window is taken; judged(question, 3, 0, 2) takes the control of
        // the third part of the first judge's condition.
        const kit::Satisfier& judge = question.manifest().judges.at(frame).at(index);
        const CWnd* window = part < 0 ? judge.window : judge.want.parts.at(std::size_t(part)).control;
        // The manifest's pointers are const but the tests must drive the controls. A control of
        // another type comes back null, so callers assert on the result.
        return dynamic_cast<W*>(const_cast<CWnd*>(window));
    }

    // The default condition "1" is true of every row, so rows() counts the whole table.
    std::int64_t rows(const std::string& where = "1") const
    {
        return countRows("select count(*) as n from tb_op_tm_detail where " + where);
    }

    void forgetRecords() const
    {
        // If the database does not open, the rows stay, and a later count that expects a fresh
        // table fails.
        if (auto connection = db::Connection::open(m_folder + "/oprecord.mdb"))
            connection->execute("delete from tb_op_tm_detail");
    }

    void clickOn(const CWnd* window)
    {
        CRect rect;
        window->GetWindowRect(&rect);
        // GetWindowRect already gives screen coordinates, so the point does not go through
        // onScreen().
        m_ui.click(rect.CenterPoint());
        m_ui.advance(600);
    }
};

TEST_F(KitQ3413, TheObjectListScrollsToItsEndByEveryMoveAndTheEndOfScrollingRecordsNothingMore)
{
    CQuestion& question = open(3423, 2);
    auto* bar = judged<CScrollBarEx>(question, 2);
    ASSERT_NE(bar, nullptr);
    struct Case {
        const char* name;
        std::function<void()> move;
    } const cases[] = {
        {"down arrow", [&] {
             m_ui.click(onScreen({663, 314}));
             m_ui.advance(600);
         }},
        {"line down key", [&] { m_ui.key(VK_DOWN); }},
        {"page down key", [&] { m_ui.key(VK_NEXT); }},
        {"end key", [&] { m_ui.key(VK_END); }},
    };
    for (const Case& c : cases) {
        // The case before left frame 3 shown and the bar at 15, so frame, position and focus are
        // all set again; the key cases need the focus on the bar.
        question.ShowFrame(2);
        bar->SetScrollPos(0, TRUE);
        bar->SetFocus();
        // Moves differ in how far they go, so the loop stops when the frame changes; the limit of
        // 20 ends it for a move that never gets there, while 15 single steps still fit.
        for (int k = 0; k < 20 && question.m_nCurFrame == 2; ++k)
            c.move();
        EXPECT_EQ(question.m_nCurFrame, 3) << c.name;
        EXPECT_EQ(bar->GetScrollPos(), 15) << c.name;
        EXPECT_EQ(rows("f_fmindex = 2"), 1) << c.name;
        EXPECT_EQ(rows("f_fmindex = 3"), 0) << c.name << ": the call that ends the scroll judges nothing on frame 3";
        // Without this the next case would count two rows for frame 2 instead of one.
        forgetRecords();
    }
}

TEST_F(KitQ3413, TypingReachesOnlyTheEditOfTheFrameShown)
{
    CQuestion& question = open(3423, 5);
    auto* first = judged<CEditEx>(question, 5);
    ASSERT_NE(first, nullptr);
    clickOn(first);
    m_ui.type("x");
    ASSERT_EQ(question.m_nCurFrame, 6);
    EXPECT_NE(CWnd::GetFocus(), first) << "the hidden frame's edit gave up the keyboard";

    m_ui.type("x");
    // Going through "y" makes the following "x" a real change, back to the text that took frame 5
    // onward.
    first->SetWindowText("y");
    first->SetWindowText("x");
    EXPECT_EQ(question.m_nCurFrame, 6);
    EXPECT_EQ(rows(), 1) << "only frame 5's own step";
}

TEST_F(KitQ3413, CtrlKClosesTheOpenLinkMenuBeforeItRecordsMethodThree)
{
    CQuestion& question = open(3428, 2);
    CPopPPTLink* menu = g_pfnGetPopPPTLink();
    ASSERT_NE(menu, nullptr);
    m_ui.rclick(onScreen({700, 280}));
    // Checked first, because the later check that the menu is closed would prove nothing if it had
    // never opened.
    ASSERT_TRUE(menu->m_pPanel->IsWindowVisible());
    m_ui.keyCombo({VK_CONTROL, 'K'});
    EXPECT_EQ(question.m_nCurFrame, 3);
    EXPECT_FALSE(menu->m_pPanel->IsWindowVisible());
    EXPECT_EQ(rows("f_fmindex = 2 and f_method = 3"), 1);
}

TEST_F(KitQ3413, SelectionRetriesLeaveOneOverlay)
{
    CQuestion& question = open(3418, 5);
    auto overlays = [&question] {
        return std::count_if(question.m_arWindows.begin(), question.m_arWindows.end(),
                             [](CWnd* w) { return dynamic_cast<CTransWnd*>(w) != nullptr; });
    };
    for (int retry = 0; retry < 3; ++retry) {
        m_ui.drag(onScreen({551, 321}), onScreen({750, 520}));
        m_ui.advance(600);
    }
    EXPECT_EQ(question.m_nCurFrame, 5);
    EXPECT_EQ(overlays(), 1);
    // The same starting point as the retries; only the end differs, so the end alone decides
    // whether the selection is accepted.
    m_ui.drag(onScreen({551, 321}), onScreen({626, 344}));
    EXPECT_EQ(question.m_nCurFrame, 6);
    EXPECT_EQ(overlays(), 1);
    EXPECT_EQ(rows("f_fmindex = 5 and f_method = 1"), 1);
}

TEST_F(KitQ3413, ThePasswordDialogTakesBothPasswordsInTheirOwnEditsWithTheBoxTicked)
{
    CQuestion& question = open(3413, 3);
    auto* ok = judged<CButtonST>(question, 3);
    auto* tick = judged<CButtonEx>(question, 3, 0, 0);
    // From here on the name means this edit and hides the fixture's open().
    auto* open = judged<CEditEx>(question, 3, 0, 1);
    auto* modify = judged<CEditEx>(question, 3, 0, 2);
    ASSERT_TRUE(ok && tick && open && modify);
    EXPECT_TRUE(open->GetStyle() & ES_PASSWORD);
    EXPECT_TRUE(modify->GetStyle() & ES_PASSWORD);
    // The first four cases each spoil one thing: the box unticked, the wrong capitals, the
    // passwords swapped, a trailing space. The accepted case must come last, since it leaves frame
    // 3 and its OK button.
    struct Case {
        int ticked;
        const char* open;
        const char* modify;
        bool advances;
    } const cases[] = {
        {0, "pjxw", "3952", false}, {1, "PJXW", "3952", false}, {1, "3952", "pjxw", false},
        {1, "pjxw", "3952 ", false}, {1, "pjxw", "3952", true},
    };
    for (const Case& c : cases) {
        tick->SetCheck(c.ticked);
        open->SetWindowText(c.open);
        modify->SetWindowText(c.modify);
        clickOn(ok);
        EXPECT_EQ(question.m_nCurFrame, c.advances ? 4 : 3) << c.open << " / " << c.modify << " / " << c.ticked;
    }
    // Five clicks on OK leave one row, so the refused tries record nothing for this frame.
    EXPECT_EQ(rows("f_fmindex = 3"), 1);
}

TEST_F(KitQ3413, TheSlideShowMenuStaysOpenOverALeftClick)
{
    CQuestion& question = open(3429);
    CPopPPTPlay* menu = g_pfnGetPopPPTPlay();
    ASSERT_NE(menu, nullptr);
    m_ui.rclick(onScreen({400, 300}));
    m_ui.advance(600);
    ASSERT_TRUE(menu->m_pPanel->IsWindowVisible());
    m_ui.click(onScreen({100, 560}));
    m_ui.advance(600);
    EXPECT_TRUE(menu->m_pPanel->IsWindowVisible());
    EXPECT_EQ(question.m_nCurFrame, 1);
    // The count has no condition, so it covers the right click that opened the menu as well as the
    // left click.
    EXPECT_EQ(rows(), 0);
}

}  // namespace
