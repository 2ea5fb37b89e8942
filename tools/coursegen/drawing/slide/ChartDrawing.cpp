// Charts on the slides of the screenshots, drawn by the chart library as a chart of that type looks, from
// the table its statement holds (ChartData.h), so that the chart and its data sheet show the same series and
// values; and the parts a step adds to it: data labels, a data table, gridlines, axis settings and titles, a
// secondary axis, a trendline, a chart area's fill, depth.
#include "SceneDrawing.h"

#include "DrawingScale.h"
#include "GuiForDrawing.h"

#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QCoreApplication>
#include <QImage>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace coursegen {

namespace {

// The default theme's accents, in the order the program gives them to a chart's series.
const QColor kAccents[6] { QColor(79, 129, 189), QColor(192, 80, 77), QColor(155, 187, 89),
                           QColor(128, 100, 162), QColor(75, 172, 198), QColor(247, 150, 70) };
constexpr int kDepth = 10;       // how deep a 3-D chart's columns and pie are drawn
constexpr int kTableRow = 18;    // a data table's row height

QFont chartFont(int pixels)
{
    QFont font(kFontFamily);
    font.setPixelSize(pixels);
    return font;
}

QString chartText(const std::string& text)
{
    return QString::fromStdString(text);
}

QStringList listOf(const std::vector<std::string>& names)
{
    QStringList list;
    for (const std::string& name : names)
        list << chartText(name);
    return list;
}

// A series' colour by the chart's style: the styles gallery's second column gives each series its accent,
// the first greys, the others shades of one accent.
QColor seriesColour(const ChartLook& look, std::size_t k, std::size_t count)
{
    const int column = (std::max(1, look.style) - 1) % 8 + 1;
    if (column == 2)
        return kAccents[k % 6];
    const double share = count > 1 ? double(k) / double(count - 1) : 0.5;
    if (column == 1)
        return QColor::fromHsv(0, 0, int(70 + share * 120));
    const QColor base = kAccents[column - 3];
    return QColor::fromHsv(base.hsvHue(), base.hsvSaturation(), int(120 + share * 110));
}

// The value axis's step and top as the program chooses them: a step of 1, 2 or 5 times a power of ten that
// gives at most five steps up to the highest value, and one step more above it.
double niceStep(double span)
{
    if (span <= 0)
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(span)));
    for (double factor : {0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0})
        if (span / (factor * power) <= 5.0)
            return factor * power;
    return 10 * power;
}

struct ValueRange {
    double minimum, maximum, step;
};

ValueRange valueRange(const ChartLook& look, double highest)
{
    ValueRange range { look.minimum, look.maximum, look.major };
    if (range.step <= 0)
        range.step = niceStep(highest - range.minimum);
    if (range.maximum <= range.minimum)
        range.maximum = range.step * (std::floor(highest / range.step) + 1);
    return range;
}

// The units a series is drawn in: its axis's.
double unitsOf(const ChartLook& look, std::size_t s)
{
    return int(s) + 1 == look.secondary ? look.secondaryUnits : look.units;
}

// The values drawn: the data's, in the axis's units.
std::vector<double> inUnits(const std::vector<double>& values, double units)
{
    std::vector<double> out;
    for (double value : values)
        out.push_back(value / units);
    return out;
}

double highestOf(const ChartData& data, const ChartLook& look, bool secondary)
{
    double top = 0;
    for (std::size_t s = 0; s < data.series.size(); ++s)
        if ((int(s) + 1 == look.secondary) == secondary)
            for (double value : inUnits(data.values[s], unitsOf(look, s)))
                top = std::max(top, value);
    return top;
}

QValueAxis* valueAxis(const ChartLook& look, double highest, int pixels)
{
    auto* axis = new QValueAxis;
    const ValueRange range = valueRange(look, highest);
    axis->setRange(range.minimum, range.maximum);
    axis->setTickCount(int(std::lround((range.maximum - range.minimum) / range.step)) + 1);
    axis->setLabelFormat(range.step < 1 ? "%.1f" : "%.0f");
    const bool horizontalGrid = look.type != "bar";
    axis->setGridLineVisible(look.grid.empty() || look.grid.find(horizontalGrid ? "hmajor" : "vmajor") != std::string::npos);
    const bool minor = look.grid.find(horizontalGrid ? "hminor" : "vminor") != std::string::npos;
    axis->setMinorTickCount(minor ? 4 : 0);
    axis->setMinorGridLineVisible(minor);
    if (look.axisLine.isValid()) {
        axis->setLineVisible(true);
        axis->setLinePen(QPen(look.axisLine, look.axisWeight));
    }
    if (!look.valueTitle.isEmpty()) {
        axis->setTitleText(look.valueTitle);
        axis->setTitleFont(chartFont(pixels));
    }
    return axis;
}

