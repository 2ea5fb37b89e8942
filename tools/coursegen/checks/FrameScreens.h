#pragma once
// A frame's screenshot: the simulated program in the state the step finds it and nothing else — its title
// bar and ribbon (the tab the learner last chose, as the class's own ribbon looked on an earlier frame; the
// Home tab before any), the slide pane, the slide with what earlier steps made on it, panes and views, the
// status bar; or the desktop, a slide show, the spreadsheet; and a dialog window over it with its items and
// the boxes of the controls the class lays there. No instruction and no word that names a place: what a
// step asks for is told by the hint lines. Everything is drawn where the class judges it (FrameSurvey.h);
// what does not show, or shows words too small or cut, is a problem of the frame.
#include "FrameSurvey.h"
#include "Labels.h"
#include "QuestionSource.h"
#include "RibbonStates.h"
#include "Scene.h"
#include "HintOutlines.h"

#include <QImage>

#include <optional>
#include <string>
#include <vector>

namespace coursegen {

// The ribbon a frame without a ribbon of its own shows: as an earlier frame's ribbon looked (band in frame
// coordinates; context: the presentation ribbon's construction context, -1 the spreadsheet's); a null
// picture: the Home tab.
struct StaticRibbon {
    QImage picture;
    CRect band;
    int context { 0 };
    int tab { 1 };  // the tab its tab row marks
    std::vector<RibbonItemShown> items {};  // the items its body shows
};

// A problem beginning so is recorded for the maintainer (screen-check.txt, the question's listing) and does
// not fail the course: a fault a source cannot mend, such as a hint outline round a class's own place.
inline constexpr const char* kNotePrefix = "note: ";

// An area of the screenshot the program names in its tip on hover (frame coordinates).
struct NamedArea {
    CRect rect;
    std::string name;
    bool operator==(const NamedArea&) const = default;
};

struct FrameScreen {
    QImage image;
    std::vector<std::string> problems;
    std::vector<NamedArea> named;  // the drawn things with a name, but where the frame's dialog lies over them
};

// The lines "NAMED_n=l,t,r,b,NAME;…" the runtime reads the frame's named areas from.
std::string namedAreasLine(int frame, const std::vector<NamedArea>& areas);

// `states`: what the ribbon's boxes and check boxes hold on the frame, drawn over a ribbon the screenshot
// carries; `drawnDialog`: where the frame's dialog window is drawn (drawnDialogs), else grown clear of what
// the frame alone holds; `beneath`: the screen a child dialog of the frame opened from, which stays under it.
FrameScreen frameScreen(const QuestionSource& source, int frame, const Scene& scene, const FrameSurvey& survey,
                        const StaticRibbon& ribbon, const LabelTable& labels, const RibbonStates& states,
                        const std::optional<QRect>& drawnDialog = std::nullopt, const QImage* beneath = nullptr);

// Where each frame's dialog window is drawn (none where the frame shows no dialog): its stated place grown
// upwards until its title bar lies above everything it holds, on every frame that shows the same dialog.
std::vector<std::optional<QRect>> drawnDialogs(const QuestionSource& source, const std::vector<Scene>& scenes,
                                               const std::vector<FrameSurvey>& surveys);

// The title bar's words for a document ("工作总结.pptx"): its name and the program's, as the bar reads them.
QString titleFor(const std::string& document);

// The problems of a drawn frame: a judged place below the ribbon with nothing drawn over it, or taken for a
// drawn item whose edges it does not keep; a check box or radio button of the class without its caption
// beside it.
std::vector<std::string> checkJudgedPlaces(const FrameSurvey& survey, const std::vector<DrawnThing>& drawn,
                                           int ribbonBottom);
// Words of a dialog or pane standing on a box to fill in, or within a hair of its edge, as a caption or a
// check box's words laid against the edit or drop-down box beside them: the learner reads the two as one.
// `boxes`: the class's edit and drop-down boxes besides the boxes the screenshot draws.
std::vector<std::string> checkWordsClearOfBoxes(const std::vector<DrawnThing>& drawn, const std::vector<DrawnWords>& words,
                                                const std::vector<LiveControl>& controls, int ribbonBottom);
// A one-line box of a dialog or pane (an edit, a drop-down box, a number's or a colour's box), drawn or laid
// live by the class, whose face is not as tall as every other's (platform::look::kBoxHeight): two looks of
// one box side by side.
std::vector<std::string> checkBoxHeights(const std::vector<DrawnThing>& drawn, const std::vector<LiveControl>& controls);
// Selected words lit where the screenshot shows no words.
std::vector<std::string> checkSelectedText(const std::vector<DrawnThing>& drawn, const std::vector<DrawnWords>& words);
// A thing the program names in its tip on hover (a gallery's cell) that also prints that name on itself:
// the program shows the picture alone.
std::vector<std::string> checkNamesLeftToTips(const std::vector<DrawnThing>& drawn, const std::vector<DrawnWords>& words);

}  // namespace coursegen
