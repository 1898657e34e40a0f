// The results import at the sizes of the operator's full pages: every Lotofácil
// contest (about 3,300) and every Quina contest (about 6,600) into an empty table,
// from the archive bytes to the commit. Each run starts from a fresh database.
#include "BenchMain.h"
#include "Database.h"
#include "ProgramFolder.h"
#include "ResultsFixtures.h"
#include "TDMROBO.h"
#include "TestProgramFolder.h"
#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Makes an archive of invented contests, then times extracting its page, filtering the lines and
// inserting the rows. Pauses in the timing keep the fresh database and its removal out of the
// figure.
QByteArray fullArchive(const ResultsGame &g, const QSqlDatabase &db, int contests)
{
    // The column names come from the table itself, so the page follows its schema.
    const QSqlRecord rec = db.record(g.info().drawTableName());
    QStringList cols;
    for (int i = 0; i < rec.count(); ++i)
        cols << rec.fieldName(i);
    QList<QStringList> rows;
    rows.reserve(contests);
    for (int n = 1; n <= contests; ++n)
        rows << Fixtures::pageTexts(Fixtures::contest(g, cols, n));
    // The entry carries the name that ExtractResultPage is later asked for.
    return Fixtures::zip({{g.page(), Fixtures::page(g, rows)}});
}

void importIntoEmptyTable(benchmark::State &state, GameCode code)
{
    const ResultsGame &g = resultsGame(code);
    const int contests = int(state.range(0));
    QByteArray archive;
    int inserted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<TestProgramFolder>();
        QSqlDatabase db = folder->connect(QStringLiteral("TDM"));
        // Made once, in the first pass, because it needs an open database to read the columns;
        // later passes reuse the bytes.
        if (archive.isEmpty())
            archive = fullArchive(g, db, contests);
        state.ResumeTiming();

        {
            // The inner block destroys the importer before its connection is taken down.
            TRoboLoterica robo(db, nullptr);
            const QByteArray page = robo.ExtractResultPage(archive, g.page());
            inserted = robo.ParseResultRows(robo.FilterResultLines(page), g).inserted;
        }

        state.PauseTiming();
        // The order matters: Qt wants no handle left when a connection is removed, and the folder
        // goes last.
        db = QSqlDatabase();
        Db::disconnect(QStringLiteral("TDM"));
        folder.reset();
        state.ResumeTiming();
    }
    state.counters["contests"] = inserted;
    state.counters["archive_kB"] = double(archive.size()) / 1024.0;
}

} // namespace

BENCHMARK_CAPTURE(importIntoEmptyTable, Lotofacil, GameCode::Lotofacil)
    ->Arg(3300)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(importIntoEmptyTable, Quina, GameCode::Quina)
    ->Arg(6600)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
