#pragma once
// The context menus whose submenus are image galleries: text, link and slide-background menus. Their main
// panels and galleries are top-level pop-ups; the galleries are attached to the frame at construction.
#include "PopupEngine.h"

#define WIDGETS_FONT_SUBMENUS(P, X) P(X, 07, 9) P(X, 08, 9) P(X, 09, 21) P(X, 12, 2)
#define WIDGETS_LINK_SUBMENUS(P, X) P(X, 07, 9) P(X, 08, 9) P(X, 09, 21) P(X, 15, 2)
#define WIDGETS_HDPBJ_SUBMENUS(P, X) P(X, 07, 8)

WIDGETS_POPUP_CLASS(PopPPTFont, 14, WIDGETS_FONT_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTLink, 17, WIDGETS_LINK_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTHdpbj, 9, WIDGETS_HDPBJ_SUBMENUS)

namespace popups {
extern const PopupSpec kPopPPTFont, kPopPPTLink, kPopPPTHdpbj;
}
