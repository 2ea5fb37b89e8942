// The course build's check of the pictures drawn for dense screens: brought down to its ordinary picture's
// size, a twin drawn sharper passes, and a twin that lost a dialog, a label or a list, or was drawn at another
// size, fails with the place it differs; a course's twins are checked picture by picture, every failing one
// named at once.
#include "TwinCheck.h"

#include "ArchiveWriter.h"
#include "DialogsOfFrames.h"
#include "DrawingScale.h"
#include "WindowDrawing.h"
#include "CourseDialogArt.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

const char* const kTableDialog = R"(dialog 插入表格
size 240,150
text 14,40 列数(C)：
field#列数 90,36,150,56 5 spin
text 14,70 行数(R)：
field#行数 90,66,150,86 2 spin
list#样式 160,36,230,110 网格|浅色|中等
button 70,118,145,141 确定
button 155,118,230,141 取消
)";

// What a frame of the fixture leaves out.
enum class Without { Nothing, Dialog, Label, List };

// A program window's slide with a title, and the dialog standing over it as the course build draws it, at the
// drawing scale given.
QImage drawnFrame(int scale, Without without = Without::Nothing)
{
    const coursegen::AtDrawingScale drawing(scale);
    QImage image = coursegen::canvas(QSize(480, 320));
    image.fill(QColor(236, 240, 246));
    dialogs::ScreenPainter screen(image);
    screen.painter().fillRect(QRect(40, 30, 400, 260), Qt::white);
    screen.text(QRect(60, 40, 360, 30), QStringLiteral("单击此处添加标题"), 24, Qt::AlignCenter);
    if (without != Without::Dialog) {
        coursegen::DialogBook book;
        std::string error;
        EXPECT_TRUE(book.add("table", kTableDialog, error)) << error;
        coursegen::QuestionSource source;
        EXPECT_TRUE(coursegen::parseQuestionSource("frame a\nscreen dialog 120,80 table\nframe z\n", 3207, source, error)) << error;
        EXPECT_TRUE(coursegen::applyDialogs(source, book, error)) << error;
        std::vector<dialogs::SceneStatement> items = source.frames.front().scene;
        std::erase_if(items, [&](const dialogs::SceneStatement& s) {
            return (without == Without::Label && s.kind == "text" && s.words.front() == "行数(R)：") ||
                   (without == Without::List && s.kind == "list");
        });
        dialogs::drawWindowFrame(screen, dialogs::qrectOf(*source.frames.front().window), QStringLiteral("插入表格"));
        dialogs::drawWindowItems(screen, coursegen::courseArt(), items, {});
    }
    screen.painter().end();
    return image;
}

// A dialog's edge and, a few pixels in, the frames of a strip of boxes, between faces of two shades, drawn with
// lines of one logical pixel as the dialogs' drawing draws them: at the finer scale each line stands half a
// pixel up and to the left of where it stands at the ordinary one.
QImage edgesBetweenShades(int scale)
{
    const coursegen::AtDrawingScale drawing(scale);
    QImage image = coursegen::canvas(QSize(320, 240));
    image.fill(QColor(221, 228, 238));
    QPainter painter(&image);
    painter.fillRect(QRect(200, 0, 120, 240), QColor(240, 240, 240));
    painter.setPen(QColor(111, 118, 126));
    painter.drawLine(200, 0, 200, 239);
    for (int top = 20; top < 220; top += 50)
        painter.drawRect(QRect(208, top, 60, 48));
    return image;
}

std::string fixtureJpeg(const QImage& image)
{
    return coursegen::archiveJpeg(image, 90).toStdString();
}

TEST(TwinCheck, ASharperTwinPassesOneThatLostAThingFailsWhereItLostIt)
{
    testsupport::ensureApplication();
    const QImage ordinary = drawnFrame(1);
    const QRect dialog(112, 72, 260, 170);   // the window with its shadow
    struct Case {
        const char* twin;
        QImage picture;
        bool differs;
        QRect within;   // where the difference lies
    } cases[] = {
        {"drawn at twice the pixels", drawnFrame(2), false, {}},
        {"the ordinary picture stretched, its words blurred",
         ordinary.scaled(ordinary.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), false, {}},
        {"as the archive holds it", QImage::fromData(QByteArray::fromStdString(fixtureJpeg(drawnFrame(2)))), false, {}},
        {"without its dialog", drawnFrame(2, Without::Dialog), true, dialog},
        {"without a label", drawnFrame(2, Without::Label), true, QRect(130, 140, 80, 30)},
        {"without its list", drawnFrame(2, Without::List), true, QRect(270, 110, 80, 80)},
        {"of another size", drawnFrame(2).scaled(960, 600), true, QRect(0, 0, 480, 320)},
    };
    EXPECT_FALSE(coursegen::twinDifference(edgesBetweenShades(1), edgesBetweenShades(2))) << "lines drawn half a pixel over";
    for (const Case& c : cases) {
        const std::optional<coursegen::TwinDifference> difference = coursegen::twinDifference(ordinary, c.picture);
        EXPECT_EQ(difference.has_value(), c.differs) << c.twin;
        if (difference && c.differs) {
            EXPECT_TRUE(c.within.contains(difference->place))
                << c.twin << ": differs at " << difference->place.x() << ',' << difference->place.y() << ' '
                << difference->place.width() << 'x' << difference->place.height();
        }
    }
}

