#pragma once
// What the program lets go of in bulk (a question's pictures, windows and scripts; a hidden page's document)
// is freed in blocks of every size, scattered among what lives on. The allocator keeps such freed pages for
// later, and what comes next, of other sizes, leaves them as a reserve that grows over a session. Handing
// whole free pages back to the system fixes that but takes up to some tens of milliseconds, so it waits for
// a quiet moment, a while after the last release; the releases of that while share it. Before the pages
// go, the holders that asked to be told let go of what nobody uses any more. UI thread.
#include <functional>

namespace freedmemory {

inline constexpr int kReturnAfterMs = 2000;

void returnSoon();
void returnNow();
// Called at every return, before the pages go; a holder asks once.
void forgetFirst(std::function<void()> forget);

}  // namespace freedmemory
