#pragma once
// The desktop host's input: one dispatcher over the real windows, fed by an application event filter that
// takes every spontaneous Qt mouse and key event of the host (the mouse where it reaches the host's window, before
// Qt's own grab picks a widget; double clicks and context-menu events included, which the dispatcher's rules
// replace) and by the synthetic input queue. Created and
// destroyed with the host; instance() is null without one.
//
// Wake-ups: a hover due later is a one-shot entry on the layer's clock (so the manual clock of tests fires
// it in order with the window timers); work the dispatcher defers to "soon" and queued synthetic input run
// as posted calls, in order with posted messages.
#include "CWndWindowTree.h"
#include "Dispatcher.h"
#include "NativeInput.h"

#include <QObject>

#include <atomic>

class DesktopHost;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QWidget;
class QWindow;

namespace platform {

class InputLayer : public QObject {
public:
    explicit InputLayer(DesktopHost& host);
    ~InputLayer() override;
    InputLayer(const InputLayer&) = delete;
    InputLayer& operator=(const InputLayer&) = delete;

    static InputLayer* instance();

    Dispatcher& dispatcher() { return m_dispatcher; }
    NativeInput& native() { return m_native; }

    // Focus through the dispatcher, then Qt's keyboard focus into the focus window (its focus proxy, i.e.
    // its native control, when it has one), so that real keys arrive where the layer expects them.
    HWND setFocus(HWND hwnd);

    void drainSynthetic();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterHostWindow(QEvent* event);
    static QWindow* deliveringWindow(const QWidget* widget);
    bool filterMouse(QWidget* source, QMouseEvent* event);
    bool filterWheel(QWidget* source, QWheelEvent* event);
    bool filterKey(QWidget* source, QKeyEvent* event);
    void dispatchReal(const RawInput& raw, QKeyEvent* realKey = nullptr, QWidget* receiver = nullptr);
    void requestWakeUp(std::uint32_t delayMs);
    void followPointer(CPoint screen);
    void showCursorShape(int shape);
    void syncQtFocus();

    DesktopHost& m_host;
    CWndWindowTree m_tree;
    Dispatcher m_dispatcher;
    NativeInput m_native { m_dispatcher };
    QKeyEvent* m_realKey { nullptr };  // the real key event being dispatched, for the native control
    QWidget* m_realReceiver { nullptr };
    bool m_realKeyPasses { false };
    bool m_hostWindowTookMouse { false };  // the host window's mouse event in flight was dispatched there
    bool m_soonPosted { false };
    std::atomic<bool> m_drainPosted { false };
};

}  // namespace platform
