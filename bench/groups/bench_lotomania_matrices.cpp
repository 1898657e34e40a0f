// Lotomania forming and matrix runs, by hand: "Formar Jogos" of two boxes of 1,000 lines of 25
// numbers (1,000,000 lines) beside the plain way (one list line at a time, no count first), the
// refusal of a 10⁹ product; "Gerar com Matrizes" over 2,000 lines of 20 numbers with F = 0,
// P = 5, G = 4, D = 10 (12,000 games) in the window, beside the plain way (a full combination
// table per line, events handled after every game).
#include "GroupsBenchMain.h"
#include "BetListModel.h"
#include "BuildEngine.h"
#include "CompositeBoxes.h"
#include "CompositeMatrices.h"
#include "FormGames.h"
#include "Random.h"
#include "TFTrevanorcomposto_lotomania.h"
#include "TGrupoLoterico.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

// Null at start. main passes it to runGroupsBenchmarks, and matrixRun reads its dialogs without a
// null check, so it must be set before the benchmarks run.
GroupsFixture *fixture = nullptr;

// Takes its own copy, so the sort leaves the caller's order alone. Sorting comes before the % 100,
// which puts 100 last as "00": {100, 7, 23} gives "07 23 00".
QByteArray numbersLine(std::vector<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    QByteArray out;
    for (int n : numbers) {
        if (!out.isEmpty())
            out += ' ';
        out += QByteArray::number(n % 100).rightJustified(2, '0');
    }
    return out;
}

// n lines of k distinct numbers of 1 … 100, from a fixed seed.
CompactLines randomLines(int n, int k, quint32 seed)
{
    // A fixed seed gives the same lines on every call; callers pass different seeds to get
    // different boxes.
    Random::setSeed(seed);
    CompactLines out;
    std::vector<int> all(100);
    for (int i = 0; i < 100; ++i)
        all[size_t(i)] = i + 1;
    for (int l = 0; l < n; ++l) {
        std::vector<int> urn = all;
        std::vector<int> picked;
        // Drawing without putting back: the picked number leaves the urn, so a line can't repeat
        // it. k must not exceed 100, or the urn runs empty.
        for (int i = 0; i < k; ++i) {
            const int at = Random::below(int(urn.size()));
            picked.push_back(urn[size_t(at)]);
            urn.erase(urn.begin() + at);
        }
        out.append(QByteArrayView(numbersLine(picked)));
    }
    return out;
}

void formGames(benchmark::State &state)
{
    const CompactLines first = randomLines(1000, 25, 1), second = randomLines(1000, 25, 2), empty;
    std::vector<const CompactLines *> boxes{&first, &second};
    // Boxes 3 to 10 all point to the same empty list, which must outlive the vector.
    for (int b = 3; b <= 10; ++b)
        boxes.push_back(&empty);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // The count made ahead is inside the clock, so "seconds" pays for planning, forming and
        // filling the list.
        const Groups::FormGamesPlan plan = Groups::PlanFormGames(boxes, 3);
        CompactLines formed;
        Groups::FormGames(boxes, formed, [](qint64) { return true; }, 3);
        BetListModel total;
        total.setLines(std::move(formed));
        const double ours = t.nsecsElapsed() / 1e9;

        // The plain way: one list line at a time.
        t.restart();
        BetListModel plain;
        // 1,000 × 1,000 passes, each building two QStrings and their joined text before a single
        // add.
        for (int i = 0; i < first.count(); ++i)
            for (int j = 0; j < second.count(); ++j)
                plain.add(QString::fromLatin1(first.line(i)) + QLatin1Char(' ') + QString::fromLatin1(second.line(j)));
        const double literal = t.nsecsElapsed() / 1e9;

        state.counters["lines"] = double(total.count());
        state.counters["planned"] = double(plan.lines);
        state.counters["seconds"] = ours;
        state.counters["plainSeconds"] = literal;
        state.counters["ratio"] = literal / ours;
    }
}

