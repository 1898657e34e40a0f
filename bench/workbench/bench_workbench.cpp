// The check workbench at a player's sizes: receiving and showing a list, opening a
// plain and a scrambled file, and a simple check, at 100,000 and 3,268,760 Lotofácil
// bets (every bet of 15 numbers) and 1,000,000 Lotomania bets of 50 numbers. Each
// prints its peak memory; beside them the same input goes through a table with one
// text field per number filled and checked row by row (the form the engine had), and
// the ratio is printed. At 100,000 Lotofácil bets: marking and deleting half of them,
// and the blocks tab (test, keeping 5 of every 10, widening by 2), beside the literal
// forms where there is one. At the whole space: "Salvar Como" (plain and scrambled) and
// both sorts through the window, with the longest time the window went without events.
// Beside each, its fair limit (FairLimits.h). The window paths (receiving, "Abrir")
// stop their clock on the bet grid's paint: run them on an X display, BENCH_X=1
// bench/bench_workbench (an Xvfb of its own), for the paint a player sees; without it
// they run offscreen. Beside their limit, each gives its floor (window_ms: the same path
// with a list of one bet) and x_window, ours against the limit and the floor together.
// Receiving also gives plain_window_limit_ms: the limit's parse, then the plainest window
// that shows the list (a scroll area painting its visible bets) maximised and painted;
// x_plain_window is ours against it.
// (BENCH_LITERAL_FULL=1 runs the row-by-row form at 3,268,760 too: tens of seconds, GBs.)
#include "BenchMain.h"
#include "GuardedApplication.h"
#include "ProgramLook.h"
#include "FairLimits.h"
#include "PlainWindowLimit.h"
#include "WholeSpace.h"
#include "RealPaint.h"
#include "ProcessMemory.h"
#include "BetListModel.h"
#include "BetTextCheck.h"
#include "CheckEngines.h"
#include "workbench/CheckWorkbench.h"
#include "FixedRowGridView.h"
#include "EngineFixture.h"
#include "Random.h"
#include "ScriptedDialogs.h"
#include "TCriptografia.h"
#include "TFMostrarMarcadas.h"
#include "TFRezezizovera.h"
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <random>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <memory>
#include <sched.h>
#include <thread>

