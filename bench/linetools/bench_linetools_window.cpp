// The line tools' own list paths through their windows, with the whole Lotofácil space
// (3,268,760 bets, about 143 MiB of text) as the list:
//  - number remover: "abrir arquivos", "Retirar Números" (25 out, at least 14 left: the
//    1,961,256 lines holding 25 move to box 2), "Salvar arquivos" of box 2;
//  - game completer: "abrir arquivos", "Gerar" (every bet completed to 16), "Salvar
//    arquivos", and the hand-over of the list to the number remover;
//  - card generator: "Abrir" and the save button;
//  - line combiner: "Retirar repetidos" and "Retirar" on a result list of the whole space,
//    "Ordenar" of the whole space out of order.
// Each from the click until the window has painted the result, with the longest time the
// event loop did not turn meanwhile, whether a box with "Parar" showed, the peak memory,
// the literal way (one string per line and per number) and a fair limit: the plainest fast
// way to do the same work on this machine (FairLimits.h), timed in the same run.
// Run pinned: taskset -c 2-7 build-bench/bench/bench_linetools_window; with BENCH_X=1 the
// windows paint on an X display of their own and the clock stops on that paint.
#include "BenchMain.h"
#include "ProgramLook.h"
#include "GuardedApplication.h"
#include "FairLimits.h"
#include "WholeSpace.h"
#include "RealPaint.h"
#include "BetListModel.h"
#include "BetCardGeneratorWindow.h"
#include "BetListView.h"
#include "CompactLines.h"
#include "CompleterWindow.h"
#include "Controls.h"
#include "FileReadProgress.h"
#include "LineFiles.h"
#include "ProcessMemory.h"
#include "ProgramFolder.h"
#include "ScriptedDialogs.h"
#include "TFDavuzideRiroro2.h"
#include "ToolWindows.h"
#include "Tfrm_retirar_pedras.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qint64 AllBets = 3268760;

struct Folder {
    QTemporaryDir dir;
    Folder() { ProgramFolder::setOverride(dir.path()); }
    ~Folder() { ProgramFolder::setOverride(QString()); }
    QString file(const QString &name) const { return dir.filePath(name); }
};

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// One click through a window: until `painted` has painted after it.
struct Measured {
    double ms = 0;
    double freezeMs = 0;     // longest time the event loop did not turn
    bool stopBox = false;    // a box with "Parar" showed
    double peakMB = 0;
};

bool stopBoxShowing()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (QAbstractButton *b : top->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->text().remove(QLatin1Char('&')) == QLatin1String("Parar"))
                return true;
    }
    return false;
}

template <class Click>
Measured throughWindow(QWidget *painted, Click &&click)
{
    settle();
    ProcessMemory::resetPeak();
    Measured m;
    QElapsedTimer gap;
    QTimer beat;
    beat.setInterval(5);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        m.freezeMs = std::max(m.freezeMs, gap.nsecsElapsed() / 1e6);
        gap.restart();
        m.stopBox = m.stopBox || stopBoxShowing();
    });
    QElapsedTimer clock;
    clock.start();
    gap.start();
    beat.start();
    click();
    RealPaint::untilPainted(painted);
    m.ms = clock.nsecsElapsed() / 1e6;
    m.freezeMs = std::max(m.freezeMs, gap.nsecsElapsed() / 1e6);
    beat.stop();
    m.peakMB = ProcessMemory::statusMiB("VmHWM:");
    return m;
}

void report(benchmark::State &state, const char *what, const Measured &m, double literalMs, double limitMs)
{
    state.counters["ours_ms"] = m.ms;
    state.counters["literal_ms"] = literalMs;
    state.counters["limit_ms"] = limitMs;
    state.counters["x_limit"] = limitMs > 0 ? m.ms / limitMs : 0;
    state.counters["freeze_ms"] = m.freezeMs;
    state.counters["stop_box"] = m.stopBox ? 1 : 0;
    state.counters["peak_MB"] = m.peakMB;
    std::printf("%s: ours %.0f ms, literal %.0f ms, fair limit %.0f ms (ours/limit %.1fx), longest freeze %.0f ms%s, "
                "peak %.0f MB\n",
                what, m.ms, literalMs, limitMs, limitMs > 0 ? m.ms / limitMs : 0.0, m.freezeMs,
                m.stopBox ? " (box with \"Parar\" shown)" : "", m.peakMB);
    std::fflush(stdout);
}

