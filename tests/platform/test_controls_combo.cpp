// Combo boxes: programmatic calls are silent, the user's choices notify in order, the dropped list.
#include "ControlFixture.h"
#include "DialogLook.h"

#include "support/UiDriver.h"

#include <functional>

namespace {

using namespace controls_test;

// All but the last test work on this one box, so a test that calls make() more than once must
// destroy the window in between.
class ComboTest : public ControlTest {
public:
    // Fills the box with four items, selects the first and then forgets the notes so far, so that
    // codes() holds just what the test itself causes.
    CComboBox& make(DWORD type)
    {
        combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | type, CRect(20, 20, 220, 140), &parent, 1005);
        for (const char* text : {"方正舒体", "仿宋_GB2312", "黑体", "华文彩云"})
            combo.AddString(text);
        combo.SetCurSel(0);
        parent.notes.clear();
        return combo;
    }
    // The open list holds the capture; a click on its n-th item.
    void clickListItem(int index)
    {
        CWnd* list = CWnd::GetCapture();
        ASSERT_NE(list, nullptr);
        // Aims at the middle of the row: with items 16 pixels high, index 2 gives 1 + 32 + 8 = 41.
        // A failed assertion above leaves this helper only; the calling test runs on.
        const CPoint p(10, 1 + index * combo.itemHeight() + combo.itemHeight() / 2);
        click(*list, p);
    }
    CComboBox combo;
};

