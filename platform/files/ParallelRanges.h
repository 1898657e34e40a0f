#pragma once
// Work over a large range split among the processors this process may run on.
#include "LineBreaks.h"
#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>
#ifdef __linux__
#include <sched.h>
#endif

namespace ParallelRanges {

// Processors this process may run on (taskset and cgroups included), at least 1.
inline int processors()
{
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

// How far apart, in bytes, the things pieces write as they go (their counts, their
// sums) must start: each on cache lines of its own. Side by side in one array, every
// write would take the line from the core of the piece next to it, and a run on eight
// cores would take as long as on two. Two lines, as processors fetch them in pairs.
inline constexpr std::size_t Apart = 128;

// How many pieces a range of n items is cut into when no piece should be under
// minPiece items: at most one per processor.
inline int pieces(long long n, long long minPiece)
{
    if (n <= 0)
        return 0;
    const long long byWork = std::max(1LL, n / std::max(1LL, minPiece));
    return int(std::min<long long>(processors(), byWork));
}

namespace detail {

// Runs piece(0 .. count - 1) on the threads kept for this. False when they are already
// at work (another thread's run, or a run from inside a piece): the caller then starts
// threads of its own.
bool runOnKeptThreads(int count, void (*piece)(void *, int), void *context);

} // namespace detail

// Runs f(piece) for piece 0 .. count - 1 on the caller's thread and threads kept from run
// to run, which take the pieces one by one (starting threads for every run costs
// milliseconds on some machines); pieces must not wait for one another. The first
// exception thrown by a piece is rethrown once all have ended.
template <class F>
void run(int count, F f)
{
    if (count <= 0)
        return;
    if (count == 1) {
        f(0);
        return;
    }
    std::vector<std::exception_ptr> errors(static_cast<size_t>(count));
    auto guarded = [&](int p) {
        try {
            f(p);
        } catch (...) {
            errors[size_t(p)] = std::current_exception();
        }
    };
    using Guarded = decltype(guarded);
    const bool kept = detail::runOnKeptThreads(
        count, [](void *c, int p) { (*static_cast<Guarded *>(c))(p); }, &guarded);
    if (!kept) {
        std::vector<std::thread> threads;
        threads.reserve(size_t(count - 1));
        for (int p = 1; p < count; ++p)
            threads.emplace_back([&guarded, p] { guarded(p); });
        guarded(0);
        for (std::thread &t : threads)
            t.join();
    }
    for (const std::exception_ptr &e : errors)
        if (e)
            std::rethrow_exception(e);
}

// Cuts [0, n) into `count` consecutive pieces whose inner bounds are multiples of
// `align` (counted from `origin`, so pieces never share a word of bits); calls
// f(piece, begin, end).
template <class F>
void forPieces(long long n, int count, long long origin, long long align, F f)
{
    if (n <= 0)
        return;
    count = std::max(1, count);
    std::vector<long long> bounds(static_cast<size_t>(count) + 1, n);
    bounds[0] = 0;
    for (int p = 1; p < count; ++p) {
        long long b = n * p / count;
        if (align > 1)
            b -= (origin + b) % align;
        bounds[size_t(p)] = std::clamp(b, bounds[size_t(p - 1)], n);
    }
    run(count, [&](int p) {
        if (bounds[size_t(p)] < bounds[size_t(p + 1)])
            f(p, bounds[size_t(p)], bounds[size_t(p + 1)]);
    });
}

// The first i of [0, n) for which holds(i) is true, or n when none is. The range is cut
// into pieces of at least minPiece items, each looked at on a thread of its own up to its
// first hit; holds must be safe to call on several threads at once.
template <class Holds>
long long firstWhere(long long n, long long minPiece, Holds holds)
{
    const int count = std::max(1, pieces(n, minPiece));
    struct alignas(Apart) Hit {
        long long at = -1;
    };
    std::vector<Hit> hits(static_cast<size_t>(count));
    run(count, [&](int p) {
        for (long long i = n * p / count, to = n * (p + 1) / count; i < to; ++i)
            if (holds(i)) {
                hits[size_t(p)].at = i;
                return;
            }
    });
    for (const Hit &h : hits)
        if (h.at >= 0)
            return h.at;
    return n;
}

// Cuts a text of `size` bytes into up to `count` pieces that each end right after a
// line break (CR LF, CR or LF), the last at the end of the text; returns count + 1
// bounds (pieces may be empty). Split that way, the pieces' lines are the text's.
inline std::vector<long long> lineBounds(const char *text, long long size, int count)
{
    count = std::max(1, count);
    std::vector<long long> bounds(static_cast<size_t>(count) + 1, size);
    bounds[0] = 0;
    for (int p = 1; p < count; ++p) {
        const long long b = std::max(bounds[size_t(p - 1)], size * p / count);
        bounds[size_t(p)] = LineBreaks::nextLineStart(text, b, size);
    }
    return bounds;
}

} // namespace ParallelRanges
