/*
 * Paints the screen of one frame of a question into an image and lists what is wrong with it.
 * frameScreen chooses the background (desktop, slide show, worksheet or program window), lays the
 * window items over it and then checks the judged places against what was drawn. The helpers share
 * one ScreenPainter, which holds the painter on the image and gathers the drawn things and the
 * problems along the way. Later drawing covers earlier drawing, so the order of the calls decides
 * what is seen.
 */
#include "FrameScreens.h"

#include "GuiForDrawing.h"
#include "LabelDrawing.h"
#include "SceneDrawing.h"
#include "ScreenPainter.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace coursegen {

namespace {

constexpr int kWidth = kFrameScreenWidth;
constexpr int kHeight = kFrameScreenHeight;
constexpr int kHomeRibbonBottom = 150;  // where the slide area begins below a ribbon drawn without a picture
const QColor kInk(30, 50, 90);

// A CRect's right and bottom lie just outside it, while QRect takes its last pixel inside, hence
// the - 1: left 10 and right 110 give a width of 100 in both.
QRect box(const CRect& r)
{
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

// The ribbon band: the picture of a ribbon as the class showed it, else a plain head with the title.
int drawRibbon(ScreenPainter& screen, const StaticRibbon& ribbon)
{
    // Returns the y at which the area below the ribbon begins. With a picture this follows from
    // the picture's own height, not from the band's bottom.
    QPainter& painter = screen.painter();
    if (!ribbon.picture.isNull()) {
        painter.drawImage(QPoint(ribbon.band.left, ribbon.band.top), ribbon.picture);
        return ribbon.band.top + ribbon.picture.height();
    }
    // Without a picture the head is always 150 high, whatever the band says.
    QLinearGradient fill(0, 0, 0, kHomeRibbonBottom);
    fill.setColorAt(0, QColor(214, 228, 246));
    fill.setColorAt(1, QColor(190, 210, 238));
    painter.fillRect(0, 0, kWidth, kHomeRibbonBottom, fill);
    screen.text(QRect(0, 0, kWidth, 28), QString::fromUtf8(kPresentationTitle), 13, Qt::AlignCenter, kInk);
    return kHomeRibbonBottom;
}

// The program's status bar: the slide number, the theme, the view buttons and the zoom.
void drawStatusBar(ScreenPainter& screen, const Scene& scene)
{
    QPainter& painter = screen.painter();
    painter.fillRect(0, kStatusBarTop, kWidth, kHeight - kStatusBarTop, QColor(204, 220, 242));
    painter.setPen(QColor(150, 170, 200));
    painter.drawLine(0, kStatusBarTop, kWidth, kStatusBarTop);
    // These values are shown when the scene states nothing. If a statement is repeated the last
    // one wins, and the count is kept at 1 or more.
    int count = 3, current = 1;
    QString theme = QString::fromUtf8("Office 主题");
    for (const SceneStatement& s : scene.slide) {
        if (s.kind == "slides") {
            count = std::max(1, s.number("count", int(s.words.size())));
            current = s.number("current", 1);
        } else if (s.kind == "theme") {
            // A theme statement must carry at least one word, since front() of an empty list is
            // undefined; the same holds for a view statement below.
            theme = QString::fromStdString(s.words.front());
        }
    }
    const int high = kHeight - kStatusBarTop;
    screen.drawn(screen.text(QRect(12, kStatusBarTop, 160, high), QString::fromUtf8("幻灯片 %1/%2").arg(current).arg(count), 12,
                             Qt::AlignLeft | Qt::AlignVCenter, kInk),
                 "the slide number");
    screen.drawn(screen.text(QRect(180, kStatusBarTop, 160, high), QString::fromUtf8("\"%1\"").arg(theme), 12,
                             Qt::AlignLeft | Qt::AlignVCenter, kInk),
                 "the theme's name");
    screen.drawn(screen.text(QRect(900, kStatusBarTop, 60, high), QString::fromUtf8("100%"), 12,
                             Qt::AlignRight | Qt::AlignVCenter, kInk),
                 "the zoom");
    screen.drawn(QRect(0, kStatusBarTop, kWidth, high), "the status bar", true);
    // The view buttons: normal, sorter, show; the one of the view shown is lit.
    int lit = 0;
    // Only "sorter" lights the second button, and any other view lights the first. The third is
    // never lit here, as frameScreen draws a running show without this bar.
    for (const SceneStatement& s : scene.slide)
        if (s.kind == "view")
            lit = s.words.front() == "sorter" ? 1 : 0;
    // The buttons are 22 wide at a step of 26, so they start at x 820, 846 and 872 with gaps of 4.
    for (int k = 0; k < 3; ++k) {
        const QRect button(820 + 26 * k, kStatusBarTop + 8, 22, 18);
        painter.fillRect(button, k == lit ? QColor(255, 226, 150) : QColor(230, 238, 250));
        painter.setPen(QColor(130, 150, 180));
        painter.drawRect(button);
        painter.fillRect(button.adjusted(5, 4, -5, -4), QColor(90, 110, 150));
        screen.drawn(button, "a view button");
    }
}

// The task bar is the lowest 30 rows, painted over the sky. frameScreen reports the desktop as
// ending above it, so the two heights must change together.
void drawDesktop(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(58, 110, 165));
    sky.setColorAt(1, QColor(120, 170, 220));
    painter.fillRect(0, 0, kWidth, kHeight, sky);
    painter.fillRect(0, kHeight - 30, kWidth, 30, QColor(36, 94, 220));  // the task bar
}

// The spreadsheet window the chart's data opens in: its title bar and tab row (Insert selected), an empty
// panel, and a worksheet with column letters, row numbers and the chart's data in its first cells.
void drawSheet(ScreenPainter& screen, const LabelTable& labels)
{
    QPainter& painter = screen.painter();
    QLinearGradient fill(0, 0, 0, 56);
    fill.setColorAt(0, QColor(214, 236, 220));
    fill.setColorAt(1, QColor(190, 222, 200));
    painter.fillRect(0, 0, kWidth, 56, fill);
    screen.text(QRect(0, 0, kWidth, 28), QString::fromUtf8(kWorkbookTitle), 13, Qt::AlignCenter, kInk);
    // Tabs are 60 wide at a step of 64 from x 49, so the selected second tab starts at x 113. The
    // names come from the labels of the "_out" pictures.
    for (int tab = 1; tab <= 7; ++tab) {
        const std::string stem = "menu_Excel07main\\btn_0" + std::to_string(tab);
        const QRect face(49 + 64 * (tab - 1), 30, 60, 24);
        if (tab == 2)
            painter.fillRect(face, QColor(250, 252, 255));
        screen.text(face, QString::fromStdString(labels.caption(stem + "_out.jpg")), 12, Qt::AlignCenter, kInk);
    }
    painter.fillRect(0, 56, kWidth, 100, QColor(232, 244, 236));
    // The column letters take y 150 to 169 and row 1 starts at 170. frameScreen uses the same 150
    // as the bottom of the ribbon for a sheet, so moving kTop means changing it there too.
    constexpr int kTop = 170, kRowHeight = 20, kColumnWidth = 72, kHeaderWidth = 32;
    // The panel above was filled down to y 155, so the white must follow it to cover the 6 rows
    // where they overlap. The header strips then go over the white, and the grid lines over all of
    // these.
    painter.fillRect(0, kTop - kRowHeight, kWidth, kStatusBarTop - kTop + kRowHeight, Qt::white);
    painter.fillRect(0, kTop - kRowHeight, kWidth, kRowHeight, QColor(228, 234, 242));
    painter.fillRect(0, kTop, kHeaderWidth, kStatusBarTop - kTop, QColor(228, 234, 242));
    painter.setPen(QColor(200, 206, 214));
    for (int y = kTop; y < kStatusBarTop; y += kRowHeight)
        painter.drawLine(0, y, kWidth, y);
    for (int x = kHeaderWidth; x < kWidth; x += kColumnWidth)
        painter.drawLine(x, kTop - kRowHeight, x, kStatusBarTop);
    // Only columns that fit whole get a letter. The letters simply count up from 'A', which holds
    // for 26 columns; an image 1976 or more wide would have a 27th and run past 'Z'.
    for (int column = 0; kHeaderWidth + (column + 1) * kColumnWidth <= kWidth; ++column)
        screen.text(QRect(kHeaderWidth + column * kColumnWidth, kTop - kRowHeight, kColumnWidth, kRowHeight),
                    QString(QChar('A' + column)), 12, Qt::AlignCenter, kInk);
    // Rows are numbered from 1, and one cut by the status bar gets no number.
    for (int row = 0; kTop + (row + 1) * kRowHeight <= kStatusBarTop; ++row)
        screen.text(QRect(0, kTop + row * kRowHeight, kHeaderWidth, kRowHeight), QString::number(row + 1), 12,
                    Qt::AlignCenter, kInk);
    const char* const data[3][4] { {"", "销售额", "成本", "利润"}, {"第一季度", "8.2", "5.1", "3.1"}, {"第二季度", "9.6", "6.0", "3.6"} };
    // The data fills A1 to D3. The text starts 2 pixels inside its cell, clear of the grid line:
    // "8.2" stands in B2, at x 106 and y 190.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            const QRect cell(kHeaderWidth + column * kColumnWidth + 2, kTop + row * kRowHeight, kColumnWidth - 4, kRowHeight);
            screen.text(cell, QString::fromUtf8(data[row][column]), 12, Qt::AlignLeft | Qt::AlignVCenter, kInk);
            screen.drawn(cell, "a cell");
        }
    screen.drawn(QRect(0, kTop, kWidth, kStatusBarTop - kTop), "the worksheet", true);
}

