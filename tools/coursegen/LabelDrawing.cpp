/*
 * Paints the face of a simulated control by choosing among a colour swatch, plain text, a lone
 * icon, an icon above text and an icon beside text. drawLabel makes that choice from the face's
 * size and hands the parts to drawGlyph and drawFittedText. The latter also draws the signs and
 * letters inside glyphs, and it writes in whatever pen the caller has set. drawGlyph saves and
 * restores the painter, while the other two leave their pen or font changes behind.
 */
#include "LabelDrawing.h"

#include "GuiForDrawing.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdint>
#include <map>

namespace coursegen {

namespace {

// In pixels; the stretch below is a percentage of the font's normal width.
constexpr int kSmallestLetters = 7;
constexpr int kNarrowestStretch = 55;
constexpr int kTallFace = 40;   // from this height the glyph stands above the text
constexpr int kTextMinWidth = 18;

// Signs of controls every program draws alike.
const std::map<std::string, QString>& knownSigns()
{
    static const std::map<std::string, QString> signs {
        {"关闭", QString::fromUtf8("×")},   {"最小化", QString::fromUtf8("—")}, {"最大化", QString::fromUtf8("□")},
        {"还原", QString::fromUtf8("❐")},   {"帮助", "?"},                       {"撤消", QString::fromUtf8("↶")},
        {"恢复", QString::fromUtf8("↷")},   {"保存", QString::fromUtf8("▣")},   {"上移", QString::fromUtf8("▲")},
        {"颜色", QString::fromUtf8("▼")},   {"开始", QString::fromUtf8("❖")},
    };
    return signs;
}

// The standard colours a palette cell is named by: a cell too small for its name shows the colour itself.
const std::map<std::string, QColor>& namedColours()
{
    static const std::map<std::string, QColor> colours {
        {"深红", QColor(192, 0, 0)},   {"红色", QColor(255, 0, 0)},    {"橙色", QColor(255, 192, 0)},
        {"黄色", QColor(255, 255, 0)}, {"浅绿", QColor(146, 208, 80)}, {"绿色", QColor(0, 176, 80)},
        {"浅蓝", QColor(0, 176, 240)}, {"蓝色", QColor(0, 112, 192)},  {"深蓝", QColor(0, 32, 96)},
        {"紫色", QColor(112, 48, 160)},
    };
    return colours;
}

// An FNV-1a hash of the label's bytes picks the hue, so a label has the same tint in each run.
// Saturation and value are fixed, which leaves the white letter on top readable at any hue.
QColor tintOf(const std::string& label)
{
    std::uint32_t hash = 2166136261u;
    for (char c : label)
        hash = (hash ^ std::uint8_t(c)) * 16777619u;
    return QColor::fromHsv(int(hash % 360), 120, 190);
}

}  // namespace

void drawFittedText(QPainter& painter, const QRect& rect, const QString& text, int maxPixels, Qt::Alignment align)
{
    if (text.isEmpty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    QFont font(kFontFamily);
    // With maxPixels 12, a rectangle 20 high starts at 12 and one 8 high at 7, not 6. The upper
    // bound is raised to the smallest size as well, because std::clamp needs its bounds in order
    // when maxPixels is below 7.
    int pixels = std::clamp(std::min(maxPixels, rect.height() - 2), kSmallestLetters, std::max(maxPixels, kSmallestLetters));
    const auto width = [&](int size, int stretch) {
        font.setPixelSize(size);
        font.setStretch(stretch);
        return QFontMetrics(font).horizontalAdvance(text);
    };
    // Shrinking stops at 9 pixels; beyond that the letters are narrowed instead.
    while (pixels > kSmallestLetters + 2 && width(pixels, 100) > rect.width())
        --pixels;
    int stretch = 100;
    const int full = width(pixels, 100);
    // Text 100 wide in a 70 wide rectangle gets stretch 70. Text 200 wide would need 35, is held
    // at 55 and still overflows.
    if (full > rect.width())
        stretch = std::max(kNarrowestStretch, rect.width() * 100 / std::max(full, 1));
    // Called for its effect on the captured font, which the measuring above left at stretch 100.
    width(pixels, stretch);
    painter.setFont(font);
    painter.drawText(rect, int(align) | Qt::TextSingleLine, text);
}

void drawGlyph(QPainter& painter, const QRect& rect, const std::string& label)
{
    if (rect.width() < 6 || rect.height() < 6)
        return;
    const int side = std::min(rect.width(), rect.height());
    const QRect box(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const auto sign = knownSigns().find(label);
    if (sign != knownSigns().end()) {
        drawFittedText(painter, box, sign->second, side);
    } else {
        painter.setPen(tintOf(label).darker(150));
        painter.setBrush(tintOf(label));
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), side / 5.0, side / 5.0);
        painter.setPen(Qt::white);
        drawFittedText(painter, box, QString::fromStdString(label).left(1), side * 2 / 3);
    }
    painter.restore();
}

void drawLabel(QPainter& painter, const QRect& face, const Label* label, const QColor& ink)
{
    if (!label)
        return;
    const QString text = QString::fromStdString(label->text);
    painter.setPen(ink);
    const QRect inner = face.adjusted(2, 1, -2, -1);
    // A palette colour's name is replaced by a swatch only on a face narrower than 40 pixels; a
    // wider one goes on to show its name.
    if (const auto colour = namedColours().find(label->text); colour != namedColours().end() && face.width() < kTallFace) {
        painter.fillRect(inner, colour->second);
        return;
    }
    if (!label->glyph) {
        drawFittedText(painter, inner, text, 12);
        return;
    }
    // An inner face 20 by 20 falls short of 18 + 20 and shows its icon alone; at 60 by 20 there is
    // room for text too.
    if (inner.width() < kTextMinWidth + inner.height() && face.height() < kTallFace) {
        drawGlyph(painter, inner, label->text);  // a small square button: its icon alone
        return;
    }
    // The icon goes on top while the width is under two and a half times the height: a face 60 by
    // 66 qualifies, one 200 by 66 gets its icon at the left.
    if (face.height() >= kTallFace && face.width() * 2 < face.height() * 5) {
        const int side = std::min(24, inner.height() / 2);
        drawGlyph(painter, QRect(inner.center().x() - side / 2, inner.top() + 2, side, side), label->text);
        painter.setPen(ink);
        drawFittedText(painter, QRect(inner.left(), inner.top() + side + 4, inner.width(), inner.bottom() - inner.top() - side - 4),
                       text, 12, Qt::AlignHCenter | Qt::AlignTop);
        return;
    }
    const int side = std::min(face.height() >= kTallFace ? 24 : 16, inner.height());
    drawGlyph(painter, QRect(inner.left(), inner.center().y() - side / 2, side, side), label->text);
    painter.setPen(ink);
    drawFittedText(painter, QRect(inner.left() + side + 3, inner.top(), inner.width() - side - 3, inner.height()), text, 12,
                   Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace coursegen
