// The program window round the slide as the course build draws it: each view's frame shows the parts that
// view has (the slide pane's tabs, the notes pane, the view's scroll bar with its previous- and next-slide
// buttons, the status bar's zoom slider), and the build refuses a frame without one; the slide stands at its
// page's shape (4:3 unless a page setup changed it) in the view, in its thumbnails and on the notes page, which
// stands upright; a place a judge watches on the slide never lies on the workspace beside it nor under the
// notes pane; the page lies on the view's grey with its margin and shadow at the zoom the status bar reads, the
// scroll bars' thumbs telling the part in view, the notes pane two lines high.
#include "CourseLabels.h"
#include "FrameScreens.h"
#include "QuestionSource.h"
#include "SceneDrawing.h"
#include "SceneLines.h"
#include "ScreenPainter.h"
#include "WindowParts.h"
#include "WindowPartsCheck.h"
#include "CourseDialogArt.h"
#include "WindowDrawing.h"
#include "DrawingScale.h"
#include "WidgetPictures.h"
#include "support/TestHost.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The frame a one-frame source of these lines draws, the window's problems with it.
coursegen::FrameScreen frameOf(const std::string& lines)
{
    coursegen::QuestionSource source;
    std::string error;
    EXPECT_TRUE(coursegen::parseQuestionSource("frame a\nframe b\n" + lines, 3001, source, error)) << error;
    coursegen::Scene scene;
    for (const coursegen::SourceFrame& frame : source.frames)
        coursegen::applyStatements(scene, frame.scene, false);
    return coursegen::frameScreen(source, 2, scene, coursegen::FrameSurvey {}, coursegen::StaticRibbon {}, courseLabels(),
                                  coursegen::RibbonStates {});
}

std::vector<std::string> windowProblems(const coursegen::FrameScreen& screen)
{
    std::vector<std::string> found;
    std::copy_if(screen.problems.begin(), screen.problems.end(), std::back_inserter(found),
                 [](const std::string& problem) { return problem.find("the window shows no") != std::string::npos; });
    return found;
}

// Whether a rectangle has the shape w:h, to a pixel of rounding.
bool hasShape(const QRect& r, int w, int h)
{
    return std::abs(r.width() * h - r.height() * w) <= std::max(w, h);
}

std::vector<QRect> drawnAs(const std::vector<coursegen::DrawnThing>& drawn, const std::string& prefix)
{
    std::vector<QRect> found;
    for (const coursegen::DrawnThing& thing : drawn)
        if (thing.what.rfind(prefix, 0) == 0)
            found.push_back(thing.rect);
    return found;
}

// What the slide view draws of a scene under the ribbon's foot.
std::vector<coursegen::DrawnThing> slideViewDrawn(const std::vector<std::string>& lines)
{
    QImage image(1024, 600, QImage::Format_RGB32);
    dialogs::ScreenPainter screen(image);
    coursegen::drawSlideView(screen, sceneOf(lines), coursegen::kRibbonBodyBottom);
    return screen.things();
}

QRect rectOf(const std::vector<coursegen::DrawnThing>& drawn, const std::string& what)
{
    const auto found = std::find_if(drawn.begin(), drawn.end(), [&](const coursegen::DrawnThing& thing) { return thing.what == what; });
    return found == drawn.end() ? QRect() : found->rect;
}

}  // namespace

// Every view's frame, drawn as the course build draws it, shows the parts of the window that view has: the
// build's own check finds none missing, in the normal view with its pane open, closed or dragged wider, the
// outline, the masters, the notes page, the handout master and the sorter.
TEST(WindowParts, EveryViewShowsItsParts)
{
    testsupport::ensureApplication();
    const char* const views[] {
        "layout title-body\ntitle 标题\n",
        "slides 3 width=0\n",
        "slides 3 width=290\n",
        "zoom 50\n",
        "pane 810,160,1022,560 自定义动画\n",
        "view outline\n",
        "view master\nslides 幻灯片母版|标题幻灯片\n",
        "view notes\n",
        "ribbon notesmaster\nview page\n",
        "view handout per=6\n",
        "view sorter\n",
    };
    for (const char* lines : views) {
        SCOPED_TRACE(lines);
        const coursegen::FrameScreen screen = frameOf(lines);
        EXPECT_TRUE(windowProblems(screen).empty()) << windowProblems(screen).front();
    }
}

