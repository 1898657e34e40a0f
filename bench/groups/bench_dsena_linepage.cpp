// The Dupla Sena line page, by hand, through the window: "Combinar linhas" of 100 lines by 3
// (161,700 lines) and of 50 lines by 4 (230,300 lines), each beside the literal way (the whole
// subset table first, repeats removed by text search, the lines added one at a time);
// "concatenar linhas." over 100,000 lines with L 2; "Abrir Jogos do Arquivo" of 100,000 lines.
// Also the Quina "20 pedras" run of TabSheet3 (15,504 games built, 35 kept) and, beside it,
// keeping 35 of 15,504 lines by walking the box from the top for every pick.
#include "BetListModel.h"
#include "PickWalk.h"
#include "CompositeLinePage.h"
#include "GroupsBenchMain.h"
#include "Random.h"
#include "TFTrevanorcomposto_dsena.h"
#include "TFTrevanorcomposto_quina.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Null until the set-up step of runGroupsBenchmarks fills it through the reference given in main,
// so use it only inside benchmark bodies.
GroupsFixture *fixture = nullptr;

QStringList sixNumberLines(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i) {
        QStringList line;
        for (int j = 0; j < 6; ++j)
            line << QStringLiteral("%1").arg((i + j * 7) % 50 + 1, 2, 10, QLatin1Char('0'));
        out << line.join(QLatin1Char(' '));
    }
    return out;
}

// Closes the tool windows of earlier calls first, so a pointer from a previous call must not be
// used after this one.
TFTrevanorcomposto_dsena *window()
{
    CloseAllToolWindows();
    GroupsFixture::settle();
    auto *w = OpenToolWindow<TFTrevanorcomposto_dsena>();
    GroupsFixture::settle();
    return w;
}

double seconds(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

// Every k-subset of 0 … n-1 in lexicographic order.
void subsets(int n, int k, std::vector<int> &cur, int from, std::vector<std::vector<int>> &out)
{
    // A full subset is copied out, since cur goes on being changed by the callers up the
    // recursion.
    if (int(cur.size()) == k) {
        out.push_back(cur);
        return;
    }
    // Going on from i + 1 keeps the indexes rising, so each subset comes once: n = 4, k = 2 gives
    // 01 02 03 12 13 23. Branches with too few indexes left end without output.
    for (int i = from; i < n; ++i) {
        cur.push_back(i);
        subsets(n, k, cur, i + 1, out);
        cur.pop_back();
    }
}

void combineLines(benchmark::State &state)
{
    const int n = int(state.range(0)), k = int(state.range(1));
    const QStringList source = sixNumberLines(n);
    double ours = 0, literal = 0;
    int count = 0;
    for (auto _ : state) {
        // A new window for each iteration, filled before the clock starts; only the button press
        // is timed.
        auto *w = window();
        for (const QString &l : source)
            w->linePage->left().add(l);
        w->linePage->spinnumlinhas->setValue(k);
        ours = seconds([&] { w->names().press(QStringLiteral("SpeedButton42")); });
        count = w->linePage->right().count();
        literal = seconds([&] {
            // The whole table stands in memory before the first line is joined: C(100, 3) =
            // 161,700 or C(50, 4) = 230,300 vectors. Its making is part of the literal time.
            std::vector<std::vector<int>> table;
            std::vector<int> cur;
            subsets(n, k, cur, 0, table);
            BetListModel list;
            for (const auto &s : table) {
                QString joined;
                for (int i : s)
                    joined += source[i] + QLatin1Char(' ');
                // The text search finds repeats correctly only because every number has two digits
                // and a space after it: no match can straddle two numbers. Without the padding,
                // "1" would be found inside "11".
                QString result;
                for (const QString &piece : joined.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    if (!result.contains(piece))
                        result += piece + QLatin1Char(' ');
                list.add(result.trimmed());
            }
            benchmark::DoNotOptimize(list.count());
        });
    }
    state.counters["lines"] = count;
    state.counters["ours_s"] = ours;
    state.counters["literal_s"] = literal;
    state.counters["ratio"] = literal / ours;
}
BENCHMARK(combineLines)->Args({100, 3})->Args({50, 4})->Iterations(1)->Unit(benchmark::kMillisecond);

void concatenateLines(benchmark::State &state)
{
    auto *w = window();
    // Filled once, outside the loop: the three presses work on the same window and left list, and
    // "lines" is the right list's count after the last press.
    const QStringList source = sixNumberLines(100000);
    for (const QString &l : source)
        w->linePage->left().add(l);
    w->linePage->spinnumlinhas->setValue(2);
    int count = 0;
    for (auto _ : state) {
        w->names().press(QStringLiteral("btnconcatenar"));
        count = w->linePage->right().count();
    }
    state.counters["lines"] = count;
}
BENCHMARK(concatenateLines)->Iterations(3)->Unit(benchmark::kMillisecond);

void openFile(benchmark::State &state)
{
    auto *w = window();
    QByteArray text;
    for (const QString &l : sixNumberLines(100000))
        text += l.toLatin1() + "\r\n";
    fixture->folder->writeFile(QStringLiteral("cem_mil.txt"), text);
    const QString path = fixture->folder->file(QStringLiteral("cem_mil.txt"));
    int count = 0;
    for (auto _ : state) {
        // The path is given again before each press, so every iteration has its own answer for the
        // file dialog.
        fixture->dialogs->answerText(path);
        w->names().press(QStringLiteral("Button1"));
        count = w->linePage->left().count();
    }
    state.counters["lines"] = count;
}
BENCHMARK(openFile)->Iterations(3)->Unit(benchmark::kMillisecond);

void quinaTwentyRun(benchmark::State &state)
{
    CloseAllToolWindows();
    GroupsFixture::settle();
    auto *w = OpenToolWindow<TFTrevanorcomposto_quina>();
    GroupsFixture::settle();
    double ours = 0, walk = 0;
    for (auto _ : state) {
        // Emptied in each iteration, so "sent" counts the last run alone.
        fixture->sender->sent.clear();
        w->names().press(QStringLiteral("rbt_20"));
        ours = seconds([&] { w->names().press(QStringLiteral("SpeedButton140")); });
        // The walk per pick over a box of 15,504 lines.
        BetListModel box;
        // The walk lowers its count of unmarked lines by one per pick, so earlier marks must stay.
        // The texts don't matter to it, and filling the box is not timed.
        box.setSelectionMode(BetListModel::SelectionMode::Multi);
        for (int i = 0; i < 15504; ++i)
            box.add(QString::number(i));
        walk = seconds([&] { PickWalk::markByWalking(box, 35); });
    }
    state.counters["sent"] = fixture->sender->sent.size();
    state.counters["run_s"] = ours;
    state.counters["walk_35_s"] = walk;
}
BENCHMARK(quinaTwentyRun)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runGroupsBenchmarks(argc, argv, fixture);
}
