/*
 * Carries posted messages through Qt's event queue to the UI thread. post and postQuit wrap an MSG
 * in an event for the single sink object, and event later sends it to its window or ends the modal
 * loops. runOnUiThread instead makes its caller wait until the work is done.
 */
#include "MessageSink.h"

#include "CWnd.h"
#include "ModalLoop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

namespace {

const QEvent::Type kPostedMessage = QEvent::Type(QEvent::registerEventType());

class PostedMessageEvent : public QEvent {
public:
    explicit PostedMessageEvent(const MSG& msg) : QEvent(kPostedMessage), m_msg(msg) {}
    const MSG& msg() const { return m_msg; }

private:
    MSG m_msg;
};

}  // namespace

MessageSink& MessageSink::instance()
{
    // Made on first use from the UI thread (the host creates it) and kept there.
    static MessageSink* sink = [] {
        auto* s = new MessageSink;
        if (auto* app = QCoreApplication::instance())
            s->moveToThread(app->thread());
        return s;
    }();
    return *sink;
}

bool MessageSink::onUiThread()
{
    auto* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

bool MessageSink::post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_QUIT has no window to check. Other windows may still vanish while the message waits, so
    // event looks the handle up again.
    if (message != WM_QUIT && !IsWindow(hwnd))
        return false;
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    QCoreApplication::postEvent(&instance(), new PostedMessageEvent(msg));
    return true;
}

void MessageSink::postQuit(int exitCode)
{
    MSG msg;
    msg.message = WM_QUIT;
    msg.wParam = WPARAM(exitCode);
    QCoreApplication::postEvent(&instance(), new PostedMessageEvent(msg));
}

void MessageSink::runOnUiThread(const std::function<void()>& work)
{
    // Called directly here, because a blocking queued call to the current thread would deadlock.
    if (onUiThread()) {
        work();
        return;
    }
    // Capturing by reference works because this call returns only after the work has run.
    QMetaObject::invokeMethod(&instance(), [&work] { work(); }, Qt::BlockingQueuedConnection);
}

void MessageSink::deliverPosted()
{
    // Flushes only this event type; queued runOnUiThread calls stay in line.
    QCoreApplication::sendPostedEvents(&instance(), kPostedMessage);
}

bool MessageSink::event(QEvent* event)
{
    if (event->type() != kPostedMessage)
        return QObject::event(event);
    const MSG& msg = static_cast<PostedMessageEvent*>(event)->msg();
    if (msg.message == WM_QUIT) {
        ModalLoop::quitAll(int(msg.wParam));
        return true;
    }
    if (CWnd* wnd = CWnd::FromHandle(msg.hwnd))
        wnd->SendMessage(msg.message, msg.wParam, msg.lParam);
    return true;
}
