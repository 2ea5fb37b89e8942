#pragma once
// One run of the program, as the activity log reads it.
#include "COleDateTime.h"

#include <string>

class CSession {
public:
    CSession() = default;
    virtual ~CSession() = default;

    std::string m_strSessionID;
    COleDateTime m_dtStart;
    COleDateTime m_dtEnd;
};