template <class F>
double msOf(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

// ------------------------------------------------------------------ literal ways

// A file opened as a list of strings: every line read, split into numbers, sorted, each
// number followed by a blank.
QStringList literalOpenSorted(const QString &path)
{
    QStringList out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    while (!f.atEnd()) {
        const QString line = QString::fromLatin1(f.readLine()).trimmed();
        QStringList numbers = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        numbers.sort();
        numbers.removeDuplicates();
        out.append(numbers.join(QLatin1Char(' ')) + QLatin1Char(' '));
    }
    return out;
}

// The removal with a string per line: the number taken out of each line holding it, the
// lines left at the minimum moved to the second list.
void literalRemove(QStringList &lines, const QString &number, int minimum, QStringList &finished)
{
    QStringList kept;
    for (const QString &line : std::as_const(lines)) {
        QStringList numbers = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        numbers.removeAll(number);
        const QString now = numbers.join(QLatin1Char(' '));
        if (numbers.size() == minimum)
            finished.append(now);
        else
            kept.append(now);
    }
    lines = kept;
}

// Completion with a string per line: the numbers missing drawn at random among those the
// line lacks, then the line sorted again.
void literalComplete(QStringList &lines, int size)
{
    quint32 seed = 12345;
    for (QString &line : lines) {
        QStringList numbers = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        while (numbers.size() < size) {
            seed = seed * 134775813u + 1u;
            const QString n = QString::number(int((quint64(seed) * 25) >> 32) + 1).rightJustified(2, QLatin1Char('0'));
            if (!numbers.contains(n))
                numbers.append(n);
        }
        numbers.sort();
        line = numbers.join(QLatin1Char(' '));
    }
}

// Repeats taken out with a string per line: the line split at its blanks, the repeated
// numbers removed, joined again.
void literalWithoutRepeats(QStringList &lines)
{
    for (QString &line : lines) {
        QStringList numbers = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        numbers.removeDuplicates();
        line = numbers.join(QLatin1Char(' '));
    }
}

void literalSave(const QString &path, const QStringList &lines)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return;
    QTextStream out(&f);
    for (const QString &l : lines)
        out << l << "\r\n";
}

// ------------------------------------------------------------------ fair limits

// The bytes saved as safely as the tools save a list, the plainest way: written once from
// memory to a new file of the folder, on the disk (fdatasync) before it takes the name.
double limitWrite(const QString &path, qint64 bytes)
{
    std::vector<char> data(size_t(bytes), 'x');
    const QByteArray temporary = QFile::encodeName(path + QStringLiteral(".new"));
    return FairLimits::bestSeconds(3, [&] {
               WholeSpace::writePlain(QFile::decodeName(temporary), data.data(), bytes);
               const int fd = ::open(temporary.constData(), O_WRONLY);
               if (fd >= 0) {
                   ::fdatasync(fd);
                   ::close(fd);
               }
               ::rename(temporary.constData(), QFile::encodeName(path).constData());
           })
        * 1e3;
}

// A pass over a list in memory: its lines parsed into masks on every core, then the
// bytes of its text copied once (the new list).
double limitPass(const QByteArray &text)
{
    return FairLimits::bestSeconds(3, [&] {
               FairLimits::Pages masks(size_t(text.size() / 3 + 1) * sizeof(quint32));
               volatile qsizetype n = FairLimits::masksOf(text.constData(), text.size(), masks);
               (void)n;
               FairLimits::Pages copy(size_t(text.size()));
               std::memcpy(copy.as<char>(), text.constData(), size_t(text.size()));
           })
        * 1e3;
}

