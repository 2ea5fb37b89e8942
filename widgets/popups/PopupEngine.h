#pragma once
// The pop-up (context) menu family: a main panel of image items, cascading submenus opened by hovering or
// clicking their opener item, and in one class a third level. Every class of the family is a table of
// panels (PopupSpec) and a class whose named members — the panels, the item arrays, ShowAt, ClosePopup,
// the static callbacks — are generated from a list macro and handed to this engine as a PopupView.
//
// Every static callback ignores its sender and acts on the object its class's getter yields (nothing when
// that is null); ClosePopup hides its own main panel first. With two live menus of one class, the callbacks
// of both therefore reach the one the getter yields.
#include "Layout.h"
#include "PanelKit.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "InstanceGetter.h"
#include "Object.h"

#include <array>
#include <span>

namespace popups {

// The template of a context menu's main panel, which floats free of the frame.
constexpr UINT kPopup = CBkDialog::IDD_POPUP_PANEL;

// One panel of a menu: the main panel (no name) or submenu NN.
struct PopupPanel {
    const char* nn { "" };
    const char* parent { "" };  // the submenu whose item opens a third-level panel; "" for the main panel
    int opener { 0 };           // number of the item (of the parent panel) that opens this panel
    UINT tmpl { CBkDialog::IDD_CHILD_PANEL };
    const char* bg { nullptr };
    int offset { 0 };           // ShowAt: y offset below the menu's top
    bool attached { false };    // attached to the frame at construction, (m_nX + ax, m_nY + ay)
    int ax { 0 };
    int ay { 0 };
    bool children { true };     // items go to the panel's child list (the main panels' do not)
    bool hover { true };        // items get the level's hover callback (gallery items have none)
    int w { 0 };                // picture width of the panel (0: as wide as its items need)
    std::array<widgets::Seg, 3> segs {};
};

struct PopupSpec {
    const char* name;
    std::span<const PopupPanel> panels;  // the main panel first, then the submenus in build order
    bool hideSubmenusHidesMain { false };  // the colour palette's HideSubmenus hides its main panel
};

// Level of a panel: 1 the main panel, 2 a submenu of it, 3 a panel opened from a submenu.
int LevelOf(const PopupPanel& panel);

// The members of one menu object, in the order of its spec's panels.
struct PopupView {
    static constexpr int kMaxPanels = 8;
    using Slot = CButtonST::Slot;

    CObject* self { nullptr };
    int* x { nullptr };
    int* y { nullptr };
    CBkDialog** parent { nullptr };
    int count { 0 };
    std::array<const char*, kMaxPanels> names {};
    std::array<CBkDialog**, kMaxPanels> panels {};
    std::array<std::span<CButtonST*>, kMaxPanels> items {};
    std::array<Slot, kMaxPanels> openHover {};
    std::array<Slot, kMaxPanels> openClick {};
    Slot closeAll;
    Slot itemHover;
    Slot submenuItemHover;

    void add(const char* nn, CBkDialog** panel, std::span<CButtonST*> buttons, Slot hover = nullptr,
             Slot click = nullptr);
};

// The constructor: registers the object with the current question, builds the main panel hidden at (x, y)
// with its items and openers, then every second-level submenu.
void Construct(const PopupView& view, const PopupSpec& spec, CBkDialog* parent, int x, int y);
// Builds submenu nn (and the third-level panels it opens). Not idempotent: a second call makes new windows
// and points the members at them.
void BuildSubmenu(const PopupView& view, const PopupSpec& spec, const char* nn);
// (x, y) are client coordinates of the frame for every menu; panels that are top-level windows are placed
// at the matching screen point, so a menu opens where the learner clicked wherever the stage stands.
void ShowAt(const PopupView& view, const PopupSpec& spec, int x, int y);
// Where sub-menu `row` of a menu whose main panel's top stands at `mainTop` opens before it rises to end on the
// stage: over the right edge of `opener`, the panel holding its opener (the main panel for a second level, that
// second level for a third), its row's `offset` below the menu's top.
CPoint SubmenuCorner(const PopupPanel& row, int mainTop, const CRect& opener);
void HideLevel(const PopupView& view, const PopupSpec& spec, int level);
// The opener callbacks' effect on the getter's object.
void Open(const PopupView& view, const PopupSpec& spec, const char* nn);

}  // namespace popups

// --- generated named API ----------------------------------------------------------------------------------
// A class's submenus are a list macro `LIST(P, X)` of `P(X, NN, items)` in the order of its spec's panels.
#define WIDGETS_NO_SUBMENUS(P, X)

