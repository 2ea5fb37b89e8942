#pragma once
// The pictures of the simulated context menus, tool buttons and Start menu, drawn from the widgets' own
// tables (WidgetPictures.cpp tells how each looks).
#include "LabelDrawing.h"
#include "Labels.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <string>
#include <utility>
#include <vector>

namespace coursegen {

// Every panel background and every item's normal and hover faces of the widgets' pictures under its store
// name, added to `pictures`; false with the reason in `error` where an entry has neither label nor icon.
bool drawWidgetPictures(const LabelTable& labels, std::vector<std::pair<std::string, QImage>>& pictures,
                        std::string& error);

// A context menu as the widgets' menus look: its panel, and an entry's face (lit: under the pointer) or a whole
// entry with its command's icon in the menu's icon column and its words, a ▶ at its end where it opens a
// sub-menu. A screenshot showing a menu no class lays draws it with these, so it looks like every live one.
// The icon column: a tinted strip down the menu's left, its edge a line the words begin after, so that every
// entry's icon stands in it and none over its words. Entries stand `kMenuEntryInset` inside their panel.
inline constexpr int kMenuEntryInset = 2;
inline constexpr int kMenuIconColumnLine = kMenuColumn - 1;  // from an entry's left edge
inline const QColor kMenuIconColumn(233, 238, 238);
inline const QColor kMenuIconColumnEdge(197, 197, 197);
void drawMenuIconColumn(QPainter& painter, int left, int top, int height);
void drawMenuPanel(QPainter& painter, const QRect& panel);
void drawMenuEntryFace(QPainter& painter, const QRect& row, bool lit, bool iconColumn = true);
void drawMenuEntry(QPainter& painter, const QRect& row, const std::string& words, bool lit, bool opensSubmenu);

// The Start button as the Start menu lays it on the task bar: every desktop the course draws shows the same.
QImage startButtonPicture(const LabelTable& labels);

}  // namespace coursegen