// The check names the part a frame lacks: a normal view drawn without its notes pane, its scroll bar's
// buttons or the zoom slider, a view of its own without its scroll bar; the task bar may stand over the
// status bar, and the program's windows arranged side by side show each window cut down.
TEST(WindowParts, TheBuildRefusesAFrameWithoutAPart)
{
    using coursegen::DrawnThing;
    const std::vector<DrawnThing> normal {
        {QRect(0, 163, 180, 21), "the slide pane's tabs", true}, {QRect(184, 542, 840, 24), "the notes pane"},
        {QRect(1007, 163, 17, 343), "the slide view's scroll bar"}, {QRect(1007, 506, 17, 17), "the previous-slide button"},
        {QRect(1007, 523, 17, 17), "the next-slide button"}, {QRect(869, 576, 100, 14), "the zoom slider"},
    };
    EXPECT_TRUE(coursegen::checkWindowParts(sceneOf({"layout title"}), normal).empty());
    for (std::size_t k = 0; k < normal.size(); ++k) {
        std::vector<DrawnThing> lacking = normal;
        lacking.erase(lacking.begin() + std::ptrdiff_t(k));
        const std::vector<std::string> problems = coursegen::checkWindowParts(sceneOf({"layout title"}), lacking);
        ASSERT_EQ(problems.size(), 1u) << normal[k].what;
        EXPECT_NE(problems.front().find(normal[k].what.substr(4)), std::string::npos) << problems.front();
    }
    EXPECT_EQ(coursegen::checkWindowParts(sceneOf({"view notes"}), {{QRect(869, 576, 100, 14), "the zoom slider"}}).size(), 1u)
        << "the notes page without its scroll bar";
    EXPECT_TRUE(coursegen::checkWindowParts(sceneOf({"slides 3 width=0"}), {normal.begin() + 1, normal.end()}).empty())
        << "a closed slide pane shows no tabs";
    EXPECT_TRUE(coursegen::checkWindowParts(sceneOf({"taskbar 0,570,1024,600 演示文稿1"}), {normal.begin(), normal.end() - 1}).empty())
        << "the task bar over the status bar";
    EXPECT_TRUE(coursegen::checkWindowParts(sceneOf({"windows 演示文稿1|演示文稿2"}), {}).empty());
}

// The slide stands at its page's shape: 4:3 in the view and in every thumbnail of the slide pane and the
// sorter, 16:10 once a page setup made it so; the notes page and the handout master's page stand upright,
// the handouts' page turned landscape; the notes page holds its slide at 4:3 above the notes.
// With no presentation open the program can use none of its commands: the ribbon's band under its tab row
// shows them greyed, no dark ink or strong colour left, while the same ribbon over an open presentation keeps
// them as drawn.
TEST(WindowParts, AClosedPresentationShowsTheRibbonsCommandsGreyed)
{
    testsupport::ensureApplication();
    coursegen::StaticRibbon ribbon;
    ribbon.picture = coursegen::canvas(QSize(1024, 150));
    ribbon.picture.fill(QColor(222, 232, 246));
    QPainter painter(&ribbon.picture);
    painter.fillRect(QRect(100, 80, 32, 32), QColor(20, 20, 20));   // a command's dark icon
    painter.fillRect(QRect(200, 80, 32, 32), QColor(200, 40, 40));  // and a coloured one
    painter.end();
    ribbon.band = CRect(0, 0, 1024, 150);
    for (const bool closed : {false, true}) {
        coursegen::QuestionSource source;
        std::string error;
        ASSERT_TRUE(coursegen::parseQuestionSource(std::string("frame a\nframe b\n") + (closed ? "view closed\n" : "layout title\n"), 3001,
                                                   source, error))
            << error;
        coursegen::Scene scene;
        for (const coursegen::SourceFrame& frame : source.frames)
            coursegen::applyStatements(scene, frame.scene, false);
        const QImage shown = coursegen::frameScreen(source, 2, scene, coursegen::FrameSurvey {}, ribbon, courseLabels(),
                                                    coursegen::RibbonStates {})
                                 .image;
        for (const QPoint icon : {QPoint(116, 96), QPoint(216, 96)}) {
            const QColor colour = shown.pixelColor(icon);
            EXPECT_EQ(colour.lightness() >= 150 && colour.hslSaturation() < 30, closed)
                << (closed ? "closed" : "open") << " at " << icon.x() << ": " << colour.name().toStdString();
        }
    }
}

