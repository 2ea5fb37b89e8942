#pragma once
// The colour palette a question opens under a colour button: the ribbon's colour gallery as a free-standing
// top-level pop-up, seven rows of ten swatches and one button below them.
#include "PopupEngine.h"

WIDGETS_POPUP_CLASS(PopPPT07Color, 71, WIDGETS_NO_SUBMENUS)

namespace popups {
extern const PopupSpec kPopPPT07Color;
}
