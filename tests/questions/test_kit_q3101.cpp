// Questions 3101 to 3148 on the real classes and their course-build archives, through real input: a menu
// that opens only while a box holds its text, the selection overlay laid over the whole frame and replaced
// by each new press, the organizer's menu placement, key judges that record once per press (also from a
// focused box), a double click that never also presses on the frame it leads to, units typed with and
// without a blank, either of two boxes, and the clip arrow drawn down to its trigger rectangle.
#include "QuestionFixture.h"

#include "ButtonST.h"
#include "CQuestion.h"
#include "EditEx.h"
#include "Figure.h"
#include "PopupColor.h"
#include "PopupsApplyToObject.h"
#include "TransWnd.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Plays built questions through simulated mouse and keyboard input and checks what a learner's
// action leaves behind: the frame shown, the rows of tb_op_tm_detail and the windows on screen.
// Each test begins with open, takes points in client coordinates of g_pCurFrame, converts them for
// the input driver and lets time pass before it looks. The running question is shared through the
// globals g_pCurTM and g_pCurFrame, so a test that loops over questions must delete the old one
// and clear both before it opens the next.
class Questions3101 : public QuestionTest {
protected:
    // The question started on frame 1, then shown on `frame`.
    CQuestion& open(int number, int frame = 1)
    {
        EXPECT_TRUE(installBuiltArchive(number)) << number;
        addRecord(number);
        auto* question = dynamic_cast<CQuestion*>(&start(number));
        // ASSERT macros need a function that returns void, and this one returns a reference, so a
        // question of another type ends the test with an exception.
        if (!question)
            throw std::runtime_error("not written on the kit");
        // Frame 1 stays as start displayed it; showing it again would set it up a second time.
        if (frame != 1)
            question->ShowFrame(frame);
        return *question;
    }

    // The query does not filter by question. A test over several questions must compare with an
    // earlier count or use frames that do not overlap.
    std::int64_t records(int frame, int method) const
    {
        return countRows("select count(*) as n from tb_op_tm_detail where f_fmindex = " + std::to_string(frame) +
                         " and f_method = " + std::to_string(method));
    }
    std::int64_t allRecords() const { return countRows("select count(*) as n from tb_op_tm_detail"); }

    // The window of class T on the frame now shown whose rectangle holds the client point.
    template <class T>
    T* at(CPoint client) const
    {
        return m_ui.find<T>([client](T& window) {
            if (!window.IsWindowVisible())
                return false;
            CRect rect;
            window.GetWindowRect(&rect);
            g_pCurFrame->ScreenToClient(&rect);
            // PtInRect counts the left and top edges as inside, but not the right and bottom ones.
            return rect.PtInRect(client) != FALSE;
        });
    }

    // A box's text replaced as a learner replaces it: a click into it, everything selected, the new text.
    void retype(CPoint box, const std::string& text)
    {
        // The click gives the box the focus; without it the keys would go to whichever window had
        // the focus before.
        m_ui.click(onScreen(box));
        m_ui.keyCombo({VK_CONTROL, 'A'});
        m_ui.key(VK_DELETE);
        m_ui.type(text);
        m_ui.advance(600);
    }

    void click(CPoint client)
    {
        m_ui.click(onScreen(client));
        // Lets the double-click time run out, so that two clicks on one spot stay two single
        // presses.
        m_ui.advance(600);
    }

    static CRect clientRect(const CWnd& window)
    {
        CRect rect;
        window.GetWindowRect(&rect);
        g_pCurFrame->ScreenToClient(&rect);
        return rect;
    }
};

