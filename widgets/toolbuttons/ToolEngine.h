#pragma once
// The drop-down tool buttons of the simulated dialogs and panes: a bar with one button (five in the clip
// organizer's) laid on a frame, a drop-down of image items that the button opens and closes, and in two
// classes further panels opened from drop-down items. One open flag covers every panel of a tool. Every
// class is a table (ToolSpec) and a class whose named members are generated from a list macro and handed
// to this engine as a ToolView.
//
// "Toggle P": closed → open and show P only; open → closed and every panel hidden. "Reopen P": every panel
// hidden, then, while open, P's chain from its drop-down down to P shown again. A bar button's click toggles
// its drop-down; an entry that opens a panel reopens it on a click as on a rest of the pointer. Every
// callback and hide operation acts on the object the class's getter yields, nothing when it yields null.
#include "Layout.h"
#include "PanelKit.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "InstanceGetter.h"
#include "Object.h"

#include <array>
#include <span>

namespace tools {

enum class Click : std::uint8_t { CloseAll, ItemHover };
enum class Hover : std::uint8_t { ItemHover, SubmenuItemHover, SubSubmenuItemHover };

struct ToolPanel {
    const char* nn { "00" };
    const char* parent { nullptr };  // null: opened by bar button `opener`; else by item `opener` of that panel
    int opener { 1 };
    int level { 1 };                 // 1 drop-down, 2 second level, 3 third level
    const char* bg { nullptr };
    int dx { 0 };                    // attached at the bar's (x + dx, y + dy) of the frame
    int dy { 0 };
    Click click { Click::CloseAll };
    Hover hover { Hover::ItemHover };
    int w { 0 };
    std::array<widgets::Seg, 2> segs {};
};

struct ToolSpec {
    const char* name;
    const char* barBg;
    widgets::Seg barButtons;  // a Single at (0, 0), or a Row of buttons side by side
    std::span<const ToolPanel> panels;
};

struct ToolView {
    static constexpr int kMaxPanels = 8;
    using Slot = CButtonST::Slot;

    CObject* self { nullptr };
    int* open { nullptr };
    int* x { nullptr };
    int* y { nullptr };
    CBkDialog** parent { nullptr };
    CBkDialog** bar { nullptr };
    std::span<CButtonST*> barButtons;
    int count { 0 };
    std::array<const char*, kMaxPanels> names {};
    std::array<CBkDialog**, kMaxPanels> panels {};
    std::array<std::span<CButtonST*>, kMaxPanels> items {};
    std::array<Slot, kMaxPanels> toggle {};
    std::array<Slot, kMaxPanels> reopen {};
    Slot closeAll;
    Slot itemHover;
    Slot submenuItemHover;
    Slot subSubmenuItemHover;

    void add(const char* nn, CBkDialog** panel, std::span<CButtonST*> buttons, Slot click, Slot hover);
};

void Construct(const ToolView& view, const ToolSpec& spec, CBkDialog* parent, int x, int y);
// Builds panel nn and the panels its items open. Not idempotent: a second call makes new windows.
void BuildPanel(const ToolView& view, const ToolSpec& spec, const char* nn);
void HideLevel(const ToolView& view, const ToolSpec& spec, int level);
void CloseDropDown(const ToolView& view, const ToolSpec& spec);
void Toggle(const ToolView& view, const ToolSpec& spec, const char* nn);
void Reopen(const ToolView& view, const ToolSpec& spec, const char* nn);

}  // namespace tools

// --- generated named API ----------------------------------------------------------------------------------
// A class's panels are a list macro `LIST(P, X)` of `P(X, panel member, item array, click callback, hover
// callback, builder, items, "nn")`; its bar buttons one of the two BAR forms below.
#define WIDGETS_TOOL_ONE_BUTTON_DECL CButtonST* m_pButton { nullptr };
#define WIDGETS_TOOL_ONE_BUTTON_SPAN std::span<CButtonST*>(&m_pButton, 1)
#define WIDGETS_TOOL_FIVE_BUTTONS_DECL CButtonST* m_pButtons[5] {};
#define WIDGETS_TOOL_FIVE_BUTTONS_SPAN std::span<CButtonST*>(m_pButtons)
#define WIDGETS_TOOL_NO_EXTRA

#define WIDGETS_TOOL_PANEL_OPS(X, Panel, Items, Click, Hover, Build, n, nn) \
    void Build();                                                            \
    static int Click(CButtonST* pSender);                                    \
    static int Hover(CButtonST* pSender);
#define WIDGETS_TOOL_PANEL_FIELD(X, Panel, Items, Click, Hover, Build, n, nn) CBkDialog* Panel { nullptr };
#define WIDGETS_TOOL_PANEL_ITEMS(X, Panel, Items, Click, Hover, Build, n, nn) CButtonST* Items[n] {};

#define WIDGETS_TOOL_CLASS(Stem, BAR, LIST, EXTRA)                 \
    class C##Stem : public CObject {                               \
    public:                                                        \
        C##Stem(CBkDialog* pParent, int x, int y);                 \
        void HideDropDown();                                       \
        void HideSubmenus();                                       \
        void HideSubSubmenus();                                    \
        void CloseDropDown();                                      \
        static int OnCloseAll(CButtonST* pSender);                 \
        static int OnItemHover(CButtonST* pSender);                \
        static int OnSubmenuItemHover(CButtonST* pSender);         \
        static int OnSubSubmenuItemHover(CButtonST* pSender);      \
        static int OnCloseDropDown(CButtonST* pSender);            \
        LIST(WIDGETS_TOOL_PANEL_OPS, Stem)                         \
                                                                   \
        int m_bOpen { 0 };                                         \
        int m_nX { 0 };                                            \
        int m_nY { 0 };                                            \
        CBkDialog* m_pParent { nullptr };                          \
        CBkDialog* m_pBar { nullptr };                             \
        LIST(WIDGETS_TOOL_PANEL_FIELD, Stem)                       \
        BAR##_DECL                                                 \
        LIST(WIDGETS_TOOL_PANEL_ITEMS, Stem)                       \
        EXTRA                                                      \
                                                                   \
        tools::ToolView View();                                    \
    };                                                             \
    extern CInstanceGetter<C##Stem> g_pfnGet##Stem;

