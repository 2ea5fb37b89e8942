#pragma once
// Gives the native Qt controls inside windows (line edits, web views …) the messages that reached their
// window's default handling, as Qt events: the control under the point (or the one still holding the
// button it was pressed with) for mouse messages, the control with the keyboard focus for key messages.
//
// Key presses inside one piece of input are collected — the key-down and the characters that followed it
// through the message path — and sent as one Qt key press when the input is done; when that press is
// exactly the real Qt event being processed, the real event passes instead (input methods and native key
// codes intact). A key-down or character that a pre-translation handler or a window consumed is missing
// from the press, so the control never sees it.
#include "Messages.h"

#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

class CWnd;
class Dispatcher;
class QEvent;
class QKeyEvent;
class QWidget;

namespace platform {

class NativeInput {
public:
    explicit NativeInput(Dispatcher& dispatcher) : m_dispatcher(dispatcher) {}

    void forward(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam);

    // Around one piece of input; `real` is the Qt key event it came from, if any. endInput() tells whether
    // the real event may go on to its receiver.
    void beginInput(QKeyEvent* real, QWidget* realReceiver);
    bool endInput();

    // The layer widget (a window's client or frame) that holds `widget`, and whether `widget` is one.
    static bool isLayerWidget(const QWidget* widget);
    static CWnd* owningWindow(const QWidget* widget);

private:
    struct PendingPress {
        QPointer<QWidget> widget;
        int qtKey { 0 };
        int modifiers { 0 };
        QString text;
    };
    struct Frame {
        QKeyEvent* real { nullptr };
        QPointer<QWidget> realReceiver;
        std::optional<PendingPress> press;
        bool releasePasses { false };
    };

    void forwardMouse(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam);
    void forwardKey(CWnd& wnd, UINT message, WPARAM wParam);
    QWidget* nativeAt(CWnd& wnd, CPoint client) const;
    QWidget* nativeWithFocus(CWnd& wnd) const;
    void giveClickFocus(CWnd& wnd, QWidget* target);
    int keyboardModifiers() const;
    // Sent, not spontaneous: the input filter, which takes only what the window system produced, lets
    // these events (and the copies Qt hands to parents) through.
    void send(QWidget* receiver, QEvent& event);
    void sendKeyPress(QWidget* widget, int qtKey, int modifiers, const QString& text);

    Dispatcher& m_dispatcher;
    std::vector<Frame> m_frames;
    QPointer<QWidget> m_pressedNative;  // the control a button went down on, until every button is up
};

}  // namespace platform
