/*
 * A record built while g_pCurTM is null gets no registered owner.
 */
#include "FrameInfo.h"

#include "FrameMgr.h"
#include "Globals.h"

CFrameInfo::CFrameInfo()
{
    if (g_pCurTM)
        g_pCurTM->RegisterOwned(this);
}
