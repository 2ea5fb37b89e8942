// The hint window: its page, its size and place, and when the engine opens it.
#include "EngineFixture.h"

#include "Figure.h"
#include "FrameInfo.h"
#include "HelpDlg.h"
#include "HelpLine.h"
#include "support/HtmlEngineAtStart.h"

namespace {

// A frame record with hint lines, outside any question (so nothing registers and the test owns them).
struct HintFrame {
    CFrameInfo info;
    // Owns the lines. info.m_helpInfo.m_arLines holds plain pointers into this vector, and since
    // each line is allocated on its own, its address stays good when the vector grows.
    std::vector<std::unique_ptr<CHelpLine>> lines;

    // Each pair is a line's text and whether its method was used. The default tishi leaves
    // m_rcHint all zero, which means no size from the script.
    explicit HintFrame(std::vector<std::pair<std::string, bool>> texts, std::array<int, 4> tishi = {})
    {
        std::copy(tishi.begin(), tishi.end(), info.m_helpInfo.m_rcHint);
        for (const auto& [text, used] : texts) {
            lines.push_back(std::make_unique<CHelpLine>());
            lines.back()->m_strText = text;
            lines.back()->m_bUsed = used;
            info.m_helpInfo.m_arLines.push_back(lines.back().get());
        }
    }
};

TEST(HintPage, IsTheFixedHeadThenOneLinePerMethodWithATickForUsedOnes)
{
    // With a current question the lines would register with it and so have a second owner besides
    // the frame's unique_ptrs.
    ASSERT_EQ(g_pCurTM, nullptr);
    HintFrame frame({{"单击“确定”按钮", false}, {"按 Ctrl+S", true}});
    const std::string expected =
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head></head>"
        "<style type=\"text/css\">.fixedtd{color:#FF0000;position:relative;top: "
        "expression(tdis.parentElement.parentElement.parentElement.scrollTop)\t\t z-index:1;\t}\t</style>"
        "<body  color=\"white\" leftmargin=\"5\" rightmargin=\"5\" topmargin= \"5\" "
        "style=\"background:lightgrey;font-size:12.0pt;color:red;font-family:楷体;overflow:hidden; "
        "border-width=0;   border-style:none\" >"
        "单击“确定”按钮<BR>"
        "按 Ctrl+S(<img height = 16px src=\"img/img_r.png\">)<BR>"
        "</body></html>";
    // The page is built in GBK, so the UTF-8 literal is converted first. The match is exact,
    // spacing and tabs included.
    EXPECT_EQ(CHelpDlg::HintPage(frame.info), gbk::fromUtf8(expected));
}

TEST(HintPage, AHintLineLongerThanTheOriginalBufferIsWrittenWhole)
{
    // The line is marked used so that the search can include the start of the tick: finding both
    // together proves that the end of the text survived and the page went on after it.
    const std::string longLine(3000, 'x');
    HintFrame frame({{longLine, true}});
    EXPECT_NE(CHelpDlg::HintPage(frame.info).find(longLine + "(<img"), std::string::npos);
}

TEST(HintSize, FollowsTheLinesUnlessTheScriptGivesBothWidthAndHeight)
{
    // The expected sizes fit a width of 30 plus 8.5 per byte of the longest line, cut to a whole
    // number, and a height of 25 plus 17 per line. One byte gives 38 and four give 64; 单击 is four
    // bytes in GBK. The tick on a used line adds no width. The last two tishi values are width and
    // height, and a zero height drops the script's width of 300 too.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, bool>> lines;
        std::array<int, 4> tishi;
        CSize size;
    } const cases[] = {
        {"three lines", {{"abcd", false}, {"ab", false}, {"a", true}}, {}, CSize(30 + 34, 3 * 17 + 25)},
        {"width from the longest line in GBK bytes", {{"单击", false}}, {}, CSize(30 + 34, 17 + 25)},
        {"script size", {{"a", false}}, {10, 20, 300, 100}, CSize(300, 100)},
        {"script width without height", {{"a", false}, {"b", false}}, {10, 20, 300, 0}, CSize(38, 2 * 17 + 25)},
    };
    for (const Case& c : cases) {
        HintFrame frame(c.lines, c.tishi);
        EXPECT_EQ(CHelpDlg::HintSize(frame.info), c.size) << c.name;
    }
}

