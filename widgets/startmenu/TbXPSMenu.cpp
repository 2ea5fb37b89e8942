/*
 * Lays out and runs a simulated Start menu from two constant tables, one for the Start panel's
 * entries and one for the cascades. The constructor builds the Start button and the Start panel; a
 * cascade is built on first opening, or earlier through its BuildPanel method, and is afterwards
 * only shown and hidden. Button callbacks are static, so they fetch the live menu through
 * g_pfnGetTbXPSMenu and do nothing when it gives null. The key list in the header generates the
 * members, the lookups by name and the callbacks, so its keys must match those of the cascade
 * table.
 */
#include "TbXPSMenu.h"

#include "FrameMgr.h"
#include "Globals.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// The constructor assigns nullptr to this, so it has to be set after the menu is constructed, not
// before.
CInstanceGetter<CTbXPSMenu> g_pfnGetTbXPSMenu;

namespace startmenu {

namespace {

using widgets::Ids;
using widgets::Seg;
using widgets::SegKind;

// Used by the third-level panels, the four under prog_06 and the one under prog_16. BuildCascade
// also picks the way of attaching a panel by its template.
constexpr UINT kChild = CBkDialog::IDD_CHILD_PANEL;

// Describes a plain column of n entries that starts at (5, 1) inside its panel and has no extra
// gaps. With a step of 22, four entries have their tops at 1, 23, 45 and 67.
constexpr Seg entries(const char* img, int n, int idFirst, int step, int w)
{
    return Seg { .kind = SegKind::Column, .img = img, .x = 5, .y = 1, .step = step, .n = n, .ids = Ids::Sequential,
                 .idBase = idFirst, .w = w };
}

// Each cascade opens at its opener's edge, level with its row: the program list beside the Start menu's left column,
// prog_06, whose fifteen entries would reach the task bar, raised to end above it.
constexpr Cascade kCascades[] = {
    { .key = "smenu_09", .opener = 9, .x = 372, .y = 194, .w = 160,
      .entries = entries("menu_smenu\\btn_smenu_09_%02d", 4, 1009, 22, 150) },
    { .key = "prog", .opener = 7, .x = 173, .y = 112, .w = 191,
      .entries = Seg { .kind = SegKind::Column, .img = "menu_smenu\\btn_prog_%02d", .x = 5, .y = 1, .step = 22,
                       .n = 18, .gaps = { 1, 1, 1, 1, 8, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0 },
                       .ids = Ids::Sequential, .idBase = 1007, .w = 182 } },
    { .key = "prog_05", .parent = "prog", .opener = 5, .x = 361, .y = 213, .w = 167,
      .entries = entries("menu_smenu\\btn_prog_05_%02d", 5, 1006, 23, 158) },
    { .key = "prog_06", .parent = "prog", .opener = 6, .x = 361, .y = 224, .w = 167,
      .entries = entries("menu_smenu\\btn_prog_06_%02d", 15, 1006, 23, 158) },
    { .key = "prog_06_01", .parent = "prog_06", .opener = 1, .tmpl = kChild, .x = 525, .y = 225, .w = 160,
      .entries = entries("menu_smenu\\btn_prog_06_01_%02d", 4, 1006, 22, 150) },
    { .key = "prog_06_02", .parent = "prog_06", .opener = 2, .tmpl = kChild, .x = 525, .y = 248, .w = 160,
      .entries = entries("menu_smenu\\btn_prog_06_02_%02d", 6, 1006, 23, 150) },
    { .key = "prog_06_03", .parent = "prog_06", .opener = 3, .tmpl = kChild, .x = 525, .y = 271, .w = 160,
      .entries = entries("menu_smenu\\btn_prog_06_03_%02d", 9, 1006, 23, 150) },
    { .key = "prog_06_04", .parent = "prog_06", .opener = 4, .tmpl = kChild, .x = 525, .y = 294, .w = 160,
      .entries = entries("menu_smenu\\btn_prog_06_04_%02d", 3, 1006, 23, 150) },
    { .key = "prog_07", .parent = "prog", .opener = 7, .x = 361, .y = 259, .w = 160,
      .entries = entries("menu_smenu\\btn_prog_07_%02d", 1, 1006, 22, 150) },
    { .key = "prog_13", .parent = "prog", .opener = 13, .x = 361, .y = 397, .w = 160,
      .entries = entries("menu_smenu\\btn_prog_13_%02d", 1, 1006, 22, 150) },
    { .key = "prog_14", .parent = "prog", .opener = 14, .x = 361, .y = 419, .w = 160,
      .entries = entries("menu_smenu\\btn_prog_14_%02d", 3, 1006, 22, 150) },
    { .key = "prog_16", .parent = "prog", .opener = 16, .x = 361, .y = 464, .w = 101,
      .entries = entries("menu_smenu\\btn_prog_16_%02d", 1, 1006, 22, 92) },
    // Its background is its single entry's normal picture.
    { .key = "prog_16_01", .parent = "prog_16", .opener = 1, .tmpl = kChild, .x = 459, .y = 465,
      .bg = "menu_smenu\\btn_prog_16_01_01_out.jpg",
      .entries = entries("menu_smenu\\btn_prog_16_01_%02d", 1, 1006, 23, 150) },
    { .key = "prog_17", .parent = "prog", .opener = 17, .x = 361, .y = 487, .w = 160,
      .entries = entries("menu_smenu\\btn_prog_17_%02d", 3, 1006, 22, 150) },
    { .key = "prog_18", .parent = "prog", .opener = 18, .x = 361, .y = 509, .w = 160,
      .entries = entries("menu_smenu\\btn_prog_18_%02d", 2, 1006, 22, 150) },
};

// A cursor from (6, 72): entries 1-7 in the left column 42 apart (83 more before entry 7), 8-18 in the
// right column 28 apart (10 more before 13 and 16), 19 and 20 side by side at the bottom.
constexpr Seg kStartEntries[] = {
    { .kind = SegKind::Column, .img = "menu_smenu\\btn_smenu_%02d", .x = 6, .y = 72, .step = 42, .n = 6,
      .ids = Ids::Same, .idBase = 1001, .w = 170, .h = 40 },
    { .kind = SegKind::Single, .img = "menu_smenu\\btn_smenu_%02d", .x = 6, .y = 407, .n = 7, .ids = Ids::Same,
      .idBase = 1001, .w = 170, .h = 40 },
    { .kind = SegKind::Column, .img = "menu_smenu\\btn_smenu_%02d", .x = 196, .y = 72, .step = 28, .n = 11,
      .gaps = { 0, 0, 0, 0, 0, 10, 0, 0, 10, 0, 0 }, .firstImage = 8, .ids = Ids::Same, .idBase = 1001, .w = 176,
      .h = 26 },
    { .kind = SegKind::Single, .img = "menu_smenu\\btn_smenu_%02d", .x = 180, .y = 441, .n = 19, .ids = Ids::Same,
      .idBase = 1001, .w = 75, .h = 26 },
    { .kind = SegKind::Single, .img = "menu_smenu\\btn_smenu_%02d", .x = 259, .y = 441, .n = 20, .ids = Ids::Same,
      .idBase = 1001, .w = 75, .h = 26 },
};

}  // namespace

// The places in the table are literals that follow from the opener's row. For prog_05: prog's top
// 112, plus 1, plus four steps of 22, plus gaps of 1, 1, 1, 1 and 8, gives 213. By the same sum
// prog_06 would stand at 236; at 224 its fifteen rows of 23 end at 224 + 1 + 345 = 570, the top of
// the task bar. Changing prog's step, gaps or place means redoing the y of its sub-panels.
std::span<const Cascade> Cascades()
{
    return kCascades;
}

// The order of the segments matters, because the constructor numbers the entries as they come: 6,
// 1, 11, 1 and 1 make the 20 slots of m_pStartItems.
std::span<const widgets::Seg> StartEntries()
{
    return kStartEntries;
}

// A null key finds nothing. OpenChain relies on this to stop, because the two root cascades have a
// null parent. The result points into the constant table and stays valid.
const Cascade* CascadeOf(const char* key)
{
    for (const Cascade& cascade : kCascades)
        if (key && std::strcmp(cascade.key, key) == 0)
            return &cascade;
    return nullptr;
}

}  // namespace startmenu

