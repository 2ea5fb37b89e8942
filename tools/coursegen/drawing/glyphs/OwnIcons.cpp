#include "OwnIcons.h"

#include "DrawingScale.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace coursegen {

namespace own_icons {

const QColor kInk(40, 60, 100);
const QColor kBlue(52, 110, 196);
const QColor kGrid(150, 160, 176);

void drawCharacter(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour)
{
    QFont font;
    font.setPixelSize(std::max(6, int(box.height())));
    font.setBold(box.height() < 12);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

void drawArrow(QPainter& painter, QPointF from, QPointF to, double side)
{
    painter.setPen(QPen(kBlue, std::max(1.0, side / 16.0), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    const QPointF along = (to - from) / std::max(1e-6, std::hypot(to.x() - from.x(), to.y() - from.y()));
    const QPointF across(-along.y(), along.x());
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
    const double half = side * 0.56;
    drawCharacter(painter, QRectF(0, 0, half, half), from, kInk);
    drawCharacter(painter, QRectF(side - half, side - half, half, half), to, kBlue);
    drawArrow(painter, QPointF(side * 0.62, side * 0.2), QPointF(side * 0.86, side * 0.44), side);
    if (bothWays)
        drawArrow(painter, QPointF(side * 0.38, side * 0.8), QPointF(side * 0.14, side * 0.56), side);
}

// A column of a chart with its value's label, outside above its top or inside under it.
void drawDataLabel(QPainter& painter, double side, bool outside)
{
    const double left = side * 0.3, width = side * 0.4, top = side * (outside ? 0.45 : 0.2);
    painter.fillRect(QRectF(left, top, width, side - top - 1), kBlue);
    painter.setPen(kGrid);
    painter.drawLine(QPointF(1, side - 1), QPointF(side - 1, side - 1));
    const QRectF label(left - side * 0.05, outside ? top - side * 0.3 : top + side * 0.06, width + side * 0.1, side * 0.22);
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
    painter.setPen(kInk);
    painter.drawRect(plot);
}

// A plot area ruled by its major lines alone, few and dark, across it or up it: which gridlines an entry sets.
void drawMajorGrid(QPainter& painter, double side, bool vertical)
{
    const QRectF plot(1, 1, side - 2, side - 2);
    painter.fillRect(plot, Qt::white);
    painter.setPen(QPen(kInk, 1));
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
    QFont font;
    font.setPixelSize(std::max(6, int(side * 0.6)));
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, side * 0.06 * looseness);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(QRectF(0, side * 0.35, side, side * 0.65), Qt::AlignCenter, "AV");
    const double y = side * 0.18, reach = side * (0.34 + 0.03 * looseness);
    if (looseness >= 0) {
        drawArrow(painter, QPointF(side / 2 - 1, y), QPointF(side / 2 - reach, y), side);
        drawArrow(painter, QPointF(side / 2 + 1, y), QPointF(side / 2 + reach, y), side);
    } else {
        drawArrow(painter, QPointF(side * 0.05, y), QPointF(side / 2 - 1, y), side);
        drawArrow(painter, QPointF(side * 0.95, y), QPointF(side / 2 + 1, y), side);
    }
}

void drawCase(QPainter& painter, double side, const QString& letters)
{
    QFont font;
    font.setPixelSize(std::max(6, int(side * (letters.size() > 2 ? 0.5 : 0.68))));
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, letters);
}

struct Own {
    std::string_view name;
    std::function<void(QPainter&, double)> draw;
};

const std::array<Own, 19>& owns()
{
    static const std::array<Own, 19> table {{
        {"fan2jian", [](QPainter& p, double s) { drawConversion(p, s, "繁", "简", false); }},
        {"jian2fan", [](QPainter& p, double s) { drawConversion(p, s, "简", "繁", false); }},
        {"fanjian", [](QPainter& p, double s) { drawConversion(p, s, "繁", "简", true); }},
        {"datalabeloutside", [](QPainter& p, double s) { drawDataLabel(p, s, true); }},
        {"datalabelinside", [](QPainter& p, double s) { drawDataLabel(p, s, false); }},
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
    }};
    return table;
}

const Own* ownOf(std::string_view name)
{
    if (!name.starts_with(kOwnIconPrefix))
        return nullptr;
    name.remove_prefix(kOwnIconPrefix.size());
    const auto& table = owns();
    const auto found = std::find_if(table.begin(), table.end(), [&](const Own& own) { return own.name == name; });
    return found == table.end() ? nullptr : &*found;
}

}  // namespace own_icons

bool isOwnIcon(std::string_view name)
{
    return own_icons::ownOf(name) != nullptr;
}

QImage ownIcon(std::string_view name, int side)
{
    const own_icons::Own* own = own_icons::ownOf(name);
    if (!own || side <= 0)
        return {};
    QImage image = canvas(QSize(side, side), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    own->draw(painter, double(side));
    painter.end();
    return image;
}

}  // namespace coursegen