// The insertion moves "黑体" from 2 to 3, and deleting 4 takes "华文彩云" from behind it, so the
// selection stays 3. The exact search ignores case, and SelectString matches by the beginning of
// an item. With four items left, 9 is out of range: that call fails and also clears the selection.
TEST_F(ComboTest, ProgrammaticChangesNotifyNobody)
{
    make(CBS_DROPDOWNLIST);
    combo.SetCurSel(2);
    combo.InsertString(0, "幼圆");
    combo.DeleteString(4);
    combo.SetItemData(1, 77);
    EXPECT_TRUE(parent.notes.empty());
    EXPECT_EQ(combo.GetCurSel(), 3);   // the selection followed its item
    EXPECT_EQ(combo.GetWindowText(), "黑体");
    EXPECT_EQ(combo.GetItemData(1), 77u);
    EXPECT_EQ(combo.FindStringExact(-1, "仿宋_gb2312"), 2);
    EXPECT_EQ(combo.SelectString(-1, "方正"), 1);
    EXPECT_EQ(combo.SetCurSel(9), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_TRUE(parent.notes.empty());
}

TEST_F(ComboTest, UserChoicesNotifyInOrder)
{
    struct Case {
        const char* name;
        DWORD type;
        std::function<void(ComboTest&)> act;
        // The whole sequence the parent must receive, in order; a surplus notification fails the
        // case as much as a missing one.
        std::vector<UINT> codes;
        int selection;
    };
    const Case cases[] = {
        {"choose an item in the list", CBS_DROPDOWNLIST,
         [](ComboTest& t) {
             click(t.combo, CPoint(5, 5));
             t.clickListItem(2);
         },
         {CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}, 2},
        {"choose the selected item", CBS_DROPDOWN,
         [](ComboTest& t) {
             // The box is 200 pixels wide, so 195 hits the arrow at its right end; further left
             // this type has its edit field. Choosing the item already selected brings no
             // CBN_SELCHANGE.
             click(t.combo, CPoint(195, 5));
             t.clickListItem(0);
         },
         {CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP}, 0},
        {"press outside the list", CBS_DROPDOWNLIST,
         [](ComboTest& t) {
             click(t.combo, CPoint(5, 5));
             CWnd* list = CWnd::GetCapture();
             ASSERT_NE(list, nullptr);
             // The point is relative to the list, above and to the left of it; the list receives
             // it because it holds the capture.
             click(*list, CPoint(-50, -50));
         },
         {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}, 0},
        {"arrow keys on the closed box", CBS_DROPDOWNLIST,
         [](ComboTest& t) { keyPress(t.combo, VK_DOWN); },
         {CBN_SELCHANGE, CBN_SELENDOK}, 1},
        {"arrow keys in the open list, then Enter", CBS_DROPDOWN,
         [](ComboTest& t) {
             // Opens the list by key. The arrow then changes the selection at once, so Enter adds
             // only CBN_SELENDOK and CBN_CLOSEUP.
             t.combo.SendMessage(WM_KEYDOWN, VK_F4, 1);
             keyPress(t.combo, VK_DOWN);
             keyPress(t.combo, VK_RETURN);
         },
         {CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}, 1},
        {"typing in the edit field", CBS_DROPDOWN,
         [](ComboTest& t) { typeChars(t.combo, U"x"); },
         {CBN_EDITUPDATE, CBN_EDITCHANGE}, 0},
    };
    for (const Case& c : cases) {
        make(c.type);
        c.act(*this);
        EXPECT_EQ(parent.codes(), c.codes) << c.name;
        EXPECT_EQ(combo.GetCurSel(), c.selection) << c.name;
        EXPECT_FALSE(combo.GetDroppedState()) << c.name;
        EXPECT_EQ(CWnd::GetCapture(), nullptr) << c.name;
        // Frees the member for the next make().
        combo.DestroyWindow();
    }
}

// Typing replaces the selected text but leaves the selection at 0, and changes to the list leave
// the typed text alone. After "仿宋_GB2312" is deleted, index 1 is "黑体", which SetCurSel then puts
// in the field.
TEST_F(ComboTest, TheEditFieldKeepsTypedTextUntilAnItemIsSelected)
{
    make(CBS_DROPDOWN);
    EXPECT_EQ(combo.GetWindowText(), "方正舒体");
    combo.SetEditSel(0, -1);
    typeChars(combo, U"宋体");
    combo.AddString("幼圆");
    combo.DeleteString(1);
    EXPECT_EQ(combo.GetWindowText(), "宋体");
    EXPECT_EQ(combo.GetCurSel(), 0);
    combo.SetCurSel(1);
    EXPECT_EQ(combo.GetWindowText(), "黑体");
}

// The rectangle given to Create, 20 to 140, includes the dropped list; the window itself shrinks
// to the closed box, and 140 comes back as the bottom of the dropped rectangle.
TEST_F(ComboTest, TheWindowIsTheClosedBoxAndTheListDropsBelow)
{
    make(CBS_DROPDOWN);
    CRect window;
    combo.GetWindowRect(&window);
    EXPECT_EQ(window.Height(), combo.closedHeight());
    CRect dropped;
    combo.GetDroppedControlRect(&dropped);
    EXPECT_EQ(dropped.bottom, 140);

    combo.ShowDropDown(TRUE);
    CWnd* list = CWnd::GetCapture();
    ASSERT_NE(list, nullptr);
    CRect listRect;
    list->GetWindowRect(&listRect);
    // It hangs from the box's face, which stands inside the window: no gap between the two.
    const QRect face = platform::look::boxFace(QRect(window.left, window.top, window.Width(), window.Height()), true);
    // QRect::bottom() is the last row inside the rectangle, so the row after it is the first one
    // free for the list.
    EXPECT_EQ(listRect.top, face.bottom() + 1);
    EXPECT_EQ(listRect.left, window.left);
    EXPECT_LE(listRect.bottom, 140 + 2);
    // Closing from the program counts as giving up the choice, hence CBN_SELENDCANCEL before
    // CBN_CLOSEUP.
    combo.ShowDropDown(FALSE);
    EXPECT_EQ(parent.codes(), (std::vector<UINT> {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboTest, RealClicksOpenTheListAndChoose)
{
    testsupport::UiDriver ui(host);
    make(CBS_DROPDOWN);
    CRect box;
    combo.GetWindowRect(&box);
    ui.click(box.right - 5, box.top + 5);
    ASSERT_TRUE(combo.GetDroppedState());
    // The list starts below the closed box, so this is the middle of the fourth row, index 3: 57
    // pixels under the box if items are 16 high.
    ui.click(box.left + 10, box.bottom + 1 + combo.itemHeight() * 3 + combo.itemHeight() / 2);
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetCurSel(), 3);
    EXPECT_EQ(combo.GetWindowText(), "华文彩云");
    EXPECT_EQ(parent.codes(), (std::vector<UINT> {CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
}

TEST_F(ComboTest, TheListClosesWhenTheBoxGoesOutOfSight)
{
    // In the second case the box itself is not hidden, only its parent, and the list must close
    // all the same, as a cancelled choice.
    testsupport::UiDriver ui(host);
    const std::pair<const char*, CWnd*> cases[] = {
        { "the box hidden", &combo },
        { "the window it lies in hidden", &parent },
    };
    for (const auto& [name, hidden] : cases) {
        make(CBS_DROPDOWNLIST);
        CRect box;
        combo.GetWindowRect(&box);
        ui.click(box.right - 5, box.top + 5);
        ASSERT_TRUE(combo.GetDroppedState()) << name;
        hidden->ShowWindow(SW_HIDE);
        EXPECT_FALSE(combo.GetDroppedState()) << name;
        EXPECT_EQ(CWnd::GetCapture(), nullptr) << name;
        EXPECT_EQ(parent.codes(), (std::vector<UINT> {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP})) << name;
        EXPECT_EQ(combo.GetCurSel(), 0) << name;
        // Needed for the next round as well, since the parent is shared by both cases.
        hidden->ShowWindow(SW_SHOW);
        EXPECT_FALSE(combo.GetDroppedState()) << name << ": shown again, the box is closed";
        combo.DestroyWindow();
    }
}

// Answers CBN_SELCHANGE itself; TRUE ends the reflection, so the parent is not told. Other
// notifications take the usual way.
class ConsumingCombo : public CComboBox {
protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE)
            return TRUE;
        return CComboBox::OnChildNotify(message, wParam, lParam, pResult);
    }
};

// Nothing is selected at first, so Down goes to item 0. The parent hears CBN_SELENDOK alone:
// consuming a notification hides it without undoing the change. The notes are not cleared here, so
// creating and filling the box must be silent too.
TEST_F(ComboTest, ConsumedNotificationsStayWithTheBox)
{
    ConsumingCombo box;
    box.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(20, 20, 220, 140), &parent, 7);
    box.AddString("a");
    box.AddString("b");
    keyPress(box, VK_DOWN);
    EXPECT_EQ(parent.codes(), (std::vector<UINT> {CBN_SELENDOK}));
    EXPECT_EQ(box.GetCurSel(), 0);
}

}  // namespace
