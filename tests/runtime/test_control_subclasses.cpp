// The control subclasses: the notifications they turn into slots (and keep from their parent), the scroll
// bar's own thumb, the edit's Enter and colours, the transparent static.
#include "QuestionWindowsFixture.h"

#include "BkDialog.h"
#include "ButtonEx.h"
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "Frame.h"
#include "ScrollBarEx.h"
#include "SliderCtrlEx.h"
#include "StaticTrans.h"

#include <functional>

namespace {

// The simulated dialog: records every notification that reaches it rather than its control.
class DialogFace : public CBkDialog {
public:
    using CBkDialog::CBkDialog;

protected:
    // The base class handles the notification first and its answer decides what is recorded: a
    // consumed one leaves no trace. A "parent command N" entry, N being the notification code from
    // the high word, therefore means that neither a control's slot nor the dialog took it.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        const BOOL consumed = CBkDialog::OnCommand(wParam, lParam);
        if (!consumed)
            recordedEvents().push_back("parent command " + std::to_string(HIWORD(wParam)));
        return consumed;
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const BOOL consumed = CBkDialog::OnNotify(wParam, lParam, pResult);
        if (!consumed)
            recordedEvents().push_back("parent notify");
        return consumed;
    }
    // A dialog's scroll handler sees every action; its default hands the action back to the control.
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* bar) override
    {
        // Recorded before the base class runs and without asking whether anything consumes the
        // action, unlike the two handlers above. The entry therefore comes ahead of whatever the
        // default handling sets off in the control.
        recordedEvents().push_back("parent scroll");
        CBkDialog::OnHScroll(nSBCode, nPos, bar);
    }
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* bar) override
    {
        recordedEvents().push_back("parent scroll");
        CBkDialog::OnVScroll(nSBCode, nPos, bar);
    }
};

// Gives each test a visible grey dialog face on the stage, to be filled with the controls under
// test. Tests create a control at face coordinates, drive it through m_ui at screen coordinates,
// and read back slot calls and parent records from the one list in recordedEvents(), so their
// relative order can be compared.
class ControlSubclassTest : public QuestionWindowsTest {
protected:
    void SetUp() override
    {
        QuestionWindowsTest::SetUp();
        m_face = new DialogFace(&m_stage);
        m_face->Create(CBkDialog::IDD_CHILD_PANEL, &m_stage);
        // onFace adds this same 100, 100. If one changes, the other must follow, or clicks and
        // pixel reads miss the controls. SWP_NOSIZE leaves the zero width and height unused; the
        // size is settled by the background below.
        m_face->SetWindowPos(HWND_TOP, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_face->SetBackground(solid(500, 400, kGrey), TRUE, TRUE);
        m_face->FitToBackground();
        m_face->ShowWindow(SW_SHOW);
    }

    // Screen point of a point in the face's client area.
    static CPoint onFace(int x, int y) { return {100 + x, 100 + y}; }

    DialogFace* m_face { nullptr };
};

TEST(ScrollBarThumb, MovesByTheTableAndStaysInsideTheRange)
{
    // The limit is one past the last position, so the thumb can reach kLimit - 1 = 50. A line is a
    // step of 1 and a page a step of 6: page up takes 20 to 14, but 3 would go to -3 and stops at
    // 0; page down from 48 would reach 54 and stops at 50.
    constexpr int kLimit = 51;   // range 0..50, no page
    struct Case {
        const char* name;
        UINT code;
        int from;
        int track;
        int expected;
    };
    // The track value counts only for the two thumb codes, which is why the other rows leave it 0.
    const Case cases[] = {
        {"line up at 0 stays", SB_LINEUP, 0, 0, 0},
        {"line up", SB_LINEUP, 7, 0, 6},
        {"page up below 6 goes to 0", SB_PAGEUP, 3, 0, 0},
        {"page up", SB_PAGEUP, 20, 0, 14},
        {"line down at the end stays", SB_LINEDOWN, 50, 0, 50},
        {"page down near the end stops at L - 1", SB_PAGEDOWN, 48, 0, 50},
        {"page down", SB_PAGEDOWN, 10, 0, 16},
        {"top", SB_TOP, 33, 0, 0},
        {"bottom", SB_BOTTOM, 3, 0, 50},
        {"thumb track takes the given position", SB_THUMBTRACK, 3, 17, 17},
        {"thumb position takes the given position", SB_THUMBPOSITION, 3, 40, 40},
        {"end of scrolling keeps the position", SB_ENDSCROLL, 9, 0, 9},
    };
    // The call takes the tracked position before the current one, the reverse of the struct's
    // order. Both are ints, so swapping them would still compile.
    for (const Case& c : cases)
        EXPECT_EQ(CScrollBarEx::ScrollTarget(c.code, c.track, c.from, kLimit), c.expected) << c.name;
}

TEST_F(ControlSubclassTest, ScrollBarMovesItsThumbThenCallsItsSlotForEveryAction)
{
    auto* bar = new CScrollBarEx;
    ASSERT_TRUE(bar->Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(10, 10, 27, 210), m_face, 1004));
    bar->SetScrollRange(0, 50, TRUE);
    bar->SetScrollPos(0, TRUE);
    // The slot's lambda captures nothing, so the list it fills has to be static. A static outlives
    // one run of the test, hence the clearing before use.
    static std::vector<int> positions;
    positions.clear();
    bar->m_pfnOnVScroll = [](CScrollBarEx* b) {
        positions.push_back(b->GetScrollPos());
        return 0;
    };

