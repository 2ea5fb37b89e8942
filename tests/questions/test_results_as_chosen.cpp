// What a learner chose from a gallery is drawn on the slide as its cell showed it: a texture's grain and
// colour, a SmartArt layout's arrangement and direction, a SmartArt style's look, a line chart's markers.
#include "GallerySamples.h"
#include "PixelCount.h"
#include "SceneDrawing.h"
#include "SceneLines.h"
#include "CourseDialogArt.h"
#include "WindowDrawing.h"
#include "support/TestHost.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class ChosenResult : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ensureApplication(); }

    static QImage slide(const std::vector<std::string>& lines)
    {
        QImage image(1024, 768, QImage::Format_RGB32);
        image.fill(Qt::white);
        dialogs::ScreenPainter screen(image);
        coursegen::drawSlide(screen, sceneOf(lines), coursegen::kSlideCanvas);
        return image;
    }
    // The mean colour of an area.
    static QColor mean(const QImage& image, const QRect& area)
    {
        long long r = 0, g = 0, b = 0, n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                r += c.red(), g += c.green(), b += c.blue(), ++n;
            }
        return QColor(int(r / n), int(g / n), int(b / n));
    }
    static int distance(const QColor& a, const QColor& b)
    {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    }
};

// A texture filling a shape reads as the gallery cell it was picked from: the same colour overall, not a
// tint made up from its name.
TEST_F(ChosenResult, ATextureFillsAsItsGalleryCellShowsIt)
{
    for (const std::string name : {"水滴", "羊皮纸", "绿色大理石", "信纸", "栎木"}) {
        QImage cell(96, 96, QImage::Format_RGB32);
        cell.fill(Qt::white);
        {
            QPainter painter(&cell);
            coursegen::drawSample(painter, cell.rect(), coursegen::sampleOf(name));
        }
        const QImage drawn = slide({"layout blank", "shape#s 300,200,600,450 type=rect line=none texture=" + name});
        const QColor onSlide = mean(drawn, QRect(320, 220, 260, 210)), inCell = mean(cell, QRect(20, 20, 56, 56));
        EXPECT_LT(distance(onSlide, inCell), 60) << name << ": slide " << onSlide.name().toStdString() << ", cell "
                                                 << inCell.name().toStdString();
    }
}

// A presentation made from a theme or template opens in the colours its cell in the new-presentation dialog
// showed: the slide's face as the cell's face and its foot band as the cell's band, for a theme the program
// draws from its palette and for a template drawn from its name alike.
TEST_F(ChosenResult, APresentationFromAThemeOrTemplateOpensInItsCellsColours)
{
    for (const std::string name : {"古典型相册", "现代型相册", "流畅"}) {
        SCOPED_TRACE(name);
        QImage dialog(1024, 768, QImage::Format_RGB32);
        dialog.fill(Qt::white);
        {
            std::vector<coursegen::SceneStatement> cell(1);
            std::string error;
            ASSERT_TRUE(coursegen::parseSceneStatement("gallery 100,100,290,250 type=theme " + name + " w=190 h=150",
                                                       cell.front(), error))
                << error;
            dialogs::ScreenPainter screen(dialog);
            dialogs::drawWindowItems(screen, coursegen::courseArt(), cell, {});
        }
        const QImage drawn = slide({"layout blank", "theme " + name});
        // The cell's face above its letters, and the slide's face clear of its side stripe and foot band.
        const QColor cellFace = mean(dialog, QRect(110, 108, 30, 12)), slideFace = mean(drawn, QRect(300, 200, 400, 40));
        EXPECT_LT(distance(cellFace, slideFace), 40)
            << "slide " << slideFace.name().toStdString() << ", cell " << cellFace.name().toStdString();
    }
}

// A bevel lights and shades a shape's rim only, as deep on a large shape as on a small one: a picture cut to
// a cross keeps its face across the arms, the bevel's light hugging the edges.
TEST_F(ChosenResult, ABevelLightsTheRimAndLeavesTheFace)
{
    // The cross's left arm spans y 300..380 from x 400; its top edge at y 300.
    const std::string cross = "picture#p 400,240,640,440 秋日风景 shape=cross";
    const QImage plain = slide({"layout blank", cross}), bevelled = slide({"layout blank", cross + " effect=bevel"});
    EXPECT_NE(plain.pixel(430, 303), bevelled.pixel(430, 303)) << "the rim is lit";
    for (const QPoint face : {QPoint(430, 316), QPoint(450, 340), QPoint(520, 270)})
        EXPECT_EQ(plain.pixel(face), bevelled.pixel(face)) << face.x() << "," << face.y() << " is the picture's own face";
}

