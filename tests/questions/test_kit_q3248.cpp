// The chart, design and master-view questions' own pieces: the spreadsheet window laid over a frame after
// the presentation ribbon, faces from the shared store on a built item, the slots two builders share, a
// scroll bar judged at a position, the edges of the menus' trigger rectangles and where the menus open,
// and a drawing overlay cut short by the question's end.
#include "QuestionFixture.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "CMenu_Excel07Main.h"
#include "CMenu_PPT07Main.h"
#include "CQuestion.h"
#include "Database.h"
#include "FrameInfo.h"
#include "QuestionSource.h"
#include "PopupColor.h"
#include "ScrollBarEx.h"
#include "TwoDraw.h"

#include <string>

namespace {

class ChartRange : public QuestionTest {
protected:
    // Question `number` on a fresh start, shown at `frame` (set up as its first display would).
    CQuestion& open(int number, int frame = 1)
    {
        delete g_pCurTM;
        g_pCurTM = nullptr;
        g_pCurFrame = nullptr;
        if (m_installed != number) {
            EXPECT_TRUE(installBuiltArchive(number)) << number;
            addRecord(number);
            m_installed = number;
        }
        auto& question = dynamic_cast<CQuestion&>(start(number));
        if (frame != 1)
            question.ShowFrame(frame);
        return question;
    }

    static QRgb middleOf(const QImage& image) { return image.pixel(image.width() / 2, image.height() / 2) | 0xFF000000u; }
    QImage stored(const std::string& name) { return courseStore().GetSharedImage(name); }

    static CPoint inFrame(const CWnd* window)
    {
        CRect rect;
        window->GetWindowRect(&rect);
        g_pCurFrame->ScreenToClient(&rect);
        return rect.TopLeft();
    }

    void forget() const
    {
        if (auto connection = db::Connection::open(m_folder + "/oprecord.mdb"))
            connection->execute("delete from tb_op_tm_detail");
    }

    int m_installed { 0 };
};

TEST_F(ChartRange, TheSpreadsheetFrameLeavesTheRibbonReachableButNotItsDropDowns)
{
    CQuestion& question = open(3248);
    CMenu_PPT07Main* ribbon = g_pfnGetMenu_PPT07Main();
    ASSERT_NE(ribbon, nullptr);
    m_ui.click(onScreen(inFrame(ribbon->m_pItems[2773]) + CSize(5, 5)));  // item 18 opens the style gallery
    m_ui.advance(300);
    CBkDialog* gallery = ribbon->m_pPanels[CMenu_PPT07Main::Tables().model().panels[CMenu_PPT07Main::kPanel_Tubiao_10_18].slot];
    ASSERT_TRUE(gallery && gallery->IsWindowVisible());

    question.ShowFrame(2);
    EXPECT_FALSE(gallery->IsWindowVisible()) << "no drop-down of frame 1 floats over the spreadsheet";
    EXPECT_EQ(g_pfnGetMenu_PPT07Main(), ribbon) << "the ribbon of frame 1 stays reachable";
    CMenu_Excel07Main* sheet = g_pfnGetMenu_Excel07Main();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->m_pPanels[35]->IsWindowVisible());
    EXPECT_EQ(sheet->m_nCurTab, 2);

    // Item 1 of tab panel 2 opens a drop-down; a press on the frame closes it and leaves the head as it is.
    auto shownPanels = [sheet] {
        int shown = 0;
        for (CBkDialog* panel : sheet->m_pPanels)
            shown += panel && panel->IsWindowVisible();
        return shown;
    };
    m_ui.click(onScreen(inFrame(sheet->m_pItems[667]) + CSize(5, 5)));
    m_ui.advance(300);
    EXPECT_EQ(shownPanels(), 2);
    m_ui.click(onScreen({400, 500}));
    m_ui.advance(300);
    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_EQ(shownPanels(), 1);
    EXPECT_TRUE(sheet->m_pPanels[35]->IsWindowVisible());
    EXPECT_EQ(countRows("select count(*) as n from tb_op_tm_detail"), 0);

    m_ui.click(onScreen(inFrame(sheet->m_pItems[686]) + CSize(5, 5)));
    m_ui.advance(300);
    EXPECT_EQ(question.m_nCurFrame, 3);
    EXPECT_EQ(countRows("select count(*) as n from tb_op_tm_detail where f_fmindex = 2 and f_method = 1"), 1);
}

