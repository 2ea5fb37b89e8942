#include "FreedMemory.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace freedmemory {

namespace {

std::vector<std::function<void()>>& forgetters()
{
    static std::vector<std::function<void()>> list;
    return list;
}

}  // namespace

void returnNow()
{
    for (const auto& forget : forgetters())
        forget();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void returnSoon()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    static QPointer<QTimer> quiet;   // the application's child: it goes with it
    if (!quiet) {
        quiet = new QTimer(application);
        quiet->setSingleShot(true);
        quiet->setInterval(kReturnAfterMs);
        QObject::connect(quiet, &QTimer::timeout, &returnNow);
    }
    if (!quiet->isActive())
        quiet->start();
}

void forgetFirst(std::function<void()> forget)
{
    forgetters().push_back(std::move(forget));
}

}  // namespace freedmemory
