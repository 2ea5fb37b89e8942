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
//     popup CPopPPTTool item 1 at ribbon tab 3
//                               the same, opened at another named button
//     popup CPopPPTFont submenu 07 item 9 at 500,300
//                               item 9 of that menu's submenu 07, placed beside the main panel as ShowAt
//                               places it
//     popup CPopPPT07Color item 62 corner 697,293
//                               the menu shown with its corner at a fixed point (a fixed-point opener)
//     tool CTbPPTLiunan button at 939,228
//     tool CTbPPTLiunan item 2 at 939,228
//                               the bar button, or item 2 of the drop-down, of the tool button built at
//                               939,228
//     start button              the Start button on the task bar
//     start item 7              entry 7 of the Start menu
//     start prog_05 item 4      entry 4 of the Start menu's cascade prog_05
//
// Each names the centre of the button, in the frame's client coordinates, the ribbon standing at the
// frame's origin in its plain context. Item, tab and bar numbers count from 1, as the pictures do; ribbon
// item slots from 0, as the ribbon's array does. A point after "at" is "x,y" or another named button.
#include "WinTypes.h"

#include <QSize>

#include <string>

namespace coursegen {

// True with the point when `text` names a button the tables hold; false with a message otherwise.
bool componentPoint(const std::string& text, CPoint& point, std::string& error);

// The size the tables give a picture of the presentation ribbon ("menu_PPT07main\\btn_01_in.jpg"); empty
// for a name they do not hold.
QSize ribbonPictureSize(const std::string& name);

// Whether `text` starts with a component's word ("ribbon", "popup", "tool", "start"), so that it is no plain
// point or hot spot.
bool namesComponentButton(const std::string& text);

}  // namespace coursegen
