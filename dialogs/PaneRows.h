#pragma once
// A docked task pane's list as rowsShown (DialogDefinitions.h) gives it: its white box and each row an entry,
// with the selected one's arrow, an animation's or clipboard item's icon, an object's eye or a found clip's
// picture. The course build draws a frame's pane with it, the program a pane the learner changed, alike.
#include "SceneStatement.h"
#include "ScreenPainter.h"

#include <QColor>
#include <QRect>

#include <functional>
#include <string>

namespace dialogs {

// A docked pane's face, under its title bar.
inline const QColor kPaneFace(234, 240, 250);

// A found clip's picture in `inner` ("photo", "movie", "sound" or a clip art's subject `name`).
using ClipDrawing = std::function<void(ScreenPainter& screen, const QRect& inner, const std::string& kind, const std::string& name)>;

void drawPaneListBox(ScreenPainter& screen, const QRect& r);
// One row ("entry L,T,R,B WORDS [selected] [arrow] [icon=KIND] [eye=on|off] [picture=KIND] [px=N] [bold]").
void drawPaneEntry(ScreenPainter& screen, const SceneStatement& entry, const ClipDrawing& clip);

}  // namespace dialogs