#define WIDGETS_TOOL_PANEL_DEFS(Stem, Panel, Items, Click, Hover, Build, n, nn) \
    void C##Stem::Build() { tools::BuildPanel(View(), k##Stem, nn); }          \
    int C##Stem::Click(CButtonST*)                                             \
    {                                                                          \
        if (C##Stem* live = g_pfnGet##Stem())                                  \
            tools::Toggle(live->View(), k##Stem, nn);                          \
        return 0;                                                              \
    }                                                                          \
    int C##Stem::Hover(CButtonST*)                                             \
    {                                                                          \
        if (C##Stem* live = g_pfnGet##Stem())                                  \
            tools::Reopen(live->View(), k##Stem, nn);                          \
        return 0;                                                              \
    }
#define WIDGETS_TOOL_VIEW_ADD(Stem, Panel, Items, Click, Hover, Build, n, nn) \
    view.add(nn, &Panel, Items, &C##Stem::Click, &C##Stem::Hover);

#define WIDGETS_TOOL_HIDE(Stem, Name, level)                          \
    void C##Stem::Name()                                              \
    {                                                                 \
        if (C##Stem* live = g_pfnGet##Stem())                         \
            tools::HideLevel(live->View(), k##Stem, level);           \
    }

// The definitions; the table is the constant `k<Stem>` of the including file.
#define WIDGETS_TOOL_DEFINE(Stem, BAR, LIST)                                                    \
    CInstanceGetter<C##Stem> g_pfnGet##Stem;                                                    \
    C##Stem::C##Stem(CBkDialog* pParent, int x, int y) { tools::Construct(View(), k##Stem, pParent, x, y); } \
    WIDGETS_TOOL_HIDE(Stem, HideDropDown, 1)                                                    \
    WIDGETS_TOOL_HIDE(Stem, HideSubmenus, 2)                                                    \
    WIDGETS_TOOL_HIDE(Stem, HideSubSubmenus, 3)                                                 \
    void C##Stem::CloseDropDown()                                                               \
    {                                                                                           \
        HideSubSubmenus();                                                                      \
        HideSubmenus();                                                                         \
        HideDropDown();                                                                         \
    }                                                                                           \
    int C##Stem::OnCloseAll(CButtonST*)                                                         \
    {                                                                                           \
        if (C##Stem* live = g_pfnGet##Stem()) {                                                 \
            live->CloseDropDown();                                                              \
            live->m_bOpen = 0;                                                                  \
        }                                                                                       \
        return 0;                                                                               \
    }                                                                                           \
    WIDGETS_HOVER_CALLBACKS(Stem)                                                               \
    int C##Stem::OnSubSubmenuItemHover(CButtonST*)                                              \
    {                                                                                           \
        (void)g_pfnGet##Stem();                                                                 \
        return 0;                                                                               \
    }                                                                                           \
    WIDGETS_LIVE_CALLBACK(Stem, OnCloseDropDown, CloseDropDown)                                 \
    LIST(WIDGETS_TOOL_PANEL_DEFS, Stem)                                                         \
    tools::ToolView C##Stem::View()                                                             \
    {                                                                                           \
        tools::ToolView view;                                                                   \
        view.self = this;                                                                       \
        view.open = &m_bOpen;                                                                   \
        view.x = &m_nX;                                                                         \
        view.y = &m_nY;                                                                         \
        view.parent = &m_pParent;                                                               \
        view.bar = &m_pBar;                                                                     \
        view.barButtons = BAR##_SPAN;                                                           \
        view.closeAll = &C##Stem::OnCloseAll;                                                   \
        view.itemHover = &C##Stem::OnItemHover;                                                 \
        view.submenuItemHover = &C##Stem::OnSubmenuItemHover;                                   \
        view.subSubmenuItemHover = &C##Stem::OnSubSubmenuItemHover;                             \
        LIST(WIDGETS_TOOL_VIEW_ADD, Stem)                                                       \
        return view;                                                                            \
    }

// The plain members: one bar button, one drop-down of WIDGETS_ITEMS_<Stem> items.
#define WIDGETS_TOOL_PLAIN(P, X) \
    P(X, m_pDropDown, m_pItems, OnButtonClick, OnButtonHover, BuildDropDown, WIDGETS_ITEMS_##X, "00")

namespace tools {

constexpr int kToolItemWidth = 120;

// A drop-down column of a plain member: ids 1001 upward.
constexpr widgets::Seg ToolColumn(const char* img, int n, widgets::Smalls gaps, int step, int x0 = 2, int y0 = 2,
                                  int idBase = 1001, int w = kToolItemWidth)
{
    return widgets::Seg { .kind = widgets::SegKind::Column, .img = img, .x = x0, .y = y0, .step = step, .n = n,
                          .gaps = gaps, .ids = widgets::Ids::Sequential, .idBase = idBase, .w = w };
}

// The one bar button: its hover and normal faces btn_<stem>_in / _out, the normal one also the bar's face.
constexpr widgets::Seg BarButton(const char* stem, int w = 60, int h = 20)
{
    return widgets::Seg { .kind = widgets::SegKind::Single, .img = stem, .x = 0, .y = 0, .n = 0,
                          .ids = widgets::Ids::Same, .idBase = 1001, .w = w, .h = h };
}

}  // namespace tools