using startmenu::Cascade;

namespace {

// The stage is 600 high and the task bar takes the last 30 pixels. The Start button begins here
// and the Start panel ends here.
constexpr int kTaskBarTop = 570;

// Makes no test of its own; HideCascadesExcept skips cascades that have no panel yet before
// calling it.
void hideIfBuilt(CBkDialog* panel)
{
    widgets::Hide(panel);
}

}  // namespace

CTbXPSMenu::CTbXPSMenu(CBkDialog* pParent, int x, int y)
{
    if (g_pCurTM)
        g_pCurTM->RegisterOwned(this);
    g_pfnGetTbXPSMenu = nullptr;
    m_pParent = pParent;
    m_bOpen = 1;
    m_nX = x;
    m_nY = y;

    m_pStartButton = new CButtonST;  // in the question's window list from here on
    m_pStartButton->Create("", widgets::kItemStyle, CRect(0, kTaskBarTop, 100, 600), pParent, 1001);
    // The first picture is the one for the pointer over the button, the second the normal one.
    m_pStartButton->SetImages(widgets::SharedImage("menu_smenu\\btn_start_in.jpg"), 2,
                              widgets::SharedImage("menu_smenu\\btn_start_out.jpg"), 2);
    m_pStartButton->NamePictures("menu_smenu\\btn_start_out.jpg");
    m_pStartButton->FitToImage();
    // The tip reads "Click here to begin".
    m_pStartButton->SetTipText("单击这里开始", TRUE);
    m_pStartButton->m_pfnOnClick = &CTbXPSMenu::OnStartButtonClick;

    // Its lower edge meets the top of the Start button.
    m_pStartPanel = widgets::NewPanel(pParent, CBkDialog::IDD_CHILD_PANEL, "menu_smenu\\bk_smenu.jpg");
    // The top is 570 less the height of the background picture, so the panel has to exist with its
    // picture first. A picture 470 high would put it at 100.
    m_pStartPanel->SetWindowPos(HWND_TOP, 0, kTaskBarTop - m_pStartPanel->m_sizeBk.cy, 0, 0, widgets::kMoveOnly);
    // Runs on across the segments, so that slot k holds Start entry k + 1.
    std::size_t next = 0;
    for (const widgets::Seg& seg : startmenu::StartEntries()) {
        for (const widgets::ItemPlace& place : widgets::Expand(seg)) {
            // Keeps a longer table from writing past the array; the surplus entries would not be
            // created.
            if (next >= std::size(m_pStartItems))
                break;
            CButtonST* entry = widgets::NewItem(m_pStartPanel, place);
            // Every entry starts as a plain one: a click closes the menu, hovering closes the
            // cascades.
            entry->m_pfnOnClick = &CTbXPSMenu::OnCloseAll;
            entry->m_pfnOnHover = &CTbXPSMenu::OnItemHover;
            m_pStartItems[next++] = entry;
        }
    }
    // Entries 7 and 9 open the two root cascades, so these slots must agree with the opener
    // numbers in the table. Click and hover get the same callback, so a click on them does not
    // close the menu. Both slots must have been filled by the loop above.
    m_pStartItems[6]->m_pfnOnClick = m_pStartItems[6]->m_pfnOnHover = &CTbXPSMenu::OnOpenPanel_prog;
    m_pStartItems[8]->m_pfnOnClick = m_pStartItems[8]->m_pfnOnHover = &CTbXPSMenu::OnOpenPanel_smenu_09;
    if (pParent)
        pParent->MoveAttached();
}