// The wide arrow a continuous block process stands on points the way the graphic reads: right, or left once
// laid out from right to left; the boxes on it hold the words in order from where it starts.
TEST_F(ChosenResult, ABlockProcessArrowPointsTheWayTheGraphicReads)
{
    // The graphic spans 200..900 across and 220..440 down.
    const auto pale = [](const QColor& c) { return c.blue() > 200 && c.red() > 150 && c.red() < 235; };
    // Where the arrow's head narrows, at either end, and the ends of its shaft past the boxes.
    const QRect rightTip(850, 325, 8, 10), leftTip(242, 325, 8, 10), rightCorner(880, 232, 8, 8), leftCorner(212, 232, 8, 8);
    const QRect rightEnd(894, 325, 5, 10), leftEnd(201, 325, 5, 10);
    const struct {
        const char* flags;
        bool pointsRight;
    } cases[] = {{"", true}, {" reverse", false}};
    for (const auto& c : cases) {
        const QImage image = slide({"layout blank", std::string("smartart 200,220,900,440 type=arrowprocess") + c.flags + " 甲|乙|丙|丁"});
        const QRect tip = c.pointsRight ? rightTip : leftTip, tail = c.pointsRight ? leftEnd : rightEnd;
        const QRect tipCorner = c.pointsRight ? rightCorner : leftCorner;
        EXPECT_GT(countPixels(image, tip, pale), 60) << c.flags << ": the arrow's tip";
        EXPECT_EQ(countPixels(image, tipCorner, pale), 0) << c.flags << ": beside the tip";
        EXPECT_GT(countPixels(image, tail, pale), 30) << c.flags << ": its tail runs to the graphic's other end";
    }
}

// A SmartArt style named on the graphic draws its shapes in the style's look: the brick scene's white faces
// with dark words, not the plain accent fill.
TEST_F(ChosenResult, ASmartArtStyleGivesTheShapesItsLook)
{
    const auto accent = [](const QColor& c) { return c.blue() > 150 && c.red() < 120; };
    const auto white = [](const QColor& c) { return std::min({c.red(), c.green(), c.blue()}) > 245; };
    const QRect face(330, 320, 40, 20);  // inside the first of four shapes of 300..760
    const QImage plain = slide({"layout blank", "smartart 300,220,760,480 type=process 计划|实施|检查|改进"});
    const QImage brick = slide({"layout blank", "smartart 300,220,760,480 type=process style=砖块场景 计划|实施|检查|改进"});
    EXPECT_GT(countPixels(plain, face, accent), 700);
    EXPECT_GT(countPixels(brick, face, white), 700);
    const auto edge = [&](const QImage& image) { return countPixels(image, QRect(300, 230, 120, 240), accent); };
    EXPECT_GT(edge(brick), 150) << "the brick's accent edge, lid and side";
}

// A line chart with markers marks every point with a shape the size of a letter's stroke or more, so it
// does not read as a plain line chart.
TEST_F(ChosenResult, ALineChartsMarkersStandOutFromItsLines)
{
    const auto inked = [](const QColor& c) { return c.saturation() > 80; };
    const auto drawn = [](bool markers) {
        QImage image(600, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        coursegen::ChartLook look;
        look.type = "line";
        look.markers = markers;
        look.legend = "none";
        look.data.categories = {"一", "二", "三", "四"};
        look.data.series = {"甲"};
        look.data.values = {{1, 3, 2, 4}};
        EXPECT_TRUE(coursegen::drawChart(painter, image.rect(), look));
        return image;
    };
    const int plain = countPixels(drawn(false), QRect(0, 0, 600, 400), inked);
    const int marked = countPixels(drawn(true), QRect(0, 0, 600, 400), inked);
    EXPECT_GT(marked - plain, 4 * 25) << "four points, each a mark of 25 pixels or more past its line";
}

// A table's style sets its header row off from the body by a heavier rule in its grid colour, right across
// the table; a table without a header row has none.
TEST_F(ChosenResult, ATableStyleRulesItsHeaderRowOffFromTheBody)
{
    const auto white = [](const QColor& c) { return std::min({c.red(), c.green(), c.blue()}) > 245; };
    const QRect underTheHeader(404, 351, 392, 1);  // rows of 50 from 300: the rule's lowest line
    const struct {
        const char* table;
        bool ruled;
    } cases[] = {
        {"table 400,300,800,400 rows=2 cols=2 甲|乙|1|2", true},
        {"table 400,300,800,400 rows=2 cols=2 style=#c0504d 甲|乙|1|2", true},
        {"table 400,300,800,400 rows=2 cols=2 merge=0,0,1,2 甲||1|2", true},
        {"table 400,300,800,400 rows=2 cols=2 head=none 甲|乙|1|2", false},
    };
    for (const auto& c : cases) {
        const int lit = countPixels(slide({"layout blank", c.table}), underTheHeader, white);
        if (c.ruled)
            EXPECT_GT(lit, 380) << c.table;
        else
            EXPECT_LT(lit, 20) << c.table;
    }
}

// Pictures inserted into a picture list show in its frames as the insert-picture dialog's list showed their
// files, each its own: four seasons chosen are four photographs, not two drawn again in turn.
TEST_F(ChosenResult, APictureListShowsThePicturesChosenAsTheFileListShowedThem)
{
    const std::vector<std::string> files { "春", "夏", "秋", "冬" };
    const QImage drawn = slide({"layout blank", "smartart 230,240,950,500 type=piclist filled=4 photos=春,夏,秋,冬 "
                                                "[文本]|[文本]|[文本]|[文本]"});
    for (int k = 0; k < 4; ++k) {
        const QRect frame(230 + 720 * k / 4 + 8, 240, 720 / 4 - 16, 260 * 7 / 10);
        QImage listed(1024, 768, QImage::Format_RGB32);
        listed.fill(Qt::white);
        {
            QPainter painter(&listed);
            coursegen::drawPhoto(painter, frame, files[std::size_t(k)]);
        }
        const QRect inside = frame.adjusted(6, 6, -6, -6);
        EXPECT_LT(distance(mean(drawn, inside), mean(listed, inside)), 24) << files[std::size_t(k)];
    }
}

}  // namespace
