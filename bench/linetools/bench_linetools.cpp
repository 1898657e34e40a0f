// Line tools at the sizes players use, each beside the plain form it replaces (the whole
// combination table built first, text searches), with the ratio printed as a counter.
#include "Combinations.h"
#include "Completion.h"
#include "LineFiles.h"
#include "MirrorLogic.h"

#include <QFile>
#include <QTemporaryDir>
#include "LineCombining.h"
#include "NumberRemoval.h"
#include "Random.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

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
    clsCombina::TCombinacoes table(qint32(source.size()), k);
    for (qint32 i = 0; i < table.CombinationCount(); ++i) {
        const rCombinacao c = table.GetCombination(i);
        bool ok = true;
        for (size_t j = 0; j < c.size() && ok; ++j) {
            const int p = c[j] - 1;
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
}

void combinePlain(benchmark::State &state)
{
    const int n = int(state.range(0)), k = int(state.range(1));
    const CompactLines source = numberedLines(n);
    QStringList src;
    for (qsizetype i = 0; i < source.count(); ++i)
        src << source.text(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(plainCombine(src, k, 1, 1));
}

CompactLines lotofacilLines(int n)
{
    Random::setSeed(99);
    CompactLines out;
    for (int i = 0; i < n; ++i) {
        QList<int> pool;
        for (int v = 1; v <= 25; ++v)
            pool << v;
        QByteArray line;
        for (int j = 0; j < 15; ++j) {
            const int v = pool.takeAt(Random::below(int(pool.size())));
            line += QByteArray::number(v).rightJustified(2, '0') + ' ';
        }
        out.append(QByteArrayView(line).chopped(1));
    }
    return out;
}

const QList<QByteArray> TenNumbers{"01", "03", "05", "07", "09", "11", "13", "15", "17", "19"};

void removal(benchmark::State &state)
{
    const CompactLines base = lotofacilLines(20000);
    for (auto _ : state) {
        state.PauseTiming();
        CompactLines lines = base;
        std::vector<int> counters(size_t(lines.count()), 0);
        QStringList removed;
        state.ResumeTiming();
        benchmark::DoNotOptimize(NumberRemoval::remove(lines, counters, removed, TenNumbers, 3));
    }
}

// The plain form: text search, cut, double blanks replaced until none is left.
void removalPlain(benchmark::State &state)
{
    const CompactLines base = lotofacilLines(20000);
    QStringList start;
    for (qsizetype i = 0; i < base.count(); ++i)
        start << base.text(i);
    for (auto _ : state) {
        QStringList lines = start;
        for (const QByteArray &t : TenNumbers) {
            const QString number = QString::fromLatin1(t);
            for (QString &line : lines) {
                if (!line.contains(number))
                    continue;
                line.replace(number, QString());
                while (line.contains(QLatin1String("  ")))
                    line.replace(QLatin1String("  "), QLatin1String(" "));
                while (line.startsWith(QLatin1Char(' ')))
                    line.remove(0, 1);
            }
        }
        benchmark::DoNotOptimize(lines);
    }
}

// Base lines of `size` random numbers of the game.
CompactLines baseLines(GameCode game, int count, int size)
{
    Random::setSeed(7);
    const Completion e(completerMember(game));
    CompactLines out;
    for (int i = 0; i < count; ++i)
        out.append(QByteArrayView(e.CompletarNumeros(size, Completion::Parity::Both, "")));
    return out;
}

void completePlainMode(benchmark::State &state)
{
    const GameCode game = GameCode(state.range(0));
    const CompactLines base = baseLines(game, int(state.range(1)), int(state.range(2)));
    const Completion e(completerMember(game));
    for (auto _ : state) {
        CompactLines lines = base;
        e.completeAll(lines, int(state.range(3)), Completion::Parity::Both);
        benchmark::DoNotOptimize(lines);
    }
}

// The literal form: a reseed from the clock before every fresh draw and the presence
// test as a text search in the line.
QByteArray literalComplete(int n, int max, int top, QByteArray s)
{
    int even = n, odd = n;
    int c = 0;
    bool search = false;
    int guard = 0;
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
    QList<QByteArray> t = s.trimmed().split(' ');
    std::sort(t.begin(), t.end());
    return t.join(' ');
}

void completePlainLiteral(benchmark::State &state)
{
    const GameCode game = GameCode(state.range(0));
    const CompactLines base = baseLines(game, int(state.range(1)), int(state.range(2)));
    const CompleterMember &m = completerMember(game);
    for (auto _ : state) {
        QStringList out;
        for (qsizetype i = 0; i < base.count(); ++i)
            out << QString::fromLatin1(literalComplete(int(state.range(3)), m.highest, m.top, base.line(i).toByteArray()));
        benchmark::DoNotOptimize(out);
    }
}

void completeQuadras(benchmark::State &state)
{
    const CompactLines base = baseLines(GameCode::Lotofacil, 20000, 7);
    const Completion e(completerMember(GameCode::Lotofacil));
    Completion::Settings s;
    s.size = 15;
    s.pool = Completion::Pool::QuadrasAll;
    s.allSpins = {2, 2, 2, 2, 2, 2};
    s.allLone = true;
    for (auto _ : state) {
        CompactLines lines = base;
        e.completeFromPool(lines, s);
        benchmark::DoNotOptimize(lines);
    }
}

CompactLines lotomaniaLines(int n)
{
    return baseLines(GameCode::Lotomania, n, 50);
}

void mirrorLines(benchmark::State &state)
{
    const CompactLines lines = lotomaniaLines(100000);
    const std::vector<QByteArray> pool = Mirror::buildPool(4, [](int) { return true; });
    for (auto _ : state)
        benchmark::DoNotOptimize(Mirror::mirrorLines(lines, pool));
}

// The literal form: every pool entry compared with every piece of the line as text.
void mirrorLinesLiteral(benchmark::State &state)
{
    const CompactLines lines = lotomaniaLines(100000);
    QStringList pool;
    for (const QByteArray &p : Mirror::buildPool(4, [](int) { return true; }))
        pool << QString::fromLatin1(p);
    for (auto _ : state) {
        QStringList out;
        for (qsizetype i = 0; i < lines.count(); ++i) {
            const QStringList pieces = lines.text(i).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QString line;
            for (const QString &entry : pool) {
                bool found = false;
                for (const QString &p : pieces)
                    if (p.compare(entry, Qt::CaseInsensitive) == 0)
                        found = true;
                if (!found)
                    line += entry + QLatin1Char(' ');
            }
            out << line;
        }
        benchmark::DoNotOptimize(out);
    }
}

void loadSortedFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lines.txt"));
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(lotomaniaLines(100000).wholeText());
    }
    for (auto _ : state) {
        CompactLines read;
        QString error;
        LineFiles::readLines(file, read, &error);
        benchmark::DoNotOptimize(LineFiles::sortedLines(read));
    }
}

} // namespace

BENCHMARK(mirrorLines)->Unit(benchmark::kMillisecond);
BENCHMARK(mirrorLinesLiteral)->Unit(benchmark::kMillisecond);
BENCHMARK(loadSortedFile)->Unit(benchmark::kMillisecond);
BENCHMARK(completePlainMode)
    ->Args({int(GameCode::Lotofacil), 20000, 10, 15})
    ->Args({int(GameCode::Lotomania), 5000, 20, 50})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(completePlainLiteral)
    ->Args({int(GameCode::Lotofacil), 20000, 10, 15})
    ->Args({int(GameCode::Lotomania), 5000, 20, 50})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(completeQuadras)->Unit(benchmark::kMillisecond);
BENCHMARK(combine)->Args({100, 3})->Args({50, 4})->Unit(benchmark::kMillisecond);
BENCHMARK(combinePlain)->Args({100, 3})->Args({50, 4})->Unit(benchmark::kMillisecond);
BENCHMARK(removal)->Unit(benchmark::kMillisecond);
BENCHMARK(removalPlain)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