namespace {

using ProcessMemory::resetPeak;
using ProcessMemory::statusMiB;

struct Setup {
    std::unique_ptr<EngineFixture> fixture;
    std::unique_ptr<GameCheckEngine> lotofacil;
    std::unique_ptr<GameCheckEngine> lotomania;
};

Setup &setup()
{
    // The engines go before the fixture (members go last first), and all before the
    // application (the database connections need it).
    static KeptForRun<Setup> kept;
    Setup &s = kept.get();
    if (!s.fixture) {
        ScriptedDialogs::installNew();
        s.fixture = std::make_unique<EngineFixture>();
        // A player's database holds thousands of contests, and every contest list of the
        // workbench shows them all: the latest draws as the fixture's latest do.
        QList<int> lotofacilDraw, lotomaniaDraw;
        for (int n = 1; n <= 15; ++n)
            lotofacilDraw << n;
        for (int n = 81; n <= 99; ++n)
            lotomaniaDraw << n;
        lotomaniaDraw.prepend(0);
        s.fixture->addContest(GameCode::Lotofacil, 3600, lotofacilDraw, {500000, 1500, 25, 10, 5});
        s.fixture->addContest(GameCode::Lotomania, 2800, lotomaniaDraw, {0, 50000, 2000, 100, 20, 5, 0});
        s.lotofacil.reset(newCheckEngine(int(GameCode::Lotofacil), s.fixture->connection()));
        s.lotofacil->DataModuleCreate();
        s.lotomania.reset(newCheckEngine(int(GameCode::Lotomania), s.fixture->connection()));
        s.lotomania->DataModuleCreate();
    }
    return s;
}

// The peak since the last reset and the memory in use now, in MiB.
void memoryCounters(benchmark::State &state)
{
    state.counters["peak_MiB"] = statusMiB("VmHWM:");
    state.counters["after_MiB"] = statusMiB("VmRSS:");
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Lotofácil: every bet of 15 numbers in order when the count is the whole space
// (3,268,760), otherwise random bets. Lotomania: random bets of 50 numbers.
QByteArray betText(GameCode game, int bets, bool scrambled)
{
    QByteArray out;
    auto add = [&](const QString &line) {
        out += (scrambled ? TCriptografia::EncodeLine(line) : line).toLatin1();
        out += "\r\n";
    };
    const bool lf = game == GameCode::Lotofacil;
    if (lf && bets == WholeSpace::LotofacilBets) {
        if (!scrambled)
            return WholeSpace::lotofacilText();
        out.reserve(qsizetype(bets) * 90);
        WholeSpace::forEachLotofacilBet([&](const int *c) {
            QString line;
            for (int i = 0; i < 15; ++i) {
                if (i)
                    line += QLatin1Char(' ');
                line += twoDigits(c[i]);
            }
            add(line);
        });
        return out;
    }
    const int size = lf ? 15 : 50;
    const int top = lf ? 25 : 100;
    for (int b = 0; b < bets; ++b) {
        QList<int> pool;
        for (int n = 1; n <= top; ++n)
            pool << n;
        QList<int> pick;
        for (int i = 0; i < size; ++i)
            pick << pool.takeAt(Random::below(int(pool.size())));
        std::sort(pick.begin(), pick.end());
        QStringList t;
        for (int n : pick)
            t << (n == 100 ? QStringLiteral("00") : twoDigits(n));
        add(t.join(QLatin1Char(' ')));
    }
    return out;
}

GameCode gameOf(const benchmark::State &state)
{
    return state.range(1) == 3 ? GameCode::Lotomania : GameCode::Lotofacil;
}

std::map<std::string, double> &ourSeconds()
{
    static KeptForRun<std::map<std::string, double>> m;
    return m.get();
}

std::string key(const char *what, const benchmark::State &state)
{
    return std::string(what) + "/" + std::to_string(state.range(0)) + "/" + std::to_string(state.range(1));
}

// The longest time the program did not handle events while it lives (a 5 ms beat).
struct FreezeMeter {
    QTimer beat;
    QElapsedTimer gap;
    double longest = 0;
    FreezeMeter()
    {
        beat.setInterval(5);
        QObject::connect(&beat, &QTimer::timeout, [this] {
            longest = std::max(longest, gap.nsecsElapsed() / 1e6);
            gap.restart();
        });
        gap.start();
        beat.start();
    }
    double stop()
    {
        longest = std::max(longest, gap.nsecsElapsed() / 1e6);
        beat.stop();
        return longest;
    }
};

void limitCounters(benchmark::State &state, double ours, double limit)
{
    state.counters["ours_ms"] = ours * 1000;
    state.counters["limit_ms"] = limit * 1000;
    state.counters["x_limit"] = limit > 0 ? ours / limit : 0;
}

// Beside a window path's limit, the same path's floor: the window's own cost of showing a
// list of one bet, measured after the real run (its caches warm, so the floor is low).
// x_window compares ours with the limit and that floor together.
void windowCounters(benchmark::State &state, double ours, double limit, double window)
{
    state.counters["window_ms"] = window * 1000;
    state.counters["x_window"] = limit + window > 0 ? ours / (limit + window) : 0;
}

void BM_ReceiveAndShow(benchmark::State &state)
{
    setup();
    QByteArray text = betText(gameOf(state), int(state.range(0)), false);
    const double textMiB = double(text.size()) / (1 << 20);
    const double limit = FairLimits::receivedText(text);
    const double plainLimit = PlainWindowLimit::receive(text);
    TFRezezizovera main;
    main.started();   // as the program has it once every module exists
    main.resize(1366, 740);
    main.show();
    RealPaint::untilPainted(&main);
    // Up a moment before the list comes, as a player's is when the main program sends it:
    // the window builds its spare workbenches in those idle turns.
    for (QElapsedTimer idle; !idle.isValid() || idle.elapsed() < 2500;) {
        if (!idle.isValid())
            idle.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // The text a receiver takes is read from the socket after its window is up. Made
    // before, its pages would be the ones the window's start shared with a child
    // process (on X without a session bus, the bus library forks to start one), and
    // each first write to them would copy a page: a cost no receiver pays.
    text = QByteArray(text.constData(), text.size());
    double seconds = 0;
    double freeze = 0;
    double paintGap = 0;
    double callMs = 0;
    for (auto _ : state) {
        BenchPause::beforeRun(state);
        // The receiver takes the text the socket read; the benchmark keeps no copy.
        QByteArray copy = std::move(text);
        resetPeak();
        QElapsedTimer t;
        t.start();
        FreezeMeter meter;
        RealPaint::PaintMeter paints;
        const quint32 answer = main.ReceiveBetText(quint32(gameOf(state)), std::move(copy));
        CheckWorkbench *w = workbenchOf(int(gameOf(state)));
        if (answer != 1234 || !w) {
            state.SkipWithError("no answer 1234");
            break;
        }
        callMs = t.nsecsElapsed() / 1e6;
        RealPaint::untilPainted(w->findChild<FixedRowGridView *>(QStringLiteral("dbgApostas"))->viewport());
        seconds = t.nsecsElapsed() / 1e9;
        freeze = meter.stop();
        paintGap = std::max(paints.longestGapMs(), seconds * 1000 - paints.lastPaintMs());
    }
    state.counters["freeze_ms"] = freeze;
    state.counters["paint_gap_ms"] = paintGap;
    // The call (read, build, show, load) and the first paint after it.
    state.counters["call_ms"] = callMs;
    state.counters["paint_ms"] = seconds * 1000 - callMs;
    memoryCounters(state);
    limitCounters(state, seconds, limit);
    ourSeconds()[key("receive", state)] = seconds;
    CheckWorkbench *w = workbenchOf(int(gameOf(state)));
    state.counters["bets"] = w ? double(w->betList()->count()) : 0;
    state.counters["list_MiB"] = w ? double(w->betList()->lines().memoryBytes()) / (1 << 20) : 0;
    state.counters["text_MiB"] = textMiB;
    // The floor: one bet through the same path, a new workbench shown and painted.
    QElapsedTimer floor;
    floor.start();
    main.ReceiveBetText(quint32(gameOf(state)), betText(gameOf(state), 1, false));
    if (CheckWorkbench *one = workbenchOf(int(gameOf(state))))
        RealPaint::untilPainted(one->findChild<FixedRowGridView *>(QStringLiteral("dbgApostas"))->viewport());
    windowCounters(state, seconds, limit, floor.nsecsElapsed() / 1e9);
    state.counters["plain_window_limit_ms"] = plainLimit * 1000;
    state.counters["x_plain_window"] = plainLimit > 0 ? seconds / plainLimit : 0;
}

void BM_OpenFile(benchmark::State &state)
{
    Setup &s = setup();
    const bool scrambled = state.range(2) != 0;
    const QString name = scrambled ? QStringLiteral("apostas.dat") : QStringLiteral("apostas.txt");
    s.fixture->folder().writeFile(name, betText(gameOf(state), int(state.range(0)), scrambled));
    const QString path = s.fixture->folder().file(name);
    const double limit = FairLimits::betFile(path);
    std::unique_ptr<CheckWorkbench> w(createWorkbench(int(gameOf(state))));
    w->show();
    QCoreApplication::processEvents();
    double seconds = 0;
    for (auto _ : state) {
        BenchPause::beforeRun(state);
        resetPeak();
        QElapsedTimer t;
        t.start();
        w->LoadBetFile(path);
        QCoreApplication::processEvents();
        seconds = t.nsecsElapsed() / 1e9;
    }
    memoryCounters(state);
    limitCounters(state, seconds, limit);
    ourSeconds()[key(scrambled ? "open.dat" : "open", state)] = seconds;
    state.counters["bets"] = double(w->betList()->count());
    state.counters["list_MiB"] = double(w->betList()->lines().memoryBytes()) / (1 << 20);
    QFile::remove(path);
}

// The reading stage of "Abrir" alone: the file read slice by slice and each slice's
// lines checked into the list, beside the same file read whole and its lines counted.
void BM_ReadBetFile(benchmark::State &state)
{
    Setup &s = setup();
    const bool scrambled = state.range(2) != 0;
    const QString name = scrambled ? QStringLiteral("leitura.dat") : QStringLiteral("leitura.txt");
    s.fixture->folder().writeFile(name, betText(gameOf(state), int(state.range(0)), scrambled));
    const QString path = s.fixture->folder().file(name);
    const double limit = FairLimits::betFile(path);
    const GameInfo &game = *findGame(gameOf(state));
    double seconds = 0;
    qsizetype bets = 0;
    for (auto _ : state) {
        resetPeak();
        QElapsedTimer t;
        t.start();
        BetFileRead read = readBetFileFrom(path, game, {}, true);
        seconds = t.nsecsElapsed() / 1e9;
        memoryCounters(state);
        if (!read.file.ok() || !read.reading.ok())
            state.SkipWithError("not read");
        bets = read.reading.lines.count();
    }
    limitCounters(state, seconds, limit);
    state.counters["bets"] = double(bets);
    QFile::remove(path);
}

// The reading stage of receiving alone: the received text checked, split and its masks
// made, beside the limit's plain parse of the same text.
// The best of a few readings of a copy of the text.
double bestReading(const QByteArray &text, const GameInfo &game, int runs)
{
    double seconds = 1e9;
    for (int i = 0; i < runs; ++i) {
        QByteArray copy = text;
        copy.detach();
        QElapsedTimer t;
        t.start();
        const BetBytesReading r = readBetBytes(std::move(copy), game);
        seconds = std::min(seconds, t.nsecsElapsed() / 1e9);
        if (!r.ok())
            return 0;
    }
    return seconds;
}

// The reading alone, and how much faster than on one core it goes: pieces that get in
// each other's way (their counts on shared cache lines, one lock) show as a speed-up
// far below the cores at work.
void BM_ReadBetText(benchmark::State &state)
{
    QByteArray text = betText(gameOf(state), int(state.range(0)), false);
    const double limit = FairLimits::receivedText(text);
    const GameInfo &game = *findGame(gameOf(state));
    double seconds = 1e9;
    for (auto _ : state) {
        state.PauseTiming();
        QByteArray copy = text;
        copy.detach();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        BetBytesReading r = readBetBytes(std::move(copy), game);
        seconds = std::min(seconds, t.nsecsElapsed() / 1e9);
        if (!r.ok())
            state.SkipWithError("refused");
    }
    limitCounters(state, seconds, limit);
    // On a thread held to one core the reading is one piece.
    double oneCore = 0;
    std::thread([&] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        if (sched_setaffinity(0, sizeof one, &one) == 0)
            oneCore = bestReading(text, game, 3);
    }).join();
    state.counters["one_core_ms"] = oneCore * 1000;
    state.counters["cores"] = ParallelRanges::processors();
    state.counters["speedup"] = seconds > 0 ? oneCore / seconds : 0;
}

// "Abrir" as the player does it: the button of a workbench in the main window, the
// file chosen in the open dialog, the list shown and checked against the contest on
// the drawn list, and the window painted.
void BM_OpenWindowPath(benchmark::State &state)
{
    Setup &s = setup();
    const bool scrambled = state.range(2) != 0;
    const QString name = scrambled ? QStringLiteral("abrir.dat") : QStringLiteral("abrir.txt");
    s.fixture->folder().writeFile(name, betText(gameOf(state), int(state.range(0)), scrambled));
    const QString path = s.fixture->folder().file(name);
    const double limit = FairLimits::betFile(path);
    TFRezezizovera main;
    main.resize(1366, 740);
    main.show();
    main.ReceiveBetText(quint32(gameOf(state)), betText(gameOf(state), 10, false));
    CheckWorkbench *w = workbenchOf(int(gameOf(state)));
    w->findChild<QComboBox *>(QStringLiteral("cboxConcursos"))->setCurrentIndex(0);
    w->cboxConcursosChange();
    auto *open = w->findChild<QPushButton *>(QStringLiteral("btnAbrirArqJogos"));
    QCoreApplication::processEvents();
    auto &dialogs = static_cast<ScriptedDialogs &>(Dialogs::service());
    QWidget *grid = w->findChild<FixedRowGridView *>(QStringLiteral("dbgApostas"))->viewport();
    RealPaint::untilPainted(grid);
    double seconds = 0;
    double freeze = 0;
    double paintGap = 0;
    for (auto _ : state) {
        BenchPause::beforeRun(state);
        dialogs.answerText(path);
        resetPeak();
        QElapsedTimer t;
        t.start();
        FreezeMeter meter;
        RealPaint::PaintMeter paints;
        open->click();
        RealPaint::untilPainted(grid);   // painted as the player sees it
        seconds = t.nsecsElapsed() / 1e9;
        freeze = meter.stop();
        paintGap = std::max(paints.longestGapMs(), seconds * 1000 - paints.lastPaintMs());
    }
    state.counters["freeze_ms"] = freeze;
    state.counters["paint_gap_ms"] = paintGap;
    memoryCounters(state);
    limitCounters(state, seconds, limit);
    state.counters["bets"] = double(w->betList()->count());
    state.counters["list_MiB"] = double(w->betList()->lines().memoryBytes()) / (1 << 20);
    // The floor: a file of one bet opened the same way, checked and painted.
    const QString one = s.fixture->folder().file(scrambled ? QStringLiteral("um.dat") : QStringLiteral("um.txt"));
    s.fixture->folder().writeFile(QFileInfo(one).fileName(), betText(gameOf(state), 1, scrambled));
    dialogs.answerText(one);
    QElapsedTimer floor;
    floor.start();
    open->click();
    RealPaint::untilPainted(grid);
    windowCounters(state, seconds, limit, floor.nsecsElapsed() / 1e9);
    QFile::remove(one);
    QFile::remove(path);
}

// "Salvar Como" of a received list as the player does it (the button, the save dialog, the
// file written whole), with the longest time the window went without handling events.
// Beside it the form the window had (every line made a string, the strings kept in a list,
// then written one by one) and the limit: the list's text written with one call into a
// temporary file renamed over the old one.
void BM_SaveWindowPath(benchmark::State &state)
{
    Setup &s = setup();
    const bool scrambled = state.range(2) != 0;
    const QString path = s.fixture->folder().file(scrambled ? QStringLiteral("salvar.dat") : QStringLiteral("salvar.txt"));
    TFRezezizovera main;
    main.resize(1366, 740);
    main.show();
    main.ReceiveBetText(quint32(gameOf(state)), betText(gameOf(state), int(state.range(0)), false));
    CheckWorkbench *w = workbenchOf(int(gameOf(state)));
    auto *save = w->findChild<QPushButton *>(QStringLiteral("btnSalvarApostas"));
    auto &dialogs = static_cast<ScriptedDialogs &>(Dialogs::service());
    QCoreApplication::processEvents();
    double seconds = 0;
    double freeze = 0;
    for (auto _ : state) {
        QFile::remove(path);
        dialogs.answerText(path);
        resetPeak();
        QElapsedTimer t;
        t.start();
        FreezeMeter meter;
        save->click();
        seconds = t.nsecsElapsed() / 1e9;
        freeze = meter.stop();
    }
    state.counters["freeze_ms"] = freeze;
    memoryCounters(state);
    const BetListModel &bets = *w->betList();
    const QByteArray ours = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The form the window had.
    QElapsedTimer literalTimer;
    literalTimer.start();
    {
        QStringList out;
        for (int i = 0; i < bets.count(); ++i) {
            const QString line = bets.text(i);
            out << (scrambled ? TCriptografia::EncodeLine(line) : line);
        }
        QSaveFile f(path);
        if (f.open(QIODevice::WriteOnly)) {
            for (const QString &l : out) {
                f.write(l.toLatin1());
                f.write("\r\n", 2);
            }
            f.commit();
        }
    }
    const double literal = literalTimer.nsecsElapsed() / 1e9;
    state.counters["literal_ms"] = literal * 1000;
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly) || written.readAll() != ours || ours.isEmpty())
        state.SkipWithError("the two forms wrote different files");
    written.close();
    // The limit: the bytes ready in memory, one write, the rename.
    const QByteArray whole = ours;
    const QString temporary = path + QStringLiteral(".limit");
    const double limit = FairLimits::bestSeconds(3, [&] {
        const int fd = ::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return;
        for (qsizetype at = 0; at < whole.size();) {
            const ssize_t n = ::write(fd, whole.constData() + at, size_t(whole.size() - at));
            if (n <= 0)
                break;
            at += n;
        }
        ::close(fd);
        ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData());
    });
    limitCounters(state, seconds, limit);
    state.counters["x_literal"] = seconds > 0 ? literal / seconds : 0;
    state.counters["file_MiB"] = double(ours.size()) / (1 << 20);
    QFile::remove(path);
}