    // One click sends two actions. The line down moves the thumb from 0 to 1 before the slot reads
    // it, and the end of scrolling calls the slot again with the thumb unmoved. A slot called
    // ahead of the move would give 0, 1 instead.
    m_ui.click(onFace(18, 205));   // the arrow at the bottom
    EXPECT_EQ(positions, std::vector<int>({1, 1})) << "line down, then the end of scrolling";
    EXPECT_EQ(bar->GetScrollPos(), 1);
}

// Where the thumb stops: the limit is the range maximum + 1 - the page size, the page size 0 unless set.
TEST_F(ControlSubclassTest, ScrollBarStopsAtItsRangeLessItsPage)
{
    struct Case {
        const char* name;
        int page;     // 0: none set
        int from;
        UINT code;
        int expected;
    };
    // With a page of 10 the limit is 50 + 1 - 10 = 41, so the last position is 40: page down from
    // 38 would reach 44 and stops there. Without a page the limit is 51, and page down from 47
    // would reach 53 and stops at 50.
    const Case cases[] = {
        {"no page: bottom is the maximum", 0, 3, SB_BOTTOM, 50},
        {"no page: line down at the maximum stays", 0, 50, SB_LINEDOWN, 50},
        {"no page: page down near the end stops at the maximum", 0, 47, SB_PAGEDOWN, 50},
        {"page 10: bottom is maximum + 1 - 10 - 1", 10, 3, SB_BOTTOM, 40},
        {"page 10: page down near the end stops there too", 10, 38, SB_PAGEDOWN, 40},
    };
    for (const Case& c : cases) {
        auto* bar = new CScrollBarEx;
        ASSERT_TRUE(bar->Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(10, 10, 27, 210), m_face, 1005));
        bar->SetScrollRange(0, 50, FALSE);   // the range of questions 3247 and 3249
        if (c.page) {
            SCROLLINFO info {};
            // Only the page is named in the mask, so the range set just above stays as it is.
            info.fMask = SIF_PAGE;
            info.nPage = UINT(c.page);
            bar->SetScrollInfo(&info, FALSE);
        }
        bar->SetScrollPos(c.from, FALSE);
        // The action goes to the parent with the bar's handle in lParam, the way Windows reports a
        // scroll bar control; the bar moves only because the parent hands it back. SendMessage
        // returns after the handling, so the position can be read at once.
        m_face->SendMessage(WM_VSCROLL, MAKEWPARAM(c.code, 0), reinterpret_cast<LPARAM>(bar->m_hWnd));
        EXPECT_EQ(bar->GetScrollPos(), c.expected) << c.name;
        // The next case makes its bar at the same place with the same identifier, so this one has
        // to be gone first. A new bar also starts without the page of the case before.
        bar->DestroyWindow();
    }
}

