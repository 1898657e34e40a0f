// "Acertar Números" by hand: every line of a box of 490,314 lines (C(23, 8) games of 15
// numbers) rewritten in both modes, beside the way of one QString per line with the
// characters replaced, split and joined again.
#include "BenchMain.h"
#include "BetListModel.h"
#include "CompactLines.h"
#include "Every15Of23.h"
#include "CompositeMarking.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

const CompactLines &boxLines()
{
    static const CompactLines lines = BenchLines::every15Of23(BenchLines::Spacing::TrailingSpace);
    return lines;
}

// One QString per line, as the list box's text would be handled.
QString literal(const QString &line, bool tidy)
{
    QString s = line;
    if (tidy) {
        for (QChar &c : s)
            if (!c.isDigit())
                c = QLatin1Char(' ');
        QStringList out;
        for (QString item : s.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (item.size() == 1)
                item.prepend(QLatin1Char('0'));
            out << item;
        }
        return out.join(QLatin1Char(' '));
    }
    QString digits;
    for (QChar c : s)
        if (c.isDigit())
            digits += c;
    QString out;
    for (int i = 0; i + 1 < digits.size(); i += 2)
        out += digits.mid(i, 2) + QLatin1Char(' ');
    return out;
}

void acertarNumeros(benchmark::State &state)
{
    const bool tidy = state.range(0) != 0;
    for (auto _ : state) {
        BetListModel box;
        box.setLines(boxLines());
        QElapsedTimer t;
        t.start();
        Groups::NormalizeBoxLines(box, tidy);
        const double ours = t.nsecsElapsed() / 1e9;
        state.counters["lines"] = box.count();
        state.counters["seconds"] = ours;

        BetListModel other;
        other.setLines(boxLines());
        t.restart();
        for (int i = 0; i < other.count(); ++i)
            other.setText(i, literal(other.text(i), tidy));
        const double slow = t.nsecsElapsed() / 1e9;
        state.counters["literalSeconds"] = slow;
        state.counters["ratio"] = slow / ours;
        if (box.lines().line(box.count() - 1) != other.lines().line(other.count() - 1))
            state.SkipWithError("the two ways differ");
    }
}

} // namespace

BENCHMARK(acertarNumeros)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
