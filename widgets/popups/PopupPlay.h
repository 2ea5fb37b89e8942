#pragma once
// The slide-show context menu: four submenus and the family's only third level, one of whose panels is a
// colour palette.
#include "PopupEngine.h"

#define WIDGETS_PLAY_SUBMENUS(P, X) \
    P(X, 04, 5) P(X, 05, 1) P(X, 06, 5) P(X, 07, 8) P(X, 07_05, 41) P(X, 07_08, 8)

WIDGETS_POPUP_CLASS(PopPPTPlay, 10, WIDGETS_PLAY_SUBMENUS)

namespace popups {
extern const PopupSpec kPopPPTPlay;
}
