/*
 * Gives the application object its default user and resets the log.
 */
#include "StudioApp.h"

#include "Globals.h"

CStudioApp::CStudioApp()
{
    m_strUserID = "default";
    Globals::ResetLog("CStudioApp::CStudioApp exited ok!");
}

const std::string& CStudioApp::RunIdentifier()
{
    return theApp.m_strSessionID;
}
