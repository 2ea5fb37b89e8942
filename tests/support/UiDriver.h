#pragma once
// The UI driver: drives the screen of a TestHost the way a user does and reads back what it shows.
//
//     TestHost host(1024, 768);
//     UiDriver ui(host);                                    // real Qt input by default
//     ui.click(120, 40); ui.dblclick({300, 200}); ui.drag({10, 10}, {90, 40});
//     ui.keyCombo({VK_CONTROL, 'C'}); ui.type("Hello");
//     ui.advance(500);                                      // the manual clock: timers, hover, double-click time
//     auto* dlg = ui.find<CMyDialog>(); CWnd* ok = ui.findById(IDOK, dlg); CWnd* w = ui.findByCaption("工具");
//     for (const UiDriver::Shown& s : ui.visibleWindows()) …   // front to back, screen rectangles
//     QImage screen = ui.grabScreen();
//
// Routes (both end in the one input dispatcher):
//  - QtEvents (default): Qt events into the host's native window through the window-system interface —
//    Qt's own routing, grabs and focus, then the layer's filter; keys carry the US layout's text;
//  - Synthetic: SetCursorPos / mouse_event / keybd_event on this thread;
//  - SyntheticFromWorker: the same calls made on a worker thread, then the queue is dispatched here.
// Right-hand modifier keys (VK_RCONTROL …) keep their side only on the synthetic routes; text outside
// the US layout (Chinese …) is typed as Qt key events on every route.
// Every action ends by delivering the posted messages and deferred input work, as an idle loop would.
#include "TestHost.h"

#include "CWnd.h"

#include <QImage>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace testsupport {

enum class InputRoute { QtEvents, Synthetic, SyntheticFromWorker };

class UiDriver {
public:
    explicit UiDriver(TestHost& host, InputRoute route = InputRoute::QtEvents) : m_host(host), m_route(route) {}

    void setRoute(InputRoute route) { m_route = route; }
    InputRoute route() const { return m_route; }

    // Mouse
    void moveTo(CPoint screen);
    void moveTo(int x, int y) { moveTo(CPoint(x, y)); }
    void press(CPoint screen, MouseButton button = MouseButton::Left);
    void release(CPoint screen, MouseButton button = MouseButton::Left);
    void click(CPoint screen, MouseButton button = MouseButton::Left);
    void click(int x, int y) { click(CPoint(x, y)); }
    void rclick(CPoint screen) { click(screen, MouseButton::Right); }
    void rclick(int x, int y) { rclick(CPoint(x, y)); }
    void dblclick(CPoint screen);
    void dblclick(int x, int y) { dblclick(CPoint(x, y)); }
    // Left button down at `from`, `steps` moves along the line, up at `to`.
    void drag(CPoint from, CPoint to, int steps = 4);
    void wheel(CPoint screen, int delta);

    // Keys
    void keyDown(UINT vk);
    void keyUp(UINT vk);
    void key(UINT vk);
    void keyCombo(std::initializer_list<UINT> keys);  // down in order, up in reverse
    void type(const std::string& utf8);

    // Time and events
    void advance(std::uint64_t ms) { m_host.advance(ms); }
    void settle();

    // Finding windows (visible or not), depth first from the front-most top-level window.
    template <class T>
    T* find(const std::function<bool(T&)>& also = {}) const
    {
        T* found = nullptr;
        forEachWindow([&](CWnd& w) {
            auto* t = dynamic_cast<T*>(&w);
            if (t && (!also || also(*t)))
                found = t;
            return found != nullptr;
        });
        return found;
    }
    CWnd* findById(int id, const CWnd* parent = nullptr) const;
    CWnd* findByCaption(const std::string& caption) const;

    // Reading what is shown
    struct Shown {
        CWnd* window { nullptr };
        CRect rect;   // screen coordinates
        int depth { 0 };  // 0 for a top-level window
        std::string caption;
    };
    std::vector<Shown> visibleWindows() const;  // front to back, children after their parent
    QImage grabScreen() const;
    CPoint centreOf(const CWnd& wnd) const;  // the centre of the window's client area, on the screen

private:
    void forEachWindow(const std::function<bool(CWnd&)>& visit) const;
    void synthesize(const std::function<void()>& calls);
    void typeCharacter(char32_t c);

    TestHost& m_host;
    InputRoute m_route;
};

}  // namespace testsupport
