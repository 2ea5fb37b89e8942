// Template dialogs with real controls, member objects taking them over, statics, tooltips, drag images,
// progress bars, and disabled controls.
#include "ControlFixture.h"

#include "support/UiDriver.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>

namespace {

using namespace controls_test;

// The number ties three places together: kTemplate carries it, registerDialogTemplate files the
// template, and CDialog::Create is given nothing but this id.
constexpr int IDD_CONTROLS = 9101;
// The first test looks the rows up by id, 1001 to 1007, and expects a certain control class or Qt
// widget for each, so a row's className and id can't change without its expectation.
constexpr DialogControl kControls[] = {
    {.className = "BUTTON", .text = "复选框", .id = 1001, .style = WS_VISIBLE | BS_AUTOCHECKBOX, .x = 4, .y = 4, .cx = 60, .cy = 10},
    {.className = "EDIT", .text = "", .id = 1002, .style = WS_VISIBLE | ES_AUTOHSCROLL, .x = 4, .y = 20, .cx = 80, .cy = 12},
    {.className = "COMBOBOX", .text = "", .id = 1003, .style = WS_VISIBLE | CBS_DROPDOWNLIST, .x = 4, .y = 36, .cx = 80, .cy = 60},
    {.className = "STATIC", .text = "说明", .id = 1004, .style = WS_VISIBLE, .x = 90, .y = 4, .cx = 40, .cy = 10},
    {.className = "msctls_trackbar32", .text = "", .id = 1005, .style = WS_VISIBLE, .x = 90, .y = 20, .cx = 80, .cy = 14},
    {.className = "SCROLLBAR", .text = "", .id = 1006, .style = WS_VISIBLE | SBS_VERT, .x = 180, .y = 4, .cx = 10, .cy = 60},
    {.className = "msctls_progress32", .text = "", .id = 1007, .style = WS_VISIBLE, .x = 90, .y = 40, .cx = 80, .cy = 8},
};
constexpr DialogTemplate kTemplate = {.id = IDD_CONTROLS, .style = WS_POPUP | WS_VISIBLE, .cx = 200, .cy = 100,
                                      .font = "宋体", .pointSize = 9, .caption = "", .controls = kControls};

// Watches its own clicks: the button's notification is offered to the button itself first, and
// answering TRUE keeps it from going on to the dialog.
class CountingButton : public CButton {
public:
    int clicks { 0 };

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // WM_COMMAND packs the notification code into the high word of wParam and the control id
        // into the low word, so the code has to be split off before it is compared.
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
            ++clicks;
            return TRUE;
        }
        return CButton::OnChildNotify(message, wParam, lParam, pResult);
    }
};

using MiscTest = ControlTest;

TEST_F(MiscTest, TemplateDialogsGetRealControlsThatMembersCanTakeOver)
{
    registerStandardControls();   // another test may have replaced a factory
    registerDialogTemplate(kTemplate);
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_CONTROLS, &parent));
    // Some rows are checked by the class of the window object, others by the Qt widget behind it.
    // The pointer form of dynamic_cast gives null for another class, so a wrong type fails the
    // expectation.
    EXPECT_NE(dynamic_cast<CButton*>(dialog.GetDlgItem(1001)), nullptr);
    EXPECT_NE(nativeOf<QLineEdit>(*dialog.GetDlgItem(1002)), nullptr);
    EXPECT_NE(nativeOf<QComboBox>(*dialog.GetDlgItem(1003)), nullptr);
    EXPECT_NE(dynamic_cast<CStatic*>(dialog.GetDlgItem(1004)), nullptr);
    EXPECT_NE(dynamic_cast<CSliderCtrl*>(dialog.GetDlgItem(1005)), nullptr);
    EXPECT_NE(dynamic_cast<CScrollBar*>(dialog.GetDlgItem(1006)), nullptr);
    EXPECT_NE(nativeOf<QProgressBar>(*dialog.GetDlgItem(1007)), nullptr);

    // A member object takes the template's check box over, state, look and behaviour included.
    auto* original = dynamic_cast<CButton*>(dialog.GetDlgItem(1001));
    // Ticked before the takeover on purpose: a new box starts clear, so the BST_CHECKED read from
    // member below can only have come from the template's control.
    original->SetCheck(BST_CHECKED);
    CountingButton member;
    // From here on GetDlgItem(1001) answers with member, and original is not used again.
    ASSERT_TRUE(member.SubclassDlgItem(1001, &dialog));
    EXPECT_EQ(dialog.GetDlgItem(1001), &member);
    EXPECT_EQ(member.GetCheck(), BST_CHECKED);
    // BS_AUTOCHECKBOX flips itself, so one click takes the box from checked to unchecked even
    // though member consumes BN_CLICKED. The Qt button has to agree with GetCheck afterwards.
    click(member, CPoint(3, 3));
    EXPECT_EQ(member.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(member.clicks, 1);
    EXPECT_FALSE(nativeOf<QAbstractButton>(member)->isChecked());
}