// A sort of the whole space the plainest fast way for bets: every line's numbers into a
// 32-bit mask on every core; the masks turned into keys whose order is the lines' text
// order (the line holding the lower number first: the bits reversed and taken from the
// top), on every core; sorted by two radix passes with the line's place; every line then
// written again in that order at `to`, on every core.
void sortBets(const QByteArray &text, char *to)
{
    FairLimits::Pages masks(size_t(text.size() / 3 + 1) * sizeof(quint32));
    const qsizetype n = FairLimits::masksOf(text.constData(), text.size(), masks);
    const qsizetype stride = text.indexOf('\n') + 1;
    std::vector<quint64> keys(static_cast<size_t>(n)), other(static_cast<size_t>(n));
    const int pieces = std::max(1, ParallelRanges::pieces(n, 1 << 16));
    ParallelRanges::run(pieces, [&](int p) {
        for (qsizetype i = n * p / pieces, end = n * (p + 1) / pieces; i < end; ++i) {
            quint32 reversed = 0;
            const quint32 m = masks.as<quint32>()[i];
            for (int b = 1; b <= 25; ++b)
                reversed |= ((m >> b) & 1u) << (25 - b);
            keys[size_t(i)] = (quint64((1u << 25) - 1 - reversed) << 32) | quint64(i);
        }
    });
    for (int shift : {32, 45}) {
        std::vector<qsizetype> count((1 << 13) + 1, 0);
        for (const quint64 k : keys)
            ++count[size_t(((k >> shift) & 8191) + 1)];
        for (size_t b = 1; b < count.size(); ++b)
            count[b] += count[b - 1];
        for (const quint64 k : keys)
            other[size_t(count[size_t((k >> shift) & 8191)]++)] = k;
        keys.swap(other);
    }
    ParallelRanges::run(pieces, [&](int p) {
        for (qsizetype i = n * p / pieces, end = n * (p + 1) / pieces; i < end; ++i)
            std::memcpy(to + i * stride, text.constData() + qsizetype(keys[size_t(i)] & 0xFFFFFFFFu) * stride,
                        size_t(stride));
    });
}

// The limit of "Ordenar" for the text of the whole space out of order; 0 when its sort
// does not give the whole space in order.
double limitSort(const QByteArray &text)
{
    QByteArray check(text.size(), Qt::Uninitialized);
    sortBets(text, check.data());
    if (check != WholeSpace::lotofacilText())
        return 0;
    return FairLimits::bestSeconds(3, [&] {
               FairLimits::Pages out(size_t(text.size()));
               sortBets(text, out.as<char>());
           })
        * 1e3;
}

// ------------------------------------------------------------------ benchmarks

// The whole space written to a file of the folder; the fair limits of a read and of a pass
// over it timed before the windows open (the text then goes: the peaks are the windows').
struct SpaceFile {
    QString path;
    double readLimitMs = 0;
    double passLimitMs = 0;
    explicit SpaceFile(const Folder &folder) : path(folder.file(QStringLiteral("todas.txt")))
    {
        const QByteArray text = WholeSpace::lotofacilText();
        writeFile(path, text);
        passLimitMs = limitPass(text);
        readLimitMs = FairLimits::betFile(path) * 1e3;
    }
};

// The literal ways are timed after the window has gone, so that their lists of strings
// weigh on no figure of the window's.
void BM_NumberRemover(benchmark::State &state)
{
    Folder folder;
    const SpaceFile space(folder);
    ScriptedDialogs &dialogs = ScriptedDialogs::installNew();
    const bool literal = state.range(0) != 0;
    for (auto _ : state) {
        auto *w = new Tfrm_retirar_pedras;
        w->resize(1200, 700);
        w->show();
        settle();
        w->findChild<QWidget *>(QStringLiteral("rb_lotofacil"))->show();
        qobject_cast<QAbstractButton *>(w->findChild<QWidget *>(QStringLiteral("rb_lotofacil")))->setChecked(true);

        dialogs.answerFile(space.path, QString());
        const Measured open = throughWindow(w, [&] { w->SpeedButton1->click(); });
        if (w->box1().count() != AllBets)
            state.SkipWithError("the list was not opened whole");
        w->semaximo->setValue(14);
        w->numberBox(25)->setChecked(true);
        const Measured remove = throughWindow(w, [&] { w->SpeedButton4->click(); });
        if (w->box2().count() != 1961256)
            state.SkipWithError("the removal did not move the lines holding 25");
        const QString out = folder.file(QStringLiteral("saida.txt"));
        dialogs.answerFile(out, QString());
        const Measured save = throughWindow(w, [&] { w->SpeedButton2->click(); });
        const qint64 bytes = QFile(out).size();
        w->close();
        delete w;
        settle();

        double openLiteral = 0, removeLiteral = 0, saveLiteral = 0;
        if (literal) {
            QStringList lit, finished;
            openLiteral = msOf([&] { lit = literalOpenSorted(space.path); });
            removeLiteral = msOf([&] { literalRemove(lit, QStringLiteral("25"), 14, finished); });
            saveLiteral = msOf([&] { literalSave(out + QStringLiteral(".lit"), finished); });
        }
        report(state, "Remover, abrir arquivos", open, openLiteral, space.readLimitMs);
        report(state, "Remover, Retirar Numeros", remove, removeLiteral, space.passLimitMs);
        report(state, "Remover, Salvar arquivos", save, saveLiteral, limitWrite(out + QStringLiteral(".lim"), bytes));
    }
    Dialogs::install(nullptr);
}

