/*
 * Runs nested Qt event loops for modal windows and decides which windows may take input.
 * Construction registers a loop, run() blocks in it, and end() or quitAll() releases it. The
 * shared lists and quit flags have no locking, so they belong to one thread.
 */
#include "ModalLoop.h"

#include "CWnd.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

std::vector<ModalLoop*> g_loops;   // all loops alive, innermost last
// Loops inside run(), innermost last; a loop constructed but not yet run does not restrict input.
std::vector<ModalLoop*> g_running;
bool g_quitPending = false;
int g_quitCode = 0;
bool g_mainLoopRunning = false;

}  // namespace

ModalLoop::ModalLoop(CWnd& window) : m_hwnd(window.m_hWnd)
{
    g_loops.push_back(this);
}

ModalLoop::~ModalLoop()
{
    std::erase(g_loops, this);
    std::erase(g_running, this);
}

int ModalLoop::run()
{
    if (g_quitPending)
        return -1;
    // end() may come before run(), which then returns the stored result without entering the loop.
    if (m_ended)
        return m_result;
    m_running = true;
    g_running.push_back(this);
    m_loop.exec();
    std::erase(g_running, this);
    m_running = false;
    // A result set by end() before a quit arrives still wins over -1.
    return m_ended ? m_result : -1;
}

void ModalLoop::end(int result)
{
    if (m_ended)
        return;
    m_ended = true;
    m_result = result;
    if (m_running)
        m_loop.exit(result);
}

ModalLoop* ModalLoop::forWindow(HWND hwnd)
{
    auto it = std::find_if(g_loops.rbegin(), g_loops.rend(), [&](ModalLoop* l) { return l->m_hwnd == hwnd; });
    return it == g_loops.rend() ? nullptr : *it;
}

CWnd* ModalLoop::innermostWindow()
{
    for (auto it = g_running.rbegin(); it != g_running.rend(); ++it)
        if (CWnd* w = CWnd::FromHandle((*it)->m_hwnd))
            return w;
    return nullptr;
}

bool ModalLoop::allowsInputTo(const CWnd* target)
{
    CWnd* modal = innermostWindow();
    if (!modal || !target)
        return true;
    const CWnd* top = target;
    while (top->GetStyle() & WS_CHILD) {
        const CWnd* parent = top->GetParent();
        if (!parent)
            break;
        top = parent;
    }
    // A box owned by the modal window passes: the walk goes from the box to its owner and matches
    // there.
    for (const CWnd* o = top; o; o = o->GetOwner())
        if (o == modal)
            return true;
    return false;
}

void ModalLoop::quitAll(int exitCode)
{
    // Stays set until resetQuit(), so later run() calls return -1 at once.
    g_quitPending = true;
    g_quitCode = exitCode;
    for (ModalLoop* l : std::vector<ModalLoop*>(g_running))
        l->m_loop.exit(-1);
    if (g_mainLoopRunning)
        QCoreApplication::exit(exitCode);
}

bool ModalLoop::quitPending()
{
    return g_quitPending;
}

int ModalLoop::quitExitCode()
{
    return g_quitCode;
}

void ModalLoop::resetQuit()
{
    g_quitPending = false;
    g_quitCode = 0;
}

void ModalLoop::setMainLoopRunning(bool running)
{
    g_mainLoopRunning = running;
}
