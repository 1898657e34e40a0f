// Laying out and painting the combinations list at the sizes the full combination
// generators produce (tens to hundreds of thousands of lines).
#include "BenchMain.h"
#include "GuardedApplication.h"
#include "ProgramLook.h"
#include "TFormRel.h"
#include <QApplication>
#include <QBuffer>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

namespace {

// Builds rows of a running number and a line of text, binds them to the labels of a TFormRel and
// prepares its QuickRep1 into a ReportDocument. The first case times that layout step; the other
// two prepare once and time only the painting, to PDF or to an image. The rows are passed by
// address, so they are declared before the form and outlive it.
ReportRows combinationRows(int count)
{
    ReportRows rows({"Combinacao", "Sequencia"});
    // The last two numbers stay within 14 to 18 and 20 to 25, so every line has the same length.
    // Row 7 ends in 16 21, and the endings repeat after 30 rows.
    for (int i = 1; i <= count; ++i)
        rows.append({i, QStringLiteral("01 02 03 04 05 06 07 08 09 10 11 12 13 %1 %2").arg(14 + i % 5).arg(20 + i % 6)});
    return rows;
}

void LayOutCombinationList(benchmark::State &state)
{
    const ReportRows rows = combinationRows(int(state.range(0)));
    TFormRel form;
    form.Texto->setDataField("Combinacao");
    form.Sequencia->setDataField("Sequencia");
    form.QuickRep1->setDataSet(&rows);
    qsizetype pages = 0;
    for (auto _ : state) {
        const ReportDocument doc = form.QuickRep1->prepare();
        pages = doc.pages.size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = double(pages);
    // Counts rows, not pages, so the rate reads as lines a second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LayOutCombinationList)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

// A run of pages written as PDF, as the printer and PDF output do.
void PaintPagesAsPdf(benchmark::State &state)
{
    // Sixty rows for each unit of the argument, so 50 gives 3000; the counter shows the pages that
    // really came out.
    const ReportRows rows = combinationRows(int(state.range(0)) * 60);
    TFormRel form;
    form.Texto->setDataField("Combinacao");
    form.Sequencia->setDataField("Sequencia");
    form.QuickRep1->setDataSet(&rows);
    const ReportDocument doc = form.QuickRep1->prepare();
    for (auto _ : state) {
        // A fresh memory buffer for each pass keeps disk speed out of the figure.
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QPdfWriter writer(&out);
        writer.setResolution(600);
        ReportRender::paint(writer, doc);
        benchmark::DoNotOptimize(out.size());
    }
    state.counters["pages"] = double(doc.pages.size());
}
BENCHMARK(PaintPagesAsPdf)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

// One page as a picture at screen resolution.
void PaintOnePageAt96Dpi(benchmark::State &state)
{
    const ReportRows rows = combinationRows(60);
    TFormRel form;
    form.Texto->setDataField("Combinacao");
    form.Sequencia->setDataField("Sequencia");
    form.QuickRep1->setDataSet(&rows);
    const ReportDocument doc = form.QuickRep1->prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReportRender::pageImage(doc, 0, 96));
}
BENCHMARK(PaintOnePageAt96Dpi)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<GuardedApplication>(argc, argv, {}, [] { ProgramLook::put(ProgramLook::Program::Palvexo); });
}
