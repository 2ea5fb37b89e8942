#pragma once
// The marks the program sets on what the learner selected on a slide, drawn by this one hand wherever the
// course shows a slide being edited:
//   - a shape, picture, clip, word art, equation, text box or placeholder selected as a whole: eight sizing
//     handles (round at the corners, square at the sides' middles) and the green rotation handle above the
//     middle of its top; a box of text (text box, placeholder, word art) its thin frame as well;
//   - the same object with its text being edited: the frame dashed, the handles as before;
//   - a table, a chart or a SmartArt graphic, however selected: its frame with grips at the corners and the
//     sides' middles and no rotation handle, as the program turns none of them; the graphic holding a
//     selected shape of its own shows that frame round the shape's handles;
//   - a selected part of an object (a chart's axis, legend or bars): small handles of its own, no rotation;
//   - a picture in crop mode: the black crop marks instead of handles;
//   - a comment's marker: a frame round it, for it is not sized;
//   - a line or a connector: a handle at each end (its box's top left and bottom right), a connector's yellow
//     diamond at its bend, and no rotation handle.
// An object nothing selects carries no outline of any of these.
#include "Scene.h"

#include <QRect>

class QPainter;

namespace coursegen {

enum class SelectionMark { Handles, FramedHandles, EditedText, GraphicFrame, Part, Crop, Marker, LineEnds };

// The mark the program gives the statement's object selected as `how`.
SelectionMark selectionMarkOf(const SceneStatement& s, Selecting how);

// The mark round `r` (the object's box where it is drawn), turned with the object by `degrees` about the
// box's centre.
void drawSelectionMark(QPainter& painter, const QRect& r, SelectionMark mark, int degrees = 0);

}  // namespace coursegen