TEST(SlideProportions, TheSlideKeepsItsPagesShape)
{
    testsupport::ensureApplication();
    EXPECT_TRUE(hasShape(coursegen::kSlideCanvas, 4, 3));
    const auto paneThumbnails = [](const std::vector<std::string>& lines) {
        QImage image(1024, 600, QImage::Format_RGB32);
        dialogs::ScreenPainter screen(image);
        coursegen::drawSlidePane(screen, sceneOf(lines), 163, coursegen::kStatusBarTop);
        return drawnAs(screen.things(), "slide thumbnail ");
    };
    for (const auto& [lines, w, h] : {std::tuple {std::vector<std::string> {"slides 3"}, 4, 3},
                                      std::tuple {std::vector<std::string> {"slides 3 width=290"}, 4, 3},
                                      std::tuple {std::vector<std::string> {"slides 5 pitch=78 height=70"}, 4, 3},
                                      std::tuple {std::vector<std::string> {"slides 3", "slidesize 16:10"}, 16, 10}}) {
        const std::vector<QRect> thumbnails = paneThumbnails(lines);
        ASSERT_FALSE(thumbnails.empty()) << lines.back();
        for (const QRect& thumbnail : thumbnails) {
            if (thumbnail.bottom() >= coursegen::kStatusBarTop - 1)
                continue;  // the last one in sight, cut by the pane's foot
            EXPECT_TRUE(hasShape(thumbnail.adjusted(0, 0, -1, -1), w, h))  // recorded a pixel wider and taller than drawn
                << lines.back() << ": " << thumbnail.width() << " x " << thumbnail.height();
        }
    }
    {
        QImage image(1024, 600, QImage::Format_RGB32);
        dialogs::ScreenPainter screen(image);
        coursegen::drawOtherView(screen, sceneOf({"view sorter", "slides 4"}), 163);
        // A cell wider than 4:3 holds its slide at 4:3: white across as much of the cell as its height makes.
        for (const QRect& cell : drawnAs(screen.things(), "slide ")) {
            int white = 0;
            for (int x = cell.left(); x <= cell.right(); ++x)
                white += image.pixelColor(x, cell.center().y()) == Qt::white;
            EXPECT_NEAR(white, cell.height() * 4 / 3, 8) << "a sorter cell " << cell.width() << " x " << cell.height();
        }
    }
    EXPECT_TRUE(hasShape(coursegen::kNotesPage, 3, 4));
    EXPECT_TRUE(hasShape(coursegen::kHandoutPage, 3, 4));
    EXPECT_TRUE(hasShape(coursegen::turnedPage(coursegen::kHandoutPage), 4, 3));
    const QRect image = coursegen::notesPagePart(coursegen::NotesPagePart::Image);
    const QRect notes = coursegen::notesPagePart(coursegen::NotesPagePart::Body);
    EXPECT_TRUE(hasShape(image, 4, 3));
    EXPECT_TRUE(coursegen::kNotesPage.contains(image) && coursegen::kNotesPage.contains(notes));
    EXPECT_LT(image.bottom(), notes.top()) << "the slide above its notes";
}

// A place a judge watches on the slide lies on it: the build refuses one on the workspace beside the slide,
// and takes one on the slide, or on a pane or a window standing over the workspace.
TEST(SlidePlaces, APlaceOnTheWorkspaceBesideTheSlideIsRefused)
{
    using coursegen::JudgedPlace;
    const std::vector<coursegen::DrawnThing> drawn {
        {QRect(184, 163, 823, 377), "the slide view", true},
        {QRect(200, 163, 780, 377), "the slide", true},
        {QRect(980, 300, 27, 60), "the task pane", true},
    };
    const auto survey = [](JudgedPlace::Kind kind, CRect place) {
        coursegen::FrameSurvey judged;
        judged.places.push_back({kind, place, 1});
        return judged;
    };
    EXPECT_EQ(coursegen::checkPlacesOnTheSlide(survey(JudgedPlace::Kind::Spot, CRect(186, 200, 198, 240)), drawn).size(), 1u)
        << "left of the slide";
    EXPECT_EQ(coursegen::checkPlacesOnTheSlide(survey(JudgedPlace::Kind::DrawFrom, CRect(985, 200, 995, 210)), drawn).size(), 1u)
        << "right of it";
    EXPECT_TRUE(coursegen::checkPlacesOnTheSlide(survey(JudgedPlace::Kind::Press, CRect(190, 200, 400, 240)), drawn).empty())
        << "its middle on the slide";
    EXPECT_TRUE(coursegen::checkPlacesOnTheSlide(survey(JudgedPlace::Kind::Trigger, CRect(982, 310, 1000, 330)), drawn).empty())
        << "on a pane over the workspace";
    EXPECT_TRUE(coursegen::checkPlacesOnTheSlide(survey(JudgedPlace::Kind::BandTo, CRect(186, 200, 198, 240)), drawn).empty())
        << "where a band ends, beyond what it selects";

    // The page runs on under the notes pane: a place over something of the slide there is out of the
    // learner's sight; one over the pane where the page beneath holds nothing is the notes pane's own.
    const std::vector<coursegen::DrawnThing> underNotes {
        {QRect(184, 163, 823, 355), "the slide view", true},
        {QRect(200, 163, 780, 355), "the slide", true},
        {QRect(206, 512, 390, 26), "a text box"},
        {QRect(200, 160, 780, 585), "the page"},
        {QRect(184, 520, 840, 46), "the notes pane", true},
    };
    const std::vector<std::string> hidden = coursegen::checkPlacesOnTheSlide(survey(JudgedPlace::Kind::Spot, CRect(204, 510, 598, 540)), underNotes);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_NE(hidden.front().find("under the notes pane"), std::string::npos) << hidden.front();
    EXPECT_TRUE(coursegen::checkPlacesOnTheSlide(survey(JudgedPlace::Kind::Spot, CRect(620, 525, 1000, 560)), underNotes).empty())
        << "a click on the notes pane";
}

