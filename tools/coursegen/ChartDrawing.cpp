// Charts on the slides of the screenshots, drawn by the chart library as a chart of that type looks: bars,
// lines, slices and axes of a small table of sales by quarter.
#include "SceneDrawing.h"

#include "GuiForDrawing.h"

#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>

#include <algorithm>
#include <array>
#include <memory>

namespace coursegen {

namespace {

const std::array<const char*, 4> kQuarters { "第一季度", "第二季度", "第三季度", "第四季度" };
const std::array<const char*, 3> kRegions { "东部", "西部", "北部" };
// One row per region and one column per quarter. The loops below index it with the size of
// kRegions and a literal 4, so these must change together.
constexpr double kSales[3][4] { {20.4, 27.4, 90, 20.4}, {30.6, 38.6, 34.6, 31.6}, {45.9, 46.9, 45, 43.9} };

QFont chartFont(int pixels)
{
    QFont font(kFontFamily);
    font.setPixelSize(pixels);
    return font;
}

QStringList quarters()
{
    QStringList list;
    for (const char* q : kQuarters)
        list << QString::fromUtf8(q);
    return list;
}

// Replaces only the labels: the charts still plot four values per region, whatever the length of
// the given list.
QStringList categoriesOf(const ChartLook& look)
{
    return look.categories.isEmpty() ? quarters() : look.categories;
}

// Falls back name by name: with a single name given, region 0 takes it and regions 1 and 2 keep
// their own. The index must stay below the size of kRegions, as the fallback is not checked.
QString seriesName(const ChartLook& look, std::size_t r)
{
    return r < std::size_t(look.series.size()) ? look.series[qsizetype(r)] : QString::fromUtf8(kRegions[r]);
}

// Serves upright and lying bars alike; the flag must agree with the series type, since it puts the
// categories on the left for lying bars and at the bottom for upright ones. The chart takes over
// the series and both axes, and the series its sets.
template <class Series>
void addBars(QChart& chart, bool horizontal, const ChartLook& look)
{
    auto* series = new Series;
    if (look.barWidth > 0)
        series->setBarWidth(look.barWidth);
    for (std::size_t r = 0; r < kRegions.size(); ++r) {
        auto* set = new QBarSet(seriesName(look, r));
        for (double value : kSales[r])
            *set << value;
        series->append(set);
    }
    chart.addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(categoriesOf(look));
    auto* values = new QValueAxis;
    // Six ticks divide the range into five steps: 0, 20, 40 up to 100 by default, or steps of 10
    // for a maximum of 50.
    values->setRange(0, look.maximum > 0 ? look.maximum : 100);
    values->setTickCount(6);
    values->setLabelFormat("%d");
    chart.addAxis(categories, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    chart.addAxis(values, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    // An axis can be attached only once both it and the series belong to the chart, so these calls
    // stay last.
    series->attachAxis(categories);
    series->attachAxis(values);
}

// Uses the quarter's index, 0 to 3, as x, so the given categories do not appear here. The default
// axes are derived from the series already in the chart and therefore come after the loop.
template <class Series>
void addPoints(QChart& chart, const ChartLook& look)
{
    for (std::size_t r = 0; r < kRegions.size(); ++r) {
        auto* series = new Series;
        series->setName(seriesName(look, r));
        for (int q = 0; q < 4; ++q)
            series->append(q, kSales[r][q]);
        chart.addSeries(series);
    }
    chart.createDefaultAxes();
}

void addArea(QChart& chart, const ChartLook& look)
{
    // Counts 2, 1, 0: the test reads the index before the decrement, so the unsigned value is
    // never used after wrapping. Adding region 0 last puts it in front of the other areas.
    for (std::size_t r = kRegions.size(); r-- > 0;) {
        auto* upper = new QLineSeries;
        for (int q = 0; q < 4; ++q)
            upper->append(q, kSales[r][q]);
        auto* area = new QAreaSeries(upper);
        area->setName(seriesName(look, r));
        chart.addSeries(area);
    }
    chart.createDefaultAxes();
}

// Shows the first region only, one slice per quarter. A category list shorter than four leaves the
// remaining slices without a name, because value() returns an empty string past the end. The hole
// is a fraction of the pie's size, 0 for a full disc.
void addPie(QChart& chart, double hole, const ChartLook& look)
{
    auto* series = new QPieSeries;
    const QStringList names = categoriesOf(look);
    for (int q = 0; q < 4; ++q)
        series->append(names.value(q), kSales[0][q]);
    series->setHoleSize(hole);
    chart.addSeries(series);
}

// Several types share a drawing: radar and stock come out as lines, bubble as plain scatter
// points, surface as areas. An unknown type returns false with nothing added to the chart.
bool fill(QChart& chart, const ChartLook& look)
{
    const std::string& type = look.type;
    if (type == "column")
        addBars<QBarSeries>(chart, false, look);
    else if (type == "bar")
        addBars<QHorizontalBarSeries>(chart, true, look);
    else if (type == "line" || type == "radar" || type == "stock")
        addPoints<QLineSeries>(chart, look);
    else if (type == "scatter" || type == "bubble")
        addPoints<QScatterSeries>(chart, look);
    else if (type == "area" || type == "surface")
        addArea(chart, look);
    else if (type == "pie")
        addPie(chart, 0, look);
    else if (type == "doughnut")
        addPie(chart, 0.45, look);
    else
        return false;
    return true;
}

}  // namespace

// Without a named side the box's shape decides: 400 by 300 puts the legend at the right, 300 by
// 300 at the bottom. "none" also ends up here, which has no effect as the caller hides the legend.
Qt::Alignment legendSide(const ChartLook& look, const QRect& box)
{
    if (look.legend == "top")
        return Qt::AlignTop;
    if (look.legend == "bottom")
        return Qt::AlignBottom;
    if (look.legend == "left")
        return Qt::AlignLeft;
    if (look.legend == "right")
        return Qt::AlignRight;
    return box.width() > box.height() ? Qt::AlignRight : Qt::AlignBottom;
}

// Builds the chart in a temporary scene with its origin at 0, 0, then renders it into the box.
// Returns false, with the painter untouched, when the type is unknown.
bool drawChart(QPainter& painter, const QRect& box, const ChartLook& look)
{
    QGraphicsScene scene;
    auto* chart = new QChart;  // the scene owns it
    scene.addItem(chart);
    // The chart is rendered once, right after it is built, so an animation would be caught before
    // its end.
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTheme(QChart::ChartThemeLight);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    if (!fill(*chart, look))
        return false;
    const int pixels = box.height() >= 200 ? 13 : 12;
    // Pies and doughnuts have no axes, so this loop does nothing for them.
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsFont(chartFont(pixels));
        axis->setTruncateLabels(false);  // a learner reads the names whole, as the program shows them
    }
    chart->legend()->setFont(chartFont(pixels));
    chart->legend()->setAlignment(legendSide(look, box));
    chart->legend()->setVisible(look.legend != "none");
    if (!look.title.isEmpty()) {
        chart->setTitleFont(chartFont(pixels + 4));
        chart->setTitle(look.title);
    }
    // The size has to be set before the layout is activated below, since the plot area read
    // afterwards depends on it. The requested plot is in the painter's coordinates and is moved to
    // the chart's own.
    chart->setGeometry(QRectF(0, 0, box.width(), box.height()));
    if (!look.plot.isEmpty())
        chart->setPlotArea(QRectF(look.plot.translated(-box.topLeft())));
    // Laid out now, so that the plot area is known: the value axis stands where the question judges it.
    QCoreApplication::sendPostedEvents();
    if (chart->layout())
        chart->layout()->activate();
    // With the box at 100, the axis wanted at 160 and the plot area starting at 45, the whole
    // picture moves 15 to the right. An axisX at or left of the box's edge means no shift.
    const int shift = look.axisX > box.left() ? look.axisX - box.left() - int(chart->plotArea().left()) : 0;
    scene.setSceneRect(0, 0, box.width(), box.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Cuts off whatever the shift pushes beyond the box, so neighbouring parts of the picture stay
    // intact.
    painter.setClipRect(box);
    scene.render(&painter, QRectF(box.translated(shift, 0)), QRectF(0, 0, box.width(), box.height()));
    painter.restore();
    return true;
}

}  // namespace coursegen