QBarCategoryAxis* categoryAxis(const ChartLook& look, int pixels)
{
    auto* axis = new QBarCategoryAxis;
    axis->append(listOf(look.data.categories));
    axis->setGridLineVisible(look.grid.find(look.type == "bar" ? "hmajor" : "vmajor") != std::string::npos);
    // A data table names the categories in its head row instead.
    axis->setLabelsVisible(look.table.empty());
    if (!look.categoryTitle.isEmpty()) {
        axis->setTitleText(look.categoryTitle);
        axis->setTitleFont(chartFont(pixels));
    }
    return axis;
}

void attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* categories, QAbstractAxis* values)
{
    chart.addSeries(series);
    series->attachAxis(categories);
    series->attachAxis(values);
}

template <class Series>
Series* barSeries(const ChartLook& look, const std::vector<std::size_t>& which)
{
    auto* series = new Series;
    if (look.barWidth > 0)
        series->setBarWidth(look.barWidth);
    for (std::size_t s : which) {
        auto* set = new QBarSet(chartText(look.data.series[s]));
        for (double value : inUnits(look.data.values[s], unitsOf(look, s)))
            *set << value;
        set->setColor(seriesColour(look, s, look.data.series.size()));
        set->setBorderColor(set->color());
        series->append(set);
    }
    return series;
}

// The series drawn on the primary axis and the one on the secondary.
std::pair<std::vector<std::size_t>, std::vector<std::size_t>> axisShares(const ChartLook& look)
{
    std::vector<std::size_t> primary, secondary;
    for (std::size_t s = 0; s < look.data.series.size(); ++s)
        (int(s) + 1 == look.secondary ? secondary : primary).push_back(s);
    return {primary, secondary};
}

QValueAxis* addSecondaryAxis(QChart& chart, const ChartLook& look, int pixels)
{
    auto* axis = valueAxis(look, highestOf(look.data, look, true), pixels);
    axis->setGridLineVisible(false);
    axis->setMinorGridLineVisible(false);
    chart.addAxis(axis, Qt::AlignRight);
    return axis;
}

template <class Series>
void addBars(QChart& chart, bool horizontal, const ChartLook& look, int pixels)
{
    auto* categories = categoryAxis(look, pixels);
    auto* values = valueAxis(look, highestOf(look.data, look, false), pixels);
    chart.addAxis(categories, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    chart.addAxis(values, horizontal ? Qt::AlignBottom : look.reverse ? Qt::AlignRight : Qt::AlignLeft);
    const auto [primary, secondary] = axisShares(look);
    attach(chart, barSeries<Series>(look, primary), categories, values);
    if (!secondary.empty())
        attach(chart, barSeries<Series>(look, secondary), categories, addSecondaryAxis(chart, look, pixels));
}

// The mark a line chart puts on each point of a series: a diamond, a square, then a triangle, in turn, in the
// series' colour; large enough to read as marks, not as a thicker line.
QImage pointMarker(std::size_t series, const QColor& colour)
{
    constexpr int kSide = 32;
    QImage marker(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    marker.fill(Qt::transparent);
    QPainter painter(&marker);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(130), 2));
    painter.setBrush(colour);
    const double m = kSide / 2.0, e = kSide - 2.0;
    switch (series % 3) {
    case 0: painter.drawPolygon(QPolygonF({QPointF(m, 1), QPointF(e, m), QPointF(m, e), QPointF(1, m)})); break;
    case 1: painter.drawRect(QRectF(5, 5, kSide - 10, kSide - 10)); break;
    default: painter.drawPolygon(QPolygonF({QPointF(m, 2), QPointF(e, e - 3), QPointF(2, e - 3)})); break;
    }
    return marker;
}