// A face given to an item is the store's, at the item's size; where it reads as the item itself (选择数据
// drawn plain, not singled out as the step's button) its picture is the item's.
TEST_F(ChartRange, FacesFromTheStoreKeepTheSizeTheBuilderGaveTheItem)
{
    struct Row {
        int question, frame, slot;
        const char* face;
        const char* item;
        bool readsOtherwise;
    };
    for (const Row& row : {Row {3248, 1, 2759, "menu_tubiao\\btn_10_04_ck", "menu_tubiao\\btn_10_04", false},
                           Row {3249, 1, 2759, "menu_tubiao\\btn_10_04_ck", "menu_tubiao\\btn_10_04", false},
                           Row {3262, 2, 2858, "menu_tubiao\\btn_11_01_01_ck", "menu_tubiao\\btn_11_01_04", true}}) {
        SCOPED_TRACE(row.question);
        open(row.question, row.frame);
        CButtonST* item = g_pfnGetMenu_PPT07Main()->m_pItems[row.slot];
        ASSERT_NE(item, nullptr);
        const QImage face = stored(std::string(row.face) + "_in.jpg");
        const QImage plain = stored(std::string(row.item) + "_in.jpg");
        ASSERT_FALSE(face.isNull());
        EXPECT_EQ(middleOf(item->m_hBmpIn), middleOf(face));
        if (row.readsOtherwise)
            EXPECT_NE(face, plain);
        else
            EXPECT_EQ(face, plain);
        CRect rect;
        item->GetWindowRect(&rect);
        EXPECT_EQ(rect.Size(), CSize(plain.width(), plain.height()));
    }
}

// Items 2987-2989 and 3007-3009 belong to whichever drop-down was built last: each question's frame has
// the one whose sub-menus it opens.
TEST_F(ChartRange, SharedSlotsHoldTheItemsOfTheFramesDropDown)
{
    struct Row {
        int question, frame, slot;
        const char* picture;
    };
    for (const Row& row : {Row {3257, 2, 2987, "menu_tubiao\\btn_11_12_01"}, Row {3257, 3, 2988, "menu_tubiao\\btn_11_12_02"},
                           Row {3258, 2, 2989, "menu_tubiao\\btn_11_12_03"}, Row {3259, 2, 3007, "menu_tubiao\\btn_11_13_01"},
                           Row {3260, 2, 3008, "menu_tubiao\\btn_11_13_02"}, Row {3260, 3, 3009, "menu_tubiao\\btn_11_13_03"}}) {
        SCOPED_TRACE(std::to_string(row.question) + " frame " + std::to_string(row.frame));
        open(row.question, row.frame);
        CMenu_PPT07Main* ribbon = g_pfnGetMenu_PPT07Main();
        ASSERT_NE(ribbon, nullptr) << "the frame's own ribbon";
        ASSERT_NE(ribbon->m_pItems[row.slot], nullptr);
        EXPECT_EQ(middleOf(ribbon->m_pItems[row.slot]->m_hBmpIn), middleOf(stored(std::string(row.picture) + "_in.jpg")));
    }
}

TEST_F(ChartRange, TheListAdvancesOnceItsBarStandsHalfWayDownHoweverItMoved)
{
    struct Row {
        int from;
        UINT key;
        bool advances;
    };
    for (const Row& row : {Row {23, VK_DOWN, false}, Row {24, VK_DOWN, true}, Row {18, VK_NEXT, false},
                           Row {19, VK_NEXT, true}, Row {0, VK_END, true}, Row {30, VK_UP, true}}) {
        SCOPED_TRACE(std::to_string(row.from) + " key " + std::to_string(row.key));
        CQuestion& question = open(3249, 3);
        auto* bar = const_cast<CScrollBarEx*>(dynamic_cast<const CScrollBarEx*>(question.manifest().judges.at(3).at(0).window));
        ASSERT_NE(bar, nullptr);
        bar->SetScrollPos(row.from, TRUE);
        bar->SetFocus();
        m_ui.key(row.key);
        EXPECT_EQ(question.m_nCurFrame, row.advances ? 4 : 3);
        EXPECT_EQ(countRows("select count(*) as n from tb_op_tm_detail where f_fmindex = 3"), row.advances ? 1 : 0);
        forget();
    }
}