// "Ordenar Dezenas" (arg 0) and "Ordenar Apostas" (arg 1; arg 2: lines shuffled) of a received list through the
// window, with the longest time it went without handling events and the peak.
void BM_SortWindowPath(benchmark::State &state)
{
    setup();
    TFRezezizovera main;
    main.resize(1366, 740);
    main.show();
    // Bets written from the highest number down, so that both sorts have work to do.
    QByteArray text = betText(gameOf(state), int(state.range(0)), false);
    if (state.range(2) == 0) {
        QList<QByteArray> lines = text.split('\n');
        text.clear();
        for (QByteArray &l : lines) {
            QList<QByteArray> n = l.trimmed().split(' ');
            std::reverse(n.begin(), n.end());
            if (!l.trimmed().isEmpty())
                text += n.join(' ') + "\r\n";
        }
    }
    if (state.range(2) == 2) {
        // Lines in a shuffled order: "Ordenar Apostas" has the whole sort to do.
        QList<QByteArray> lines = text.split('\n');
        text.clear();
        std::mt19937 random(42);
        std::shuffle(lines.begin(), lines.end(), random);
        for (const QByteArray &l : lines)
            if (!l.trimmed().isEmpty())
                text += l.trimmed() + "\r\n";
    }
    main.ReceiveBetText(quint32(gameOf(state)), std::move(text));
    CheckWorkbench *w = workbenchOf(int(gameOf(state)));
    auto *button = w->findChild<QPushButton *>(state.range(2) == 0 ? QStringLiteral("btnOrdenarDezenas")
                                                                   : QStringLiteral("btnOrdenarApostas"));
    QCoreApplication::processEvents();
    double seconds = 0;
    double freeze = 0;
    for (auto _ : state) {
        BenchPause::beforeRun(state);
        resetPeak();
        QElapsedTimer t;
        t.start();
        FreezeMeter meter;
        button->click();
        QCoreApplication::processEvents();
        seconds = t.nsecsElapsed() / 1e9;
        freeze = meter.stop();
    }
    state.counters["freeze_ms"] = freeze;
    state.counters["ours_ms"] = seconds * 1000;
    state.counters["first"] = double(w->betList()->bytes(0).size());
    memoryCounters(state);
}

