// The tip that names the item the pointer rests on: the names table the course build writes, read without
// ever failing on a damaged file; the tip's delay, its place beside the pointer and off the judged places,
// and its going at the next press or when the pointer leaves.
#include "QuestionWindowsFixture.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "Frame.h"
#include "FrameInfo.h"
#include "ItemNames.h"
#include "NameTip.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

using runtime::ItemNames;
using runtime::NameTip;

// Puts the header line that ItemNames::parse asks for in front of the given lines, so a test
// spells out only entries. A text written without this helper starts with a wrong header or none,
// which is what the damaged cases rely on.
std::string namesFile(const std::string& lines)
{
    return std::string(ItemNames::kHeader) + "\n" + lines;
}

TEST(ItemNamesTable, ReadsEachItemsNameAndPassesOverWhatIsNoEntry)
{
    // Of these five lines two are entries. The second has no tab, the third has nothing before its
    // tab and the fourth has nothing after it, so each is passed over without ending the read. The
    // first line ends in CR LF, and the name compared below must come out without the CR.
    const ItemNames names = ItemNames::parse(namesFile("menu_PPT07main\\btn_03_01_0101\t沉稳\r\n"
                                                       "no tab here\n"
                                                       "\t名字\n"
                                                       "menu_art\\btn_10_29_11_art_01\t\n"
                                                       "Menu_Art\\btn_10_03_0102\t彩色轮廓 - 强调文字颜色 2\n"));
    EXPECT_EQ(names.size(), 2u);
    // Lookup ignores the case of letters: the key written as menu_PPT07main is found here in
    // mostly upper case and below in lower case.
    ASSERT_NE(names.find("MENU_ppt07MAIN\\BTN_03_01_0101"), nullptr);
    EXPECT_EQ(*names.find("menu_ppt07main\\btn_03_01_0101"), "沉稳");
    ASSERT_NE(names.find("menu_art\\btn_10_03_0102"), nullptr);
    EXPECT_EQ(*names.find("menu_art\\btn_10_03_0102"), "彩色轮廓 - 强调文字颜色 2");
    // An entry with an empty name is not stored at all, so the caller gets a null pointer and not
    // a pointer to an empty string.
    EXPECT_EQ(names.find("menu_art\\btn_10_29_11_art_01"), nullptr);
}

TEST(ItemNamesTable, ADamagedOrMissingFileGivesNoNames)
{
    const struct {
        const char* what;
        // A std::string and not a C string, because the binary case begins with a zero byte; its
        // explicit length of 7 keeps the bytes that follow.
        std::string bytes;
    } damaged[] = {
        {"empty", ""},
        {"another header", "Pelorin item names 2\nmenu_a\\btn_01_01\t粘贴\n"},
        {"no header", "menu_a\\btn_01_01\t粘贴\n"},
        {"binary", std::string("\0\xff\xfe\n\t\t\n", 7)},
    };
    for (const auto& file : damaged)
        EXPECT_TRUE(ItemNames::parse(file.bytes).empty()) << file.what;

    testsupport::TempFolder folder("pelorin-names");
    const std::filesystem::path root = folder.path();
    EXPECT_TRUE(ItemNames::load((root / "none.txt").string()).empty());
    // The path exists but cannot be read as a file, which must end in an empty table just as an
    // absent path does.
    EXPECT_TRUE(ItemNames::load(root.string()).empty()) << "a folder of that name";
    const auto big = root / "big.txt";
    {
        // The inner block closes the stream before load reads the file, so the whole length is on
        // disk by then. Binary mode keeps the line ends as written.
        std::ofstream out(big, std::ios::binary);
        // The header and the entry would parse by themselves. The filler alone is kMaxFileBytes
        // long, so the file passes the limit by the length of those two lines, and its size is
        // what empties the table.
        out << namesFile("menu_a\\btn_01_01\t粘贴\n") << std::string(ItemNames::kMaxFileBytes, '#');
    }
    EXPECT_TRUE(ItemNames::load(big.string()).empty());
    const auto good = root / "names.txt";
    // The temporary stream closes at the end of this statement, so the next line reads a complete
    // file. The entry is the one from the oversized file, now without the filler, and it counts.
    std::ofstream(good, std::ios::binary) << namesFile("menu_a\\btn_01_01\t粘贴\n");
    EXPECT_EQ(ItemNames::load(good.string()).size(), 1u);
}

