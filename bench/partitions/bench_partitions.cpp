// Group counting on 3,500 generated contests in the embedded database, beside the same
// figures worked out from the draws in memory.
#include "BenchMain.h"
#include "ProgramLook.h"
#include "GuardedApplication.h"
#include "CrossCounting.h"
#include "GroupCounting.h"
#include "PartitionLayouts.h"
#include "PartitionFixture.h"
#include "PartitionKinds.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include "TDM.h"
#include <benchmark/benchmark.h>

namespace {

// The database and the in-memory counters work on the same generated contests, so their times are
// for the same figures. The benchmarks borrow one seeded fixture, count groups or crosses over
// contests 1 to this number, and compare a statement prepared once with the data set's own way.
// The page models are timed apart from the counting, on layouts that are kept between calls.
constexpr int Contests = 3500;

// Holds the draws twice: as a list for the in-memory counter and as rows in the fixture's
// database. Both come from one generated list with a fixed seed, which keeps the two counters
// comparable and the runs repeatable.
struct Shared {
    PartitionFixture fixture;
    QList<GroupCounting::MemoryCounter::Draw> draws;
    Shared()
    {
        draws = PartitionFixture::generatedDraws(Contests, 31337);
        fixture.seedDraws(draws);
    }
};

// Benchmarks call this before their timed loop, so the seeding of the database at first use stays
// out of the figures.
Shared &shared()
{
    static KeptForRun<Shared> s;
    return s.get();
}

void countingRun(benchmark::State &state, const char *kind, bool inMemory)
{
    Shared &s = shared();
    // The result is dereferenced at once, so kind must be a name that byKind() knows.
    const Partitions::Kind &k = *Partitions::byKind(QString::fromUtf8(kind));
    // The same argument in each benchmark gives them all the same arrangement of the 25 numbers.
    const std::array<int, 25> numbers = PartitionFixture::shuffled(7);
    GroupCounting::DatabaseCounter db(s.fixture.dm.get());
    GroupCounting::MemoryCounter memory(s.draws);
    // The cast gives both branches the base type. Without it the conditional would have two
    // unrelated counter types and would not compile.
    GroupCounting::Counter &counter = inMemory ? static_cast<GroupCounting::Counter &>(memory) : db;
    QElapsedTimer clock;
    // A clock of its own, because the ratio is worked out here, before the library has reported
    // its time. It covers the whole loop and is divided by the runs: 20 runs in 900 ms make 45 ms
    // each.
    clock.start();
    qint64 runs = 0;
    for (auto _ : state) {
        auto rows = GroupCounting::count(k, numbers, 1, Contests, counter);
        benchmark::DoNotOptimize(rows);
        ++runs;
    }
    // Done after the timed loop, so the comparison adds nothing to the benchmark's own time. The
    // library may call this function several times while it settles the iteration count, and each
    // such call repeats the comparison.
    if (!inMemory && runs > 0) {
        // The in-memory counter's time for the same figures, and how many times slower SQL is.
        const double dbMs = clock.nsecsElapsed() / 1e6 / double(runs);
        QElapsedTimer m;
        m.start();
        // One count in memory may be too short to time well, so the mean of fifty is used. A mean
        // of 0.5 ms beside 45 ms in the database gives a ratio of 90.
        const int memoryRuns = 50;
        for (int i = 0; i < memoryRuns; ++i)
            benchmark::DoNotOptimize(GroupCounting::count(k, numbers, 1, Contests, memory));
        const double memoryMs = m.nsecsElapsed() / 1e6 / memoryRuns;
        state.counters["memory_ms"] = memoryMs;
        state.counters["ratio"] = dbMs / memoryMs;
    }
}

// The registration macro takes functions with the state as their only parameter, so each pair of
// kind and counter has a wrapper.
void BM_DuqueRun(benchmark::State &s) { countingRun(s, "Duque", false); }
void BM_DuqueRunInMemory(benchmark::State &s) { countingRun(s, "Duque", true); }
void BM_DozeRun(benchmark::State &s) { countingRun(s, "Doze", false); }
void BM_DozeRunInMemory(benchmark::State &s) { countingRun(s, "Doze", true); }

// A cross count: one query of 2k numbers per full group, k + 1 for the remainder.
void crossCount(benchmark::State &state, const char *kind)
{
    Shared &s = shared();
    const Partitions::Kind &k = *Partitions::byKind(QString::fromUtf8(kind));
    const std::array<int, 25> numbers = PartitionFixture::shuffled(7);
    // Built once outside the loop, so whatever the counter keeps between counts carries over from
    // one iteration to the next.
    CrossCounting::DatabaseCounter db(s.fixture.dm.get());
    for (auto _ : state) {
        auto rows = CrossCounting::count(k, numbers, k.groupCount(), 1, Contests, db);
        benchmark::DoNotOptimize(rows);
    }
}
void BM_DozeCross(benchmark::State &s) { crossCount(s, "Doze"); }
void BM_DuqueCross(benchmark::State &s) { crossCount(s, "Duque"); }
BENCHMARK(BM_DozeCross)->Unit(benchmark::kMillisecond);

// One 24-number count, prepared at every run as the data set does, against prepared once.
void BM_Count24Prepared(benchmark::State &state)
{
    Shared &s = shared();
    QSqlDatabase db = s.fixture.dm->ADOConnection1();
    QSqlQuery q(db);
    // Prepared before the loop, so an iteration pays only for binding, running and reading. The
    // statement must have the placeholders :p1 to :p24, :c1 and :c2 bound below.
    q.prepare(TDM::countStatement(24));
    for (auto _ : state) {
        for (int i = 1; i <= 24; ++i)
            q.bindValue(QStringLiteral(":p%1").arg(i), i);
        q.bindValue(QStringLiteral(":c1"), 1);
        q.bindValue(QStringLiteral(":c2"), Contests);
        q.exec();
        // A query stands before its first row after exec(), so value(0) can be read only after
        // this step.
        q.next();
        benchmark::DoNotOptimize(q.value(0));
    }
}
void BM_Count24(benchmark::State &state)
{
    Shared &s = shared();
    QList<int> numbers;
    for (int i = 1; i <= 24; ++i)
        numbers << i;
    // The same numbers, 1 to 24, and the same contest range as in the prepared case, so the
    // difference lies in how the query is run.
    for (auto _ : state)
        benchmark::DoNotOptimize(TDM::runCount(s.fixture.dm->IBQQuantasVezes24, numbers, 1, Contests));
}
BENCHMARK(BM_Count24Prepared)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Count24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuqueCross)->Unit(benchmark::kMillisecond);