// A made-up course whose twins lost their dialog in one archive and their list in another: the course's check
// names every failing picture at once, each with its archive, a twin with no ordinary picture and a live
// ribbon's held face that is not its ordinary face; the course is refused with all of them listed. The
// dialogs' art, named at each scale by the ground beneath, pairs a twin named apart with the picture it shows.
TEST(TwinCheck, TheCoursesCheckRefusesItNamingEveryTwinThatDiffers)
{
    testsupport::ensureApplication();
    const testsupport::TempFolder course("pelorin-twins");
    CArchiveWriter ordinary, twins, shared, sharedTwins, art, artTwins;
    ordinary.AddFile("course.ini", "[frames]\n").AddFile("bk_1.jpg", fixtureJpeg(drawnFrame(1, Without::Dialog)));
    ordinary.AddFile("bk_2.jpg", fixtureJpeg(drawnFrame(1)));
    twins.AddFile("bk_1.jpg", fixtureJpeg(drawnFrame(2, Without::Dialog))).AddFile("bk_2.jpg", fixtureJpeg(drawnFrame(2, Without::Dialog)));
    twins.AddFile("bk_3.jpg", fixtureJpeg(drawnFrame(2)));
    ordinary.AddFile("ribbon_held_1.jpg", fixtureJpeg(drawnFrame(1)));
    twins.AddFile("ribbon_held_1.jpg", fixtureJpeg(drawnFrame(2, Without::Label)));
    shared.AddFile("bk_table.jpg", fixtureJpeg(drawnFrame(1)));
    sharedTwins.AddFile("bk_table.jpg", fixtureJpeg(drawnFrame(2, Without::List)));
    art.AddFile("0a.jpg", fixtureJpeg(drawnFrame(1)));
    artTwins.AddFile("0b.jpg", fixtureJpeg(drawnFrame(2))).AddFile("0c.jpg", fixtureJpeg(drawnFrame(2, Without::Label)));
    std::filesystem::create_directories(course.path("dat/tmdb"));
    std::filesystem::create_directories(course.path("dat/2x/tmdb"));
    std::filesystem::create_directories(course.path("dat/common"));
    std::filesystem::create_directories(course.path("dat/2x/common"));
    ASSERT_TRUE(ordinary.WriteFile(course.path("dat/tmdb/3207.dat")));
    ASSERT_TRUE(twins.WriteFile(course.path("dat/2x/tmdb/3207.dat")));
    ASSERT_TRUE(shared.WriteFile(course.path("dat/common/gjl_table.dat")));
    ASSERT_TRUE(sharedTwins.WriteFile(course.path("dat/2x/common/gjl_table.dat")));
    ASSERT_TRUE(art.WriteFile(course.path("dat/common/dialogart.dat")));
    ASSERT_TRUE(artTwins.WriteFile(course.path("dat/2x/common/dialogart.dat")));

    const std::vector<std::string> problems = coursegen::checkTwinsOfCourse(course.path());
    ASSERT_EQ(problems.size(), 5u) << ::testing::PrintToString(problems);
    EXPECT_EQ(problems[0], "dat/2x/common/dialogart.dat 0c.jpg: no ordinary picture of that name nor one it shows");
    EXPECT_EQ(problems[1].rfind("dat/2x/common/gjl_table.dat bk_table.jpg: differs from its ordinary picture", 0), 0u) << problems[1];
    EXPECT_EQ(problems[2].rfind("dat/2x/tmdb/3207.dat bk_2.jpg: differs from its ordinary picture", 0), 0u) << problems[2];
    EXPECT_EQ(problems[3], "dat/2x/tmdb/3207.dat bk_3.jpg: no ordinary picture of that name");
    EXPECT_EQ(problems[4].rfind("dat/2x/tmdb/3207.dat ribbon_held_1.jpg: differs from its ordinary picture", 0), 0u) << problems[4];

    std::string error;
    EXPECT_FALSE(coursegen::checkDenseTwins(course.path(), error));
    std::string listed;
    for (const std::string& problem : problems) {
        EXPECT_NE(error.find(problem), std::string::npos) << error;
        listed += problem + '\n';
    }
    EXPECT_EQ(course.read("dense-check.txt"), listed);
}

// Twins that show what their pictures show pass, and the list of a run before is emptied.
TEST(TwinCheck, ACourseWhoseTwinsAllShowTheirPicturesPasses)
{
    testsupport::ensureApplication();
    const testsupport::TempFolder course("pelorin-twins");
    CArchiveWriter ordinary, twins;
    ordinary.AddFile("course.ini", "[frames]\n").AddFile("bk_1.jpg", fixtureJpeg(drawnFrame(1)));
    twins.AddFile("bk_1.jpg", fixtureJpeg(drawnFrame(2)));
    std::filesystem::create_directories(course.path("dat/tmdb"));
    std::filesystem::create_directories(course.path("dat/2x/tmdb"));
    ASSERT_TRUE(ordinary.WriteFile(course.path("dat/tmdb/3207.dat")));
    ASSERT_TRUE(twins.WriteFile(course.path("dat/2x/tmdb/3207.dat")));
    course.write("dense-check.txt", "dat/2x/tmdb/3207.dat bk_1.jpg: differs\n");

    std::string error;
    EXPECT_TRUE(coursegen::checkDenseTwins(course.path(), error)) << error;
    EXPECT_EQ(course.read("dense-check.txt"), "");
}

}  // namespace