TEST(NameTipPlace, WhereTheProgramPutsItElseBesideTheItemOffEveryJudgedPlace)
{
    using Kind = NameTip::Anchor::Kind;
    // The tip's size decides most of the expected numbers: kept inside a screen 1024 wide it
    // starts at 1024 - 60 = 964, and over an item whose top is 740 it starts at 740 - 2 - 20 =
    // 718.
    const CSize tip(60, 20);
    const CSize screen(1024, 768);
    // The tip keeps 2 pixels from what it stands beside: under this item its top is 140 + 2 = 142,
    // to the right its left is 150 + 2 = 152, and to the left it starts at 100 - 2 - 60 = 38.
    const CRect item(100, 100, 150, 140);
    // The ribbon's foot at 148 puts the tip's top at 150, with its left at the item's left and not
    // at the pointer.
    const CRect ribbon(0, 56, 1024, 148);
    // The place under the pointer is 20 below it, (120, 130)-(180, 150). That overlaps the item,
    // whose foot is at 140, so the place is given up as soon as the item itself is judged.
    const CPoint pointer(120, 110);
    const struct {
        const char* why;
        // In order: the kind, the pointer, the item's rectangle and the panel's rectangle. The
        // last is filled in for the ribbon cases and empty in the others.
        NameTip::Anchor anchor;
        std::vector<CRect> judged;
        // No value means that no place is clear of the judged ones; the tip then stays away and
        // does not cover one of them.
        std::optional<CRect> place;
    } cases[] = {
        {"nothing judged: the system's place under the pointer", {Kind::Pointer, pointer, item, {}}, {},
         CRect(120, 130, 180, 150)},
        {"the judged item itself: under it", {Kind::Pointer, pointer, item, {}}, {item}, CRect(120, 142, 180, 162)},
        {"the cell under it judged too: to its right", {Kind::Pointer, pointer, item, {}}, {item, CRect(100, 140, 150, 180)},
         CRect(152, 110, 212, 130)},
        {"at the screen's right edge: kept inside sideways", {Kind::Pointer, CPoint(1000, 110), CRect(980, 100, 1024, 140), {}},
         {}, CRect(964, 130, 1024, 150)},
        {"at the screen's foot: over the item", {Kind::Pointer, CPoint(120, 750), CRect(100, 740, 150, 768), {}}, {},
         CRect(120, 718, 180, 738)},
        {"a judged gallery round the item: under the gallery", {Kind::Pointer, pointer, item, {}},
         {item, CRect(80, 60, 400, 300)}, CRect(120, 302, 180, 322)},
        {"every side judged: no tip", {Kind::Pointer, pointer, item, {}}, {CRect(0, 0, 1024, 768)}, std::nullopt},
        {"a ribbon item: under the ribbon at the item's left, off its neighbours' words",
         {Kind::UnderPanel, pointer, item, ribbon}, {}, CRect(100, 150, 160, 170)},
        {"a ribbon item over a judged slide place: the system's place instead",
         {Kind::UnderPanel, pointer, item, ribbon}, {CRect(90, 160, 300, 200)}, CRect(120, 130, 180, 150)},
        {"a menu's cell: beside it", {Kind::BesideCell, pointer, item, {}}, {}, CRect(152, 100, 212, 120)},
        {"a cell in a judged gallery: still beside it, not under the gallery",
         {Kind::BesideCell, pointer, item, {}}, {item, CRect(80, 60, 400, 300)}, CRect(152, 100, 212, 120)},
        {"a cell whose right neighbour is judged: on its left", {Kind::BesideCell, pointer, item, {}},
         {CRect(150, 100, 200, 140)}, CRect(38, 100, 98, 120)},
        {"a cell at the screen's right edge: on its left, never over it",
         {Kind::BesideCell, CPoint(1000, 110), CRect(980, 100, 1024, 140), {}}, {}, CRect(918, 100, 978, 120)},
    };
    // placeFor works from its arguments alone, so the table needs no window. A judged place turns
    // down a candidate that overlaps it: the ribbon tip at (100, 150)-(160, 170) meets the judged
    // band from 160 down, while the pointer's place ends at 150 and is free.
    for (const auto& c : cases)
        EXPECT_EQ(NameTip::placeFor(tip, c.anchor, screen, c.judged), c.place) << c.why;
}

// The current question, whose judged places the tip keeps clear of.
class JudgingQuestion : public CFrameMgr {
public:
    std::vector<CRect> JudgedPlaces() const override { return judged; }
    // Empty until a test fills it, so at first no place is closed to the tip.
    std::vector<CRect> judged;
};

