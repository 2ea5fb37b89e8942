#pragma once
// The Qt widget that shows a standard control, placed over the control window's whole client area.
//
// Input reaches a control as window messages only, so real input (turned into messages by the input
// dispatcher) and synthetic input (messages sent by the demonstration or tests) behave the same:
// - display-only widgets (buttons, sliders, scroll bars, progress bars) are transparent to the mouse and never
//   take Qt focus; real input falls through to the window and becomes messages there;
// - editing widgets (edits, combo boxes) keep Qt focus for input methods; the control hands each mouse
//   and key message to the widget as a Qt event it sends itself (not spontaneous, so the dispatcher lets
//   it pass). Controls handle every mouse and key message themselves and never pass one to
//   CWnd::DefWindowProc, so the layer's generic forwarding to native controls never doubles an action.
// The widget is held through QPointer: it dies with the window's client widget.
#include "Messages.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class CWnd;

namespace platform {

class NativeControl : public QObject {
public:
    NativeControl() = default;
    ~NativeControl() override;

    // Places `widget` over the client area of `owner` (already created). `interactive` widgets take focus
    // and see input as Qt events; the others are display only.
    void attach(CWnd& owner, QWidget* widget, bool interactive);
    // Takes over the widget of another control object (a template control subclassed by a member).
    void takeOver(NativeControl& previous);

    QWidget* widget() const { return m_widget.data(); }
    template <class T> T* as() const { return qobject_cast<T*>(m_widget.data()); }
    explicit operator bool() const { return !m_widget.isNull(); }

    // Called before the widget (or one of its parts) paints: where a control asks for its colours.
    void setPaintHook(std::function<void()> hook) { m_paintHook = std::move(hook); }
    // Called when the control's window goes out of sight: hidden itself, or with a window it lies in.
    void setHideHook(std::function<void()> hook) { m_hideHook = std::move(hook); }

    // Greys or un-greys the widget (the layer decides about input; this only changes the look).
    void setEnabled(bool enabled);

    // Hands a mouse message (client coordinates in lParam) to the deepest child of the widget under the
    // point, or to the child that took the press while a button is held.
    void forwardMouse(UINT message, WPARAM wParam, LPARAM lParam);
    // Hands a key press (no text) or a typed character to `target` (the focus part of the widget).
    static void sendKey(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text = {});
    static Qt::KeyboardModifiers keyModifiers();   // from the layer's key state

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* widget);
    void fitToClient();

    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_client;
    QPointer<QWidget> m_mouseTarget;   // the child that took the last press
    std::function<void()> m_paintHook;
    std::function<void()> m_hideHook;
    HWND m_hwnd { nullptr };
    bool m_bInteractive { false };
};

// Mouse and key messages: a control acts on them itself and never passes them to the generic default.
constexpr bool isInputMessage(UINT message)
{
    return IsMouseMessage(message) || IsKeyMessage(message);
}

// A press focuses the control first, as every editing control and trackbar does; false when the focus
// change (a parent acting on the notification) destroyed the control, so the press goes no further.
bool takeFocusForPress(CWnd& control);

// The scroll action of a navigation key on a scroll bar or a trackbar (whose codes agree: TB_LINEUP is
// SB_LINEUP ... TB_BOTTOM is SB_BOTTOM); `other` for any other key.
UINT scrollCodeForKey(WPARAM vk, UINT other);

// A control that is transparent to the mouse (a group box, a static without SS_NOTIFY) hands what it
// receives to the window beneath it: the next sibling under the point in stacking order, else its parent
// (points converted to that window's client area).
LRESULT forwardMouseBeneath(CWnd& control, UINT message, WPARAM wParam, LPARAM lParam);

// Notifications of a control to its parent: WM_COMMAND with the control's id and code, WM_NOTIFY with an
// NMHDR (or a larger structure starting with one). The parent reflects them to the control first.
LRESULT notifyCommand(CWnd& control, UINT code);
// An edit's text change: `update` (about to show it), then `change` unless the first one's handler
// destroyed the control.
void notifyUpdateThenChange(CWnd& control, UINT update, UINT change);
LRESULT notifyParent(CWnd& control, int code);
LRESULT notifyParent(CWnd& control, NMHDR& header);
// A scroll bar's or trackbar's action to its parent: WM_VSCROLL or WM_HSCROLL with the code, the position
// (for the codes that carry one) and the control's window.
void notifyScroll(CWnd& control, bool vertical, UINT code, int pos = 0);
// The control-colour request of a control about to paint: asked of the control itself (reflection), then
// of its parent. Returns the brush answered (null: defaults) with the DC's text and background colours.
struct ControlColours {
    bool answered { false };
    bool hollow { false };
    COLORREF text { 0 };
    COLORREF back { 0xFFFFFF };
    COLORREF brush { 0xFFFFFF };
};
// `reflect` is the control's OnChildNotify.
using ReflectFn = std::function<BOOL(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)>;
ControlColours askControlColours(CWnd& control, UINT message, const ReflectFn& reflect);

}  // namespace platform