// Turns the key into text for the comparison and pastes it into the callback's name. The entry
// count is not needed here.
#define WIDGETS_XPS_OPENER_CASE(K, n) \
    if (std::strcmp(name, #K) == 0)  \
        return &CTbXPSMenu::OnOpenPanel_##K;
// Tests the keys one after another for a full match, so "prog" is not taken for "prog_06".
CButtonST::Slot CTbXPSMenu::OpenerOf(const char* name)
{
    if (!name)
        return nullptr;
    WIDGETS_XPS_KEYS(WIDGETS_XPS_OPENER_CASE)
    return nullptr;
}

#define WIDGETS_XPS_PANEL_CASE(key, n) \
    if (std::strcmp(name, #key) == 0)  \
        return &m_pPanel_##key;
// Returns the address of the member, not the panel, so that callers can both see whether the
// cascade is built and store the new panel.
CBkDialog** CTbXPSMenu::PanelWord(const char* name)
{
    if (!name)
        return nullptr;
    WIDGETS_XPS_KEYS(WIDGETS_XPS_PANEL_CASE)
    return nullptr;
}

#define WIDGETS_XPS_ITEMS_CASE(key, n) \
    if (std::strcmp(name, #key) == 0)  \
        return m_pItems_##key;
// The span's length is the array size from the key list, 18 for prog, and BuildCascade uses it as
// its limit.
std::span<CButtonST*> CTbXPSMenu::Items(const char* name)
{
    if (!name)
        return {};
    WIDGETS_XPS_KEYS(WIDGETS_XPS_ITEMS_CASE)
    return {};
}

// Not idempotent: a second build makes new windows and re-points the members.
void CTbXPSMenu::BuildCascade(const Cascade& cascade)
{
    CBkDialog** word = PanelWord(cascade.key);
    if (!word)
        return;
    // Without a picture of its own, prog_06 gets menu_smenu\bk_prog_06.jpg.
    const std::string bg = cascade.bg ? cascade.bg : std::string("menu_smenu\\bk_") + cascade.key + ".jpg";
    CBkDialog* panel = widgets::NewPanel(m_pParent, cascade.tmpl, bg);
    *word = panel;
    if (m_pParent) {
        if (cascade.tmpl == CBkDialog::IDD_POPUP_PANEL)
            m_pParent->AttachChild(panel, cascade.x, cascade.y);
        else
            m_pParent->AttachChildAbsolute(panel, cascade.x, cascade.y);
    }
    std::span<CButtonST*> items = Items(cascade.key);
    const CButtonST::Slot ownOpen = OpenerOf(cascade.key);
    std::size_t next = 0;
    for (const widgets::ItemPlace& place : widgets::Expand(cascade.entries)) {
        if (next >= items.size())
            break;
        CButtonST* entry = widgets::NewItem(panel, place);
        panel->m_arChildren.push_back(entry);
        entry->m_pfnOnClick = &CTbXPSMenu::OnCloseAll;
        // Hovering a plain entry opens the chain of its own panel again, which keeps that panel
        // and hides a deeper cascade left open by a neighbouring entry.
        entry->m_pfnOnHover = ownOpen;
        items[next++] = entry;
    }
    // The entries that open a deeper cascade open its chain on click and on hover.
    for (const Cascade& deeper : startmenu::Cascades()) {
        // The root cascades have no parent and are skipped here; the constructor wires their
        // openers.
        if (!deeper.parent || std::strcmp(deeper.parent, cascade.key) != 0)
            continue;
        // Openers count from 1 and slots from 0: prog_06_03 has opener 3, so slot 2 of prog_06
        // gets its callback. This loop must come after the entries are made, since it replaces
        // their plain callbacks.
        const std::size_t k = std::size_t(deeper.opener - 1);
        if (k < items.size() && items[k])
            items[k]->m_pfnOnClick = items[k]->m_pfnOnHover = OpenerOf(deeper.key);
    }
    if (m_pParent)
        m_pParent->MoveAttached();
}

// Leaves the Start panel alone, as it is not a cascade. An empty list hides all the cascades.
void CTbXPSMenu::HideCascadesExcept(const std::vector<CBkDialog*>& keep)
{
    for (const Cascade& cascade : startmenu::Cascades()) {
        // The address is used without a test, so each key in the table must also stand in
        // WIDGETS_XPS_KEYS.
        CBkDialog* panel = *PanelWord(cascade.key);
        if (panel && std::find(keep.begin(), keep.end(), panel) == keep.end())
            hideIfBuilt(panel);
    }
}

// Shows every panel from the chain's root down to the key, building those not built yet, then hides the
// other cascades. Nothing toggles.
void CTbXPSMenu::OpenChain(const char* key)
{
    // Walks from the key up through the parents and inserts each one in front, so the root comes
    // first: prog_06_01 gives prog, prog_06, prog_06_01. The parents must not form a loop, or the
    // walk would not end.
    std::vector<const Cascade*> chain;
    for (const Cascade* at = startmenu::CascadeOf(key); at; at = startmenu::CascadeOf(at->parent))
        chain.insert(chain.begin(), at);
    std::vector<CBkDialog*> shown;
    for (const Cascade* cascade : chain) {
        CBkDialog** word = PanelWord(cascade->key);
        // Builds only when the member is still null. Building again would replace the stored
        // pointer while the earlier panel is still attached to the frame.
        if (!*word) {
            BuildCascade(*cascade);
            if (m_pParent)
                m_pParent->MoveAttached();
        }
        widgets::Show(*word);
        shown.push_back(*word);
    }
    // An unknown key leaves the list empty, so this call then hides every cascade.
    HideCascadesExcept(shown);
}

// Switches on whether the Start panel is visible. Opening shows that panel alone; cascades wait
// for entry 7 or 9.
int CTbXPSMenu::OnStartButtonClick(CButtonST*)
{
    CTbXPSMenu* live = g_pfnGetTbXPSMenu();
    if (!live)
        return 0;
    if (widgets::Visible(live->m_pStartPanel)) {
        widgets::Hide(live->m_pStartPanel);
        live->HideCascadesExcept({});
    } else {
        widgets::Show(live->m_pStartPanel);
    }
    return 0;
}

// For the Start entries that open nothing: moving onto one closes the cascades left open by entry
// 7 or 9.
int CTbXPSMenu::OnItemHover(CButtonST*)
{
    if (CTbXPSMenu* live = g_pfnGetTbXPSMenu()) {
        widgets::Show(live->m_pStartPanel);
        live->HideCascadesExcept({});
    }
    return 0;
}

// Hides the panels without destroying them, so the stored pointers stay valid and the next opening
// uses the same windows.
int CTbXPSMenu::OnCloseAll(CButtonST*)
{
    if (CTbXPSMenu* live = g_pfnGetTbXPSMenu()) {
        widgets::Hide(live->m_pStartPanel);
        live->HideCascadesExcept({});
    }
    return 0;
}

// Generates two methods for each key. BuildPanel builds without checking for an existing panel, so
// it should run at most once and before the first opening. OnOpenPanel goes through OpenChain,
// which finds such a panel and uses it.
#define WIDGETS_XPS_DEFS(key, n)                                          \
    void CTbXPSMenu::BuildPanel_##key()                                   \
    {                                                                     \
        if (const Cascade* cascade = startmenu::CascadeOf(#key))          \
            BuildCascade(*cascade);                                       \
    }                                                                     \
    int CTbXPSMenu::OnOpenPanel_##key(CButtonST*)                         \
    {                                                                     \
        if (CTbXPSMenu* live = g_pfnGetTbXPSMenu())                       \
            live->OpenChain(#key);                                        \
        return 0;                                                         \
    }
WIDGETS_XPS_KEYS(WIDGETS_XPS_DEFS)
