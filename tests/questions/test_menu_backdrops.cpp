// What the menus show around their entries (the Office menu's recent documents, the quick-access drop-down's
// heading, the shapes gallery's section headings, large icons in tall rows), drawn alone and as the course
// build draws them into the shared pictures; and the frames after a quick-access step showing the ribbon
// without the menu the step opened.
#include "QuestionFixture.h"

#include "ExtractFiles.h"
#include "Labels.h"
#include "MenuBackdrops.h"
#include "QuestionImageStore.h"
#include "support/TestHost.h"

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>

namespace {

// Pixels dark enough to be letters or a picture's lines.
int inkIn(const QImage& image, const QRect& area)
{
    int ink = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 150)
                ++ink;
    return ink;
}

// How many rows of the area a picture covers, top to bottom: rows with a pixel set off from the face's fill
// (the area's top left pixel), as a light icon is.
int pictureHeight(const QImage& image, const QRect& area)
{
    const QColor fill = image.pixelColor(area.topLeft());
    auto setOff = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) + std::abs(c.blue() - fill.blue()) > 60;
    };
    int top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (setOff(x, y)) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

class MenuBackdrops : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ensureApplication(); }
};

TEST_F(MenuBackdrops, HeadingsStandInTheGapsAboveTheirSectionsAndLeaveTheRowsClear)
{
    QImage image = blank(QSize(240, 120));
    const coursegen::GallerySection sections[] {{24, "线条"}, {66, "矩形"}};
    {
        QPainter painter(&image);
        coursegen::drawSectionHeadings(painter, image.width(), sections);
    }
    EXPECT_GT(inkIn(image, QRect(0, 2, 240, 21)), 20) << "线条 above the first row";
    EXPECT_GT(inkIn(image, QRect(0, 45, 240, 21)), 20) << "矩形 in the gap above the second section";
    EXPECT_EQ(inkIn(image, QRect(0, 24, 240, 20)), 0) << "the cells of the first row are left clear";
    EXPECT_EQ(inkIn(image, QRect(0, 66, 240, 20)), 0);
}

TEST_F(MenuBackdrops, TheRecentDocumentsFillTheirAreaAndStayInIt)
{
    QImage image = blank(QSize(464, 440));
    const QRect area(136, 2, 326, 414);
    {
        QPainter painter(&image);
        coursegen::drawRecentDocuments(painter, area);
    }
    EXPECT_GT(inkIn(image, QRect(136, 2, 326, 30)), 40) << "the heading";
    EXPECT_GT(inkIn(image, QRect(136, 40, 326, 120)), 200) << "a few documents";
    EXPECT_EQ(inkIn(image, QRect(0, 0, 136, 440)), 0) << "the entries' column is left to them";
    EXPECT_EQ(inkIn(image, QRect(0, 417, 464, 23)), 0) << "the foot's buttons are left to them";
}

TEST_F(MenuBackdrops, ATallRowTakesTheLargeIconAndOtherFacesAreLeftToTheLabel)
{
    const coursegen::Label open {"打开", true};
    QImage row = blank(QSize(132, 42));
    {
        QPainter painter(&row);
        ASSERT_TRUE(coursegen::drawTallMenuEntry(painter, row.rect(), open, Qt::black));
    }
    EXPECT_GT(pictureHeight(row, QRect(3, 2, 36, 38)), 20) << "a 32 px picture, not a 16 px one";
    EXPECT_GT(inkIn(row, QRect(44, 0, 88, 42)), 20) << "the words beside it";

    QImage image = blank(QSize(132, 42));
    QPainter painter(&image);
    EXPECT_FALSE(coursegen::drawTallMenuEntry(painter, QRect(0, 0, 132, 22), open, Qt::black)) << "a low row";
    EXPECT_FALSE(coursegen::drawTallMenuEntry(painter, QRect(0, 0, 40, 66), open, Qt::black)) << "a button";
    EXPECT_FALSE(coursegen::drawTallMenuEntry(painter, QRect(0, 0, 132, 42), {"打开", false}, Qt::black))
        << "a label that asks for no picture";
    painter.end();
    EXPECT_EQ(inkIn(image, image.rect()), 0);
}

// An entry of the Office button's sub-menus sets its name in bold and, in the lines under it, what it does;
// the other menus' entries have no such lines.
TEST_F(MenuBackdrops, AnOfficeSubmenuEntryTellsWhatItDoesUnderItsName)
{
    const char* const note = coursegen::menuEntryNote("menu_PPT07main\\btn_08_04_05_out.jpg");
    ASSERT_NE(note, nullptr);
    EXPECT_NE(coursegen::menuEntryNote("menu_PPT07main\\btn_08_06_03_in.jpg"), nullptr);
    EXPECT_EQ(coursegen::menuEntryNote("menu_PPT07main\\btn_08_02_out.jpg"), nullptr) << "the menu's own entry";
    EXPECT_EQ(coursegen::menuEntryNote("menu_Excel07Main\\btn_08_04_05_out.jpg"), nullptr) << "another program's menu";
    const coursegen::Label other {"其他格式", true};
    for (const bool noted : {false, true}) {
        QImage row = blank(QSize(322, 62));
        {
            QPainter painter(&row);
            ASSERT_TRUE(coursegen::drawTallMenuEntry(painter, row.rect(), other, Qt::black, noted ? note : nullptr));
        }
        // Alone, the name stands in the row's middle; with its note, on the first line and the note's two under it.
        EXPECT_EQ(inkIn(row, QRect(44, 2, 278, 18)) > 20, noted) << "the name on the first line";
        EXPECT_EQ(inkIn(row, QRect(44, 42, 278, 18)) > 20, noted) << "what it does under it";
    }
}