void BM_SimpleCheck(benchmark::State &state)
{
    setup();
    TFRezezizovera main;
    main.show();
    main.ReceiveBetText(quint32(gameOf(state)), betText(gameOf(state), int(state.range(0)), false));
    CheckWorkbench *w = workbenchOf(int(gameOf(state)));
    auto *contests = w->findChild<QComboBox *>(QStringLiteral("cboxConcursos"));
    QCoreApplication::processEvents();
    double seconds = 1e9;
    for (auto _ : state) {
        resetPeak();
        QElapsedTimer t;
        t.start();
        contests->setCurrentIndex(0);
        w->cboxConcursosChange();
        QCoreApplication::processEvents();
        seconds = std::min(seconds, t.nsecsElapsed() / 1e9);
    }
    memoryCounters(state);
    // Lotofácil's numbers fit a 32-bit mask; Lotomania's do not, and gets no limit.
    // The engine's count alone (hits, points, totals, prizes), without the contest's
    // reading and the window's painting, is timed in turns with the limit, so a change
    // in the machine's load falls on both alike.
    GameCheckEngine *e = w->engine();
    std::vector<quint32> masks;
    quint32 draw = 0;
    if (gameOf(state) == GameCode::Lotofacil) {
        for (const QString &n : w->drawnNumbers())
            draw |= quint32(1) << n.toInt();
        const QByteArray text = w->betList()->wholeText();
        FairLimits::Pages pages(size_t(text.size() / 3 + 1) * sizeof(quint32));
        const qsizetype n = FairLimits::masksOf(text.constData(), text.size(), pages);
        masks.assign(pages.as<quint32>(), pages.as<quint32>() + n);
    }
    double limit = 0, engine = 1e9;
    for (int turn = 0; turn < 3; ++turn) {
        if (!masks.empty()) {
            const double l = FairLimits::check(masks, draw);
            limit = limit == 0 ? l : std::min(limit, l);
        }
        if (e)
            engine = std::min(engine, FairLimits::bestSeconds(5, [e] { e->CountPoints(false); }));
    }
    limitCounters(state, seconds, limit);
    if (e) {
        state.counters["engine_ms"] = engine * 1000;
        state.counters["engine_x_limit"] = limit > 0 ? engine / limit : 0;
    }
    ourSeconds()[key("check", state)] = seconds;
}