// Paints from back to front. The ribbon must come first because its bottom sets where everything
// under it starts. When drawOtherView draws the scene's view, the slide pane and the slide are
// skipped.
void drawProgramWindow(ScreenPainter& screen, const Scene& scene, const StaticRibbon& ribbon)
{
    const int top = drawRibbon(screen, ribbon);
    screen.painter().fillRect(QRect(0, top, kWidth, kStatusBarTop - top), QColor(222, 228, 236));
    if (!drawOtherView(screen, scene, top)) {
        drawSlidePane(screen, scene, top, kStatusBarTop);
        drawSlide(screen, scene, kSlideCanvas);
    }
    drawProgramParts(screen, scene);
    drawStatusBar(screen, scene);
    drawTaskBar(screen, scene);
}

}  // namespace

// Frames count from 1. For 0 or a number past the last frame, at() throws out_of_range.
FrameScreen frameScreen(const QuestionSource& source, int frame, const Scene& scene, const FrameSurvey& survey,
                        const StaticRibbon& ribbon, const LabelTable& labels)
{
    const SourceFrame& step = source.frames.at(std::size_t(frame - 1));
    FrameScreen result;
    // A new QImage holds undefined pixels, so it is filled before anything is drawn on it.
    result.image = QImage(kWidth, kHeight, QImage::Format_RGB32);
    result.image.fill(QColor(236, 240, 246));
    ScreenPainter screen(result.image);
    int ribbonBottom = 0;
    // The first test that holds decides: a desktop step stays a desktop even if it also has a
    // sheet. The desktop and the show have no ribbon, so ribbonBottom stays 0 for them.
    if (step.screen == "desktop" || step.desktop) {
        drawDesktop(screen.painter());
        screen.drawn(QRect(0, 0, kWidth, kHeight - 30), "the desktop", true);
    } else if (step.screen == "show") {
        drawSlide(screen, scene, QRect(0, 0, kWidth, kHeight));
    } else if (step.sheet) {
        drawSheet(screen, labels);
        ribbonBottom = 150;
    } else {
        // A ribbon found by the survey of this frame goes before the one passed in, and the choice
        // is made the same way for drawing and for ribbonBottom. With no picture in the passed
        // ribbon, the bottom is that of the plain head, 150.
        drawProgramWindow(screen, scene, survey.ownRibbon() ? StaticRibbon {survey.ribbonShown, survey.ribbonBand} : ribbon);
        ribbonBottom = survey.ownRibbon() ? survey.ribbonBand.bottom : ribbon.picture.isNull() ? kHomeRibbonBottom
                                                                                              : ribbon.band.bottom;
    }
    if (step.window) {
        // What a task pane beside the dialog shows lies under the dialog where the two meet.
        const QRect dialog = box(*step.window);
        // An item belongs to the dialog if its top left corner is inside, even if the rest sticks
        // out. For a dialog from x 100 to 400, a corner at 399 counts as inside and one at 400
        // doesn't.
        const auto onDialog = [&](const CRect& r) { return dialog.contains(r.left, r.top); };
        std::vector<SceneStatement> paneItems, dialogItems;
        // Each statement goes into exactly one of the two lists and keeps its order there, so
        // overlaps among the items of one list come out as the scene states them.
        for (const SceneStatement& s : scene.window)
            (onDialog(s.place()) ? dialogItems : paneItems).push_back(s);
        std::vector<LiveControl> paneControls, dialogControls;
        for (const LiveControl& control : survey.controls)
            (onDialog(control.rect) ? dialogControls : paneControls).push_back(control);
        drawWindowItems(screen, paneItems, paneControls);
        drawWindowFrame(screen, dialog, QString::fromStdString(step.windowTitle));
        drawWindowItems(screen, dialogItems, dialogControls);
    } else {
        drawWindowItems(screen, scene.window, survey.controls);
    }
    // The painter works on result.image, so it has to be ended before the image is handed back,
    // and nothing can be drawn after this line.
    screen.painter().end();
    result.problems = screen.problems();
    // Must run after all the drawing, because it compares the surveyed places with everything
    // drawn on the frame. Its findings follow the painter's own problems in the list.
    const std::vector<std::string> places = checkJudgedPlaces(survey, screen.things(), ribbonBottom);
    result.problems.insert(result.problems.end(), places.begin(), places.end());
    return result;
}

}  // namespace coursegen