class BuiltMenus : public QuestionTest {
protected:
    QImage stored(const std::string& name) { return courseStore().GetSharedImage(name); }

    // A picture of a question's archive as the course build wrote it.
    static QImage questionPicture(int number, const std::string& name)
    {
        CExtractFiles extractor(std::string(PELORIN_BUILD_DIR) + "/dat/tmdb/" + std::to_string(number) + ".dat");
        std::vector<FileInfo> list;
        CQuestionImageStore images;
        extractor.m_pQuestionImages = &images;
        if (!extractor.ReadFileList(list) || !extractor.ExtractAll(list, "unused"))
            return {};
        return images.FindImage(name);
    }
};

TEST_F(BuiltMenus, TheMenusShowTheirWordsWhereTheEntriesLeaveRoom)
{
    const QImage office = stored("menu_PPT07main\\bk_08.jpg");
    ASSERT_FALSE(office.isNull());
    EXPECT_GT(inkIn(office, QRect(140, 4, office.width() - 144, 200)), 300) << "the recent documents";
    const QImage quickAccess = stored("menu_PPT07main\\bk_09.jpg");
    ASSERT_FALSE(quickAccess.isNull());
    EXPECT_GT(inkIn(quickAccess, QRect(0, 2, quickAccess.width(), 24)), 40) << "the heading row";
    const QImage shapes = stored("menu_PPT07main\\bk_01_39.jpg");
    ASSERT_FALSE(shapes.isNull());
    for (const int gapTop : {2, 45, 97, 508})
        EXPECT_GT(inkIn(shapes, QRect(0, gapTop, shapes.width(), 20)), 20) << "heading above y " << gapTop + 21;
    const QImage entry = stored("menu_PPT07main\\btn_08_02_out.jpg");
    ASSERT_FALSE(entry.isNull());
    EXPECT_GT(pictureHeight(entry, QRect(3, 2, 36, entry.height() - 4)), 20) << "the Office menu's entries take large icons";
}

// The quick-access drop-down ticks the commands the bar holds (保存, 撤消, 恢复) in the column before their
// words, leaves the others unticked, and rules off the bar's own settings from the commands.
TEST_F(BuiltMenus, TheQuickAccessDropDownTicksTheCommandsOnTheBar)
{
    for (const auto& [stem, ticked] : {std::pair {"btn_09_03", true}, {"btn_09_08", true}, {"btn_09_09", true},
                                       {"btn_09_02", false}, {"btn_09_10", false}}) {
        const QImage entry = stored(std::string("menu_PPT07main\\") + stem + "_out.jpg");
        ASSERT_FALSE(entry.isNull()) << stem;
        EXPECT_EQ(inkIn(entry, QRect(2, 0, 18, entry.height())) > 6, ticked) << stem;
    }
    const QImage menu = stored("menu_PPT07main\\bk_09.jpg");
    ASSERT_FALSE(menu.isNull());
    const auto ruled = [&](int y) {
        int grey = 0;
        for (int x = 40; x < menu.width() - 10; ++x)
            grey += qGray(menu.pixel(x, y)) < 215 ? 1 : 0;
        return grey > (menu.width() - 50) / 2;
    };
    EXPECT_TRUE(ruled(279) || ruled(280)) << "a rule between the commands and 其他命令...";
}

// Galleries and lists whose sections stand under headings: each heading's words in the gap above its
// section's first row.
TEST_F(BuiltMenus, SectionedGalleriesShowTheirHeadingsInTheGaps)
{
    const struct {
        const char* background;
        std::initializer_list<int> sectionTops;
    } galleries[] {
        {"Menu_Smart\\bk_11_20.jpg", {26, 276}},  // WordArt styles, SmartArt tools
        {"Menu_Art\\bk_10_27.jpg", {26, 276}},    // WordArt styles, drawing tools
        {"menu_tubiao\\bk_12_18.jpg", {26, 274}}, // WordArt styles, chart tools
        {"menu_PPT07main\\bk_03_12.jpg", {27}},   // theme colours
        {"menu_PPT07main\\bk_03_13.jpg", {27}},   // theme fonts
        {"menu_PPT07main\\bk_03_14.jpg", {27}},   // theme effects
        {"Menu_Smart\\bk_10_14.jpg", {26, 106, 189, 272, 355}},  // SmartArt colours
    };
    for (const auto& gallery : galleries) {
        const QImage picture = stored(gallery.background);
        ASSERT_FALSE(picture.isNull()) << gallery.background;
        for (const int top : gallery.sectionTops)
            EXPECT_GT(inkIn(picture, QRect(0, top - 21, picture.width(), 20)), 20)
                << gallery.background << ": heading above y " << top;
    }
}

// Question 3004 opens the quick-access drop-down on frame 1; frame 2 shows the ribbon as the learner leaves
// it, with no column of the drop-down hanging over the tab panel.
TEST_F(BuiltMenus, TheFrameAfterAQuickAccessStepShowsNoMenuOverTheRibbon)
{
    const QImage frame = questionPicture(3004, "bk_2.jpg");
    ASSERT_FALSE(frame.isNull());
    // Where the drop-down hangs (x 139, 25 below the bar's top) its neutral white would cover the tab panel,
    // whose faces are tinted blue.
    const QRect place(150, 70, 160, 90);
    int menuFill = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x) {
            const QColor pixel = frame.pixelColor(x, y);
            if (pixel.red() >= 244 && std::abs(pixel.blue() - pixel.red()) <= 4)
                ++menuFill;
        }
    EXPECT_LT(menuFill, place.width() * place.height() / 2);
}

}  // namespace
