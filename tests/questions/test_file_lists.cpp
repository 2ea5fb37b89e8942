// A file dialog's list in a frame's picture: large icons each in its cell from where the list is scrolled,
// rows of names, and every entry a Shift- or Ctrl-click chose lit, so that the hot spot over an entry and the
// entry the learner sees are one.
#include "DialogLook.h"
#include "CourseDialogArt.h"
#include "WindowDrawing.h"
#include "support/TestHost.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QImage drawnList(const std::string& statement)
{
    QImage image(500, 300, QImage::Format_RGB32);
    image.fill(platform::look::kFace);
    std::vector<coursegen::SceneStatement> items(1);
    std::string error;
    EXPECT_TRUE(coursegen::parseSceneStatement(statement, items.front(), error)) << error;
    dialogs::ScreenPainter screen(image);
    dialogs::drawWindowItems(screen, coursegen::courseArt(), items, {});
    return image;
}

// Whether most of the band's pixels are the colour (the words over it take a few).
bool mostlyOf(const QImage& image, const QRect& band, QRgb colour)
{
    int of = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            of += image.pixel(x, y) == colour;
    return of * 2 > band.width() * band.height();
}

TEST(FileLists, LargeIconsStandInTheirCellsWithTheChosenNamesLit)
{
    testsupport::ensureApplication();
    const QRgb lit = qRgb(51, 153, 255);
    const struct {
        const char* options;
        int firstLeft, firstTop;  // the first cell's corner
        std::vector<bool> chosen;
    } cases[] = {
        {"sel=2", 8, 8, {false, true, false}},
        {"x=108 y=40 sel=1,3", 108, 40, {true, false, true}},
        {"sel=1-2", 8, 8, {true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const QImage image = drawnList(std::string("files 0,0,500,300 荷花.jpg|资料|报告.doc view=icons w=100 h=90 ") + c.options);
        for (int k = 0; k < 3; ++k) {
            // Each icon's name stands under its picture, across the cell less its margins.
            const int left = c.firstLeft + k * 100 + 8, top = c.firstTop + 4;
            const QRect nameBand(left + 2, top + 63, 80, 16);
            EXPECT_EQ(mostlyOf(image, nameBand, lit), c.chosen[std::size_t(k)]) << "entry " << k + 1;
        }
    }
}

TEST(FileLists, RowsLightEveryChosenEntry)
{
    testsupport::ensureApplication();
    const QRgb lit = qRgb(204, 232, 255);
    const QImage image = drawnList("files 0,0,500,300 资料|产品介绍.pptx|年度总结.pptx|培训计划.pptx row=28 y=20 sel=2-3");
    for (int k = 0; k < 4; ++k) {
        // Past the names, toward the row's right end.
        const QRect rowEnd(300, 20 + k * 28 + 4, 150, 18);
        EXPECT_EQ(mostlyOf(image, rowEnd, lit), k == 1 || k == 2) << "row " << k + 1;
    }
}

}  // namespace