TEST_F(Questions3101, ThePaletteOpensFromTheColourButtonOnlyWhileTheSizeReadsExactly150)
{
    open(3102, 3);
    CPopPPT07Color* palette = g_pfnGetPopPPT07Color();
    ASSERT_NE(palette, nullptr);
    CButtonST* colour = at<CButtonST>({400, 395});
    ASSERT_NE(colour, nullptr);
    const CRect drawn = clientRect(*colour);
    // Both opposite corners lying inside an upright rectangle means that everything between them
    // does too.
    EXPECT_TRUE(drawn.PtInRect({387, 385}) && drawn.PtInRect({427, 408}))
        << "the button covers its trigger rectangle, so no click beside it skips the size";
    struct Case {
        const char* size;
        bool opens;
    } const cases[] = {{"100", false}, {"150 ", false}, {" 150", false}, {"150%", false}, {"1500", false}, {"150", true}};
    // The one accepted size comes last, so a palette it leaves open cannot blur the result of a
    // refused one.
    for (const Case& c : cases) {
        retype({436, 371}, c.size);
        click({400, 395});
        EXPECT_EQ(palette->m_pPanel->IsWindowVisible() != FALSE, c.opens) << '"' << c.size << '"';
    }
    // The palette starts at y 409, one pixel below the trigger corner (427, 408) checked above,
    // and shares its left edge, 387.
    EXPECT_EQ(clientRect(*palette->m_pPanel).TopLeft(), CPoint(387, 409));
    EXPECT_EQ(allRecords(), 0);
}

TEST_F(Questions3101, ABandReleasedPastItsOverlayStillRecordsAndEachPressReplacesTheLast)
{
    CQuestion& question = open(3112);
    // Counts in the question's own window list, so a freed overlay must have left that list as
    // well.
    auto overlays = [&question] {
        return std::count_if(question.m_arWindows.begin(), question.m_arWindows.end(),
                             [](CWnd* w) { return dynamic_cast<CTransWnd*>(w) != nullptr; });
    };
    // Released on the target itself, so only the press can be what fails: 466 - 415 = 51, while
    // the next drags start at 465, which is 50 away, and do get an overlay.
    m_ui.drag(onScreen({466, 273}), onScreen({783, 411}));
    m_ui.advance(600);
    EXPECT_EQ(overlays(), 0) << "51 pixels right of the anchor";
    // Three failed tries in a row make leftovers show: the count would be 3 if a press kept the
    // older overlays.
    for (int retry = 0; retry < 3; ++retry) {
        m_ui.drag(onScreen({465, 323}), onScreen({600, 300}));
        m_ui.advance(600);
    }
    EXPECT_EQ(question.m_nCurFrame, 1) << "released far from the target";
    EXPECT_EQ(overlays(), 1) << "each press freed the overlay before it";
    // Both 50 from the target; x 833 lies past the 800 pixels the overlay covers, but the band holds the
    // mouse until the release.
    m_ui.drag(onScreen({415, 273}), onScreen({833, 461}));
    m_ui.advance(600);
    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_EQ(records(1, 1), 1);
    EXPECT_LE(overlays(), 1);
}

TEST_F(Questions3101, TheClipMenuOpensAtTheCursorOnlyInsideTheArrowsRectangle)
{
    open(3122, 4);
    CPopPPTJjglq* menu = g_pfnGetPopPPTJjglq();
    ASSERT_NE(menu, nullptr);
    for (const CPoint outside : {CPoint(445, 100), CPoint(430, 161)}) {
        m_ui.rclick(onScreen(outside));
        m_ui.advance(600);
        EXPECT_FALSE(menu->m_pPanel->IsWindowVisible()) << outside.x << ',' << outside.y;
    }
    m_ui.rclick(onScreen({444, 150}));
    m_ui.advance(600);
    ASSERT_TRUE(menu->m_pPanel->IsWindowVisible());
    const CRect placed = clientRect(*menu->m_pPanel);
    // The size is read from the open menu, so the expectation follows it. A menu 200 wide and 460
    // high would keep x 444, as 644 is within 1021, but go up to y -310, as 150 + 460 = 610
    // exceeds 599.
    const CPoint expected(444 + placed.Width() > 1021 ? 444 - placed.Width() : 444,
                          150 + placed.Height() > 599 ? 150 - placed.Height() : 150);
    EXPECT_EQ(placed.TopLeft(), expected) << "kept to 1021 pixels, upward past the bottom";
    EXPECT_EQ(allRecords(), 0);
}

