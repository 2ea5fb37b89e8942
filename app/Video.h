#pragma once
// A video lesson of a subject, with the learner's progress on it.
#include <cstdint>
#include <string>

class CVideo {
public:
    CVideo() = default;
    virtual ~CVideo() = default;
    CVideo(const CVideo&) = delete;
    CVideo& operator=(const CVideo&) = delete;

    int m_nKmID { 0 };
    int m_nZjID { 0 };
    int m_nZsdID { 0 };  // the catalogue never sets it
    std::string m_strFileName;
    int m_nLength { 0 };  // seconds
    int m_nJifen { 0 };
    std::string m_strDesc;
    int m_nStartPos { 0 };
    int m_nEndPos { 0 };
    int m_nTimeUsed { 0 };
    std::int64_t m_tLastChange { 0 };  // seconds since 1970
    std::int64_t m_tStart { 0 };
    std::int64_t m_tEnd { 0 };
    int m_nStatus { 0 };  // 0 not started, 1 completed, other values started
    int m_bChanged { 0 };
};
