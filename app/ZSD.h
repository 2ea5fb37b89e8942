#pragma once
// A knowledge point of a chapter.
#include <string>
#include <vector>

class CZhangjie;
class CTM;

class CZSD {
public:
    CZSD() = default;
    virtual ~CZSD() = default;
    CZSD(const CZSD&) = delete;
    CZSD& operator=(const CZSD&) = delete;

    int m_nID { 0 };
    int m_nKmID { 0 };
    int m_nZjID { 0 };
    std::string m_strDesc;
    int m_nRequire { 0 };
    CZhangjie* m_pZhangjie { nullptr };
    std::vector<CTM*> m_arTM;  // file order; the question list owns them
};
