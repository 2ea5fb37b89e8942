#pragma once
// A chapter of a subject.
#include "COleDateTimeSpan.h"

#include <string>
#include <vector>

class CKM;
class CZSD;

class CZhangjie {
public:
    CZhangjie() = default;
    virtual ~CZhangjie();
    CZhangjie(const CZhangjie&) = delete;
    CZhangjie& operator=(const CZhangjie&) = delete;

    int m_nID { 0 };
    int m_nKmID { 0 };
    std::string m_strName;
    COleDateTimeSpan m_spanVideo;  // lesson time, filled by the study time report
    COleDateTimeSpan m_spanExer;   // exercise time, filled by the study time report
    CKM* m_pKM { nullptr };
    std::vector<CZSD*> m_arZSD;  // file order; owned
};
