#pragma once
// What the main-window tests do with the sample course: find a question of the loaded catalogue by its
// number, read the one number a query of the learner's records gives as "n" (-1 where the query fails or
// finds no row), and click where the playing question's first frame takes its answer.
#include "Database.h"
#include "Figure.h"
#include "Frame.h"
#include "FrameInfo.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "TM.h"
#include "support/TestHost.h"

#include <cstdint>
#include <string>

namespace shelltest {

inline CTM* catalogueQuestion(int number)
{
    for (CTM* tm : g_arrTM)
        if (tm->m_nTmID == number)
            return tm;
    return nullptr;
}

inline std::int64_t queryNumber(const std::string& sql)
{
    db::Recordset rows;
    if (!rows.open(*g_pConnection, sql) || rows.isEOF())
        return -1;
    return rows.getInt("n");
}

// Just inside the top-left corner of the first hot spot of the current question's first frame; the host
// runs what the click set going.
inline void clickTheFirstHotSpot(testsupport::TestHost& host)
{
    const CRect spot = g_pCurTM->m_arFrames.at(0)->m_pFrame->m_arHotSpots.at(0)->m_rect;
    CPoint inside(spot.left + 2, spot.top + 2);
    g_pCurFrame->ClientToScreen(&inside);
    host.click(inside);
    host.pump();
}

}  // namespace shelltest
