/*
 * Carries messages and calls from any thread to the UI thread through Qt's event queue. Posting
 * wraps either kind in one event type addressed to the single sink object, whose event handler
 * then quits the loops, runs the call or sends the message to its window. Blocking work takes a
 * separate queued invocation.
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
    explicit PostedMessageEvent(std::function<void()> call) : QEvent(kPostedMessage), m_call(std::move(call)) {}
    const MSG& msg() const { return m_msg; }
    const std::function<void()>& call() const { return m_call; }

private:
    MSG m_msg;
    std::function<void()> m_call;
};

}  // namespace

MessageSink& MessageSink::instance()
{
    // Made on first use from the UI thread (the host creates it) and kept there.
    static MessageSink* sink = [] {
        // Not deleted anywhere here, so the object outlives the queue's users.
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
    // Without an application every thread counts as the UI thread, so runOnUiThread() runs the
    // work inline.
    return !app || QThread::currentThread() == app->thread();
}

bool MessageSink::post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_QUIT && !IsWindow(hwnd))
        return false;
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // Qt's queue takes ownership of the event and deletes it after delivery.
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

void MessageSink::postCall(std::function<void()> call)
{
    QCoreApplication::postEvent(&instance(), new PostedMessageEvent(std::move(call)));
}

void MessageSink::runOnUiThread(const std::function<void()>& work)
{
    if (onUiThread()) {
        work();
        return;
    }
    // Capturing by reference works because the caller waits here until the work has run; the UI
    // thread must not be waiting for the caller, or both would hang.
    QMetaObject::invokeMethod(&instance(), [&work] { work(); }, Qt::BlockingQueuedConnection);
}

void MessageSink::deliverPosted()
{
    // The type filter leaves other events queued, including the invocations made by
    // runOnUiThread().
    QCoreApplication::sendPostedEvents(&instance(), kPostedMessage);
}

bool MessageSink::event(QEvent* event)
{
    if (event->type() != kPostedMessage)
        return QObject::event(event);
    auto* posted = static_cast<PostedMessageEvent*>(event);
    if (posted->call()) {
        posted->call()();
        return true;
    }
    const MSG& msg = posted->msg();
    if (msg.message == WM_QUIT) {
        ModalLoop::quitAll(int(msg.wParam));
        return true;
    }
    // Looked up again because the window may have gone since post() checked it.
    if (CWnd* wnd = CWnd::FromHandle(msg.hwnd))
        wnd->SendMessage(msg.message, msg.wParam, msg.lParam);
    return true;
}