TEST_F(Questions3101, OneKeyPressRecordsOnceOnItsOwnFrameAlone)
{
    struct Case {
        int number;
        int frame;
        UINT key;
        int landsOn;
    } const cases[] = {
        {3114, 4, VK_TAB, 4},     // Tab belongs to frame 5
        {3114, 5, VK_TAB, 6},
        {3145, 3, VK_DELETE, 4},
        {3145, 2, VK_DELETE, 2},
        {3122, 4, VK_DELETE, 5},
    };
    for (const Case& c : cases) {
        CQuestion& question = open(c.number, c.frame);
        // Taken after the question is open, so that only rows written by this key press are
        // counted.
        const std::int64_t before = allRecords();
        m_ui.key(c.key);
        m_ui.advance(600);
        EXPECT_EQ(question.m_nCurFrame, c.landsOn) << c.number << " frame " << c.frame;
        EXPECT_EQ(allRecords() - before, c.landsOn == c.frame ? 0 : 1) << c.number << " frame " << c.frame;
        // Ends this case's question and clears both globals, so that no pointer to it is left when
        // the next case starts.
        delete g_pCurTM;
        g_pCurTM = nullptr;
        g_pCurFrame = nullptr;
    }
}

TEST_F(Questions3101, EnterInAFocusedBoxReachesTheKeyJudgeWithTheTextAsTyped)
{
    CQuestion& question = open(3129, 5);
    retype({970, 115}, "24 厘米 ");
    m_ui.key(VK_RETURN);
    m_ui.advance(600);
    EXPECT_EQ(question.m_nCurFrame, 5) << "a trailing blank";
    retype({970, 115}, "24厘米");
    m_ui.key(VK_RETURN);
    m_ui.advance(600);
    EXPECT_EQ(question.m_nCurFrame, 6);
    // Exactly one row also shows that the refused Enter before it recorded nothing under this
    // method.
    EXPECT_EQ(records(5, 1), 1);
}

TEST_F(Questions3101, ADoubleClickReachesOnlyTheDoubleClickRuleOfItsFrame)
{
    // Each double click's spot lies inside the hot spot the next frame waits a press on.
    struct Case {
        int number;
        int frame;
    } const cases[] = {{3128, 2}, {3134, 3}};
    for (const Case& c : cases) {
        CQuestion& question = open(c.number, c.frame);
        // The spot is read from the frame's first hot spot instead of being written as numbers;
        // at(0) throws if the frame has none.
        const CRect spot = g_pCurFrame->m_arHotSpots.at(0)->m_rect;
        m_ui.dblclick(onScreen(spot.CenterPoint()));
        m_ui.advance(600);
        EXPECT_EQ(question.m_nCurFrame, c.frame + 1) << c.number;
        // The count spans questions, but the first case looks at frames 2 and 3 and expects a row
        // on 2 alone, so the second can still expect exactly one on frame 3.
        EXPECT_EQ(records(c.frame, 1), 1) << c.number;
        EXPECT_EQ(records(c.frame + 1, 1), 0) << c.number << ": the double click also pressed on the next frame";
        delete g_pCurTM;
        g_pCurTM = nullptr;
        g_pCurFrame = nullptr;
    }
}

TEST_F(Questions3101, DialogFieldsAreJudgedAtTheConfirmingClickWithOrWithoutABlankBeforeTheUnit)
{
    // One blank before the unit passes ("4 磅"), two do not ("8  磅"), and neither does a blank
    // after a bare number ("3 "). In 3130 "180%" in the second box is enough, while "180" without
    // its sign is refused.
    struct Case {
        int number;
        int frame;
        std::vector<std::pair<CPoint, const char*>> fields;
        CPoint confirm;
        bool accepted;
    } const cases[] = {
        {3113, 2, {{{378, 342}, "8磅"}, {{378, 363}, "4 磅"}}, {657, 411}, true},
        {3113, 2, {{{378, 342}, "8 磅"}, {{378, 363}, "0 磅"}}, {657, 411}, false},
        {3113, 2, {{{378, 342}, "8  磅"}, {{378, 363}, "4磅"}}, {657, 411}, false},
        {3116, 3, {{{508, 274}, "3"}, {{514, 295}, "1 厘米"}}, {475, 319}, true},
        {3116, 3, {{{508, 274}, "3 "}, {{514, 295}, "1厘米"}}, {475, 319}, false},
        {3130, 2, {{{466, 230}, "100%"}, {{605, 230}, "180%"}}, {626, 479}, true},  // either box will do
        {3130, 2, {{{466, 230}, "180"}, {{605, 230}, "100%"}}, {626, 479}, false},
        {3133, 3, {{{467, 164}, "0厘米"}, {{467, 191}, "7.3厘米"}}, {626, 479}, false},
    };
    for (const Case& c : cases) {
        CQuestion& question = open(c.number, c.frame);
        for (const auto& [box, text] : c.fields)
            retype(box, text);
        EXPECT_EQ(question.m_nCurFrame, c.frame) << c.number << ": nothing is judged while typing";
        click(c.confirm);
        EXPECT_EQ(question.m_nCurFrame, c.accepted ? c.frame + 1 : c.frame) << c.number << ' ' << c.fields[0].second;
        delete g_pCurTM;
        g_pCurTM = nullptr;
        g_pCurFrame = nullptr;
    }
}

