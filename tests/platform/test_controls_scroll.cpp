// Scroll bars and trackbars: the codes of every user action, their positions and order, auto-repeat on
// the manual clock, NM_RELEASEDCAPTURE, and who moves the thumb.
#include "ControlFixture.h"

#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

using namespace controls_test;

// Where the style draws a part of a control's native look (client coordinates).
QStyleOptionSlider optionOf(QAbstractSlider* slider)
{
    // initFrom copies only what is common to widgets, such as rectangle, palette and state. The
    // style places arrows, channel and thumb from the slider fields, so these are copied one by
    // one.
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.subControls = QStyle::SC_All;
    opt.orientation = slider->orientation();
    opt.minimum = slider->minimum();
    opt.maximum = slider->maximum();
    // The position is where the thumb is drawn and the value is the number last committed; during
    // a drag without tracking the two differ.
    opt.sliderPosition = slider->sliderPosition();
    opt.sliderValue = slider->value();
    opt.singleStep = slider->singleStep();
    opt.pageStep = slider->pageStep();
    // Inversion and a right-to-left horizontal layout cancel each other out. A plain left-to-right
    // bar gives false != false, so its minimum is at the left.
    opt.upsideDown = slider->invertedAppearance() != (slider->orientation() == Qt::Horizontal && slider->layoutDirection() == Qt::RightToLeft);
    if (auto* s = qobject_cast<QSlider*>(slider)) {
        opt.tickPosition = s->tickPosition();
        opt.tickInterval = s->tickInterval();
        // Replaces the result above for a QSlider, whose vertical form has its minimum at the
        // bottom: upright and not inverted gives true. A QScrollBar keeps the earlier value.
        opt.upsideDown = s->orientation() == Qt::Horizontal ? s->invertedAppearance() : !s->invertedAppearance();
    }
    return opt;
}

// Asks the control's own style, so the tests need no fixed pixel places. Call it after range and
// position are set, and again once the thumb has moved, because the answer is a snapshot.
CPoint centreOf(QAbstractSlider* slider, QStyle::ComplexControl cc, QStyle::SubControl sc)
{
    const QStyleOptionSlider opt = optionOf(slider);
    const QRect r = slider->style()->subControlRect(cc, &opt, sc, slider);
    return CPoint(r.center().x(), r.center().y());
}

// Both controls are plain objects until a test calls Create on the one it needs.
class ScrollTest : public ControlTest {
protected:
    CScrollBar bar;
    CSliderCtrl slider;
};

TEST_F(ScrollTest, ScrollBarReportsEveryActionAndLeavesItsThumbToTheHandler)
{
    bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_LEFTALIGN, CRect(10, 10, 27, 310), &parent, 1004);
    // The range comes before the position, which is held inside it, and both come before centreOf,
    // because they decide where the thumb is drawn.
    bar.SetScrollRange(0, 50, TRUE);
    bar.SetScrollPos(20, TRUE);
    auto* look = nativeOf<QScrollBar>(bar);
    ASSERT_NE(look, nullptr);
    const CPoint up = centreOf(look, QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSubLine);
    const CPoint down = centreOf(look, QStyle::CC_ScrollBar, QStyle::SC_ScrollBarAddLine);
    const CPoint thumb = centreOf(look, QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSlider);
    // Halfway between an arrow's centre and the thumb's centre lies the channel on that side.
    const CPoint pageUp(thumb.x, (up.y + thumb.y) / 2);
    const CPoint pageDown(thumb.x, (thumb.y + down.y) / 2);
    struct Case {
        const char* name;
        CPoint at;
        std::vector<Note> notes;
    };
    // Every row ends with the SB_ENDSCROLL sent at the release. Only the thumb's row names a
    // position, the 20 set above.
    const Case cases[] = {
        {"up arrow", up, {vscroll(1004, SB_LINEUP), vscroll(1004, SB_ENDSCROLL)}},
        {"down arrow", down, {vscroll(1004, SB_LINEDOWN), vscroll(1004, SB_ENDSCROLL)}},
        {"channel above the thumb", pageUp, {vscroll(1004, SB_PAGEUP), vscroll(1004, SB_ENDSCROLL)}},
        {"channel below the thumb", pageDown, {vscroll(1004, SB_PAGEDOWN), vscroll(1004, SB_ENDSCROLL)}},
        {"thumb clicked in place", thumb, {vscroll(1004, SB_THUMBPOSITION, 20), vscroll(1004, SB_ENDSCROLL)}},
    };
    for (const Case& c : cases) {
        // Notes pile up in the parent, so they are emptied per case. The points measured once stay
        // good because the thumb never leaves 20.
        parent.notes.clear();
        click(bar, c.at);
        EXPECT_EQ(parent.notes, c.notes) << c.name;
        EXPECT_EQ(bar.GetScrollPos(), 20) << c.name;   // nobody handled the message: the thumb stays
    }

    // Dragging the thumb tracks positions, then reports the last one.
    parent.notes.clear();
    press(bar, thumb);
    // How far 60 pixels carry the thumb depends on the style, so the first position is only
    // required to exceed 20. The second move goes beyond the 300 pixel bar and is held to the
    // maximum, 50.
    move(bar, CPoint(thumb.x, thumb.y + 60));
    move(bar, CPoint(thumb.x, thumb.y + 400));
    release(bar, CPoint(thumb.x, thumb.y + 400));
    // Stops the test here on a wrong count, because the lines below index four notes. The press
    // itself adds none.
    ASSERT_EQ(parent.notes.size(), 4u);
    EXPECT_EQ(parent.notes[0].code, int(SB_THUMBTRACK));
    EXPECT_GT(parent.notes[0].pos, 20);
    EXPECT_EQ(parent.notes[1], vscroll(1004, SB_THUMBTRACK, 50));
    EXPECT_EQ(parent.notes[2], vscroll(1004, SB_THUMBPOSITION, 50));
    EXPECT_EQ(parent.notes[3], vscroll(1004, SB_ENDSCROLL));

    // Keys, and the end of scrolling at the key's release.
    parent.notes.clear();
    keyPress(bar, VK_END);
    keyPress(bar, VK_PRIOR);
    EXPECT_EQ(parent.notes, (std::vector<Note> {vscroll(1004, SB_BOTTOM), vscroll(1004, SB_ENDSCROLL),
                                                vscroll(1004, SB_PAGEUP), vscroll(1004, SB_ENDSCROLL)}));
}

