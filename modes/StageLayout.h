#pragma once
// Where an exercise or exam stage, its control bar and the advert panels stand on a screen of any size:
// a 1024 x 600 stage (800 wide for other modules), centred when at least 240 pixels are left over. Where the
// screen leaves a band beside the stage as wide as the bar laid out as a column, the bar stands docked there
// (the stage moves to the screen's left edge when that makes the band); else, where it leaves a band below
// the stage as tall as the bar laid out as a strip, the bar stands there. Only where neither fits does the bar
// float: beside the stage's right edge, moved left over the stage as far as it takes to lie wholly on the
// screen, with its bottom on row 600. Adverts take what is left.
#include "StageBar.h"
#include "WinTypes.h"

#include <optional>

class CStageBar;
class CWnd;
class CStudioWindow;

struct StageLayout {
    CRect stage;
    CPoint bar;  // top-left corner of the floating bar, which keeps its size
    BarDock dock { BarDock::Floating };
    CRect dockedBar;  // the docked bar's window, frame included
    std::optional<CRect> leftPanel;
    std::optional<CRect> rightPanel;
    std::optional<CRect> bottomPanel;
};

struct StageScreen {
    int cx { 0 };
    int cy { 0 };
    int moduleId { 32 };
    CSize barSize;
    int adSidePages { 0 };
    int adBottomPages { 0 };
};

int StageWidth(int moduleId);
// The room the widest stage takes from the screen's top edge down: its width, and its margin and height.
CSize WidestStageExtent();
StageLayout ComputeStageLayout(const StageScreen& screen);

// Puts the bar (topmost, shown; docked, or floating and from then on keeping out of the learner's way) and
// the stage (shown alone among the main window's pages) in place for the
// current screen, then the advert panels the configuration and the screen allow (exam panels on an exam
// stage), each hidden until its first showing.
StageLayout ApplyStageLayout(CStudioWindow& main, CWnd& stage, CStageBar& bar, bool examStage = false);
// The advert panels of a stage start where `layout` leaves room.
void PlaceStageAdverts(CStudioWindow& main, const StageLayout& layout, bool examStage);
// A stage left through its bar: the bottom, the right and the left panel go.
void RemoveStageAdverts(CStudioWindow& main);
