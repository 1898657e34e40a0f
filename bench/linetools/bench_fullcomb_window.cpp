// "Gerar" of the Lotofácil full combination generator through its window: all
// 25 numbers, size 15 (3,268,760 bets), from the click until the list, the count and the
// price show and the window has painted. In the same run:
//  - the engine alone (the generation with "Combina.cds", no window);
//  - the literal way (a table row with its text per bet, insert and post each, the
//    table's file, then the list filled line by line);
//  - the limit: the same bytes the step must make through plain copies (the packed bets
//    copied once for the bets shown; and the bytes of "Combina.cds" written once to a file
//    of the same folder for the whole step, which ends when the file is written);
//  - the longest time the window did not handle events, and the peak memory.
// Run pinned: taskset -c 2-7 build/bench/bench_fullcomb_window; with BENCH_X=1 the
// window paints on an X display (an Xvfb of its own) and the clock stops on that paint.
#include "BenchMain.h"
#include "ProgramLook.h"
#include "GuardedApplication.h"
#include "RealPaint.h"
#include "CombinationStore.h"
#include "CompactLines.h"
#include "CurrencyEdit.h"
#include "FullCombinationGenerator.h"
#include "FullCombinationTables.h"
#include "LiteralFullComb.h"
#include "MemoryTable.h"
#include "ProcessMemory.h"
#include "ProgramFolder.h"
#include "WholeSpace.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr qint64 AllBets = 3268760;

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

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Milliseconds of "Gerar" through the window until the list, the count and the price
// show and are painted; *doneMs: until "Gerar" returns ("Combina.cds" written);
// *freezeMs: the longest gap between two turns of the event loop meanwhile.
double windowGenerate(double *doneMs, double *freezeMs, qint64 *lines, bool *priced)
{
    auto *w = new Tfrm_lotofacil;
    w->show();
    settle();
    w->marcar_todosClick();
    w->ButtonAdiClick();
    w->EditeP->setText(QStringLiteral("15"));
    settle();

    QElapsedTimer gap;
    double longest = 0;
    QTimer beat;
    beat.setInterval(5);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        longest = std::max(longest, gap.nsecsElapsed() / 1e6);
        gap.restart();
    });
    QElapsedTimer clock;
    double shownMs = -1;
    // The price is the last of the figures set; the clock stops when the list's grid has
    // painted after it (on an X display, the paint the player sees).
    bool priceShown = false;
    QObject::connect(w->CEdite1, &QLineEdit::textChanged, w, [&] {
        priceShown = priceShown || w->countField->text() == QString::number(AllBets);
    });
    struct GridPaint : QObject {
        bool *price;
        double *at;
        QElapsedTimer *clock;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && *price && *at < 0)
                *at = clock->nsecsElapsed() / 1e6;
            return false;
        }
    } gridPaint;
    gridPaint.price = &priceShown;
    gridPaint.at = &shownMs;
    gridPaint.clock = &clock;
    w->GridComb->viewport()->installEventFilter(&gridPaint);
    clock.start();
    gap.start();
    beat.start();
    w->ButtonOKGeraClick();
    RealPaint::untilPainted(w->GridComb->viewport());
    *doneMs = clock.nsecsElapsed() / 1e6;
    w->GridComb->viewport()->removeEventFilter(&gridPaint);
    const double ms = shownMs < 0 ? *doneMs : shownMs;
    longest = std::max(longest, gap.nsecsElapsed() / 1e6);
    beat.stop();
    *freezeMs = longest;
    *lines = w->lineCount();
    *priced = w->countField->text() == QString::number(AllBets)
        && qAbs(w->CEdite1->value() - 2.5 * double(AllBets)) < 0.001;
    w->close();
    delete w;
    settle();
    return ms;
}

double engineGenerate()
{
    QElapsedTimer clock;
    FullCombinationTables t(fullCombMember(GameCode::Lotofacil));
    t.FormCreate();
    t.moveToSelection(range(1, 25));
    const auto plan = t.plan(QStringLiteral("15"));
    clock.start();
    t.generate(plan);
    return clock.nsecsElapsed() / 1e6;
}