TEST_F(ScrollTest, ScrollBarRepeatsWhileHeld)
{
    bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(10, 10, 310, 27), &parent, 1);
    bar.SetScrollRange(0, 50, TRUE);
    auto* look = nativeOf<QScrollBar>(bar);
    ASSERT_NE(look, nullptr);
    const CPoint right = centreOf(look, QStyle::CC_ScrollBar, QStyle::SC_ScrollBarAddLine);
    press(bar, right);
    EXPECT_EQ(parent.notes.size(), 1u);
    // The press reports one step at once and the first repeat is due after 400 ms, so 399 ms add
    // nothing. The next 101 ms bring two repeats, three notes in total.
    host.advance(399);
    EXPECT_EQ(parent.notes.size(), 1u);
    host.advance(1);
    host.advance(100);
    EXPECT_EQ(parent.notes.size(), 3u);
    move(bar, CPoint(right.x - 150, right.y));   // off the arrow: the repeat pauses
    host.advance(300);
    EXPECT_EQ(parent.notes.size(), 3u);
    // Released away from the arrow, the bar still sends SB_ENDSCROLL, and the 300 ms after it show
    // that the repeat has ended.
    release(bar, CPoint(right.x - 150, right.y));
    host.advance(300);
    // A horizontal bar uses the same codes as a vertical one: SB_LINEDOWN and SB_LINERIGHT are the
    // same number.
    EXPECT_EQ(parent.codes(), (std::vector<UINT> {SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}));
}

TEST_F(ScrollTest, ScrollInfoSetsRangePageAndPosition)
{
    bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(10, 10, 27, 210), &parent, 1);
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = 99;
    info.nPage = 10;
    // Lies past the end on purpose. With a page of 10 the last position is 99 - (10 - 1) = 90.
    info.nPos = 200;
    bar.SetScrollInfo(&info);
    EXPECT_EQ(bar.GetScrollPos(), 90);   // maximum - (page - 1)
    // Returns the position before the call, 90; the -5 itself is held to the minimum, 0.
    EXPECT_EQ(bar.SetScrollPos(-5), 90);
    EXPECT_EQ(bar.GetScrollPos(), 0);
    SCROLLINFO read;
    bar.GetScrollInfo(&read, SIF_ALL);
    EXPECT_EQ(read.nMax, 99);
    EXPECT_EQ(read.nPage, 10u);
}

