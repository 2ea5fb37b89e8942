#pragma once
// The words the presentation ribbon's menus show on their backgrounds, placed by the ribbon's own tables
// (MenuBackdrops.h draws them): the Office menu's recent documents beside its entries, the quick-access
// drop-down's heading above them, the shapes gallery's section headings in the gaps between its rows.
#include <QPainter>
#include <QSize>

#include <string>

namespace coursegen {

// Draws what the background picture of that name shows besides its entries; nothing for other pictures.
// False with a message when the ribbon's tables and the words drawn here no longer agree.
bool drawRibbonBackdrop(QPainter& painter, const std::string& picture, QSize size, std::string& error);

}  // namespace coursegen
