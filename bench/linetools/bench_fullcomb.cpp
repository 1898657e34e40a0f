// The full combination generators at the sizes players use: the whole Lotofácil space,
// Mega-Sena near the limit, keep-N on the whole Lotofácil space, each with its peak
// memory, and beside them the literal forms (a table row with its text per combination,
// the list filled line by line; keep-N walking to each row it deletes).
#include "ProcessMemory.h"
#include "FullCombinationTables.h"
#include "LiteralFullComb.h"
#include "MemoryTable.h"
#include "ProgramFolder.h"
#include "Random.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using ProcessMemory::resetPeak;

struct Folder {
    QTemporaryDir dir;
    Folder() { ProgramFolder::setOverride(dir.path()); }
    ~Folder() { ProgramFolder::setOverride(QString()); }
};

QList<int> range(int from, int to)
{
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out << i;
    return out;
}

// Generation with "Combina.cds" and the whole list text (as save and send take it).
void generation(benchmark::State &state, GameCode game, int selected, int size)
{
    Folder folder;
    double peak = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetPeak();
        auto t = std::make_unique<FullCombinationTables>(fullCombMember(game));
        t->FormCreate();
        t->moveToSelection(range(1, selected));
        const auto plan = t->plan(QString::number(size));
        state.ResumeTiming();
        t->generate(plan);
        const QByteArray text = t->TableComb.wholeText(t->member().betLineForm);
        benchmark::DoNotOptimize(text.size());
        state.PauseTiming();
        rows = t->TableComb.rowCount();
        peak = std::max(peak, ProcessMemory::statusMiB("VmHWM:"));
        t.reset();
        QFile::remove(FullCombinationTables::combinaFile());
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
    state.counters["peak_MB"] = peak;
}

void BM_LotofacilWholeSpace(benchmark::State &state) { generation(state, GameCode::Lotofacil, 25, 15); }
void BM_MegaSena45Size6(benchmark::State &state) { generation(state, GameCode::MegaSena, 45, 6); }
void BM_MegaSena20Size6(benchmark::State &state) { generation(state, GameCode::MegaSena, 20, 6); }

void BM_KeepNOfTheWholeLotofacilSpace(benchmark::State &state)
{
    Folder folder;
    FullCombinationTables t(fullCombMember(GameCode::Lotofacil));
    t.FormCreate();
    t.moveToSelection(range(1, 25));
    const auto plan = t.plan(QStringLiteral("15"));
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        t.generate(plan);
        resetPeak();
        state.ResumeTiming();
        t.keepN(QString::number(state.range(0)));
        state.PauseTiming();
        peak = std::max(peak, ProcessMemory::statusMiB("VmHWM:"));
        state.ResumeTiming();
    }
    state.counters["kept"] = double(t.TableComb.rowCount());
    state.counters["peak_MB"] = peak;
}

// The literal generation: a table row with its Sequencia text per combination, insert
// and post each, then the list filled line by line; beside ours on the Lotofácil input.
void BM_LiteralLotofacilWholeSpace(benchmark::State &state)
{
    Folder folder;
    double literalMs = 0, oursMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        literalLotofacilWholeSpace();
        literalMs = double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        FullCombinationTables t(fullCombMember(GameCode::Lotofacil));
        t.FormCreate();
        t.moveToSelection(range(1, 25));
        t.generate(t.plan(QStringLiteral("15")));
        benchmark::DoNotOptimize(t.TableComb.wholeText(true).size());
        oursMs = double(clock.nsecsElapsed()) / 1e6;
    }
    state.counters["literal_ms"] = literalMs;
    state.counters["ours_ms"] = oursMs;
    state.counters["ratio"] = oursMs > 0 ? literalMs / oursMs : 0;
}

// The literal keep-N: from the first row, r rows forward, delete; on 38,760 Mega-Sena
// rows keeping 100 (quadratic), beside ours.
void BM_LiteralKeepN(benchmark::State &state)
{
    Folder folder;
    FullCombinationTables t(fullCombMember(GameCode::MegaSena));
    t.FormCreate();
    t.moveToSelection(range(1, 20));
    const auto plan = t.plan(QStringLiteral("6"));
    double literalMs = 0, oursMs = 0;
    for (auto _ : state) {
        t.generate(plan);
        MemoryTable comb;
        comb.create({FieldDef::integer(QStringLiteral("Combinacao")), FieldDef::text(QStringLiteral("Sequencia"), 200)});
        comb.appendRows(t.TableComb.rowCount(), [&t](qsizetype i, RowFill &row) {
            row.setInteger(0, i + 1);
            row.setString(1, QString::fromLatin1(t.TableComb.sequence(i)));
        });
        QElapsedTimer clock;
        clock.start();
        Random::reseed();
        for (qint64 d = comb.recordCount() - 100; d > 0; --d) {
            const int r = Random::below(comb.recordCount());
            comb.first();
            for (int s = 0; s < r; ++s)
                comb.next();
            comb.deleteRecord();
        }
        literalMs = double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        t.keepN(QStringLiteral("100"));
        oursMs = double(clock.nsecsElapsed()) / 1e6;
    }
    state.counters["literal_ms"] = literalMs;
    state.counters["ours_ms"] = oursMs;
    state.counters["ratio"] = oursMs > 0 ? literalMs / oursMs : 0;
}

} // namespace

// "Combina.cds" of the whole Lotofácil space read back, as the window's set-up does.
void BM_ReadWholeLotofacilFile(benchmark::State &state)
{
    Folder folder;
    {
        FullCombinationTables t(fullCombMember(GameCode::Lotofacil));
        t.FormCreate();
        t.moveToSelection(range(1, 25));
        t.generate(t.plan(QStringLiteral("15")));
    }
    double peak = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        resetPeak();
        CombinationStore read;
        if (!read.readFile(FullCombinationTables::combinaFile(), FullCombinationTables::largestCombinaFile()))
            state.SkipWithError("not read");
        rows = read.rowCount();
        peak = std::max(peak, ProcessMemory::statusMiB("VmHWM:"));
    }
    state.counters["rows"] = double(rows);
    state.counters["peak_MB"] = peak;
    state.counters["file_MB"] = double(QFile(FullCombinationTables::combinaFile()).size()) / (1 << 20);
}

BENCHMARK(BM_LotofacilWholeSpace)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_MegaSena45Size6)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_MegaSena20Size6)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_KeepNOfTheWholeLotofacilSpace)->Arg(1000)->Arg(1634380)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LiteralLotofacilWholeSpace)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadWholeLotofacilFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LiteralKeepN)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
