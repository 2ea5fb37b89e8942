#include "PopupEngine.h"
#include "SubmenuPlace.h"

#include "FrameMgr.h"
#include "Globals.h"
#include "NamedPanels.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <string>

namespace popups {

namespace {

// How far a sub-menu lies over the panel that opens it.
constexpr int kSubmenuOverlap = 3;

// Frame client point to the coordinates the panel is placed in: the screen for a top-level panel.
CPoint placeFor(const PopupView& view, UINT tmpl, CPoint client)
{
    if (tmpl == CBkDialog::IDD_POPUP_PANEL && *view.parent && (*view.parent)->GetSafeHwnd())
        (*view.parent)->ClientToScreen(&client);
    return client;
}

void moveTo(CBkDialog* panel, CPoint at)
{
    if (panel && panel->GetSafeHwnd())
        panel->SetWindowPos(HWND_TOP, at.x, at.y, 0, 0, widgets::kMoveOnly);
}

// How far `panel`, whose top would stand y below the frame's top, rises to end on what shows of the frame.
int riseToFit(const PopupView& view, CBkDialog* panel, int y)
{
    CBkDialog* parent = *view.parent;
    if (!panel || !panel->GetSafeHwnd() || !parent || !parent->GetSafeHwnd())
        return 0;
    CRect own;
    panel->GetWindowRect(&own);
    return CBkDialog::RiseToFit(y, own.Height(), parent->VisibleClientBottom());
}

// The right edge of what shows of the frame the menu stands over, in its client coordinates; none without a
// frame.
int visibleRight(const PopupView& view)
{
    CBkDialog* parent = *view.parent;
    return parent && parent->GetSafeHwnd() ? parent->VisibleClientRight() : std::numeric_limits<int>::max() / 2;
}

// The callbacks an item of the panel starts with.
void setDefaults(const PopupView& view, const PopupSpec& spec, const PopupPanel& row, CButtonST* item)
{
    item->m_pfnOnClick = view.closeAll;
    if (!row.hover)
        return;
    switch (LevelOf(row)) {
    case 1:
        // Only a menu with submenus has anything to hide when a plain item is hovered.
        if (spec.panels.size() > 1)
            item->m_pfnOnHover = view.itemHover;
        break;
    case 2:
        item->m_pfnOnHover = view.submenuItemHover;
        break;
    default:
        break;
    }
}

// Creates the panel's items into its array. The array is as long as the panel's item count, so nothing is
// ever written past it, whatever the table says.
void buildItems(const PopupView& view, const PopupSpec& spec, const PopupPanel& row, int index)
{
    CBkDialog* panel = *view.panels[std::size_t(index)];
    std::span<CButtonST*> items = view.items[std::size_t(index)];
    std::vector<widgets::ItemPlace> places;
    for (const widgets::Seg& seg : row.segs)
        for (widgets::ItemPlace& place : widgets::Expand(seg))
            places.push_back(std::move(place));
    places.resize(std::min(places.size(), items.size()));
    widgets::PrepareItemPictures(places);
    std::size_t next = 0;
    for (const widgets::ItemPlace& place : places) {
        CButtonST* item = widgets::NewItem(panel, place);
        items[next++] = item;
        if (row.children)
            panel->m_arChildren.push_back(item);
        setDefaults(view, spec, row, item);
    }
}

// Gives the openers of the panels that `parentNn` opens their callbacks.
void installOpeners(const PopupView& view, const PopupSpec& spec, const char* parentNn, int level)
{
    const int parentIndex = widgets::IndexOfPanel(view, parentNn);
    if (parentIndex < 0)
        return;
    std::span<CButtonST*> items = view.items[std::size_t(parentIndex)];
    for (const PopupPanel& row : spec.panels) {
        if (LevelOf(row) != level || !widgets::SameName(row.parent, level == 3 ? parentNn : ""))
            continue;
        const int i = widgets::IndexOfPanel(view, row.nn);
        const std::size_t k = std::size_t(row.opener - 1);
        if (i < 0 || row.opener < 1 || k >= items.size() || !items[k])
            continue;
        items[k]->m_pfnOnClick = view.openClick[std::size_t(i)];
        items[k]->m_pfnOnHover = view.openHover[std::size_t(i)];
    }
}

void buildPanel(const PopupView& view, const PopupSpec& spec, const PopupPanel& row)
{
    const int index = widgets::IndexOfPanel(view, row.nn);
    if (index < 0)
        return;
    CBkDialog* parent = *view.parent;
    CBkDialog* panel = widgets::NewPanel(parent, row.tmpl, row.bg);
    *view.panels[std::size_t(index)] = panel;
    if (row.attached && parent) {
        const int x = *view.x + row.ax, y = *view.y + row.ay;
        // A child panel takes a point of the frame's client area, a top-level one an offset from the
        // frame's screen corner: each is attached in its own coordinates.
        if (row.tmpl == CBkDialog::IDD_POPUP_PANEL)
            parent->AttachChild(panel, x, y);
        else
            parent->AttachChildAbsolute(panel, x, y);
    }
    buildItems(view, spec, row, index);
    if (row.attached && parent && row.tmpl == CBkDialog::IDD_POPUP_PANEL)
        parent->MoveAttached();
}

}  // namespace

CPoint SubmenuCorner(const PopupPanel& row, int mainTop, const CRect& opener)
{
    return CPoint(opener.right - kSubmenuOverlap, mainTop + row.offset);
}

CPoint SubmenuTurned(CPoint corner, const CRect& opener, int width, int right)
{
    const int leftwards = opener.left + kSubmenuOverlap - width;
    if (corner.x + width <= right || leftwards < 0)
        return corner;
    return CPoint(leftwards, corner.y);
}

int LevelOf(const PopupPanel& panel)
{
    if (!panel.nn || !*panel.nn)
        return 1;
    return panel.parent && *panel.parent ? 3 : 2;
}

void PopupView::add(const char* nn, CBkDialog** panel, std::span<CButtonST*> buttons, Slot hover, Slot click)
{
    const int added = widgets::AddPanel(*this, nn, panel, buttons);
    if (added < 0)
        return;
    const auto i = std::size_t(added);
    openHover[i] = hover;
    openClick[i] = click;
}

void Construct(const PopupView& view, const PopupSpec& spec, CBkDialog* parent, int x, int y)
{
    if (g_pCurTM)
        g_pCurTM->RegisterOwned(view.self);
    *view.parent = parent;
    *view.x = x;
    *view.y = y;
    if (spec.panels.empty())
        return;
    const PopupPanel& main = spec.panels.front();
    buildPanel(view, spec, main);
    moveTo(*view.panels[0], placeFor(view, main.tmpl, CPoint(x, y)));
    installOpeners(view, spec, "", 2);
    for (const PopupPanel& row : spec.panels)
        if (LevelOf(row) == 2)
            BuildSubmenu(view, spec, row.nn);
}

void BuildSubmenu(const PopupView& view, const PopupSpec& spec, const char* nn)
{
    const PopupPanel* row = widgets::RowNamed(spec.panels, nn);
    if (!row || LevelOf(*row) == 1)
        return;
    buildPanel(view, spec, *row);
    if (LevelOf(*row) != 2)
        return;
    for (const PopupPanel& deeper : spec.panels)
        if (LevelOf(deeper) == 3 && widgets::SameName(deeper.parent, nn))
            buildPanel(view, spec, deeper);
    installOpeners(view, spec, nn, 3);
}

void ShowAt(const PopupView& view, const PopupSpec& spec, int x, int y)
{
    *view.x = x;
    *view.y = y;
    CBkDialog* main = *view.panels[0];
    if (!main || spec.panels.empty())
        return;
    moveTo(main, placeFor(view, spec.panels.front().tmpl, CPoint(x, y)));
    CRect rect;
    main->GetWindowRect(&rect);
    const CRect mainRect(x, y, x + rect.Width(), y + rect.Height());
    // The second levels first: a third one opens beside the second level that holds its opener.
    std::map<std::string, CRect> natural;
    for (const int level : {2, 3})
        for (const PopupPanel& row : spec.panels) {
            if (LevelOf(row) != level)
                continue;
            CBkDialog* panel = widgets::PanelNamed(view, row.nn);
            const auto opener = natural.find(level == 3 ? row.parent : "");
            const CRect& openerRect = level == 2 ? mainRect : opener != natural.end() ? opener->second : mainRect;
            CRect own(0, 0, 0, 0);
            if (panel && panel->GetSafeHwnd())
                panel->GetWindowRect(&own);
            const CPoint corner = SubmenuTurned(SubmenuCorner(row, y, openerRect), openerRect, own.Width(), visibleRight(view));
            natural[row.nn] = CRect(corner.x, corner.y, corner.x + own.Width(), corner.y + own.Height());
            // A sub-menu that would run past the frame's foot stands higher (the opener placed the main panel).
            moveTo(panel, placeFor(view, row.tmpl, CPoint(corner.x, corner.y - riseToFit(view, panel, corner.y))));
        }
    widgets::Show(main);
}

void HideLevel(const PopupView& view, const PopupSpec& spec, int level)
{
    if (level == 2 && spec.hideSubmenusHidesMain)
        widgets::Hide(*view.panels[0]);
    for (const PopupPanel& row : spec.panels)
        if (LevelOf(row) == level)
            widgets::Hide(widgets::PanelNamed(view, row.nn));
}

void Open(const PopupView& view, const PopupSpec& spec, const char* nn)
{
    const PopupPanel* row = widgets::RowNamed(spec.panels, nn);
    if (!row)
        return;
    HideLevel(view, spec, 2);
    if (LevelOf(*row) == 3) {
        HideLevel(view, spec, 3);
        widgets::Show(widgets::PanelNamed(view, row->parent));
    }
    widgets::Show(widgets::PanelNamed(view, nn));
}

}  // namespace popups