template <class Series>
void addPoints(QChart& chart, const ChartLook& look, int pixels)
{
    auto* categories = categoryAxis(look, pixels);
    auto* values = valueAxis(look, highestOf(look.data, look, false), pixels);
    chart.addAxis(categories, Qt::AlignBottom);
    chart.addAxis(values, Qt::AlignLeft);
    for (std::size_t s = 0; s < look.data.series.size(); ++s) {
        auto* series = new Series;
        series->setName(chartText(look.data.series[s]));
        series->setColor(seriesColour(look, s, look.data.series.size()));
        const std::vector<double> points = inUnits(look.data.values[s], unitsOf(look, s));
        for (std::size_t c = 0; c < points.size(); ++c)
            series->append(double(c), points[c]);
        if constexpr (std::is_same_v<Series, QLineSeries>)
            if (look.markers) {
                series->setLightMarker(pointMarker(s, series->color()));
                series->setMarkerSize(pixels * 0.7);
            }
        attach(chart, series, categories, values);
    }
}

void addArea(QChart& chart, const ChartLook& look, int pixels)
{
    auto* categories = categoryAxis(look, pixels);
    auto* values = valueAxis(look, highestOf(look.data, look, false), pixels);
    chart.addAxis(categories, Qt::AlignBottom);
    chart.addAxis(values, Qt::AlignLeft);
    for (std::size_t s = look.data.series.size(); s-- > 0;) {
        auto* upper = new QLineSeries;
        const std::vector<double> points = inUnits(look.data.values[s], unitsOf(look, s));
        for (std::size_t c = 0; c < points.size(); ++c)
            upper->append(double(c), points[c]);
        auto* area = new QAreaSeries(upper);
        area->setName(chartText(look.data.series[s]));
        area->setColor(seriesColour(look, s, look.data.series.size()));
        attach(chart, area, categories, values);
    }
}

void addPie(QChart& chart, double hole, const ChartLook& look)
{
    auto* series = new QPieSeries;
    for (std::size_t c = 0; c < look.data.categories.size(); ++c) {
        QPieSlice* slice = series->append(chartText(look.data.categories[c]), look.data.values.front()[c]);
        slice->setColor(seriesColour(look, c, look.data.categories.size()));
        slice->setBorderColor(Qt::white);
        if (!look.labels.empty()) {
            slice->setLabelVisible(true);
            slice->setLabel(valueText(look.data.values.front()[c]).c_str());
        }
    }
    series->setHoleSize(hole);
    chart.addSeries(series);
}

// A trendline of the first series, named as the step names it: linear, or a two-period moving average
// ("trendtype=average").
void addTrend(QChart& chart, const ChartLook& look)
{
    if (look.trend.isEmpty() || look.data.series.empty() || chart.axes().size() < 2)
        return;
    const std::vector<double> y = inUnits(look.data.values.front(), look.units);
    auto* line = new QLineSeries;
    line->setName(look.trend);
    line->setPen(QPen(seriesColour(look, 0, look.data.series.size()).darker(130), 2, Qt::DashLine));
    if (look.trendAverage) {
        for (std::size_t c = 1; c < y.size(); ++c)
            line->append(double(c), (y[c - 1] + y[c]) / 2);
        attach(chart, line, chart.axes(Qt::Horizontal).front(), chart.axes(Qt::Vertical).front());
        return;
    }
    const double n = double(y.size());
    double sx = 0, sy = 0, sxy = 0, sxx = 0;
    for (std::size_t c = 0; c < y.size(); ++c) {
        sx += double(c), sy += y[c], sxy += double(c) * y[c], sxx += double(c) * double(c);
    }
    const double slope = n * sxx - sx * sx != 0 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) : 0;
    const double intercept = (sy - slope * sx) / n;
    line->append(0, intercept);
    line->append(n - 1, intercept + slope * (n - 1));
    attach(chart, line, chart.axes(Qt::Horizontal).front(), chart.axes(Qt::Vertical).front());
}

bool addSeries(QChart& chart, const ChartLook& look, int pixels)
{
    const std::string& type = look.type;
    if (type == "column")
        addBars<QBarSeries>(chart, false, look, pixels);
    else if (type == "bar")
        addBars<QHorizontalBarSeries>(chart, true, look, pixels);
    else if (type == "line" || type == "radar" || type == "stock")
        addPoints<QLineSeries>(chart, look, pixels);
    else if (type == "scatter" || type == "bubble")
        addPoints<QScatterSeries>(chart, look, pixels);
    else if (type == "area" || type == "surface")
        addArea(chart, look, pixels);
    else if (type == "pie")
        addPie(chart, 0, look);
    else if (type == "doughnut")
        addPie(chart, 0.45, look);
    else
        return false;
    addTrend(chart, look);
    return true;
}

