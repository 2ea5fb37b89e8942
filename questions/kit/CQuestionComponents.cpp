// The components of later subsystems a question builds: how they are registered, found through their
// getters, closed and opened.
#include "CQuestion.h"

using namespace kit;

// ---- components -----------------------------------------------------------------------------------------

void CQuestion::RegisterComponent(Registered component)
{
    m_components.push_back(std::move(component));
}

OpenBy CQuestion::OpenerOf(const CWnd* panel) const
{
    // Searches from the newest registration back, so a later component answers before an earlier
    // one. An opener that returns no button passes the question on to older components.
    for (auto it = m_components.rbegin(); it != m_components.rend(); ++it)
        if (it->opener)
            if (const OpenBy found = it->opener(panel); found.button)
                return found;
    return {};
}

void CQuestion::CloseFrameComponents()
{
    // Iterates over a copy, so a close callback that registers another component cannot invalidate
    // this loop.
    const std::vector<Registered> components = m_components;
    for (const Registered& component : components)
        if (component.frame == m_nCurFrame && component.close)
            component.close();
}

void* CQuestion::FindComponent(std::type_index type) const
{
    for (auto it = m_components.rbegin(); it != m_components.rend(); ++it) {
        if (it->type != type)
            continue;
        // With registrations of one type on frames 2 and 5 while frame 2 is current, LastStored
        // returns the one from frame 5; the other style skips it and returns the one from frame 2.
        if (it->style == GetterStyle::LastStored || it->frame == m_nCurFrame)
            return it->object;
    }
    return nullptr;
}

void CQuestion::MoveSetupWindowAttached()
{
    if (m_pSetupWindow)
        m_pSetupWindow->MoveAttached();
}
