// Kit behaviour the questions 3381 to 3461 rely on: a control reports to its judge only while its own frame
// is shown (a scroll bar's closing report after an accepted move judges nothing on the next frame, typing
// cannot reach a hidden frame's box), a selection overlay retried leaves one overlay, not a pile, and a drag
// whose capture is taken away ends there.
#include "KitArchive.h"
#include "QuestionFixture.h"

#include "CQuestion.h"
#include "EditEx.h"
#include "ScrollBarEx.h"
#include "TransWnd.h"

#include <algorithm>
#include <functional>

namespace {

using namespace kit;

// Plays a small generated question whose frames each test describes in a lambda. The factory's
// creator takes no arguments, so play() leaves the lambda in a static before start() makes the
// question, and SetupFrame runs it for the frame being set up. The tests then drive mouse and
// keyboard through m_ui and read the outcome from m_nCurFrame and the rows of tb_op_tm_detail. The
// using declarations make the kit's members callable from those lambdas and tests.
class CFrameBoundQuestion : public CQuestion {
public:
    static inline std::function<void(CFrameBoundQuestion&, int)> s_cases;

    void SetupFrame(int n) override
    {
        // BeginFrame runs even when no cases are set; the second test matters because calling an
        // empty std::function throws std::bad_function_call.
        if (BeginFrame(n) && s_cases)
            s_cases(*this, n);
    }
    using CQuestion::dragImage;
    using CQuestion::edit;
    using CQuestion::m_bDragging;
    using CQuestion::hotSpot;
    using CQuestion::judgeChange;
    using CQuestion::judgeScroll;
    using CQuestion::onLeftDown;
    using CQuestion::scrollBar;
    using CQuestion::selectArea;
};

class FrameBoundKitTest : public QuestionTest {
protected:
    void SetUp() override
    {
        QuestionTest::SetUp();
        m_number = kitarchive::kTestQuestionNumber;
        CQuestionFactory::Register(m_number, [] { return static_cast<CFrameMgr*>(new CFrameBoundQuestion); });
        // Three frames of one method each, a hot spot (100, 100)-(200, 150) on each.
        ASSERT_TRUE(kitarchive::write(m_folder + "/dat/tmdb/" + std::to_string(m_number) + ".dat", 3, 1,
                                      {{"bk_drag.jpg", 40, 30}}));
    }
    void TearDown() override
    {
        QuestionTest::TearDown();
        CQuestionFactory::Unregister(m_number);
        // The static outlives the fixture, so without this the lambda would stay in place until
        // the next play() replaced it.
        CFrameBoundQuestion::s_cases = nullptr;
    }

    CFrameBoundQuestion& play(std::function<void(CFrameBoundQuestion&, int)> cases)
    {
        CFrameBoundQuestion::s_cases = std::move(cases);
        // The unchecked cast holds only because SetUp registered a creator of CFrameBoundQuestion
        // under this number.
        return static_cast<CFrameBoundQuestion&>(start(m_number));
    }
    std::int64_t rowsOfFrame(int frame) const
    {
        return countRows("select count(*) as n from tb_op_tm_detail where f_fmindex = " + std::to_string(frame));
    }