// Where one bar stands in the chart: series k of `sets` in category c, from its axis to its value.
QRectF barRect(QChart& chart, const ChartLook& look, std::size_t s, std::size_t c)
{
    QAbstractSeries* series = chart.series().front();
    const bool horizontal = look.type == "bar";
    const std::size_t sets = look.data.series.size() - (look.secondary > 0 ? 1 : 0);
    const std::size_t k = look.secondary > 0 && int(s) + 1 > look.secondary ? s - 1 : s;
    const double value = look.data.values[s][c] / unitsOf(look, s);
    const QPointF top = chart.mapToPosition(QPointF(horizontal ? value : double(c), horizontal ? double(c) : value), series);
    const QPointF foot = chart.mapToPosition(QPointF(horizontal ? 0 : double(c), horizontal ? double(c) : 0), series);
    const double categorySpan = horizontal ? chart.plotArea().height() / double(look.data.categories.size())
                                           : chart.plotArea().width() / double(look.data.categories.size());
    const double group = categorySpan * (look.barWidth > 0 ? look.barWidth : 0.5);
    const double width = group / double(std::max<std::size_t>(1, sets));
    const double start = (horizontal ? top.y() : top.x()) - group / 2 + double(k) * width;
    if (horizontal)
        return QRectF(QPointF(std::min(foot.x(), top.x()), start), QPointF(std::max(foot.x(), top.x()), start + width));
    return QRectF(QPointF(start, std::min(top.y(), foot.y())), QPointF(start + width, std::max(top.y(), foot.y())));
}

bool isBarChart(const ChartLook& look)
{
    return look.type == "column" || look.type == "bar";
}

// The depth of 3-D columns: a lighter top and a darker side behind each.
void drawBarDepth(QPainter& painter, QChart& chart, const ChartLook& look)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t s = 0; s < look.data.series.size(); ++s)
        for (std::size_t c = 0; c < look.data.categories.size(); ++c) {
            const QRectF r = barRect(chart, look, s, c);
            const QColor colour = seriesColour(look, s, look.data.series.size());
            const QPointF d(kDepth * 0.8, -kDepth * 0.6);
            painter.setPen(QPen(colour.darker(150), 0.5));
            painter.setBrush(colour.lighter(125));
            painter.drawPolygon(QPolygonF({r.topLeft(), r.topLeft() + d, r.topRight() + d, r.topRight()}));
            painter.setBrush(colour.darker(135));
            painter.drawPolygon(QPolygonF({r.topRight(), r.topRight() + d, r.bottomRight() + d, r.bottomRight()}));
        }
    painter.restore();
}

// A bar's data label, its parts (series, category, value) one after another, or each on its own line where
// one line would run into the next category's labels, as the program breaks a label that does not fit.
QString labelText(const ChartLook& look, std::size_t s, std::size_t c, double room, const QFontMetrics& metrics)
{
    if (look.labels == "value" || look.labels == "outside")
        return chartText(valueText(look.data.values[s][c]));
    QStringList parts;
    if (look.labels.find("series") != std::string::npos)
        parts << chartText(look.data.series[s]);
    if (look.labels.find("category") != std::string::npos)
        parts << chartText(look.data.categories[c]);
    if (look.labels.find("value") != std::string::npos)
        parts << chartText(valueText(look.data.values[s][c]));
    const QString line = parts.join(QString::fromUtf8("; "));
    return metrics.horizontalAdvance(line) + 4 <= room ? line : parts.join(QChar('\n'));
}

// Beside a column's end, on the side where the label stands inside the plot and clear of every bar, if any.
std::optional<QRectF> besideBar(const QRectF& bar, const QSizeF& size, const QRectF& plot, const std::vector<QRectF>& bars)
{
    for (const double left : {bar.right() + 2, bar.left() - 2 - size.width()}) {
        const QRectF place(QPointF(left, bar.top() + 2), size);
        const bool clear = std::none_of(bars.begin(), bars.end(), [&](const QRectF& other) { return other.intersects(place); });
        if (plot.contains(place) && clear)
            return place;
    }
    return std::nullopt;
}