class NameTipTest : public QuestionWindowsTest {
protected:
    void SetUp() override
    {
        QuestionWindowsTest::SetUp();
        // Panels register with the current question, so the exchange has to come before m_panel is
        // made; otherwise the panel would belong to the deleted question.
        delete g_pCurTM;
        m_question = new JudgingQuestion;
        g_pCurTM = m_question;
        // The keys have neither state suffix nor extension: the items below show pictures such as
        // btn_10_03_0102_in.jpg and btn_start_out.jpg and must still lead to these entries.
        ItemNames names;
        names.add("menu_Art\\btn_10_03_0102", "彩色轮廓 - 强调文字颜色 2");
        names.add("menu_smenu\\btn_start", "开始");
        NameTip::instance().setNames(std::move(names));
        m_panel = new CBkDialog(&m_stage);
        m_panel->Create(CBkDialog::IDD_CHILD_PANEL, &m_stage);
        // With the panel at (100, 100), an item at (20, 20) covers (120, 120)-(160, 150) on the
        // stage, which is why the tests rest the pointer at (130, 130).
        m_panel->SetWindowPos(HWND_TOP, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_panel->SetBackground(solid(400, 300, kGrey), TRUE, TRUE);
        m_panel->FitToBackground();
        m_panel->ShowWindow(SW_SHOW);
    }

    void TearDown() override
    {
        QuestionWindowsTest::TearDown();
        // The tip is one instance shared by the whole process, so the names have to be taken out
        // or they would still be there for later tests.
        NameTip::instance().setNames(ItemNames());
    }

    // A 40 x 30 item at (x, y) of the panel showing the named pictures.
    CButtonST& item(CPoint at, const std::string& pictures)
    {
        auto* b = new CButtonST;
        b->Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(at.x, at.y, 5, 5), m_panel, 1001);
        b->SetImages(solid(40, 30, kBlue), 2, solid(40, 30, kGreen), 2);
        b->NamePictures(pictures);
        // The size comes from the picture, so this has to follow SetImages.
        b->FitToImage();
        return *b;
    }

    // An empty string means that no tip is showing.
    static std::string shown() { return NameTip::instance().shownText(); }

    JudgingQuestion* m_question { nullptr };
    CBkDialog* m_panel { nullptr };
};

TEST_F(NameTipTest, NamesTheItemAfterTheDelayBesideThePointerOnEveryRoute)
{
    item({20, 20}, "menu_Art\\btn_10_03_0102_in.jpg");
    for (const auto route : {testsupport::InputRoute::QtEvents, testsupport::InputRoute::Synthetic}) {
        m_ui.setRoute(route);
        // Still on the panel but off the item. On the second pass this ends the tip left by the
        // first route, so the next move is a fresh arrival.
        m_ui.moveTo({300, 300});
        m_ui.moveTo({130, 130});
        // One millisecond short of the delay. The single millisecond after the small move
        // completes it, which it could not do if that move had started the wait again.
        m_ui.advance(NameTip::kDelayMs - 1);
        EXPECT_EQ(shown(), "");
        m_ui.moveTo({132, 131});  // a small move inside the item does not start the wait again
        m_ui.advance(1);
        EXPECT_EQ(shown(), "彩色轮廓 - 强调文字颜色 2");
        const CRect place = NameTip::instance().shownRect();
        EXPECT_EQ(place.TopLeft(), CPoint(132, 131 + NameTip::kBelowPointer)) << "where the pointer rests";
        EXPECT_GT(place.Width(), 40);
        // The tip's top is under the item's foot at 150, so the window found beneath its centre is
        // the panel and not the button.
        EXPECT_EQ(CWnd::WindowFromPoint(place.CenterPoint()), m_panel) << "the pointer passes through the tip";
    }
}

TEST_F(NameTipTest, GoesAtThePressAndWhenThePointerLeavesAndComesOnlyForANamedItem)
{
    item({20, 20}, "menu_Art\\btn_10_03_0102_in.jpg");
    item({80, 20}, "menu_Art\\btn_99_99_out.jpg");  // no name in the table
    m_ui.moveTo({130, 130});
    m_ui.advance(NameTip::kDelayMs);
    ASSERT_NE(shown(), "");
    m_ui.press({130, 130});
    EXPECT_EQ(shown(), "");
    m_ui.release({130, 130});
    m_ui.moveTo({131, 131});
    // Twice the delay, so a wait wrongly started by the move after the release would have run out
    // by now.
    m_ui.advance(2 * NameTip::kDelayMs);
    EXPECT_EQ(shown(), "") << "the press ends the tip until the pointer comes again";

    m_ui.moveTo({190, 130});
    m_ui.advance(2 * NameTip::kDelayMs);
    EXPECT_EQ(shown(), "") << "an item without a name";
    // The pointer comes from the other item, so this is a new arrival and lifts the ban left by
    // the press.
    m_ui.moveTo({130, 130});
    m_ui.advance(NameTip::kDelayMs);
    EXPECT_NE(shown(), "");
    m_ui.moveTo({400, 400});
    m_ui.advance(1);
    EXPECT_EQ(shown(), "");
    m_ui.moveTo({130, 130});
    // Half the delay on the item and then a whole one away from it: a wait that was not cancelled
    // on leaving would have shown its tip by the check.
    m_ui.advance(NameTip::kDelayMs / 2);
    m_ui.moveTo({400, 400});
    m_ui.advance(NameTip::kDelayMs);
    EXPECT_EQ(shown(), "") << "the pointer left before the delay ran out";
}