// --- The form the engine had: one text field per number, rows filled and checked one
// by one through the cursor, the text split into a list of strings first.

struct LiteralTable {
    MemoryTable bets;
    MemoryTable points;
    int k = 0;

    void load(const QByteArray &bytes)
    {
        const QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        k = 0;
        for (const QString &l : lines)
            k = std::max(k, int(l.split(QLatin1Char(' '), Qt::SkipEmptyParts).size()));
        QList<FieldDef> fields{FieldDef::text(QStringLiteral("nr"), 10), FieldDef::integer(QStringLiteral("pontos"))};
        for (int f = 1; f <= k; ++f)
            fields << FieldDef::text(QStringLiteral("nm%1").arg(f), 10);
        bets.create(fields);
        MemoryTable::UpdateHold hold(bets);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            bets.append();
            bets.setString(0, QString::number(i + 1));
            bets.setInteger(1, 0);
            const QStringList t = lines.at(i).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (int f = 0; f < t.size(); ++f)
                bets.setString(2 + f, t.at(f));
            bets.post();
        }
        bets.appendRecord({QStringLiteral("TOTAL")});
    }

    void check(const QStringList &drawn, int d)
    {
        QList<FieldDef> fields{FieldDef::text(QStringLiteral("nr"), 10)};
        for (int h = 0; h <= d; ++h)
            fields << FieldDef::text(QStringLiteral("pts%1").arg(h), 10);
        points.create(fields);
        MemoryTable::UpdateHold hold(bets), holdPoints(points);
        const QSet<QString> set(drawn.begin(), drawn.end());
        bets.last();
        bets.deleteRecord();
        int row = 0;
        std::vector<int> perPosition(size_t(k), 0);
        for (bets.first(); !bets.eof(); bets.next()) {
            ++row;
            int hits = 0;
            QStringList seen;
            for (int f = 0; f < k; ++f) {
                const QString v = bets.string(2 + f);
                if (v.isEmpty() || !set.contains(v) || seen.contains(v))
                    continue;
                seen << v;
                ++hits;
                ++perPosition[size_t(f)];
            }
            bets.edit();
            bets.setInteger(1, hits);
            bets.post();
            points.append();
            points.setString(0, QString::number(row));
            points.setString(1 + hits, QStringLiteral("x"));
            points.post();
        }
        bets.append();
        bets.setString(0, QStringLiteral("TOTAL"));
        for (int f = 0; f < k; ++f)
            bets.setString(2 + f, QString::number(perPosition[size_t(f)]));
        bets.post();
    }
};