#define WIDGETS_POPUP_SUBMENU_OPS(X, NN, n) \
    void BuildSubmenu##NN();                \
    static int OnHoverSubmenu##NN(CButtonST* pSender); \
    static int OnClickSubmenu##NN(CButtonST* pSender);
#define WIDGETS_POPUP_SUBMENU_PANEL(X, NN, n) CBkDialog* m_pSubmenu##NN { nullptr };
#define WIDGETS_POPUP_SUBMENU_ITEMS(X, NN, n) CButtonST* m_pSubmenu##NN##Items[n] {};

// What every pop-up class has, built or not: its close and hide operations, its hover callbacks, and
// where it stands and on what.
#define WIDGETS_POPUP_CLOSE_OPS                        \
    void ClosePopup();                                 \
    void HideSubmenus();                               \
    void HideSubSubmenus();                            \
    static int OnCloseAll(CButtonST* pSender);         \
    static int OnItemHover(CButtonST* pSender);        \
    static int OnSubmenuItemHover(CButtonST* pSender);
#define WIDGETS_POPUP_PLACE_MEMBERS       \
    int m_nX { 0 };                       \
    int m_nY { 0 };                       \
    CBkDialog* m_pParent { nullptr };     \
    CBkDialog* m_pPanel { nullptr };
// Closing hides the panel, then the deeper levels; the close-all callback closes the live instance.
#define WIDGETS_POPUP_CLOSE_DEFS(Stem)              \
    void C##Stem::ClosePopup()                      \
    {                                               \
        widgets::Hide(m_pPanel);                    \
        HideSubSubmenus();                          \
        HideSubmenus();                             \
    }                                               \
    WIDGETS_LIVE_CALLBACK(Stem, OnCloseAll, ClosePopup)

#define WIDGETS_POPUP_CLASS(Stem, N, LIST)                             \
    class C##Stem : public CObject {                                   \
    public:                                                            \
        C##Stem(CBkDialog* pParent, int x, int y);                     \
        void ShowAt(int x, int y);                                     \
        WIDGETS_POPUP_CLOSE_OPS                                        \
        LIST(WIDGETS_POPUP_SUBMENU_OPS, Stem)                          \
                                                                       \
        WIDGETS_POPUP_PLACE_MEMBERS                                    \
        LIST(WIDGETS_POPUP_SUBMENU_PANEL, Stem)                        \
        CButtonST* m_pItems[N] {};                                     \
        LIST(WIDGETS_POPUP_SUBMENU_ITEMS, Stem)                        \
                                                                       \
        popups::PopupView View();                                      \
    };                                                                 \
    extern CInstanceGetter<C##Stem> g_pfnGet##Stem;

