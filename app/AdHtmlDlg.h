#pragma once
// A small borderless panel beside or below a stage that alternates, on its own timer, between showing the
// next advert page and staying hidden. It shows web servers' pages only: no bridge into the program, no
// local files (see HtmlView's remote pages).
#include "DHtmlDialog.h"
#include "WinTypes.h"

#include <optional>

class CAdHtmlDlg : public CDHtmlDialog {
public:
    // Dialog templates share one table for the whole program, where 130 is the runtime's pop-up panel.
    enum { IDD = 131 };

    CAdHtmlDlg(CWnd* pParent, int nFlag);
    ~CAdHtmlDlg() override;

    // The timer's handler: the next phase, shown with the next page or hidden.
    void RotateAdvert(UINT_PTR nIDEvent);

    int m_nFlag { 0 };    // non-zero: flat scroll bars; every panel of the program is made with 0
    int m_nTick { 0 };    // timer ticks so far
    int m_nSide { 0 };    // adverts::Side
    BOOL m_bExam { FALSE };

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR nIDEvent) override;
};

namespace adverts {

// Where a stage start puts the panels; a side without a rectangle gets none.
struct PanelPlaces {
    std::optional<CRect> left {};
    std::optional<CRect> right {};
    std::optional<CRect> bottom {};
};

// The main window's three panel members, made by the first stage start that places their side and kept
// until a removal.
struct PanelMembers {
    CAdHtmlDlg*& left;
    CAdHtmlDlg*& right;
    CAdHtmlDlg*& bottom;
};

// At a stage start, for each place in the order left, right, bottom: the panel of that side (made when
// the main window has none, owned by `owner`) is moved there, shown, hidden at once, marked with its side
// (and as an exam panel on an exam stage) and its timer set to the first delay.
void PlacePanels(CWnd* owner, PanelMembers panels, const PanelPlaces& places, bool exam);
// At a stage end through its bar: the bottom, the right and the left panel, when present, stop, go and
// their members clear.
void RemovePanels(PanelMembers panels);

}  // namespace adverts