// Each bar's data label: beyond its end ("outside"), else just inside it; a label of several parts stands
// over its bar. A column's label that would stand above the plot goes inside the column's end, in white,
// where it fits there, else beside the end in dark words.
void drawBarLabels(QPainter& painter, QChart& chart, const ChartLook& look, int pixels)
{
    painter.save();
    painter.setFont(chartFont(pixels));
    const QFontMetrics metrics(painter.font());
    const bool horizontal = look.type == "bar";
    const QRectF plot = chart.plotArea();
    // Side by side, a column's label has its share of its category's width.
    const double room = horizontal ? plot.width() : plot.width() / double(look.data.categories.size() * look.data.series.size());
    std::vector<QRectF> bars;
    for (std::size_t s = 0; s < look.data.series.size(); ++s)
        for (std::size_t c = 0; c < look.data.categories.size(); ++c)
            bars.push_back(barRect(chart, look, s, c));
    for (std::size_t s = 0; s < look.data.series.size(); ++s)
        for (std::size_t c = 0; c < look.data.categories.size(); ++c) {
            const QRectF r = bars[s * look.data.categories.size() + c];
            const QString text = labelText(look, s, c, room, metrics);
            const QRectF bounds = metrics.boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignCenter, text);
            const QSizeF size(bounds.width() + 2, bounds.height());
            QRectF label(QPointF(0, 0), size);
            if (horizontal) {
                label.moveCenter(QPointF(r.right() + size.width() / 2 + 2, r.center().y()));
            } else {
                const double y = look.labels == "outside" || look.labels.find(',') != std::string::npos
                                     ? r.top() - size.height() / 2 - 1
                                     : r.top() + size.height() / 2 + 1;
                label.moveCenter(QPointF(r.center().x(), y));
            }
            bool inside = false;
            if (!horizontal && label.top() < plot.top()) {
                inside = r.height() > size.height() + 2 && r.width() >= size.width();
                if (inside)
                    label.moveTop(r.top() + 2);
                else if (const std::optional<QRectF> beside = besideBar(r, size, plot, bars))
                    label = *beside;
            }
            painter.setPen(inside ? QColor(Qt::white) : QColor(40, 40, 40));
            painter.drawText(label, Qt::AlignCenter, text);
        }
    painter.restore();
}

// The data table under the plot: the categories across its head row, a row per series with its legend key
// and its values, each value under its category.
void drawDataTable(QPainter& painter, QChart& chart, const ChartLook& look, int pixels)
{
    const QRectF plot = chart.plotArea();
    const std::size_t columns = look.data.categories.size();
    const double width = plot.width() / double(std::max<std::size_t>(1, columns));
    const double left = 6;
    painter.save();
    painter.setFont(chartFont(pixels));
    painter.setPen(QColor(134, 134, 134));
    const std::size_t rows = look.data.series.size() + 1;
    const double top = plot.bottom();
    for (std::size_t r = 0; r <= rows; ++r)
        painter.drawLine(QPointF(r == 0 ? plot.left() : left, top + r * kTableRow), QPointF(plot.right(), top + r * kTableRow));
    for (std::size_t c = 0; c <= columns; ++c)
        painter.drawLine(QPointF(plot.left() + c * width, top), QPointF(plot.left() + c * width, top + rows * kTableRow));
    painter.drawLine(QPointF(left, top + kTableRow), QPointF(left, top + rows * kTableRow));
    painter.setPen(QColor(40, 40, 40));
    for (std::size_t c = 0; c < columns; ++c)
        painter.drawText(QRectF(plot.left() + c * width, top, width, kTableRow), Qt::AlignCenter,
                         chartText(look.data.categories[c]));
    for (std::size_t s = 0; s < look.data.series.size(); ++s) {
        const double y = top + (s + 1) * kTableRow;
        double nameLeft = left + 4;
        if (look.table == "keys") {
            painter.fillRect(QRectF(nameLeft, y + kTableRow / 2.0 - 4, 8, 8), seriesColour(look, s, look.data.series.size()));
            nameLeft += 12;
        }
        painter.drawText(QRectF(nameLeft, y, plot.left() - nameLeft, kTableRow), Qt::AlignLeft | Qt::AlignVCenter,
                         chartText(look.data.series[s]));
        for (std::size_t c = 0; c < columns; ++c)
            painter.drawText(QRectF(plot.left() + c * width, y, width, kTableRow), Qt::AlignCenter,
                             chartText(valueText(look.data.values[s][c])));
    }
    painter.restore();
}