// The literal generation (LiteralFullComb.h), timed.
double literalGenerate()
{
    QElapsedTimer clock;
    clock.start();
    literalLotofacilWholeSpace();
    return clock.nsecsElapsed() / 1e6;
}

// The same bytes through plain copies: the packed bets (15 bytes each) copied once into
// fresh memory taken as the store takes it (*rowsMs: the limit of the bets shown), and as
// many bytes as "Combina.cds" holds written from memory to a file of the folder (*fileMs).
void limit(qint64 fileBytes, double *rowsMs, double *fileMs)
{
    const size_t packed = size_t(AllBets) * 15;
    std::vector<char> rows(packed, 1);
    std::vector<char> file(size_t(fileBytes), 'x');
    const QString path = ProgramFolder::file(QStringLiteral("limit.bin"));
    QElapsedTimer clock;
    clock.start();
    char *copy = static_cast<char *>(LargeBlocks::allocate(packed));
    std::memcpy(copy, rows.data(), packed);
    *rowsMs = clock.nsecsElapsed() / 1e6;
    benchmark::DoNotOptimize(copy);
    LargeBlocks::deallocate(copy, packed);
    clock.restart();
    WholeSpace::writePlain(path, file.data(), fileBytes);
    *fileMs = clock.nsecsElapsed() / 1e6;
    QFile::remove(path);
}

void BM_GerarThroughTheWindow(benchmark::State &state)
{
    Folder folder;
    ScriptedDialogs::installNew();   // every question would end the run: none is expected
    for (auto _ : state) {
        QFile::remove(FullCombinationTables::combinaFile());
        ProcessMemory::resetPeak();
        const double base = ProcessMemory::statusMiB("VmRSS:");
        double freeze = 0, done = 0;
        qint64 lines = 0;
        bool priced = false;
        const double ours = windowGenerate(&done, &freeze, &lines, &priced);
        const double peak = ProcessMemory::statusMiB("VmHWM:");
        const qint64 fileBytes = QFile(FullCombinationTables::combinaFile()).size();
        if (lines != AllBets || !priced)
            state.SkipWithError("the window did not show every bet with its price");
        QFile::remove(FullCombinationTables::combinaFile());
        const double engine = engineGenerate();
        QFile::remove(FullCombinationTables::combinaFile());
        double limRows = 0, limFile = 0;
        limit(fileBytes, &limRows, &limFile);
        const double lim = limRows, limDone = limRows + limFile;
        const double literal = state.range(0) ? literalGenerate() : 0;
        QFile::remove(FullCombinationTables::combinaFile());
        state.counters["ours_ms"] = ours;
        state.counters["done_ms"] = done;
        state.counters["engine_ms"] = engine;
        state.counters["limit_ms"] = lim;
        state.counters["limit_done_ms"] = limDone;
        state.counters["literal_ms"] = literal;
        state.counters["x_limit"] = ours / lim;
        state.counters["done_x_limit"] = done / limDone;
        state.counters["literal_x"] = literal / ours;
        state.counters["freeze_ms"] = freeze;
        state.counters["peak_MB"] = peak;
        state.counters["peak_over_start_MB"] = peak - base;
        std::printf("Gerar through the window, 3,268,760 bets: shown in %.0f ms, done in %.0f ms (engine %.0f ms), "
                    "limit %.0f ms shown, %.0f ms done (shown/limit %.1fx, done/limit %.1fx), literal %.0f ms "
                    "(literal/shown %.1fx), longest freeze %.0f ms, peak %.0f MB\n",
                    ours, done, engine, lim, limDone, ours / lim, done / limDone, literal,
                    literal > 0 ? literal / ours : 0.0, freeze, peak);
    }
    Dialogs::install(nullptr);
}

} // namespace

// Arg 1 also times the literal way (tens of seconds).
BENCHMARK(BM_GerarThroughTheWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    return runBenchmarks<GuardedApplication>(argc, argv, {}, [] { ProgramLook::put(ProgramLook::Program::Palvexo); });
}
