#pragma once
// The parts of a frame's survey read off the live question (see FrameSurvey.h and LiveStage::survey).
#include "FrameSurvey.h"
#include "Manifest.h"

#include <optional>
#include <vector>

class CMenu_PPT07Main;
class CQuestion;
class CWnd;

namespace coursegen {

// The places the frame's judges and openers watch, in frame table order; `spots` are the frame script's
// hot spots, `frameWindow` the frame's window (for the rectangles of judged controls).
std::vector<JudgedPlace> judgedPlaces(const kit::Manifest& manifest, int frame, const std::vector<CRect>& spots,
                                      const CWnd* frameWindow);

// The image buttons the frame's judges watch that show pictures of the store, in frame table order.
std::vector<JudgedPicture> judgedPictures(const kit::Manifest& manifest, int frame);

// Where the image buttons the frame's judges watch stand on the frame's window.
std::vector<CRect> judgedButtons(const kit::Manifest& manifest, int frame, const CWnd& frameWindow);

// Where the controls stand whose state the judges of the step's first way read (typed into, chosen, ticked,
// moved): the step changes them.
std::vector<CRect> controlsTheStepSets(const kit::Manifest& manifest, int frame, const CWnd& frameWindow);

// The edit boxes of the frame's window whose words the judges of the step's first way read, each with the
// first text they accept.
std::vector<TypedBox> typedBoxes(const kit::Manifest& manifest, int frame, const CWnd& frameWindow);

// The controls laid on the frame's window, and the rectangles of its image buttons and panels (`liveFaces`)
// and of its image buttons alone (`liveButtons`).
std::vector<LiveControl> liveControls(const CWnd& frame, std::vector<CRect>& liveFaces, std::vector<CRect>& liveButtons);

// The controls, image buttons and panels laid on the frame's window and shown, as liveControls lists them.
std::vector<const CWnd*> laidWindows(const CWnd& frame);

// The image buttons laid on the frame's window that show pictures of their own, with their stems.
std::vector<LaidButton> laidButtons(const CWnd& frame);

struct RibbonOnFrame {
    CRect band;  // frame coordinates
    int context { 0 };  // the presentation ribbon's construction context; -1: the spreadsheet's ribbon
    bool tabAndBodyAgree { true };
    RibbonTab marked;  // the tab its tab row marks
    std::vector<RibbonItemShown> items;  // the items its shown body holds
};
// The ribbon the frame shows now, if one stands on it (the question's own, or the one given).
std::optional<RibbonOnFrame> ribbonOn(const CWnd& frame, const CMenu_PPT07Main* given = nullptr);

// The tab button the learner leaves the ribbon on after the frame's step, when it is not the tab in view: the
// tab holding the item the step's first way judges, unless an item the step accepts lies on the tab in view
// or none lies on a tab (the Office button and the quick-access arrow open menus and are no tab). Null: the
// tab in view stays.
const CWnd* tabTheStepLeaves(const CQuestion& question, int frame);

// The tab of the presentation ribbon whose button the frame's step judges (the step opens it), or none.
RibbonTab tabTheStepOpens(const CQuestion& question, int frame);

}  // namespace coursegen
