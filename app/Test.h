#pragma once
// An exam paper of a subject with the result of its last exam.
#include "COleDateTimeSpan.h"

#include <cstdint>
#include <vector>

class CTestTM;

class CTest {
public:
    CTest() = default;
    virtual ~CTest();
    CTest(const CTest&) = delete;
    CTest& operator=(const CTest&) = delete;

    int m_nKmID { 0 };
    int m_nID { 0 };
    int m_bRandom { 0 };  // non-zero for a paper of the random-paper generator
    std::int64_t m_tStart { 0 };
    std::int64_t m_tEnd { 0 };
    int m_nScore { -1 };     // -1: never sat
    int m_nTimeUsed { -1 };  // -1: never sat
    COleDateTimeSpan m_spanTest;  // filled by the study time report
    std::int64_t m_tLastChange { 0 };  // seconds since 1970; 0: never sat
    std::vector<CTestTM*> m_arTestTM;  // file order; owned
};