TEST_F(Questions3101, TheClipArrowReachesItsTriggerRectangleAndOpensTheMenuOnlyInside)
{
    open(3125, 4);
    CPopPPTJjglq* menu = g_pfnGetPopPPTJjglq();
    ASSERT_NE(menu, nullptr);
    CButtonST* arrow = at<CButtonST>({905, 335});
    ASSERT_NE(arrow, nullptr);
    // The bottom of a rectangle is exclusive, so 357 means that the pixel row 356 is still
    // covered.
    EXPECT_GE(clientRect(*arrow).bottom, 357) << "drawn down into y 356..433";
    click({905, 340});
    EXPECT_FALSE(menu->m_pPanel->IsWindowVisible()) << "above y 356";
    click({905, 360});
    ASSERT_TRUE(menu->m_pPanel->IsWindowVisible());
    // The menu has a fixed place here: the click was at (905, 360), yet it opens at (785, 430).
    EXPECT_EQ(clientRect(*menu->m_pPanel).TopLeft(), CPoint(785, 430));
    EXPECT_EQ(allRecords(), 0);
}

}  // namespace

namespace {

TEST_F(Questions3101, ADragWhoseCaptureIsTakenAwayEndsUnansweredAndMayStartAgain)
{
    CQuestion& question = open(3135);
    m_ui.press(onScreen({600, 180}));
    m_ui.moveTo(onScreen({500, 300}));
    ASSERT_EQ(CWnd::GetCapture(), g_pCurFrame) << "the drag holds the mouse";
    // Takes the capture away without a button release, so the frame has to notice the loss by
    // itself.
    ReleaseCapture();  // as when another window takes the mouse before the button comes up
    m_ui.release(onScreen({500, 300}));
    m_ui.advance(600);
    EXPECT_EQ(question.m_nCurFrame, 1) << "the release came after the drag had ended";
    // The same two points as before now count, which shows that the lost capture alone made the
    // first try fail.
    m_ui.drag(onScreen({600, 180}), onScreen({500, 300}));
    m_ui.advance(600);
    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_EQ(records(1, 1), 1);
}

TEST_F(Questions3101, TheOrganizersSingleClickOpensTheCollectionOnItsRowOfTheListAfterTheDoubleClickTime)
{
    CQuestion& question = open(3122, 2);
    // The point at x 331 misses by a single pixel, since 330 at the same height is taken below.
    for (const CPoint off : {CPoint(163, 256), CPoint(331, 256), CPoint(600, 256)}) {
        m_ui.click(onScreen(off));
        m_ui.advance(600);
        EXPECT_EQ(question.m_nCurFrame, 2) << "off the row of the list at " << off.x;
    }
    // Clicked directly, not through the click helper, whose built-in wait would hide the moment
    // before the judgement.
    m_ui.click(onScreen({330, 256}));
    EXPECT_EQ(question.m_nCurFrame, 2) << "judged only once the double-click time has passed";
    m_ui.advance(600);
    EXPECT_EQ(question.m_nCurFrame, 3);
    EXPECT_EQ(records(2, 2), 1);
}

}  // namespace
