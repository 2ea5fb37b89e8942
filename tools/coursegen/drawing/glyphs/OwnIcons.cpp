/*
 * Paints small square icons in code with QPainter, for names that carry the own-icon prefix.
 * ownIcon looks the name up in a fixed table, prepares a transparent square canvas and hands its
 * painter and side length to the entry's function. The drawing functions place nearly everything
 * as a fraction of that side, with y growing downward, so one description serves every icon size;
 * minimum pen and font sizes keep the small ones legible. Helpers share the painter and leave
 * their pen, brush or font set on it, so a caller sets its own again after calling one. Each icon
 * starts from a fresh painter, and nothing drawn is kept between calls.
 */
#include "OwnIcons.h"

#include "DrawingScale.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace coursegen {

namespace own_icons {

// The palette the drawings share: ink for outlines and dark strokes, blue for arrows and filled
// parts, grid for faint rules. A change here recolours every icon that uses the colour.
const QColor kInk(40, 60, 100);
const QColor kBlue(52, 110, 196);
const QColor kGrid(150, 160, 176);

// Centres the text in the box and takes the font's pixel size from the box height, so callers
// choose the letter size by choosing the box. The painter keeps this font and pen afterwards.
void drawCharacter(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour)
{
    QFont font;
    // The height is cut to whole pixels and never goes below 6: a box 17.92 high gives 17, one 4
    // high still gives 6.
    font.setPixelSize(std::max(6, int(box.height())));
    // Letters in a box lower than 12 are set bold, since thin strokes fade at that size. The test
    // reads the box height and not the rounded font size.
    font.setBold(box.height() < 12);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

// Draws a blue shaft with a filled triangular head whose point lies exactly on the end point.
// Afterwards the pen is blue and the brush is off, so a caller that goes on drawing in ink must
// set its pen again.
void drawArrow(QPainter& painter, QPointF from, QPointF to, double side)
{
    painter.setPen(QPen(kBlue, std::max(1.0, side / 16.0), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    // A vector of length one from start to end. The tiny lower bound on the length avoids a
    // division by zero when both points coincide; the vector is then zero and the head shrinks to
    // a point.
    const QPointF along = (to - from) / std::max(1e-6, std::hypot(to.x() - from.x(), to.y() - from.y()));
    // The same vector turned a quarter, used to step sideways to the two rear corners of the head.
    const QPointF across(-along.y(), along.x());
    // The head's length depends on the icon and not on the arrow: at side 32 it is 5.76 long, and
    // its base is 2 x 0.6 x 5.76, about 6.9, wide. A very short arrow is therefore nearly all
    // head.
    const double head = side * 0.18;
    QPolygonF tip;
    tip << to << to - along * head + across * head * 0.6 << to - along * head - across * head * 0.6;
    painter.setBrush(kBlue);
    painter.drawPolygon(tip);
    painter.setBrush(Qt::NoBrush);
}

// One script turned into the other: the first character at the top left, the second at the bottom right, an
// arrow between (both ways for a conversion either way).
void drawConversion(QPainter& painter, double side, const QString& from, const QString& to, bool bothWays)
{
    // Each character's box is a little over half the side, so the two overlap in the middle: at
    // side 32 both are 17.92 wide and the second starts at 14.08. The second is painted later and
    // lies on top there.
    const double half = side * 0.56;
    drawCharacter(painter, QRectF(0, 0, half, half), from, kInk);
    drawCharacter(painter, QRectF(side - half, side - half, half, half), to, kBlue);
    drawArrow(painter, QPointF(side * 0.62, side * 0.2), QPointF(side * 0.86, side * 0.44), side);
    // The return arrow is the first one mirrored through the icon's centre: 0.62, 0.2 becomes
    // 0.38, 0.8, and 0.86, 0.44 becomes 0.14, 0.56. Move both together to keep the symmetry.
    if (bothWays)
        drawArrow(painter, QPointF(side * 0.38, side * 0.8), QPointF(side * 0.14, side * 0.56), side);
}

// A column of a chart with its value's label: outside above its top, inside under it, or inside at its base.
void drawDataLabel(QPainter& painter, double side, double columnTop, bool outside, bool atBase = false)
{
    // The column's top is a fraction measured from the icon's upper edge, so a smaller value gives
    // a taller column: 0.2 reaches higher than 0.45.
    const double left = side * 0.3, width = side * 0.4, top = side * columnTop;
    painter.fillRect(QRectF(left, top, width, side - top - 1), kBlue);
    painter.setPen(kGrid);
    painter.drawLine(QPointF(1, side - 1), QPointF(side - 1, side - 1));
    // An outside label needs 0.3 of the side free above the column: with a top at 0.45 it runs
    // from 0.15 to 0.37 and stays clear of it. The base position counts only for inside labels, as
    // the outside case is decided first.
    const double labelTop = outside ? top - side * 0.3 : atBase ? side * 0.72 : top + side * 0.06;
    const QRectF label(left - side * 0.05, labelTop, width + side * 0.1, side * 0.22);
    // An inside label gets a pale blue ground so that it stands out from the blue column behind
    // it; an outside one is plain white. The fill comes after the column, which it has to cover.
    painter.fillRect(label, outside ? QColor(255, 255, 255) : kBlue.lighter(160));
    painter.setPen(kInk);
    painter.drawRect(label);
}

// A plot area ruled by the minor horizontal lines, thin and close together; with the major ones too, every
// third of them drawn darker.
void drawGrid(QPainter& painter, double side, bool major)
{
    const QRectF plot(1, 1, side - 2, side - 2);
    painter.fillRect(plot, Qt::white);
    const int lines = side >= 24 ? 9 : 6;
    for (int k = 1; k < lines; ++k) {
        const double y = plot.top() + plot.height() * k / lines;
        painter.setPen(QPen(major && k % 3 == 0 ? kInk : kGrid, 1));
        painter.drawLine(QPointF(plot.left() + 1, y), QPointF(plot.right() - 1, y));
    }
    // The frame goes on last, over the ruled area. drawRect also fills with the current brush, so
    // this relies on the painter still having none; with a brush set, the grid would be painted
    // over.
    painter.setPen(kInk);
    painter.drawRect(plot);
}

// A plot area ruled by its major lines alone, few and dark, across it or up it: which gridlines an entry sets.
void drawMajorGrid(QPainter& painter, double side, bool vertical)
{
    const QRectF plot(1, 1, side - 2, side - 2);
    painter.fillRect(plot, Qt::white);
    painter.setPen(QPen(kInk, 1));
    // Three lines at a quarter, a half and three quarters of the plot, each stopping one unit
    // short of the frame.
    for (int k = 1; k < 4; ++k) {
        const double at = k / 4.0;
        if (vertical)
            painter.drawLine(QPointF(plot.left() + plot.width() * at, plot.top() + 1), QPointF(plot.left() + plot.width() * at, plot.bottom() - 1));
        else
            painter.drawLine(QPointF(plot.left() + 1, plot.top() + plot.height() * at), QPointF(plot.right() - 1, plot.top() + plot.height() * at));
    }
    painter.drawRect(plot);
}

// "AV" set tight or loose, with arrows pointing in or out above.
void drawSpacing(QPainter& painter, double side, int looseness)
{
    // Looseness runs from -2 to 2 in the table; its sign picks the arrows' direction and its size
    // sets the gap between the letters.
    QFont font;
    font.setPixelSize(std::max(6, int(side * 0.6)));
    font.setBold(true);
    // The gap is added in absolute units and may be negative: at side 32 each step is 1.92, so -2
    // pulls the letters 3.84 closer together and 2 pushes them as far apart.
    font.setLetterSpacing(QFont::AbsoluteSpacing, side * 0.06 * looseness);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(QRectF(0, side * 0.35, side, side * 0.65), Qt::AlignCenter, "AV");
    // How far the outward arrows reach from the middle: 0.34 of the side for normal, 0.37 and 0.40
    // for the looser two. The inward arrows have a fixed length, so the two tight icons differ
    // only in their letters.
    const double y = side * 0.18, reach = side * (0.34 + 0.03 * looseness);
    // Zero counts as outward, so normal spacing also shows arrows pointing away from the middle.
    if (looseness >= 0) {
        drawArrow(painter, QPointF(side / 2 - 1, y), QPointF(side / 2 - reach, y), side);
        drawArrow(painter, QPointF(side / 2 + 1, y), QPointF(side / 2 + reach, y), side);
    } else {
        drawArrow(painter, QPointF(side * 0.05, y), QPointF(side / 2 - 1, y), side);
        drawArrow(painter, QPointF(side * 0.95, y), QPointF(side / 2 + 1, y), side);
    }
}

// Shows a letter-case command by a sample of its result, centred over the whole icon.
void drawCase(QPainter& painter, double side, const QString& letters)
{
    QFont font;
    // Samples of more than two characters are set smaller to fit the width: at side 16 the three
    // of "Aa." get 8 pixels, while "AB" gets 10 (10.88 cut down).
    font.setPixelSize(std::max(6, int(side * (letters.size() > 2 ? 0.5 : 0.68))));
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, letters);
}

// A box of the chart's drawings: a white plot framed in the ink.
void drawFrame(QPainter& painter, const QRectF& box)
{
    // Fills first and outlines second, so the white does not eat into the frame. Callers rely on
    // what is left behind, an ink pen and no brush, for instance to draw a hollow rectangle over
    // the page.
    painter.fillRect(box, Qt::white);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
}

// Three columns standing in the box, as the chart pictures show a plot.
void drawColumns(QPainter& painter, const QRectF& box)
{
    // The width is split into seven equal slots: gap, column, gap, column, gap, column, gap. A box
    // 14 wide gives columns 2 wide, starting 2, 6 and 10 from its left edge.
    const double width = box.width() / 7;
    // Heights as fractions of the box, measured up from its bottom. drawErrorBars repeats these
    // numbers to find the column tops, so both lists have to change together.
    const double heights[] { 0.55, 0.85, 0.4 };
    for (int k = 0; k < 3; ++k) {
        const double height = box.height() * heights[k];
        painter.fillRect(QRectF(box.left() + width * (1 + 2 * k), box.bottom() - height, width, height), kBlue);
    }
}

// A parting of a table's or a cell's borders: the cell's four quarters ruled faintly, the drawn borders dark.
enum Border { kInsideH = 1, kInsideV = 2 };
// Borders is a set of bits from the enum: 3 draws both inner lines dark, 1 or 2 only one of them,
// and 0 would leave just the dotted cell.
void drawInsideBorders(QPainter& painter, double side, int borders)
{
    const QRectF cell(side * 0.12, side * 0.12, side * 0.76, side * 0.76);
    painter.setPen(QPen(kGrid, 1, Qt::DotLine));
    painter.drawRect(cell);
    painter.drawLine(QPointF(cell.left(), cell.center().y()), QPointF(cell.right(), cell.center().y()));
    painter.drawLine(QPointF(cell.center().x(), cell.top()), QPointF(cell.center().x(), cell.bottom()));
    // The dark pen follows the dotted pass because its lines run along the same middle lines and
    // must cover the dots.
    painter.setPen(QPen(kInk, std::max(1.0, side / 12.0)));
    if (borders & kInsideH)
        painter.drawLine(QPointF(cell.left(), cell.center().y()), QPointF(cell.right(), cell.center().y()));
    if (borders & kInsideV)
        painter.drawLine(QPointF(cell.center().x(), cell.top()), QPointF(cell.center().x(), cell.bottom()));
}

// An organisation chart: one box over two, joined, as a SmartArt graphic stands for any of its layouts.
void drawSmartArt(QPainter& painter, double side)
{
    const QColor green(76, 160, 72);
    // All three boxes share one size. The lower two span 0.06 to 0.42 and 0.58 to 0.94 of the
    // side, so they mirror each other about the middle where the upper one stands.
    const double w = side * 0.36, h = side * 0.26;
    const QRectF top(side / 2 - w / 2, side * 0.1, w, h);
    const QRectF left(side * 0.06, side * 0.64, w, h), right(side * 0.94 - w, side * 0.64, w, h);
    painter.setPen(QPen(kInk, 1));
    // The joining lines meet at height 0.52, between the upper box's bottom at 0.36 and the lower
    // boxes' tops at 0.64: a trunk down, a crossbar, then a drop to each lower box.
    painter.drawLine(QPointF(side / 2, top.bottom()), QPointF(side / 2, side * 0.52));
    painter.drawLine(QPointF(left.center().x(), side * 0.52), QPointF(right.center().x(), side * 0.52));
    painter.drawLine(QPointF(left.center().x(), side * 0.52), QPointF(left.center().x(), left.top()));
    painter.drawLine(QPointF(right.center().x(), side * 0.52), QPointF(right.center().x(), right.top()));
    for (const QRectF& box : {top, left, right}) {
        painter.setBrush(green);
        painter.drawRect(box);
    }
    painter.setBrush(Qt::NoBrush);
}

// Points scattered along a rising course, with the trendline of that kind through them.
enum class Trend { Linear, Exponential, Forecast, MovingAverage };
// Axes and points are the same for every kind; only the red line drawn over them changes.
void drawTrend(QPainter& painter, double side, Trend trend)
{
    const QRectF plot(side * 0.1, side * 0.1, side * 0.8, side * 0.8);
    painter.setPen(QPen(kInk, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    // Point heights measured from the plot's top, so the fall from 0.8 to 0.2 shows as a rise. The
    // trendlines below have fixed coordinates chosen to suit these points and are not computed
    // from them.
    const double ys[] { 0.8, 0.62, 0.7, 0.45, 0.5, 0.2 };
    painter.setBrush(kInk);
    for (int k = 0; k < 6; ++k)
        painter.drawEllipse(QPointF(plot.left() + plot.width() * (k + 0.7) / 7, plot.top() + plot.height() * ys[k]), side / 28 + 0.5,
                            side / 28 + 0.5);
    // The brush must be off before the curve is drawn, as drawPath would otherwise fill the area
    // the curve encloses.
    painter.setBrush(Qt::NoBrush);
    const QColor red(200, 60, 50);
    painter.setPen(QPen(red, std::max(1.0, side / 16.0)));
    // Maps a position in the plot, from 0, 0 at its upper left to 1, 1 at its lower right, to icon
    // coordinates.
    const auto at = [&](double x, double y) { return QPointF(plot.left() + plot.width() * x, plot.top() + plot.height() * y); };
    switch (trend) {
    case Trend::Linear: painter.drawLine(at(0.05, 0.85), at(0.95, 0.15)); break;
    case Trend::Exponential: {
        QPainterPath path(at(0.05, 0.85));
        // Both control points lie low and to the right, which keeps the curve nearly flat at first
        // and lets it climb steeply at the end.
        path.cubicTo(at(0.6, 0.8), at(0.8, 0.6), at(0.95, 0.05));
        painter.drawPath(path);
        break;
    }
    case Trend::Forecast:
        // The solid part stops at 0.7, 0.4 and the dotted one starts at that same point, running
        // on to the plot's right edge; keep the shared point equal or the line breaks.
        painter.drawLine(at(0.05, 0.85), at(0.7, 0.4));
        painter.setPen(QPen(red, std::max(1.0, side / 16.0), Qt::DotLine));
        painter.drawLine(at(0.7, 0.4), at(1.0, 0.2));
        break;
    case Trend::MovingAverage: {
        QPolygonF line;
        line << at(0.15, 0.75) << at(0.3, 0.62) << at(0.45, 0.6) << at(0.6, 0.48) << at(0.75, 0.38) << at(0.95, 0.3);
        painter.drawPolyline(line);
        break;
    }
    }
}

// Columns with their error bars, the bars' reach telling the kind: the standard error's short, a percentage's
// longer, the standard deviation's longest.
void drawErrorBars(QPainter& painter, double side, double reach)
{
    // The plot starts lower than in the trend icons to leave room for the bars: the tallest column
    // ends at about 0.29 of the side, and the longest arm of 0.16 then still ends at about 0.13.
    const QRectF plot(side * 0.1, side * 0.18, side * 0.8, side * 0.72);
    drawColumns(painter, plot);
    painter.setPen(QPen(kInk, std::max(1.0, side / 20.0)));
    const double width = plot.width() / 7;
    // The same heights as in drawColumns, so that every bar is centred on the top of its column.
    const double heights[] { 0.55, 0.85, 0.4 };
    for (int k = 0; k < 3; ++k) {
        // The column of index k fills the slot from 1 + 2k to 2 + 2k, so its middle lies at 1.5 +
        // 2k slot widths.
        const double x = plot.left() + width * (1.5 + 2 * k), y = plot.bottom() - plot.height() * heights[k];
        // Reach is the arm's length to one side as a fraction of the icon, so the whole bar is
        // twice that: at side 32, 0.05 gives 1.6 up and 1.6 down.
        const double arm = side * reach;
        painter.drawLine(QPointF(x, y - arm), QPointF(x, y + arm));
        painter.drawLine(QPointF(x - width / 2, y - arm), QPointF(x + width / 2, y - arm));
        painter.drawLine(QPointF(x - width / 2, y + arm), QPointF(x + width / 2, y + arm));
    }
}

// Two series' lines with the bars between them, hollow where the second rises, filled where it falls.
void drawUpDownBars(QPainter& painter, double side)
{
    // Heights measured from the top, so the smaller number is the higher point.
    const double first[] { 0.7, 0.5, 0.6, 0.3 }, second[] { 0.45, 0.65, 0.35, 0.5 };
    painter.setPen(QPen(kInk, 1));
    for (int k = 0; k < 4; ++k) {
        const double x = side * (0.14 + 0.24 * k), w = side * 0.14;
        // Taking the lesser value as the top keeps the bar's height positive whichever series is
        // higher.
        const double top = side * std::min(first[k], second[k]), bottom = side * std::max(first[k], second[k]);
        // White where the second series lies above the first, ink where it lies below. With these
        // values the bars alternate: 0.45 against 0.7 is white, 0.65 against 0.5 is dark.
        painter.setBrush(second[k] < first[k] ? QBrush(Qt::white) : QBrush(kInk));
        painter.drawRect(QRectF(x - w / 2, top, w, bottom - top));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kBlue, std::max(1.0, side / 16.0)));
    // The lines are drawn after the bars so that they stay visible across them, and they use the
    // same x positions as the bar centres.
    QPolygonF a, b;
    for (int k = 0; k < 4; ++k) {
        a << QPointF(side * (0.14 + 0.24 * k), side * first[k]);
        b << QPointF(side * (0.14 + 0.24 * k), side * second[k]);
    }
    painter.drawPolyline(a);
    painter.setPen(QPen(QColor(220, 120, 40), std::max(1.0, side / 16.0)));
    painter.drawPolyline(b);
}

// A chart with its legend at one side, beside the plot or laid over it.
enum class Side { Left, Right, Top, Bottom };
void drawLegend(QPainter& painter, double side, Side at, bool over)
{
    const QRectF chart(1, 1, side - 2, side - 2);
    drawFrame(painter, chart);
    // Sizes the legend for all sides: at side 32 it is 8.96, giving an upright legend about 7.2 by
    // 17.9 at the left or right and a flat one about 17.9 by 5.4 at the top or bottom.
    const double band = side * 0.28;
    QRectF plot = chart.adjusted(side * 0.08, side * 0.08, -side * 0.08, -side * 0.08);
    QRectF legend;
    switch (at) {
    case Side::Left: legend = QRectF(plot.left(), plot.center().y() - band, band * 0.8, band * 2); break;
    case Side::Right: legend = QRectF(plot.right() - band * 0.8, plot.center().y() - band, band * 0.8, band * 2); break;
    case Side::Top: legend = QRectF(plot.center().x() - band, plot.top(), band * 2, band * 0.6); break;
    case Side::Bottom: legend = QRectF(plot.center().x() - band, plot.bottom() - band * 0.6, band * 2, band * 0.6); break;
    }
    // Beside the plot, the edge facing the legend is moved back to one unit from it while the
    // opposite edge stays, so the columns shrink. Laid over, the plot keeps its full area.
    if (!over) {
        if (at == Side::Left)
            plot.setLeft(legend.right() + 1);
        else if (at == Side::Right)
            plot.setRight(legend.left() - 1);
        else if (at == Side::Top)
            plot.setTop(legend.bottom() + 1);
        else
            plot.setBottom(legend.top() - 1);
    }
    // The columns come before the legend, which has to cover them when it is laid over the plot.
    drawColumns(painter, plot);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(QColor(255, 240, 180));
    painter.drawRect(legend);
    painter.setBrush(Qt::NoBrush);
}

// An axis with its labels read as the entry sets them, along the bottom of the plot or up its left.
void drawAxis(QPainter& painter, double side, bool horizontal, const QString& labels)
{
    painter.setPen(QPen(kInk, std::max(1.0, side / 16.0)));
    if (horizontal) {
        const double y = side * 0.5;
        painter.drawLine(QPointF(side * 0.05, y), QPointF(side * 0.95, y));
        // Four ticks at 0.1, 0.37, 0.64 and 0.91 of the side, hanging below the axis; the upright
        // axis has them at the same fractions, pointing left toward its label.
        for (int k = 0; k < 4; ++k)
            painter.drawLine(QPointF(side * (0.1 + 0.27 * k), y), QPointF(side * (0.1 + 0.27 * k), y + side * 0.1));
        if (!labels.isEmpty())
            drawCharacter(painter, QRectF(0, side * 0.62, side, side * 0.36), labels, kBlue);
    } else {
        const double x = side * 0.62;
        painter.drawLine(QPointF(x, side * 0.05), QPointF(x, side * 0.95));
        for (int k = 0; k < 4; ++k)
            painter.drawLine(QPointF(x - side * 0.1, side * (0.1 + 0.27 * k)), QPointF(x, side * (0.1 + 0.27 * k)));
        // A label of more letters is set smaller, to stay clear of the axis.
        const double height = side * std::min(0.5, 0.9 / std::max<qsizetype>(1, labels.size()));
        // The box height shrinks with the number of letters and sets the font through
        // drawCharacter: "K" gets half the side, "log" 0.9 / 3 = 0.3 of it. At side 32 that is 16
        // pixels against 9, the latter bold.
        drawCharacter(painter, QRectF(0, side / 2 - height / 2, side * 0.56, height), labels, kBlue);
    }
}

// A printed handout's page with that many slides laid on it.
void drawHandout(QPainter& painter, double side, int slides)
{
    const QRectF page(side * 0.18, side * 0.04, side * 0.64, side * 0.92);
    drawFrame(painter, page);
    // Up to three slides stand in one column, nine in three, other counts from four upward in two.
    const int columns = slides >= 4 ? (slides == 9 ? 3 : 2) : 1;
    // Division rounded up, so that a part-filled last row still gets its room: six slides in two
    // columns make (6 + 1) / 2 = 3 rows.
    const int rows = (slides + columns - 1) / columns;
    const QRectF room = page.adjusted(side * 0.06, side * 0.06, -side * 0.06, -side * 0.06);
    const double w = room.width() / columns, h = room.height() / rows;
    for (int k = 0; k < slides; ++k) {
        const QRectF cell(room.left() + w * (k % columns), room.top() + h * (k / columns), w, h);
        // Three slides fill only the left half of their rows, leaving the right half of the page
        // blank. The half-unit inset on each edge leaves a gap of one unit between neighbours.
        painter.fillRect(slides == 3 ? QRectF(cell.left(), cell.top(), cell.width() / 2, cell.height()).adjusted(0.5, 0.5, -0.5, -0.5)
                                     : cell.adjusted(0.5, 0.5, -0.5, -0.5),
                         kBlue);
    }
}

// A chart's title: a bar above the plot, or laid over its top.
void drawChartTitle(QPainter& painter, double side, bool over)
{
    const QRectF chart(1, 1, side - 2, side - 2);
    drawFrame(painter, chart);
    const QRectF title(side * 0.25, side * 0.08, side * 0.5, side * 0.14);
    // With the title over the plot, the columns' box starts at 0.1 of the side, behind the title;
    // otherwise it starts 2 units below the title. At side 32 that is 7.04 + 2 = 9.04, against
    // 3.2.
    drawColumns(painter, QRectF(side * 0.08, over ? side * 0.1 : title.bottom() + 2, side * 0.84, side * (over ? 0.82 : 0.68)));
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(QColor(255, 240, 180));
    painter.drawRect(title);
    painter.setBrush(Qt::NoBrush);
}

// An axis's title beside the plot: turned up along the axis or lying across.
void drawAxisTitle(QPainter& painter, double side, bool turned)
{
    const QRectF chart(1, 1, side - 2, side - 2);
    drawFrame(painter, chart);
    drawColumns(painter, QRectF(side * 0.34, side * 0.1, side * 0.6, side * 0.82));
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(QColor(255, 240, 180));
    // The upright bar ends at 0.22 of the side and the lying one at 0.32, both short of the
    // columns' box, which begins at 0.34.
    painter.drawRect(turned ? QRectF(side * 0.08, side * 0.2, side * 0.14, side * 0.6) : QRectF(side * 0.06, side * 0.42, side * 0.26, side * 0.14));
    painter.setBrush(Qt::NoBrush);
}

// A data table under the plot; with the series' keys in its first column.
void drawDataTable(QPainter& painter, double side, bool keys)
{
    const QRectF chart(1, 1, side - 2, side - 2);
    drawFrame(painter, chart);
    drawColumns(painter, QRectF(side * 0.2, side * 0.06, side * 0.74, side * 0.44));
    const QRectF table(side * 0.06, side * 0.56, side * 0.88, side * 0.36);
    painter.setPen(QPen(kInk, 1));
    painter.drawRect(table);
    // Two rules part the table into three equal rows; the upright rule after them sets off a first
    // column of a quarter of the width.
    for (int k = 1; k < 3; ++k)
        painter.drawLine(QPointF(table.left(), table.top() + table.height() * k / 3), QPointF(table.right(), table.top() + table.height() * k / 3));
    painter.drawLine(QPointF(table.left() + table.width() * 0.25, table.top()), QPointF(table.left() + table.width() * 0.25, table.bottom()));
    if (keys)
        for (int k = 1; k < 3; ++k)
            painter.fillRect(QRectF(table.left() + 2, table.top() + table.height() * k / 3 + 2, side * 0.08, table.height() / 3 - 3), k == 1 ? kBlue : QColor(220, 120, 40));
}

// A three-dimensional chart's floor: the shaded ground the columns stand on.
void drawChartFloor(QPainter& painter, double side)
{
    QPolygonF floor;
    // A slanted four-sided shape whose back edge is the front edge moved right by 0.25 of the side
    // and up by as much, giving the look of depth.
    floor << QPointF(side * 0.05, side * 0.9) << QPointF(side * 0.7, side * 0.9) << QPointF(side * 0.95, side * 0.65) << QPointF(side * 0.3, side * 0.65);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(kBlue.lighter(150));
    painter.drawPolygon(floor);
    painter.setBrush(Qt::NoBrush);
    // The columns' box ends at 0.76 of the side, between the floor's back edge at 0.65 and its
    // front at 0.9, so they seem to stand on it. They must be drawn after the floor.
    drawColumns(painter, QRectF(side * 0.2, side * 0.1, side * 0.6, side * 0.66));
}

// A page set in that many columns of lines.
void drawPageColumns(QPainter& painter, double side, int columns)
{
    const QRectF page(side * 0.14, side * 0.04, side * 0.72, side * 0.92);
    drawFrame(painter, page);
    const QRectF room = page.adjusted(side * 0.08, side * 0.08, -side * 0.08, -side * 0.08);
    // The gaps are taken off before the width is shared out: at side 32 the room is 17.92 and a
    // gap 1.92, so two columns are 8 wide and three about 4.7.
    const double gap = side * 0.06, w = (room.width() - gap * (columns - 1)) / columns;
    painter.setPen(QPen(kInk, 1));
    // Lines of text stand a tenth of the side apart but at least 2 units, so that they do not run
    // together: 3.2 at side 32, 2 at side 16.
    for (int c = 0; c < columns; ++c)
        for (double y = room.top(); y <= room.bottom(); y += std::max(2.0, side / 10.0))
            painter.drawLine(QPointF(room.left() + c * (w + gap), y), QPointF(room.left() + c * (w + gap) + w, y));
}

// A page with its margins drawn, narrow, usual or wide.
void drawMargins(QPainter& painter, double side, double margin)
{
    const QRectF page(side * 0.14, side * 0.04, side * 0.72, side * 0.92);
    drawFrame(painter, page);
    painter.setPen(QPen(kBlue, 1, Qt::DashLine));
    // The margin is a fraction of the icon's side, not of the page. The page is 0.72 wide, so the
    // widest setting, 0.2 on each side, leaves 0.32; values have to stay below 0.36 or the
    // rectangle turns inside out.
    painter.drawRect(page.adjusted(side * margin, side * margin, -side * margin, -side * margin));
}

// A family of functions: "fx" and the family's sign.
void drawFunctionFamily(QPainter& painter, double side, const QString& sign)
{
    QFont font;
    font.setPixelSize(std::max(6, int(side * 0.42)));
    font.setItalic(true);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(QRectF(0, 0, side * 0.6, side * 0.5), Qt::AlignCenter, "fx");
    // The sign's box overlaps the corner of the one for "fx" a little. drawCharacter sets a font
    // of its own, so the bold italic above does not carry over to the sign.
    drawCharacter(painter, QRectF(side * 0.4, side * 0.4, side * 0.6, side * 0.6), sign, kBlue);
}

// Windows laid as the entry lays them: overlapping down a diagonal, side by side, one above the other, or
// two with an arrow from one to the other; scrolling together shows both with one arrow down them.
enum class Windows { Cascade, SideBySide, Stacked, Switch, Together };
void drawWindows(QPainter& painter, double side, Windows layout)
{
    // A framed box with a blue title strip, 18% of its height but at least 2 units. The frame
    // fills the box with white, so a window hides whatever was drawn before it.
    const auto window = [&](const QRectF& box) {
        drawFrame(painter, box);
        painter.fillRect(QRectF(box.left(), box.top(), box.width(), std::max(2.0, box.height() * 0.18)), kBlue);
    };
    switch (layout) {
    case Windows::Cascade:
        // Drawn from the upper left to the lower right, each window covering part of the one
        // before. The offsets 0.04, 0.20 and 0.36 end the last one at 0.96 of the side.
        for (int k = 0; k < 3; ++k)
            window(QRectF(side * (0.04 + 0.16 * k), side * (0.04 + 0.16 * k), side * 0.6, side * 0.6));
        break;
    case Windows::SideBySide:
    case Windows::Together:
        window(QRectF(side * 0.04, side * 0.12, side * 0.44, side * 0.76));
        window(QRectF(side * 0.52, side * 0.12, side * 0.44, side * 0.76));
        // Scrolling together is the side-by-side picture with one arrow in each window, set on the
        // window's middle line and below its title strip.
        if (layout == Windows::Together) {
            drawArrow(painter, QPointF(side * 0.26, side * 0.4), QPointF(side * 0.26, side * 0.82), side);
            drawArrow(painter, QPointF(side * 0.74, side * 0.4), QPointF(side * 0.74, side * 0.82), side);
        }
        break;
    case Windows::Stacked:
        window(QRectF(side * 0.1, side * 0.04, side * 0.8, side * 0.44));
        window(QRectF(side * 0.1, side * 0.52, side * 0.8, side * 0.44));
        break;
    case Windows::Switch:
        window(QRectF(side * 0.04, side * 0.04, side * 0.5, side * 0.46));
        window(QRectF(side * 0.46, side * 0.5, side * 0.5, side * 0.46));
        // The arrow sits in the lower left corner, which the two windows leave free, and points
        // toward the second one.
        drawArrow(painter, QPointF(side * 0.2, side * 0.6), QPointF(side * 0.38, side * 0.84), side);
        break;
    }
}

// Lines spread across the whole width, the last one too, with arrows out to both edges.
void drawSpread(QPainter& painter, double side)
{
    // The ink lines have to come before the arrows, as drawArrow leaves its own blue pen on the
    // painter.
    painter.setPen(QPen(kInk, std::max(1.0, side / 16.0)));
    for (int k = 0; k < 3; ++k)
        painter.drawLine(QPointF(side * 0.1, side * (0.15 + 0.2 * k)), QPointF(side * 0.9, side * (0.15 + 0.2 * k)));
    drawArrow(painter, QPointF(side * 0.42, side * 0.82), QPointF(side * 0.06, side * 0.82), side);
    drawArrow(painter, QPointF(side * 0.58, side * 0.82), QPointF(side * 0.94, side * 0.82), side);
}

// A picture correction's sign with the way it goes: a small + or - at the lower right, so that each of a pair
// (more and less contrast, more and less brightness) reads apart from the other.
void drawMoreOrLess(QPainter& painter, double side, bool more)
{
    const double weight = std::max(1.0, side / 10.0), c = side * 0.8, arm = side * 0.16;
    // Flat caps end the strokes exactly at the arm's length, so both bars of the plus keep equal
    // reach: at side 32 the sign runs from 20.48 to 30.72 each way.
    painter.setPen(QPen(kInk, weight, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(c - arm, c), QPointF(c + arm, c));
    if (more)
        painter.drawLine(QPointF(c, c - arm), QPointF(c, c + arm));
}

// Contrast: a disc half dark and half light, the dark half deeper for more.
void drawContrast(QPainter& painter, double side, bool more)
{
    const QRectF disc(side * 0.06, side * 0.06, side * 0.62, side * 0.62);
    painter.setPen(QPen(kInk, std::max(1.0, side / 16.0)));
    painter.setBrush(Qt::white);
    painter.drawEllipse(disc);
    painter.setBrush(more ? QColor(20, 20, 20) : QColor(150, 150, 150));
    // Qt counts pie angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // Starting at 90 degrees and sweeping 180 fills the left half of the disc.
    painter.drawPie(disc, 90 * 16, 180 * 16);
    painter.setBrush(Qt::NoBrush);
    drawMoreOrLess(painter, side, more);
}

// Brightness: a sun, bright for more and dim for less.
void drawBrightness(QPainter& painter, double side, bool more)
{
    const QPointF centre(side * 0.37, side * 0.37);
    const QColor sun = more ? QColor(250, 200, 30) : QColor(170, 140, 60);
    painter.setPen(QPen(sun.darker(130), std::max(1.0, side / 16.0), Qt::SolidLine, Qt::RoundCap));
    // Eight rays, 45 degrees apart, running from 0.22 to 0.33 of the side from the centre. The
    // disc's radius is 0.15, which leaves a ring of space between it and the rays.
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        painter.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * side * 0.22, centre + QPointF(std::cos(a), std::sin(a)) * side * 0.33);
    }
    painter.setBrush(sun);
    painter.drawEllipse(centre, side * 0.15, side * 0.15);
    painter.setBrush(Qt::NoBrush);
    drawMoreOrLess(painter, side, more);
}

// A picture turned a quarter: a page with a curved arrow over its top, round to the left or to the right.
void drawQuarterTurn(QPainter& painter, double side, bool right)
{
    // Saving the state confines the mirroring below to this drawing; the matching restore also
    // brings back the pen and brush.
    painter.save();
    if (!right) {
        // Turning left is the right-hand drawing mirrored: x becomes side - x, so 0.78 lands at
        // 0.22. The move must come before the flip; in the other order the picture would fall
        // outside the canvas.
        painter.translate(side, 0);
        painter.scale(-1, 1);
    }
    painter.setPen(QPen(kGrid, 1));
    painter.setBrush(QColor(235, 240, 248));
    painter.drawRect(QRectF(side * 0.1, side * 0.42, side * 0.5, side * 0.5));
    // The brush is off for the arc, since drawPath would fill the area under it.
    painter.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(side * 0.2, side * 0.4);
    arc.cubicTo(side * 0.2, side * 0.05, side * 0.75, side * 0.05, side * 0.78, side * 0.45);
    painter.setPen(QPen(kBlue, std::max(1.0, side / 10.0), Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arc);
    QPolygonF tip;
    // The head points straight down, and its base at 0.4 lies above the arc's end at 0.45, so it
    // covers the shaft's round cap. It is drawn without a pen to keep its exact size.
    tip << QPointF(side * 0.78, side * 0.62) << QPointF(side * 0.6, side * 0.4) << QPointF(side * 0.96, side * 0.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBlue);
    painter.drawPolygon(tip);
    painter.restore();
}

// How the black-and-white view shows a slide's objects in one of its modes: the page behind, a shape's fill and
// outline and its words. A shape with a line of words over it, in the mode's colours.
struct GrayMode {
    // The table fills these fields by position: page, fill, line, words, dashed. The first four
    // share one type, so a change of order would still compile but swap colours.
    QColor page;
    QColor fill;    // transparent: none
    QColor line;
    QColor words;
    bool dashed { false };  // the objects not shown: only where they stand
};

// Paints the page, a filled disc, one stroke standing for a line of words, and a hollow box. Only
// the colours and the dash style differ between modes, so the icons can be compared part by part.
void drawGrayMode(QPainter& painter, double side, const GrayMode& mode)
{
    const QRectF page(side * 0.06, side * 0.1, side * 0.88, side * 0.8);
    painter.setPen(QPen(kGrid, 1));
    painter.setBrush(mode.page);
    painter.drawRect(page);
    const double weight = std::max(1.0, side / 12.0);
    painter.setPen(QPen(mode.line, weight, mode.dashed ? Qt::DashLine : Qt::SolidLine));
    // No fill is recognised by an alpha of zero alone, whatever the colour's other components are;
    // the page then shows through the disc.
    painter.setBrush(mode.fill.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(mode.fill));
    painter.drawEllipse(QRectF(side * 0.18, side * 0.36, side * 0.42, side * 0.42));
    painter.setPen(QPen(mode.words, weight, mode.dashed ? Qt::DashLine : Qt::SolidLine));
    painter.drawLine(QPointF(side * 0.18, side * 0.24), QPointF(side * 0.82, side * 0.24));
    painter.setBrush(Qt::NoBrush);
    // The words' stroke changed the pen, so the shape's outline colour is set again for the box.
    painter.setPen(QPen(mode.line, weight, mode.dashed ? Qt::DashLine : Qt::SolidLine));
    painter.drawRect(QRectF(side * 0.62, side * 0.46, side * 0.22, side * 0.32));
}

// Marks a shape without a fill in the table; drawGrayMode tests its alpha.
const QColor kNone(0, 0, 0, 0);

// One row of the table. The name is only a view, so it must point at text that outlives the table,
// as the string literals there do; the function receives the painter and the icon's side.
struct Own {
    std::string_view name;
    std::function<void(QPainter&, double)> draw;
};

// The table is built on the first call and never changed, so pointers into it stay valid. A new
// icon needs one row here, with its name written without the prefix and not used by another row,
// because a search stops at the first match.
const std::vector<Own>& owns()
{
    static const std::vector<Own> table {
        {"fan2jian", [](QPainter& p, double s) { drawConversion(p, s, "繁", "简", false); }},
        {"jian2fan", [](QPainter& p, double s) { drawConversion(p, s, "简", "繁", false); }},
        {"fanjian", [](QPainter& p, double s) { drawConversion(p, s, "繁", "简", true); }},
        {"datalabeloutside", [](QPainter& p, double s) { drawDataLabel(p, s, 0.45, true); }},
        {"datalabelinside", [](QPainter& p, double s) { drawDataLabel(p, s, 0.2, false); }},
        {"datalabelbase", [](QPainter& p, double s) { drawDataLabel(p, s, 0.2, false, true); }},
        {"minorgrid", [](QPainter& p, double s) { drawGrid(p, s, false); }},
        {"majorminorgrid", [](QPainter& p, double s) { drawGrid(p, s, true); }},
        {"majorhgrid", [](QPainter& p, double s) { drawMajorGrid(p, s, false); }},
        {"majorvgrid", [](QPainter& p, double s) { drawMajorGrid(p, s, true); }},
        {"spacingverytight", [](QPainter& p, double s) { drawSpacing(p, s, -2); }},
        {"spacingtight", [](QPainter& p, double s) { drawSpacing(p, s, -1); }},
        {"spacingnormal", [](QPainter& p, double s) { drawSpacing(p, s, 0); }},
        {"spacingloose", [](QPainter& p, double s) { drawSpacing(p, s, 1); }},
        {"spacingveryloose", [](QPainter& p, double s) { drawSpacing(p, s, 2); }},
        {"casesentence", [](QPainter& p, double s) { drawCase(p, s, "Aa."); }},
        {"caselower", [](QPainter& p, double s) { drawCase(p, s, "ab"); }},
        {"caseupper", [](QPainter& p, double s) { drawCase(p, s, "AB"); }},
        {"casewords", [](QPainter& p, double s) { drawCase(p, s, "Ab"); }},
        {"casetoggle", [](QPainter& p, double s) { drawCase(p, s, "aB"); }},
        {"smartart", [](QPainter& p, double s) { drawSmartArt(p, s); }},
        {"borderinside", [](QPainter& p, double s) { drawInsideBorders(p, s, kInsideH | kInsideV); }},
        {"borderinsideh", [](QPainter& p, double s) { drawInsideBorders(p, s, kInsideH); }},
        {"borderinsidev", [](QPainter& p, double s) { drawInsideBorders(p, s, kInsideV); }},
        {"trendlinear", [](QPainter& p, double s) { drawTrend(p, s, Trend::Linear); }},
        {"trendexponential", [](QPainter& p, double s) { drawTrend(p, s, Trend::Exponential); }},
        {"trendforecast", [](QPainter& p, double s) { drawTrend(p, s, Trend::Forecast); }},
        {"trendmoving", [](QPainter& p, double s) { drawTrend(p, s, Trend::MovingAverage); }},
        {"errorstandard", [](QPainter& p, double s) { drawErrorBars(p, s, 0.05); }},
        {"errorpercent", [](QPainter& p, double s) { drawErrorBars(p, s, 0.1); }},
        {"errordeviation", [](QPainter& p, double s) { drawErrorBars(p, s, 0.16); }},
        {"updownbars", [](QPainter& p, double s) { drawUpDownBars(p, s); }},
        {"legendright", [](QPainter& p, double s) { drawLegend(p, s, Side::Right, false); }},
        {"legendleft", [](QPainter& p, double s) { drawLegend(p, s, Side::Left, false); }},
        {"legendtop", [](QPainter& p, double s) { drawLegend(p, s, Side::Top, false); }},
        {"legendbottom", [](QPainter& p, double s) { drawLegend(p, s, Side::Bottom, false); }},
        {"legendoverright", [](QPainter& p, double s) { drawLegend(p, s, Side::Right, true); }},
        {"legendoverleft", [](QPainter& p, double s) { drawLegend(p, s, Side::Left, true); }},
        {"axisrighttoleft", [](QPainter& p, double s) { drawAxis(p, s, true, "321"); }},
        {"axisnolabels", [](QPainter& p, double s) { drawAxis(p, s, true, ""); }},
        {"axisthousands", [](QPainter& p, double s) { drawAxis(p, s, false, "K"); }},
        {"axismillions", [](QPainter& p, double s) { drawAxis(p, s, false, "M"); }},
        {"axisbillions", [](QPainter& p, double s) { drawAxis(p, s, false, "B"); }},
        {"axislog", [](QPainter& p, double s) { drawAxis(p, s, false, "log"); }},
        {"handout1", [](QPainter& p, double s) { drawHandout(p, s, 1); }},
        {"handout2", [](QPainter& p, double s) { drawHandout(p, s, 2); }},
        {"handout3", [](QPainter& p, double s) { drawHandout(p, s, 3); }},
        {"handout4", [](QPainter& p, double s) { drawHandout(p, s, 4); }},
        {"handout6", [](QPainter& p, double s) { drawHandout(p, s, 6); }},
        {"handout9", [](QPainter& p, double s) { drawHandout(p, s, 9); }},
        {"titleabove", [](QPainter& p, double s) { drawChartTitle(p, s, false); }},
        {"titleover", [](QPainter& p, double s) { drawChartTitle(p, s, true); }},
        {"axistitleturned", [](QPainter& p, double s) { drawAxisTitle(p, s, true); }},
        {"axistitleacross", [](QPainter& p, double s) { drawAxisTitle(p, s, false); }},
        {"datatable", [](QPainter& p, double s) { drawDataTable(p, s, false); }},
        {"datatablekeys", [](QPainter& p, double s) { drawDataTable(p, s, true); }},
        {"chartfloor", [](QPainter& p, double s) { drawChartFloor(p, s); }},
        {"columns2", [](QPainter& p, double s) { drawPageColumns(p, s, 2); }},
        {"columns3", [](QPainter& p, double s) { drawPageColumns(p, s, 3); }},
        {"marginsnarrow", [](QPainter& p, double s) { drawMargins(p, s, 0.06); }},
        {"marginsnormal", [](QPainter& p, double s) { drawMargins(p, s, 0.12); }},
        {"marginswide", [](QPainter& p, double s) { drawMargins(p, s, 0.2); }},
        {"fxfinance", [](QPainter& p, double s) { drawFunctionFamily(p, s, "¥"); }},
        {"fxlogic", [](QPainter& p, double s) { drawFunctionFamily(p, s, "?"); }},
        {"fxlookup", [](QPainter& p, double s) { drawFunctionFamily(p, s, "→"); }},
        {"fxmath", [](QPainter& p, double s) { drawFunctionFamily(p, s, "π"); }},
        {"fxmore", [](QPainter& p, double s) { drawFunctionFamily(p, s, "…"); }},
        {"fxrecent", [](QPainter& p, double s) { drawFunctionFamily(p, s, "★"); }},
        {"windowscascade", [](QPainter& p, double s) { drawWindows(p, s, Windows::Cascade); }},
        {"windowssidebyside", [](QPainter& p, double s) { drawWindows(p, s, Windows::SideBySide); }},
        {"windowsstacked", [](QPainter& p, double s) { drawWindows(p, s, Windows::Stacked); }},
        {"windowsswitch", [](QPainter& p, double s) { drawWindows(p, s, Windows::Switch); }},
        {"windowstogether", [](QPainter& p, double s) { drawWindows(p, s, Windows::Together); }},
        {"alignspread", [](QPainter& p, double s) { drawSpread(p, s); }},
        {"contrastmore", [](QPainter& p, double s) { drawContrast(p, s, true); }},
        {"contrastless", [](QPainter& p, double s) { drawContrast(p, s, false); }},
        {"brightnessmore", [](QPainter& p, double s) { drawBrightness(p, s, true); }},
        {"brightnessless", [](QPainter& p, double s) { drawBrightness(p, s, false); }},
        {"turnright", [](QPainter& p, double s) { drawQuarterTurn(p, s, true); }},
        {"turnleft", [](QPainter& p, double s) { drawQuarterTurn(p, s, false); }},
        {"grayauto", [](QPainter& p, double s) { drawGrayMode(p, s, {Qt::white, QColor(79, 129, 189), QColor(56, 93, 138), QColor(192, 80, 77)}); }},
        {"graylight", [](QPainter& p, double s) { drawGrayMode(p, s, {Qt::white, QColor(217, 217, 217), QColor(166, 166, 166), QColor(128, 128, 128)}); }},
        {"grayinverse", [](QPainter& p, double s) { drawGrayMode(p, s, {QColor(30, 30, 30), QColor(190, 190, 190), Qt::white, Qt::white}); }},
        {"graywithwhite", [](QPainter& p, double s) { drawGrayMode(p, s, {Qt::white, Qt::white, QColor(128, 128, 128), QColor(128, 128, 128)}); }},
        {"blackwithgray", [](QPainter& p, double s) { drawGrayMode(p, s, {Qt::white, QColor(150, 150, 150), Qt::black, Qt::black}); }},
        {"blackwithwhite", [](QPainter& p, double s) { drawGrayMode(p, s, {Qt::white, Qt::white, Qt::black, Qt::black}); }},
        {"grayblack", [](QPainter& p, double s) { drawGrayMode(p, s, {Qt::white, Qt::black, Qt::black, Qt::black}); }},
        {"graywhite", [](QPainter& p, double s) { drawGrayMode(p, s, {QColor(191, 191, 191), Qt::white, Qt::white, Qt::white}); }},
        {"grayhidden", [](QPainter& p, double s) { drawGrayMode(p, s, {Qt::white, kNone, QColor(166, 166, 166), QColor(166, 166, 166), true}); }},
    };
    return table;
}

// Finds the row for a prefixed name, or gives null when the prefix is absent or the rest matches
// no row exactly. The returned pointer belongs to the table and must not be freed.
const Own* ownOf(std::string_view name)
{
    if (!name.starts_with(kOwnIconPrefix))
        return nullptr;
    // The view is the function's own copy, so cutting the prefix leaves the caller's name as it
    // was.
    name.remove_prefix(kOwnIconPrefix.size());
    const auto& table = owns();
    const auto found = std::find_if(table.begin(), table.end(), [&](const Own& own) { return own.name == name; });
    return found == table.end() ? nullptr : &*found;
}

}  // namespace own_icons

// OfficeIcons asks this before it looks at its archive, so these icons are found even when no
// archive is open.
bool isOwnIcon(std::string_view name)
{
    return own_icons::ownOf(name) != nullptr;
}

// Draws the icon anew on each call and keeps no copy; OfficeIcons::picture passes the result
// straight on without storing it either.
QImage ownIcon(std::string_view name, int side)
{
    const own_icons::Own* own = own_icons::ownOf(name);
    // An unknown name or a side of zero or less gives a null image, so callers can test for that
    // instead of asking isOwnIcon first.
    if (!own || side <= 0)
        return {};
    QImage image = canvas(QSize(side, side), QImage::Format_ARGB32_Premultiplied);
    // New image memory may hold arbitrary pixels, and most drawings leave part of the square
    // untouched, so it is cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Nearly all coordinates fall between whole pixels, so without smoothing the slanted and
    // curved strokes would look jagged at these sizes.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    own->draw(painter, double(side));
    // Painting ends before the image is returned; otherwise the painter would still be active on
    // it at that moment.
    painter.end();
    return image;
}

}  // namespace coursegen
