/*
 * Copies a question's script events into plain steps and later tells, by address and serial number
 * together, whether that question is still the current one.
 */
#include "DemoSnapshot.h"

#include "FrameMgr.h"
#include "Globals.h"
#include "RecEvent.h"

DemoSnapshot DemoSnapshot::take(CFrameMgr* question)
{
    DemoSnapshot snapshot;
    if (!question)
        return snapshot;
    if (question->m_arRecEvents.empty())
        question->LoadSlideScript();
    snapshot.m_steps.reserve(question->m_arRecEvents.size());
    for (const auto& event : question->m_arRecEvents)
        snapshot.m_steps.push_back({event->m_nType, event->m_nParam1, event->m_nParam2, event->m_pszText});
    snapshot.m_questionId = question->m_nID;
    snapshot.m_question = question;
    snapshot.m_serial = question->Serial();
    return snapshot;
}

bool DemoSnapshot::isCurrent() const
{
    // The address is compared first, so Serial() is read from the live g_pCurTM and never through
    // the remembered pointer.
    return m_question && g_pCurTM == m_question && g_pCurTM->Serial() == m_serial;
}
