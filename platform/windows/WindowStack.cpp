/*
 * Maps window handles to CWnd objects, keeps the top-level windows in front-to-back order and
 * tracks which one is active. Functions that restack edit m_order roughly and then call
 * normalize(), which restores the topmost band and the owner rule, raises the Qt widgets to match
 * and notifies the platform layer. The active window is stored as a handle and resolved through
 * lookup(), so it reads as null once that handle is released. Focus and capture are not stored
 * here but asked of the platform layer.
 */
#include "WindowStack.h"

#include "CWnd.h"
#include "Input.h"

#include <QWidget>

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace {

// Handles are never reused, so a stale handle can only ever find nothing. They start well above the
// special insert-after values (0, 1, -1, -2).
std::uintptr_t g_nextHandle = 0x10000;
// The map does not own the windows; an entry lasts until release().
std::unordered_map<HWND, CWnd*> g_handles;
// Guards the handle map and the handle counter, but not m_order or the active handle.
std::mutex g_handlesMutex;

// A null window gives false, so callers need no check of their own.
bool canBeActivated(const CWnd* wnd)
{
    return wnd && wnd->IsWindowVisible() && wnd->IsWindowEnabled() && !(wnd->GetExStyle() & WS_EX_NOACTIVATE);
}

}  // namespace

WindowStack& WindowStack::instance()
{
    static WindowStack stack;
    return stack;
}

// --- registry ---------------------------------------------------------------------------------------------

HWND WindowStack::allocate(CWnd* wnd)
{
    std::lock_guard lock(g_handlesMutex);
    const HWND hwnd = reinterpret_cast<HWND>(g_nextHandle);
    g_nextHandle += 4;
    g_handles[hwnd] = wnd;
    return hwnd;
}

void WindowStack::release(HWND hwnd)
{
    std::lock_guard lock(g_handlesMutex);
    g_handles.erase(hwnd);
}

void WindowStack::rebind(HWND hwnd, CWnd* wnd)
{
    CWnd* previous = nullptr;
    {
        std::lock_guard lock(g_handlesMutex);
        auto it = g_handles.find(hwnd);
        if (it == g_handles.end())
            return;
        previous = it->second;
        it->second = wnd;
    }
    // The new object takes over the old one's place in the stack, so rebinding does not restack
    // anything.
    std::replace(m_order.begin(), m_order.end(), previous, wnd);
}

CWnd* WindowStack::lookup(HWND hwnd) const
{
    if (!hwnd)
        return nullptr;
    std::lock_guard lock(g_handlesMutex);
    auto it = g_handles.find(hwnd);
    return it == g_handles.end() ? nullptr : it->second;
}

bool WindowStack::exists(HWND hwnd) const
{
    return lookup(hwnd) != nullptr;
}

// --- stacking ---------------------------------------------------------------------------------------------

bool WindowStack::isEffectivelyTopmost(const CWnd* wnd) const
{
    // The walk starts at the window itself and climbs its owners, so a window without the flag
    // still counts when an owner further up has it.
    for (const CWnd* w = wnd; w; w = w->GetOwner())
        if (w->GetExStyle() & WS_EX_TOPMOST)
            return true;
    return false;
}

std::vector<CWnd*> WindowStack::ownedWindows(const CWnd* owner) const
{
    std::vector<CWnd*> owned;
    for (CWnd* w : m_order)
        if (w->GetOwner() == owner)
            owned.push_back(w);
    return owned;
}

// Gives the index where a window joins the front of its band. For the normal band that is the
// first non-topmost entry, or the end if there is none, which relies on the topmost windows
// standing together at the front.
std::size_t WindowStack::bandStart(bool topmost) const
{
    if (topmost)
        return 0;
    return std::size_t(std::find_if(m_order.begin(), m_order.end(),
                                    [this](const CWnd* w) { return !isEffectivelyTopmost(w); }) -
                       m_order.begin());
}

void WindowStack::normalize()
{
    // The stable partition moves topmost windows forward without disturbing the order inside
    // either band.
    std::stable_partition(m_order.begin(), m_order.end(), [this](const CWnd* w) { return isEffectivelyTopmost(w); });
    // Pull every owned window that fell behind its owner to just in front of it; repeat for owner chains.
    for (bool moved = true; moved;) {
        moved = false;
        // One window moves per pass and the scan restarts, because a move shifts the indexes. With
        // P owned by O and Q by P, the order O, P, Q becomes P, O, Q and then Q, P, O.
        for (std::size_t i = 0; i < m_order.size() && !moved; ++i) {
            CWnd* owner = m_order[i]->GetOwner();
            if (!owner)
                continue;
            auto ownerIt = std::find(m_order.begin(), m_order.end(), owner);
            if (ownerIt == m_order.end() || std::size_t(ownerIt - m_order.begin()) > i)
                continue;
            CWnd* owned = m_order[i];
            m_order.erase(m_order.begin() + std::ptrdiff_t(i));
            // The owner is searched for again because erase() invalidated the earlier iterator.
            ownerIt = std::find(m_order.begin(), m_order.end(), owner);
            m_order.insert(ownerIt, owned);
            moved = true;
        }
    }
    syncWidgets();
    platform::windowsChanged();
}

void WindowStack::syncWidgets() const
{
    // Goes from back to front, since raise() puts a widget above its siblings and the last one
    // raised ends up in front.
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it)
        if (QWidget* w = (*it)->outerWidget())
            w->raise();
}

