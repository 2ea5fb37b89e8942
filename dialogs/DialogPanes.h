#pragma once
// The parts of dialogs that show what a choice will make: the SmartArt dialog's small picture before each
// category of its list and its pane beside the gallery that shows the chosen layout large, its name and what
// it is for; the preview of a page where the header and footer dialog shows the parts it puts on it.
#include "DialogArt.h"
#include "ScreenPainter.h"

#include <QPainter>
#include <QRect>

#include <string>

namespace dialogs {

// The category's picture ("流程", "层次结构"…) in the rectangle; false for words that name no category.
bool drawSmartArtCategory(QPainter& painter, const DialogArt& art, const QRect& rect, const std::string& category);

// The pane at `pane`: the layout's picture over its name in bold and a line or two on what it shows; blank
// while no layout is chosen (an empty name).
void drawSmartArtPreview(ScreenPainter& screen, const DialogArt& art, const QRect& pane, const std::string& layout);

// What the pane says a layout is for: its own words where it has them, else its family's.
std::string smartArtDescription(const std::string& layout);

// The preview "pagepreview L,T,R,B [parts=date,footer,number,header] [upright]": a page (a slide, or a notes
// page upright) whose places for the parts are outlined, the parts the dialog puts on it filled in.
void drawPagePreview(ScreenPainter& screen, const QRect& rect, const std::string& parts, bool upright);

}  // namespace dialogs
