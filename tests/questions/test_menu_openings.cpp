// Where menus open, as the course build checks it: a sub-menu at the edge of its entry, a menu on the stage, a
// band across a menu without entries showing its heading's words; made-up menus of each kind refused, and the
// course's own menus as their tables lay them out.
#include "CourseLabels.h"
#include "GuiForDrawing.h"
#include "MenuBackdrops.h"
#include "MenuPlaces.h"
#include "RibbonArchives.h"
#include "support/TestHost.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using coursegen::MenuBackground;
using coursegen::MenuPlace;
using coursegen::SubmenuPlace;

std::string faultText(const std::vector<std::string>& faults)
{
    std::string text;
    for (const std::string& fault : faults)
        text += fault + "\n";
    return text;
}

TEST(MenuOpenings, ASubmenuStandsAtTheEdgeOfItsEntry)
{
    // A menu 160 wide at the origin, its third entry at y 52..73; sub-menus 150 x 100.
    const QRect menu(0, 0, 160, 200);
    const QRect entry(2, 52, 156, 22);
    struct Case {
        const char* name;
        QRect submenu;
        bool fault;
    };
    const Case cases[] = {
        {"over the menu's right border, level with the entry", QRect(157, 50, 150, 100), false},
        {"opening leftwards against the menu's left edge", QRect(-147, 50, 150, 100), false},
        {"risen to end higher, still beside the entry's middle", QRect(157, 0, 150, 70), false},
        {"115 px right of its entry", QRect(275, 50, 150, 100), true},
        {"over its own menu", QRect(60, 50, 150, 100), true},
        {"below its entry", QRect(157, 70, 150, 100), true},
        {"ending above its entry's middle", QRect(157, 0, 150, 60), true},
    };
    for (const Case& c : cases) {
        const SubmenuPlace place {"bk_sub.jpg", menu, entry, c.submenu};
        EXPECT_EQ(!coursegen::submenuFaults({&place, 1}).empty(), c.fault) << c.name;
    }
    // A second column of its menu (the Office menu's) opens at its entry's edge and stays inside the menu.
    const QRect officeMenu(0, 25, 465, 445), officeEntry(2, 176, 132, 42);
    const SubmenuPlace column {"bk_column.jpg", officeMenu, officeEntry, QRect(136, 26, 327, 418)};
    const SubmenuPlace runningBelow {"bk_below.jpg", officeMenu, officeEntry, QRect(136, 76, 184, 419)};
    EXPECT_TRUE(coursegen::submenuFaults({&column, 1}).empty());
    const std::vector<std::string> faults = coursegen::submenuFaults({&runningBelow, 1});
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults.front().find("bk_below.jpg"), std::string::npos) << faults.front();
}

TEST(MenuOpenings, EveryFaultIsNamedAtOnce)
{
    const QRect menu(0, 0, 160, 200), entry(2, 52, 156, 22);
    const SubmenuPlace places[] {{"bk_a.jpg", menu, entry, QRect(300, 50, 150, 100)},
                                 {"bk_b.jpg", menu, entry, QRect(157, 50, 150, 100)},
                                 {"bk_c.jpg", menu, entry, QRect(157, 90, 150, 100)}};
    const std::vector<std::string> faults = coursegen::submenuFaults(places);
    ASSERT_EQ(faults.size(), 2u) << faultText(faults);
    EXPECT_NE(faults[0].find("bk_a.jpg"), std::string::npos);
    EXPECT_NE(faults[1].find("bk_c.jpg"), std::string::npos);
}

// The stage shows the frame down to row 597 (the frame stands 2 px down it): a menu ending on the frame's own
// foot has its last rows cut.
TEST(MenuOpenings, AMenuStaysOnTheStage)
{
    const MenuPlace menus[] {{"bk_fits.jpg", QRect(8, 146, 200, 452)},
                             {"bk_cut.jpg", QRect(8, 146, 200, 454)},
                             {"bk_foot.jpg", QRect(500, 128, 360, 480)},
                             {"bk_edge.jpg", QRect(900, 100, 150, 100)},
                             // Galleries taller than the stage that scroll down to its foot, their strip beside them.
                             {"bk_scrolls.jpg", QRect(500, 128, 360, 687), true},
                             {"bk_strip_out.jpg", QRect(664, 128, 360, 687), true},
                             {"bk_opens_below.jpg", QRect(500, 600, 360, 687), true}};
    const std::vector<std::string> faults = coursegen::stageFaults(menus);
    ASSERT_EQ(faults.size(), 5u) << faultText(faults);
    EXPECT_NE(faults[0].find("bk_cut.jpg"), std::string::npos);
    EXPECT_NE(faults[1].find("bk_foot.jpg"), std::string::npos);
    EXPECT_NE(faults[1].find("foot"), std::string::npos);
    EXPECT_NE(faults[2].find("bk_edge.jpg"), std::string::npos);
    EXPECT_NE(faults[3].find("bk_strip_out.jpg"), std::string::npos);
    EXPECT_NE(faults[3].find("edge"), std::string::npos);
    EXPECT_NE(faults[4].find("bk_opens_below.jpg"), std::string::npos);
}

