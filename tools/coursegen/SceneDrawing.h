#pragma once
// Drawing what a scene names (Scene.h) on a frame's screenshot: the slide with its objects, the program
// window's panes and views, and a dialog window's items, each recorded with the painter as drawn where it
// stands.
#include "FrameSurvey.h"
#include "Scene.h"
#include "ScreenPainter.h"

#include <QRect>

#include <string>
#include <vector>

namespace coursegen {

// The slide of the program window in normal view.
inline const QRect kSlideCanvas(200, 160, 780, 380);

// The slide's placeholders and objects in `canvas` (the normal view's slide, or a whole screen for a show).
void drawSlide(ScreenPainter& screen, const Scene& scene, const QRect& canvas);
// A slide drawn small (a thumbnail, a sorter cell): its objects scaled, nothing recorded.
void drawSlideThumbnail(QPainter& painter, const Scene& scene, const QRect& box);

// The program window's things beside the slide: ruler, task panes and their entries, selected text.
void drawProgramParts(ScreenPainter& screen, const Scene& scene);
// The view the scene names instead of the normal one ("sorter", "master", "notes", "outline") below the
// ribbon's foot at `top`; false for the normal view.
bool drawOtherView(ScreenPainter& screen, const Scene& scene, int top = 150);
// The slide pane's thumbnails, the current one showing the scene's slide.
void drawSlidePane(ScreenPainter& screen, const Scene& scene, int top, int bottom);

// The system's task bar along the frame's foot, over the program's status bar, when the scene names it.
void drawTaskBar(ScreenPainter& screen, const Scene& scene);

// A dialog window's frame and title.
void drawWindowFrame(ScreenPainter& screen, const QRect& box, const QString& title);
// The frame's own items (dialog captions, lists, buttons…) and the boxes of its live controls.
void drawWindowItems(ScreenPainter& screen, const std::vector<SceneStatement>& items, const std::vector<LiveControl>& controls);

// A photograph of the subject in the box: sky, sun and hills in colours of its own (flowers for "花", "荷").
void drawPhoto(QPainter& painter, const QRect& r, const std::string& subject);
// A clip-art drawing of the subject in the box: a few bold-outlined shapes on white, in colours of its own.
void drawClipart(QPainter& painter, const QRect& r, const std::string& subject);

// How a chart looks: its type ("column", "bar", "line", "pie", "area", "scatter", "doughnut", "radar",
// "stock", "surface", "bubble"), title, and where its parts stand when a question judges them there.
struct ChartLook {
    std::string type { "column" };
    QString title;
    int axisX { 0 };            // where the value axis stands (frame x; 0: where the chart puts it)
    QRect plot;                 // the plot area (frame coordinates; empty: where the chart puts it)
    std::string legend;         // "right", "top", "bottom", "left", "none"; empty: right when wide, else bottom
    QStringList categories;     // the category names; empty: the four quarters
    QStringList series;         // the series' names; empty: the three regions
    double barWidth { 0 };      // the share of a category its bars take (0: the chart's own)
    double maximum { 0 };       // the value axis's top (0: 100)
};

// A chart drawn into the rectangle as it looks; false for a type it does not know.
bool drawChart(QPainter& painter, const QRect& box, const ChartLook& look);

}  // namespace coursegen
