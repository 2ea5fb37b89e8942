#pragma once
// One step of a question's demonstration, as read from its script ".slide.dat".
#include "Object.h"

#include <string>

class CRecEvent : public CObject {
public:
    enum Type {
        Delay = 1,
        MoveTo,
        LeftDown,
        LeftUp,
        RightDown,
        RightUp,
        LeftClick,
        LeftDoubleClick,
        RightClick,
        KeyDown,
        KeyUp,
        InputFocus,
        Goto,
    };

    int m_nType { 0 };
    int m_nMsg { 0 };     // the window message the step stands for, 0 for the kinds without one
    int m_nParam1 { 0 };  // x of a MoveTo, virtual key of a key step
    int m_nParam2 { 0 };  // y, milliseconds, frame, scan code or the number after a button command
    std::string m_pszText;  // the text of an InputFocus step (UTF-8); empty otherwise
};
