#pragma once
// What the exercise bar and the exam bar share as windows: once the stage layout has put the bar at its
// place, the bar keeps out of the learner's way on every frame (BarPlacement.h). It watches the screen and
// moves aside when its place would cover a judged place of the frame, the frame's hint box, or a pop-up
// opened since the frame appeared, and comes back when the place is free again; where it can, it keeps off
// what the step changed too (on the last frame, the result and the finish panel). A place the learner drags
// it to, wholly on the screen, becomes its place from then on: on the frame it was dropped on it stays there
// over whatever that frame shows; a later frame's judged places, or a pop-up opened after the drop, move it
// aside again.
//
// Where the screen leaves a band of its own beside the stage or below it, the bar stands docked there
// instead, laid out as a column or as a strip: the requirement in a large box, the buttons in a grid. Docked,
// it covers nothing of the stage, so it stays where it is on every frame and cannot be dragged away.
#include "CDialog.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace platform {
class WindowsWatch;
}
class CFont;

// How a bar stands: floating over the stage's edge, or docked in a band beside the stage (a column) or below
// it (a strip).
enum class BarDock { Floating, Column, Strip };

// The docked bars' outer sizes, frame and caption included: a column's width and a strip's height.
constexpr int kBarColumnWidth = 256;
constexpr int kBarStripHeight = 158;

// A control's cell in a docked bar's grid of buttons: its row, its first column and how many it spans.
struct DockedCell {
    int id;
    int row;
    int column;
    int span { 1 };
};
struct DockedGrid {
    int columns;
    std::span<const DockedCell> cells;
};

class CStageBar : public CDialog {
public:
    CStageBar(UINT nIDTemplate, CWnd* pParent);
    ~CStageBar() override;

    // The stage layout's place for the bar beside the stage at `stage`; from now on the bar keeps out of the way,
    // near the stage.
    void SetHome(CPoint home, const CRect& stage);
    // Puts the bar where it belongs now; done by itself whenever windows are shown, hidden or moved.
    void KeepOutOfTheWay();
    // Stands the bar docked over `place` (screen coordinates, frame included), laid out as `dock` asks; it
    // stays there. Floating leaves the bar as it is.
    void Dock(BarDock dock, const CRect& place);
    BarDock Docking() const { return m_dock; }

    // Both bars show the requirement in this control.
    static constexpr int kRequirementBox = 1111;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;
    // The bar's buttons in the grid of a docked layout.
    virtual DockedGrid dockedGrid(BarDock dock) const = 0;

private:
    // The question's panels shown since its current frame appeared (or since the bar was dropped on it): its
    // menus, drop-downs and sub-menus.
    std::vector<CRect> openPopups();
    // The current question's frame: its serial and frame number; none without a question.
    static std::optional<std::pair<std::uint64_t, int>> currentFrame();
    // The learner let go of the bar after dragging it by its caption.
    void takeDraggedPlace();

    std::optional<CPoint> m_home;
    CRect m_stage;
    std::optional<CPoint> m_placed;  // where the bar last put itself
    std::optional<std::pair<std::uint64_t, int>> m_droppedOn;  // the frame the learner last dropped the bar on
    std::unique_ptr<platform::WindowsWatch> m_watch;
    // The frame whose steady panels are known (question serial and frame number) and those panels.
    std::uint64_t m_seenQuestion { 0 };
    int m_seenFrame { 0 };
    std::set<HWND> m_steadyPanels;
    BarDock m_dock { BarDock::Floating };
    std::unique_ptr<CFont> m_requirementFont;  // the docked layouts' larger words
};
