// Line tools at the sizes players use, each beside the plain form it replaces (the whole
// combination table built first, text searches), with the ratio printed as a counter.
#include "Combinations.h"
#include "Completion.h"
#include "LineFiles.h"
#include "MirrorLogic.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include "LineCombining.h"
#include "NumberRemoval.h"
#include "Random.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <future>
#include "WholeSpace.h"

namespace {

// Wall-clock time of a single call, in milliseconds; the nanosecond reading divided by 1e6 keeps
// the fractions that a whole-millisecond reading would lose.
template <class F>
double msOf(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

// One run of the literal form beside one run of ours, as counters of the benchmark.
template <class Ours, class Literal>
void reportRatio(benchmark::State &state, Ours &&ours, Literal &&literal)
{
    // The callers reach this after their state loop, so neither run adds to the benchmark's own
    // time. The ratio is literal over ours: 200 ms against 10 ms gives 20, and a value above 1
    // means ours was faster. A time of 0 reports 0 instead of dividing by it.
    const double a = msOf(ours);
    const double b = msOf(literal);
    state.counters["literal_ms"] = b;
    state.counters["ratio"] = a > 0 ? b / a : 0;
}

CompactLines numberedLines(int n)
{
    CompactLines out;
    for (int i = 0; i < n; ++i)
        out.append(QByteArrayView(QByteArray::number(i % 60 + 1).rightJustified(2, '0') + " 10 20 30 40 50"));
    return out;
}

// The plain form: every combination in memory first, then filtered and appended one by one.
QStringList plainCombine(const QStringList &source, int k, int g, int s)
{
    QStringList out;
    // The table combines line positions counted from 1, not the texts, so the filter below works
    // on numbers and the text is built only for the combinations that pass.
    clsCombina::TCombinacoes table(qint32(source.size()), k);
    for (qint32 i = 0; i < table.CombinationCount(); ++i) {
        const rCombinacao c = table.GetCombination(i);
        bool ok = true;
        for (size_t j = 0; j < c.size() && ok; ++j) {
            const int p = c[j] - 1;
            // p counts from 0 and s from 1, so s = 1 lets every line in. Neighbouring picks must
            // also fall in different blocks of g lines: with g = 3, positions 1 and 2 give 0/3 and
            // 1/3, both block 0, and are refused, while 3 and 4 give blocks 0 and 1 and pass. With
            // g = 1 each line is its own block.
            ok = p >= s - 1 && (j == 0 || (c[j - 1] - 1) / g != p / g);
        }
        if (!ok)
            continue;
        QString line;
        for (qint32 v : c)
            line += source[v - 1] + QLatin1Char(' ');
        out.append(line.trimmed());
    }
    return out;
}

void combine(benchmark::State &state)
{
    const int n = int(state.range(0)), k = int(state.range(1));
    const CompactLines source = numberedLines(n);
    qsizetype lines = 0;
    for (auto _ : state) {
        auto out = LineCombining::combine(source, k, 1, 1);
        lines = out.lines.count();
        benchmark::DoNotOptimize(out);
    }
    state.counters["lines"] = double(lines);
    // The texts are converted before reportRatio starts its clocks, so the literal form is not
    // charged for the conversion.
    QStringList src;
    for (qsizetype i = 0; i < source.count(); ++i)
        src << source.text(i);
    reportRatio(state, [&] { benchmark::DoNotOptimize(LineCombining::combine(source, k, 1, 1)); },
                [&] { benchmark::DoNotOptimize(plainCombine(src, k, 1, 1)); });
}

CompactLines lotofacilLines(int n)
{
    // The fixed seed makes the draw repeatable, so ours and the literal form work on the same
    // lines in every run.
    Random::setSeed(99);
    CompactLines out;
    for (int i = 0; i < n; ++i) {
        QList<int> pool;
        for (int v = 1; v <= 25; ++v)
            pool << v;
        QByteArray line;
        for (int j = 0; j < 15; ++j) {
            // takeAt removes the drawn number from the pool, so a line holds 15 different numbers
            // out of 25. They stay in draw order, not sorted.
            const int v = pool.takeAt(Random::below(int(pool.size())));
            line += QByteArray::number(v).rightJustified(2, '0') + ' ';
        }
        out.append(QByteArrayView(line).chopped(1));
    }
    return out;
}

const QList<QByteArray> TenNumbers{"01", "03", "05", "07", "09", "11", "13", "15", "17", "19"};

// The plain form: text search, cut, double blanks replaced until none is left.
QStringList plainRemoval(QStringList lines)
{
    for (const QByteArray &t : TenNumbers) {
        const QString number = QString::fromLatin1(t);
        for (QString &line : lines) {
            // Numbers are two digits with blanks between them, so a two-digit search cannot match
            // across two neighbours and finds whole numbers only.
            if (!line.contains(number))
                continue;
            line.replace(number, QString());
            // Cutting a number from the middle leaves its two blanks together: "03 05 07" without
            // "05" becomes "03  07", then "03 07". The loop below handles a cut at the front,
            // where "05 07" leaves " 07".
            while (line.contains(QLatin1String("  ")))
                line.replace(QLatin1String("  "), QLatin1String(" "));
            while (line.startsWith(QLatin1Char(' ')))
                line.remove(0, 1);
        }
    }
    return lines;
}

void removal(benchmark::State &state)
{
    const CompactLines base = lotofacilLines(20000);
    auto ours = [&] {
        // The removal edits the lines it is given, so each run starts from a new copy of base with
        // one zeroed counter per line. Reusing the lines would leave later runs nothing to remove.
        CompactLines lines = base;
        std::vector<int> counters(size_t(lines.count()), 0);
        QStringList removed;
        benchmark::DoNotOptimize(NumberRemoval::remove(lines, counters, removed, TenNumbers, 3));
    };
    for (auto _ : state)
        ours();
    QStringList start;
    for (qsizetype i = 0; i < base.count(); ++i)
        start << base.text(i);
    reportRatio(state, ours, [&] { benchmark::DoNotOptimize(plainRemoval(start)); });
}



// Produces repeatable starting lines by completing an empty line up to size numbers, count times
// over. The fixed seed keeps the input of a benchmark the same from run to run.
CompactLines baseLines(GameCode game, int count, int size)
{
    Random::setSeed(7);
    const Completion e(completerMember(game));
    CompactLines out;
    for (int i = 0; i < count; ++i)
        out.append(QByteArrayView(e.CompletarNumeros(size, Completion::Parity::Both, "")));
    return out;
}

// The literal form: a reseed from the clock before every fresh draw and the presence
// test as a text search in the line.
QByteArray literalComplete(int n, int max, int top, QByteArray s)
{
    // Each parity's allowance starts at the full target n, so the mix of even and odd is left to
    // the draw.
    int even = n, odd = n;
    int c = 0;
    bool search = false;
    int guard = 0;
    // Each number takes two characters and a blank, so (size + 1) / 3 counts them: "01 05" has 5
    // characters and gives 2, an empty line gives 0. The guard ends the loop after 100,000 passes
    // at the latest, since draws of numbers already present add nothing.
    while ((s.size() + 1) / 3 < n && ++guard < 100000) {
        if (!search) {
            Random::reseed();
            c = Random::below(top + 1);
        } else {
            while (s.contains(twoDigits(c))) {
                if (c + 2 <= top)
                    c += 2;
                else
                    c = even == 0 ? 1 : 2;
            }
        }
        search = false;
        const QByteArray t = QByteArray::number(c).rightJustified(2, '0');
        // A refused draw leaves the line as it was and costs one pass of the guard. "00" is
        // accepted only where max reaches 100.
        if (s.contains(t) || (max < 100 && t == "00"))
            continue;
        if (c % 2 == 0 ? even > 0 : odd > 0) {
            s += ' ' + t;
            (c % 2 == 0 ? even : odd) -= 1;
        } else if (c + 1 <= top) {
            c += 1;
            search = true;
        }
    }
    // The trim drops the blank that an empty start leaves in front, which would otherwise become
    // an empty first piece. With two digits each, byte order is also numeric order.
    QList<QByteArray> t = s.trimmed().split(' ');
    std::sort(t.begin(), t.end());
    return t.join(' ');
}

void completePlainMode(benchmark::State &state)
{
    // The arguments are, in order, the game, the number of lines, the numbers each line starts
    // with and the numbers it is completed to.
    const GameCode game = GameCode(state.range(0));
    const int size = int(state.range(3));
    const CompactLines base = baseLines(game, int(state.range(1)), int(state.range(2)));
    const Completion e(completerMember(game));
    auto ours = [&] {
        // completeAll fills these lines in place, so every run needs its own copy of the
        // unfinished ones; the copy is part of the measured time.
        CompactLines lines = base;
        e.completeAll(lines, size, Completion::Parity::Both);
        benchmark::DoNotOptimize(lines);
    };
    for (auto _ : state)
        ours();
    const CompleterMember &m = completerMember(game);
    reportRatio(state, ours, [&] {
        QStringList out;
        for (qsizetype i = 0; i < base.count(); ++i)
            out << QString::fromLatin1(literalComplete(size, m.highest, m.top, base.line(i).toByteArray()));
        benchmark::DoNotOptimize(out);
    });
}

// "Gerar" to 16 over the whole Lotofácil space, as the completer's run does it: the check
// of the tokens, then the completion, on this thread (arg 0) or on a thread of its own
// (arg 1, as the window runs it).
void completeWholeSpace(benchmark::State &state)
{
    const CompactLines space = CompactLines::fromText(WholeSpace::lotofacilText());
    const Completion e(completerMember(GameCode::Lotofacil));
    const bool apart = state.range(0) != 0;
    for (auto _ : state) {
        auto run = [&] {
            // Seeding inside the run gives both thread modes the same start for their draws.
            Random::setSeed(12345);
            bool clean = !Completion::firstBadToken(space).has_value();
            CompactLines out;
            e.completeAll(space, out, 16, Completion::Parity::Both);
            return clean && out.count() == space.count();
        };
        // get() blocks until the thread has finished, so the objects captured by reference outlive
        // their use, and the measured time includes starting and joining the thread.
        const bool ok = apart ? std::async(std::launch::async, run).get() : run();
        if (!ok)
            state.SkipWithError("the completion lost lines");
    }
    // The lines themselves, to compare builds byte for byte.
    Random::setSeed(12345);
    CompactLines out;
    e.completeAll(space, out, 16, Completion::Parity::Both);
    QCryptographicHash sha1(QCryptographicHash::Sha1);
    // The digest depends only on the bytes in order, not on where the pieces are cut, so the text
    // never has to be joined in memory.
    out.writePieces([&](QByteArrayView piece) {
        sha1.addData(piece);
        return true;
    });
    std::printf("completion of the whole space to 16, sha1 %s\n", sha1.result().toHex().constData());
}

// The literal quadra mode: slots drawn with a reseed before each draw, drawn again when
// already drawn, presence as a text search in the line.
QByteArray literalQuadras(int n, const QuadraTable &table, const std::vector<int> &spins, QByteArray line)
{
    for (size_t g = 0; g < table.groups.size(); ++g) {
        const std::vector<int> &pool = table.groups[g].numbers;
        // Later groups get only the room that is left. A line of 7 numbers going to 15 has 8
        // places, so with 2 spins per group, four groups that each add 2 fill it and the rest are
        // skipped. spins needs an entry for every group of the table.
        if (spins[g] < 1 || n - (line.size() + 1) / 3 < 1)
            continue;
        std::vector<bool> drawn(pool.size(), false);
        const QByteArray before = line;
        int added = 0, taken = 0;
        // taken counts the different slots drawn, so a group whose numbers are mostly in the line
        // already ends when its pool is used up, even with fewer than spins[g] added.
        while (added < spins[g] && taken < int(pool.size())) {
            Random::reseed();
            const int slot = Random::below(int(pool.size()));
            if (drawn[size_t(slot)])
                continue;
            drawn[size_t(slot)] = true;
            ++taken;
            const QByteArray t = twoDigits(pool[size_t(slot)]);
            // The search looks at the line as it stood before this group; numbers added by the
            // group itself are kept from repeating by their drawn slots. A number already present
            // uses up its slot but not a spin.
            if (before.contains(t))
                continue;
            if (n - (line.size() + 1) / 3 <= 0)
                break;
            line += ' ' + t;
            ++added;
        }
    }
    return Completion::SortBetLine(line);
}

void completeQuadras(benchmark::State &state)
{
    const CompactLines base = baseLines(GameCode::Lotofacil, 20000, 7);
    const CompleterMember &m = completerMember(GameCode::Lotofacil);
    const Completion e(m);
    // Both forms get the same task: lines of 7 numbers completed to 15, with two spins for each of
    // six groups.
    Completion::Settings s;
    s.size = 15;
    s.pool = Completion::Pool::QuadrasAll;
    s.allSpins = {2, 2, 2, 2, 2, 2};
    auto ours = [&] {
        CompactLines lines = base;
        e.completeFromPool(lines, s);
        benchmark::DoNotOptimize(lines);
    };
    for (auto _ : state)
        ours();
    reportRatio(state, ours, [&] {
        QStringList out;
        for (qsizetype i = 0; i < base.count(); ++i)
            out << QString::fromLatin1(literalQuadras(15, m.all, s.allSpins, base.line(i).toByteArray()));
        benchmark::DoNotOptimize(out);
    });
}

CompactLines lotomaniaLines(int n)
{
    return baseLines(GameCode::Lotomania, n, 50);
}

// The literal form: every pool entry compared with every piece of the line as text.
QStringList literalMirror(const CompactLines &lines, const QStringList &pool)
{
    QStringList out;
    for (qsizetype i = 0; i < lines.count(); ++i) {
        const QStringList pieces = lines.text(i).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString line;
        for (const QString &entry : pool) {
            // The inner loop does not stop at a match, so every entry is compared with all pieces
            // of the line. Entries not found are kept in pool order: pool 01 02 03 against the
            // line "02" gives "01 03 ".
            bool found = false;
            for (const QString &p : pieces)
                if (p.compare(entry, Qt::CaseInsensitive) == 0)
                    found = true;
            if (!found)
                line += entry + QLatin1Char(' ');
        }
        out << line;
    }
    return out;
}

void mirrorLines(benchmark::State &state)
{
    const CompactLines lines = lotomaniaLines(100000);
    // The predicate accepts every value it is asked about. The pool, and its text copy for the
    // literal form, are built once outside the timed runs.
    const std::vector<QByteArray> pool = Mirror::buildPool(4, [](int) { return true; });
    auto ours = [&] { benchmark::DoNotOptimize(Mirror::mirrorLines(lines, pool)); };
    for (auto _ : state)
        ours();
    QStringList textPool;
    for (const QByteArray &p : pool)
        textPool << QString::fromLatin1(p);
    reportRatio(state, ours, [&] { benchmark::DoNotOptimize(literalMirror(lines, textPool)); });
}

void loadSortedFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lines.txt"));
    {
        // The inner scope closes the file before the first read; otherwise its last lines could
        // still sit in the write buffer.
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(lotomaniaLines(100000).wholeText());
    }
    for (auto _ : state) {
        // A fresh object per pass keeps lines of an earlier read out of the sort. Reading and
        // sorting are timed together.
        CompactLines read;
        QString error;
        LineFiles::readLines(file, read, &error);
        benchmark::DoNotOptimize(LineFiles::sortedLines(read));
    }
}

} // namespace

BENCHMARK(mirrorLines)->Unit(benchmark::kMillisecond);
BENCHMARK(loadSortedFile)->Unit(benchmark::kMillisecond);
BENCHMARK(completePlainMode)
    ->Args({int(GameCode::Lotofacil), 20000, 10, 15})
    ->Args({int(GameCode::Lotomania), 5000, 20, 50})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(completeWholeSpace)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(completeQuadras)->Unit(benchmark::kMillisecond);
// These are 161,700 combinations for 3 of 100 lines and 230,300 for 4 of 50; with group and start
// both 1 the plain filter lets all of them through.
BENCHMARK(combine)->Args({100, 3})->Args({50, 4})->Unit(benchmark::kMillisecond);
BENCHMARK(removal)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
