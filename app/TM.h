#pragma once
// A question record of the catalogue, with the learner's progress on it. The playable question object is
// built from it while the question runs.
#include <string>

class CZSD;
class CKM;

class CTM {
public:
    CTM() = default;
    virtual ~CTM() = default;
    CTM(const CTM&) = delete;
    CTM& operator=(const CTM&) = delete;

    // The requirement text as a text box shows it: each "<BR>" (or "<br>") marker a line break (CR LF).
    std::string RequirementLines() const;

    int m_nTmID { 0 };  // 3001 to 3461: selects the question class and its archive
    int m_nSeq { 0 };   // 1-based count of question lines in the catalogue, dropped lines included
    std::string m_strNo;  // "chapter-running number"
    int m_nKmID { 0 };
    int m_nZjID { 0 };
    int m_nZsdID { 0 };
    int m_nDiff { 0 };
    int m_nJifen { 0 };
    std::string m_strZsdDesc;
    std::string m_strTmDesc;  // "<BR>" marks line breaks
    int m_bFavorite { 0 };
    CZSD* m_pZSD { nullptr };
    CKM* m_pKM { nullptr };
    int m_nPracticeCount { 0 };
    int m_nStatus { 0 };  // 0 not done, -1 started, 1 completed, 2 completed with every method
    int m_bInDB { 0 };    // a status row exists: update it rather than insert another
    int m_bChanged { 0 };
    int m_bTested { 0 };
};