QString unitName(double units)
{
    return QString::fromUtf8(units >= 1e6 ? "百万" : units >= 1e4 ? "万" : "千");
}

// How far above the plot a unit's caption stands: a line clear of the axis's top tick label, which is centred
// on the plot's top.
int unitsRise(int pixels)
{
    return pixels / 2 + 2 + pixels + 4;
}

// The unit each value axis counts in, written over it, a line above its top tick label.
void drawUnits(QPainter& painter, QChart& chart, const ChartLook& look, int pixels)
{
    painter.save();
    painter.setFont(chartFont(pixels));
    painter.setPen(QColor(40, 40, 40));
    const QRectF plot = chart.plotArea();
    const double top = plot.top() - unitsRise(pixels);
    const QRectF left(plot.left() - 40, top, 38, pixels + 4), right(plot.right() + 2, top, 40, pixels + 4);
    if (look.units != 1 && look.reverse)
        painter.drawText(right, Qt::AlignLeft | Qt::AlignVCenter, unitName(look.units));
    else if (look.units != 1)
        painter.drawText(left, Qt::AlignRight | Qt::AlignVCenter, unitName(look.units));
    if (look.secondary > 0 && look.secondaryUnits != 1)
        painter.drawText(right, Qt::AlignLeft | Qt::AlignVCenter, unitName(look.secondaryUnits));
    painter.restore();
}

// A pie with depth: the slices of a tilted disc over a darker rim, the legend beside it.
void drawPie3d(QPainter& painter, const QRect& box, const ChartLook& look, int pixels)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(box, look.area.isValid() ? look.area : QColor(Qt::white));
    int top = box.top() + 8;
    if (!look.title.isEmpty()) {
        painter.setFont(chartFont(pixels + 4));
        painter.setPen(QColor(30, 30, 30));
        painter.drawText(QRect(box.left(), top, box.width(), pixels + 10), Qt::AlignCenter, look.title);
        top += pixels + 14;
    }
    const int legendWidth = look.legend == "none" ? 0 : 110;
    const int width = std::min(box.width() - legendWidth - 30, (box.bottom() - top - kDepth - 10) * 2);
    const QRect disc(box.left() + (box.width() - legendWidth - width) / 2, top + 6, width, width / 2);
    const std::vector<double>& values = look.data.values.front();
    double total = 0;
    for (double value : values)
        total += value;
    const auto eachSlice = [&](const QRect& r, const std::function<QColor(const QColor&)>& tone) {
        double angle = 90;
        for (std::size_t c = 0; c < values.size(); ++c) {
            const double span = total > 0 ? -360.0 * values[c] / total : 0;
            painter.setBrush(tone(seriesColour(look, c, values.size())));
            painter.drawPie(r, int(angle * 16), int(span * 16));
            angle += span;
        }
    };
    painter.setPen(Qt::NoPen);
    for (int d = kDepth; d > 0; --d)
        eachSlice(disc.translated(0, d), [](const QColor& c) { return c.darker(140); });
    painter.setPen(QPen(Qt::white, 1));
    eachSlice(disc, [](const QColor& c) { return c; });
    if (legendWidth > 0) {
        painter.setFont(chartFont(pixels));
        for (std::size_t c = 0; c < look.data.categories.size(); ++c) {
            const int y = disc.center().y() - int(look.data.categories.size()) * 11 + int(c) * 22;
            painter.fillRect(QRect(box.right() - legendWidth + 10, y + 4, 10, 10), seriesColour(look, c, values.size()));
            painter.setPen(QColor(40, 40, 40));
            painter.drawText(QRect(box.right() - legendWidth + 26, y, legendWidth - 30, 18), Qt::AlignLeft | Qt::AlignVCenter,
                             chartText(look.data.categories[c]));
        }
    }
    painter.restore();
}

QBrush areaBrush(const ChartLook& look, const QSize& size)
{
    if (!look.texture.empty()) {
        QImage face = canvas(size);
        QPainter painter(&face);
        drawTexture(painter, QRect(QPoint(0, 0), size), look.texture);
        return textureBrush(face);
    }
    return QBrush(look.area.isValid() ? look.area : QColor(Qt::white));
}

