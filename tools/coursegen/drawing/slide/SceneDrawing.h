#pragma once
// Drawing what a scene names (Scene.h) on a frame's screenshot: the slide with its objects and charts, and the
// program window's panes and views, each recorded with the painter as drawn where it stands (a dialog window's
// items: WindowDrawing.h).
#include "ChartData.h"
#include "FrameSurvey.h"
#include "Labels.h"
#include "Scene.h"
#include "HintOutlines.h"

#include <QRect>

#include <optional>
#include <string>
#include <vector>

namespace coursegen {

// The whole slide in the normal view, 4:3, at the zoom the window opens at (openingZoom, WindowParts.h): as
// wide as the room between the slide pane and the view's scroll bar holds it with a margin of the view's grey
// beside it, the view scrolled down to just under its top, its lower part below the view, where the view's
// scroll bar reaches it. The question sources place the slide's objects in these frame coordinates.
inline const QRect kSlideCanvas(200, 160, 780, 585);
// The part of it the opening view shows, above the notes pane.
inline const QRect kSlideShown(200, 160, 780, 358);
// The slide pane's width as the program opens, and its thumbnails' width and their inset from its sides.
inline constexpr int kSlidePaneWidth = 180;
inline constexpr int kThumbnailWidth = 140;
inline constexpr int kPaneInset = (kSlidePaneWidth - kThumbnailWidth) / 2;
// The rooms of the thumbnails, one under the other this far apart, each this high: a thumbnail stands in
// the middle of its room at the slide's shape; the first room stands this far below the pane's tabs.
inline constexpr int kThumbnailPitch = 110;
inline constexpr int kThumbnailHeight = 90;
inline constexpr int kFirstThumbnailGap = 6;
// The slide pane's width ("slides … width=W": 0 closed, wider where the learner dragged its split).
int slidePaneWidth(const Scene& scene);

// The frame around the slide pane's thumbnail of the slide the learner is on: the course build finds that
// thumbnail by it.
inline constexpr QRgb kCurrentThumbnailFrame = 0xfff0aa3c;
// Where the normal view's slide stands: kSlideCanvas, or beside a slide pane dragged wider or a task pane the
// slide gives way to ("pane … slide=aside"), scaled down so that what the opening view shows of it fits the
// room left between them, centred across it, its top where it was.
QRect slideCanvasBeside(const Scene& scene);
// The foot of a pane docked across the top of the work area ("pane … slide=below"), under which the slide pane
// and the slide stand; 0 for none.
int paneDockedAbove(const Scene& scene);

// Where the object stands on the slide of the normal view (a placeholder where the layout puts it): the box
// its selection marks go round; none for a thing no learner selects (a line of text, a drop guide).
std::optional<QRect> objectBox(const Scene& scene, const SceneStatement& object);

// The page in a canvas: the whole canvas, or the largest box of the slide's shape, centred, when a page setup
// changed it.
QRect slidePageIn(const Scene& scene, const QRect& canvas);

// The slide's placeholders and objects in `canvas` (the normal view's slide, or a whole screen for a show);
// recorded as far as `shown` (the view it is cut to) shows it.
void drawSlide(ScreenPainter& screen, const Scene& scene, const QRect& canvas, const QRect& shown = QRect());
// A slide drawn small (a thumbnail, a sorter cell, the notes page's slide): the scene drawn at the slide's
// size without what only the editing view shows (selection handles, empty placeholders' prompts, text box
// frames), then scaled down whole, words and all, into the largest box of the slide's shape the box holds,
// centred (at the box's top: Qt::AlignTop). Returns where the miniature stands; nothing is recorded.
QRect drawSlideThumbnail(QPainter& painter, const Scene& scene, const QRect& box, Qt::Alignment align = Qt::AlignCenter);
// The slide as a smaller window's editing view shows it: its empty placeholders' prompts too, scaled down as a
// thumbnail is, centred in the box.
QRect drawSlideEditedSmall(QPainter& painter, const Scene& scene, const QRect& box);

// The program window's things beside the slide: ruler, task panes and their entries, selected text.
void drawProgramParts(ScreenPainter& screen, const Scene& scene);
// The view the scene names instead of the normal one ("sorter", "master", "notes", "outline") below the
// ribbon's foot at `top`; false for the normal view.
bool drawOtherView(ScreenPainter& screen, const Scene& scene, int top = 150);
// The slide pane's tabs and thumbnails, the current one showing the scene's slide.
void drawSlidePane(ScreenPainter& screen, const Scene& scene, int top, int bottom);

// The system's task bar along the frame's foot, over the program's status bar, when the scene names it.
void drawTaskBar(ScreenPainter& screen, const Scene& scene, const LabelTable& labels);

// A photograph of the subject in the box: sky, sun and hills in colours of its own (flowers for "花", "荷").
void drawPhoto(QPainter& painter, const QRect& r, const std::string& subject);
// A clip-art drawing of the subject in the box: a few bold-outlined shapes on white (over what the box
// already shows without `white`), in colours of its own.
void drawClipart(QPainter& painter, const QRect& r, const std::string& subject, bool white = true);
// A clip as the clip organizer shows it in its box: a clip-art drawing, a photograph, a movie's first frame
// marked as one that moves, or a sound's speaker over its name ("clip", "photo", "movie", "sound").
void drawOrganizerClip(ScreenPainter& screen, const QRect& inner, const std::string& kind, const std::string& name);
// A texture's face: a paper or cloth colour crossed by fine strokes of a darker shade ("羊皮纸" parchment).
void drawTexture(QPainter& painter, const QRect& r, const std::string& name);

// How a chart looks: its type ("column", "bar", "line", "pie", "area", "scatter", "doughnut", "radar",
// "stock", "surface", "bubble"), title, data, and where its parts stand when a question judges them there.
struct ChartLook {
    std::string type { "column" };
    QString title;
    ChartData data;             // the series and categories drawn (ChartData.h)
    int axisX { 0 };            // where the value axis stands (frame x; 0: where the chart puts it)
    QRect plot;                 // the plot area (frame coordinates; empty: where the chart puts it)
    std::string legend;         // "right", "top", "bottom", "left", "none"; empty: right when wide, else bottom
    double barWidth { 0 };      // the share of a category its bars take (0: the chart's own)
    double minimum { 0 };       // the value axis's bottom, top and step (0 each: the chart's own)
    double maximum { 0 };
    double major { 0 };
    double units { 1 };         // the value axis shows values in thousands (1000) or millions (1000000)
    bool threeD { false };      // drawn with depth (3-D columns, bars, a tilted pie)
    bool markers { false };     // a line chart's points marked
    bool reverse { false };     // the categories from right to left
    std::string labels;         // data labels: "value", "outside" (beyond each bar's end), or the parts
                                // each shows, "series,category,value"; empty: none
    std::string table;          // a data table under the plot: "plain", "keys" (with legend keys); empty: none
    std::string grid;           // the gridlines: any of "hmajor", "hminor", "vmajor", "vminor" (horizontal and
                                // vertical, major and minor), "none"; empty: the value axis's major ones
    int secondary { 0 };        // the series (1-based) drawn on a secondary value axis at the right
    double secondaryUnits { 1 };  // the units that axis shows its values in
    QString trend;              // the name of a trendline of the first series; empty: none
    bool trendAverage { false };  // the trendline a two-period moving average, not a straight line
    QColor axisLine;            // the value axis's line (invalid: the chart's own)
    int axisWeight { 1 };
    QColor area;                // the chart area's fill (invalid: white)
    std::string texture;        // the chart area's texture (a name, "羊皮纸"…); empty: none
    QString categoryTitle;      // the axes' titles; empty: none
    QString valueTitle;
    int style { 2 };            // the chart style: its column (1–8) of the styles gallery sets the colours
};
// A chart drawn into the rectangle as it looks; false for a type it does not know.
bool drawChart(QPainter& painter, const QRect& box, const ChartLook& look);

}  // namespace coursegen