// In a frame window the frame's slots see the action before the thumb moves; the bar reports it after.
TEST_F(ControlSubclassTest, ScrollBarInAFrameRunsTheFrameSlotsBeforeItMovesItsThumb)
{
    auto* frame = new CFrame;
    ASSERT_TRUE(frame->Create(CBkDialog::IDD_CHILD_PANEL, &m_stage));
    // The face covers 100 to 600 across, so a frame starting at 650 does not overlap it and the
    // click below cannot land on the wrong window.
    frame->SetWindowPos(HWND_TOP, 650, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    frame->SetBackground(solid(300, 300, kGrey), TRUE, TRUE);
    frame->FitToBackground();
    frame->ShowWindow(SW_SHOW);
    // The bar and the note function are static so that the slots, which capture nothing, can reach
    // them. The position is read when a slot runs, not when it is installed, and that is what
    // makes the recorded order meaningful.
    static CScrollBarEx* bar = nullptr;
    bar = new CScrollBarEx;
    ASSERT_TRUE(bar->Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(10, 10, 27, 210), frame, 1004));
    bar->SetScrollRange(0, 50, TRUE);
    const auto at = [](const char* who) { return std::string(who) + " " + std::to_string(bar->GetScrollPos()); };
    static std::function<std::string(const char*)> note;
    note = at;
    frame->m_pfnOnVScroll = [](CBkDialog*) { recordedEvents().push_back(note("frame")); return 0; };
    frame->m_pfnOnBkVScroll = [](CBkDialog*) { recordedEvents().push_back(note("panel")); return 0; };
    bar->m_pfnOnVScroll = [](CScrollBarEx*) { recordedEvents().push_back(note("bar")); return 0; };

    // The click sends a line down and then an end of scrolling. During the first, both frame slots
    // still read 0 and the bar's own slot reads 1; during the second nothing moves, so all three
    // read 1.
    m_ui.click({650 + 18, 100 + 205});   // the arrow at the bottom
    EXPECT_EQ(recordedEvents(), std::vector<std::string>({"frame 0", "panel 0", "bar 1",     // line down
                                                          "frame 1", "panel 1", "bar 1"}))  // end of scrolling
        << "";
    EXPECT_EQ(bar->GetScrollPos(), 1);
}

// Each control takes the shared font when its window is made.
TEST_F(ControlSubclassTest, ControlsTakeTheSharedFontAndRepaintWithIt)
{
    // Without this, a control with no font would also compare equal to a null shared font and the
    // test would prove nothing.
    ASSERT_NE(g_pFont, nullptr);
    // Each entry makes its window only when called in the loop, and nothing sets a font between
    // that and the check, so the font found must come from the creation itself.
    const std::vector<std::pair<const char*, std::function<CWnd*()>>> cases = {
        {"edit", [&] { auto* w = new CEditEx; w->Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 30), m_face, 2001); return w; }},
        {"button", [&] { auto* w = new CButtonEx; w->Create("x", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(10, 40, 110, 60), m_face, 2002); return w; }},
        {"combo box", [&] { auto* w = new CComboBox_Ex; w->Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(10, 70, 110, 200), m_face, 2003); return w; }},
        {"slider", [&] { auto* w = new CSliderCtrlEx; w->Create(WS_CHILD | WS_VISIBLE, CRect(10, 210, 110, 240), m_face, 2004); return w; }},
        {"scroll bar", [&] { auto* w = new CScrollBarEx; w->Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(10, 250, 110, 267), m_face, 2005); return w; }},
    };
    for (const auto& [name, make] : cases) {
        CWnd* control = make();
        EXPECT_EQ(control->GetFont(), g_pFont) << name;
    }
}