void layOut(QChart& chart)
{
    QCoreApplication::sendPostedEvents();
    if (chart.layout())
        chart.layout()->activate();
}

// The plot area where a question judges its bars, reached by the chart's margins, so that the axes, their
// labels and the legend are laid out round it as round the chart's own; a plot area merely fixed leaves the
// category labels where the layout had them, out of line with their bars. Fixed for the last pixels on a
// side the margins cannot reach (the chart leaves less room there than asked).
void placePlotArea(QChart& chart, const QRectF& wanted)
{
    const auto marginBy = [](int margin, double shift) { return std::max(0, margin + int(std::lround(shift))); };
    for (int pass = 0; pass < 4; ++pass) {
        const QRectF now = chart.plotArea();
        const QMargins m = chart.margins();
        const QMargins moved(marginBy(m.left(), wanted.left() - now.left()), marginBy(m.top(), wanted.top() - now.top()),
                             marginBy(m.right(), now.right() - wanted.right()), marginBy(m.bottom(), now.bottom() - wanted.bottom()));
        if (moved == m)
            break;
        chart.setMargins(moved);
        layOut(chart);
    }
    if (chart.plotArea().toAlignedRect() != wanted.toAlignedRect())
        chart.setPlotArea(wanted);
}

}  // namespace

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

// The look with its categories from right to left: the data reversed, the value axis crossing at the
// last category, at the right, as the program draws a reversed category axis.
ChartLook reversed(ChartLook look)
{
    if (!look.reverse)
        return look;
    std::reverse(look.data.categories.begin(), look.data.categories.end());
    for (std::vector<double>& row : look.data.values)
        std::reverse(row.begin(), row.end());
    return look;
}

bool drawChart(QPainter& painter, const QRect& box, const ChartLook& shown)
{
    const ChartLook look = reversed(shown);
    const int pixels = box.height() >= 200 ? 13 : 12;
    if (look.data.series.empty() || look.data.categories.empty())
        return false;
    if (look.threeD && (look.type == "pie" || look.type == "doughnut")) {
        drawPie3d(painter, box, look, pixels);
        return true;
    }
    QGraphicsScene scene;
    auto* chart = new QChart;  // the scene owns it
    scene.addItem(chart);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTheme(QChart::ChartThemeLight);
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(areaBrush(look, box.size()));
    // Room under the plot for a data table, and to the left for its series' names.
    const int tableHeight = look.table.empty() ? 0 : int(look.data.series.size() + 1) * kTableRow;
    const bool unitsShown = look.units != 1 || (look.secondary > 0 && look.secondaryUnits != 1);
    chart->setMargins(QMargins(look.table.empty() ? 4 : 40, 4 + (unitsShown ? unitsRise(pixels) : 0), 4 + (look.threeD ? kDepth : 0),
                               4 + tableHeight));
    if (!addSeries(*chart, look, pixels))
        return false;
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
    chart->setGeometry(QRectF(0, 0, box.width(), box.height()));
    // Laid out now, so that the plot area is known.
    layOut(*chart);
    if (!look.plot.isEmpty())
        placePlotArea(*chart, QRectF(look.plot.translated(-box.topLeft())));
    // The whole chart moves so that the value axis stands where the question judges it, narrowed by as much so
    // that its legend stays inside the chart's box.
    const auto shiftToAxis = [&] {
        return look.axisX > box.left() && look.plot.isEmpty()
                   ? look.axisX - box.left() - int(std::lround(chart->plotArea().left()))
                   : 0;
    };
    int shift = shiftToAxis();
    if (shift > 0) {
        chart->setGeometry(QRectF(0, 0, box.width() - shift, box.height()));
        layOut(*chart);
        shift = shiftToAxis();
    }
    scene.setSceneRect(0, 0, box.width(), box.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(box);
    scene.render(&painter, QRectF(box.translated(shift, 0)), QRectF(0, 0, box.width(), box.height()));
    painter.translate(box.topLeft() + QPoint(shift, 0));
    if (isBarChart(look) && look.threeD)
        drawBarDepth(painter, *chart, look);
    if (isBarChart(look) && !look.labels.empty())
        drawBarLabels(painter, *chart, look, pixels);
    if (!look.table.empty())
        drawDataTable(painter, *chart, look, pixels);
    drawUnits(painter, *chart, look, pixels);
    painter.restore();
    return true;
}

}  // namespace coursegen
