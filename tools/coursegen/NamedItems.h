#pragma once
// Where a named button of a simulated component lies on a frame: "ribbon.items[1540]", "ribbon.tabs[7]",
// "ribbon.bars[5]", "Tool1.items[1]", "Open.button", "start.prog_05[4]" and the like. The component is
// built for the purpose by the program's own classes, from the same tables and pictures of the same sizes
// as the course holds, on a hidden frame at the screen's origin; the answer is the centre of the button in
// frame client coordinates. Nothing is copied from a question's frames, and nothing of a live question is
// touched: the globals a component reaches are set aside while it is built.
//
// Names and where the component stands:
//     ribbon.items[S] | ribbon.tabs[I] | ribbon.bars[I]        the ribbon at (0, 0), context 0; for an item
//                                                            slot, the panel row whose run holds it is built
//     Tool.items[K] | Tool1.items[K] | Close.items[K] from P   a context menu opened by a right click at P
//                                                            (a point x,y or a named button's centre);
//                                                            "limit X" after P gives the opener's right limit
//     Open.items[K] | Font.items[K] | Open.button ... on P      a tool button whose bar stands at P
//     start.button | start.items[K] | start.prog[K] | start.prog_05[K]   the Start menu
// Item numbers K count from 1, as the pictures do; ribbon slots S and indexes I from 0, as the arrays do.
#include "WinTypes.h"

#include <string>

namespace coursegen {

// True with the point when `text` names a button this knows; false with a message otherwise.
bool locateNamedItem(const std::string& text, CPoint& point, std::string& error);

// Whether `text` reads as a named button (a name with a dot), so that it is no plain point or hot spot.
bool looksNamed(const std::string& text);

}  // namespace coursegen
