// Group counting on 3,500 generated contests in the embedded database, beside the same
// figures worked out from the draws in memory.
#include "GroupCounting.h"
#include "PartitionFixture.h"
#include "PartitionKinds.h"
#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int Contests = 3500;

struct Shared {
    PartitionFixture fixture;
    QList<GroupCounting::MemoryCounter::Draw> draws;
    Shared()
    {
        draws = PartitionFixture::generatedDraws(Contests, 31337);
        fixture.seedDraws(draws);
    }
};

Shared &shared()
{
    static Shared s;
    return s;
}

void countingRun(benchmark::State &state, const char *kind, bool inMemory)
{
    Shared &s = shared();
    const Partitions::Kind &k = *Partitions::byKind(QString::fromUtf8(kind));
    const std::array<int, 25> numbers = PartitionFixture::shuffled(7);
    GroupCounting::DatabaseCounter db(s.fixture.dm.get());
    GroupCounting::MemoryCounter memory(s.draws);
    GroupCounting::Counter &counter = inMemory ? static_cast<GroupCounting::Counter &>(memory) : db;
    QElapsedTimer clock;
    clock.start();
    qint64 runs = 0;
    for (auto _ : state) {
        auto rows = GroupCounting::count(k, numbers, 1, Contests, counter);
        benchmark::DoNotOptimize(rows);
        ++runs;
    }
    if (!inMemory && runs > 0) {
        // The in-memory counter's time for the same figures, and how many times slower SQL is.
        const double dbMs = clock.nsecsElapsed() / 1e6 / double(runs);
        QElapsedTimer m;
        m.start();
        const int memoryRuns = 50;
        for (int i = 0; i < memoryRuns; ++i)
            benchmark::DoNotOptimize(GroupCounting::count(k, numbers, 1, Contests, memory));
        const double memoryMs = m.nsecsElapsed() / 1e6 / memoryRuns;
        state.counters["memory_ms"] = memoryMs;
        state.counters["ratio"] = dbMs / memoryMs;
    }
}

void BM_DuqueRun(benchmark::State &s) { countingRun(s, "Duque", false); }
void BM_DuqueRunInMemory(benchmark::State &s) { countingRun(s, "Duque", true); }
void BM_DozeRun(benchmark::State &s) { countingRun(s, "Doze", false); }
void BM_DozeRunInMemory(benchmark::State &s) { countingRun(s, "Doze", true); }

BENCHMARK(BM_DuqueRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuqueRunInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DozeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DozeRunInMemory)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
