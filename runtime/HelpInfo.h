#pragma once
// The hint of one frame: where its hint window stands and one hint line per solution method.
#include "WinTypes.h"

#include <vector>

class CHelpLine;

class CHelpInfo {
public:
    // TISHI: x and y offset of the hint window from the frame window's top-left corner, width, height.
    int m_rcHint[4] { 0, 0, 0, 0 };
    int m_bTrans { 1 };                   // read from the script; nothing acts on it
    std::vector<CHelpLine*> m_arLines;    // method k at index k - 1; the lines are owned by the question
};
