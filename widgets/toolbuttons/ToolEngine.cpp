#include "ToolEngine.h"

#include "FrameMgr.h"
#include "Globals.h"
#include "NamedPanels.h"

#include <cstring>

namespace tools {

namespace {

CButtonST::Slot clickOf(const ToolView& view, Click click)
{
    return click == Click::ItemHover ? view.itemHover : view.closeAll;
}

CButtonST::Slot hoverOf(const ToolView& view, Hover hover)
{
    switch (hover) {
    case Hover::ItemHover:
        return view.itemHover;
    case Hover::SubmenuItemHover:
        return view.submenuItemHover;
    case Hover::SubSubmenuItemHover:
        return view.subSubmenuItemHover;
    }
    return nullptr;
}

void buildBar(const ToolView& view, const ToolSpec& spec, CBkDialog* parent, int x, int y)
{
    auto* bar = new CBkDialog(parent);  // in the question's window list from here on
    *view.bar = bar;
    bar->Create(CBkDialog::IDD_CHILD_PANEL, parent);
    bar->ShowWindow(SW_SHOW);
    bar->SetBackground(widgets::SharedImage(spec.barBg), TRUE, TRUE, CPoint(0, 0));
    bar->FitToBackground();
    bar->SetWindowPos(HWND_TOP, x, y, 0, 0, widgets::kMoveOnly);
    // Side by side: each button stands where the one before it ends, as wide as its own picture.
    int dx = 0;
    std::size_t next = 0;
    for (const widgets::ItemPlace& place : widgets::Expand(spec.barButtons)) {
        if (next >= view.barButtons.size())
            break;
        widgets::ItemPlace at = place;
        at.x = spec.barButtons.x + dx;
        CButtonST* button = widgets::NewItem(bar, at);
        view.barButtons[next++] = button;
        dx += button->m_sizeIn.cx;
    }
}

// Each panel's opener (a bar button or an item of the panel above it) gets its toggle and reopen.
void installOpeners(const ToolView& view, const ToolSpec& spec, const char* parentNn)
{
    for (const ToolPanel& row : spec.panels) {
        const bool fromBar = row.parent == nullptr;
        if (fromBar != (parentNn == nullptr) || (!fromBar && !widgets::SameName(row.parent, parentNn)))
            continue;
        const int i = widgets::IndexOfPanel(view, row.nn);
        std::span<CButtonST*> openers = view.barButtons;
        if (!fromBar) {
            const int p = widgets::IndexOfPanel(view, parentNn);
            if (p < 0)
                continue;
            openers = view.items[std::size_t(p)];
        }
        const std::size_t k = std::size_t(row.opener - 1);
        if (i < 0 || row.opener < 1 || k >= openers.size() || !openers[k])
            continue;
        // A bar button toggles its drop-down; an entry opens its panel on a click as on a rest of the pointer.
        openers[k]->m_pfnOnClick = fromBar ? view.toggle[std::size_t(i)] : view.reopen[std::size_t(i)];
        openers[k]->m_pfnOnHover = view.reopen[std::size_t(i)];
    }
}

// Shows the panel and, first, the panels above it down from its drop-down.
void showChain(const ToolView& view, const ToolSpec& spec, const ToolPanel& row)
{
    if (row.parent)
        if (const ToolPanel* above = widgets::RowNamed(spec.panels, row.parent))
            showChain(view, spec, *above);
    widgets::Show(widgets::PanelNamed(view, row.nn));
}

}  // namespace

void ToolView::add(const char* nn, CBkDialog** panel, std::span<CButtonST*> buttons, Slot click, Slot hover)
{
    const int added = widgets::AddPanel(*this, nn, panel, buttons);
    if (added < 0)
        return;
    const auto i = std::size_t(added);
    toggle[i] = click;
    reopen[i] = hover;
}

void Construct(const ToolView& view, const ToolSpec& spec, CBkDialog* parent, int x, int y)
{
    if (g_pCurTM)
        g_pCurTM->RegisterOwned(view.self);
    *view.parent = parent;
    *view.open = 0;
    *view.x = x;
    *view.y = y;
    buildBar(view, spec, parent, x, y);
    installOpeners(view, spec, nullptr);
    for (const ToolPanel& row : spec.panels)
        if (row.parent == nullptr)
            BuildPanel(view, spec, row.nn);
}

void BuildPanel(const ToolView& view, const ToolSpec& spec, const char* nn)
{
    const ToolPanel* row = widgets::RowNamed(spec.panels, nn);
    const int index = widgets::IndexOfPanel(view, nn);
    if (!row || index < 0)
        return;
    CBkDialog* parent = *view.parent;
    CBkDialog* panel = widgets::NewPanel(parent, CBkDialog::IDD_CHILD_PANEL, row->bg);
    *view.panels[std::size_t(index)] = panel;
    // Nothing moves now: the panel reaches its point when the frame's attached windows are next moved.
    if (parent)
        parent->AttachChildAbsolute(panel, *view.x + row->dx, *view.y + row->dy);
    std::span<CButtonST*> items = view.items[std::size_t(index)];
    std::size_t next = 0;
    for (const widgets::Seg& seg : row->segs) {
        for (const widgets::ItemPlace& place : widgets::Expand(seg)) {
            if (next >= items.size())
                break;
            CButtonST* item = widgets::NewItem(panel, place);
            items[next++] = item;
            panel->m_arChildren.push_back(item);
            item->m_pfnOnClick = clickOf(view, row->click);
            item->m_pfnOnHover = hoverOf(view, row->hover);
        }
    }
    for (const ToolPanel& deeper : spec.panels)
        if (widgets::SameName(deeper.parent, nn))
            BuildPanel(view, spec, deeper.nn);
    installOpeners(view, spec, nn);
}

void HideLevel(const ToolView& view, const ToolSpec& spec, int level)
{
    for (const ToolPanel& row : spec.panels)
        if (row.level == level)
            widgets::Hide(widgets::PanelNamed(view, row.nn));
}

void CloseDropDown(const ToolView& view, const ToolSpec& spec)
{
    HideLevel(view, spec, 3);
    HideLevel(view, spec, 2);
    HideLevel(view, spec, 1);
}

void Toggle(const ToolView& view, const ToolSpec& spec, const char* nn)
{
    // The flag is tested before anything is hidden: a click on an open tool closes it.
    if (*view.open == 0) {
        *view.open = 1;
        widgets::Show(widgets::PanelNamed(view, nn));
    } else {
        *view.open = 0;
        CloseDropDown(view, spec);
    }
}

void Reopen(const ToolView& view, const ToolSpec& spec, const char* nn)
{
    CloseDropDown(view, spec);
    if (*view.open == 1)
        if (const ToolPanel* row = widgets::RowNamed(spec.panels, nn))
            showChain(view, spec, *row);
}

}  // namespace tools
