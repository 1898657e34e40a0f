#include "LargePages.h"
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>
#include <system_error>
#include <thread>
#include <sys/mman.h>

namespace LargePages {

void prefer(void *p, std::size_t bytes)
{
    if (!p || bytes < FromBytes)
        return;
    constexpr std::uintptr_t page = 4096;
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(p) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(page - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}

void populate(void *p, std::size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    constexpr std::uintptr_t page = 4096;
    if (!p)
        return;
    // Whole pages only: a page the range shares with bytes before or after it is written
    // as it comes.
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(p) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(page - 1);
    // In steps of one large page: the call holds the process's memory map while it works,
    // and on a virtual machine a long range takes many milliseconds, through which any
    // other thread that maps memory (the window's, allocating) would wait.
    constexpr std::uintptr_t step = std::uintptr_t(2) << 20;
    for (std::uintptr_t at = begin; at < end;) {
        const std::uintptr_t next = std::min(end, (at + step) & ~(step - 1));
        ::madvise(reinterpret_cast<void *>(at), next - at, MADV_POPULATE_WRITE);
        at = next;
    }
#else
    (void)p;
    (void)bytes;
#endif
}

namespace {
// One slice is one large page: two threads never fault the same one.
constexpr std::size_t Slice = std::size_t(2) << 20;
} // namespace

struct PagesAhead::State {
    State(char *buffer, std::size_t size, std::size_t ahead)
        : p(buffer), bytes(buffer ? size : 0), lead(std::min(ahead, bytes))
    {
        const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(p);
        firstEnd = std::min<std::size_t>(bytes, Slice - at % Slice);
        slices = bytes == 0 ? 0 : 1 + (bytes - firstEnd + Slice - 1) / Slice;
        state = std::make_unique<std::atomic<unsigned char>[]>(slices);
        for (std::size_t i = 0; i < slices; ++i)
            state[i].store(0, std::memory_order_relaxed);
    }

    std::size_t sliceOf(std::size_t offset) const
    {
        return offset < firstEnd ? 0 : 1 + (offset - firstEnd) / Slice;
    }
    bool claim(std::size_t slice)
    {
        unsigned char free = 0;
        return state[slice].compare_exchange_strong(free, 1);
    }
    void take(std::size_t slice)
    {
        const std::size_t begin = slice == 0 ? 0 : firstEnd + (slice - 1) * Slice;
        const std::size_t end = std::min(bytes, slice == 0 ? firstEnd : begin + Slice);
        populate(p + begin, end - begin);
        state[slice].store(2);
        state[slice].notify_all();
    }
    void help()
    {
        for (;;) {
            const std::size_t limit = allowed.load();
            if (stop.load())
                return;
            std::size_t i = next.load();
            if (i >= slices)
                return;
            if (i >= limit) {
                allowed.wait(limit);
                continue;
            }
            if (!next.compare_exchange_weak(i, i + 1))
                continue;
            if (claim(i))
                take(i);
        }
    }

    char *p;
    std::size_t bytes;
    std::size_t lead;
    std::size_t firstEnd = 0;   // the first slice ends on a large page's edge
    std::size_t slices = 0;
    std::size_t checked = 0;   // slices the writer knows are taken
    // Per slice: 0 free, 1 being taken, 2 taken.
    std::unique_ptr<std::atomic<unsigned char>[]> state;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> allowed{0};   // helpers take slices below this
    std::atomic<bool> stop{false};
    std::vector<std::thread> helpers;
};

PagesAhead::PagesAhead(char *p, std::size_t bytes, int helpers, std::size_t lead)
    : d(std::make_unique<State>(p, bytes, lead))
{
    const std::size_t useful = std::min<std::size_t>(d->slices, std::size_t(std::max(helpers, 0)));
    // Room first: once a thread runs, only a failure to start the next may follow.
    d->helpers.reserve(useful);
    try {
        for (std::size_t i = 0; i < useful; ++i)
            d->helpers.emplace_back([s = d.get()] { s->help(); });
    } catch (const std::system_error &) {
        // No more threads: the writer takes what the started ones do not.
    }
}

PagesAhead::~PagesAhead()
{
    d->stop = true;
    d->allowed.store(d->slices + 1);
    d->allowed.notify_all();
    for (std::thread &t : d->helpers)
        t.join();
}

int PagesAhead::helpersFor(std::size_t bytes)
{
    if (bytes < 4 * Slice)
        return 0;
    // A few are enough: more only queue behind one another in the kernel.
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores / 2, 1, 3);
}

void PagesAhead::before(std::size_t end)
{
    State &s = *d;
    end = std::min(end, s.bytes);
    if (end == 0)
        return;
    const std::size_t last = s.sliceOf(end - 1);
    // No further ahead than the writer has come: a buffer whose bytes stop early (a peer
    // that sent a header and fell silent) holds about twice what came, not the lead.
    const std::size_t lead = std::min(s.lead, end);
    const std::size_t allowed = s.sliceOf(std::min(s.bytes - 1, end - 1 + lead)) + 1;
    if (allowed > s.allowed.load()) {
        s.allowed.store(allowed);
        s.allowed.notify_all();
    }
    // The slices no helper has come to are the writer's; then it waits for the helpers'.
    for (;;) {
        std::size_t i = s.next.load();
        if (i > last)
            break;
        if (s.next.compare_exchange_weak(i, i + 1) && s.claim(i))
            s.take(i);
    }
    for (; s.checked <= last; ++s.checked) {
        if (s.claim(s.checked)) {
            s.take(s.checked);
            continue;
        }
        unsigned char now;
        while ((now = s.state[s.checked].load()) != 2)
            s.state[s.checked].wait(now);
    }
}

void populateOnCores(void *p, std::size_t bytes)
{
    PagesAhead ahead(static_cast<char *>(p), bytes, PagesAhead::helpersFor(bytes), bytes);
    ahead.before(bytes);
}

void reserve(QByteArray &a, qsizetype bytes)
{
    a.reserve(bytes);
    prefer(a.data(), std::size_t(a.capacity()));
}

namespace {
constexpr std::size_t Page = 4096;
std::size_t pagesOf(std::size_t bytes)
{
    return (std::max<std::size_t>(bytes, 1) + Page - 1) & ~(Page - 1);
}
} // namespace

void *zeroed(std::size_t bytes)
{
    void *p = ::mmap(nullptr, pagesOf(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    prefer(p, pagesOf(bytes));
    return p;
}

void release(void *p, std::size_t bytes) noexcept
{
    if (p)
        ::munmap(p, pagesOf(bytes));
}

void *resize(void *p, std::size_t oldBytes, std::size_t bytes)
{
    void *q = ::mremap(p, pagesOf(oldBytes), pagesOf(bytes), MREMAP_MAYMOVE);
    if (q == MAP_FAILED)
        throw std::bad_alloc();
    prefer(q, pagesOf(bytes));
    return q;
}

} // namespace LargePages