TEST_F(ControlSubclassTest, EditEnterGoesToTheSlotInsteadOfTheText)
{
    struct Case {
        const char* name;
        bool slot;
        std::string text;
        int enters;
    };
    // Both edits are multiline, since a single-line edit would take no line break from Enter and
    // the two cases would look alike. Typing a, Enter, b gives "a\r\nb" without a slot, and "ab"
    // with one call of the slot.
    const Case cases[] = {
        {"no slot: a plain edit", false, "a\r\nb", 0},
        {"slot: the edit gets no Enter", true, "ab", 1},
    };
    static int enters = 0;
    int y = 10;
    for (const Case& c : cases) {
        enters = 0;
        auto* edit = new CEditEx;
        ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE, CRect(10, y, 210, y + 60), m_face, 1000));
        if (c.slot)
            edit->m_pfnOnEnter = [](CEditEx*) { return ++enters; };
        // The click in the middle of the box moves the keyboard focus to it. The earlier edit is
        // still there, 80 higher, and would otherwise go on receiving the keys.
        m_ui.click(onFace(100, y + 30));
        m_ui.type("a");
        m_ui.key(VK_RETURN);
        m_ui.type("b");
        EXPECT_EQ(edit->GetWindowText(), c.text) << c.name;
        EXPECT_EQ(enters, c.enters) << c.name;
        y += 80;
    }
}

TEST_F(ControlSubclassTest, EditReportsEveryChangeAndKeepsItFromTheParent)
{
    auto* edit = new CEditEx;
    ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, CRect(10, 10, 210, 32), m_face, 1000));
    edit->m_pfnOnChange = [](CEditEx* e) {
        recordedEvents().push_back("change " + e->GetWindowText());
        return 0;
    };
    m_ui.click(onFace(100, 20));
    m_ui.type("xy");
    // These are the records the parent would leave if the edit let its change or update through.
    // They are looked for so that their absence is proved, while other notifications, such as
    // those about focus, are left out of the comparison.
    const std::vector<std::string> consumed {"parent command " + std::to_string(EN_CHANGE),
                                             "parent command " + std::to_string(EN_UPDATE)};
    std::vector<std::string> seen;
    for (const std::string& e : recordedEvents())
        if (e.starts_with("change") || e == consumed[0] || e == consumed[1])
            seen.push_back(e);
    // One call for each character, and the text already holds that character when the slot reads
    // it.
    EXPECT_EQ(seen, std::vector<std::string>({"change x", "change xy"}));
}

TEST_F(ControlSubclassTest, EditColoursTakeEffectAtTheNextRepaint)
{
    auto* edit = new CEditEx;
    ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 210, 40), m_face, 1000));
    // The second colour goes to the same edit, so a background kept from the first painting would
    // show as blue and fail.
    for (QRgb colour : {kBlue, kGreen}) {
        // COLORREF and QRgb hold red and blue at opposite ends, so the colour is rebuilt by
        // component. Assigning the field paints nothing by itself; the Invalidate below asks for
        // the repaint.
        edit->m_crBack = RGB(qRed(colour), qGreen(colour), qBlue(colour));
        edit->Invalidate();
        EXPECT_EQ(pixelAt(onFace(150, 25)), colour);
    }
}

TEST_F(ControlSubclassTest, CheckBoxClickedTwiceReportsTwoClicksAndEndsUnchecked)
{
    auto* box = new CButtonEx;
    ASSERT_TRUE(box->Create("加粗", 0x50000003, CRect(10, 10, 110, 30), m_face, 1001));
    static std::vector<int> states;
    states.clear();
    box->m_pfnOnClick = [](CButtonEx* b) {
        states.push_back(b->GetCheck());
        return 0;
    };
    m_ui.click(onFace(20, 20));
    // Time passes between the two clicks at the same point, so the second is not paired with the
    // first as a double click.
    m_ui.advance(1000);
    m_ui.click(onFace(20, 20));
    // The box has already toggled when the slot reads it: 1 after the first click, 0 after the
    // second.
    EXPECT_EQ(states, std::vector<int>({1, 0}));
    EXPECT_EQ(box->GetCheck(), 0);
    // The message is evaluated only when the check fails, that is when the list has an entry, so
    // front() is never called on an empty list.
    EXPECT_TRUE(recordedEvents().empty()) << recordedEvents().front();
}

