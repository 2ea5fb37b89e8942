#pragma once
// One hint line of a frame, which is one solution method of that frame. Registers with the current
// question, which deletes it.
#include "Object.h"
#include "WinTypes.h"

#include <string>

class CHelpLine : public CObject {
public:
    CHelpLine();

    COLORREF m_crColor { 0 };
    std::string m_strText;
    int m_bUsed { 0 };   // the learner has used this method (this run, or an earlier one on record)
    int m_bSaved { 0 };  // the method is on record (statistics row and method-file line written)
};
