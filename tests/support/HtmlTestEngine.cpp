/*
 * Sets up the page engine for test binaries and turns its asynchronous script results into plain
 * return values. evaluateInPage() starts a script and leaves the waiting to waitUntil(), which
 * keeps the event loop turning until the callback has stored the answer.
 */
#include "HtmlTestEngine.h"

#include "HtmlScheme.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWebEnginePage>

#include <memory>

namespace testsupport {

namespace {

void setDefault(const char* name, const char* value)
{
    if (!qEnvironmentVariableIsSet(name))
        qputenv(name, value);
}

}  // namespace

void prepareHtmlEngineForTests()
{
    setDefault("QT_QPA_PLATFORM", "offscreen");
    setDefault("QTWEBENGINE_DISABLE_SANDBOX", "1");
    setDefault("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
    html::prepareHtmlEngine();
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // timeout of 0.
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

QVariant evaluateInPage(QWebEnginePage* page, const std::string& script, quint32 world)
{
    // Shared, so that an answer arriving after the wait gave up has somewhere to go.
    struct Answer {
        QVariant value;
        bool arrived { false };
    };
    auto answer = std::make_shared<Answer>();
    page->runJavaScript(QString::fromStdString(script), world, [answer](const QVariant& value) {
        answer->value = value;
        answer->arrived = true;
    });
    waitUntil([&] { return answer->arrived; });
    // After a timeout this is still an invalid QVariant.
    return answer->value;
}

}  // namespace testsupport
