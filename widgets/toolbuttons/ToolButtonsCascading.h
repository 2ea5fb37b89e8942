#pragma once
// The two cascading tool buttons: the clip organizer's bar of five buttons with five drop-downs and one
// second-level panel, and the effect-options button whose drop-down items open four panels, one of which
// opens a third level.
#include "ToolEngine.h"

#define WIDGETS_JJGLQ_PANELS(P, X)                                                                           \
    P(X, m_pDropDown01, m_pDropDown01Items, OnClickDropDown01, OnHoverDropDown01, BuildDropDown01, 5, "01")  \
    P(X, m_pDropDown02, m_pDropDown02Items, OnClickDropDown02, OnHoverDropDown02, BuildDropDown02, 10, "02") \
    P(X, m_pDropDown03, m_pDropDown03Items, OnClickDropDown03, OnHoverDropDown03, BuildDropDown03, 7, "03")  \
    P(X, m_pDropDown04, m_pDropDown04Items, OnClickDropDown04, OnHoverDropDown04, BuildDropDown04, 3, "04")  \
    P(X, m_pDropDown05, m_pDropDown05Items, OnClickDropDown05, OnHoverDropDown05, BuildDropDown05, 7, "05")  \
    P(X, m_pSubmenu01_02, m_pSubmenu01_02Items, OnClickSubmenu01_02, OnHoverSubmenu01_02, BuildSubmenu01_02, 3, "01_02")

// The question classes also name the drop-downs' item arrays after the submenu pattern.
#define WIDGETS_JJGLQ_ALIASES                                        \
    CButtonST* (&m_pSubmenu01Items)[5] { m_pDropDown01Items };       \
    CButtonST* (&m_pSubmenu02Items)[10] { m_pDropDown02Items };      \
    CButtonST* (&m_pSubmenu03Items)[7] { m_pDropDown03Items };       \
    CButtonST* (&m_pSubmenu04Items)[3] { m_pDropDown04Items };       \
    CButtonST* (&m_pSubmenu05Items)[7] { m_pDropDown05Items };

#define WIDGETS_EFFECT_PANELS(P, X)                                                                           \
    P(X, m_pDropDown, m_pItems, OnButtonClick, OnButtonHover, BuildDropDown, 4, "00")                          \
    P(X, m_pSubmenu01, m_pSubmenu01Items, OnClickSubmenu01, OnHoverSubmenu01, BuildSubmenu01, 6, "01")         \
    P(X, m_pSubmenu02, m_pSubmenu02Items, OnClickSubmenu02, OnHoverSubmenu02, BuildSubmenu02, 6, "02")         \
    P(X, m_pSubmenu03, m_pSubmenu03Items, OnClickSubmenu03, OnHoverSubmenu03, BuildSubmenu03, 7, "03")         \
    P(X, m_pSubmenu04, m_pSubmenu04Items, OnClickSubmenu04, OnHoverSubmenu04, BuildSubmenu04, 8, "04")         \
    P(X, m_pSubmenu04_07, m_pSubmenu04_07Items, OnClickSubmenu04_07, OnHoverSubmenu04_07, BuildSubmenu04_07, 4, "04_07")

WIDGETS_TOOL_CLASS(TbPPTJjglq, WIDGETS_TOOL_FIVE_BUTTONS, WIDGETS_JJGLQ_PANELS, WIDGETS_JJGLQ_ALIASES)
WIDGETS_TOOL_CLASS(TbPPTEffect, WIDGETS_TOOL_ONE_BUTTON, WIDGETS_EFFECT_PANELS, WIDGETS_TOOL_NO_EXTRA)

namespace tools {
extern const ToolSpec kTbPPTJjglq, kTbPPTEffect;
}
