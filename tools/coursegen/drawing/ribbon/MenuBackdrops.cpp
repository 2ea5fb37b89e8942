/*
 * Paints the parts of a menu that are not ordinary entries: heading bands, the list of recent
 * documents, the tick of a quick-access command and tall entries with a large icon and a note. The
 * functions keep no state; they work on the caller's painter from constant tables of titles, stems
 * and notes. Headings of a background and of a picture laid over it both go through
 * drawMenuHeading, so that the two match. Two lookups, startsOnQuickAccessBar and menuEntryNote,
 * tell from a picture's name whether it gets a tick or a note.
 */
#include "MenuBackdrops.h"

#include "CommandIcons.h"
#include "LabelDrawing.h"
#include "RibbonPictures.h"

#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace coursegen {

namespace {

using ribbon::kHeadingInk;
using ribbon::kHeadingTint;
const QColor kRule = ribbon::kHeadingRule;
const QColor kDocumentInk(30, 50, 90);

constexpr int kHeadingHeight = ribbon::kMenuHeadingHeight;
// Side of the square icon. drawTallMenuEntry takes only rows at least 6 higher, that is 38.
constexpr int kLargeIcon = 32;

// Documents a learner's machine might have opened lately: titles of the course's own slides.
constexpr std::array<const char*, 6> kRecentDocuments {"新产品发布计划", "财务管理案例", "审计学概论",
                                                       "质量管理循环", "第二章 审计", "年度工作总结"};

const QColor kNoteInk(90, 90, 90);
const QColor kTickInk(40, 40, 40);

// The quick-access drop-down's entries of the commands the bar starts with (保存, 撤消, 恢复).
const std::string_view kOnQuickAccessBar[] {"btn_09_03", "btn_09_08", "btn_09_09"};

// What each entry of the Office button's sub-menus does, in the lines the program sets under its name.
struct EntryNote {
    const char* stem;
    const char* note;
};
// Stems stand here without folder or look; menuEntryNote checks the folder, as the same numbers
// may occur in another one.
const EntryNote kOfficeSubmenuNotes[] {
    {"btn_08_04_01", "以默认的文件格式保存演示文稿。"},
    {"btn_08_04_02", "保存为一打开就以幻灯片放映方式显示的演示文稿。"},
    {"btn_08_04_03", "保存一份可在早期版本中完整打开的演示文稿副本。"},
    {"btn_08_04_04", "了解可用来保存为 PDF、XPS 等其他格式的加载项。"},
    {"btn_08_04_05", "打开\"另存为\"对话框，从所有可用的文件类型中选择。"},
    {"btn_08_05_01", "打印前选择打印机、份数及其他打印选项。"},
    {"btn_08_05_02", "不做任何更改，直接用默认打印机打印演示文稿。"},
    {"btn_08_05_03", "打印前先在屏幕上预览各页并进行更改。"},
    {"btn_08_06_01", "查看并编辑演示文稿的标题、作者、关键词等属性。"},
    {"btn_08_06_02", "查找演示文稿中隐藏的数据和个人信息。"},
    {"btn_08_06_03", "为演示文稿加密，以增强其安全性。"},
    {"btn_08_06_04", "添加不可见的数字签名，以确保演示文稿的完整性。"},
    {"btn_08_06_05", "告诉读者演示文稿已是最终版本，并将其设为只读。"},
    {"btn_08_06_06", "查找早期版本不支持的功能。"},
    {"btn_08_07_01", "将演示文稿的副本作为附件用电子邮件发送。"},
    {"btn_08_07_02", "通过 Internet 传真服务发送演示文稿。"},
    {"btn_08_08_01", "将演示文稿及其所需的文件复制到文件夹或 CD 中，以便在其他计算机上放映。"},
    {"btn_08_08_02", "将幻灯片发布到幻灯片库或网站上，以便重复使用。"},
    {"btn_08_08_03", "在文字处理程序中打开幻灯片和备注，作为讲义编辑。"},
};

// Sets no pen, so the caller has to choose the ink first.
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
    // Painted after the tint, which would cover it. QRect::bottom() is the last row inside the
    // band: for QRect(2, 2, 180, 24) the rule lies on row 25.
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
    // The text must equal a heading as a whole, and a label marked as a glyph is refused even
    // then.
    return !label.glyph && (label.text == kThemeColoursHeading || label.text == kStandardColoursHeading);
}