void BM_Completer(benchmark::State &state)
{
    Folder folder;
    const SpaceFile space(folder);
    ScriptedDialogs &dialogs = ScriptedDialogs::installNew();
    const bool literal = state.range(0) != 0;
    for (auto _ : state) {
        auto *w = new Tfrm_combinacao_lotofacil;
        w->resize(1200, 700);
        w->show();
        settle();
        dialogs.answerFile(space.path, QString());
        const Measured open = throughWindow(w, [&] { w->abrirArquivosClick(); });
        if (w->lines().count() != AllBets)
            state.SkipWithError("the list was not opened whole");
        const QString out = folder.file(QStringLiteral("saida.txt"));
        dialogs.answerFile(out, QString());
        const Measured save = throughWindow(w, [&] { w->salvarArquivosClick(); });
        const qint64 bytes = QFile(out).size();
        // The completer's button: the remover opens and takes the list, until it has painted.
        const Measured hand = throughWindow(w, [&] {
            w->eliminarPedrasClick();
            if (Tfrm_retirar_pedras *remover = ToolWindowReference<Tfrm_retirar_pedras>())
                RealPaint::untilPainted(remover);
        });
        Tfrm_retirar_pedras *remover = ToolWindowReference<Tfrm_retirar_pedras>();
        if (!remover || remover->box1().count() != AllBets)
            state.SkipWithError("the remover did not take the whole list");
        delete remover;
        w->sizeBox(16)->setChecked(true);
        const Measured gen = throughWindow(w, [&] { w->gerarCombinacoesClick(); });
        if (w->lines().count() != AllBets)
            state.SkipWithError("the completion lost lines");
        w->close();
        delete w;
        settle();

        double openLiteral = 0, saveLiteral = 0, handLiteral = 0, genLiteral = 0;
        if (literal) {
            QStringList lit;
            openLiteral = msOf([&] { lit = literalOpenSorted(space.path); });
            saveLiteral = msOf([&] { literalSave(out + QStringLiteral(".lit"), lit); });
            handLiteral = msOf([&] {
                QStringList copy;
                for (const QString &l : std::as_const(lit))
                    copy.append(l);
                benchmark::DoNotOptimize(copy);
            });
            genLiteral = msOf([&] { literalComplete(lit, 16); });
        }
        report(state, "Completer, abrir arquivos", open, openLiteral, space.readLimitMs);
        report(state, "Completer, Salvar arquivos", save, saveLiteral, limitWrite(out + QStringLiteral(".lim"), bytes));
        report(state, "Completer to remover hand-over", hand, handLiteral, space.passLimitMs);
        report(state, "Completer, Gerar to 16", gen, genLiteral, space.passLimitMs);
    }
    Dialogs::install(nullptr);
}

