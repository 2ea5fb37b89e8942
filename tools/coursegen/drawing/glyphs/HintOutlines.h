#pragma once
// The check of the red outlines the hint draws round the places a step takes against what a frame's
// screenshot shows where (the painter's record, DrawnThings.h): an outline frames its item whole and leaves
// every word readable, holding it wholly or standing clear of it.
#include "DrawnThings.h"
#include "ScreenPainter.h"
#include "WinTypes.h"

#include <QRect>
#include <QString>

#include <cstddef>
#include <string>
#include <vector>

namespace coursegen {

using dialogs::DrawnThing;
using dialogs::DrawnWords;
using dialogs::ScreenPainter;
using dialogs::crectOf;
using dialogs::qrectOf;

// Whether a window drawn from the thing numbered `from` on stands over a point: what lay there is hidden.
bool hiddenByWindow(const std::vector<DrawnThing>& drawn, std::size_t from, const QPoint& point);

// Whether words (their ink) meet the stroke of a hint's outline (its rectangle, as the frame script and the
// hint give it) or stand within 2 px of it without standing inside it.
bool outlineCutsWords(const QRect& outline, const QRect& ink);

// Where outlines (frame coordinates, as the frame script and the hint give them) take a list row, thumbnail,
// cell or icon but do not surround it whole.
std::vector<std::string> outlinesCuttingItems(const std::vector<CRect>& outlines, const std::vector<DrawnThing>& drawn);
// Where outlines cut words. What a window drawn later stands over (a dialog over the slide pane) is hidden, and
// so neither taken nor cut.
std::vector<std::string> outlinesCuttingWords(const std::vector<CRect>& outlines, const std::vector<DrawnWords>& words,
                                              const std::vector<DrawnThing>& drawn);

}  // namespace coursegen
