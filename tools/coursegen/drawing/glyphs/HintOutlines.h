#pragma once
// What a frame's screenshot shows where (the painter's record, ScreenPainter.h), and the check of the red
// outlines the hint draws round the places a step takes against it: an outline frames its item whole and
// leaves every word readable, holding it wholly or standing clear of it.
#include "WinTypes.h"

#include <QRect>
#include <QString>

#include <cstddef>
#include <string>
#include <vector>

namespace coursegen {

// What the screenshot shows at a place.
struct DrawnThing {
    QRect rect;
    std::string what;
    bool backdrop { false };  // the slide or a window's face: counts only for areas that mean "anywhere on it"
    std::string name {};      // what the program's tip names it on hover; empty: no tip
};

// Words the screenshot shows: where their ink stands, and what they read.
struct DrawnWords {
    QRect ink;
    QString words;
    std::size_t thingsBefore { 0 };  // how many things were drawn before them: a window drawn later hides them
};

// Whether a window drawn from the thing numbered `from` on stands over a point: what lay there is hidden.
bool hiddenByWindow(const std::vector<DrawnThing>& drawn, std::size_t from, const QPoint& point);

// The pixels a rectangle of the frame script or the class covers (its right and bottom edges outside).
QRect qrectOf(const CRect& r);
// The rectangle of the frame script or the class whose pixels `r` covers.
CRect crectOf(const QRect& r);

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