// The band's place within the picture matches the background's: the picture stands one pixel right of the
// background's band and ends where the band does, on the row above the section.
void drawHeadingPicture(QPainter& painter, QSize size, const Label& label)
{
    // A picture lower than the heading gets a band over its full height instead of a negative top.
    // The band starts at -1 and drawMenuHeading insets the words by 6, so they begin at x 5 of the
    // picture.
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
    // For an area starting at 0 the heading covers rows 4 to 27, its rule lies on 29 and the first
    // document starts at 35.
    int top = heading.bottom() + 8;
    // Stops before a row that would run past the area. In an area 100 high, bottom() is 99: rows
    // at 35 and 59 fit, the one at 83 would need 107, so two documents are listed.
    for (std::size_t i = 0; i < kRecentDocuments.size() && top + kRowHeight <= area.bottom(); ++i, top += kRowHeight) {
        const QRect row(heading.left() + 4, top, heading.width() - 4, kRowHeight);
        // The number has a column 16 wide and the title starts at 20, so the titles line up
        // whatever the digit's width.
        drawFittedText(painter, QRect(row.left(), top, 16, kRowHeight), QString::number(i + 1), 13,
                       Qt::AlignLeft | Qt::AlignVCenter);
        drawFittedText(painter, row.adjusted(20, 0, 0, 0), QString::fromUtf8(kRecentDocuments[i]), 13,
                       Qt::AlignLeft | Qt::AlignVCenter);
    }
    painter.restore();
}

bool startsOnQuickAccessBar(const std::string& picture)
{
    const auto [folder, stem] = pictureStem(picture);
    return QString::fromStdString(folder).compare(QStringLiteral("menu_PPT07main"), Qt::CaseInsensitive) == 0 &&
           std::ranges::find(kOnQuickAccessBar, stem) != std::end(kOnQuickAccessBar);
}

void drawMenuTick(QPainter& painter, const QRect& entry)
{
    // A 12 by 12 box centred on the entry's height. For an entry at 0, 0 that is 22 high,
    // center().y() is 10, the box starts at (5, 4) and the tick runs through (6, 10), (9, 13) and
    // (15, 6).
    const QRect mark(entry.left() + 5, entry.center().y() - 6, 12, 12);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kTickInk, 2));
    painter.drawPolyline(QPolygon({mark.topLeft() + QPoint(1, 6), mark.topLeft() + QPoint(4, 9), mark.topLeft() + QPoint(10, 2)}));
    painter.restore();
}

const char* menuEntryNote(const std::string& picture)
{
    const auto [folder, stem] = pictureStem(picture);
    if (QString::fromStdString(folder).compare(QStringLiteral("menu_PPT07main"), Qt::CaseInsensitive) != 0)
        return nullptr;
    // Named apart from the binding: a lambda may not capture a structured binding before clang 16.
    const QString stemText = QString::fromStdString(stem);
    const auto found = std::ranges::find_if(kOfficeSubmenuNotes, [&](const EntryNote& entry) {
        return stemText.compare(QString::fromUtf8(entry.stem), Qt::CaseInsensitive) == 0;
    });
    // The note is a string literal of the table, so the pointer stays valid and the caller must
    // not free it.
    return found == std::end(kOfficeSubmenuNotes) ? nullptr : found->note;
}

// Measures first and draws only once the words are known to fit, so that false leaves the face
// untouched for the caller to draw another way.
bool drawTallMenuEntry(QPainter& painter, const QRect& face, const Label& label, const QColor& ink, const char* note)
{
    // At least 2.5 times as wide as high, reckoned in whole numbers: 200 by 80 just passes (400
    // against 400), 190 by 80 does not.
    const bool aRow = face.width() * 2 >= face.height() * 5;
    if (!aRow || face.height() < kLargeIcon + 6 || iconOf(label).empty())
        return false;
    const QRect icon(face.left() + 4, face.top() + (face.height() - kLargeIcon) / 2, kLargeIcon, kLargeIcon);
    // In a face 200 wide starting at 0 the icon ends at x 35 and the words run from 43 to 196.
    const QRect words(icon.right() + 8, face.top() + 1, face.right() - icon.right() - 10, face.height() - 2);
    if (note) {
        // The name in bold on the first line, what the entry does in the lines under it.
        constexpr int kNameHeight = 20;
        // The bottom is moved so that the box is 20 high whatever the row's height: h - 2 + (22 -
        // h).
        TextSetting name = setText(words.adjusted(0, 2, 0, kNameHeight + 2 - words.height()), QString::fromStdString(label.text), 14,
                                   Qt::AlignLeft | Qt::AlignVCenter, 1);
        name.font.setBold(true);
        const TextSetting lines = setText(words.adjusted(0, kNameHeight + 2, 0, 0), QString::fromUtf8(note), 12,
                                          Qt::AlignLeft | Qt::AlignTop, 2);
        // Both texts must fit before either is drawn; otherwise the note is dropped and the name
        // alone is tried below, on a face still empty.
        if (name.whole && lines.whole) {
            drawGlyph(painter, icon, label.text);
            painter.setPen(ink);
            drawText(painter, name);
            painter.setPen(kNoteInk);
            drawText(painter, lines);
            return true;
        }
    }
    // Without a note the name has the full height and may take two lines.
    const TextSetting text = setText(words, QString::fromStdString(label.text), 14, Qt::AlignLeft | Qt::AlignVCenter, 2);
    if (!text.whole)
        return false;
    drawGlyph(painter, icon, label.text);
    // The pen is not restored here, so it stays changed for the caller.
    painter.setPen(ink);
    drawText(painter, text);
    return true;
}

}  // namespace coursegen
