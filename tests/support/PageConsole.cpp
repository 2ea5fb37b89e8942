/*
 * Puts a Qt message handler in front of the current one while a PageConsoleErrors lives, copying
 * script errors into a locked, file-wide list and passing every message on.
 */
#include "PageConsole.h"

#include <QtGlobal>

#include <mutex>
#include <string_view>
#include <utility>

namespace testsupport {

namespace {

std::mutex g_lock;
std::vector<std::string> g_errors;
QtMessageHandler g_previous = nullptr;

void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg && context.category && std::string_view(context.category) == "js") {
        std::lock_guard lock(g_lock);
        g_errors.push_back(message.toStdString());
    }
    if (g_previous)
        g_previous(type, context, message);
}

}  // namespace

PageConsoleErrors::PageConsoleErrors()
{
    // Drops what an earlier object left untaken, so errors from one test don't show up in the
    // next.
    take();
    g_previous = qInstallMessageHandler(record);
}

PageConsoleErrors::~PageConsoleErrors()
{
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
}

std::vector<std::string> PageConsoleErrors::take()
{
    std::lock_guard lock(g_lock);
    return std::exchange(g_errors, {});
}

}  // namespace testsupport
