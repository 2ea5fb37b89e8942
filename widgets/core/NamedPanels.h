#pragma once
// Panels of a widget are known by their two-digit names ("01", "12"): one lookup of a name in a widget's
// built panels and in its table rows, for every widget family.
#include <cstddef>
#include <cstring>
#include <iterator>
#include <span>

class CBkDialog;
class CButtonST;

namespace widgets {

// Two panel names are the same text; a missing name reads as the empty one (a main panel has no parent).
inline bool SameName(const char* a, const char* b)
{
    return std::strcmp(a ? a : "", b ? b : "") == 0;
}

// The index of the panel named `nn` among a view's built panels (its `names`, `count`), or -1.
template <class View>
int IndexOfPanel(const View& view, const char* nn)
{
    for (int i = 0; i < view.count; ++i)
        if (SameName(view.names[std::size_t(i)], nn))
            return i;
    return -1;
}

// The panel window named `nn`, or null when it is not built.
template <class View>
CBkDialog* PanelNamed(const View& view, const char* nn)
{
    const int i = IndexOfPanel(view, nn);
    return i < 0 ? nullptr : *view.panels[std::size_t(i)];
}

// Enters a built panel, its name and its items in a view's lists (`kMaxPanels` long); the index it takes, or
// -1 when the lists are full and the panel is left out.
template <class View>
int AddPanel(View& view, const char* nn, CBkDialog** panel, std::span<CButtonST*> buttons)
{
    if (view.count >= View::kMaxPanels)
        return -1;
    const auto i = std::size_t(view.count++);
    view.names[i] = nn;
    view.panels[i] = panel;
    view.items[i] = buttons;
    return int(i);
}

// The table row named `nn`, or null.
template <class Rows>
auto RowNamed(const Rows& rows, const char* nn) -> decltype(&*std::begin(rows))
{
    for (const auto& row : rows)
        if (SameName(row.nn, nn))
            return &row;
    return nullptr;
}

}  // namespace widgets
