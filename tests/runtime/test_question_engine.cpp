// The question engine: factory and frame script, stepping through frames, study status, methods, hot
// spots, click modes and key routing.
#include "EngineFixture.h"

// Demonstrations and hint mode open hint windows, which show pages.
#include "support/HtmlEngineAtStart.h"

#include "BkDialog.h"
#include "Figure.h"
#include "FinishDlg.h"
#include "FrameInfo.h"
#include "HelpLine.h"
#include "InstanceGetter.h"
#include "Input.h"
#include "RecEvent.h"

#include <cstdlib>
#include <ctime>

namespace {

// ---- factory and frame script ----

TEST_F(EngineTest, NumbersWithoutAClassGiveNoQuestion)
{
    // A live question is made current before each call, so the null pointer afterwards shows that
    // the factory cleared it. The factory drops the pointer without deleting the question, which
    // is why a unique_ptr can own it through all the rounds.
    auto previous = std::make_unique<CTestQuestion>();
    for (const int number : {3435, 3440, 3000, 3462, 0, 3002}) {
        g_pCurTM = previous.get();  // the factory clears it even when it makes nothing
        EXPECT_EQ(CreateQuestion(&m_stage, 0, 2, 1, number), nullptr) << number;
        EXPECT_EQ(g_pCurTM, nullptr) << number;
    }
    // These numbers are refused at registration itself. 0 and 3002 from the loop above are left
    // out, because for them the test only shows that no question is made.
    for (const int number : {3435, 3440, 3000, 3462}) {
        ASSERT_NE(number, CQuestionFactory::kBenchmarkNumber);
        EXPECT_FALSE(CQuestionFactory::Register(number, [] { return static_cast<CFrameMgr*>(new CTestQuestion); }));
    }
    EXPECT_FALSE(CQuestionFactory::Register(kNumber, [] { return static_cast<CFrameMgr*>(new CTestQuestion); }))
        << "a number is registered once";
    EXPECT_TRUE(recordedMessages().empty());
}

TEST_F(EngineTest, FramesEndAtTheFirstMissingBackgroundAndAtThirty)
{
    // An empty image list means that each scripted frame gets its image. The case without any
    // usable image therefore has to name an unrelated file, other.jpg, instead of leaving the list
    // empty.
    struct Case {
        const char* name;
        int scripted;
        std::vector<std::string> images;
        int frames;
    } const cases[] = {
        {"all five images", 5, {"f1.jpg", "F2.JPG", "f3.jpg", "f4.jpg", "f5.jpg"}, 5},
        {"image of frame 3 missing", 5, {"f1.jpg", "f2.jpg", "f4.jpg", "f5.jpg"}, 2},
        {"thirty-one frames", 31, {}, 30},  // small images: only the count matters
        {"no image at all", 2, {"other.jpg"}, 0},
    };
    m_imageSize = QSize(16, 16);
    for (const Case& c : cases) {
        // The image list is copied because the case is const and an empty list is filled in below.
        std::vector<std::string> script, images = c.images;
        for (int j = 1; j <= c.scripted; ++j)
            script.push_back("backG_" + std::to_string(j) + "=f" + std::to_string(j) + ".jpg");
        if (images.empty())
            for (int j = 1; j <= c.scripted; ++j)
                images.push_back("f" + std::to_string(j) + ".jpg");
        writeArchive(script, images);
        CTestQuestion& question = create();
        EXPECT_EQ(question.m_nFrameCount, c.frames) << c.name;
        EXPECT_EQ(int(question.m_arFrames.size()), c.frames) << c.name;
        // Building a question logs one set-up call with 0. The calls with a frame's own number
        // follow only when that frame is first shown, as the stepping tests further down check.
        EXPECT_EQ(question.m_setups, std::vector<int> {0}) << c.name;
        for (int j = 1; j <= c.frames; ++j) {
            EXPECT_EQ(frameInfo(question, j).m_nFrame, j);
            EXPECT_EQ(frameInfo(question, j).m_bInited, 0);
            EXPECT_FALSE(frameWindow(question, j).IsWindowVisible());
        }
        // Each case ends its own question, since making the next one only clears the global
        // pointer and would leave this one allocated.
        delete g_pCurTM;
        g_pCurTM = nullptr;
    }
}

TEST_F(EngineTest, FrameScriptFillsTheFrameRecords)
{
    // In a focus line each figure stands between angle brackets as colour and name, a count of
    // numbers, then the numbers; the stray x between the two figures is skipped. A count of 4
    // gives a rectangle, here left 10, top 20, right 110, bottom 60. A count of 6 gives a polyline
    // of x,y pairs.
    writeFrames(2, {
                       "BGPos_1=5,6",
                       "VGPos_1=7,8",  // not read: frame 1 has no second image
                       "ViceG_2=f1.jpg",
                       "VGPos_2=30,40",
                       "focus_1=<(255,0,0)按钮,4,10,20,110,60>x<(0,0,255)线,6,0,0,50,0,50,40>",
                       "TISHI_1=10,20,300",
                       "TISHI_1_TRANS=1",
                       "TISHI_1_LC=2",
                       "TISHI_1_LINE_1=(255,0,0),单击按钮,再确定",
                       "TISHI_1_LINE_2=(0,0,255)b,按 Ctrl+S",
                   });
    CTestQuestion& question = create();
    ASSERT_EQ(question.m_nFrameCount, 2);
    const CFrameInfo& first = frameInfo(question, 1);
    EXPECT_EQ(first.m_ptBk, CPoint(5, 6));
    EXPECT_EQ(first.m_ptVice, CPoint(0, 0));
    EXPECT_EQ(frameInfo(question, 2).m_ptVice, CPoint(30, 40));
    // A frame's pictures are decoded when it is first shown; its window has their size from the start.
    EXPECT_TRUE(frameWindow(question, 2).m_hBkBitmap.isNull());
    EXPECT_EQ(frameWindow(question, 2).m_sizeBk, frameWindow(question, 1).m_sizeBk);
    question.ShowFrame(2);
    EXPECT_FALSE(frameWindow(question, 2).m_hBkBitmap.isNull());
    EXPECT_EQ(frameWindow(question, 2).m_ptOverlay, CPoint(30, 40));
    EXPECT_TRUE(frameWindow(question, 1).m_hOverlay.isNull());
    EXPECT_EQ(first.m_helpInfo.m_rcHint[0], 10);
    EXPECT_EQ(first.m_helpInfo.m_rcHint[2], 300);
    // TISHI_1 gives only three numbers, so the fourth element stays 0.
    EXPECT_EQ(first.m_helpInfo.m_rcHint[3], 0);
    EXPECT_EQ(first.m_helpInfo.m_bTrans, 1);
    // Frame 2 has no TISHI lines, so its flag keeps the default of 0 and takes nothing over from
    // frame 1.
    EXPECT_EQ(frameInfo(question, 2).m_helpInfo.m_bTrans, 0);
    ASSERT_EQ(first.m_helpInfo.m_arLines.size(), 2u);
    EXPECT_EQ(first.m_helpInfo.m_arLines[0]->m_crColor, RGB(255, 0, 0));
    // Only the comma after the colour part separates; later commas belong to the text. In the
    // second line the b between the colour and the comma is dropped from the text as well.
    EXPECT_EQ(first.m_helpInfo.m_arLines[0]->m_strText, "单击按钮,再确定");
    EXPECT_EQ(first.m_helpInfo.m_arLines[1]->m_strText, "按 Ctrl+S");
    const auto& spots = frameWindow(question, 1).m_arHotSpots;
    ASSERT_EQ(spots.size(), 2u);
    EXPECT_EQ(spots[0]->m_nKind, CFigure::kRectangle);
    EXPECT_EQ(spots[0]->m_rect, CRect(10, 20, 110, 60));
    EXPECT_EQ(spots[1]->m_nKind, CFigure::kPolyline);
    // The six numbers 0,0,50,0,50,40 pair up to the points (0,0), (50,0) and (50,40).
    EXPECT_EQ(spots[1]->m_nPoints, 3);
    // Frame windows sit at (0, 2) in the stage, sized to their background; the finish panel only on the
    // last one, centred (the finish image is missing here, so it keeps 400 x 100).
    CRect rect;
    frameWindow(question, 1).GetWindowRect(&rect);
    // The right and bottom edges are exclusive: a 1024 x 600 background placed at (0, 2) ends at 0
    // + 1024 and 2 + 600.
    EXPECT_EQ(rect, CRect(0, 2, 1024, 602));
    EXPECT_EQ(frameWindow(question, 1).m_pFinishDlg, nullptr);
    CFinishDlg* finish = frameWindow(question, 2).m_pFinishDlg;
    ASSERT_NE(finish, nullptr);
    CRect panel;
    finish->GetWindowRect(&panel);
    // The middle of this rectangle is (575, 278), while the middle of the frame is (512, 302).
    // Centred therefore does not mean the middle of the frame, and a change to the placing must
    // keep these numbers.
    EXPECT_EQ(panel, CRect(375, 228, 775, 328));
}

// A busy frame's places run past the 1022 characters the program's own keys keep; a cut line would lose the
// places at its end (the last cells of a gallery lost their names so). The hint keeps the program's own limit.
TEST_F(EngineTest, TheBuildsOwnLinesAreReadWholeWhileTheHintKeepsItsLimit)
{
    // Each place takes 16 characters, as in "100,200,110,210;", so 120 of them make 1920, well
    // beyond 1022. All numbers have three digits, from 100 up to 229.
    std::string places;
    for (int k = 0; k < 120; ++k)
        places += std::to_string(100 + k) + ",200," + std::to_string(110 + k) + ",210;";
    ASSERT_GT(places.size(), 1500u);
    const std::string longHint(1500, 'x');
    writeFrames(1, {"RESULT_1=" + places, "LAID_1=" + places, "TISHI_1=10,20,300", "TISHI_1_LC=1",
                    "TISHI_1_LINE_1=(255,0,0)," + longHint});
    CTestQuestion& question = create();
    const CFrameInfo& first = frameInfo(question, 1);
    ASSERT_EQ(first.m_arResult.size(), 120u);
    // The last place comes from k = 119, which gives 100 + 119 = 219 and 110 + 119 = 229. Had the
    // line been cut, this place would be missing.
    EXPECT_EQ(first.m_arResult.back(), CRect(219, 200, 229, 210));
    // LAID_1 is kept as plain text and must come back character for character, including the final
    // semicolon.
    EXPECT_EQ(first.m_strLaid, places);
    ASSERT_EQ(first.m_helpInfo.m_arLines.size(), 1u);
    // The limit applies to the whole value, colour part included. "(255,0,0)," takes 10
    // characters, so 1022 - 10 = 1012 of the 1500 x remain.
    EXPECT_EQ(first.m_helpInfo.m_arLines[0]->m_strText, longHint.substr(0, 1022 - std::string("(255,0,0),").size()));
}

// The finish panel stands centred unless that hides what the question changed; then at the free place
// nearest the centre, on the frame. Where no place is free it stays centred.
TEST_F(EngineTest, TheFinishPanelKeepsOffWhatTheQuestionChanged)
{
    // Places are left,top,right,bottom, separated by semicolons. The free positions expected here
    // are multiples of 8, hence 376 and not 375. Below a title ending at 300 the first such top is
    // 304; above one starting at 200 it is 96, since 96 + 100 = 196 fits and 104 + 100 = 204 does
    // not. In the last case the panel must end above 200 and covers the title from 624 to 720, 96
    // pixels wide; at the left edge it would cover 300 to 400, which is 100.
    const struct Case {
        const char* name;
        const char* result;
        CRect expected;  // frame coordinates; the frame stands at (0, 2)
    } cases[] = {
        {"nothing changed under the centre", "RESULT_2=0,150,200,300", {375, 226, 775, 326}},
        {"a title under the centre: below it", "RESULT_2=300,200,720,300", {376, 304, 776, 404}},
        {"a chart under the centre, no room below: above it", "RESULT_2=300,200,720,300;300,300,720,500",
         {376, 96, 776, 196}},
        {"no place free, though one would hide less", "RESULT_2=0,0,1024,560", {375, 226, 775, 326}},
        {"a title the question left as it was under the centre: below it", "READ_2=300,200,720,300", {376, 304, 776, 404}},
        {"a title above a result, no place off both: off the result, over the least of the title",
         "RESULT_2=0,200,1024,560\r\nREAD_2=300,40,720,120", {624, 96, 1024, 196}},
    };
    for (const Case& c : cases) {
        // The text of a case may hold two script lines joined by a line break, as the last one
        // does with RESULT_2 and READ_2.
        writeFrames(2, {c.result});
        CTestQuestion& question = create();
        CRect panel;
        frameWindow(question, 2).m_pFinishDlg->GetWindowRect(&panel);
        // The window rectangle is measured from the stage, where the frame starts at y = 2. Taking
        // off 2 turns it into the frame coordinates used in the table.
        panel.OffsetRect(0, -2);
        EXPECT_EQ(panel, c.expected) << c.name;
        delete g_pCurTM;
        g_pCurTM = nullptr;
    }
}

// Both working scripts are planted in the skin folder as if an earlier question had left them
// there. The planted course names a frame and the planted slide script holds a click, so reuse of
// either could show up as a frame or an event that the current archive does not provide.
TEST_F(EngineTest, APreviousQuestionsWorkingScriptsAreNeverReused)
{
    std::ofstream(m_folder + "/" + g_strSkin + "/.course.dat") << "[Course]\r\nbackG_1=f1.jpg\r\n";
    std::ofstream(m_folder + "/" + g_strSkin + "/.slide.dat") << "LeftClick 0\r\n";
    // No archive at all: the question has no frames and no demonstration.
    CTestQuestion& question = create();
    EXPECT_EQ(question.m_nFrameCount, 0);
    question.LoadSlideScript();
    EXPECT_TRUE(question.m_arRecEvents.empty());
    // The missing archive is reported once, when the question is created or its script is loaded,
    // not at both points. Only the end of the message is compared; what stands before it is left
    // open.
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_NE(boxTexts()[0].find(" 不存在，请与技术支持联系！"), std::string::npos);
    delete g_pCurTM;
    g_pCurTM = nullptr;

    // An archive with frames but without a demonstration script.
    writeFrames(1);
    // The leftover is planted again, so that this half does not depend on what the first question
    // did with the earlier copy. It has to be in place before the second question is created.
    std::ofstream(m_folder + "/" + g_strSkin + "/.slide.dat") << "LeftClick 0\r\n";
    CTestQuestion& second = create();
    EXPECT_EQ(second.m_nFrameCount, 1);
    second.LoadSlideScript();
    EXPECT_TRUE(second.m_arRecEvents.empty());
}

TEST_F(EngineTest, TheDemonstrationScriptComesFromTheArchive)
{
    // The third argument is the demonstration script stored in the archive. Its three lines become
    // three events in the same order, and the x of MoveTo lands in the first parameter.
    writeArchive({"backG_1=f1.jpg"}, {"f1.jpg"}, "MoveTo 150,130\nLeftClick 0\nGoto 2\n");
    CTestQuestion& question = create();
    question.LoadSlideScript();
    ASSERT_EQ(question.m_arRecEvents.size(), 3u);
    EXPECT_EQ(question.m_arRecEvents[0]->m_nParam1, 150);
    EXPECT_EQ(question.m_arRecEvents[2]->m_nType, CRecEvent::Goto);
}

TEST_F(EngineTest, DamagedArchiveIsReportedAndTheQuestionHasNoFrames)
{
    std::ofstream(m_folder + "/dat/tmdb/" + std::to_string(kNumber) + ".dat") << "not an archive";
    CTestQuestion& question = create();
    EXPECT_EQ(question.m_nFrameCount, 0);
    EXPECT_EQ(boxTexts(), std::vector<std::string> {"读取文件列表失败，请与技术支持联系！"});
    // Even with no frames the call moves the frame number to 1. A number in m_nCurFrame therefore
    // does not prove that a window exists; g_pCurFrame, still null here, tells that.
    question.FirstFrame();
    EXPECT_EQ(question.m_nCurFrame, 1);
    EXPECT_EQ(g_pCurFrame, nullptr);
}

// ---- stepping and study status ----

struct StepCase {
    // The cases fill these fields by position, so the order of the fields must not change without
    // the table. The status, practice and tested columns are compared only when the case has a
    // record.
    const char* name;
    bool exam, demo, withRecord, everyMethodUsed;
    std::vector<int> frames;  // ShowFrame calls in order
    int status, practice, tested;
    bool finishVisible;
    int finishedPosts;
    int demoAfter;
};

// Showing frame 1 sets the status to -1 for started. Reaching the last frame sets 1, or 2 when the
// hint lines of the frames before it are all marked used, whether or not the frames between were
// shown. Outside an exam each completion adds 1 to the practice count; in an exam the tested flag
// is set instead. A demonstration leaves the status at -1 and counts nothing.
TEST_F(EngineTest, ShowFrameSetsStatusCountsAndFinishes)
{
    const StepCase cases[] = {
        {"frame 1 marks the question started", false, false, true, false, {1}, -1, 0, 0, false, 0, 0},
        {"last frame without every method", false, false, true, false, {1, 2, 3}, 1, 1, 0, true, 1, 0},
        {"last frame with every method", false, false, true, true, {1, 2, 3}, 2, 1, 0, true, 1, 0},
        {"jumping straight to the last frame", false, false, true, false, {1, 3}, 1, 1, 0, true, 1, 0},
        {"exam: answer flagged, no finish panel", true, false, true, false, {1, 3}, 1, 0, 1, false, 1, 0},
        {"demonstration: nothing counted, finish shown, demo ends", false, true, true, true, {1, 2, 3}, -1, 0, 0,
         true, 0, 0},
        {"demonstration in an exam shows the finish panel", true, true, true, false, {1, 3}, -1, 0, 0, true, 0, 0},
        {"back to frame 1 after completing", false, false, true, true, {1, 3, 1}, -1, 1, 0, false, 1, 0},
        {"completed twice counts twice", false, false, true, false, {1, 3, 1, 3}, 1, 2, 0, true, 2, 0},
        {"no record: plays, counts nothing", false, false, false, false, {1, 2, 3}, 0, 0, 0, true, 1, 0},
    };
    for (const StepCase& c : cases) {
        // The hint line of frame 3 is never marked in this test, and status 2 is still expected.
        // This pins down that the last frame's own methods do not count towards completion.
        writeFrames(3, {"TISHI_1_LC=1", "TISHI_1_LINE_1=(255,0,0),a", "TISHI_2_LC=1", "TISHI_2_LINE_1=(255,0,0),b",
                        "TISHI_3_LC=1", "TISHI_3_LINE_1=(255,0,0),never needed"});
        // The record has to exist before the question is created, because the link to it is made
        // from the number at that moment.
        CTM* record = c.withRecord ? &addRecord() : nullptr;
        CTestQuestion& question = create();
        m_stage.m_nFinished = 0;
        question.m_bExam = c.exam;
        question.m_bDemo = c.demo;
        // Marking frames 1 and 2 is enough for every method to count as used, as frame 3 is the
        // last one.
        if (c.everyMethodUsed)
            for (int j = 1; j <= 2; ++j)
                frameInfo(question, j).m_helpInfo.m_arLines[0]->m_bUsed = 1;
        for (const int n : c.frames)
            question.ShowFrame(n);
        // The finish notice to the stage is posted, so it is counted only after the pending
        // messages have been pumped.
        m_host.pump();
        if (record) {
            EXPECT_EQ(record->m_nStatus, c.status) << c.name;
            EXPECT_EQ(record->m_bChanged, 1) << c.name;
            EXPECT_EQ(record->m_nPracticeCount, c.practice) << c.name;
            EXPECT_EQ(record->m_bTested, c.tested) << c.name;
        }
        // The panel belongs to frame 3. When the steps end on frame 1 again, it is expected to be
        // out of sight along with that frame.
        EXPECT_EQ(frameWindow(question, 3).m_pFinishDlg->IsWindowVisible() != FALSE, c.finishVisible) << c.name;
        EXPECT_EQ(m_stage.m_nFinished, c.finishedPosts) << c.name;
        // A demonstration switches itself off on reaching the last frame, so the flag is 0
        // afterwards in each case.
        EXPECT_EQ(question.m_bDemo, c.demoAfter) << c.name;
        EXPECT_EQ(g_pCurFrame, &frameWindow(question, c.frames.back())) << c.name;
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(frameWindow(question, j).IsWindowVisible() != FALSE, j == c.frames.back()) << c.name << j;
        delete g_pCurTM;
        g_pCurTM = nullptr;
        // The records go after the question, because the question holds a pointer to one of them.
        // Emptying the list keeps the next case from linking to a deleted record.
        for (CTM* r : g_arrTM)
            delete r;
        g_arrTM.clear();
    }
}

// The number alone links the first record of that number; a record given is linked as it is, and none
// given means none linked. Ending the question leaves nothing current.
TEST_F(EngineTest, AQuestionIsLinkedToItsRecordAndEndsWithNothingCurrent)
{
    writeFrames(1);
    CTM& first = addRecord();
    CTM& second = addRecord();
    // Two records share the number. Passing the second must link the second and not the first
    // match, and passing null must link none although both would match.
    const std::pair<CTM*, CTM*> cases[] = { { &second, &second }, { nullptr, nullptr } };
    for (auto [given, linked] : cases) {
        CFrameMgr* question = CreateQuestion(&m_stage, 0, 2, 1, kNumber, given);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(g_pCurTM, question);
        EXPECT_EQ(question->m_pTMRecord, linked);
        question->FirstFrame();
        ASSERT_NE(g_pCurFrame, nullptr);
        DeleteCurrentQuestion();
        EXPECT_EQ(g_pCurTM, nullptr);
        EXPECT_EQ(g_pCurFrame, nullptr);
    }
    // Here no record argument is given, unlike an explicit null above, so the search by number
    // runs and finds the first.
    EXPECT_EQ(create().m_pTMRecord, &first);
    DeleteCurrentQuestion();
    DeleteCurrentQuestion();  // nothing current: nothing happens
    EXPECT_EQ(g_pCurTM, nullptr);
}

// With one frame, the first frame is also the last: the started mark gives way to completion
// within the same call. There is no earlier frame whose methods could be unused, so the status is
// 2 and not 1.
TEST_F(EngineTest, AOneFrameQuestionIsCompletedByItsFirstFrame)
{
    writeFrames(1);
    CTM& record = addRecord();
    CTestQuestion& question = create();
    question.FirstFrame();
    m_host.pump();
    EXPECT_EQ(record.m_nStatus, 2);
    EXPECT_EQ(record.m_nPracticeCount, 1);
    EXPECT_TRUE(frameWindow(question, 1).m_pFinishDlg->IsWindowVisible());
    EXPECT_EQ(m_stage.m_nFinished, 1);
}

TEST_F(EngineTest, ShowingTheCurrentFrameAgainChangesNothing)
{
    writeFrames(2);
    CTM& record = addRecord();
    CTestQuestion& question = create();
    question.FirstFrame();
    // 7 is a status that stepping does not set, and the changed flag is cleared, so a repeated
    // start of the frame would show in either value. Two frames are used so that frame 1 is not
    // also the last one.
    record.m_nStatus = 7;
    record.m_bChanged = 0;
    question.ShowFrame(1);
    EXPECT_EQ(record.m_nStatus, 7);
    EXPECT_EQ(record.m_bChanged, 0);
    EXPECT_EQ(question.m_setups, (std::vector<int> {0, 1}));
}

TEST_F(EngineTest, AFrameOutsideTheQuestionShowsNothingAndCanBeRecoveredFrom)
{
    writeFrames(3);
    CTestQuestion& question = create();
    // The values lie just outside both ends, 0 and 4, and further away, -1 and 99. Each is taken
    // over as the current number although no window belongs to it.
    for (const int outside : {0, 4, -1, 99}) {
        question.ShowFrame(1);
        question.ShowFrame(outside);
        EXPECT_EQ(question.m_nCurFrame, outside);
        for (int j = 1; j <= 3; ++j)
            EXPECT_FALSE(frameWindow(question, j).IsWindowVisible()) << outside;
        question.NextFrame();  // from beyond the end nothing, from below the start frame outside + 1
        // From 0 the step before this leads to frame 1, from -1 to 0, which again has no window,
        // and from 4 or 99 nowhere. Frame 2 must come up after each of these.
        question.ShowFrame(2);
        EXPECT_TRUE(frameWindow(question, 2).IsWindowVisible()) << outside;
        EXPECT_EQ(g_pCurFrame, &frameWindow(question, 2));
    }
    // Set-up ran once per frame, however often it was shown.
    EXPECT_EQ(question.m_setups, (std::vector<int> {0, 1, 2}));
}

TEST_F(EngineTest, NextAndPreviousStopAtTheEnds)
{
    // With two frames, the second of the two NextFrame calls below is one too many and has to
    // leave the number at 2.
    writeFrames(2);
    CTestQuestion& question = create();
    question.FirstFrame();
    question.PrevFrame();
    EXPECT_EQ(question.m_nCurFrame, 1);
    question.NextFrame();
    question.NextFrame();
    EXPECT_EQ(question.m_nCurFrame, 2);
    question.PrevFrame();
    EXPECT_EQ(question.m_nCurFrame, 1);
}

// ---- solution methods ----

class SaveMethodTest : public EngineTest {
protected:
    // The session and operation ids expected in the tests are written out in local time from a
    // fixed start time. Pinning the zone to UTC makes them the same on each machine.
    void SetUp() override
    {
        EngineTest::SetUp();
        // The value is copied into a string before setenv runs, as the pointer from getenv need
        // not stay valid after that. An unset zone and an empty one are both stored as an empty
        // string.
        m_savedTz = std::getenv("TZ") ? std::getenv("TZ") : "";
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    void TearDown() override
    {
        // An empty saved value means that TZ is removed again; tzset then makes the C library take
        // up the restored zone.
        if (m_savedTz.empty())
            ::unsetenv("TZ");
        else
            ::setenv("TZ", m_savedTz.c_str(), 1);
        ::tzset();
        EngineTest::TearDown();
    }

    // Frame 1 gets two hint lines and frame 2 none, which the tests use for methods in and out of
    // range. A test that needs database rows has to call openDatabase, and insert its rows, before
    // this, because methods on record are read while the question is built.
    CTestQuestion& startQuestion()
    {
        writeFrames(2, {"TISHI_1_LC=2", "TISHI_1_LINE_1=(255,0,0),a", "TISHI_1_LINE_2=(255,0,0),b"});
        addRecord();
        CTestQuestion& question = create();
        // The start time is replaced after creation and before the first SaveMethod, since the ids
        // of the rows are built from it: this value gives vyq20240102-030405 and op2024-01-02
        // 03:04:05.
        question.m_tStart = 1704164645;  // 2024-01-02 03:04:05 UTC
        question.FirstFrame();
        return question;
    }
    // The tests take an empty string to mean that no method has been written to the file.
    std::string methodFile() const { return read(g_strSkin + "/tm3001method.dat"); }

private:
    std::string m_savedTz;
};

// Operation rows are a log and grow with each call, while the statistics row and the file line
// stand for the method itself and are written once. The saved mark on the hint line goes with that
// single entry.
TEST_F(SaveMethodTest, TheSameMethodTwiceAddsTwoOperationRowsButOneStatisticsRowAndLine)
{
    openDatabase();
    CTestQuestion& question = startQuestion();
    EXPECT_EQ(question.SaveMethod(1, 2), 1);
    EXPECT_EQ(question.SaveMethod(1, 2), 1);
    EXPECT_EQ(countRows("select count(*) as n from tb_op_tm_detail where f_userid='default' and "
                        "f_sessionid='vyq20240102-030405' and f_opid='op2024-01-02 03:04:05' and f_id=3001 and "
                        "f_fmindex=1 and f_method=2"),
              2);
    EXPECT_EQ(countRows("select count(*) as n from tb_st_tmmethod where f_userid='default' and f_kmid=32 and "
                        "f_id=3001 and f_fmindex=1 and f_method=2"),
              1);
    EXPECT_EQ(methodFile(), "<kmid:32><tmid:3001><fmindex:1><method:2>\r\n");
    const auto& lines = frameInfo(question, 1).m_helpInfo.m_arLines;
    // Methods are numbered from 1 and the hint lines are stored from 0, so method 2 marks lines[1]
    // and leaves lines[0] alone.
    EXPECT_EQ(lines[0]->m_bUsed, 0);
    EXPECT_EQ(lines[1]->m_bUsed, 1);
    EXPECT_EQ(lines[1]->m_bSaved, 1);
    EXPECT_TRUE(boxTexts().empty());
}

// The operation row is written before the method is checked against the hint lines. A method out
// of range therefore still returns 1 and leaves its row, but adds no statistics row and no file
// line.
TEST_F(SaveMethodTest, AMethodBeyondTheHintLinesIsReportedAfterItsOperationRow)
{
    openDatabase();
    CTestQuestion& question = startQuestion();
    EXPECT_EQ(question.SaveMethod(1, 3), 1);
    EXPECT_EQ(question.SaveMethod(2, 1), 1);  // frame 2 has no hint lines
    EXPECT_EQ(boxTexts(), (std::vector<std::string> {"SaveMethod 方法越界", "SaveMethod 方法越界"}));
    EXPECT_EQ(countRows("select count(*) as n from tb_op_tm_detail"), 2);
    EXPECT_EQ(countRows("select count(*) as n from tb_st_tmmethod"), 0);
    EXPECT_EQ(methodFile(), "");
}

TEST_F(SaveMethodTest, ADemonstrationRecordsNothing)
{
    openDatabase();
    CTestQuestion& question = startQuestion();
    question.m_bDemo = 1;
    // The result 0 sets a demonstration apart from a recorded call, which returns 1 even for a
    // method out of range.
    EXPECT_EQ(question.SaveMethod(1, 1), 0);
    EXPECT_EQ(countRows("select count(*) as n from tb_op_tm_detail"), 0);
    EXPECT_EQ(frameInfo(question, 1).m_helpInfo.m_arLines[0]->m_bUsed, 0);
}

TEST_F(SaveMethodTest, WithoutADatabaseTheMarksAndTheFileStillFollow)
{
    // openDatabase is left out on purpose: the marks and the method file must not depend on a
    // successful insert.
    CTestQuestion& question = startQuestion();
    EXPECT_EQ(question.SaveMethod(1, 1), 1);
    EXPECT_EQ(frameInfo(question, 1).m_helpInfo.m_arLines[0]->m_bSaved, 1);
    EXPECT_EQ(methodFile(), "<kmid:32><tmid:3001><fmindex:1><method:1>\r\n");
}

TEST_F(SaveMethodTest, MethodsOnRecordAreMarkedWhenTheQuestionIsBuilt)
{
    openDatabase();
    // The rows carry the user x, while SaveMethod writes default in the first test of this group;
    // the method is marked all the same. Method 9 in the next row has no hint line on frame 1 and
    // must not disturb the loading.
    Globals::ExecSql("insert into tb_st_tmmethod(f_userid,f_kmid,f_id,f_fmindex,f_method) values ('x',32,3001,1,2)");
    Globals::ExecSql("insert into tb_st_tmmethod(f_userid,f_kmid,f_id,f_fmindex,f_method) values ('x',32,3001,1,9)");
    CTestQuestion& question = startQuestion();
    const auto& lines = frameInfo(question, 1).m_helpInfo.m_arLines;
    EXPECT_EQ(lines[0]->m_bUsed, 0);
    EXPECT_EQ(lines[1]->m_bUsed, 1);
    EXPECT_EQ(lines[1]->m_bSaved, 1);
    // A saved method is not written a second time.
    question.SaveMethod(1, 2);
    // The count of 2 is the two rows inserted above. As the method was already marked saved at
    // creation, neither the table nor the file gets another entry.
    EXPECT_EQ(countRows("select count(*) as n from tb_st_tmmethod"), 2);
    EXPECT_EQ(methodFile(), "");
}

TEST_F(EngineTest, StatusTwoCountsMethodsUsedInEarlierRuns)
{
    writeFrames(2, {"TISHI_1_LC=1", "TISHI_1_LINE_1=(255,0,0),a"});
    CTM& record = addRecord();
    CTestQuestion& question = create();
    // The mark is set before the first frame is shown and SaveMethod is never called, so status 2
    // can only come from the stored mark.
    question.MarkSaved(1, 1);  // as the statistics loader does for a method on record
    question.FirstFrame();
    question.NextFrame();
    EXPECT_EQ(record.m_nStatus, 2);
}

// ---- hot spots ----

TEST_F(EngineTest, ClickInFigureTestsTheCursorAgainstOneRectangle)
{
    // Points are in frame coordinates. The rectangle 10,20,110,60 takes in x from 10 to 109 and y
    // from 20 to 59, so (109, 59) hits while x = 110 and y = 60 miss. Figures are indexed from 0,
    // and an index past the end is a miss.
    struct Case {
        const char* name;
        CPoint client;
        int figure, advance;
        int result, frameAfter;
    } const cases[] = {
        {"top-left corner is inside", {10, 20}, 0, 1, 1, 2},
        {"last pixel inside", {109, 59}, 0, 1, 1, 2},
        {"right edge is outside", {110, 30}, 0, 1, 0, 1},
        {"bottom edge is outside", {50, 60}, 0, 1, 0, 1},
        {"advance 0 records and stays", {50, 30}, 0, 0, 1, 1},
        {"a polyline never matches", {0, 0}, 1, 1, 0, 1},
        {"index beyond the figures", {50, 30}, 3, 1, 0, 1},
        {"a figure is found by its index", {205, 205}, 2, 1, 1, 2},
        {"and only by its index", {205, 205}, 0, 1, 0, 1},
    };
    // Figure 0 is the rectangle under test, 1 the polyline and 2 a small rectangle far from the
    // first. With three frames, a hit that advances ends on frame 2, short of the last frame and
    // its completion.
    writeFrames(3, {"focus_1=<(255,0,0)a,4,10,20,110,60><(0,0,255)b,6,0,0,50,0,50,40><(0,0,0)c,4,200,200,210,210>",
                    "TISHI_1_LC=1",
                    "TISHI_1_LINE_1=(255,0,0),a"});
    CTestQuestion& question = create();
    for (const Case& c : cases) {
        // A hit in the previous case may have moved on to frame 2, and its mark would hide a
        // missing one here, so both are put back first.
        question.ShowFrame(1);
        frameInfo(question, 1).m_helpInfo.m_arLines[0]->m_bUsed = 0;
        // The frame stands at (0, 2) in a stage at the screen origin.
        SetCursorPos(c.client.x, c.client.y + 2);
        EXPECT_EQ(question.ClickInFigure(c.advance, c.figure, 1), c.result) << c.name;
        EXPECT_EQ(question.m_nCurFrame, c.frameAfter) << c.name;
        // The last argument of the call names method 1. It is recorded on a hit, even without
        // advancing, and not on a miss, so the mark equals the result.
        EXPECT_EQ(frameInfo(question, 1).m_helpInfo.m_arLines[0]->m_bUsed, c.result) << c.name;
    }
}

// ---- frame window ----

std::vector<std::string>& slotLog()
{
    // The slot functions capture nothing and reach the log through this function. It outlives a
    // single test, so it is cleared before each use.
    static std::vector<std::string> log;
    return log;
}

// Each slot writes its own word, so a log shows both which slots ran and in which order. The bk-
// words belong to separate slots: a left press on the frame itself logs down and not bk-down.
void recordSlots(CBkDialog& frame)
{
    frame.m_pfnOnLButtonDown = [](CBkDialog*) { slotLog().push_back("down"); return 0; };
    frame.m_pfnOnLButtonUp = [](CBkDialog*) { slotLog().push_back("up"); return 0; };
    frame.m_pfnOnLButtonDblClk = [](CBkDialog*) { slotLog().push_back("dbl"); return 0; };
    frame.m_pfnOnRButtonDown = [](CBkDialog*) { slotLog().push_back("rdown"); return 0; };
    frame.m_pfnOnRButtonUp = [](CBkDialog*) { slotLog().push_back("rup"); return 0; };
    frame.m_pfnOnClicks = [](CBkDialog*) { slotLog().push_back("clicks"); return 0; };
    frame.m_pfnOnMouseMove = [](CBkDialog*) { slotLog().push_back("move"); return 0; };
    frame.m_pfnOnHScroll = [](CBkDialog*) { slotLog().push_back("hscroll"); return 0; };
    frame.m_pfnOnVScroll = [](CBkDialog*) { slotLog().push_back("vscroll"); return 0; };
    frame.m_pfnOnBkHScroll = [](CBkDialog*) { slotLog().push_back("bk-hscroll"); return 0; };
    frame.m_pfnOnBkVScroll = [](CBkDialog*) { slotLog().push_back("bk-vscroll"); return 0; };
    frame.m_pfnOnBkLButtonDown = [](CBkDialog*) { slotLog().push_back("bk-down"); return 0; };
}

// Steps of a click-mode case: a message to the frame, or time passing on the manual clock.
struct Step {
    // A step with a message leaves ms at its default of 0, and a step with message 0 only lets
    // time pass.
    UINT message;  // 0: advance the clock
    int ms { 0 };
};

// Double-click mode holds a single click back until the double-click time plus 20 ms has passed,
// so that a double click can still replace it. Multi-click mode calls only the clicks slot for
// presses, once the needed number falls within the time window. Button-up messages go to their
// slot at once in each mode.
TEST_F(EngineTest, ClickModesOnTheManualClock)
{
    const UINT down = WM_LBUTTONDOWN, dbl = WM_LBUTTONDBLCLK, up = WM_LBUTTONUP;
    const int dblTime = int(GetDoubleClickTime());
    // With three clicks needed, two clicks, 1000 ms and two more clicks give nothing, because the
    // first pair has lapsed. Five quick clicks fire once at the third, and the other two start a
    // new count that runs out.
    struct Case {
        const char* name;
        bool dblMode, multiMode;
        std::vector<Step> steps;
        std::vector<std::string> calls;
    } const cases[] = {
        {"plain: down and double click call their slots", false, false, {{down}, {up}, {dbl}, {up}},
         {"down", "up", "dbl", "up"}},
        {"double-click mode: a single click comes late", true, false, {{down}, {up}, {0, dblTime + 19}},
         {"up"}},
        {"double-click mode: ... at double-click time + 20", true, false, {{down}, {up}, {0, dblTime + 20}},
         {"up", "down"}},
        {"double-click mode: a double click drops the single one", true, false,
         {{down}, {up}, {dbl}, {up}, {0, 2000}}, {"up", "dbl", "up"}},
        {"multi-click: three quick clicks fire once at the third", false, true,
         {{down}, {down}, {down}, {0, 2000}}, {"clicks"}},
        {"multi-click: a double-click message counts as a click", false, true, {{down}, {up}, {dbl}, {up}, {down}},
         {"up", "dbl", "up", "clicks"}},
        {"multi-click: two clicks and a pause fire nothing", false, true,
         {{down}, {down}, {0, 1000}, {down}, {down}}, {}},
        {"multi-click: the window opens with the first click", false, true,
         {{down}, {0, 600}, {down}, {0, 400}, {down}, {down}, {down}}, {"clicks"}},
        {"multi-click: a completed count starts afresh", false, true,
         {{down}, {down}, {down}, {down}, {down}, {0, 1000}}, {"clicks"}},
        {"both modes: double-click mode applies", true, true, {{down}, {0, dblTime + 20}}, {"down"}},
    };
    writeFrames(2);
    CTestQuestion& question = create();
    question.FirstFrame();
    CFrame& frame = frameWindow(question, 1);
    // The recording slots go in after the frame has been shown, so they replace whatever its
    // set-up may have assigned.
    recordSlots(frame);
    for (const Case& c : cases) {
        frame.m_bDblClickMode = c.dblMode;
        frame.m_bMultiClickMode = c.multiMode;
        frame.m_nMultiClickTime = 1000;
        frame.m_nClicksNeeded = 3;
        slotLog().clear();
        for (const Step& step : c.steps) {
            // Time moves only through advance, so a delay can be tested to the millisecond, such
            // as 19 against 20 beyond the double-click time, without real waiting.
            if (step.message)
                frame.SendMessage(step.message, MK_LBUTTON, 0);
            else
                m_host.advance(std::uint64_t(step.ms));
        }
        EXPECT_EQ(slotLog(), c.calls) << c.name;
        m_host.advance(5000);  // let anything pending run out before the next case
        // A count left over from a case that ends in mid-series could let the next case fire after
        // fewer than three clicks.
        frame.m_nClickCount = 0;
    }
}

TEST_F(EngineTest, FrameMessagesCallTheFrameSlotsAndScrollThePanelsToo)
{
    // A scroll message has two receivers, the frame's own slot and then the one for the panels, in
    // that order. The right button and mouse move have one each.
    struct Case {
        UINT message;
        std::vector<std::string> calls;
    } const cases[] = {
        {WM_RBUTTONDOWN, {"rdown"}}, {WM_RBUTTONUP, {"rup"}},
        {WM_MOUSEMOVE, {"move"}},    {WM_HSCROLL, {"hscroll", "bk-hscroll"}},
        {WM_VSCROLL, {"vscroll", "bk-vscroll"}},
    };
    writeFrames(1);
    CTestQuestion& question = create();
    question.FirstFrame();
    CFrame& frame = frameWindow(question, 1);
    recordSlots(frame);
    for (const Case& c : cases) {
        slotLog().clear();
        frame.SendMessage(c.message, 0, 0);
        EXPECT_EQ(slotLog(), c.calls) << c.message;
    }
    // Empty slots are skipped.
    frame.m_pfnOnHScroll = nullptr;
    slotLog().clear();
    // The panels' slot is still called although the frame's own is empty: the two are checked
    // separately.
    frame.SendMessage(WM_HSCROLL, 0, 0);
    EXPECT_EQ(slotLog(), std::vector<std::string> {"bk-hscroll"});
}

// ---- keys ----

std::vector<int>& hookLog()
{
    // The key hook has its own log of numbers, shared and cleared in the same way as the slot log.
    static std::vector<int> log;
    return log;
}

TEST_F(EngineTest, KeyPressesReachTheHookOnlyThroughTheDispatcherAndEnterOrEscNeverCloseTheFrame)
{
    // Swallowed means that PreTranslateMessage must return true and so keep the key from the
    // normal dialog handling.
    struct Case {
        UINT message;
        WPARAM vk;
        bool swallowed;
    } const cases[] = {
        {WM_KEYDOWN, VK_RETURN, true},
        {WM_KEYDOWN, VK_ESCAPE, true},
        {WM_SYSKEYDOWN, 'F', true},
        {WM_SYSKEYDOWN, VK_F10, true},
        {WM_KEYDOWN, 'A', false},
    };
    writeFrames(1);
    CTestQuestion& question = create();
    question.FirstFrame();
    // The three hook arguments are folded into one number, so a log entry of 'S' * 100, which is
    // 8300, also shows that the other two add up to 0.
    question.m_pfnOnKey = [](int vk, int a, int b) { hookLog().push_back(vk * 100 + a + b); };
    CFrame& frame = frameWindow(question, 1);
    for (const Case& c : cases) {
        hookLog().clear();
        MSG msg;
        msg.hwnd = frame.m_hWnd;
        msg.message = c.message;
        msg.wParam = c.vk;
        const BOOL handled = frame.PreTranslateMessage(&msg);
        EXPECT_TRUE(hookLog().empty()) << "the window never calls the hook itself: " << c.vk;
        // For the plain letter the return value is left open; that case only checks that the hook
        // stays silent and the window lives.
        if (c.swallowed) {
            EXPECT_TRUE(handled) << c.vk;
        }
        // Enter and Esc close a dialog by default, which for a frame would destroy the picture in
        // the middle of a question.
        EXPECT_TRUE(IsWindow(frame.m_hWnd));
    }
    // A real key press reaches the hook once, through the dispatcher the question installed it in.
    hookLog().clear();
    m_host.key('S');
    // One entry, not two, shows that the window and the dispatcher do not both pass the same key
    // on.
    EXPECT_EQ(hookLog(), std::vector<int> {'S' * 100});

    // No question, no hook call.
    CFrameMgr* current = g_pCurTM;
    g_pCurTM = nullptr;
    hookLog().clear();
    CFrameMgr::DispatchKeyHook('S');
    EXPECT_TRUE(hookLog().empty());
    // The question is still alive and its hook still set, so it is made current again once the
    // check is done.
    g_pCurTM = current;
}

// ---- widget getters ----

struct Widget {
    int id { 0 };
};
// The getter lives at namespace scope and so outlasts the questions. It must not hand out a widget
// on behalf of a question that is no longer current or has been deleted.
CInstanceGetter<Widget> g_pfnGetWidget;
Widget g_widget { 7 };

TEST_F(EngineTest, AGetterAnswersOnlyForTheQuestionThatSetItAndIsEmptiedWithIt)
{
    writeFrames(1);
    CTestQuestion& first = create();
    // The assignment ties the getter to the question current at this moment, which is the one just
    // created.
    g_pfnGetWidget = [] { return &g_widget; };
    ASSERT_TRUE(g_pfnGetWidget);
    EXPECT_EQ(g_pfnGetWidget(), &g_widget);

    // Another question current (the first one still alive): the getter yields nothing.
    CFrameMgr* other = new CTestQuestion;
    // This question does not come from the factory, so it is made current by hand. The getter
    // still holds its function but tests false and returns null.
    g_pCurTM = other;
    EXPECT_FALSE(g_pfnGetWidget);
    EXPECT_EQ(g_pfnGetWidget(), nullptr);
    g_pCurTM = &first;
    EXPECT_EQ(g_pfnGetWidget(), &g_widget);

    // Deleting any question empties every getter.
    delete other;
    // The deleted question was not the current one, so the global pointer must survive. The getter
    // is emptied even so, although the first question had set it.
    EXPECT_EQ(g_pCurTM, &first);
    EXPECT_EQ(g_pfnGetWidget(), nullptr);
    // It has to be set anew, otherwise the last check would only see the emptying done by the
    // other question.
    g_pfnGetWidget = [] { return &g_widget; };
    delete g_pCurTM;
    EXPECT_EQ(g_pCurTM, nullptr) << "the question clears the current pointers it holds";
    EXPECT_EQ(g_pCurFrame, nullptr);
    EXPECT_EQ(g_pfnGetWidget(), nullptr);
}

}  // namespace

TEST_F(EngineTest, TheShellMovesAndDeletesTheCurrentQuestionThroughTheGlobal)
{
    writeFrames(2);
    // No reference is kept, so from here on the question is reached through the global alone, as
    // the shell does it.
    create().FirstFrame();
    ASSERT_NE(g_pCurTM, nullptr);
    g_pCurTM->MoveAttached();  // moving the main window with a question current must be harmless
    delete g_pCurTM;           // as the application does at shut-down
    EXPECT_EQ(g_pCurTM, nullptr);
    EXPECT_EQ(g_pCurFrame, nullptr);
}