// The Lotofácil card generator: "Abrir" of the whole space, then the save button.
void BM_CardGenerator(benchmark::State &state)
{
    Folder folder;
    const SpaceFile space(folder);
    ScriptedDialogs &dialogs = ScriptedDialogs::installNew();
    const bool literal = state.range(0) != 0;
    for (auto _ : state) {
        auto *w = new TFrm_gerarcartoeslotofacil;
        w->resize(1200, 700);
        w->show();
        settle();
        dialogs.answerFile(space.path, QString());
        const Measured open = throughWindow(w, [&] { w->AbrirClick(); });
        if (w->bets().count() != AllBets)
            state.SkipWithError("the list was not opened whole");
        const QString out = folder.file(QStringLiteral("apostas.txt"));
        dialogs.answerFile(out, QString());
        const Measured save = throughWindow(w, [&] { w->spb_salvarClick(); });
        const qint64 bytes = QFile(out).size();
        w->close();
        delete w;
        settle();
        double openLiteral = 0, saveLiteral = 0;
        if (literal) {
            QStringList lit;
            openLiteral = msOf([&] {
                QFile f(space.path);
                if (f.open(QIODevice::ReadOnly))
                    while (!f.atEnd())
                        lit.append(QString::fromLatin1(f.readLine()).trimmed() + QLatin1Char(' '));
            });
            saveLiteral = msOf([&] { literalSave(out + QStringLiteral(".lit"), lit); });
        }
        report(state, "Cards, Abrir", open, openLiteral, space.readLimitMs);
        report(state, "Cards, Salvar", save, saveLiteral, limitWrite(out + QStringLiteral(".lim"), bytes));
    }
    Dialogs::install(nullptr);
}

// The whole space out of order: line i is bet (i * 1000003) mod the count (a prime step
// that divides nothing of the count, so every bet comes once).
CompactLines shuffledSpace()
{
    const CompactLines all = CompactLines::fromText(WholeSpace::lotofacilText());
    CompactLines out;
    out.reserve(all.count(), all.count() * all.line(0).size());
    for (qint64 i = 0; i < all.count(); ++i)
        out.append(all.line(qsizetype(i * 1000003 % all.count())));
    return out;
}

// The line combiner's result list holding the whole space: "Retirar repetidos" (every
// line read again, none changes) and "Retirar" of the lines shorter than 15 numbers;
// then "Ordenar" of the whole space out of order.
void BM_LineCombiner(benchmark::State &state)
{
    Folder folder;
    ScriptedDialogs::installNew();
    const bool literal = state.range(0) != 0;
    const double passLimitMs = limitPass(WholeSpace::lotofacilText());
    for (auto _ : state) {
        auto *w = new TFDavuzideRiroro2;
        w->show();
        settle();
        w->results().setLines(CompactLines::fromText(WholeSpace::lotofacilText()));
        RealPaint::untilPainted(w);
        settle();
        const Measured repeats = throughWindow(w, [&] { w->btnRetirarRepetidos->Click(); });
        w->spinRetirar->setValue(15);
        const Measured shorter = throughWindow(w, [&] { w->btnRetirar->Click(); });
        if (w->results().count() != AllBets)
            state.SkipWithError("lines were lost");
        CompactLines shuffled = shuffledSpace();
        const double sortLimitMs = limitSort(shuffled.wholeText());
        w->results().setLines(std::move(shuffled));
        RealPaint::untilPainted(w);
        settle();
        const Measured sort = throughWindow(w, [&] { w->btnOrdenar->Click(); });
        if (w->results().count() != AllBets || !w->results().lines().isSortedByText())
            state.SkipWithError("the lines were not sorted");
        delete w;
        settle();
        double repeatsLiteral = 0;
        if (literal) {
            QStringList lit = QString::fromLatin1(WholeSpace::lotofacilText()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            repeatsLiteral = msOf([&] { literalWithoutRepeats(lit); });
        }
        report(state, "Combiner, Retirar repetidos", repeats, repeatsLiteral, passLimitMs);
        report(state, "Combiner, Retirar", shorter, 0, 0);
        report(state, "Combiner, Ordenar", sort, 0, sortLimitMs);
    }
    Dialogs::install(nullptr);
}

} // namespace

// Arg 1 also times the literal ways (tens of seconds).
BENCHMARK(BM_NumberRemover)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Completer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CardGenerator)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LineCombiner)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    // The programs' own progress of a large file read, as the player sees it.
    FileReadProgress::install();
    return runBenchmarks<GuardedApplication>(argc, argv, {}, [] { ProgramLook::put(ProgramLook::Program::Palvexo); });
}
