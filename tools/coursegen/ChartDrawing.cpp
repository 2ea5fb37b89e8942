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

template <class Series>
void addBars(QChart& chart, bool horizontal)
{
    auto* series = new Series;
    for (std::size_t r = 0; r < kRegions.size(); ++r) {
        auto* set = new QBarSet(QString::fromUtf8(kRegions[r]));
        for (double value : kSales[r])
            *set << value;
        series->append(set);
    }
    chart.addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(quarters());
    auto* values = new QValueAxis;
    values->setRange(0, 100);
    values->setTickCount(6);
    values->setLabelFormat("%d");
    chart.addAxis(categories, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    chart.addAxis(values, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    series->attachAxis(categories);
    series->attachAxis(values);
}

template <class Series>
void addPoints(QChart& chart)
{
    for (std::size_t r = 0; r < kRegions.size(); ++r) {
        auto* series = new Series;
        series->setName(QString::fromUtf8(kRegions[r]));
        for (int q = 0; q < 4; ++q)
            series->append(q, kSales[r][q]);
        chart.addSeries(series);
    }
    chart.createDefaultAxes();
}

void addArea(QChart& chart)
{
    for (std::size_t r = kRegions.size(); r-- > 0;) {
        auto* upper = new QLineSeries;
        for (int q = 0; q < 4; ++q)
            upper->append(q, kSales[r][q]);
        auto* area = new QAreaSeries(upper);
        area->setName(QString::fromUtf8(kRegions[r]));
        chart.addSeries(area);
    }
    chart.createDefaultAxes();
}

void addPie(QChart& chart, double hole)
{
    auto* series = new QPieSeries;
    for (int q = 0; q < 4; ++q)
        series->append(QString::fromUtf8(kQuarters[std::size_t(q)]), kSales[0][q]);
    series->setHoleSize(hole);
    chart.addSeries(series);
}

bool fill(QChart& chart, const std::string& type)
{
    if (type == "column")
        addBars<QBarSeries>(chart, false);
    else if (type == "bar")
        addBars<QHorizontalBarSeries>(chart, true);
    else if (type == "line" || type == "radar" || type == "stock")
        addPoints<QLineSeries>(chart);
    else if (type == "scatter" || type == "bubble")
        addPoints<QScatterSeries>(chart);
    else if (type == "area" || type == "surface")
        addArea(chart);
    else if (type == "pie")
        addPie(chart, 0);
    else if (type == "doughnut")
        addPie(chart, 0.45);
    else
        return false;
    return true;
}

}  // namespace

bool drawChart(QPainter& painter, const QRect& box, const std::string& type, const QString& title, int axisX)
{
    QGraphicsScene scene;
    auto* chart = new QChart;  // the scene owns it
    scene.addItem(chart);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTheme(QChart::ChartThemeLight);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    if (!fill(*chart, type))
        return false;
    const int pixels = box.height() >= 200 ? 13 : 12;
    for (QAbstractAxis* axis : chart->axes())
        axis->setLabelsFont(chartFont(pixels));
    chart->legend()->setFont(chartFont(pixels));
    chart->legend()->setAlignment(box.width() > box.height() ? Qt::AlignRight : Qt::AlignBottom);
    if (!title.isEmpty()) {
        chart->setTitleFont(chartFont(pixels + 4));
        chart->setTitle(title);
    }
    chart->setGeometry(QRectF(0, 0, box.width(), box.height()));
    // Laid out now, so that the plot area is known: the value axis stands where the question judges it.
    QCoreApplication::sendPostedEvents();
    if (chart->layout())
        chart->layout()->activate();
    const int shift = axisX > box.left() ? axisX - box.left() - int(chart->plotArea().left()) : 0;
    scene.setSceneRect(0, 0, box.width(), box.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(box);
    scene.render(&painter, QRectF(box.translated(shift, 0)), QRectF(0, 0, box.width(), box.height()));
    painter.restore();
    return true;
}

}  // namespace coursegen