TEST_F(EngineTest, HintModeOpensTheHintOfEveryFrameButTheLastOne)
{
    writeFrames(4, {"TISHI_1_LC=3", "TISHI_1_LINE_1=(255,0,0),a", "TISHI_1_LINE_2=(255,0,0),b",
                    "TISHI_1_LINE_3=(255,0,0),c", "TISHI_3=10,20,300,100", "TISHI_3_LC=1",
                    "TISHI_3_LINE_1=(255,0,0),c", "TISHI_4_LC=1", "TISHI_4_LINE_1=(255,0,0),d"});
    CTestQuestion& question = create();
    question.m_bHint = 1;
    frameInfo(question, 1).m_helpInfo.m_arLines[1]->m_bUsed = 1;
    question.FirstFrame();

    CFrame& first = *question.m_arFrames[0]->m_pFrame;
    ASSERT_NE(first.m_pHelpDlg, nullptr);
    EXPECT_TRUE(first.m_pHelpDlg->IsWindowVisible());
    EXPECT_TRUE(first.m_bBlinkOn) << "the blink is toggled at once";
    CRect rect;
    first.m_pHelpDlg->GetWindowRect(&rect);
    EXPECT_EQ(rect.Height(), 76);
    EXPECT_EQ(rect.TopLeft(), CPoint(0, 2)) << "attached at offset (0, 0) of the frame";
    // Kept for the check at the end, after SaveMethod has run.
    const std::string page = read(g_strSkin + "/.help1.htm");
    EXPECT_EQ(page, CHelpDlg::HintPage(*question.m_arFrames[0]));
    EXPECT_NE(page.find("b(<img"), std::string::npos);
    // The blink runs on the frame's timer 100 every 800 ms.
    m_host.advance(800);
    EXPECT_FALSE(first.m_bBlinkOn);

    // A method used now shows no tick: the page was written when the window was made.
    question.SaveMethod(1, 1);
    question.NextFrame();
    EXPECT_FALSE(first.m_pHelpDlg->IsWindowVisible());
    EXPECT_FALSE(first.IsWindowVisible());
    EXPECT_FALSE(first.m_bBlinkOn);
    // The blink is already off, so a timer still running would turn it on within this one period.
    m_host.advance(800);
    EXPECT_FALSE(first.m_bBlinkOn) << "the frame put to rest blinks no more";
    EXPECT_EQ(question.m_arFrames[1]->m_pFrame->m_pHelpDlg, nullptr) << "a frame without hint lines";

    question.NextFrame();
    CFrame& third = *question.m_arFrames[2]->m_pFrame;
    ASSERT_NE(third.m_pHelpDlg, nullptr);
    third.m_pHelpDlg->GetWindowRect(&rect);
    // Left 10 and top 20 come from TISHI_3, with the same 2 pixels added to the top as on the
    // first frame; 300 by 100 then gives right 310 and bottom 122.
    EXPECT_EQ(rect, CRect(10, 22, 310, 122));
    // The hint follows its frame.
    m_stage.SetWindowPos(HWND_TOP, 100, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    question.MoveAttached();
    third.m_pHelpDlg->GetWindowRect(&rect);
    // The stage's new origin plus the hint's offset: 100 + 10 and 50 + 20 + 2.
    EXPECT_EQ(rect.TopLeft(), CPoint(110, 72));

    question.NextFrame();
    // Frame 4 has a hint line, so unlike frame 2 it is its place at the end that keeps the window
    // from being made.
    EXPECT_EQ(question.m_arFrames[3]->m_pFrame->m_pHelpDlg, nullptr) << "never on the last frame";

    // ShowFrame counts frames from 1. Coming back does not rewrite the page, although a method was
    // saved since.
    question.ShowFrame(1);
    EXPECT_EQ(read(g_strSkin + "/.help1.htm"), page);
    EXPECT_TRUE(boxTexts().empty());
}

// The hint frames in red each judged place that takes the learner on and that it does not show otherwise: not one a figure of the script
// frames, nor a wide area of the slide; once, however often it is opened.
TEST_F(EngineTest, TheHintFramesTheJudgedPlacesItsFiguresLeaveUnshown)
{
    writeFrames(2, {"focus_1=<(255,0,0)按钮,4,10,20,110,60>", "TISHI_1_LC=1", "TISHI_1_LINE_1=(255,0,0),a"});
    CTestQuestion& question = create();
    // The first place lies inside the script figure (10, 20)-(110, 60), and the third is the wide
    // area. That leaves the second, which is framed 3 pixels outside its edges: 300, 200, 400, 230
    // becomes 297, 197, 403, 233.
    question.m_judged = {{20, 30, 60, 50}, {300, 200, 400, 230}, {0, 0, 1000, 590}};
    question.ShowFrame(1);
    CFrame& frame = frameWindow(question, 1);
    for (int opened = 0; opened < 2; ++opened) {
        frame.StartHint();
        frame.StopHint();
    }
    std::vector<CRect> figures;
    for (const CFigure* figure : frame.m_arHotSpots)
        figures.push_back(figure->m_rect);
    EXPECT_EQ(figures, (std::vector<CRect> {{10, 20, 110, 60}, {297, 197, 403, 233}}));
}

TEST_F(EngineTest, EnterAndEscInTheHintWindowReachTheHookOnceAndNeverCloseIt)
{
    writeFrames(2, {"TISHI_1_LC=1", "TISHI_1_LINE_1=(255,0,0),a"});
    CTestQuestion& question = create();
    // Static because the hook is a plain function pointer, so its lambda cannot capture a local.
    // It is cleared because it outlives a run of the test.
    static std::vector<int> keys;
    keys.clear();
    question.m_pfnOnKey = [](int vk, int, int) { keys.push_back(vk); };
    question.m_bHint = 1;
    question.FirstFrame();
    CHelpDlg* hint = question.m_arFrames[0]->m_pFrame->m_pHelpDlg;
    ASSERT_NE(hint, nullptr);
    hint->SetFocus();
    for (const UINT vk : {UINT(VK_RETURN), UINT(VK_ESCAPE)}) {
        MSG msg;
        msg.hwnd = hint->m_hWnd;
        msg.message = WM_KEYDOWN;
        msg.wParam = vk;
        // TRUE means the message is consumed. Otherwise dialog handling would turn Enter and Esc
        // into the OK and Cancel commands, which close a dialog by default.
        EXPECT_TRUE(hint->PreTranslateMessage(&msg)) << "the dialog manager never sees it";
        m_host.key(vk);
    }
    // PreTranslateMessage must swallow the key without calling the hook itself, or each press
    // would be listed twice.
    EXPECT_EQ(keys, (std::vector<int> {VK_RETURN, VK_ESCAPE})) << "once per press, through the dispatcher";
    EXPECT_TRUE(hint->IsWindowVisible());
}

}  // namespace