bool literalWanted(const benchmark::State &state)
{
    return state.range(0) < 3268760 || qEnvironmentVariableIntValue("BENCH_LITERAL_FULL") == 1;
}

void BM_LiteralReceive(benchmark::State &state)
{
    if (!literalWanted(state)) {
        state.SkipWithError("row-by-row form at full size only with BENCH_LITERAL_FULL=1");
        for (auto _ : state) {
        }
        return;
    }
    const QByteArray text = betText(gameOf(state), int(state.range(0)), false);
    double seconds = 0;
    for (auto _ : state) {
        resetPeak();
        QElapsedTimer t;
        t.start();
        LiteralTable table;
        table.load(text);
        seconds = t.nsecsElapsed() / 1e9;
    }
    memoryCounters(state);
    const double ours = ourSeconds()[key("receive", state)];
    state.counters["ratio"] = ours > 0 ? seconds / ours : 0;
}

void BM_LiteralCheck(benchmark::State &state)
{
    if (!literalWanted(state)) {
        state.SkipWithError("row-by-row form at full size only with BENCH_LITERAL_FULL=1");
        for (auto _ : state) {
        }
        return;
    }
    Setup &s = setup();
    GameCheckEngine &e = gameOf(state) == GameCode::Lotomania ? *s.lotomania : *s.lotofacil;
    e.LoadContest(e.LatestContest());
    const QStringList drawn = e.DrawnNumbers();
    LiteralTable table;
    table.load(betText(gameOf(state), int(state.range(0)), false));
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        table.check(drawn, e.drawSize());
        seconds = t.nsecsElapsed() / 1e9;
    }
    const double ours = ourSeconds()[key("check", state)];
    state.counters["ratio"] = ours > 0 ? seconds / ours : 0;
}

// The literal "Abrir": the file read into a list of strings, decoded line by line when
// scrambled, and loaded row by row.
void BM_LiteralOpen(benchmark::State &state)
{
    if (!literalWanted(state)) {
        state.SkipWithError("row-by-row form at full size only with BENCH_LITERAL_FULL=1");
        for (auto _ : state) {
        }
        return;
    }
    Setup &s = setup();
    const bool scrambled = state.range(2) != 0;
    const QString name = scrambled ? QStringLiteral("literal.dat") : QStringLiteral("literal.txt");
    s.fixture->folder().writeFile(name, betText(gameOf(state), int(state.range(0)), scrambled));
    const QString path = s.fixture->folder().file(name);
    double seconds = 0;
    for (auto _ : state) {
        resetPeak();
        QElapsedTimer t;
        t.start();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            state.SkipWithError("no file");
        QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        if (scrambled) {
            QByteArray plain;
            for (QString &l : lines) {
                TCriptografia::DecodeInto(l.toLatin1(), plain);
                l = QString::fromLatin1(plain);
            }
        }
        LiteralTable table;
        table.load(lines.join(QStringLiteral("\r\n")).toLatin1());
        seconds = t.nsecsElapsed() / 1e9;
    }
    memoryCounters(state);
    const double ours = ourSeconds()[key(scrambled ? "open.dat" : "open", state)];
    state.counters["ratio"] = ours > 0 ? seconds / ours : 0;
    QFile::remove(path);
}

// --- Marking and deleting (100,000 Lotofácil bets, half of them marked).

// Runs the event loop until no event has come for 50 ms. One processEvents() leaves
// what the contest check posts while it runs (delayed layouts, queued calls, a repaint
// of the whole workbench), and the timed step would pay for it.
void settle()
{
    struct Counter : QObject {
        int events = 0;
        bool eventFilter(QObject *, QEvent *) override
        {
            ++events;
            return false;
        }
    } counter;
    qApp->installEventFilter(&counter);
    QElapsedTimer quiet, all;
    quiet.start();
    all.start();
    for (int seen = -1; quiet.elapsed() < 50 && all.elapsed() < 2000;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (counter.events != seen) {
            seen = counter.events;
            quiet.restart();
        }
    }
    qApp->removeEventFilter(&counter);
}

struct MarkSetup {
    TFRezezizovera main;
    TFMostrarMarcadas marked;
    CheckWorkbench *w = nullptr;
    explicit MarkSetup(int bets)
    {
        setup();
        main.show();
        Random::setSeed(1);   // the same bets for ours and for the literal form
        main.ReceiveBetText(quint32(GameCode::Lotofacil), betText(GameCode::Lotofacil, bets, false));
        w = workbenchOf(int(GameCode::Lotofacil));
        auto *contests = w->findChild<QComboBox *>(QStringLiteral("cboxConcursos"));
        contests->setCurrentIndex(0);
        w->cboxConcursosChange();
        settle();   // the windows' first painting is not the marking's
    }
    void mark(int m)
    {
        w->findChild<QSpinBox *>(QStringLiteral("spinMarcarLinhas"))->setValue(m);
        w->btnMarcarLinhasClick();
    }
};

QWidget *betGridViewport(CheckWorkbench *w)
{
    return w->findChild<FixedRowGridView *>(QStringLiteral("dbgApostas"))->viewport();
}

// The literal "Marcar", its steps as they read, with the program's row-at-a-time tools:
// the candidates a list, each pick taken out of it and its line selected; the picks
// sorted; each bet row copied through the bet table's cursor into a table of the marked
// bets, then "TOTAL"; a walk over that table counting per number field the rows whose
// number is in the draw's text, written into its "TOTAL" row. Its windows' painting is
// not counted (ours is). The picks alone are timed apart.
struct LiteralMark {
    double seconds = 0;
    double picks = 0;
    MemoryTable marked;
    QList<int> picked;
};

