// The tables checked on the built widgets: every panel holds exactly its table's items at their places,
// with their ids and pictures, inside the panel; the example positions the descriptions give; and every
// slot a question judges, opens or makes blink exists, lies inside its panel and shows the picture named.
#include "WidgetClasses.h"

#include "TbXPSMenu.h"

#include <map>

namespace {

// Gives the window's rectangle in screen coordinates. Item and panel are both measured this way,
// so their rectangles can be subtracted and compared although the items belong to the panel.
CRect rectOf(const CWnd* window)
{
    CRect rect;
    window->GetWindowRect(&rect);
    return rect;
}

// Shared edges count as inside, so a rectangle lies inside itself. Only the edges are compared: an
// empty rectangle within the bounds passes too, which is why the last test checks the width
// separately.
bool inside(const CRect& inner, const CRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Stands for a button's hover picture by the colour of its top left pixel. The alpha bits are
// forced on, so a pixel 0x00123456 becomes 0xFF123456 and even black gives 0xFF000000; the 0
// returned for a button without a picture can therefore not be taken for a real one.
QRgb shownColour(const CButtonST* button)
{
    return button->m_hBmpIn.isNull() ? 0 : (button->m_hBmpIn.pixel(0, 0) | 0xFF000000u);
}

// Builds each widget class once per test and checks places, ids and pictures without opening a
// panel. buildAll fills the two maps and m_start; slot then turns a class, a member name and an
// index into a button and its panel, and expectItems compares one whole panel with its table.
// buildAll has to run first, since slot reads through m_start without testing it.
class WidgetTableTest : public WidgetTest {
protected:
    // All classes share the fixture's frame. The views are kept under the class names, the same
    // strings the test rows use, so slot can look them up. emplace keeps the first entry for a
    // name, so names have to be unique in the class lists.
    void buildAll()
    {
        for (const PopupClass& c : popupClasses())
            m_popups.emplace(c.name, c.build(m_frame));
        for (const ToolClass& c : toolClasses())
            m_tools.emplace(c.name, c.build(m_frame, c.bar));
        m_start = new CTbXPSMenu(m_frame, 0, 0);
        Live<CTbXPSMenu>::object = m_start;
        // Set after the construction above, because the constructor empties this getter.
        g_pfnGetTbXPSMenu = &Live<CTbXPSMenu>::get;
// WIDGETS_XPS_KEYS applies this macro to its cascade keys, so the key prog_05 becomes a call of
// m_start->BuildPanel_prog_05(), and n is ignored. Cascades are otherwise built when they are
// opened, and the tests here open none, so their items would not exist to be measured.
#define WIDGETS_TEST_BUILD_CASCADE(key, n) m_start->BuildPanel_##key();
        WIDGETS_XPS_KEYS(WIDGETS_TEST_BUILD_CASCADE)
        m_frame->MoveAttached();
    }

    // Checks one panel's items against its table's places.
    void expectItems(const std::string& where, CBkDialog* panel, std::span<CButtonST*> items,
                     const std::vector<widgets::ItemPlace>& places, bool mayOverhang = false)
    {
        // The asserts return from this helper alone, so one bad panel does not keep the caller
        // from checking the others.
        ASSERT_TRUE(panel) << where;
        // The loop indexes items by the number of places, so the two sizes must agree before it
        // starts.
        ASSERT_EQ(items.size(), places.size()) << where;
        const CRect outer = rectOf(panel);
        for (std::size_t i = 0; i < places.size(); ++i) {
            const widgets::ItemPlace& place = places[i];
            CButtonST* item = items[i];
            ASSERT_TRUE(item) << where << " index " << i;
            const CRect rect = rectOf(item);
            // Places are relative to the panel's corner: with the panel at (300, 200), a place at
            // (2, 27) expects the item at (302, 227).
            EXPECT_EQ(rect.TopLeft(), outer.TopLeft() + CSize(place.x, place.y)) << where << " index " << i;
            EXPECT_EQ(rect.Size(), CSize(place.w, place.h)) << where << " index " << i;
            // mayOverhang lifts only this check; position, size, id and picture are still
            // compared.
            EXPECT_TRUE(mayOverhang || inside(rect, outer)) << where << " index " << i;
            EXPECT_EQ(item->GetDlgCtrlID(), place.id) << where << " index " << i;
            EXPECT_EQ(shownColour(item), pictureColour(place.in)) << where << " index " << i << " " << place.in;
        }
    }

    // A slot named as the questions name it: class, array member, index.
    CButtonST* slot(const std::string& cls, const std::string& array, int index, CBkDialog** panel)
    {
        // Cuts the prefix and the five letters of Items from a member name. m_pSubmenu07_05Items
        // has 20 characters and its prefix 10, so 20 - 10 - 5 = 5 characters remain: 07_05. The
        // name has to end in Items, or the wrong five characters are lost.
        auto panelName = [&](const std::string& prefix) { return array.substr(prefix.size(), array.size() - prefix.size() - 5); };
        if (cls == "CTbXPSMenu") {
            if (array == "m_pStartButton") {
                *panel = m_frame;
                // The Start button stands on the frame itself, so the frame serves as its panel.
                return m_start->m_pStartButton;
            }
            if (array == "m_pStartItems") {
                *panel = m_start->m_pStartPanel;
                // The Start entries are limited by the fixed count 20: index 19 is the last that
                // gives a button, and 20 gives null.
                return index < 20 ? m_start->m_pStartItems[index] : nullptr;
            }
            // What follows m_pItems_ is the cascade's key: m_pItems_prog_06_03 gives prog_06_03.
            const std::string key = array.substr(std::string("m_pItems_").size());
            std::span<CButtonST*> items = m_start->Items(key.c_str());
            *panel = m_start->PanelWord(key.c_str()) ? *m_start->PanelWord(key.c_str()) : nullptr;
            // The cast turns a negative index into a huge number, so this one comparison rejects
            // both ends.
            return std::size_t(index) < items.size() ? items[std::size_t(index)] : nullptr;
        }
        // The panel is handed out before the index is tested, so a null button can come with a
        // panel. The length check in the positions test therefore looks at the button alone.
        if (auto p = m_popups.find(cls); p != m_popups.end()) {
            const popups::PopupView& view = p->second;
            // m_pItems belongs to the main panel and must not go through panelName: it has 8
            // characters, fewer than the 10 of m_pSubmenu, and substr would throw
            // std::out_of_range.
            const std::string name = array == "m_pItems" ? "" : panelName("m_pSubmenu");
            for (int i = 0; i < view.count; ++i)
                if (view.names[std::size_t(i)] == name) {
                    *panel = *view.panels[std::size_t(i)];
                    auto items = view.items[std::size_t(i)];
                    return std::size_t(index) < items.size() ? items[std::size_t(index)] : nullptr;
                }
            return nullptr;
        }
        if (auto t = m_tools.find(cls); t != m_tools.end()) {
            const tools::ToolView& view = t->second;
            // Tools with one bar button and tools with several both keep them in barButtons, so
            // m_pButton is simply index 0 there.
            if (array == "m_pButton" || array == "m_pButtons") {
                *panel = *view.bar;
                return std::size_t(index) < view.barButtons.size() ? view.barButtons[std::size_t(index)] : nullptr;
            }
            // A name with neither prefix below, such as m_pItems, keeps this value and so selects
            // the panel named 00.
            std::string name = "00";
            // rfind with position 0 tests for a prefix. Both prefixes lead to the same set of
            // panel names, so m_pDropDown01Items and m_pSubmenu01Items both give 01 and the same
            // buttons, while m_pSubmenu01_02Items gives 01_02, the level below.
            if (array.rfind("m_pDropDown", 0) == 0)
                name = panelName("m_pDropDown");
            else if (array.rfind("m_pSubmenu", 0) == 0)
                name = panelName("m_pSubmenu");
            for (int i = 0; i < view.count; ++i)
                if (view.names[std::size_t(i)] == name) {
                    *panel = *view.panels[std::size_t(i)];
                    auto items = view.items[std::size_t(i)];
                    return std::size_t(index) < items.size() ? items[std::size_t(index)] : nullptr;
                }
        }
        // An unknown class or tool panel ends here with *panel left as it was, which is why the
        // callers start it at null.
        return nullptr;
    }

    // Both maps stay empty until buildAll. at() throws for a class that is not in them, while slot
    // only returns null.
    std::map<std::string, popups::PopupView> m_popups;
    std::map<std::string, tools::ToolView> m_tools;
    // Null until buildAll. The fixture only points at the menu and does not delete it.
    CTbXPSMenu* m_start { nullptr };
};

// Walks the tables and the built widgets side by side, by the same index i. The count and name
// checks are what make that pairing valid, so they end the test when they fail, unlike the checks
// inside expectItems.
TEST_F(WidgetTableTest, EveryPanelHoldsItsTableItemsInPlace)
{
    buildAll();
    for (const PopupClass& c : popupClasses()) {
        const popups::PopupView& view = m_popups.at(c.name);
        ASSERT_EQ(std::size_t(view.count), c.spec->panels.size()) << c.name;
        for (std::size_t i = 0; i < c.spec->panels.size(); ++i) {
            const popups::PopupPanel& row = c.spec->panels[i];
            // Compares the characters, not the pointers. If the view held its panels in another
            // order, a row would be checked against the wrong panel.
            ASSERT_STREQ(view.names[i], row.nn) << c.name;
            expectItems(c.name + " " + row.nn, *view.panels[i], view.items[i], placesOf(row));
        }
    }
    for (const ToolClass& c : toolClasses()) {
        const tools::ToolView& view = m_tools.at(c.name);
        ASSERT_EQ(std::size_t(view.count), c.spec->panels.size()) << c.name;
        EXPECT_EQ(topLeft(*view.bar), onScreen(c.bar)) << c.name;
        for (std::size_t i = 0; i < c.spec->panels.size(); ++i) {
            const tools::ToolPanel& row = c.spec->panels[i];
            ASSERT_STREQ(view.names[i], row.nn) << c.name;
            // A tool's panels have their places already while closed, measured from the bar: a bar
            // at (497, 269) and an offset of (0, 17) put the panel at (497, 286). Negative offsets
            // place it above or to the left. Context menus have no such check here, because their
            // place comes from the point given to ShowAt.
            EXPECT_EQ(topLeft(*view.panels[i]), onScreen(c.bar + CSize(row.dx, row.dy))) << c.name << " " << row.nn;
            expectItems(c.name + " " + row.nn, *view.panels[i], view.items[i], placesOf(row));
        }
    }
    // A cascade whose face is its single entry's own picture is as large as that entry, which stands a
    // little inside it: the entry overhangs the panel by its offset, as the artwork has it.
    for (const startmenu::Cascade& cascade : startmenu::Cascades())
        expectItems(std::string("start ") + cascade.key, *m_start->PanelWord(cascade.key),
                    m_start->Items(cascade.key), widgets::Expand(cascade.entries), cascade.bg != nullptr);
    // The Start panel's entries come as several segments, but m_pStartItems is one array running
    // through them, so the expanded places are joined in segment order before comparing.
    // Reordering the segments would change which index an entry has.
    std::vector<widgets::ItemPlace> startPlaces;
    for (const widgets::Seg& seg : startmenu::StartEntries())
        for (widgets::ItemPlace& place : widgets::Expand(seg))
            startPlaces.push_back(place);
    expectItems("start panel", m_start->m_pStartPanel, m_start->m_pStartItems, startPlaces);
}

// The positions and ids the descriptions spell out, independent of the gap tables that produce them.
TEST_F(WidgetTableTest, TheDescribedPositionsAndIds)
{
    buildAll();
    // One row describes a whole column of items that share the same x.
    struct Case {
        const char* cls;
        const char* array;
        std::vector<int> ys;  // item y within its panel, item 1 first
        // Most columns start at 2; the rows that differ give x last: 4 for the line tool, 0 for
        // the font tool and 5 for prog.
        int x { 2 };
    };
    // The steps between items are uneven, so each y is written out: 2, 27, 54, 79, 106 for
    // CPopPPTZiti goes in steps of 25, 27, 25 and 27. Taking the numbers from the tables would
    // make the test agree with a mistake in them.
    const Case cases[] = {
        {"CPopPPTZiti", "m_pItems", {2, 27, 54, 79, 106}},
        {"CPopPPTZhuti", "m_pItems", {2, 27, 54, 81, 108}},
        {"CPopPPTTuxing", "m_pItems", {2, 27, 52, 79, 106, 131, 156, 183, 210, 237, 262, 287}},
        {"CPopPPTTuxing", "m_pSubmenu05Items", {2, 27, 55}},
        {"CPopPPTTupian", "m_pSubmenu05Items", {2, 27, 56}},
        {"CPopPPTTubiao", "m_pItems", {2, 27, 52, 77, 104, 131, 156, 181, 206, 233, 258, 283, 310, 337, 362, 387}},
        {"CPopPPTTubiao", "m_pSubmenu10Items", {2, 28, 53, 79, 104, 130}},
        {"CPopPPTTool", "m_pItems", {2, 29, 54, 81}},
        {"CPopPPTTable", "m_pItems", {2, 27, 52, 79, 104, 129, 156, 181, 206, 233, 258, 283, 310, 335, 362, 389}},
        {"CPopPPTTable", "m_pSubmenu06Items", {2, 28, 53, 78, 103, 128, 153, 178, 203}},
        {"CPopPPTPizhu", "m_pItems", {2, 28, 53, 79}},
        {"CPopPPTPlay", "m_pItems", {2, 28, 53, 80, 105, 132, 157, 184, 211, 236}},
        {"CPopPPTPlay", "m_pSubmenu06Items", {2, 28, 58, 83, 111}},
        {"CPopPPTPlay", "m_pSubmenu07Items", {2, 28, 53, 79, 109, 137, 162, 189}},
        {"CPopPPTPlay", "m_pSubmenu07_08Items", {2, 27, 52, 77, 102, 127, 152, 177}},
        {"CPopPPTJjglq", "m_pItems", {2, 24, 46, 73, 95, 122, 147, 172}},
        {"CPopPPTHdpyj", "m_pItems", {2, 25, 47, 74, 98, 124, 156, 183, 209, 231, 255, 283, 307}},
        {"CPopPPTHdp", "m_pItems", {2, 27, 52, 80}},
        {"CPopPPTEffect", "m_pItems", {2, 25, 47, 74, 96, 119, 141}},
        {"CPopPPTClose", "m_pItems", {2, 23, 44, 65, 86, 109}},
        {"CPopPPTCelltubiao", "m_pItems", {2, 27, 52, 79, 106, 133, 158, 183, 210, 235, 260, 287, 314}},
        {"CPopPPTCellshuju", "m_pItems", {2, 27, 54, 79, 104, 131, 156, 181}},
        {"CPopPPTCellguanli", "m_pItems", {2, 30, 58, 79, 102, 123, 144, 167}},
        {"CPopPPTCell", "m_pItems", {2, 27, 54, 81, 106, 131, 158, 183, 208}},
        {"CPopPPTDagang", "m_pItems", {2, 27, 52, 79, 106, 131, 156, 183, 210, 237, 262, 287, 312, 337, 362}},
        {"CPopPPTDagang", "m_pSubmenu05Items", {2, 27, 56}},
        {"CPopPPTFont", "m_pItems", {2, 27, 52, 79, 104, 129, 154, 179, 206, 233, 260, 287, 314, 339}},
        {"CPopPPTFont", "m_pSubmenu12Items", {82, 108}},
        {"CPopPPTLink", "m_pItems", {2, 27, 52, 79, 104, 129, 154, 179, 206, 233, 260, 285, 310, 335, 362, 389, 414}},
        {"CPopPPTHdpbj", "m_pItems", {2, 27, 52, 79, 106, 131, 158, 183, 208}},
        {"CTbPPTTool", "m_pItems", {2, 25, 48, 71, 98, 125, 148, 171, 194}},
        {"CTbPPTOpen", "m_pItems", {2, 25, 47, 70, 93}},
        {"CTbPPTLine", "m_pItems", {4, 35, 66, 97, 128, 159, 190, 221, 252, 283, 314, 345}, 4},
        {"CTbPPTFont", "m_pItems", {0, 24, 47, 71, 95}, 0},
        {"CTbPPTChexiao", "m_pItems", {2, 28, 50}},
        {"CTbPPTJjglq", "m_pDropDown02Items", {2, 25, 47, 74, 96, 119, 146, 168, 191, 216}},
        {"CTbPPTJjglq", "m_pDropDown05Items", {2, 25, 50, 75, 97, 120, 145}},
        {"CTbPPTEffect", "m_pSubmenu03Items", {2, 26, 49, 73, 96, 120, 148}},
        {"CTbPPTEffect", "m_pSubmenu04Items", {2, 26, 49, 73, 96, 120, 148, 171}},
        {"CTbXPSMenu", "m_pItems_prog", {2, 25, 48, 71, 101, 124, 147, 170, 193, 216, 239, 262, 285, 307, 330, 352, 375, 397}, 5},
    };
    for (const Case& c : cases) {
        for (std::size_t k = 0; k < c.ys.size(); ++k) {
            CBkDialog* panel = nullptr;
            CButtonST* item = slot(c.cls, c.array, int(k), &panel);
            ASSERT_TRUE(item && panel) << c.cls << "::" << c.array << "[" << k << "]";
            // Subtracting the panel's corner removes its place on the screen. For CPopPPTZiti and
            // k = 2 the difference must be (2, 54).
            EXPECT_EQ(topLeft(item) - topLeft(panel), CSize(c.x, c.ys[k])) << c.cls << "::" << c.array << "[" << k << "]";
        }
        CBkDialog* panel = nullptr;
        // The index after the last y must have no button, so a list also fixes the panel's length:
        // CPopPPTZiti has five values, and index 5 must give null. A row can therefore not list
        // only the beginning of a panel.
        EXPECT_FALSE(slot(c.cls, c.array, int(c.ys.size()), &panel)) << c.cls << "::" << c.array << " is longer";
    }

    // Single items, given with both coordinates and the control id. Unlike the columns above, a
    // spot says nothing about the rest of its panel, so a grid can be sampled at a few indexes.
    struct Spot {
        const char* cls;
        const char* array;
        int index;
        CPoint at;
        int id;
    };
    // Within one line of the CPopPPT07Color grid x grows by 17 and the id by 1 per index: from
    // index 61 at x 21 with id 1003, index 67 is at 21 + 6 * 17 = 123 with id 1009, and index 69
    // at 157 with id 1011. Index 70, further down at y 156, has id 1009 again, so an id does not
    // identify an item within a panel.
    const Spot spots[] = {
        {"CPopPPT07Color", "m_pItems", 69, {157, 140}, 1011},
        {"CPopPPT07Color", "m_pItems", 61, {21, 140}, 1003},
        {"CPopPPT07Color", "m_pItems", 67, {123, 140}, 1009},
        {"CPopPPT07Color", "m_pItems", 70, {2, 156}, 1009},
        {"CPopPPTPlay", "m_pSubmenu07_05Items", 0, {2, 2}, 1001},
        {"CPopPPTPlay", "m_pSubmenu07_05Items", 1, {4, 26}, 1002},
        {"CPopPPTPlay", "m_pSubmenu07_05Items", 40, {130, 98}, 1006},
        {"CPopPPTFont", "m_pSubmenu07Items", 8, {2, 269}, 1002},
        {"CPopPPTFont", "m_pSubmenu07Items", 7, {90, 178}, 1003},
        {"CPopPPTFont", "m_pSubmenu09Items", 19, {290, 178}, 1006},
        {"CPopPPTFont", "m_pSubmenu09Items", 20, {2, 244}, 1002},
        {"CPopPPTHdpbj", "m_pSubmenu07Items", 7, {109, 236}, 1003},
        {"CPopPPTTable", "m_pSubmenu05Items", 8, {2, 203}, 1009},
        {"CTbPPTShuxing", "m_pItems", 0, {2, 2}, 1001},
        {"CTbPPTBgColorDh", "m_pItems", 7, {153, 6}, 1008},
        {"CTbPPTBgColorDh", "m_pItems", 8, {2, 28}, 1003},
        {"CTbPPTBgColorDh", "m_pItems", 11, {2, 94}, 1006},
        {"CTbPPTJjglq", "m_pDropDown03Items", 0, {2, 2}, 1003},
        {"CTbPPTEffect", "m_pSubmenu04Items", 0, {2, 2}, 1004},
        {"CTbXPSMenu", "m_pStartItems", 6, {6, 407}, 1001},
        {"CTbXPSMenu", "m_pStartItems", 12, {196, 222}, 1001},
        {"CTbXPSMenu", "m_pStartItems", 19, {259, 441}, 1001},
        {"CTbXPSMenu", "m_pItems_prog_06_03", 8, {5, 185}, 1014},
    };
    for (const Spot& s : spots) {
        CBkDialog* panel = nullptr;
        CButtonST* item = slot(s.cls, s.array, s.index, &panel);
        ASSERT_TRUE(item && panel) << s.cls << "::" << s.array << "[" << s.index << "]";
        EXPECT_EQ(topLeft(item) - topLeft(panel), CSize(s.at.x, s.at.y)) << s.cls << "::" << s.array << "[" << s.index << "]";
        // Index and id follow no common formula, so the id is given per spot: m_pStartItems 6, 12
        // and 19 all have 1001.
        EXPECT_EQ(item->GetDlgCtrlID(), s.id) << s.cls << "::" << s.array << "[" << s.index << "]";
    }
}

// Every slot a question judges, opens or makes blink, with the picture it must show.
TEST_F(WidgetTableTest, EveryJudgedSlotExistsInsideItsPanelWithItsPicture)
{
    buildAll();
    // One row per slot. A slot reachable under two member names may stand under both, as
    // m_pDropDown01Items and m_pSubmenu01Items do with index 0 and the same picture.
    struct Row {
        const char* cls;
        const char* array;
        // Counted from 0, while the numbers in the picture names count from 1: index 2 of
        // CPopPPTZiti shows picture 03.
        int index;
        const char* in;  // the hover picture the slot shows
    };
    // The picture names are spelled out because they do not always follow from class and index:
    // index 10 of CTbPPTBgColorDh shows picture 04, and submenu 07 of CPopPPTFont takes its
    // pictures from another folder than the main panel.
    const Row rows[] = {
        // context menus
        {"CPopPPTZiti", "m_pItems", 2, "popup_ppt07\\btn_ziti_03_in.jpg"},
        {"CPopPPTZhuti", "m_pItems", 2, "popup_ppt07\\btn_zhuti_03_in.jpg"},
        {"CPopPPTYangshi", "m_pItems", 1, "popup_ppt07\\btn_yangshi_02_in.jpg"},
        {"CPopPPTTuxing", "m_pItems", 3, "popup_ppt07\\btn_tuxing_04_in.jpg"},
        {"CPopPPTTuxing", "m_pItems", 10, "popup_ppt07\\btn_tuxing_11_in.jpg"},
        {"CPopPPTTuxing", "m_pItems", 11, "popup_ppt07\\btn_tuxing_12_in.jpg"},
        {"CPopPPTTupian", "m_pItems", 9, "popup_ppt07\\btn_tupian_10_in.jpg"},
        {"CPopPPTTupian", "m_pItems", 1, "popup_ppt07\\btn_tupian_02_in.jpg"},
        {"CPopPPTTupian", "m_pItems", 4, "popup_ppt07\\btn_tupian_05_in.jpg"},
        {"CPopPPTTupian", "m_pItems", 5, "popup_ppt07\\btn_tupian_06_in.jpg"},
        {"CPopPPTTupian", "m_pItems", 6, "popup_ppt07\\btn_tupian_07_in.jpg"},
        {"CPopPPTTupian", "m_pSubmenu06Items", 1, "popup_ppt07\\btn_tupian_06_02_in.jpg"},
        {"CPopPPTTupian", "m_pSubmenu06Items", 0, "popup_ppt07\\btn_tupian_06_01_in.jpg"},
        {"CPopPPTTupian", "m_pSubmenu07Items", 0, "popup_ppt07\\btn_tupian_07_01_in.jpg"},
        {"CPopPPTTupian", "m_pSubmenu05Items", 0, "popup_ppt07\\btn_tupian_05_01_in.jpg"},
        {"CPopPPTTupian", "m_pSubmenu05Items", 1, "popup_ppt07\\btn_tupian_05_02_in.jpg"},
        {"CPopPPTTupian", "m_pSubmenu05Items", 2, "popup_ppt07\\btn_tupian_05_03_in.jpg"},
        {"CPopPPTTubiao", "m_pSubmenu06Items", 1, "popup_ppt07\\btn_tubiao_06_02_in.jpg"},
        {"CPopPPTTubiao", "m_pSubmenu06Items", 0, "popup_ppt07\\btn_tubiao_06_01_in.jpg"},
        {"CPopPPTTubiao", "m_pItems", 5, "popup_ppt07\\btn_tubiao_06_in.jpg"},
        {"CPopPPTTubiao", "m_pItems", 8, "popup_ppt07\\btn_tubiao_09_in.jpg"},
        {"CPopPPTTubiao", "m_pItems", 13, "popup_ppt07\\btn_tubiao_14_in.jpg"},
        {"CPopPPTTool1", "m_pItems", 0, "popup_ppt07\\btn_tool1_01_in.jpg"},
        {"CPopPPTTool1", "m_pItems", 1, "popup_ppt07\\btn_tool1_02_in.jpg"},
        {"CPopPPTTool1", "m_pItems", 2, "popup_ppt07\\btn_tool1_03_in.jpg"},
        {"CPopPPTTool1", "m_pItems", 3, "popup_ppt07\\btn_tool1_04_in.jpg"},
        {"CPopPPTTool", "m_pItems", 0, "popup_ppt07\\btn_tool_01_in.jpg"},
        {"CPopPPTTool", "m_pItems", 1, "popup_ppt07\\btn_tool_02_in.jpg"},
        {"CPopPPTTool", "m_pItems", 2, "popup_ppt07\\btn_tool_03_in.jpg"},
        {"CPopPPTTool", "m_pItems", 3, "popup_ppt07\\btn_tool_04_in.jpg"},
        {"CPopPPTTable", "m_pSubmenu10Items", 0, "popup_ppt07\\btn_table_10_01_in.jpg"},
        {"CPopPPTTable", "m_pSubmenu10Items", 2, "popup_ppt07\\btn_table_10_03_in.jpg"},
        {"CPopPPTTable", "m_pItems", 9, "popup_ppt07\\btn_table_10_in.jpg"},
        {"CPopPPTTable", "m_pItems", 10, "popup_ppt07\\btn_table_11_in.jpg"},
        {"CPopPPTTable", "m_pItems", 11, "popup_ppt07\\btn_table_12_in.jpg"},
        {"CPopPPTTable", "m_pItems", 12, "popup_ppt07\\btn_table_13_in.jpg"},
        {"CPopPPTTable", "m_pItems", 13, "popup_ppt07\\btn_table_14_in.jpg"},
        {"CPopPPTTable", "m_pItems", 15, "popup_ppt07\\btn_table_16_in.jpg"},
        {"CPopPPTPizhu", "m_pItems", 0, "popup_ppt07\\btn_pizhu_01_in.jpg"},
        {"CPopPPTPlay", "m_pItems", 2, "popup_ppt07\\btn_fangying_03_in.jpg"},
        {"CPopPPTPlay", "m_pItems", 9, "popup_ppt07\\btn_fangying_10_in.jpg"},
        {"CPopPPTPlay", "m_pItems", 6, "popup_ppt07\\btn_fangying_07_in.jpg"},
        {"CPopPPTPlay", "m_pItems", 4, "popup_ppt07\\btn_fangying_05_in.jpg"},
        {"CPopPPTPlay", "m_pSubmenu07Items", 2, "popup_ppt07\\btn_fangying_07_03_in.jpg"},
        {"CPopPPTPlay", "m_pSubmenu07Items", 6, "popup_ppt07\\btn_fangying_07_07_in.jpg"},
        {"CPopPPTPlay", "m_pSubmenu05Items", 0, "popup_ppt07\\btn_fangying_05_01_in.jpg"},
        {"CPopPPTJjglq", "m_pItems", 0, "popup_ppt07\\btn_jjglq_01_in.jpg"},
        {"CPopPPTJjglq", "m_pItems", 2, "popup_ppt07\\btn_jjglq_03_in.jpg"},
        {"CPopPPTJjglq", "m_pItems", 4, "popup_ppt07\\btn_jjglq_05_in.jpg"},
        {"CPopPPTJjglq", "m_pItems", 5, "popup_ppt07\\btn_jjglq_06_in.jpg"},
        {"CPopPPTJjglq", "m_pItems", 6, "popup_ppt07\\btn_jjglq_07_in.jpg"},
        {"CPopPPTJjglq", "m_pItems", 7, "popup_ppt07\\btn_jjglq_08_in.jpg"},
        {"CPopPPTHdpyj", "m_pItems", 1, "popup_ppt07\\btn_hdpyj_02_in.jpg"},
        {"CPopPPTHdpyj", "m_pItems", 5, "popup_ppt07\\btn_hdpyj_06_in.jpg"},
        {"CPopPPTHdpyj", "m_pItems", 6, "popup_ppt07\\btn_hdpyj_07_in.jpg"},
        {"CPopPPTHdpyj", "m_pItems", 12, "popup_ppt07\\btn_hdpyj_13_in.jpg"},
        {"CPopPPTHdp", "m_pItems", 2, "popup_ppt07\\btn_hdp_03_in.jpg"},
        {"CPopPPTHdp", "m_pItems", 3, "popup_ppt07\\btn_hdp_04_in.jpg"},
        {"CPopPPTEffect", "m_pItems", 3, "popup_ppt07\\btn_donghua_04_in.jpg"},
        {"CPopPPTEffect", "m_pItems", 4, "popup_ppt07\\btn_donghua_05_in.jpg"},
        {"CPopPPTEffect", "m_pItems", 5, "popup_ppt07\\btn_donghua_06_in.jpg"},
        {"CPopPPTEffect", "m_pItems", 6, "popup_ppt07\\btn_donghua_07_in.jpg"},
        {"CPopPPTClose", "m_pItems", 5, "popup_ppt07\\btn_close_06_in.jpg"},
        {"CPopPPTCelltubiao", "m_pItems", 5, "popup_ppt07\\btn_celltubiao_06_in.jpg"},
        {"CPopPPTCelltubiao", "m_pItems", 12, "popup_ppt07\\btn_celltubiao_13_in.jpg"},
        {"CPopPPTCellshuju", "m_pItems", 7, "popup_ppt07\\btn_cellshuju_08_in.jpg"},
        {"CPopPPTCellguanli", "m_pItems", 5, "popup_ppt07\\btn_Cellguanli_06_in.jpg"},
        {"CPopPPTCell", "m_pItems", 4, "popup_ppt07\\btn_cell_05_in.jpg"},
        {"CPopPPTCell", "m_pItems", 8, "popup_ppt07\\btn_cell_09_in.jpg"},
        {"CPopPPTDagang", "m_pItems", 8, "popup_ppt07\\btn_dagang_09_in.jpg"},
        {"CPopPPTDagang", "m_pItems", 11, "popup_ppt07\\btn_dagang_12_in.jpg"},
        {"CPopPPTDagang", "m_pItems", 3, "popup_ppt07\\btn_dagang_04_in.jpg"},
        {"CPopPPTDagang", "m_pSubmenu04Items", 0, "popup_ppt07\\btn_dagang_04_01_in.jpg"},
        {"CPopPPTDagang", "m_pSubmenu15Items", 1, "popup_ppt15\\btn_dagang_15_02_in.jpg"},
        {"CPopPPT07Color", "m_pItems", 61, "Menu_PPT07Main\\btn_01_22_0702_in.jpg"},
        {"CPopPPT07Color", "m_pItems", 63, "Menu_PPT07Main\\btn_01_22_0704_in.jpg"},
        {"CPopPPT07Color", "m_pItems", 66, "Menu_PPT07Main\\btn_01_22_0707_in.jpg"},
        {"CPopPPT07Color", "m_pItems", 67, "Menu_PPT07Main\\btn_01_22_0708_in.jpg"},
        {"CPopPPT07Color", "m_pItems", 69, "Menu_PPT07Main\\btn_01_22_0710_in.jpg"},
        {"CPopPPTFont", "m_pItems", 1, "popup_ppt07\\btn_font_02_in.jpg"},
        {"CPopPPTFont", "m_pItems", 2, "popup_ppt07\\btn_font_03_in.jpg"},
        {"CPopPPTFont", "m_pItems", 4, "popup_ppt07\\btn_font_05_in.jpg"},
        {"CPopPPTFont", "m_pItems", 5, "popup_ppt07\\btn_font_06_in.jpg"},
        {"CPopPPTFont", "m_pItems", 6, "popup_ppt07\\btn_font_07_in.jpg"},
        {"CPopPPTFont", "m_pItems", 7, "popup_ppt07\\btn_font_08_in.jpg"},
        {"CPopPPTFont", "m_pItems", 13, "popup_ppt07\\btn_font_14_in.jpg"},
        {"CPopPPTFont", "m_pSubmenu07Items", 6, "menu_PPT07main\\btn_01_24_0301_in.jpg"},
        {"CPopPPTFont", "m_pSubmenu07Items", 8, "menu_PPT07main\\btn_01_24_04_in.jpg"},
        {"CPopPPTFont", "m_pSubmenu08Items", 4, "menu_PPT07main\\btn_01_25_0202_in.jpg"},
        {"CPopPPTFont", "m_pSubmenu08Items", 8, "menu_PPT07main\\btn_01_25_04_in.jpg"},
        {"CPopPPTLink", "m_pItems", 10, "popup_ppt07\\btn_link_11_in.jpg"},
        {"CPopPPTLink", "m_pItems", 13, "popup_ppt07\\btn_link_14_in.jpg"},
        {"CPopPPTHdpbj", "m_pItems", 4, "popup_ppt07\\btn_hdpbj_05_in.jpg"},
        {"CPopPPTHdpbj", "m_pItems", 5, "popup_ppt07\\btn_hdpbj_06_in.jpg"},
        // tool buttons
        {"CTbPPTTool", "m_pItems", 6, "gjl_ppt07\\btn_tool_07_in.jpg"},
        {"CTbPPTTool", "m_pItems", 8, "gjl_ppt07\\btn_tool_09_in.jpg"},
        {"CTbPPTTool", "m_pItems", 7, "gjl_ppt07\\btn_tool_08_in.jpg"},
        {"CTbPPTTool", "m_pButton", 0, "gjl_ppt07\\btn_tool_in.jpg"},
        {"CTbPPTShuxing", "m_pItems", 0, "gjl_ppt07\\btn_shuxing_01_in.jpg"},
        {"CTbPPTShuxing", "m_pButton", 0, "gjl_ppt07\\btn_shuxing_in.jpg"},
        {"CTbPPTOpen", "m_pItems", 2, "gjl_ppt07\\btn_open_03_in.jpg"},
        {"CTbPPTOpen", "m_pItems", 1, "gjl_ppt07\\btn_open_02_in.jpg"},
        {"CTbPPTOpen", "m_pItems", 3, "gjl_ppt07\\btn_open_04_in.jpg"},
        {"CTbPPTMiao", "m_pItems", 0, "gjl_ppt07\\btn_miao_01_in.jpg"},
        {"CTbPPTLiunan", "m_pItems", 1, "gjl_ppt07\\btn_liunan_02_in.jpg"},
        {"CTbPPTLine", "m_pItems", 5, "gjl_ppt07\\btn_line_06_in.jpg"},
        {"CTbPPTLine", "m_pItems", 2, "gjl_ppt07\\btn_line_03_in.jpg"},
        {"CTbPPTLine", "m_pButton", 0, "gjl_ppt07\\btn_line_in.jpg"},
        {"CTbPPTInsert", "m_pItems", 1, "gjl_ppt07\\btn_insert_02_in.jpg"},
        {"CTbPPTGongshi", "m_pItems", 1, "gjl_ppt07\\btn_gongshi_02_in.jpg"},
        {"CTbPPTGongshi", "m_pButton", 0, "gjl_ppt07\\btn_gongshi_in.jpg"},
        {"CTbPPTFont", "m_pItems", 0, "gjl_ppt07\\btn_Font_01_in.jpg"},
        {"CTbPPTChexiao", "m_pItems", 1, "gjl_ppt07\\btn_chexiao_02_in.jpg"},
        {"CTbPPTBgColorDh", "m_pItems", 10, "gjl_ppt07\\btn_bgcolordh_04_in.jpg"},
        {"CTbPPTBgColorDh", "m_pItems", 0, "gjl_ppt07\\btn_bgcolordh_0101_in.jpg"},
        {"CTbPPTJjglq", "m_pDropDown01Items", 0, "gjl_ppt07\\btn_jjglq_01_01_in.jpg"},
        {"CTbPPTJjglq", "m_pSubmenu01Items", 0, "gjl_ppt07\\btn_jjglq_01_01_in.jpg"},
        {"CTbPPTJjglq", "m_pSubmenu01_02Items", 1, "gjl_ppt07\\btn_jjglq_01_02_02_in.jpg"},
        {"CTbPPTJjglq", "m_pDropDown01Items", 1, "gjl_ppt07\\btn_jjglq_01_02_in.jpg"},
        {"CTbPPTJjglq", "m_pDropDown02Items", 7, "gjl_ppt07\\btn_jjglq_02_08_in.jpg"},
        {"CTbPPTJjglq", "m_pSubmenu02Items", 3, "gjl_ppt07\\btn_jjglq_02_04_in.jpg"},
        {"CTbPPTJjglq", "m_pDropDown02Items", 9, "gjl_ppt07\\btn_jjglq_02_10_in.jpg"},
        {"CTbPPTJjglq", "m_pButtons", 0, "gjl_ppt07\\btn_jjglq_01_in.jpg"},
        {"CTbPPTJjglq", "m_pButtons", 1, "gjl_ppt07\\btn_jjglq_02_in.jpg"},
        {"CTbPPTEffect", "m_pSubmenu01Items", 3, "gjl_ppt07\\btn_xiaoguo_01_04_in.jpg"},
        {"CTbPPTEffect", "m_pSubmenu03Items", 5, "gjl_ppt07\\btn_xiaoguo_03_06_in.jpg"},
        {"CTbPPTEffect", "m_pSubmenu02Items", 5, "gjl_ppt07\\btn_xiaoguo_02_06_in.jpg"},
        {"CTbPPTEffect", "m_pSubmenu03Items", 4, "gjl_ppt07\\btn_xiaoguo_03_05_in.jpg"},
        {"CTbPPTEffect", "m_pSubmenu04Items", 7, "gjl_ppt07\\btn_xiaoguo_04_08_in.jpg"},
        {"CTbPPTEffect", "m_pSubmenu01Items", 5, "gjl_ppt07\\btn_xiaoguo_01_06_in.jpg"},
        {"CTbPPTEffect", "m_pItems", 0, "gjl_ppt07\\btn_xiaoguo_01_in.jpg"},
        {"CTbPPTEffect", "m_pItems", 3, "gjl_ppt07\\btn_xiaoguo_04_in.jpg"},
        {"CTbPPTEffect", "m_pButton", 0, "gjl_ppt07\\btn_xiaoguo_in.jpg"},
        // the Start menu path
        {"CTbXPSMenu", "m_pStartButton", 0, "menu_smenu\\btn_start_in.jpg"},
        {"CTbXPSMenu", "m_pStartItems", 6, "menu_smenu\\btn_smenu_07_in.jpg"},
        {"CTbXPSMenu", "m_pItems_prog", 4, "menu_smenu\\btn_prog_05_in.jpg"},
        {"CTbXPSMenu", "m_pItems_prog_05", 3, "menu_smenu\\btn_prog_05_04_in.jpg"},
    };
    for (const Row& row : rows) {
        // Names the slot in failure messages, for example CPopPPTZiti::m_pItems[2].
        const std::string where = std::string(row.cls) + "::" + row.array + "[" + std::to_string(row.index) + "]";
        CBkDialog* panel = nullptr;
        CButtonST* item = slot(row.cls, row.array, row.index, &panel);
        // The checks below need both pointers, so a missing slot ends the test here.
        ASSERT_TRUE(item && panel) << where;
        // These slots get no allowance for overhanging, unlike the cascades with a bg in the first
        // test.
        EXPECT_TRUE(inside(rectOf(item), rectOf(panel))) << where;
        // An empty rectangle can pass the check above, and such a button could not be clicked.
        EXPECT_GT(rectOf(item).Width(), 0) << where;
        EXPECT_EQ(shownColour(item), pictureColour(row.in)) << where << " shows another picture than " << row.in;
    }
}

}  // namespace
