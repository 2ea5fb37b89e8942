// Buttons: automatic check boxes and radio groups, the press-release click, owner drawing, reflection.
#include "ControlFixture.h"

#include "support/UiDriver.h"

#include <QAbstractButton>

#include <algorithm>
#include <memory>

namespace {

using namespace controls_test;

// A button that sees its reflected clicks first and records its check state at that moment.
class WatchedButton : public CButton {
public:
    std::vector<int> checkAtClick;
    bool consume { false };

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
            checkAtClick.push_back(GetCheck());
            return consume ? TRUE : FALSE;
        }
        return CButton::OnChildNotify(message, wParam, lParam, pResult);
    }
};

class ButtonTest : public ControlTest {
protected:
    WatchedButton& add(DWORD style, int id, const CRect& rect, const char* text = "")
    {
        buttons.push_back(std::make_unique<WatchedButton>());
        buttons.back()->Create(text, WS_CHILD | WS_VISIBLE | style, rect, &parent, UINT(id));
        return *buttons.back();
    }
    std::vector<int> checks() const
    {
        std::vector<int> out;
        for (const auto& b : buttons)
            out.push_back(b->GetCheck());
        return out;
    }
    std::vector<Note> commandsFrom(int id) const
    {
        std::vector<Note> out;
        for (const Note& n : parent.notes)
            if (n.message == WM_COMMAND && n.id == id)
                out.push_back(n);
        return out;
    }
    std::vector<std::unique_ptr<WatchedButton>> buttons;
};

TEST_F(ButtonTest, RadioGroupsRunFromOneGroupStyleToTheNext)
{
    // Group 1: radios 0-2 (the first without WS_GROUP: a group starts at the first child), with a check box
    // inside it that radios must leave alone; group 2: radios 4-5 starting at WS_GROUP.
    add(BS_AUTORADIOBUTTON, 1, CRect(10, 10, 100, 30));
    add(BS_AUTORADIOBUTTON, 2, CRect(10, 40, 100, 60));
    add(BS_AUTOCHECKBOX, 3, CRect(10, 70, 100, 90));
    add(BS_AUTORADIOBUTTON, 4, CRect(10, 100, 100, 120));
    add(BS_AUTORADIOBUTTON | WS_GROUP, 5, CRect(10, 130, 100, 150));
    add(BS_AUTORADIOBUTTON, 6, CRect(10, 160, 100, 180));
    buttons[2]->SetCheck(BST_CHECKED);
    struct Step {
        int click;
        std::vector<int> expected;
    };
    const Step steps[] = {
        {1, {0, 1, 1, 0, 0, 0}},
        {5, {0, 1, 1, 0, 0, 1}},
        {0, {1, 0, 1, 0, 0, 1}},
        {3, {0, 0, 1, 1, 0, 1}},
        {4, {0, 0, 1, 1, 1, 0}},
        {4, {0, 0, 1, 1, 1, 0}},   // clicking the checked radio keeps it checked
    };
    for (const Step& step : steps) {
        click(*buttons[std::size_t(step.click)], CPoint(5, 5));
        EXPECT_EQ(checks(), step.expected) << "after clicking " << step.click;
    }
    // Each click told the parent once, with the new state already set.
    EXPECT_EQ(parent.notes.size(), std::size(steps));
    EXPECT_EQ(buttons[4]->checkAtClick, (std::vector<int> {1, 1}));
}

TEST_F(ButtonTest, GroupBoxesLetClicksThroughToTheControlsTheyFrame)
{
    // The frame is made first, so it lies in front of the radio buttons inside it.
    add(BS_GROUPBOX | WS_GROUP, 1, CRect(5, 5, 200, 100), "对齐");
    WatchedButton& left = add(BS_AUTORADIOBUTTON | WS_GROUP, 2, CRect(20, 30, 120, 50), "左");
    testsupport::UiDriver ui(host);
    ui.click(30, 40);
    EXPECT_EQ(left.GetCheck(), BST_CHECKED);
    EXPECT_EQ(parent.notes, (std::vector<Note> {command(2, BN_CLICKED)}));
}

TEST_F(ButtonTest, PressAndReleaseMakeTheClick)
{
    struct Case {
        const char* name;
        std::vector<std::pair<UINT, CPoint>> messages;
        int clicks;
        int check;
    };
    const Case cases[] = {
        {"down and up inside", {{WM_LBUTTONDOWN, {5, 5}}, {WM_LBUTTONUP, {5, 5}}}, 1, 1},
        {"released outside", {{WM_LBUTTONDOWN, {5, 5}}, {WM_MOUSEMOVE, {200, 5}}, {WM_LBUTTONUP, {200, 5}}}, 0, 0},
        {"out and back in",
         {{WM_LBUTTONDOWN, {5, 5}}, {WM_MOUSEMOVE, {200, 5}}, {WM_MOUSEMOVE, {6, 6}}, {WM_LBUTTONUP, {6, 6}}},
         1,
         1},
        {"release without a press", {{WM_LBUTTONUP, {5, 5}}}, 0, 0},
        {"double click presses twice",
         {{WM_LBUTTONDOWN, {5, 5}}, {WM_LBUTTONUP, {5, 5}}, {WM_LBUTTONDBLCLK, {5, 5}}, {WM_LBUTTONUP, {5, 5}}},
         2,
         0},
    };
    for (const Case& c : cases) {
        WatchedButton& box = add(BS_AUTOCHECKBOX, 7, CRect(10, 10, 100, 30), "复选框");
        parent.notes.clear();
        for (const auto& [message, point] : c.messages)
            box.SendMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(point.x, point.y));
        EXPECT_EQ(int(parent.notes.size()), c.clicks) << c.name;
        EXPECT_EQ(box.GetCheck(), c.check) << c.name;
        EXPECT_EQ(box.GetState() & BST_PUSHED, 0u) << c.name;
        EXPECT_EQ(CWnd::GetCapture(), nullptr) << c.name;
        box.DestroyWindow();
    }
}

