// Question 3434 from its course-build archive: one hot-spot click on frame 1, played through real input
// and through its demonstration.
#include "DemoPlayer.h"
#include "QuestionFixture.h"

#include "Figure.h"
// Demonstrations open hint windows, which show pages.
#include "support/HtmlEngineAtStart.h"

namespace {

constexpr int kNumber = 3434;

// Each test runs the same road: the archive is installed, addRecord puts the learner's record in
// place, start opens the question on frame 1, and input goes through m_ui at the hot spot that
// target() reads. Results are then read from the frame number, the record, the two database tables
// and the method file.
class Question3434 : public QuestionTest {
protected:
    void SetUp() override
    {
        QuestionTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // question that was not installed.
        ASSERT_TRUE(installBuiltArchive(kNumber)) << "the course build makes dat/tmdb/3434.dat";
    }

    // The archive's first hot spot of frame 1, where the judge looks.
    static CRect target(CFrameMgr& question)
    {
        // m_arFrames counts from 0 while m_nCurFrame counts from 1, so element 0 is frame 1.
        const auto& spots = question.m_arFrames.at(0)->m_pFrame->m_arHotSpots;
        // ASSERT_FALSE cannot stand in a function that returns a value, so this check lets the
        // code run on and the next line must handle the empty list itself.
        EXPECT_FALSE(spots.empty());
        return spots.empty() ? CRect() : spots[0]->m_rect;
    }
};

TEST_F(Question3434, ClicksOutsideTheHotSpotAndOtherInputChangeNothing)
{
    addRecord(kNumber);
    CFrameMgr& question = start(kNumber);
    ASSERT_EQ(question.m_nFrameCount, 2);
    const CRect spot = target(question);
    // A CRect leaves out its right and bottom edges: with left 100 and right 200 it covers x 100
    // to 199, so a click at spot.right already misses.
    struct Case {
        const char* name;
        std::function<void()> act;
    } const cases[] = {
        {"left of the rectangle", [&] { m_ui.click(onScreen({spot.left - 1, spot.top + 5})); }},
        {"on the right edge", [&] { m_ui.click(onScreen({spot.right, spot.top + 5})); }},
        {"on the bottom edge", [&] { m_ui.click(onScreen({spot.left + 5, spot.bottom})); }},
        {"right click inside", [&] { m_ui.rclick(onScreen({spot.left + 5, spot.top + 5})); }},
        {"keys", [&] {
             m_ui.key(VK_RETURN);
             m_ui.key(VK_DELETE);
             m_ui.keyCombo({VK_CONTROL, 'S'});
         }},
    };
    for (const Case& c : cases) {
        c.act();
        m_ui.advance(600);  // past the double-click time, so the next press is a press again
        // The cases share one question, so a case that moved it on would make the later ones fail
        // too.
        EXPECT_EQ(question.m_nCurFrame, 1) << c.name;
    }
    EXPECT_EQ(countRows("select count(*) as n from tb_op_tm_detail"), 0);
    EXPECT_EQ(read(g_strSkin + "/tm3434method.dat"), "");
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(Question3434, AClickInsideTheHotSpotRecordsMethodOneAndCompletesTheQuestion)
{
    CTM& record = addRecord(kNumber);
    CFrameMgr& question = start(kNumber);
    // Checked before the click, so that the status of 2 afterwards can only come from it.
    EXPECT_EQ(record.m_nStatus, -1);
    const CRect spot = target(question);
    // The left and top edges count as inside.
    m_ui.click(onScreen({spot.left, spot.top}));

    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_EQ(record.m_nStatus, 2) << "the only method of the only step is used";
    EXPECT_EQ(record.m_nPracticeCount, 1);
    EXPECT_EQ(countRows("select count(*) as n from tb_op_tm_detail where f_id = 3434 and f_fmindex = 1 and "
                        "f_method = 1 and f_userid = 'learner'"),
              1);
    EXPECT_EQ(countRows("select count(*) as n from tb_st_tmmethod where f_id = 3434 and f_method = 1"), 1);
    EXPECT_EQ(read(g_strSkin + "/tm3434method.dat"), "<kmid:1><tmid:3434><fmindex:1><method:1>\r\n");
    m_host.pump();
    EXPECT_EQ(m_stage.m_nFinished, 1);

    // Frame 2 is the last: clicks there, even where frame 1's hot spot was, do nothing more.
    m_ui.advance(600);
    m_ui.click(onScreen({spot.left + 5, spot.top + 5}));
    m_host.pump();
    EXPECT_EQ(question.m_nCurFrame, 2);
    // This count has no filter, so an extra row for another frame or method would show as well.
    EXPECT_EQ(countRows("select count(*) as n from tb_op_tm_detail"), 1);
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(Question3434, TheQuestionFreesEverythingItBuilt)
{
    addRecord(kNumber);
    CFrameMgr& question = start(kNumber);
    m_ui.click(onScreen(target(question).TopLeft()));
    ASSERT_EQ(question.m_nCurFrame, 2);
    // The handles are copied before the delete, because IsWindow can still be asked about an old
    // handle when its CWnd is gone.
    std::vector<HWND> windows;
    for (CWnd* window : question.m_arWindows)
        windows.push_back(window->m_hWnd);
    // With an empty list the loop below would pass without checking a window.
    ASSERT_FALSE(windows.empty());
    delete g_pCurTM;
    // Deleting leaves the pointer's value as it was, so both globals are cleared before other code
    // can follow them.
    g_pCurTM = nullptr;
    g_pCurFrame = nullptr;
    for (HWND hwnd : windows)
        EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(m_ui.find<CFrame>());
}

TEST_F(Question3434, TheDemonstrationSolvesItWithoutRecording)
{
    CTM& record = addRecord(kNumber);
    CFrameMgr& question = start(kNumber, true);
    demo::play(m_host, question);
    // Frames count from 1, so the last frame's number equals the frame count, here 2.
    EXPECT_EQ(question.m_nCurFrame, question.m_nFrameCount);
    EXPECT_EQ(question.m_bDemo, 0) << "the demonstration ends on the last frame";
    EXPECT_EQ(countRows("select count(*) as n from tb_op_tm_detail"), 0);
    EXPECT_EQ(record.m_nPracticeCount, 0);
}

}  // namespace