std::vector<CWnd*> WindowStack::takeGroup(CWnd* wnd)
{
    std::vector<CWnd*> group;
    // Follows the owner chain upward, so windows owned indirectly belong to the group as well.
    auto inGroup = [&](const CWnd* w) {
        for (const CWnd* o = w; o; o = o->GetOwner())
            if (o == wnd)
                return true;
        return false;
    };
    for (CWnd* w : m_order)
        if (inGroup(w))
            group.push_back(w);
    std::erase_if(m_order, inGroup);
    return group;
}

void WindowStack::addTopLevel(CWnd* wnd)
{
    m_order.insert(m_order.begin() + std::ptrdiff_t(bandStart(isEffectivelyTopmost(wnd))), wnd);
    normalize();
}

void WindowStack::removeTopLevel(CWnd* wnd)
{
    // Taking one entry out cannot break the order of the others, so normalize() is not needed.
    std::erase(m_order, wnd);
}

void WindowStack::bringToTop(CWnd* wnd)
{
    if (std::find(m_order.begin(), m_order.end(), wnd) == m_order.end())
        return;
    // The group leaves the list before bandStart() is computed, so the index fits the shortened
    // list. With P owned by O, bringing O up turns A, P, O into P, O, A.
    std::vector<CWnd*> group = takeGroup(wnd);
    m_order.insert(m_order.begin() + std::ptrdiff_t(bandStart(isEffectivelyTopmost(wnd))), group.begin(), group.end());
    normalize();
}

void WindowStack::sendToBottom(CWnd* wnd)
{
    if (std::find(m_order.begin(), m_order.end(), wnd) == m_order.end())
        return;
    // Only this window moves; normalize() then lifts it back into the topmost band or in front of
    // its owner where the rules demand it.
    std::erase(m_order, wnd);
    m_order.push_back(wnd);
    normalize();
}

void WindowStack::placeBehind(CWnd* wnd, CWnd* insertAfter)
{
    if (wnd == insertAfter || std::find(m_order.begin(), m_order.end(), wnd) == m_order.end())
        return;
    std::erase(m_order, wnd);
    auto it = std::find(m_order.begin(), m_order.end(), insertAfter);
    // If insertAfter is not in the list, the window goes to the very back. Either way normalize()
    // may still move it to keep the bands and the owner rule.
    m_order.insert(it == m_order.end() ? it : it + 1, wnd);
    normalize();
}

void WindowStack::setTopmost(CWnd* wnd, bool topmost)
{
    // An owner taking or losing the topmost state takes its owned windows along.
    std::vector<CWnd*> group = takeGroup(wnd);
    // The flags change while the group is out of m_order, so the remaining list stays banded for
    // the bandStart() call below.
    for (CWnd* w : group) {
        if (topmost)
            w->m_dwExStyle |= WS_EX_TOPMOST;
        else
            w->m_dwExStyle &= ~WS_EX_TOPMOST;
    }
    m_order.insert(m_order.begin() + std::ptrdiff_t(bandStart(isEffectivelyTopmost(wnd))), group.begin(), group.end());
    normalize();
}

// --- activation, focus, capture ---------------------------------------------------------------------------

CWnd* WindowStack::active() const
{
    return lookup(m_active);
}

void WindowStack::activate(CWnd* wnd, bool bringToTop)
{
    if (wnd)
        wnd = wnd->GetTopLevelParent();
    // Runs before the check for an unchanged active window, so activating the already active
    // window still raises it.
    if (wnd && bringToTop)
        this->bringToTop(wnd);
    CWnd* old = active();
    if (wnd == old)
        return;
    const HWND oldHwnd = old ? old->m_hWnd : nullptr;
    const HWND newHwnd = wnd ? wnd->m_hWnd : nullptr;
    // Set before any message goes out, so a WM_ACTIVATE handler that asks for the active window
    // gets the new one.
    m_active = newHwnd;
    if (old)
        platform::windowDeactivated(oldHwnd);
    if (old) {
        old->SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, old->IsIconic()), LPARAM(newHwnd));
        if (QWidget* frame = old->outerWidget())
            frame->update();
    }
    // Looked up again by handle because the old window's handler may have destroyed the new one,
    // in which case no message is sent.
    if (CWnd* now = lookup(newHwnd)) {
        now->SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, now->IsIconic()), LPARAM(oldHwnd));
        if (QWidget* frame = now->outerWidget())
            frame->update();
    }
}

void WindowStack::activateNextAfter(CWnd* leaving)
{
    // Losing a window that is not active leaves activation alone.
    if (active() != leaving)
        return;
    CWnd* next = nullptr;
    CWnd* owner = leaving->GetOwner();
    if (owner && owner != leaving && canBeActivated(owner)) {
        next = owner;
    } else {
        for (CWnd* w : m_order)
            if (w != leaving && canBeActivated(w)) {
                next = w;
                break;
            }
    }
    // A null next leaves no window active. Passing false keeps the stacking order as it is.
    activate(next, false);
}

CWnd* WindowStack::focus() const
{
    return lookup(platform::focusWindow());
}

void WindowStack::setFocus(CWnd* wnd)
{
    platform::setFocusWindow(wnd ? wnd->m_hWnd : nullptr);
}

void WindowStack::forgetFocusWithin(CWnd* wnd)
{
    // Focus or capture held by the window or by one of its descendants is dropped; when held
    // elsewhere it stays.
    CWnd* f = focus();
    if (f && (f == wnd || wnd->IsChild(f)))
        setFocus(nullptr);
    CWnd* c = capture();
    if (c && (c == wnd || wnd->IsChild(c)))
        platform::releaseCaptureWindow();
}

CWnd* WindowStack::capture() const
{
    return lookup(platform::captureWindow());
}

void WindowStack::setCapture(CWnd* wnd)
{
    if (wnd)
        platform::setCaptureWindow(wnd->m_hWnd);
    else
        platform::releaseCaptureWindow();
}
