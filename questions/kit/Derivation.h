#pragma once
// Ways through a question derived from its manifest: for a judge of the frame now shown, the actions of a
// learner that satisfy it, placed where the live windows stand (a judged item at its button's centre once
// the menus above it are open, a list entry by the keys that move to it, a drag between its areas); a
// point of the frame that no judged place covers; and the frames a judge leads to. Actions are written in
// the question sources' grammar, in the frame's client coordinates.
#include "Manifest.h"

#include <optional>
#include <string>
#include <vector>

class CQuestion;
class CWnd;

namespace kit {

// The next actions toward the judge on the question's current frame. When a menu must open first, only
// its opener comes back: derive again once it is open. Empty, with the reason in `gap`, when the manifest
// does not tell how the judge is satisfied.
std::vector<std::string> actionsToward(const CQuestion& question, const Satisfier& judge, std::string& gap);

// Every place of the current frame a judge or an opener watches, in the frame's client coordinates: hot
// spots, areas, the ends of drags and bands, the triggers of menus, and the judged controls and opener
// buttons (a judged item in a closed menu by the shown button that opens the way to it).
std::vector<CRect> judgedPlaces(const CQuestion& question);
// The places of the current frame's judges that take the learner on (to the next frame or a later one), as
// above; not a way back (a cancel), nor a menu's opener, nor a radio button a condition wants clear (the
// pick of another in its group clears it).
std::vector<CRect> forwardPlaces(const CQuestion& question);

// The actions that make the control hold `text`: a click into it, what it holds taken away from both sides
// of the caret, then the text.
std::vector<std::string> typingInto(const CWnd& control, const std::string& text);

// A point of the current frame off every judged place, trigger and window; none when the frame has none.
std::optional<CPoint> freePoint(const CQuestion& question);

// The frame the judge of `frame` shows once it has recorded (the last frame stays).
int landingOf(const Satisfier& judge, int frame, int frameCount);

// The judges to settle, as (frame, index among the frame's judges), from frame 1 to `target`: the fewest,
// lower methods first. Empty when no chain of judges leads there (or the target is frame 1).
std::vector<std::pair<int, std::size_t>> pathTo(const Manifest& manifest, int target, int frameCount);
// The same from frame `from` on, never by way of frame 1.
std::vector<std::pair<int, std::size_t>> pathFrom(const Manifest& manifest, int from, int target, int frameCount);

// The manifest as a frame table: one row per judge (frame, what satisfies it with every condition, method,
// where it leads), then one per menu opening; Markdown. The head says once how to read every table.
std::string frameTable(const CQuestion& question);
extern const char* const kFrameTableHead;

}  // namespace kit
