/*
 * Runs the desktop host inside a test. One QApplication is created on first use and shared, while
 * each TestHost brings its own window, installs its own clock and answers message boxes from a
 * queue. Input goes through qtinput, and the destructor takes down the global hooks, which point
 * into the object.
 */
#include "TestHost.h"

#include <gtest/gtest.h>

#include "Clock.h"
#include "EventLoopChoice.h"
#include "Fonts.h"
#include "MessageSink.h"
#include "ModalLoop.h"
#include "QtInput.h"

#include <QApplication>

namespace testsupport {

namespace {

// The page engine must shut down while the application still exists and before static destruction, or
// its threads outlive the memory they use; so the application goes when the test program ends, not at exit.
class ApplicationCloser : public ::testing::EmptyTestEventListener {
    void OnTestProgramEnd(const ::testing::UnitTest&) override { closeApplication(); }
};

}  // namespace

void closeApplication()
{
    // Does nothing once the application is gone. Deferred deletions are run first, as no event
    // loop will come to them later.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete app;
    }
}

QApplication& ensureApplication()
{
    static QApplication* app = [] {
        // Must precede the QApplication constructor, which picks the platform plugin; a value
        // already set in the environment wins.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        platform::chooseEventLoop();   // as the program runs
        // Static because QApplication keeps referring to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "pelorin-tests";
        static char* argv[] = {name, nullptr};
        auto* a = new QApplication(argc, argv);   // lives for the whole test program
        platform::installFontSubstitutions();
        ::testing::UnitTest::GetInstance()->listeners().Append(new ApplicationCloser);
        return a;
    }();
    return *app;
}

TestHost::TestHost(int width, int height)
{
    ensureApplication();
    start(std::make_unique<DesktopHost>(QSize(width, height)));
}

TestHost::TestHost(WholeScreen)
{
    ensureApplication();
    auto host = std::make_unique<DesktopHost>(DesktopHost::sizeFromEnvironment());
    host->setWindowState(Qt::WindowFullScreen);
    start(std::move(host));
}

void TestHost::start(std::unique_ptr<DesktopHost> host)
{
    Clock::install(&m_clock);
    ModalLoop::resetQuit();
    m_host = std::move(host);
    m_host->show();
    m_host->activateWindow();
    // Let the platform expose the host, so UpdateWindow paints synchronously.
    QCoreApplication::processEvents();
    // Answers are used up in order, one a box: with two queued and three boxes shown, the third
    // gets its default button.
    setMessageBoxResponder([this](const MessageBoxRequest& request) {
        m_boxes.push_back(request);
        if (m_answers.empty())
            return messageBoxDefaultButton(request.type);
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    });
}

TestHost::~TestHost()
{
    // The responder captures `this`, so it goes first. The pump after the host's destruction runs
    // the deletions that left pending, while the test's clock is still installed.
    setMessageBoxResponder({});
    m_host.reset();
    pump();
    Clock::install(nullptr);
    ModalLoop::resetQuit();
}

void TestHost::pump()
{
    MessageSink::deliverPosted();
    QCoreApplication::processEvents();
    // processEvents() leaves deferred deletions alone, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestHost::answerMessageBoxes(std::initializer_list<int> answers)
{
    m_answers.insert(m_answers.end(), answers.begin(), answers.end());
}

void TestHost::press(CPoint screen, platform::MouseButton button)
{
    qtinput::press(screen, button);
}

void TestHost::release(CPoint screen, platform::MouseButton button)
{
    qtinput::release(screen, button);
}

void TestHost::click(CPoint screen, platform::MouseButton button)
{
    press(screen, button);
    release(screen, button);
}

void TestHost::moveTo(CPoint screen)
{
    qtinput::moveTo(screen);
}

void TestHost::key(UINT vk, const std::optional<std::string>& text)
{
    qtinput::keyDown(vk, text);
    qtinput::keyUp(vk);
}

}  // namespace testsupport
