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

#if defined(__GLIBC__)
// Every thread allocates from the one heap, which a trim hands back whole. A thread that finds the heap busy
// would otherwise be given one of its own, up to eight for each processor, and the free space at the top of
// such a heap is never handed back by a trim, only by a free that leaves more there than a threshold that
// grows with the largest blocks freed, a few screenshots' worth: over a day of study those tops came and went
// by 10 MB from one quiet moment to the next. Questions open and show their frames as fast with one heap as
// with many (with two they came markedly slower). Set before any thread is started.
[[maybe_unused]] const bool oneHeap = mallopt(M_ARENA_MAX, 1) == 1;
#endif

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
