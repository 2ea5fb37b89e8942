#pragma once
// Whether a dialog window keeps what it shows from frame to frame, as the program's dialogs do. A window is
// the dialog of a frame's "screen window" line or a task pane the slide shows; it is the same window on two
// frames when it stands at the same place under the same title, whatever frames lie between. Everything it
// shows on one frame (a control, a caption, a heading, a text, a control or button the class lays in it)
// shows again on the next frame that shows the window, unless that frame says what went ("remove KIND X,Y",
// "page L,T,R,B": Scene.h). A thing shows again when the later frame has a thing of the same words, or one
// at the same place (a caption and the box it names, a drawn box and the class's control in it). Nor does a
// button join the window's row of buttons on a later frame (the class's laid on its step alone beside 取消),
// nor a box to tick or a radio button join the window, unless that frame turns a page where it stands.
#include "FrameSurvey.h"
#include "QuestionSource.h"
#include "Scene.h"

#include <optional>
#include <string>
#include <vector>

namespace coursegen {

// A control or an image button the class lays on a frame, by the kind of statement that draws its like
// ("field", "check", "radio", "button", "control"); or "panel", a component's face that shows there (a tool
// button, an open menu), which may go as a pick closes it.
struct LiveThing {
    std::string kind;
    CRect rect;
};

// One problem "frame K: …" for each thing a window lost, and each button or box it gained, without a statement
// saying so; `scenes` and `live` hold one entry a frame of the source.
std::vector<std::string> checkDialogContinuity(const QuestionSource& source, const std::vector<Scene>& scenes,
                                               const std::vector<std::vector<LiveThing>>& live);

// One problem "frame K: …" for each dialog window that stands alone on its frame though the window it was
// opened from comes back when it closes: the window beneath stays on the screen while its child is open
// ("screen child", QuestionSource.h).
std::vector<std::string> checkChildWindows(const QuestionSource& source);

// One problem "frame K: …" for each drop-down box a frame states under a colour's caption (颜色(C)：,
// 字体颜色：, …) without the colour it holds: a colour box shows its colour, black until one is picked, as
// the class's colour button drawn there on another frame does ("field … COLOUR drop swatch", Scene.h).
std::vector<std::string> checkColourBoxes(const QuestionSource& source, const std::vector<Scene>& scenes);

// The colour a colour box of the frame's window holds at `place` ("field … COLOUR swatch", a colour button
// "button … swatch=COLOUR", or a colour box
// the place lies in); nothing when no colour box stands there.
std::optional<std::string> colourHeldAt(const Scene& scene, const CRect& place);

// One problem "frame K: …" for each one-line edit box the class lays whose starting value does not show whole:
// a box narrower than its text scrolls to the text's end, so a size reads "36厘米" for "5.36厘米"; and for each
// edit box too small in its own font to show whole what the step types into it.
std::vector<std::string> checkValueBoxes(const std::vector<FrameSurvey>& surveys);

// One problem "frame K: …" for each "typed" statement whose rectangle is not that of an edit box the class
// lays on that frame (the words it holds as it opens) or on the frame before (the words typed into it): the
// words would jump as the box opens or closes.
std::vector<std::string> checkTypedWords(const QuestionSource& source, const std::vector<FrameSurvey>& surveys);

}  // namespace coursegen