TEST_F(MiscTest, DisabledControlsAreGreyedAndIgnoreTheUser)
{
    testsupport::UiDriver ui(host);
    CEdit edit;
    edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 200, 30), &parent, 1);
    CComboBox combo;
    combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 40, 200, 140), &parent, 2);
    // With an item in the list, an empty list can't be the reason why the combo box stays closed.
    combo.AddString("a");
    CSliderCtrl slider;
    slider.Create(WS_CHILD | WS_VISIBLE, CRect(10, 80, 200, 110), &parent, 3);
    CScrollBar bar;
    bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(10, 120, 200, 137), &parent, 4);
    CProgressCtrl progress;
    progress.Create(WS_CHILD | WS_VISIBLE, CRect(10, 150, 200, 160), &parent, 5);
    // The element type is spelled out because pointers to five different classes have no common
    // type that a bare braced list could deduce.
    for (CWnd* control : std::initializer_list<CWnd*> {&edit, &combo, &slider, &bar, &progress}) {
        control->EnableWindow(FALSE);
        ASSERT_NE(nativeOf(*control), nullptr);
        EXPECT_FALSE(nativeOf(*control)->isEnabled()) << control->GetDlgCtrlID();
    }
    // The points fall inside the combo box (top at 40), the slider (80 to 110) and the right end
    // of the scroll bar (120 to 137). An enabled slider at 0 would page right for a click at x
    // 150.
    ui.click(100, 55);
    ui.click(150, 95);
    ui.click(190, 128);
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_TRUE(parent.notes.empty());
    EXPECT_EQ(slider.GetPos(), 0);
    edit.EnableWindow(TRUE);
    EXPECT_TRUE(nativeOf(edit)->isEnabled());
}

TEST_F(MiscTest, StaticsNotifyOnlyWithTheNotifyStyleAndShowBitmaps)
{
    CStatic plain;
    plain.Create("说明", WS_CHILD | WS_VISIBLE, CRect(100, 100, 200, 120), &parent, 1);
    CStatic notifying;
    notifying.Create("链接", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(100, 130, 200, 150), &parent, 2);
    // The plain static starts at 100,100, so its own point 5,6 is 105,106 for the parent. The
    // notifying one must not add a second entry to parent.clicks.
    press(plain, CPoint(5, 6));
    press(notifying, CPoint(5, 6));
    notifying.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 6));
    // The plain static is transparent to the mouse: its press is the parent's, at the parent's point.
    EXPECT_EQ(parent.clicks, (std::vector<CPoint> {CPoint(105, 106)}));
    EXPECT_EQ(parent.notes, (std::vector<Note> {command(2, STN_CLICKED), command(2, STN_DBLCLK)}));

    CStatic picture;
    // Made only 2 by 2 so that the 30 by 20 measured later shows the control growing to its
    // bitmap.
    picture.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(300, 100, 302, 102), &parent, 3);
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    CBitmap bitmap(image);
    // SetBitmap hands back the bitmap shown before, which is null the first time.
    EXPECT_EQ(picture.SetBitmap(&bitmap), nullptr);
    CRect rect;
    picture.GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(30, 20));
    picture.UpdateWindow();
    // This pixel is 10,10 inside the picture: within the bitmap, but outside the 2 by 2 window
    // first created.
    EXPECT_EQ(host.host().grabScreen(CRect(310, 110, 311, 111)).pixelColor(0, 0), QColor(255, 0, 0));
}