// A context menu no class lays is a menu over the screen on its own frame: its entries rows of the menu from
// its top, a parting line taking less room than a row; it is no slide object, so no thumbnail shows it and
// the next frame has it closed.
TEST(ContextMenus, AMenuOpensOverTheScreenForItsFrameAlone)
{
    testsupport::ensureApplication();
    coursegen::QuestionSource source;
    std::string error;
    ASSERT_TRUE(coursegen::parseQuestionSource("frame a\nlayout blank\npicture#p 380,250,640,420 校园\n"
                                               "frame b\nmenu 440,255,640,340 剪切(T)|-|另存为图片(S)...|组合(G)>\n"
                                               "frame c\n",
                                               3001, source, error))
        << error;
    const std::vector<coursegen::Scene> scenes = coursegen::scenesOf(source);
    ASSERT_EQ(scenes.size(), 3u);
    const auto holdsMenu = [](const std::vector<coursegen::SceneStatement>& statements) {
        return std::ranges::any_of(statements, [](const coursegen::SceneStatement& s) { return s.kind == "menu"; });
    };
    EXPECT_FALSE(holdsMenu(scenes[1].slide)) << "a menu is no slide object";
    EXPECT_TRUE(holdsMenu(scenes[1].window));
    EXPECT_FALSE(holdsMenu(scenes[2].window)) << "the step closed the menu";

    QImage image = coursegen::canvas(QSize(1024, 600));
    dialogs::ScreenPainter screen(image);
    dialogs::drawWindowItems(screen, coursegen::courseArt(), scenes[1].window, {});
    const std::vector<QRect> rows {QRect(442, 257, 196, 22), QRect(442, 286, 196, 22), QRect(442, 308, 196, 22)};
    EXPECT_EQ(drawnAs(screen.things(), "a menu entry"), rows);
    EXPECT_EQ(drawnAs(screen.things(), "a menu").front(), QRect(440, 255, 200, 85)) << "the menu's panel under its rows";
}

