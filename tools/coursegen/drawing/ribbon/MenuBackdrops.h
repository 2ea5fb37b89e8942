#pragma once
// What a menu's background shows around its entries, which are pictures of their own laid over it: a
// heading row (the quick-access drop-down's), the headings of a gallery's sections in the gaps between
// them (the shapes gallery's), the Office menu's list of recent documents; and a menu entry whose row is
// tall enough for the icon set's large picture, as the Office menu's entries are.
//
//     drawMenuHeading(painter, QRect(2, 2, 180, 24), "自定义快速访问工具栏");
//     drawSectionHeadings(painter, 240, {{24, "线条"}, {66, "矩形"}});
#include "Labels.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>

#include <span>
#include <string>

namespace coursegen {

// A heading band across a menu: a tinted row with its words at the left, in bold.
void drawMenuHeading(QPainter& painter, const QRect& band, const QString& words);

// A section of a gallery: the top of its first row of cells and its heading.
struct GallerySection {
    int top;
    const char* heading;
};
// Each section's heading in the gap above its first row, across the gallery's width.
void drawSectionHeadings(QPainter& painter, int width, std::span<const GallerySection> sections);

// A colour palette's sections.
inline constexpr const char* kThemeColoursHeading = "主题颜色";
inline constexpr const char* kStandardColoursHeading = "标准色";
// A picture of the menu that stands where a section's heading is (a palette's "主题颜色" above its theme
// colours): the heading band along its foot, as the menu's background draws it beside the picture.
bool isSectionHeading(const Label& label);
void drawHeadingPicture(QPainter& painter, QSize size, const Label& label);

// The Office menu's right-hand part: its heading and a few documents opened lately, numbered.
void drawRecentDocuments(QPainter& painter, const QRect& area);

// An entry of the quick-access drop-down naming a command the bar starts with (`picture`: its store key),
// which the drop-down ticks; and the tick, in the entry's column before its words.
bool startsOnQuickAccessBar(const std::string& picture);
void drawMenuTick(QPainter& painter, const QRect& entry);
// The line the program sets under the name of an entry of the Office button's sub-menus, telling what it
// does (`picture`: its store key); null for any other picture.
const char* menuEntryNote(const std::string& picture);
// A menu entry whose row holds the icon set's large picture: the picture in a column of its own and the
// words beside it, with `note` under them in lines of their own where given; false (nothing drawn) for a face
// that is no row (a button sets its picture above its words), a row too low, or a label without a command's
// picture.
bool drawTallMenuEntry(QPainter& painter, const QRect& face, const Label& label, const QColor& ink, const char* note = nullptr);

}  // namespace coursegen
