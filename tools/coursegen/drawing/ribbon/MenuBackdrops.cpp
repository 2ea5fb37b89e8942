#include "MenuBackdrops.h"

#include "CommandIcons.h"
#include "LabelDrawing.h"
#include "RibbonPictures.h"

#include <QPen>

#include <algorithm>
#include <array>

namespace coursegen {

namespace {

using ribbon::kHeadingInk;
using ribbon::kHeadingTint;
const QColor kRule = ribbon::kHeadingRule;
const QColor kDocumentInk(30, 50, 90);

constexpr int kHeadingHeight = ribbon::kMenuHeadingHeight;
constexpr int kLargeIcon = 32;

// Documents a learner's machine might have opened lately: titles of the course's own slides.
constexpr std::array<const char*, 6> kRecentDocuments {"新产品发布计划", "财务管理案例", "审计学概论",
                                                       "质量管理循环", "第二章 审计", "年度工作总结"};

void drawBoldWords(QPainter& painter, const QRect& box, const QString& words, int pixels)
{
    TextSetting setting = setText(box, words, pixels, Qt::AlignLeft | Qt::AlignVCenter, 1);
    setting.font.setBold(true);
    drawText(painter, setting);
}

}  // namespace

void drawMenuHeading(QPainter& painter, const QRect& band, const QString& words)
{
    painter.save();
    painter.fillRect(band, kHeadingTint);
    painter.fillRect(QRect(band.left(), band.bottom(), band.width(), 1), kRule);
    painter.setPen(kHeadingInk);
    drawBoldWords(painter, band.adjusted(6, 0, -4, 0), words, 13);
    painter.restore();
}

void drawSectionHeadings(QPainter& painter, int width, std::span<const GallerySection> sections)
{
    for (const GallerySection& section : sections)
        drawMenuHeading(painter, ribbon::menuHeadingBand(section.top, width), QString::fromUtf8(section.heading));
}

bool isSectionHeading(const Label& label)
{
    return !label.glyph && (label.text == kThemeColoursHeading || label.text == kStandardColoursHeading);
}

// The band's place within the picture matches the background's: the picture stands one pixel right of the
// background's band and ends where the band does, on the row above the section.
void drawHeadingPicture(QPainter& painter, QSize size, const Label& label)
{
    const int top = std::max(0, size.height() - kHeadingHeight);
    drawMenuHeading(painter, QRect(-1, top, size.width() + 2, size.height() - top), QString::fromStdString(label.text));
}

void drawRecentDocuments(QPainter& painter, const QRect& area)
{
    painter.save();
    const QRect heading(area.left() + 4, area.top() + 4, area.width() - 8, 24);
    painter.setPen(kHeadingInk);
    drawBoldWords(painter, heading.adjusted(4, 0, 0, 0), QString::fromUtf8("最近使用的文档"), 13);
    painter.fillRect(QRect(heading.left(), heading.bottom() + 2, heading.width(), 1), kRule);
    painter.setPen(kDocumentInk);
    constexpr int kRowHeight = 24;
    int top = heading.bottom() + 8;
    for (std::size_t i = 0; i < kRecentDocuments.size() && top + kRowHeight <= area.bottom(); ++i, top += kRowHeight) {
        const QRect row(heading.left() + 4, top, heading.width() - 4, kRowHeight);
        drawFittedText(painter, QRect(row.left(), top, 16, kRowHeight), QString::number(i + 1), 13,
                       Qt::AlignLeft | Qt::AlignVCenter);
        drawFittedText(painter, row.adjusted(20, 0, 0, 0), QString::fromUtf8(kRecentDocuments[i]), 13,
                       Qt::AlignLeft | Qt::AlignVCenter);
    }
    painter.restore();
}

bool drawTallMenuEntry(QPainter& painter, const QRect& face, const Label& label, const QColor& ink)
{
    const bool aRow = face.width() * 2 >= face.height() * 5;
    if (!aRow || face.height() < kLargeIcon + 6 || iconOf(label).empty())
        return false;
    const QRect icon(face.left() + 4, face.top() + (face.height() - kLargeIcon) / 2, kLargeIcon, kLargeIcon);
    const QRect words(icon.right() + 8, face.top() + 1, face.right() - icon.right() - 10, face.height() - 2);
    const TextSetting text = setText(words, QString::fromStdString(label.text), 14, Qt::AlignLeft | Qt::AlignVCenter, 2);
    if (!text.whole)
        return false;
    drawGlyph(painter, icon, label.text);
    painter.setPen(ink);
    drawText(painter, text);
    return true;
}

}  // namespace coursegen