// A right press on each side of a trigger's edges, and where the menu then stands in the frame.
TEST_F(ChartRange, MenusOpenOnlyInsideTheirTriggersAndStayOnTheStage)
{
    struct Row {
        int question, frame;
        CPoint at;
        bool opens;
        CPoint corner {-1, -1};  // from the menu's size: leftward x = 1000 + px (px - w), upward y = 1000 + py (py - h)
    };
    const Row rows[] = {
        {3251, 2, {451, 300}, false}, {3251, 2, {600, 431}, false}, {3251, 2, {452, 233}, true},
        {3252, 2, {446, 300}, false}, {3252, 2, {741, 300}, false}, {3252, 2, {740, 430}, true, {740, 1430}},
        {3265, 1, {512, 300}, false}, {3265, 1, {511, 300}, true},  {3265, 1, {590, 374}, true},
        {3266, 2, {448, 300}, false}, {3266, 2, {449, 300}, true},
        {3268, 4, {275, 140}, false}, {3268, 4, {300, 174}, false}, {3268, 4, {276, 118}, true},
        {3278, 1, {333, 80}, false},  {3278, 1, {404, 80}, false},  {3278, 1, {350, 62}, false},
        {3278, 1, {350, 122}, false}, {3278, 1, {403, 121}, true},  {3278, 1, {230, 90}, false},
        {3280, 2, {844, 156}, true, {844, 156}}, {3280, 2, {926, 218}, true, {1926, 218}},
        {3264, 5, {500, 189}, true, {463, 189}}, {3264, 5, {462, 180}, false},
        {3275, 2, {494, 137}, true, {450, 137}}, {3275, 3, {496, 165}, true, {450, 165}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.question) + " at " + std::to_string(row.at.x) + "," + std::to_string(row.at.y));
        CQuestion& question = open(row.question, row.frame);
        const auto& openings = question.manifest().openings.at(row.frame);
        ASSERT_FALSE(openings.empty());
        const CWnd* menu = openings.front().panel;
        m_ui.rclick(onScreen(row.at));
        m_ui.advance(200);
        EXPECT_EQ(menu->IsWindowVisible() != FALSE, row.opens);
        if (!row.opens || row.corner.x < 0)
            continue;
        CRect rect;
        menu->GetWindowRect(&rect);
        const CPoint want(row.corner.x >= 1000 ? row.corner.x - 1000 - rect.Width() : row.corner.x,
                          row.corner.y >= 1000 ? row.corner.y - 1000 - rect.Height() : row.corner.y);
        EXPECT_EQ(inFrame(menu), want);
    }
    // On frame 3 the colour pop-up's callbacks reach the second pop-up, and none off frames 2 and 3.
    CQuestion& question = open(3275, 2);
    CPopPPT07Color* first = g_pfnGetPopPPT07Color();
    question.ShowFrame(3);
    EXPECT_NE(g_pfnGetPopPPT07Color(), first);
    EXPECT_NE(g_pfnGetPopPPT07Color(), nullptr);
    question.ShowFrame(4);
    EXPECT_EQ(g_pfnGetPopPPT07Color(), nullptr);
}

TEST_F(ChartRange, ADrawingStillHeldWhenTheQuestionEndsGoesWithIt)
{
    open(3293, 2);
    const CPoint end = onScreen({793, 349});
    auto overlayAtEnd = [end] { return dynamic_cast<CTwoDraw*>(CWnd::WindowFromPoint(end)) != nullptr; };
    m_ui.press(onScreen({400, 258}));
    ASSERT_TRUE(overlayAtEnd()) << "the press started a drawing";
    delete g_pCurTM;
    g_pCurTM = nullptr;
    g_pCurFrame = nullptr;
    EXPECT_FALSE(overlayAtEnd());
    m_ui.release(end);  // reaches nothing of the question
    EXPECT_EQ(countRows("select count(*) as n from tb_op_tm_detail"), 0);
}

// The spreadsheet window's frames show a worksheet where the program's frames show the slide, under any
// dialog laid over it.
TEST_F(ChartRange, TheSpreadsheetFramesShowAWorksheetUnderTheirDialogs)
{
    coursegen::QuestionSource source;
    std::string error;
    ASSERT_TRUE(coursegen::parseQuestionSource("requirement 插入符号。\nframe 幻灯片\nframe 数据表\nscreen sheet\n"
                                               "screen window 300,250,700,450 符号\nframe 完成\n",
                                               3999, source, error))
        << error;
    EXPECT_FALSE(source.frames[0].sheet);
    EXPECT_TRUE(source.frames[1].sheet);
    EXPECT_TRUE(source.frames[1].window.has_value()) << "a dialog over the sheet";

    CQuestion& question = open(3249);
    auto background = [&question](int frame) {
        return question.GetImage(question.m_arFrames[std::size_t(frame - 1)]->m_strBkImage);
    };
    // Right of the slide and clear of the dialog: the workspace on the program's frame, a cell here.
    EXPECT_LT(qGray(background(1).pixel(995, 300)), 245);
    EXPECT_GE(qGray(background(3).pixel(995, 300)), 245);
}

}  // namespace