TEST_F(NameTipTest, KeepsOffTheJudgedPlacesAndLeavesAnItemsOwnTipAlone)
{
    CButtonST& judged = item({20, 20}, "menu_Art\\btn_10_03_0102_in.jpg");
    CRect itemRect;
    judged.GetWindowRect(&itemRect);
    // The band begins right at the item's foot, 150. The places under the pointer (top 150) and
    // under the item (top 152) both fall into it, so the tip must look further.
    m_question->judged = {itemRect, CRect(100, 150, 400, 170)};
    m_ui.moveTo({130, 130});
    m_ui.advance(NameTip::kDelayMs);
    // Without this check the loop below would also pass if no tip had come at all.
    ASSERT_NE(shown(), "");
    for (const CRect& place : m_question->judged) {
        CRect common;
        EXPECT_FALSE(common.IntersectRect(place, NameTip::instance().shownRect()));
    }

    // The table does hold a name for this picture, so it is the item's own tip text that keeps the
    // name tip away.
    CButtonST& start = item({200, 20}, "menu_smenu\\btn_start_out.jpg");
    start.SetTipText("单击这里开始", TRUE);
    m_ui.moveTo({310, 130});
    m_ui.advance(NameTip::kDelayMs);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(start.ToolTip()->shownText(), "单击这里开始");
}

TEST_F(NameTipTest, GoesWithItsItem)
{
    CButtonST& named = item({20, 20}, "menu_Art\\btn_10_03_0102_in.jpg");
    m_ui.moveTo({130, 130});
    m_ui.advance(NameTip::kDelayMs);
    ASSERT_NE(shown(), "");
    // The panel is hidden and not the button itself, so the tip must also notice that its item
    // went out of sight through its parent.
    m_panel->ShowWindow(SW_HIDE);
    m_ui.settle();
    EXPECT_EQ(shown(), "");
    m_panel->ShowWindow(SW_SHOW);
    m_ui.moveTo({131, 130});
    m_ui.advance(NameTip::kDelayMs);
    ASSERT_NE(shown(), "");
    // No time is advanced and nothing is settled before the check: the tip has to go within the
    // call that destroys its item.
    named.DestroyWindow();
    EXPECT_EQ(shown(), "");
}

// A frame's picture names the areas its frame table names (a master view's thumbnails), as a button is
// named: after the rest, the area's own name, none off every area, none after a press until another area.
TEST_F(NameTipTest, AFramesNamedAreasAreNamedOnHoverAsItemsAre)
{
    auto* info = new CFrameInfo;  // owned by the question's objects, as the frame is
    // The areas are in the frame's own coordinates. With the frame at (600, 100) they lie at (610,
    // 110)-(730, 180) and (610, 200)-(730, 270) on the stage, which leaves a gap from 180 to 200
    // where the pointer later rests at 190.
    info->m_arNamed = {{CRect(10, 10, 130, 80), "标题幻灯片"}, {CRect(10, 100, 130, 170), "标题和内容"}};
    auto* frame = new CFrame;
    ASSERT_TRUE(frame->Create(CBkDialog::IDD_CHILD_PANEL, &m_stage));
    frame->m_pFrameInfo = info;
    frame->SetWindowPos(HWND_TOP, 600, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    frame->SetBackground(solid(200, 200, kGrey), TRUE, TRUE);
    frame->FitToBackground();
    frame->ShowWindow(SW_SHOW);
    m_ui.moveTo({650, 140});
    m_ui.advance(NameTip::kDelayMs);
    EXPECT_EQ(shown(), "标题幻灯片");
    m_ui.moveTo({650, 230});
    m_ui.advance(NameTip::kDelayMs);
    EXPECT_EQ(shown(), "标题和内容") << "the next area names itself";
    m_ui.moveTo({650, 190});
    m_ui.advance(1);
    EXPECT_EQ(shown(), "") << "between the areas";
    m_ui.advance(2 * NameTip::kDelayMs);
    EXPECT_EQ(shown(), "");
    m_ui.moveTo({650, 140});
    m_ui.advance(NameTip::kDelayMs);
    ASSERT_EQ(shown(), "标题幻灯片");
    m_ui.press({650, 140});
    m_ui.release({650, 140});
    // Still inside the area that was pressed, so this move must not begin a new wait.
    m_ui.moveTo({652, 141});
    m_ui.advance(2 * NameTip::kDelayMs);
    EXPECT_EQ(shown(), "") << "the press ends the tip";
    frame->DestroyWindow();
    EXPECT_EQ(shown(), "");
}

}  // namespace
