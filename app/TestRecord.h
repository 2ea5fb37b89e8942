#pragma once
// One exam of the history with its wrong questions.
#include <array>

class CTestRecord {
public:
    static constexpr int kMaxErrors = 40;  // an exam has 40 questions

    CTestRecord() = default;
    virtual ~CTestRecord() = default;

    // Adds a wrong question number; a record already holding 40 keeps them and drops the extra one, since
    // duplicated history rows must never write past the array. Returns whether it was kept.
    bool AddErrorTM(int nTmID);

    int m_nKmID { 0 };
    int m_nTestID { 0 };
    int m_nLastChange { 0 };  // seconds since 1970, 32-bit as stored
    int m_nTimeUsed { 0 };
    int m_nScore { 0 };
    int m_nErrorCount { 0 };
    std::array<int, kMaxErrors> m_arErrorTM {};
};
