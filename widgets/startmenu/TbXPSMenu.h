#pragma once
// The simulated Start button, Start menu and its fifteen cascading program panels, laid over a frame whose
// background shows a task bar along the bottom 30 pixels of a 600-pixel-high stage. The cascades are built
// when first opened (or when a question builds one beforehand); every open callback shows its whole chain
// of panels and hides the other cascades.
#include "Layout.h"
#include "PanelKit.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "InstanceGetter.h"
#include "Object.h"

#include <span>
#include <vector>

// Every cascade key with its entry count, in the key order of the object's members.
#define WIDGETS_XPS_KEYS(P)                                                                                    \
    P(smenu_09, 4) P(prog, 18) P(prog_05, 5) P(prog_06, 15) P(prog_06_01, 4) P(prog_06_02, 6) P(prog_06_03, 9) \
    P(prog_06_04, 3) P(prog_07, 1) P(prog_13, 1) P(prog_14, 3) P(prog_16, 1) P(prog_16_01, 1) P(prog_17, 3)    \
    P(prog_18, 2)

namespace startmenu {

// One cascade: its template and place on the frame, entries, ids and the entry of the panel above it
// that opens it (a Start entry for the two roots).
struct Cascade {
    const char* key;
    const char* parent { nullptr };
    int opener { 0 };
    UINT tmpl { CBkDialog::IDD_POPUP_PANEL };
    int x { 0 };
    int y { 0 };
    const char* bg { nullptr };  // null: "menu_smenu\bk_<key>.jpg"
    int w { 0 };
    widgets::Seg entries {};
};

std::span<const Cascade> Cascades();
std::span<const widgets::Seg> StartEntries();
const Cascade* CascadeOf(const char* key);

}  // namespace startmenu

#define WIDGETS_XPS_OPS(key, n) \
    void BuildPanel_##key();    \
    static int OnOpenPanel_##key(CButtonST* pSender);
#define WIDGETS_XPS_PANEL(key, n) CBkDialog* m_pPanel_##key { nullptr };
#define WIDGETS_XPS_ITEMS(key, n) CButtonST* m_pItems_##key[n] {};

class CTbXPSMenu : public CObject {
public:
    // The Start button always stands at (0, 570) of the frame; x and y are stored only.
    CTbXPSMenu(CBkDialog* pParent, int x, int y);

    static int OnStartButtonClick(CButtonST* pSender);
    static int OnItemHover(CButtonST* pSender);
    static int OnCloseAll(CButtonST* pSender);
    WIDGETS_XPS_KEYS(WIDGETS_XPS_OPS)

    int m_bOpen { 0 };  // set by the constructor, read by nothing
    int m_nX { 0 };
    int m_nY { 0 };
    CBkDialog* m_pParent { nullptr };
    CBkDialog* m_pStartPanel { nullptr };
    WIDGETS_XPS_KEYS(WIDGETS_XPS_PANEL)
    CButtonST* m_pStartButton { nullptr };
    CButtonST* m_pStartItems[20] {};
    WIDGETS_XPS_KEYS(WIDGETS_XPS_ITEMS)

    // The panel word and entry array of a cascade key; null / empty for an unknown key.
    CBkDialog** PanelWord(const char* key);
    std::span<CButtonST*> Items(const char* key);

    // The open callback of a cascade key; empty for an unknown key.
    static CButtonST::Slot OpenerOf(const char* key);

private:
    void BuildCascade(const startmenu::Cascade& cascade);
    void OpenChain(const char* key);
    void HideCascadesExcept(const std::vector<CBkDialog*>& keep);
};

extern CInstanceGetter<CTbXPSMenu> g_pfnGetTbXPSMenu;