void literalMark(MarkSetup &s, int m, quint32 seed, LiteralMark &out)
{
    GameCheckEngine *e = s.w->engine();
    MemoryTable &bets = e->cdsAposta;
    const QString drawText = s.w->drawnNumbers().join(QLatin1Char(' '));
    BetListModel *list = s.w->betList();
    const int n = e->BetCount();
    Random::setSeed(seed);
    QElapsedTimer t;
    t.start();
    QList<int> left;
    for (int i = 0; i < n; ++i)
        left << i;
    QList<int> picked;
    {
        BetListModel::Batch batch(*list);
        list->clearSelection();
        for (int k = 0; k < m; ++k) {
            const int c = left.takeAt(Random::below(int(left.size())));
            list->setSelected(c, true);
            picked << c + 1;
        }
    }
    out.picks = t.nsecsElapsed() / 1e9;
    std::sort(picked.begin(), picked.end());
    MemoryTable &marked = out.marked;
    marked.create(bets.fields());
    for (int r : picked) {
        bets.setRecNo(r);
        QVariantList values;
        for (int f = 0; f < bets.fieldCount(); ++f)
            values << bets.value(f);
        marked.appendRecord(values);
    }
    marked.appendRecord({QStringLiteral("TOTAL")});
    std::vector<int> counts(size_t(marked.fieldCount()), 0);
    for (marked.first(); !marked.eof(); marked.next())
        for (int f = 2; f < marked.fieldCount(); ++f) {
            const QString v = marked.string(f);
            if (!v.isEmpty() && drawText.contains(v))
                ++counts[size_t(f)];
        }
    marked.last();
    marked.edit();
    for (int f = 2; f < marked.fieldCount(); ++f)
        marked.setString(f, QString::number(counts[size_t(f)]));
    marked.post();
    marked.first();
    out.seconds = t.nsecsElapsed() / 1e9;
    out.picked = picked;
}

void BM_Mark(benchmark::State &state)
{
    MarkSetup s(int(state.range(0)));
    const int m = int(state.range(0) / 2);
    double seconds = 0, click = 0, first = 0, firstClick = 0;
    QWidget *marked = s.marked.grid()->viewport();
    quint32 seed = 5;
    for (auto _ : state) {
        // Other marks each time: the same ones would leave the bet grid nothing to repaint.
        Random::setSeed(++seed);
        QElapsedTimer t;
        t.start();
        s.mark(m);
        click = t.nsecsElapsed() / 1e6;   // the rest is the events and the painting
        if (!RealPaint::untilAllPainted({betGridViewport(s.w), marked}, 5000))
            state.SkipWithError("a window did not paint the marking");
        const double now = t.nsecsElapsed() / 1e9;
        if (first == 0) {
            first = now;
            firstClick = click;
        }
        seconds = seconds == 0 ? now : std::min(seconds, now);
        settle();
    }
    // The same marks and the same totals as the literal steps give.
    LiteralMark literal;
    literalMark(s, m, seed, literal);
    const MemoryTable &ours = s.w->engine()->cdsMarcadas;
    bool same = ours.recordCount() == literal.marked.recordCount();
    for (int r = 0; same && r < ours.recordCount(); ++r)
        for (int f = 0; same && f < ours.fieldCount(); ++f)
            same = ours.rowAt(r).string(f) == literal.marked.rowAt(r).string(f);
    if (!same)
        state.SkipWithError("the literal marking marked other bets or counted other totals");
    state.counters["marked"] = double(s.w->betList()->selectedCount());
    state.counters["click_ms"] = click;
    state.counters["first_ms"] = first * 1000;
    state.counters["first_click_ms"] = firstClick;
    state.counters["ours_ms"] = seconds * 1000;   // the best repeated marking
    state.counters["literal_ms"] = literal.seconds * 1000;
    state.counters["literal_picks_ms"] = literal.picks * 1000;
    state.counters["ratio"] = seconds > 0 ? literal.seconds / seconds : 0;
    state.counters["ratio_first"] = first > 0 ? literal.seconds / first : 0;
}

void BM_DeleteMarked(benchmark::State &state)
{
    double seconds = 0;
    int left = 0;
    QByteArray kept;
    for (auto _ : state) {
        state.PauseTiming();
        MarkSetup s(int(state.range(0)));
        Random::setSeed(5);
        s.mark(int(state.range(0) / 2));
        s.w->findChild<QRadioButton *>(QStringLiteral("radioMarcadas"))->setChecked(true);
        settle();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        s.w->btnExcluirMarcadosOuNaoClick();   // the deletion and the recheck
        if (!RealPaint::untilAllPainted({betGridViewport(s.w)}, 5000))
            state.SkipWithError("the bet grid did not paint the deletion");
        seconds = t.nsecsElapsed() / 1e9;
        left = s.w->betList()->count();
        kept = s.w->betList()->wholeText();
    }
    // The literal "Excluir", its steps as they read: from the last line to the first,
    // each marked line taken out of the list and its row out of the bet table (one text
    // field per number) through the cursor; then the recheck row by row. Painting not
    // counted. The list's removals alone are timed apart.
    MarkSetup s(int(state.range(0)));
    Random::setSeed(5);
    s.mark(int(state.range(0) / 2));
    LiteralTable table;
    table.load(s.w->betList()->wholeText());
    const QStringList drawn = s.w->drawnNumbers();
    const int d = s.w->engine()->drawSize();
    QElapsedTimer t;
    t.start();
    BetListModel *list = s.w->betList();
    double listOnly = 0;
    {
        BetListModel::Batch batch(*list);
        for (int i = list->count() - 1; i >= 0; --i)
            if (list->isSelected(i)) {
                QElapsedTimer one;
                one.start();
                list->remove(i);
                listOnly += one.nsecsElapsed() / 1e9;
                table.bets.setRecNo(i + 1);
                table.bets.deleteRecord();
            }
        list->clearSelection();
    }
    table.check(drawn, d);
    const double literal = t.nsecsElapsed() / 1e9;
    if (list->wholeText() != kept)
        state.SkipWithError("the literal deletion kept other lines");
    state.counters["left"] = left;
    state.counters["ours_ms"] = seconds * 1000;
    state.counters["literal_ms"] = literal * 1000;
    state.counters["literal_list_only_ms"] = listOnly * 1000;
    state.counters["ratio"] = seconds > 0 ? literal / seconds : 0;
}