    int m_number { 0 };
};

TEST_F(FrameBoundKitTest, AScrollBarMovedToItsEndByItsArrowJudgesOnceAndNotAgainOnTheNextFrame)
{
    // Static so that the captureless lambda can set it and the test body can read it, even after
    // frame 1 has given way to frame 2.
    static CScrollBarEx* bar = nullptr;
    CFrameBoundQuestion& question = play([](CFrameBoundQuestion& q, int n) {
        if (n == 1) {
            bar = q.scrollBar(CRect(300, 100, 317, 300), 50, 0);
            q.judgeScroll(bar, next(1), scrollAtLeast(bar, 50));
        }
    });
    // From 0 at one line a click, 49 clicks leave the bar at 49, one short of what
    // scrollAtLeast(bar, 50) asks; the fiftieth meets it.
    for (int k = 0; k < 49; ++k)
        m_ui.click(onScreen({308, 295}));  // the bottom arrow: one line down each
    EXPECT_EQ(question.m_nCurFrame, 1) << "at 49";
    m_ui.click(onScreen({308, 295}));
    EXPECT_EQ(bar->GetScrollPos(), 50) << "the arrow reaches the range's end";
    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_EQ(rowsOfFrame(1), 1);
    EXPECT_EQ(rowsOfFrame(2), 0) << "the bar's closing report came while frame 2 was shown";
}

TEST_F(FrameBoundKitTest, AHiddenFramesBoxJudgesNothingWhenItsTextChanges)
{
    static CEditEx* box = nullptr;
    CFrameBoundQuestion& question = play([](CFrameBoundQuestion& q, int n) {
        if (n == 1) {
            box = q.edit(CRect(300, 300, 400, 320), "");
            q.judgeChange(box, next(1), textIs(box, {"ab"}));
            // A second way off frame 1 that leaves the box's own judge unmet: the click at (150,
            // 120) falls inside the hot spot.
            q.onLeftDown(q.hotSpot(0, 1));
        }
    });
    box->SetFocus();
    m_ui.click(onScreen({150, 120}));
    ASSERT_EQ(question.m_nCurFrame, 2);
    m_ui.type("ab");
    // Setting the text needs no keyboard focus, so this gives the hidden box exactly the text its
    // judge wants even if the typing went elsewhere.
    box->SetWindowText("ab");
    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_EQ(rowsOfFrame(2), 0);
}

TEST_F(FrameBoundKitTest, RetriedSelectionsLeaveOneOverlay)
{
    CFrameBoundQuestion& question = play([](CFrameBoundQuestion& q, int n) {
        if (n == 1)
            q.selectArea({.anchor = {200, 200}, .overlayTarget = {400, 300}, .end = square({400, 300}, 30),
                          .outcome = next(1)});
    });
    const auto overlays = [&question] {
        return std::count_if(question.m_arWindows.begin(), question.m_arWindows.end(),
                             [](CWnd* window) { return dynamic_cast<CTransWnd*>(window) != nullptr; });
    };
    for (int k = 0; k < 3; ++k) {
        // The release at (300, 250) is 100 across and 50 up from the target (400, 300), beyond the
        // 30 given to square(), so each of these drags misses.
        m_ui.drag(onScreen({210, 210}), onScreen({300, 250}));
        m_ui.advance(600);
        EXPECT_EQ(overlays(), 1) << "after retry " << k + 1;
    }
    m_ui.drag(onScreen({210, 210}), onScreen({400, 300}));
    EXPECT_EQ(question.m_nCurFrame, 2) << "the latest overlay still judges";
    EXPECT_EQ(rowsOfFrame(1), 1);
}

TEST_F(FrameBoundKitTest, ADragWhoseCaptureIsTakenAwayEndsWithoutADrop)
{
    CFrameBoundQuestion& question = play([](CFrameBoundQuestion& q, int n) {
        if (n == 1)
            q.dragImage({.size = {40, 30}, .source = range(300, 360, 300, 360), .drop = range(500, 600, 300, 400),
                         .outcome = next(1)});
    });
    // The press lies in the source area and the later release at (550, 350) in the drop area, so
    // only the lost capture keeps that release from counting as a drop.
    m_ui.press(onScreen({330, 330}));
    ASSERT_EQ(question.m_bDragging, 1);
    // Windows tells the window losing the capture with WM_CAPTURECHANGED, so the drag can end here
    // with the button still down.
    ReleaseCapture();
    EXPECT_EQ(question.m_bDragging, 0);
    m_ui.release(onScreen({550, 350}));
    EXPECT_EQ(question.m_nCurFrame, 1) << "the button came up after the drag had ended";
    m_ui.advance(600);
    m_ui.drag(onScreen({330, 330}), onScreen({550, 350}));
    EXPECT_EQ(question.m_nCurFrame, 2) << "a new drag still drops";
}

}  // namespace
