#pragma once
// Where the buttons of the simulated components stand on a frame, from the same tables and picture sizes
// the program lays them out with, so that a question source names a button and never copies its pixels:
//
//     ribbon item 1545          item slot 1545 of the presentation ribbon (m_pItems[1545])
//     ribbon tab 8              tab-row button 8 (m_pTabButtons[7]; 8 is the Office button)
//     ribbon bar 2              title-bar button 2 (m_pBarButtons[1])
//     popup CPopPPTHdpyj item 6 at 80,400
//                               item 6 of the pop-up's main panel, the menu opened by a right click at
//                               80,400 (placed on the stage as the context-menu opener places it)
//     popup CPopPPTFont submenu 07 item 9 at 500,300
//                               item 9 of that menu's submenu 07, placed beside the main panel as ShowAt
//                               places it
//     popup CPopPPT07Color item 62 corner 697,293
//                               the menu shown with its corner at a fixed point (a fixed-point opener)
//     tool CTbPPTLiunan button at 939,228
//     tool CTbPPTLiunan item 2 at 939,228
//                               the bar button, or item 2 of the drop-down, of the tool button built at
//                               939,228
//
// Each names the centre of the button, in the frame's client coordinates, the ribbon standing at the
// frame's origin in its plain context.
#include "WinTypes.h"

#include <string>

namespace coursegen {

// `what` is the text after "ribbon ", "popup " or "tool "; false with a message for a name the tables lack.
bool ribbonPoint(const std::string& what, CPoint& point, std::string& error);
bool popupPoint(const std::string& what, CPoint& point, std::string& error);
bool toolPoint(const std::string& what, CPoint& point, std::string& error);

}  // namespace coursegen
