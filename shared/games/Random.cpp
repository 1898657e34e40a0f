#include "Random.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace {

std::atomic<quint32> g_seed{0};

quint64 steadyNanoseconds()
{
    return quint64(std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                       .count());
}

// The clock is swapped only by tests; the mutex keeps a swap and a reseed apart.
std::mutex g_clockMutex;
Random::Clock g_clock = steadyNanoseconds;

} // namespace

namespace Random {

static_assert(next(0) == 1u && next(1) == 134775814u && next(0xFFFFFFFFu) == quint32(-134775812));
static_assert(scale(next(0), 100) == 0 && scale(next(next(0)), 100) == 3);
static_assert(scale(0xFFFFFFFFu, 100) == 99 && scale(0xFFFFFFFFu, 0x7FFFFFFF) == 0x7FFFFFFE);

int below(int n)
{
    // Relaxed order is enough: the seed is the only shared state.
    quint32 s = g_seed.load(std::memory_order_relaxed);
    s = next(s);
    g_seed.store(s, std::memory_order_relaxed);
    return scale(s, n);
}

quint32 seed()
{
    return g_seed.load(std::memory_order_relaxed);
}

void setSeed(quint32 seed)
{
    g_seed.store(seed, std::memory_order_relaxed);
}

namespace {
int g_reseedScopes = 0;       // OneReseedScope objects alive
bool g_scopeReseeded = false; // the clock was read inside them
} // namespace

OneReseedScope::OneReseedScope()
{
    if (g_reseedScopes++ == 0)
        g_scopeReseeded = false;
}

OneReseedScope::~OneReseedScope()
{
    --g_reseedScopes;
}

void reseed()
{
    if (g_reseedScopes > 0) {
        if (g_scopeReseeded)
            return;   // one player action, one reading of the clock
        g_scopeReseeded = true;
    }
    quint64 ticks;
    {
        std::lock_guard lock(g_clockMutex);
        ticks = g_clock();
    }
    setSeed(quint32(ticks & 0xFFFFFFFFu));
}

Clock setClock(Clock clock)
{
    std::lock_guard lock(g_clockMutex);
    Clock previous = std::move(g_clock);
    g_clock = clock ? std::move(clock) : Clock(steadyNanoseconds);
    return previous;
}

} // namespace Random
