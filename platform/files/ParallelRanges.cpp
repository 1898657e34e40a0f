#include "ParallelRanges.h"
#include "WorkerGang.h"
#include <atomic>

namespace ParallelRanges::detail {

bool runOnKeptThreads(int count, void (*piece)(void *, int), void *context)
{
    // One run at a time: a run from inside a piece, or from another thread meanwhile,
    // starts threads of its own rather than wait for these.
    static std::atomic<bool> busy{false};
    bool idle = false;
    if (!busy.compare_exchange_strong(idle, true))
        return false;
    struct Free {
        ~Free() { busy.store(false); }
    } free;
    static WorkerGang threads(processors() - 1);
    if (threads.size() < 2)
        return false;
    threads.run(count, [&](int p) { piece(context, p); });
    return true;
}

} // namespace ParallelRanges::detail
