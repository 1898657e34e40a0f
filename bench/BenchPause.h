// BENCH_PAUSE_S=n: the benchmarks that honour it wait n seconds, off the clock, before
// each measured run and each run of its limit, as a player pauses between two actions.
// On a virtual machine the host takes freed memory back after about two seconds, and
// the next run's fresh buffers then cost what they cost a player, not what they cost
// a run straight after another.
#pragma once
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace BenchPause {

inline void pause()
{
    const char *s = std::getenv("BENCH_PAUSE_S");
    const int seconds = s ? std::atoi(s) : 0;
    if (seconds > 0)
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
}

// The same inside a benchmark's loop, with its clock stopped.
inline void beforeRun(benchmark::State &state)
{
    if (!std::getenv("BENCH_PAUSE_S"))
        return;
    state.PauseTiming();
    pause();
    state.ResumeTiming();
}

} // namespace BenchPause
