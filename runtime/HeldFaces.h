#pragma once
// What the steps before a frame left on the ribbon its class lays, drawn over the shared picture of the window
// that shows it: a box's value or a check box's tick over an item's button, the document's name over the
// title bar. The frame's script holds the faces by the picture's stem ("RIBBON_n" lines); the pictures stay
// the shared ones every question uses, and the window keeps its place and what it answers to.
#include "WinTypes.h"

#include <string>

class CDC;
class CWnd;

// Draws the faces held for `pictureStem` over the picture `wnd` shows at `origin`, on the frame `wnd` stands
// on; nothing for a window of no frame or a frame that holds none.
void drawHeldFaces(const CWnd* wnd, const std::string& pictureStem, CDC* pDC, CPoint origin);
