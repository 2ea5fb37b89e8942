// Posting and sending messages, across threads too, and message boxes.
#include "support/TestHost.h"

#include "Afx.h"
#include "EventLoopChoice.h"
#include "SessionBusChoice.h"
#include "MessageSink.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using testsupport::TestHost;

constexpr UINT WM_APPEND = WM_USER + 7;

// Creates its window in its own constructor, so a test can post to it at once. It stays hidden,
// since messages need no visible window.
class RecordingWnd : public CWnd {
public:
    RecordingWnd() { CreateEx(0, nullptr, "rec", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0); }

    std::vector<int> m_values;
    std::vector<bool> m_onUiThread;

protected:
    // Answers ten times the value it was sent, so a sender can tell that its result came from
    // here. The lists have no lock: they rely on the handler running on the UI thread, which the
    // second list records.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_APPEND) {
            m_values.push_back(int(wParam));
            m_onUiThread.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
            return LRESULT(wParam) * 10;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(Messages, PostedMessagesArriveLaterInOrderAndSendIsImmediate)
{
    TestHost host;
    RecordingWnd w;
    // The member function and the global one feed the same queue, so their order holds between
    // them. The send between the posts and the pump overtakes both, which puts 3 first.
    w.PostMessage(WM_APPEND, 1);
    ::PostMessage(w.m_hWnd, WM_APPEND, 2, 0);
    EXPECT_EQ(w.SendMessage(WM_APPEND, 3), 30);
    EXPECT_EQ(w.m_values, (std::vector<int> {3}));
    host.pump();
    EXPECT_EQ(w.m_values, (std::vector<int> {3, 1, 2}));
}

TEST(Messages, PostedMessagesToAWindowGoneByThenAreDropped)
{
    TestHost host;
    // The object has to outlive its window, because its list is read after the window is gone.
    auto w = std::make_unique<RecordingWnd>();
    // Copied while the window exists, to have a handle that is known to be dead later.
    const HWND h = w->m_hWnd;
    EXPECT_TRUE(::PostMessage(h, WM_APPEND, 1, 0));
    // The first post was accepted while the window lived; it must be dropped when the queue is
    // emptied and not reach the object.
    w->DestroyWindow();
    host.pump();
    EXPECT_TRUE(w->m_values.empty());
    EXPECT_FALSE(::PostMessage(h, WM_APPEND, 2, 0)) << "posting to a dead handle fails at once";
    // A live window would have answered 30.
    EXPECT_EQ(::SendMessage(h, WM_APPEND, 3, 0), 0);
}

TEST(Messages, SendFromAWorkerBlocksUntilTheUiThreadHandledIt)
{
    TestHost host;
    RecordingWnd w;
    const HWND h = w.m_hWnd;
    // Starts at -1, which the handler doesn't return for the values sent here.
    std::atomic<LRESULT> result { -1 };
    std::atomic<bool> done { false };
    std::thread worker([&] {
        ::PostMessage(h, WM_APPEND, 1, 0);
        result = ::SendMessage(h, WM_APPEND, 2, 0);
        done = true;
    });
    // The UI thread has to keep handling events until the worker is done. Joining first would
    // leave both waiting: the worker for its answer and this thread for the worker.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    EXPECT_EQ(result.load(), 20);
    EXPECT_EQ(w.m_values, (std::vector<int> {1, 2})) << "the earlier post is handled before the send";
    EXPECT_EQ(w.m_onUiThread, (std::vector<bool> {true, true}));
}

TEST(Messages, TimersAndPostsInterleaveByPriority)
{
    TestHost host;
    struct Wnd : RecordingWnd {
        // Stops itself at the first tick; at 10 ms a second one would fall due within the 20 ms
        // the test advances.
        void OnTimer(UINT_PTR) override { m_values.push_back(-1); KillTimer(1); }
    } w;
    w.SetTimer(1, 10, nullptr);
    w.PostMessage(WM_APPEND, 1);
    host.advance(20);
    EXPECT_EQ(w.m_values, (std::vector<int> {1, -1})) << "posted messages go before a due timer";
}

class WinApp : public CWinApp {
public:
    WinApp() : CWinApp("应用") {}
};

TEST(MessageBoxes, TheResponderRecordsAndAnswers)
{
    TestHost host;
    WinApp app;
    // One answer for two boxes: the first takes it, and the second falls back to its default
    // button, which the flag makes the second one, Cancel.
    host.answerMessageBoxes({IDNO});
    EXPECT_EQ(AfxMessageBox("删除吗?", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(AfxMessageBox("好", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL) << "default answer: the default button";
    // Stops the test if a box is missing, because the lines below index the list.
    ASSERT_EQ(host.messageBoxes().size(), 2u);
    EXPECT_EQ(host.messageBoxes()[0].text, "删除吗?");
    // AfxMessageBox takes no caption, so the box shows the name the app was constructed with.
    EXPECT_EQ(host.messageBoxes()[0].caption, "应用");
    EXPECT_EQ(host.messageBoxes()[0].type, UINT(MB_YESNO | MB_ICONQUESTION));
}

TEST(MessageBoxes, RequestsFromAWorkerAreAnsweredOnTheUiThread)
{
    TestHost host;
    std::atomic<int> answer { 0 };
    std::atomic<bool> done { false };
    bool respondedOnUi = false;
    // Answers IDRETRY only when the text came across from the worker unchanged. The flag needs no
    // atomic, as it is written and read on the UI thread.
    setMessageBoxResponder([&](const MessageBoxRequest& r) {
        respondedOnUi = QThread::currentThread() == QCoreApplication::instance()->thread();
        return r.text == "文件创建失败!" ? IDRETRY : IDOK;
    });
    std::thread worker([&] {
        answer = ::MessageBox(nullptr, "文件创建失败!", "提示", MB_RETRYCANCEL);
        done = true;
    });
    // Events must run here for the worker's request to reach the responder; until then the worker
    // stays blocked in its call.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    EXPECT_EQ(answer.load(), IDRETRY);
    EXPECT_TRUE(respondedOnUi);
}

TEST(MessageBoxes, TheDrawnBoxIsModalAndAnswersItsButtons)
{
    TestHost host;
    // With no responder set the box is really drawn and runs its own loop.
    setMessageBoxResponder({});
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
    bool ownerDisabledWhileOpen = false;
    std::string caption;
    // Press "否" (second button) on the box once its loop runs.
    QTimer::singleShot(0, [&] {
        CWnd* box = CWnd::GetActiveWindow();
        ASSERT_NE(box, &owner);
        caption = box->GetWindowText();
        ownerDisabledWhileOpen = !owner.IsWindowEnabled();
        CRect client;
        box->GetClientRect(&client);
        // Buttons are centred at the bottom: 75 wide, 8 apart.
        CPoint no(client.Width() / 2 + 4 + 30, client.bottom - 12 - 10);
        // The second button starts 4 right of the centre, half the gap, so the point lies 30 into
        // it. Clicks take screen coordinates.
        box->ClientToScreen(&no);
        host.click(no);
    });
    // Doesn't return until the click queued above has closed the box, so the captured values are
    // filled in by then.
    const int answer = owner.MessageBox("继续吗?", "问题", MB_YESNO);
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(caption, "问题");
    EXPECT_TRUE(ownerDisabledWhileOpen);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(CWnd::GetActiveWindow(), &owner);
}

TEST(MessageBoxes, CentredOnTheOwnerButNeverBeyondTheScreen)
{
    TestHost host;  // 1024 x 768
    setMessageBoxResponder({});
    struct Case {
        const char* what;
        CRect owner;
        bool centredOnOwner;
    };
    // The second owner has its centre at x = 1024, the screen's edge, so a box centred on it would
    // lie half outside. The last has no part on the screen at all, and the box must still show
    // whole.
    const Case cases[] = {
        { "owner on the screen", CRect(100, 50, 700, 500), true },
        { "owner half beyond the right edge", CRect(879, 350, 1169, 600), false },
        { "owner beyond the left and bottom edges", CRect(-400, 600, 100, 1100), false },
        { "owner wholly off the screen", CRect(1500, -900, 1900, -500), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CWnd owner;
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, c.owner, nullptr, 0));
        // Filled in while the box is open, since its window is gone once the call returns.
        CRect boxRect;
        // Answer with a click on "是" (first of two buttons, 75 wide, 8 apart, centred at the bottom): it
        // lands only when the button is on the screen.
        QTimer::singleShot(0, [&] {
            CWnd* box = CWnd::GetActiveWindow();
            ASSERT_NE(box, &owner);
            box->GetWindowRect(&boxRect);
            CRect client;
            box->GetClientRect(&client);
            CPoint yes(client.Width() / 2 - 4 - 37, client.bottom - 12 - 10);
            box->ClientToScreen(&yes);
            host.click(yes);
            // The other answer makes the IDYES check below fail, where a missed click would
            // otherwise hang the test.
            if (CWnd::GetActiveWindow() == box)
                host.key('N');  // the click missed: answer otherwise rather than leave the loop waiting
        });
        EXPECT_EQ(owner.MessageBox("交卷吗?", "考试时间询问", MB_YESNO), IDYES);
        EXPECT_TRUE(CRect(0, 0, 1024, 768).PtInRect(boxRect.TopLeft())) << boxRect.left << "," << boxRect.top;
        // A rectangle's right and bottom edges lie just outside it, so being equal to the screen's
        // size still counts as on the screen.
        EXPECT_LE(boxRect.right, 1024);
        EXPECT_LE(boxRect.bottom, 768);
        if (c.centredOnOwner) {
            // Halving an odd width or height can shift the centre by one.
            EXPECT_NEAR(boxRect.CenterPoint().x, c.owner.CenterPoint().x, 1);
            EXPECT_NEAR(boxRect.CenterPoint().y, c.owner.CenterPoint().y, 1);
        }
    }
}

// A box about something on the screen (a film's last picture) leaves it in view: below it, beside it or above
// it, whichever lies whole on the screen first; centred as ever when nothing fits or nothing is to be kept.
TEST(MessageBoxes, AKeptRectangleStaysInView)
{
    const CRect screen(0, 0, 1024, 768);
    const CRect box(400, 300, 640, 390);  // 240 x 90, centred on an owner
    // Only one coordinate changes when the box has to move. Below a picture ending at 647 it ends
    // at 737 and fits in 768; below 700 it would end at 790, so it goes right, to 704, and ends at
    // 944. When the right side is full as well it goes left, to 300 - 240 = 60, and last above, to
    // 200 - 90 = 110.
    struct Case {
        const char* what;
        CRect keep;
        CPoint at;
    } cases[] = {
        { "nothing to keep", CRect(), CPoint(400, 300) },
        { "already clear", CRect(0, 0, 300, 200), CPoint(400, 300) },
        { "below it", CRect(4, 47, 804, 647), CPoint(400, 647) },
        { "right of it: no room below", CRect(4, 47, 704, 700), CPoint(704, 300) },
        { "left of it: no room below or right", CRect(300, 47, 1000, 700), CPoint(60, 300) },
        { "above it", CRect(0, 200, 1024, 700), CPoint(400, 110) },
        { "no room anywhere", CRect(0, 0, 1024, 768), CPoint(400, 300) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeClearOf(box, c.keep, screen), c.at) << c.what;

    TestHost host;  // 1024 x 768
    setMessageBoxResponder({});
    CWnd owner;
    // The owner's centre lies inside the film, so a box that was merely centred would cover it and
    // the test would fail.
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1017, 688), nullptr, 0));
    const CRect film(4, 47, 804, 647);
    CRect boxRect;
    QTimer::singleShot(0, [&] {
        CWnd* shown = CWnd::GetActiveWindow();
        ASSERT_NE(shown, &owner);
        shown->GetWindowRect(&boxRect);
        // Answered by key, so the box closes wherever it was placed.
        host.key(VK_RETURN);
    });
    // Filled in by hand to set the rectangle to keep clear, which the MessageBox calls above don't
    // pass.
    MessageBoxRequest request;
    request.owner = owner.m_hWnd;
    request.text = "文件ppt07.2.2.mp4播放完毕！";
    request.keepClear = film;
    EXPECT_EQ(showMessageBox(request), IDOK);
    CRect overlap;
    // IntersectRect answers false when the rectangles share no area; a box that just touches the
    // film's edge passes.
    EXPECT_FALSE(overlap.IntersectRect(boxRect, film)) << boxRect.left << "," << boxRect.top;
    EXPECT_TRUE(CRect(0, 0, 1024, 768).PtInRect(boxRect.TopLeft()));
}

// A ribbon's hundreds of widgets each post an event as they are made; on the GLib loop every post was a
// system call. A loop chosen in the environment is the user's to keep.
TEST(EventLoop, TheProgramRunsOnQtsOwnLoopUnlessTheEnvironmentChoseOne)
{
    TestHost host;
    ASSERT_NE(QCoreApplication::eventDispatcher(), nullptr);
    // Asked by class name, so the test needs no private Qt header and also works where Qt has no
    // GLib loop.
    EXPECT_FALSE(QCoreApplication::eventDispatcher()->inherits("QEventDispatcherGlib"));

    const QByteArray before = qgetenv("QT_NO_GLIB");
    // Set but empty is the hard case: a test of the value alone would take it for unset and
    // overwrite the choice.
    qputenv("QT_NO_GLIB", "");
    platform::chooseEventLoop();
    EXPECT_TRUE(qEnvironmentVariableIsSet("QT_NO_GLIB"));
    EXPECT_TRUE(qgetenv("QT_NO_GLIB").isEmpty()) << "a choice given stands";
    qunsetenv("QT_NO_GLIB");
    platform::chooseEventLoop();
    // With the variable removed there is no choice to respect, so the program makes its own.
    EXPECT_EQ(qgetenv("QT_NO_GLIB"), "1");
    qputenv("QT_NO_GLIB", before);
}

// Without a bus to be had the bus library starts one of its own for the X display, which outlives the program:
// the program names an address nothing answers instead. A bus the environment names, or the user's own in the
// runtime folder, stands.
TEST(SessionBus, OnlyARunWithoutABusGetsTheAddressNothingAnswers)
{
    const std::string userBus = "/run/user/1000/bus";
    // Stands in for the look at the file system, so the result doesn't depend on the buses of the
    // machine running the test.
    const auto socketAt = [&](const std::string& path) { return path == userBus; };
    // An address that is set decides by itself, even without a runtime folder. An empty one counts
    // as unset, and then the folder is searched for a socket named bus: the one of user 1000 has
    // it, the one of user 0 does not.
    struct Case {
        const char* address;
        const char* runtimeFolder;
        bool changed;
    } cases[] = {
        { "unix:path=/run/user/1000/bus", "/run/user/1000", false },
        { "unix:abstract=/tmp/dbus-x", nullptr, false },
        { nullptr, "/run/user/1000", false },
        { "", "/run/user/1000", false },
        { nullptr, nullptr, true },
        { "", nullptr, true },
        { nullptr, "", true },
        { nullptr, "/run/user/0", true },
    };
    for (const Case& c : cases) {
        // No value means that the environment is to stay as it is.
        const std::optional<std::string> chosen = platform::SessionBusAddressFor(c.address, c.runtimeFolder, socketAt);
        // A null pointer can't be streamed as text, so an unset variable gets a label of its own.
        EXPECT_EQ(chosen.has_value(), c.changed) << (c.address ? c.address : "(unset)") << " "
                                                 << (c.runtimeFolder ? c.runtimeFolder : "(unset)");
        if (chosen) {
            // Only the start is compared: what matters is that the path lies in a folder that
            // doesn't exist, not what it is called.
            EXPECT_TRUE(chosen->starts_with("unix:path=/nonexistent/")) << *chosen;
        }
    }
}

}  // namespace