// --- Blocks (100,000 Lotofácil bets sent to the blocks tab, 10 bets a block).

struct BlockSetup : MarkSetup {
    explicit BlockSetup(int bets) : MarkSetup(bets)
    {
        w->btnEnviarSimplesParaMatrizesClick();
        w->findChild<QSpinBox *>(QStringLiteral("spinApostasPorMatriz"))->setValue(10);
    }
    void keep(int c)
    {
        w->findChild<QRadioButton *>(QStringLiteral("radioDeixarApostasMatriz"))->setChecked(true);
        w->findChild<QSpinBox *>(QStringLiteral("spinDeixarExcluirApostasMatrizes"))->setValue(c);
        w->btnDeixarExcluirApostasMatrizesClick();
    }
    void widen(int k)
    {
        w->findChild<QSpinBox *>(QStringLiteral("spinAddPedrasApostaMatriz"))->setValue(k);
        w->btnAddPedrasApostaMatrizClick();
    }
};

void BM_BlockTest(benchmark::State &state)
{
    BlockSetup s(int(state.range(0)));
    for (auto _ : state) {
        s.w->btnTestarPorMatrizClick();
        QCoreApplication::processEvents();
    }
    state.counters["blocks"] = double(s.w->findChild<QListWidget *>(QStringLiteral("lboxMatrizes"))->count());
}

void BM_BlockKeep(benchmark::State &state)
{
    BlockSetup s(int(state.range(0)));
    const QStringList all = s.w->blockLines();
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.w->LoadBlockBets(all);
        s.w->findChild<QSpinBox *>(QStringLiteral("spinApostasPorMatriz"))->setValue(10);
        Random::setSeed(5);
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        s.keep(5);   // the thinning, the reload and the retest
        QCoreApplication::processEvents();
        seconds = t.nsecsElapsed() / 1e9;
    }
    // The literal form: each block's drawn positions deleted from the list one at a time.
    Random::setSeed(5);
    QStringList list = all;
    QElapsedTimer t;
    t.start();
    const int p = 10, d = 5;
    const int blocks = int(list.size()) / p;
    for (int b = 0; b < blocks; ++b) {
        QList<int> left;
        for (int i = 0; i < p; ++i)
            left << i;
        QList<int> chosen;
        for (int n = 0; n < d; ++n)
            chosen << left.takeAt(Random::below(int(left.size())));
        std::sort(chosen.begin(), chosen.end(), std::greater<int>());
        const int start = b * (p - d);   // the earlier blocks already lost d lines each
        for (int pos : chosen)
            list.removeAt(start + pos);
    }
    const double literal = t.nsecsElapsed() / 1e9;
    state.counters["left"] = double(s.w->blockLines().size());
    state.counters["literal_list_only_ms"] = literal * 1000;
    state.counters["ratio"] = seconds > 0 ? literal / seconds : 0;
    if (list != s.w->blockLines())
        state.SkipWithError("the literal thinning kept other lines");
}

void BM_BlockWiden(benchmark::State &state)
{
    BlockSetup s(int(state.range(0)));
    const QStringList all = s.w->blockLines();
    for (auto _ : state) {
        state.PauseTiming();
        s.w->LoadBlockBets(all);
        s.w->btnTestarPorMatrizClick();
        state.ResumeTiming();
        s.widen(2);   // the widening, the reload and the retest
        QCoreApplication::processEvents();
    }
    state.counters["numbers"] = double(s.w->blockLines().value(0).split(QLatin1Char(' ')).size());
}

constexpr int LF = int(GameCode::Lotofacil);
constexpr int LM = int(GameCode::Lotomania);

void sizes(benchmark::internal::Benchmark *b)
{
    b->Args({100000, LF})->Args({3268760, LF})->Args({1000000, LM});
}
void fileSizes(benchmark::internal::Benchmark *b)
{
    for (int scrambled : {0, 1})
        b->Args({100000, LF, scrambled})->Args({3268760, LF, scrambled})->Args({1000000, LM, scrambled});
}

BENCHMARK(BM_ReceiveAndShow)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LiteralReceive)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SimpleCheck)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LiteralCheck)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenFile)->Apply(fileSizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LiteralOpen)->Apply(fileSizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadBetFile)->Apply(fileSizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadBetText)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenWindowPath)->Apply(fileSizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SortWindowPath)
    ->Args({3268760, LF, 0})
    ->Args({3268760, LF, 1})
    ->Args({3268760, LF, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_SaveWindowPath)
    ->Args({3268760, LF, 0})
    ->Args({3268760, LF, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// The first marking shows the marked-bets window; the best of the later ones is "ours"
// (BENCH_MARK_ITERATIONS sets how many, for a profile).
BENCHMARK(BM_Mark)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(std::max(2, qEnvironmentVariableIntValue("BENCH_MARK_ITERATIONS")));
BENCHMARK(BM_DeleteMarked)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BlockTest)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BlockKeep)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BlockWiden)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<GuardedApplication>(argc, argv, {}, [] { ProgramLook::put(ProgramLook::Program::Rezezizovera); });
}