TEST_F(ButtonTest, LosingTheCaptureCancelsTheClickAndSpaceClicks)
{
    WatchedButton& box = add(BS_AUTOCHECKBOX, 7, CRect(10, 10, 100, 30));
    press(box, CPoint(5, 5));
    EXPECT_NE(box.GetState() & BST_PUSHED, 0u);
    parent.SetCapture();
    release(box, CPoint(5, 5));
    ReleaseCapture();
    EXPECT_TRUE(parent.notes.empty());
    EXPECT_EQ(box.GetCheck(), 0);

    keyPress(box, VK_SPACE);
    EXPECT_EQ(parent.notes, (std::vector<Note> {command(7, BN_CLICKED)}));
    EXPECT_EQ(box.GetCheck(), 1);
}

TEST_F(ButtonTest, ConsumedClicksStayWithTheButton)
{
    WatchedButton& button = add(BS_PUSHBUTTON, 9, CRect(10, 10, 100, 30), "确定");
    button.consume = true;
    click(button, CPoint(5, 5));
    EXPECT_EQ(button.checkAtClick.size(), 1u);
    EXPECT_TRUE(parent.notes.empty());
    button.consume = false;
    click(button, CPoint(5, 5));
    EXPECT_EQ(parent.notes, (std::vector<Note> {command(9, BN_CLICKED)}));
}

class DrawnButton : public CButton {
public:
    std::vector<UINT> states;

    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        states.push_back(dis->itemState);
        dis->hDC->FillSolidRect(&dis->rcItem, RGB(0, 0, 255));
    }
};

TEST_F(ButtonTest, OwnerDrawnButtonsDrawThroughTheParentOrThemselves)
{
    // A plain owner-drawn button leaves the drawing to its parent.
    CButton plain;
    plain.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 60, 40), &parent, 21);
    plain.UpdateWindow();
    ASSERT_FALSE(parent.notes.empty());
    EXPECT_EQ(parent.notes.back().message, WM_DRAWITEM);
    EXPECT_EQ(parent.notes.back().id, 21);

    // One that draws itself gets the reflected request, with its pressed state, and the parent nothing.
    DrawnButton drawn;
    drawn.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(100, 10, 150, 40), &parent, 22);
    parent.notes.clear();
    drawn.UpdateWindow();
    press(drawn, CPoint(5, 5));
    ASSERT_GE(drawn.states.size(), 2u);
    EXPECT_EQ(drawn.states.front() & ODS_SELECTED, 0u);
    EXPECT_NE(drawn.states.back() & ODS_SELECTED, 0u);
    release(drawn, CPoint(5, 5));
    EXPECT_EQ(commandsFrom(22), (std::vector<Note> {command(22, BN_CLICKED)}));
    EXPECT_EQ(std::count_if(parent.notes.begin(), parent.notes.end(), [](const Note& n) { return n.id == 22 && n.message == WM_DRAWITEM; }), 0);
    EXPECT_EQ(host.host().grabScreen(CRect(110, 20, 111, 21)).pixelColor(0, 0), QColor(0, 0, 255));

    // A double click on an owner-drawn button is a notification of its own, not a press.
    parent.notes.clear();
    drawn.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    release(drawn, CPoint(5, 5));
    EXPECT_EQ(commandsFrom(22), (std::vector<Note> {command(22, BN_DOUBLECLICKED)}));
}

TEST_F(ButtonTest, RealClicksReachTheButtonAndDisabledOnesAreInert)
{
    testsupport::UiDriver ui(host);
    WatchedButton& box = add(BS_AUTOCHECKBOX, 7, CRect(10, 10, 100, 30), "复选框");
    ui.click(20, 20);
    EXPECT_EQ(box.GetCheck(), 1);
    EXPECT_EQ(parent.notes, (std::vector<Note> {command(7, BN_CLICKED)}));

    box.EnableWindow(FALSE);
    auto* look = nativeOf<QAbstractButton>(box);
    ASSERT_NE(look, nullptr);
    EXPECT_FALSE(look->isEnabled());
    ui.click(20, 20);
    EXPECT_EQ(box.GetCheck(), 1);
    EXPECT_EQ(parent.notes.size(), 1u);

    box.EnableWindow(TRUE);
    EXPECT_TRUE(look->isEnabled());
    EXPECT_TRUE(look->isChecked());
}

// Drawing a box to tick or a radio button asks for no drawing after it: a box that did kept the program
// repainting it for as long as it was shown, half a core with nothing happening on screen.
TEST_F(ButtonTest, ABoxToTickIsDrawnOnceAndThenRests)
{
    class CountingButton : public CButton {
    public:
        int paints { 0 };

    protected:
        LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_PAINT)
                ++paints;
            return CButton::DefWindowProc(message, wParam, lParam);
        }
    };
    for (const DWORD style : {DWORD(BS_AUTOCHECKBOX), DWORD(BS_AUTO3STATE), DWORD(BS_AUTORADIOBUTTON)}) {
        CountingButton box;
        box.Create("自动显示", WS_CHILD | WS_VISIBLE | style, CRect(10, 10, 120, 30), &parent, 7);
        box.SetCheck(BST_CHECKED);
        for (int k = 0; k < 5; ++k)
            host.pump();
        const int shown = box.paints;
        EXPECT_GT(shown, 0) << style;
        for (int k = 0; k < 20; ++k)
            host.pump();
        EXPECT_EQ(box.paints, shown) << style;
    }
}

}  // namespace