TEST_F(ScrollTest, TrackbarMovesItselfAndReportsTheRelease)
{
    slider.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 310, 40), &parent, 1002);
    slider.SetRange(0, 10, FALSE);
    slider.SetPageSize(3);
    slider.SetTicFreq(10);
    slider.SetPos(5);
    // Setting range, page and position from code must not notify the parent; only the user's
    // actions do.
    EXPECT_TRUE(parent.notes.empty());
    auto* look = nativeOf<QSlider>(slider);
    ASSERT_NE(look, nullptr);
    const CPoint thumb = centreOf(look, QStyle::CC_Slider, QStyle::SC_SliderHandle);

    // Channel to the right of the thumb: a page, the end of the track, then the release.
    click(slider, CPoint(295, thumb.y));
    EXPECT_EQ(parent.notes, (std::vector<Note> {hscroll(1002, TB_PAGEDOWN), hscroll(1002, TB_ENDTRACK),
                                                notify(1002, NM_RELEASEDCAPTURE)}));
    EXPECT_EQ(slider.GetPos(), 8);

    // Dragging the thumb to the far left.
    parent.notes.clear();
    // Measured again because the thumb now stands at 8; a press at the old centre could land in
    // the channel.
    const CPoint moved = centreOf(look, QStyle::CC_Slider, QStyle::SC_SliderHandle);
    press(slider, moved);
    move(slider, CPoint(-100, moved.y));
    release(slider, CPoint(-100, moved.y));
    EXPECT_EQ(parent.notes, (std::vector<Note> {hscroll(1002, TB_THUMBTRACK, 0), hscroll(1002, TB_THUMBPOSITION, 0),
                                                hscroll(1002, TB_ENDTRACK), notify(1002, NM_RELEASEDCAPTURE)}));
    EXPECT_EQ(slider.GetPos(), 0);

    // Keys: a line, the end of the track at the release.
    parent.notes.clear();
    // From 0 a line goes to 1 and VK_END to 10. Keys take no mouse capture, so NM_RELEASEDCAPTURE
    // does not follow.
    keyPress(slider, VK_RIGHT);
    keyPress(slider, VK_END);
    EXPECT_EQ(parent.notes, (std::vector<Note> {hscroll(1002, TB_LINEDOWN), hscroll(1002, TB_ENDTRACK),
                                                hscroll(1002, TB_BOTTOM), hscroll(1002, TB_ENDTRACK)}));
    EXPECT_EQ(slider.GetPos(), 10);
}

TEST_F(ScrollTest, TrackbarPagesRepeatUntilTheThumbReachesThePointer)
{
    slider.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 310, 40), &parent, 1002);
    slider.SetRange(0, 100, FALSE);
    slider.SetPageSize(10);
    auto* look = nativeOf<QSlider>(slider);
    ASSERT_NE(look, nullptr);
    const CPoint thumb = centreOf(look, QStyle::CC_Slider, QStyle::SC_SliderHandle);
    // The track is 300 pixels wide for 0 to 100, so x 150 stands for a value near 50.
    press(slider, CPoint(150, thumb.y));
    host.advance(400);
    // Twenty more repeats of 10 would cover twice the range, so a trackbar that did not stop at
    // the pointer would end at 100.
    for (int i = 0; i < 20; ++i)
        host.advance(100);
    release(slider, CPoint(150, thumb.y));
    const int pos = slider.GetPos();
    // Pages move in tens and the style decides which value lies under a pixel, hence a span around
    // 50 instead of one number.
    EXPECT_GE(pos, 40);
    EXPECT_LE(pos, 60);
    EXPECT_EQ(parent.notes.back(), notify(1002, NM_RELEASEDCAPTURE));
}

// Keeps the release notice for itself by answering TRUE, so that the parent doesn't receive it.
class QuietSlider : public CSliderCtrl {
public:
    int released { 0 };

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // The message is tested first because lParam points to an NMHDR only for WM_NOTIFY.
        if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == NM_RELEASEDCAPTURE) {
            ++released;
            *pResult = 0;
            return TRUE;
        }
        return CSliderCtrl::OnChildNotify(message, wParam, lParam, pResult);
    }
};

TEST_F(ScrollTest, ConsumedReleaseStaysWithTheTrackbar)
{
    QuietSlider quiet;
    quiet.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 310, 40), &parent, 3);
    click(quiet, CPoint(290, 15));
    EXPECT_EQ(quiet.released, 1);
    // The scroll codes still reach the parent; only the consumed release is absent from its list.
    EXPECT_EQ(parent.codes(), (std::vector<UINT> {TB_PAGEDOWN, TB_ENDTRACK}));
}

}  // namespace