// The page model of each of the sixteen layouts (statistics, then cross, by size).
void BM_PageModel(benchmark::State &state)
{
    // Static because the library calls this function for each argument and often several times for
    // one. The layouts are built at the first call only, outside the timed loop.
    static KeptForRun<std::vector<std::unique_ptr<PartitionLayout>>> kept;
    std::vector<std::unique_ptr<PartitionLayout>> &all = kept.get();
    if (all.empty()) {
        // The position in this list is the benchmark's argument: 0 is TfrmPrintLotoEstatPD and 8
        // is TfrmPrintLotoEstatPDuque. A layout added here needs a wider DenseRange below, and one
        // put in the middle shifts the arguments after it.
        all.emplace_back(new TfrmPrintLotoEstatPD);
        all.emplace_back(new TfrmPrintLotoEstatPT);
        all.emplace_back(new TfrmPrintLotoEstatPQ);
        all.emplace_back(new TfrmPrintLotoEstatPQuina);
        all.emplace_back(new TfrmPrintLotoEstatPSena);
        all.emplace_back(new TfrmPrintLotoEstatPOitavo);
        all.emplace_back(new TfrmPrintEstatPNono);
        all.emplace_back(new TfrmPrintEstatPDoze);
        all.emplace_back(new TfrmPrintLotoEstatPDuque);
        all.emplace_back(new TfrmPrintLotoEstatPTerno);
        all.emplace_back(new TfrmPrintLotoEstatPQuadra);
        all.emplace_back(new TfrmPrintLotoEstatPQuinaind);
        all.emplace_back(new TfrmPrintLotoEstatPSenaind);
        all.emplace_back(new TfrmPrintLotoEstatPOitavoind);
        all.emplace_back(new TfrmPrintEstatPNonoind);
        all.emplace_back(new TfrmPrintEstatPDozeind);
    }
    // Borrowed: the kept vector owns the layout. The argument must be below the number of layouts,
    // as the index is not checked.
    PartitionLayout *l = all[state.range(0)].get();
    // Gives all 25 legend entries a text, "1" to "25", before any page is prepared.
    for (int j = 0; j < 25; ++j)
        l->legend()[j] = QString::number(j + 1);
    // Names the layout in the results, where the argument alone would show just a number.
    state.SetLabel(l->objectName().toStdString());
    for (auto _ : state) {
        // A new document for each iteration; its destruction is timed along with its preparation.
        ReportDocument doc = l->QuickRep1->prepare();
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_PageModel)->DenseRange(0, 15)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_DuqueRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuqueRunInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DozeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DozeRunInMemory)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<GuardedApplication>(argc, argv, {}, [] { ProgramLook::put(ProgramLook::Program::Palvexo); });
}
