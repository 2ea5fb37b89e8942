#pragma once
// One item of an exam paper.
class CTM;

class CTestTM {
public:
    CTestTM() = default;
    virtual ~CTestTM() = default;

    int m_nState { 0 };  // during an exam: 0 not visited, 1 visited, 2 marked
    int m_nKmID { 0 };
    int m_nTestID { 0 };
    int m_nIndex { 0 };  // position number of the catalogue, not used for ordering
    int m_nTmID { 0 };
    CTM* m_pTM { nullptr };  // none when the catalogue has no question of that number
    double m_dPoints { 2.5 };
};