// The page on the view's grey at the zoom the status bar reads: at the opening zoom as wide as the view holds
// with grey beside it, scrolled just under its top, the vertical thumb a part of the slide's run; fitted, whole
// with grey all round at a zoom below the opening one; zoomed in, scrolled both ways with a horizontal scroll
// bar; beside a pane dragged wider or docked, of another shape, in the master view. The build's own check
// finds nothing amiss in any of them.
TEST(SlideView, ThePageLiesOnTheViewsGreyAtTheZoomShown)
{
    testsupport::ensureApplication();
    const std::vector<std::vector<std::string>> scenes {
        {"layout title-body"}, {"zoom fit"}, {"zoom 150", "slides 4 current=2"}, {"zoom 200"}, {"zoom 30"},
        {"slides 3 width=290"}, {"pane 810,160,1022,560 自定义动画 slide=aside"}, {"pane 0,164,1024,260 docinfo slide=below"},
        {"slidesize 16:10"}, {"view master", "slides 幻灯片母版|标题幻灯片"},
    };
    for (const std::vector<std::string>& lines : scenes) {
        SCOPED_TRACE(lines.front());
        const std::vector<coursegen::DrawnThing> drawn = slideViewDrawn(lines);
        const std::vector<std::string> problems = coursegen::checkSlideView(sceneOf(lines), drawn);
        EXPECT_TRUE(problems.empty()) << problems.front();
    }

    const std::vector<coursegen::DrawnThing> opening = slideViewDrawn({"layout title-body"});
    const QRect view = rectOf(opening, "the slide view");
    EXPECT_EQ(rectOf(opening, "the page"), coursegen::kSlideCanvas) << "the places on the slide stay where they were";
    EXPECT_GE(coursegen::kSlideCanvas.left() - view.left(), coursegen::kPageMargin);
    EXPECT_GE(view.right() - coursegen::kSlideCanvas.right(), coursegen::kPageMargin);
    const QRect bar = rectOf(opening, "the slide view's scroll bar"), thumb = rectOf(opening, "the slide view's scroll bar's thumb");
    EXPECT_LT(thumb.height() * 3, bar.height()) << "one of three slides, a part of it in view";
    EXPECT_EQ(rectOf(opening, "the slide view's horizontal scroll bar"), QRect()) << "the page fits across";

    const coursegen::Scene fitted = sceneOf({"zoom fit"});
    EXPECT_LT(coursegen::zoomPercent(fitted), coursegen::openingZoom());
    const std::vector<coursegen::DrawnThing> fit = slideViewDrawn({"zoom fit"});
    EXPECT_TRUE(rectOf(fit, "the slide view").adjusted(coursegen::kPageMargin, coursegen::kPageMargin, -coursegen::kPageMargin,
                                                       -coursegen::kPageMargin).contains(rectOf(fit, "the page")));
    EXPECT_EQ(rectOf(fit, "the page").width(), coursegen::kSlideWidthAtFullZoom * coursegen::zoomPercent(fitted) / 100);

    const std::vector<coursegen::DrawnThing> zoomed = slideViewDrawn({"zoom 150"});
    const QRect across = rectOf(zoomed, "the slide view's horizontal scroll bar");
    ASSERT_FALSE(across.isEmpty()) << "the page wider than the view";
    EXPECT_LT(rectOf(zoomed, "the slide view's horizontal scroll bar's thumb").width(), across.width() - 2 * across.height());
    EXPECT_EQ(rectOf(zoomed, "the slide view").bottom() + 1, across.top()) << "the bar along the view's foot";
}

