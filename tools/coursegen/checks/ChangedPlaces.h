#pragma once
// Where one frame's screenshot differs from another's: the places a frame shows what its step changed (and
// the finish frame what the question changed since the first), which the finish panel and the stage's bar
// keep off. Changes close together make one place; the frame script carries them as "RESULT_n".
#include "WinTypes.h"

#include <QImage>

#include <string>
#include <vector>

namespace coursegen {

// The places where `after` differs from `before` within `within` (two images of one size), each the
// bounding box of changes no farther apart than a few pixels, at most `most` of them (the nearest merged).
std::vector<CRect> changedPlaces(const QImage& before, const QImage& after, const CRect& within, std::size_t most = 16);

// The places within `window` of `screen` that show something to read (its title bar, texts and controls):
// where it differs from the window's face, its commonest colour, the window's edge left out; as above.
std::vector<CRect> readPlaces(const QImage& screen, const CRect& window, std::size_t most = 48);
// As readPlaces, each large place (a list, a pane of fields) read as what it holds on its own face, its
// border left out: the empty part of a list is nothing to read.
std::vector<CRect> finerReadPlaces(const QImage& screen, const CRect& window);
// The places a program window's head gives to read: its title bar with its tab row (one strip, down to its
// band `band`: the shown tab's panel, whose background picture has the stem `background`) and each group of that
// band holding a place among `needed` (what this step or a later one presses there); a group no step needs is
// nothing the learner looks for, and the bar may stand over it. `width` is the screen's; where the band's groups
// are not known, the whole head down to `bodyTop` is one place. A place a dialog among `windows` stands over is
// read on the dialog instead, and left out.
std::vector<CRect> headReadPlaces(const std::string& background, const CRect& band, int width, int bodyTop,
                                  const std::vector<CRect>& windows, const std::vector<CRect>& needed);

// The finish frame's changes `finish` as an earlier frame shows them: none that fills most of the `screen`
// (the last frame another screen: a show, the desktop), and none the frame's dialogs `windows` hide, most of
// it lying beneath them.
std::vector<CRect> resultsInView(const std::vector<CRect>& finish, const CSize& screen, const std::vector<CRect>& windows);

// The places within `box` of `screen` that show something on its face (a slide's words, pictures and shapes on
// its background), as above.
std::vector<CRect> contentPlaces(const QImage& screen, const CRect& box, std::size_t most = 48);
// As contentPlaces, each place read apart as finerReadPlaces reads a dialog's: a block of lines as its lines, a
// row of thumbnails as each thumbnail and its number; a large place (a shape, a picture, a block) is listed
// whole as well.
std::vector<CRect> finerContentPlaces(const QImage& screen, const CRect& box);

// The frame script's line `key`_k for frame k's places; empty for none.
std::string placesLine(const std::string& key, int frame, const std::vector<CRect>& places);

}  // namespace coursegen