TEST_F(MiscTest, TooltipShowsAfterTheDelayAndHidesOnPress)
{
    CButton button;
    button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(100, 100, 140, 130), &parent, 1);
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&button));
    tip.SetMaxTipWidth(400);
    tip.AddTool(&button, "插入图片");
    MSG move;
    move.hwnd = button.m_hWnd;
    move.message = WM_MOUSEMOVE;
    move.lParam = MAKELPARAM(5, 5);
    tip.RelayEvent(&move);
    // Stops one millisecond short of the 500 ms delay; the single millisecond after it must bring
    // the tip up.
    host.advance(499);
    EXPECT_FALSE(tip.IsWindowVisible());
    host.advance(1);
    EXPECT_TRUE(tip.IsWindowVisible());
    EXPECT_EQ(tip.shownText(), "插入图片");
    MSG down = move;
    down.message = WM_LBUTTONDOWN;
    tip.RelayEvent(&down);
    EXPECT_FALSE(tip.IsWindowVisible());

    // Outside the tool, or while inactive, nothing shows.
    move.lParam = MAKELPARAM(100, 5);
    tip.RelayEvent(&move);
    host.advance(1000);
    EXPECT_FALSE(tip.IsWindowVisible());
    tip.Activate(FALSE);
    // Back inside the button, so only Activate(FALSE) can be what keeps the tip hidden.
    move.lParam = MAKELPARAM(6, 6);
    tip.RelayEvent(&move);
    host.advance(1000);
    EXPECT_FALSE(tip.IsWindowVisible());
}

TEST_F(MiscTest, DragImageFloatsOverTheScreenWithItsMask)
{
    CImageList list;
    ASSERT_TRUE(list.Create(20, 10, ILC_COLOR24 | ILC_MASK, 1, 1));
    QImage source(20, 10, QImage::Format_RGB32);
    source.fill(QColor(0, 128, 0));
    // One white corner pixel matches the mask colour given to Add. It must turn transparent while
    // its green neighbour at 1,0 stays as it was.
    source.setPixelColor(0, 0, QColor(255, 255, 255));
    CBitmap bitmap(source);
    EXPECT_EQ(list.Add(&bitmap, RGB(255, 255, 255)), 0);
    EXPECT_EQ(list.image(0).pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(list.image(0).pixelColor(1, 0), QColor(0, 128, 0));

    CWnd frame;
    frame.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(50, 60, 450, 360), &parent, 9);
    ASSERT_TRUE(list.BeginDrag(0, CPoint(0, 0)));
    // The point counts from the frame's corner: 50 + 10 and 60 + 20 put the image at 60,80.
    ASSERT_TRUE(CImageList::DragEnter(&frame, CPoint(10, 20)));
    QWidget* floating = CImageList::dragImageWidget();
    ASSERT_NE(floating, nullptr);
    EXPECT_TRUE(floating->isVisible());
    EXPECT_EQ(floating->geometry(), QRect(60, 80, 20, 10));
    // No window is passed here, so the point still counts from the frame entered before: 50 + 100
    // and 60 + 100 give 150,160.
    CImageList::DragMove(CPoint(100, 100));
    EXPECT_EQ(floating->pos(), QPoint(150, 160));
    EXPECT_EQ(host.host().grabScreen(CRect(155, 165, 156, 166)).pixelColor(0, 0), QColor(0, 128, 0));
    // Leaving only hides the widget, which may still be read through floating. After EndDrag the
    // test asks dragImageWidget() instead of using the old pointer.
    CImageList::DragLeave(&frame);
    EXPECT_FALSE(floating->isVisible());
    CImageList::EndDrag();
    EXPECT_EQ(CImageList::dragImageWidget(), nullptr);
}

TEST_F(MiscTest, ProgressStaysInItsRange)
{
    CProgressCtrl progress;
    progress.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 20), &parent, 1);
    progress.SetRange(0, 50);
    // SetPos returns the position before the call, 0, while the 70 asked for is held to the upper
    // limit of 50.
    EXPECT_EQ(progress.SetPos(70), 0);
    EXPECT_EQ(progress.GetPos(), 50);
    progress.SetStep(10);
    progress.StepIt();
    EXPECT_EQ(progress.GetPos(), 10);   // past the end it starts again from the bottom
    EXPECT_EQ(nativeOf<QProgressBar>(progress)->value(), 10);
}

}  // namespace