class MenuHeadings : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ensureApplication(); }

    static QImage face(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(250, 250, 250));
        QPainter painter(&image);
        painter.setPen(QColor(120, 150, 196));
        painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
        return image;
    }
};

TEST_F(MenuHeadings, ABandWithoutEntriesShowsItsHeadingsWords)
{
    // A grid of cells under a 26-px band at the top, a 20-px band before the second row, a 4-px parting line
    // before the entries under the grid, and nothing below the last entry.
    const std::vector<QRect> entries {QRect(2, 26, 180, 40), QRect(2, 86, 180, 40), QRect(2, 130, 180, 22)};
    MenuBackground blank {"bk_blank.jpg", face(QSize(184, 200)), entries};
    const std::vector<std::string> faults = coursegen::headingFaults(blank);
    ASSERT_EQ(faults.size(), 2u) << faultText(faults);
    EXPECT_NE(faults[0].find("y 1..25"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("y 66..85"), std::string::npos) << faults[1];

    MenuBackground headed {"bk_headed.jpg", face(QSize(184, 200)), entries};
    {
        QPainter painter(&headed.picture);
        const coursegen::GallerySection sections[] {{26, "主题颜色"}, {86, "标准色"}};
        coursegen::drawSectionHeadings(painter, headed.picture.width(), sections);
    }
    EXPECT_TRUE(coursegen::headingFaults(headed).empty()) << faultText(coursegen::headingFaults(headed));
}

// A gallery whose cells reach across the band of the next section's heading hides its words, though no band
// is left without words: the cells fill every gap.
TEST_F(MenuHeadings, ACellLaidOverAHeadingBandIsRefused)
{
    const coursegen::GallerySection sections[] {{26, "主题颜色"}, {86, "标准色"}};
    struct Case {
        const char* what;
        QRect firstRow;  // the cell under the first heading; the second section's cell stands at 86
        bool refused;
    };
    const Case cases[] {
        {"cells clear of the band", QRect(2, 26, 180, 38), false},
        {"cells reaching to the next row", QRect(2, 26, 180, 60), true},
        {"cells covering the band's upper half", QRect(2, 26, 180, 48), true},
        {"a heading drawn as an entry ending with the band", QRect(2, 66, 180, 19), false},
    };
    for (const Case& c : cases) {
        MenuBackground menu {"bk_headed.jpg", face(QSize(184, 140)), {c.firstRow, QRect(2, 86, 180, 40)}};
        QPainter painter(&menu.picture);
        coursegen::drawSectionHeadings(painter, menu.picture.width(), sections);
        painter.end();
        const std::vector<std::string> faults = coursegen::headingFaults(menu);
        EXPECT_EQ(!faults.empty(), c.refused) << c.what << "\n" << faultText(faults);
        if (c.refused && !faults.empty()) {
            EXPECT_NE(faults.front().find("over the heading band at y 65..84"), std::string::npos) << faults.front();
        }
    }
}

TEST_F(MenuHeadings, TheCoursesMenusOpenAtTheirEntriesOnTheStageWithTheirHeadings)
{
    coursegen::GuiForDrawing gui;
    std::vector<std::string> faults = coursegen::submenuFaults(coursegen::courseSubmenus());
    for (std::string& fault : coursegen::stageFaults(coursegen::courseRibbonMenus()))
        faults.push_back(std::move(fault));
    std::string error;
    const coursegen::GalleryFamilies families(courseLabels());
    const auto draw = [&](const std::string& name, QSize size) {
        return coursegen::ribbonItemPicture({.name = name, .size = size, .caption = {}}, courseLabels(), families, error);
    };
    for (const MenuBackground& menu : coursegen::courseMenuBackgrounds(draw))
        for (std::string& fault : coursegen::headingFaults(menu))
            faults.push_back(std::move(fault));
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << faultText(faults);
    EXPECT_EQ(error, "");
}

}  // namespace