// The same box three times gives 1,000 × 1,000 × 1,000 = 10⁹ planned lines. Only the plan is made
// here and no line is formed, so the time is that of the count alone.
void formGamesRefusal(benchmark::State &state)
{
    const CompactLines box = randomLines(1000, 25, 3), empty;
    std::vector<const CompactLines *> boxes{&box, &box, &box};
    for (int b = 4; b <= 10; ++b)
        boxes.push_back(&empty);
    bool refused = false;
    for (auto _ : state) {
        const Groups::FormGamesPlan plan = Groups::PlanFormGames(boxes, 3);
        refused = plan.lines > Groups::ListLimit::MaxLines;
        benchmark::DoNotOptimize(refused);
        state.counters["lines"] = double(plan.lines);
    }
    state.counters["refused"] = refused ? 1 : 0;
}

// The plain way: per line a full combination table of its dealt groups, events after every game.
double plainMatrixRun(const CompactLines &matrices, qint64 *games)
{
    QElapsedTimer t;
    t.start();
    BetListModel box;
    Random::setSeed(7);
    for (int l = 0; l < matrices.count(); ++l) {
        const std::vector<int> numbers = Groups::MatrixLineNumbers(QString::fromLatin1(matrices.line(l)), 100);
        std::vector<int> dealt = numbers;
        // Fisher-Yates shuffle from the end: place i swaps with a random place from 0 to i, itself
        // included.
        for (int i = int(dealt.size()) - 1; i > 0; --i)
            std::swap(dealt[size_t(i)], dealt[size_t(Random::below(i + 1))]);
        TGrupoLoterico table;
        // Group g takes places 5g to 5g + 4, so g = 3 ends at place 19. A line with fewer than 20
        // numbers would be read past its end.
        for (int g = 0; g < 4; ++g)
            table.AddNumberGroup(QString::fromLatin1(
                numbersLine(std::vector<int>(dealt.begin() + 5 * g, dealt.begin() + 5 * g + 5))));
        // Ten numbers a game are two whole groups of five: C(4, 2) = 6 games per line, 12,000 over
        // 2,000 lines.
        table.PrepareCombinations(10);
        for (qint32 i = 0; i < table.CombinationCount(); ++i) {
            box.add(Groups::FormatGameLine(table.GetGroupCombination(i)));
            QCoreApplication::processEvents();
        }
    }
    *games = box.count();
    return t.nsecsElapsed() / 1e9;
}

void matrixRun(benchmark::State &state)
{
    const CompactLines matrices = randomLines(2000, 20, 4);
    for (auto _ : state) {
        auto *w = OpenToolWindow<TFTrevanorcomposto_lotomania>();
        GroupsFixture::settle();
        w->rdoSortearDezenas->setChecked(true);
        w->spinFixas->setValue(0);
        w->spinNrPedras->setValue(5);
        w->spinNrGrupos->setValue(4);
        w->spinDezenasPorJogo->setValue(10);
        // setLines is given a list to take over, so it gets a copy; the original is needed again
        // by the plain way below.
        CompactLines copy;
        copy.appendLines(matrices);
        w->matrices().setLines(std::move(copy));
        QElapsedTimer t;
        t.start();
        // Processor time beside the wall clock: a gap between the two shows time spent waiting
        // rather than computing.
        const std::clock_t cpu = std::clock();
        w->names().press(QStringLiteral("SpeedButton30"));
        const double ours = t.nsecsElapsed() / 1e9;
        state.counters["cpuSeconds"] = double(std::clock() - cpu) / CLOCKS_PER_SEC;
        // The counters that need the window are read before CloseAllToolWindows, after which w
        // must not be used.
        state.counters["games"] = double(w->box(2).count());
        state.counters["messages"] = double(fixture->dialogs->texts().size());
        // Closed and settled before the plain run, whose processEvents calls would otherwise serve
        // this window too.
        CloseAllToolWindows();
        GroupsFixture::settle();

        qint64 games = 0;
        const double literal = plainMatrixRun(matrices, &games);
        state.counters["seconds"] = ours;
        state.counters["plainSeconds"] = literal;
        state.counters["plainGames"] = double(games);
        state.counters["ratio"] = literal / ours;
    }
}

} // namespace

// One pass is enough, as the body times both ways itself; the library's own figure covers the two
// together.
BENCHMARK(formGames)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(formGamesRefusal)->Unit(benchmark::kMicrosecond);
BENCHMARK(matrixRun)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    return runGroupsBenchmarks(argc, argv, fixture);
}