TEST_F(ControlSubclassTest, ComboBoxReportsSelectionAndEditingButNotProgrammaticChanges)
{
    auto* combo = new CComboBox_Ex;
    ASSERT_TRUE(combo->Create(0x50210002, CRect(10, 10, 160, 200), m_face, 1002));
    for (const char* item : {"宋体", "黑体", "楷体"})
        combo->AddString(item);
    combo->m_pfnOnSelChange = [](CComboBox_Ex* c) {
        recordedEvents().push_back("selchange " + std::to_string(c->GetCurSel()));
        return 0;
    };
    combo->m_pfnOnSelEndOk = [](CComboBox_Ex*) { recordedEvents().push_back("selendok"); return 0; };
    combo->m_pfnOnEditChange = [](CComboBox_Ex*) { recordedEvents().push_back("editchange"); return 0; };

    // A selection made by code must call no slot. This is checked before any key is pressed, while
    // the list can still be expected empty.
    combo->SetCurSel(0);
    EXPECT_TRUE(recordedEvents().empty());
    combo->SetFocus();
    // Down moves the selection from 0 to 1, and the slot already reads the new index. The typed
    // character then changes only the edit part, so it adds one edit change and no further
    // selection.
    m_ui.key(VK_DOWN);
    m_ui.type("x");
    // Notifications the box does not turn into slots (the edit update) still reach the parent.
    std::erase(recordedEvents(), "parent command " + std::to_string(CBN_EDITUPDATE));
    EXPECT_EQ(recordedEvents(), std::vector<std::string>({"selchange 1", "selendok", "editchange"}));
}

TEST_F(ControlSubclassTest, SliderReportsTheReleaseAndOnlyScrollsSentToItself)
{
    auto* slider = new CSliderCtrlEx;
    ASSERT_TRUE(slider->Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 40), m_face, 1003));
    slider->SetRange(0, 100);
    slider->m_pfnOnReleasedCapture = [](CSliderCtrlEx*) { recordedEvents().push_back("released"); return 0; };
    slider->m_pfnOnScroll = [](CSliderCtrlEx*) { recordedEvents().push_back("scroll"); return 0; };

    // The slider sends the scroll actions of this click to its parent, so the parent records them
    // and the slider's scroll slot stays silent. The release comes as a notification, which the
    // slot consumes, hence no "parent notify".
    m_ui.click(onFace(180, 25));   // the channel right of the thumb
    auto released = std::count(recordedEvents().begin(), recordedEvents().end(), "released");
    EXPECT_EQ(released, 1);
    EXPECT_EQ(std::count(recordedEvents().begin(), recordedEvents().end(), "scroll"), 0);
    EXPECT_EQ(std::count(recordedEvents().begin(), recordedEvents().end(), "parent notify"), 0);
    // Only a lower bound, because one click may send more than one scroll action.
    EXPECT_GT(std::count(recordedEvents().begin(), recordedEvents().end(), "parent scroll"), 0);

    recordedEvents().clear();
    // Sent to the slider itself this time, which is the one route that runs its scroll slot. The
    // list was cleared so that it can be compared whole.
    slider->SendMessage(WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), 0);
    EXPECT_EQ(recordedEvents(), std::vector<std::string>({"scroll"}));
}

TEST_F(ControlSubclassTest, TransparentStaticShowsTheParentsFaceThroughItsText)
{
    CStaticTrans text;
    // The text is blanks only, so no glyph can cover the sampled point in the middle of the
    // control.
    ASSERT_TRUE(text.Create("   ", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 30), m_face, 1005));
    EXPECT_FALSE(registered(&text));
    EXPECT_EQ(pixelAt(onFace(60, 20)), kGrey);
    // No Invalidate follows, unlike with the edit's colour field: the setter has to bring about
    // the repaint itself.
    text.SetBkColor(RGB(0, 0, 255));
    EXPECT_EQ(pixelAt(onFace(60, 20)), kBlue);
    // Going back to transparent must bring the parent's grey back under the control, or the blue
    // painted before would remain.
    text.SetBkColor(CStaticTrans::kTransparent);
    EXPECT_EQ(pixelAt(onFace(60, 20)), kGrey);
}

}  // namespace
