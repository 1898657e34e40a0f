// Lotomania box tools, by hand: the work list's thinning 10/10 on 1,000,000 lines (and the
// blank-then-delete-one-at-a-time way on 100,000); box 3 with 200,000 games of 50 numbers:
// removing 5 numbers and keeping by parity beside the literal filter (numbers cut at fixed
// places, a clock reseed per line, deletions one at a time); "Espelhar Jogos" of 100,000
// games of 50 numbers.
#include "BenchMain.h"
#include "BetListModel.h"
#include "BoxPool.h"
#include "KeepAndDropRows.h"
#include "LineFilters.h"
#include "Random.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <climits>

namespace {

using Groups::LineFilters;

QByteArray caption(int n)
{
    const int v = n == 100 ? 0 : n;
    return QByteArray(1, char('0' + v / 10)) + char('0' + v % 10);
}

// Games of 50 distinct numbers out of 100, in ascending order, from the shared generator.
CompactLines games(qsizetype count)
{
    Random::setSeed(1234);
    CompactLines out;
    out.reserve(count, count * 150);
    std::vector<int> urn(100);
    QByteArray line;
    for (qsizetype i = 0; i < count; ++i) {
        for (int k = 0; k < 100; ++k)
            urn[size_t(k)] = k + 1;
        for (int k = 0; k < 50; ++k)
            std::swap(urn[size_t(k)], urn[size_t(k + Random::below(100 - k))]);
        std::sort(urn.begin(), urn.begin() + 50);
        line.clear();
        for (int k = 0; k < 50; ++k) {
            if (k)
                line += ' ';
            line += caption(urn[size_t(k)]);
        }
        out.append(QByteArrayView(line));
    }
    return out;
}

CompactLines plainLines(qsizetype count)
{
    CompactLines out;
    for (qsizetype i = 0; i < count; ++i)
        out.append(QByteArrayView(QByteArray::number(i)));
    return out;
}

double seconds(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

// ------------------------------------------------------------------ the work list

// The literal thinning: lines blanked in place, then deleted from the last one at a time.
double literalThinning(qsizetype count, int a, int b)
{
    BetListModel list;
    list.setLines(plainLines(count));
    QElapsedTimer t;
    t.start();
    int i = 0;
    for (;;) {
        i += a;
        if (i >= list.count())
            break;
        for (int k = 0; k < b && i < list.count(); ++k)
            list.setText(i++, QByteArrayView());
    }
    for (int r = list.count() - 1; r >= 0; --r)
        if (list.bytes(r).isEmpty())
            list.remove(r);
    return seconds(t);
}

void keepAndDropRows(benchmark::State &state)
{
    BetListModel list;
    for (auto _ : state) {
        list.setLines(plainLines(1000000));
        QElapsedTimer t;
        t.start();
        list.setLines(Groups::KeepAndDropRows(list.lines(), 10, 10));
        const double ours = seconds(t);
        state.counters["lines"] = 1000000;
        state.counters["left"] = list.count();
        state.counters["seconds"] = ours;
        // The literal way on a tenth of the lines, against ours on the same tenth.
        list.setLines(plainLines(100000));
        t.restart();
        list.setLines(Groups::KeepAndDropRows(list.lines(), 10, 10));
        const double oursSmall = seconds(t);
        const double literal = literalThinning(100000, 10, 10);
        state.counters["literalSeconds100k"] = literal;
        state.counters["ratio100k"] = literal / oursSmall;
    }
}

// ------------------------------------------------------------------ box 3 filters

// The literal pieces: two characters at positions 1, 4, 7, … of the trimmed line, read as
// integers ("00" is 0).
std::vector<int> fixedPieces(QByteArrayView line)
{
    const QByteArrayView t = line.trimmed();
    std::vector<int> out;
    const qsizetype pieces = t.size() / 3 + 1;
    for (qsizetype p = 0; p < pieces; ++p) {
        const QByteArrayView piece = t.sliced(p * 3, qMin<qsizetype>(2, t.size() - p * 3));
        out.push_back(piece.toByteArray().toInt());
    }
    return out;
}

// Remove n numbers anywhere, line by line: a reseeded urn per line, the line rewritten in
// place, emptied lines deleted one at a time.
double literalRemove(BetListModel &box, int n)
{
    QElapsedTimer t;
    t.start();
    for (int r = 0; r < box.count(); ++r)
        if (int(fixedPieces(box.bytes(r)).size()) < n)
            return seconds(t);
    std::vector<int> positions;
    for (int r = 0; r < box.count(); ++r) {
        const std::vector<int> values = fixedPieces(box.bytes(r));
        Random::reseed();   // the urn's creation reseeds from the clock
        positions.clear();
        for (int i = 0; i < int(values.size()); ++i)
            positions.push_back(i);
        std::vector<char> drop(values.size(), 0);
        for (int k = 0; k < n; ++k) {
            const int at = Random::below(int(positions.size()));
            drop[size_t(positions[size_t(at)])] = 1;
            positions.erase(positions.begin() + at);
        }
        QString line;
        for (size_t i = 0; i < values.size(); ++i)
            if (!drop[i]) {
                if (!line.isEmpty())
                    line += QLatin1Char(' ');
                line += QString::fromLatin1(caption(values[i] == 0 ? 100 : values[i]));
            }
        box.setText(r, line);
    }
    for (int r = box.count() - 1; r >= 0; --r)
        if (box.text(r).trimmed().isEmpty())
            box.remove(r);
    return seconds(t);
}

// Keep the games with exactly k evens: lines marked, the marked deleted one at a time.
double literalKeep(BetListModel &box, int k)
{
    QElapsedTimer t;
    t.start();
    std::vector<char> marked(size_t(box.count()), 0);
    for (int r = 0; r < box.count(); ++r) {
        int evens = 0;
        for (int v : fixedPieces(box.bytes(r)))
            evens += v % 2 == 0 ? 1 : 0;
        marked[size_t(r)] = evens != k;
    }
    for (int r = box.count() - 1; r >= 0; --r)
        if (marked[size_t(r)])
            box.remove(r);
    return seconds(t);
}

void removeFiveNumbers(benchmark::State &state)
{
    const CompactLines lines = games(200000);
    for (auto _ : state) {
        BetListModel box;
        box.setLines(lines);
        QElapsedTimer t;
        t.start();
        LineFilters::Removal r;
        r.x = 5;
        r.below = 5;
        r.belowValue = INT_MAX;   // anywhere
        {
            Random::OneReseedScope once;
            const LineFilters::Outcome out = LineFilters::removeNumbers(box.lines(), r);
            box.setLines(*out.lines);
        }
        const double ours = seconds(t);
        BetListModel literalBox;
        literalBox.setLines(lines);
        const double literal = literalRemove(literalBox, 5);
        state.counters["games"] = double(box.count());
        state.counters["seconds"] = ours;
        state.counters["literalSeconds"] = literal;
        state.counters["ratio"] = literal / ours;
    }
}

void keepByParity(benchmark::State &state)
{
    const CompactLines lines = games(200000);
    for (auto _ : state) {
        BetListModel box;
        box.setLines(lines);
        QElapsedTimer t;
        t.start();
        const auto bets = LineFilters::parse(box.lines(), nullptr);
        const std::vector<char> marks = LineFilters::markByCount(LineFilters::countParity(*bets, LineFilters::Parity::Even), 25, true);
        box.setLines(LineFilters::withoutMarked(box.lines(), marks));
        const double ours = seconds(t);
        BetListModel literalBox;
        literalBox.setLines(lines);
        const double literal = literalKeep(literalBox, 25);
        state.counters["kept"] = double(box.count());
        state.counters["seconds"] = ours;
        state.counters["literalSeconds"] = literal;
        state.counters["ratio"] = literal / ours;
    }
}

// ------------------------------------------------------------------ mirror

void mirrorGames(benchmark::State &state)
{
    const CompactLines lines = games(100000);
    for (auto _ : state) {
        BetListModel box;
        box.setLines(lines);
        QElapsedTimer t;
        t.start();
        const QByteArrayList pool = Groups::BoxNumberPool(box.lines());
        box.setLines(Groups::MirrorLines(box.lines(), pool));
        state.counters["seconds"] = seconds(t);
        state.counters["pool"] = double(pool.size());
    }
}

} // namespace

BENCHMARK(keepAndDropRows)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(removeFiveNumbers)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(keepByParity)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(mirrorGames)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
