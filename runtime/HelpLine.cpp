/*
 * Construction hands the line to the current question, if one exists.
 */
#include "HelpLine.h"

#include "FrameMgr.h"
#include "Globals.h"

CHelpLine::CHelpLine()
{
    if (g_pCurTM)
        g_pCurTM->RegisterOwned(this);
}