#define WIDGETS_POPUP_SUBMENU_DEFS(Stem, NN, n)                                             \
    void C##Stem::BuildSubmenu##NN() { popups::BuildSubmenu(View(), k##Stem, #NN); }        \
    int C##Stem::OnHoverSubmenu##NN(CButtonST*)                                             \
    {                                                                                       \
        if (C##Stem* live = g_pfnGet##Stem())                                               \
            popups::Open(live->View(), k##Stem, #NN);                                       \
        return 0;                                                                           \
    }                                                                                       \
    int C##Stem::OnClickSubmenu##NN(CButtonST* pSender) { return OnHoverSubmenu##NN(pSender); }
#define WIDGETS_POPUP_VIEW_ADD(Stem, NN, n) \
    view.add(#NN, &m_pSubmenu##NN, m_pSubmenu##NN##Items, &C##Stem::OnHoverSubmenu##NN, &C##Stem::OnClickSubmenu##NN);

// The definitions; the table is the constant `k<Stem>` of the including file.
#define WIDGETS_POPUP_DEFINE(Stem, LIST)                                                         \
    CInstanceGetter<C##Stem> g_pfnGet##Stem;                                                     \
    C##Stem::C##Stem(CBkDialog* pParent, int x, int y) { popups::Construct(View(), k##Stem, pParent, x, y); } \
    void C##Stem::ShowAt(int x, int y) { popups::ShowAt(View(), k##Stem, x, y); }               \
    WIDGETS_POPUP_CLOSE_DEFS(Stem)                                                               \
    void C##Stem::HideSubmenus()                                                                 \
    {                                                                                            \
        if (C##Stem* live = g_pfnGet##Stem())                                                    \
            popups::HideLevel(live->View(), k##Stem, 2);                                         \
    }                                                                                            \
    void C##Stem::HideSubSubmenus()                                                              \
    {                                                                                            \
        if (C##Stem* live = g_pfnGet##Stem())                                                    \
            popups::HideLevel(live->View(), k##Stem, 3);                                         \
    }                                                                                            \
    WIDGETS_HOVER_CALLBACKS(Stem)                                                                \
    LIST(WIDGETS_POPUP_SUBMENU_DEFS, Stem)                                                       \
    popups::PopupView C##Stem::View()                                                            \
    {                                                                                            \
        popups::PopupView view;                                                                  \
        view.self = this;                                                                        \
        view.x = &m_nX;                                                                          \
        view.y = &m_nY;                                                                          \
        view.parent = &m_pParent;                                                                \
        view.closeAll = &C##Stem::OnCloseAll;                                                    \
        view.itemHover = &C##Stem::OnItemHover;                                                  \
        view.submenuItemHover = &C##Stem::OnSubmenuItemHover;                                    \
        view.add("", &m_pPanel, m_pItems);                                                       \
        LIST(WIDGETS_POPUP_VIEW_ADD, Stem)                                                       \
        return view;                                                                             \
    }

// Classes no question builds keep only their close and hide operations and their callbacks, acting on the
// panel words (which stay null: nothing constructs them), with their image names beside them.
#define WIDGETS_POPUP_STUB_PANEL(X, NN) CBkDialog* m_pSubmenu##NN { nullptr };
#define WIDGETS_POPUP_STUB_OPS(X, NN)                      \
    static int OnHoverSubmenu##NN(CButtonST* pSender);     \
    static int OnClickSubmenu##NN(CButtonST* pSender);
#define WIDGETS_POPUP_STUB(Stem, Folder, Key, LIST)                    \
    class C##Stem : public CObject {                                   \
    public:                                                            \
        static constexpr const char* kImageFolder = Folder;            \
        static constexpr const char* kImageKey = Key;                  \
        WIDGETS_POPUP_CLOSE_OPS                                        \
        LIST(WIDGETS_POPUP_STUB_OPS, Stem)                             \
                                                                       \
        WIDGETS_POPUP_PLACE_MEMBERS                                    \
        LIST(WIDGETS_POPUP_STUB_PANEL, Stem)                           \
    };                                                                 \
    extern CInstanceGetter<C##Stem> g_pfnGet##Stem;

#define WIDGETS_POPUP_STUB_HIDE(X, NN) widgets::Hide(live->m_pSubmenu##NN);
#define WIDGETS_POPUP_STUB_OPEN(Stem, NN)                          \
    int C##Stem::OnHoverSubmenu##NN(CButtonST*)                    \
    {                                                              \
        if (C##Stem* live = g_pfnGet##Stem()) {                    \
            live->HideSubmenus();                                  \
            widgets::Show(live->m_pSubmenu##NN);                   \
        }                                                          \
        return 0;                                                  \
    }                                                              \
    int C##Stem::OnClickSubmenu##NN(CButtonST* pSender) { return OnHoverSubmenu##NN(pSender); }
#define WIDGETS_POPUP_STUB_DEFINE(Stem, LIST)                      \
    CInstanceGetter<C##Stem> g_pfnGet##Stem;                       \
    WIDGETS_POPUP_CLOSE_DEFS(Stem)                                 \
    void C##Stem::HideSubmenus()                                   \
    {                                                              \
        if (C##Stem* live = g_pfnGet##Stem()) {                    \
            LIST(WIDGETS_POPUP_STUB_HIDE, Stem)                    \
            (void)live;                                            \
        }                                                          \
    }                                                              \
    void C##Stem::HideSubSubmenus() { (void)g_pfnGet##Stem(); }    \
    WIDGETS_HOVER_CALLBACKS(Stem)                                  \
    LIST(WIDGETS_POPUP_STUB_OPEN, Stem)

namespace popups {

// Row helpers for the member tables: a main panel's column (every item id 1001) and a submenu's column
// (ids 1001 upward), items as wide as the menu's pictures.
constexpr int kItemWidth = 156;

constexpr widgets::Seg MainColumn(const char* img, int n, widgets::Smalls gaps, int step = 25, int w = kItemWidth)
{
    return widgets::Seg { .kind = widgets::SegKind::Column, .img = img, .step = step, .n = n, .gaps = gaps,
                          .ids = widgets::Ids::Same, .w = w };
}

constexpr widgets::Seg SubColumn(const char* img, int n, widgets::Smalls gaps, int step = 25)
{
    return widgets::Seg { .kind = widgets::SegKind::Column, .img = img, .step = step, .n = n, .gaps = gaps,
                          .ids = widgets::Ids::Sequential, .w = kItemWidth };
}

}  // namespace popups