// The check refuses a slide view unlike the program's: each fault made in a view drawn right is one problem
// naming it; and a frame whose notes pane a question made one line high is refused.
TEST(SlideView, TheBuildRefusesAViewUnlikeTheProgramsOwn)
{
    testsupport::ensureApplication();
    using coursegen::DrawnThing;
    const std::vector<DrawnThing> right = slideViewDrawn({"layout title-body", "slides 3 current=2"});
    const coursegen::Scene scene = sceneOf({"layout title-body", "slides 3 current=2"});
    ASSERT_TRUE(coursegen::checkSlideView(scene, right).empty());
    // A thing of the right view moved; the page moved takes its shadow along, so that one fault shows alone.
    const auto moved = [&](const std::string& what, const std::function<void(QRect&)>& change) {
        std::vector<DrawnThing> drawn = right;
        for (DrawnThing& thing : drawn)
            if (thing.what == what)
                change(thing.rect);
        for (DrawnThing& thing : drawn)
            if (what == "the page" && thing.what == "the page's shadow")
                thing.rect = rectOf(drawn, "the page").translated(coursegen::kPageShadow, coursegen::kPageShadow);
        return drawn;
    };
    std::vector<DrawnThing> shadowless = right;
    std::erase_if(shadowless, [](const DrawnThing& thing) { return thing.what == "the page's shadow"; });
    const struct {
        const char* fault;
        std::vector<DrawnThing> drawn;
        const char* named;
    } cases[] {
        {"no shadow", shadowless, "shadow"},
        {"flush against the view's left", moved("the page", [](QRect& r) { r.moveLeft(186); }), "margin"},
        {"grey above a page the view does not hold", moved("the page", [](QRect& r) { r.moveTop(190); }), "grey beyond"},
        {"the thumb at the top", moved("the slide view's scroll bar's thumb", [](QRect& r) { r.moveTop(180); }), "thumb"},
        {"the thumb as long as the bar", moved("the slide view's scroll bar's thumb", [](QRect& r) { r.setHeight(300); }), "thumb"},
        {"a one-line notes pane", moved("the notes pane", [](QRect& r) { r.setTop(542); }), "two lines"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> problems = coursegen::checkSlideView(scene, c.drawn);
        ASSERT_EQ(problems.size(), 1u) << c.fault << (problems.empty() ? "" : ": " + problems.front());
        EXPECT_NE(problems.front().find(c.named), std::string::npos) << c.fault << ": " << problems.front();
    }
    const std::vector<DrawnThing> wide = slideViewDrawn({"zoom 150"});
    std::vector<DrawnThing> barless = wide;
    std::erase_if(barless, [](const DrawnThing& thing) { return thing.what.starts_with("the slide view's horizontal"); });
    EXPECT_EQ(coursegen::checkSlideView(sceneOf({"zoom 150"}), barless).size(), 1u) << "no horizontal scroll bar";

    const coursegen::FrameScreen oneLine = frameOf("notes 184,542,1024,566 一行备注\n");
    EXPECT_TRUE(std::ranges::any_of(oneLine.problems, [](const std::string& p) { return p.find("less than two lines") != std::string::npos; }));
}

// A menu keeps its icons in a column of their own down its left, its edge a line the words begin a clear gap
// after: an entry's icon stands in it and never over its words, and the column runs on past entries without an
// icon and down the panel's gaps between groups. At both scales, read as the archive keeps the picture and as
// a screen of 150 % shows it, the edge stands out from the column's tint and the words keep their gap.
TEST(MenuLook, IconsStandInTheMenusOwnColumnBeforeTheWords)
{
    testsupport::ensureApplication();
    const QRect panel(0, 0, 160, 80);
    const QRect withIcon(coursegen::kMenuEntryInset, 2, 156, 22), without(coursegen::kMenuEntryInset, 40, 156, 22);
    const int line = coursegen::kMenuEntryInset + coursegen::kMenuIconColumnLine;
    for (const int scale : {1, 2}) {
        SCOPED_TRACE("drawn at scale " + std::to_string(scale));
        const coursegen::AtDrawingScale drawing(scale);
        QImage drawn = coursegen::canvas(QSize(200, 80));
        drawn.fill(Qt::black);
        QPainter painter(&drawn);
        coursegen::drawMenuPanel(painter, panel);
        coursegen::drawMenuEntry(painter, withIcon, "新建幻灯片", false, false);
        coursegen::drawMenuEntry(painter, without, "复制幻灯片", false, false);
        painter.end();
        const QImage kept = QImage::fromData(coursegen::archiveJpeg(drawn, 92)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(kept.isNull());
        // One logical pixel as kept (the ordinary picture, or the twin's two pixels averaged) and as a screen
        // of 150 % shows the twin.
        const QImage logical = kept.scaled(200, 80, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage shown = kept.scaled(300, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const auto value = [&](int x, int y) { return QColor(logical.pixel(x, y)).value(); };
        for (const QRect& row : {withIcon, without})
            for (int y = row.top() + 1; y < row.bottom(); ++y)
                ASSERT_LE(value(line, y), coursegen::kMenuIconColumn.value() - 24) << "the column's edge stands out at y " << y;
        const auto darkestAcross = [&](int y) {
            int darkest = 255;
            for (int x = line * 3 / 2 - 2; x <= line * 3 / 2 + 3; ++x)
                darkest = std::min(darkest, QColor(shown.pixel(x, y * 3 / 2)).value());
            return darkest;
        };
        EXPECT_LE(darkestAcross(without.center().y()), QColor(shown.pixel((line - 4) * 3 / 2, without.center().y() * 3 / 2)).value() - 24)
            << "the edge at 150 %";
        EXPECT_NEAR(QColor(logical.pixel(line - 4, without.center().y())).blue(), coursegen::kMenuIconColumn.blue(), 6)
            << "an entry without an icon";
        EXPECT_NEAR(QColor(logical.pixel(line - 4, 31)).blue(), coursegen::kMenuIconColumn.blue(), 6) << "the gap between entries";
        const auto inked = [&](const QRect& area) {
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    count += qGray(logical.pixel(x, y)) < 160;
            return count;
        };
        EXPECT_GT(inked(QRect(withIcon.left(), withIcon.top(), line - withIcon.left(), withIcon.height())), 10) << "its icon";
        EXPECT_EQ(inked(QRect(line + 2, without.top(), 5, without.height())), 0) << "a clear gap between the edge and the words";
        EXPECT_GT(inked(QRect(line + 7, without.top(), 100, without.height())), 10) << "the words after the gap";
    }
}
