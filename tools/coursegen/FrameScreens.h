#pragma once
// A frame's screenshot: a window of the simulated program as the learner sees it before acting — its title
// bar and ribbon (the Home tab, drawn from the ribbon's tables and the label table; a frame that builds a
// live ribbon lays it over this one), the slide pane, the slide with its placeholders, a status bar with the
// step's instruction — or the desktop, a slide show or a dialog window over the program. Each hot spot is
// drawn as the thing its label names; none is outlined, so the screen does not give the answer away.
#include "Labels.h"
#include "QuestionSource.h"

#include <QImage>

namespace coursegen {

// A frame's screen is this wide and high; the instruction bar runs along its foot from kInstructionBarTop, so
// whatever a frame shows for the learner to read or click stays above it.
inline constexpr int kFrameScreenWidth = 1024;
inline constexpr int kFrameScreenHeight = 600;
inline constexpr int kInstructionBarTop = 566;

QImage frameScreen(const QuestionSource& source, int frame, const LabelTable& labels);

}  // namespace coursegen
