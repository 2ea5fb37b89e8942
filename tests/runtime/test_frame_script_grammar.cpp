// The value grammars of the frame script and of the demonstration script.
#include "FrameScript.h"
#include "Gbk.h"
#include "MessageBox.h"
#include "RecEvent.h"
#include "SlideScript.h"

#include <gtest/gtest.h>

namespace {

// Always gives four numbers, with 0 for those not reached. The first thing that is not a number
// ends the reading, so in "-5,+7,x,9" the 9 is never seen. The clamp is symmetric: -32768 becomes
// -32767, so a value can change sign and still be in range.
TEST(FrameScriptGrammar, PositionsReadLikeScanningDecimalsSeparatedByCommas)
{
    struct Case {
        const char* text;
        std::array<int, 4> expected;
    } const cases[] = {
        {"10,20,300,100", {10, 20, 300, 100}},
        {" 10, 20,300,100", {10, 20, 300, 100}},  // blanks before a number are skipped
        {"10 ,20,300,100", {10, 0, 0, 0}},        // but not before a comma: reading stops there
        {"10,20", {10, 20, 0, 0}},
        {"-5,+7,x,9", {-5, 7, 0, 0}},
        {"", {0, 0, 0, 0}},
        // Coordinates are added to window positions: clamped where they are read, never left to overflow.
        {"99999999999,1,2,3", {32767, 1, 2, 3}},
        {"32768,-32768,-99999999999,32767", {32767, -32767, -32767, 32767}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(framescript::scanInts<4>(c.text), c.expected) << c.text;
}

// Only a semicolon leads on to another rectangle. With a comma in its place,
// "10,20,300,100,0,150,50,200" gives the first rectangle and the rest is ignored. The sides are
// kept as written even when left lies beyond right, as in the clamped 32767, 0, 1, 1.
TEST(FrameScriptGrammar, ResultPlacesAreWholeRectanglesSeparatedBySemicolons)
{
    struct Case {
        const char* text;
        std::vector<CRect> expected;
    } const cases[] = {
        {"", {}},
        {"10,20,300,100", {{10, 20, 300, 100}}},
        {"10,20,300,100;0,150,50,200", {{10, 20, 300, 100}, {0, 150, 50, 200}}},
        {"10,20,300,100;0,150,50", {{10, 20, 300, 100}}},  // a rectangle cut short is left out
        {"10,20,300;0,150,50,200", {}},                    // and ends the reading
        {"10,20,300,100,0,150,50,200", {{10, 20, 300, 100}}},
        {"99999,0,1,1", {{32767, 0, 1, 1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(framescript::parseRects(c.text), c.expected) << c.text;
}

// An item counts only when its stem, picture and both numbers are there. The first bad item ends
// the reading: those before it are kept, and those after it are lost even if they are whole, as
// with the empty stem followed by a good item.
TEST(FrameScriptGrammar, HeldRibbonItemsNameStemPictureAndPlaceEachWhole)
{
    using framescript::HeldItem;
    struct Case {
        const char* text;
        std::vector<HeldItem> expected;
    } const cases[] = {
        {"", {}},
        {"menu_PPT07main\\btn_01_10,ribbon_held_1.jpg,1,2",
         {{"menu_ppt07main\\btn_01_10", "ribbon_held_1.jpg", {1, 2}}}},  // the stem compared in lower case
        {"a\\b,h1.jpg,1,2;menu_table\\btn_10_03,h2.jpg,2,5",
         {{"a\\b", "h1.jpg", {1, 2}}, {"menu_table\\btn_10_03", "h2.jpg", {2, 5}}}},
        {"a\\b,h1.jpg,1,2;c\\d,h2.jpg,2", {{"a\\b", "h1.jpg", {1, 2}}}},  // an item cut short is left out
        {",h1.jpg,1,2;c\\d,h2.jpg,2,5", {}},                              // an empty stem ends the reading
        {"a\\b,,1,2", {}},                                                // so does an empty picture
        {"a\\b,h1.jpg,x,2", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(framescript::parseHeldItems(c.text), c.expected) << c.text;
}

// The first four commas separate the numbers, and everything after them up to the semicolon is the
// name. A name may therefore hold commas and blanks, but not a semicolon.
TEST(FrameScriptGrammar, NamedAreasReadPlaceAndNameEachWhole)
{
    using framescript::NamedArea;
    struct Case {
        const char* text;
        std::vector<NamedArea> expected;
    } const cases[] = {
        {"", {}},
        {"14,160,164,244,幻灯片母版", {{CRect(14, 160, 164, 244), "幻灯片母版"}}},
        {"1,2,3,4,标题, 内容;5,6,7,8,节标题", {{CRect(1, 2, 3, 4), "标题, 内容"}, {CRect(5, 6, 7, 8), "节标题"}}},
        {"1,2,3,4,a;5,6,7,b", {{CRect(1, 2, 3, 4), "a"}}},  // an area cut short is left out
        {"1,2,3,4,;5,6,7,8,b", {}},                         // an empty name ends the reading
        {"1,2,x,4,a", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(framescript::parseNamedAreas(c.text), c.expected) << c.text;
}

// Two words share a mark: both "cell" and "button" give Whole, while "entry" and "tick" have their
// own. Stems are put in lower case, as for the held items. A bad item again ends the reading and
// keeps what came before it.
TEST(FrameScriptGrammar, ChosenItemsReadStemAndMarkEachWhole)
{
    using framescript::ChosenItem;
    using Mark = ChosenItem::Mark;
    struct Case {
        const char* text;
        std::vector<ChosenItem> expected;
    } const cases[] = {
        {"", {}},
        {"Menu_PPT07main\\btn_01_30_01,entry", {{"menu_ppt07main\\btn_01_30_01", Mark::Entry}}},
        {"a\\b,cell;c\\d,tick;e\\f,button",
         {{"a\\b", Mark::Whole}, {"c\\d", Mark::Tick}, {"e\\f", Mark::Whole}}},
        {"a\\b,entry;c\\d,glow;e\\f,cell", {{"a\\b", Mark::Entry}}},  // an unknown mark ends the reading
        {"a\\b;c\\d,cell", {}},                                        // so does an item without one
        {",cell", {}},                                                  // and an empty stem
    };
    for (const Case& c : cases)
        EXPECT_EQ(framescript::parseChosenItems(c.text), c.expected) << c.text;
}

TEST(FrameScriptGrammar, HintLineKeepsColourAndEverythingAfterTheFirstCommaFollowingTheParenthesis)
{
    struct Case {
        const char* value;
        COLORREF color;
        const char* text;
    } const cases[] = {
        {"(255,0,0),单击按钮,然后确定", RGB(255, 0, 0), "单击按钮,然后确定"},
        {"(0,0,255)label,按 Ctrl+S", RGB(0, 0, 255), "按 Ctrl+S"},
        {"(256,257,-1),x", RGB(0, 1, 255), "x"},  // each component keeps its low 8 bits
        {"(1,2,3)", RGB(1, 2, 3), ""},
        {"no colour", 0, ""},
    };
    // The text starts after the first comma behind the closing parenthesis, so "label" in the
    // second case is dropped while later commas stay in the text. Without such a comma the text is
    // empty, and without a colour both fields keep 0 and "". For the low 8 bits, 256 gives 0, 257
    // gives 1 and -1 gives 255.
    for (const Case& c : cases) {
        const framescript::HintLine line = framescript::parseHintLine(c.value);
        EXPECT_EQ(line.color, c.color) << c.value;
        EXPECT_EQ(line.text, c.text) << c.value;
    }
}

// The count written after the label chooses the figure: 4 makes a rectangle (kind 0, no points),
// and the other counts here make a polyline (kind 1, empty rectangle) from pairs of values. A
// count of 5 gives two points and drops the fifth value. A count of 1000000 with four values
// written still makes a polyline, of two points. In the clamping case, 65791 is 65536 + 255, so
// its low 8 bits are 255.
TEST(FrameScriptGrammar, FocusTextFigures)
{
    using Points = std::vector<CPoint>;
    struct Case {
        const char* name;
        const char* focus;
        std::vector<framescript::Figure> expected;
    } const cases[] = {
        {"rectangle", "<(255,0,0)按钮,4,10,20,110,60>", {{0, RGB(255, 0, 0), CRect(10, 20, 110, 60), {}}}},
        {"polyline of three points", "<(0,255,0)x,6,0,0,50,0,50,40>",
         {{1, RGB(0, 255, 0), CRect(), Points {{0, 0}, {50, 0}, {50, 40}}}}},
        {"odd count drops the last value", "<(0,0,255)x,5,1,2,3,4,5>",
         {{1, RGB(0, 0, 255), CRect(), Points {{1, 2}, {3, 4}}}}},
        {"two figures keep their order, text between is ignored",
         "a<(1,1,1)a,4,0,0,5,5>b<(2,2,2)b,4,5,5,9,9>c",
         {{0, RGB(1, 1, 1), CRect(0, 0, 5, 5), {}}, {0, RGB(2, 2, 2), CRect(5, 5, 9, 9), {}}}},
        {"a count beyond the values written makes only what is written", "<(1,1,1)x,1000000,1,2,3,4>",
         {{1, RGB(1, 1, 1), CRect(), Points {{1, 2}, {3, 4}}}}},
        {"coordinates are clamped, the colour keeps its low bits", "<(65791,0,0)x,4,-2147483648,40000,1,99999999999>",
         {{0, RGB(255, 0, 0), CRect(-32767, 32767, 1, 32767), {}}}},
        {"a figure that never closes is dropped", "<(1,1,1)x,4,1,2,3,4", {}},
        {"a figure without its colour is skipped, the next is read", "<bad>< (9,9,9)x,4,1,1,2,2><(3,3,3)y,4,0,0,1,1>",
         {{0, RGB(3, 3, 3), CRect(0, 0, 1, 1), {}}}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        const std::vector<framescript::Figure> figures = framescript::parseFocus(c.focus);
        // Has to stop the test when the counts differ, because the loop below indexes both lists
        // with the same i.
        ASSERT_EQ(figures.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < figures.size(); ++i) {
            EXPECT_EQ(figures[i].kind, c.expected[i].kind) << c.name;
            EXPECT_EQ(figures[i].color, c.expected[i].color) << c.name;
            EXPECT_EQ(figures[i].rect, c.expected[i].rect) << c.name;
            EXPECT_EQ(figures[i].points, c.expected[i].points) << c.name;
        }
    }
}

// ---- demonstration script ----

class SlideScriptTest : public ::testing::Test {
protected:
    // Answers every message box with OK at once and keeps its text, so that no test waits for a
    // user. The responder captures this fixture, so TearDown must put the previous one back before
    // the fixture goes.
    void SetUp() override
    {
        m_previous = setMessageBoxResponder([this](const MessageBoxRequest& request) {
            m_boxes.push_back(request.text);
            return IDOK;
        });
    }
    void TearDown() override { setMessageBoxResponder(m_previous); }

    // The texts of the boxes shown, in order. A test that expects no complaint checks that it is
    // empty.
    std::vector<std::string> m_boxes;

private:
    MessageBoxResponder m_previous;
};

// Command names are read without regard to case. A move puts x in the first parameter and y in the
// second; delays, buttons and jumps put their number in the second and leave the first 0. The
// delay, click, focus and jump commands carry no window message, hence their 0.
TEST_F(SlideScriptTest, EachCommandBecomesItsEvent)
{
    struct Case {
        std::string line;
        // For keys, the first parameter comes from the name and the second is the number after the
        // comma. Named keys give virtual-key codes in either case, so <esc> is 27, but a single
        // character gives its own code: <A> is 65 and <a> is 97. <PageUp> gives 0 and still makes
        // an event, which carries 73.
        int type, message, param1, param2;
        std::string text;
    } const cases[] = {
        {"Delay 500\r\n", CRecEvent::Delay, 0, 0, 500, ""},
        {"delay 500\r\n", CRecEvent::Delay, 0, 0, 500, ""},
        {"DELAY 500\r\n", CRecEvent::Delay, 0, 0, 500, ""},
        {"MoveTo 512,384\r\n", CRecEvent::MoveTo, WM_MOUSEMOVE, 512, 384, ""},
        {"MoveTo 99999999999,-40000\r\n", CRecEvent::MoveTo, WM_MOUSEMOVE, 32767, -32767, ""},
        {"LeftDown 0\r\n", CRecEvent::LeftDown, WM_LBUTTONDOWN, 0, 0, ""},
        {"LeftUp 3\r\n", CRecEvent::LeftUp, WM_LBUTTONUP, 0, 3, ""},
        {"RightDown 0\r\n", CRecEvent::RightDown, WM_RBUTTONDOWN, 0, 0, ""},
        {"RightUp 0\r\n", CRecEvent::RightUp, WM_RBUTTONUP, 0, 0, ""},
        {"LeftClick 0\r\n", CRecEvent::LeftClick, 0, 0, 0, ""},
        {"LeftDoubleClick 0\r\n", CRecEvent::LeftDoubleClick, 0, 0, 0, ""},
        {"RightClick 0\r\n", CRecEvent::RightClick, 0, 0, 0, ""},
        {"KeyDown <Ctrl>,29\r\n", CRecEvent::KeyDown, WM_KEYDOWN, 17, 29, ""},
        {"KeyUp <A>,30\r\n", CRecEvent::KeyUp, WM_KEYUP, 65, 30, ""},
        {"KeyDown <a>,30\r\n", CRecEvent::KeyDown, WM_KEYDOWN, 97, 30, ""},
        {"KeyDown <PageUp>,73\r\n", CRecEvent::KeyDown, WM_KEYDOWN, 0, 73, ""},
        {"KeyDown <Print Screen>,55\r\n", CRecEvent::KeyDown, WM_KEYDOWN, 44, 55, ""},
        {"KeyDown <F12>,88\r\n", CRecEvent::KeyDown, WM_KEYDOWN, 123, 88, ""},
        {"KeyDown <esc>,1\r\n", CRecEvent::KeyDown, WM_KEYDOWN, 27, 1, ""},
        {"InputFocus \"演示文本\"\r\n", CRecEvent::InputFocus, 0, 0, 0, "演示文本"},
        {"InputFocus \"say \"hi\" now\"\r\n", CRecEvent::InputFocus, 0, 0, 0, "say \"hi\" now"},
        {"Goto 3\r\n", CRecEvent::Goto, 0, 0, 3, ""},
        {"Goto  -2x\r\n", CRecEvent::Goto, 0, 0, -2, ""},
    };
    for (const Case& c : cases) {
        // The script is read as GBK, so the line is converted first. The event's text comes back
        // in UTF-8 and is compared with the literal directly. It runs from the first double quote
        // to the last, which keeps the inner quotes of "say "hi" now".
        const auto events = slidescript::parse(gbk::fromUtf8(c.line));
        ASSERT_EQ(events.size(), 1u) << c.line;
        EXPECT_EQ(events[0]->m_nType, c.type) << c.line;
        EXPECT_EQ(events[0]->m_nMsg, c.message) << c.line;
        EXPECT_EQ(events[0]->m_nParam1, c.param1) << c.line;
        EXPECT_EQ(events[0]->m_nParam2, c.param2) << c.line;
        EXPECT_EQ(events[0]->m_pszText, c.text) << c.line;
    }
    EXPECT_TRUE(m_boxes.empty());
}

// A known command with malformed arguments is dropped without a message box, unlike an unknown
// command, which shows one.
TEST_F(SlideScriptTest, LinesThatMakeNoEvent)
{
    const char* const lines[] = {
        "LeftClick\r\n",              // no blank after the command
        "KeyDown <Ctrl>\r\n",         // no comma
        "InputFocus \"only one\r\n",  // one double quote
        "InputFocus none\r\n",
    };
    for (const char* line : lines)
        EXPECT_TRUE(slidescript::parse(line).empty()) << line;
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(SlideScriptTest, UnknownCommandShowsItsArgumentsAndReadingGoesOn)
{
    // The unknown line makes no event, so the click is the first and only one. The box shows what
    // follows the command, including the line end, but not the word "Wait".
    const auto events = slidescript::parse("Wait 1\r\nLeftClick 0\r\n");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->m_nType, CRecEvent::LeftClick);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], "1\r\n");
}

TEST_F(SlideScriptTest, AnOverlongLineIsReadInPiecesOf1022Bytes)
{
    // The first piece is the command with 1012 blanks of arguments; the rest of the line is a piece of its
    // own and starts with "Goto ".
    const std::string line = "Delay " + std::string(1016, ' ') + "Goto 7\r\n";
    const auto events = slidescript::parse(line);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->m_nType, CRecEvent::Delay);
    // The first piece holds only blanks after the command, and an argument without digits reads as
    // 0.
    EXPECT_EQ(events[0]->m_nParam2, 0);
    EXPECT_EQ(events[1]->m_nType, CRecEvent::Goto);
    EXPECT_EQ(events[1]->m_nParam2, 7);
}

}  // namespace
