#pragma once
// A subject of the course catalogue: its chapters, lessons and exam papers.
#include "SharedImageStore.h"

#include <string>
#include <vector>

class CZhangjie;
class CVideo;
class CTest;

class CKM : public CSharedImageStore {
public:
    CKM() = default;
    virtual ~CKM();
    CKM(const CKM&) = delete;
    CKM& operator=(const CKM&) = delete;

    // Fills the shared image store of the current subject g_pCurKM (not necessarily this one) from the
    // common archives; called by the catalogue reader for every subject line it accepts.
    void LoadCommonArchives();

    int m_nID { 0 };
    std::string m_strName;
    int m_nVersion { 0 };
    std::vector<CZhangjie*> m_arZhangjie;  // file order; owned
    std::vector<CVideo*> m_arVideos;       // file order; owned
    std::vector<CTest*> m_arTests;         // order of each paper's first item; owned
};
