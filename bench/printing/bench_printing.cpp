// Printing benchmarks: page models of long Lotofácil runs, PDF output, and the same
// runs with a painter that finds every element by its name on every band.
#include "BenchMain.h"
#include "GuardedApplication.h"
#include "ProgramLook.h"
#include "ProcessMemory.h"
#include "BetListModel.h"
#include "BetListTools.h"
#include "PlayslipLayout.h"
#include "PrintTable.h"
#include "ReportPreview.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Times print runs and list loading on repeatable pseudo-random bets. In the print cases bets go
// into a PrintTable, a PlayslipLayout takes the table and the options, and preparing it gives a
// ReportDocument that is counted, written as PDF or shown in a preview. In the loading cases a bet
// file on disk is read back and put into a BetListModel. Setup mostly stays outside the timed
// part, so what each case builds inside its loop decides what its figure means. After the
// benchmarks, ratios() repeats two comparisons and prints them.
QStringList lotofacilBets(int count)
{
    QStringList out;
    out.reserve(count);
    quint32 seed = 12345;
    for (int i = 0; i < count; ++i) {
        QList<int> pool;
        for (int n = 1; n <= 25; ++n)
            pool << n;
        QStringList bet;
        QList<int> chosen;
        for (int j = 0; j < 15; ++j) {
            // The unsigned product wraps modulo 2^32 by definition. The seed carries on from bet
            // to bet and starts at the same value on every call, so a shorter list is the
            // beginning of a longer one.
            seed = seed * 1103515245u + 12345u;
            // The shift drops the low eight bits, which repeat quickly in a generator of this
            // kind. The first draw has seed 3554416254, shifted 13884438, modulo 25 gives index
            // 13, so the number 14. takeAt removes it from the pool, so no number comes twice in a
            // bet and the pool is down to 11 at the last draw.
            chosen << pool.takeAt(int((seed >> 8) % quint32(pool.size())));
        }
        std::sort(chosen.begin(), chosen.end());
        // Two digits with a leading zero, so 7 is written as 07.
        for (int n : chosen)
            bet << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        out << bet.join(QLatin1Char(' '));
    }
    return out;
}

const QStringList &bets()
{
    // Built on the first call and shared afterwards. Callers index it directly, so a fill may ask
    // for at most 15504 bets.
    static const QStringList b = lotofacilBets(15504);
    return b;
}

PrintOptions options()
{
    PrintOptions o;
    o.betLabelsOn = true;
    o.nameOn = true;
    o.name = QStringLiteral("Jogador");
    o.teimosinha = 1;
    // Matches the fifteen numbers that lotofacilBets puts into each bet.
    o.numbersPerBet = 15;
    o.quotaTens = 1;
    o.quotaUnits = 3;
    return o;
}

// The painter as first written: every element found by building its name and searching
// the layout, on every band.
void installLiteralPainter(PlayslipLayout &layout, const PrintTable &table, int &running)
{
    const LayoutSpec &spec = layout.spec();
    // The bet counter belongs to the caller and goes back to zero before a report, so the labels
    // of each run start at 1.
    layout.setBeforePrint([&running](Report &, bool &) { running = 0; });
    // Layout, table and counter are held by reference and must outlive every prepare() that uses
    // this handler; the spec is copied into it.
    layout.detailBand()->setBeforePrint([&layout, &table, &running, spec](ReportBand &, bool &) {
        const PrintOptions &o = layout.options();
        for (int s = 1; s <= spec.slips; ++s) {
            auto *name = layout.element<ReportLabel>(QStringLiteral("QRNome%1").arg(s));
            name->setEnabled(o.nameOn);
            name->setCaption(o.nameOn ? o.name : QString());
        }
        for (int k = 1; k <= spec.betsPerRecord; ++k)
            layout.element(QStringLiteral("QRNumerosJogo%1").arg(k))->setEnabled(o.betLabelsOn);
        for (const OptionGroupSpec &g : spec.groups) {
            // Picks the option value this group shows. A role that is none of the first three
            // falls through to the quota units.
            const int chosen = g.role == OptionRole::Teimosinha ? o.teimosinha
                               : g.role == OptionRole::NumbersPerBet ? o.numbersPerBet
                               : g.role == OptionRole::QuotaTens     ? o.quotaTens
                                                                     : o.quotaUnits;
            // Every slip repeats the same marks, so each one is found by its base name plus the
            // slip number. With teimosinha at 1, the mark of value 1 turns black and the others in
            // its group white.
            for (int s = 1; s <= spec.slips; ++s)
                for (const OptionMarkSpec &m : g.marks)
                    layout.element<ReportShape>(m.baseName + QString::number(s))
                        ->setBrush(m.value == chosen ? Qt::black : Qt::white);
        }
        // The elements are reused from band to band, so all captions and cells are cleared first.
        // Without this a record with fewer bets would still show numbers from the band before.
        for (int k = 1; k <= spec.betsPerRecord; ++k) {
            layout.element<ReportLabel>(QStringLiteral("QRNumerosJogo%1").arg(k))->setCaption(QString());
            for (int n = spec.firstNumber; n <= spec.lastNumber; ++n)
                layout.element<ReportShape>(QStringLiteral("QRDBText_%1_%2").arg(k).arg(n))->setBrush(Qt::white);
        }
        const int row = layout.printContext().row;
        for (int k = 1; k <= spec.betsPerRecord; ++k) {
            const std::optional<QString> &bet = table.bet(row, k);
            // An empty place is left blank and does not advance the counter, so the printed bet
            // numbers have no gaps.
            if (!bet)
                continue;
            ++running;
            layout.element<ReportLabel>(QStringLiteral("QRNumerosJogo%1").arg(k))
                ->setCaption(QString::number(running) + QStringLiteral(" - ") + *bet);
            // toInt drops the leading zero, as the element names need: the piece 07 in the second
            // bet finds QRDBText_2_7.
            for (const QString &piece : bet->split(QLatin1Char(' '), Qt::SkipEmptyParts))
                layout.element<ReportShape>(QStringLiteral("QRDBText_%1_%2").arg(k).arg(piece.toInt()))->setBrush(Qt::black);
        }
    });
}

// Builds a fresh layout and table on every call and returns the seconds spent in prepare() alone.
// The page count goes out through the pointer, which must not be null.
double pageModelSeconds(LayoutId id, bool literal, int *pages)
{
    PlayslipLayout layout(id);
    PrintTable table(layout.spec().betsPerRecord, layout.spec().extraJogoField);
    table.fill(int(bets().size()), [](int i) { return bets().at(i); });
    layout.setRecords(&table);
    layout.setOptions(options());
    int running = 0;
    // The literal handlers refer to the layout, the table and the counter here, all of which live
    // until after prepare() returns.
    if (literal)
        installLiteralPainter(layout, table, running);
    QElapsedTimer t;
    t.start();
    const ReportDocument doc = layout.prepare();
    const double s = t.nsecsElapsed() / 1e9;
    *pages = int(doc.pages.size());
    return s;
}

void BM_PageModel(benchmark::State &state)
{
    // The first argument is the layout, the second is 1 for the literal painter and 0 for the
    // layout's own.
    const LayoutId id = LayoutId(state.range(0));
    const bool literal = state.range(1) != 0;
    int pages = 0;
    for (auto _ : state) {
        const double s = pageModelSeconds(id, literal, &pages);
        // Reports only the seconds measured around prepare(). This goes with UseManualTime in the
        // registration, which keeps filling the table out of the result.
        state.SetIterationTime(s);
    }
    state.counters["pages"] = pages;
    state.SetLabel(Layouts::className(id).toStdString() + (literal ? " literal painter" : ""));
}
BENCHMARK(BM_PageModel)
    ->Args({int(LayoutId::LotofacilA4), 0})
    ->Args({int(LayoutId::LotofacilA4), 1})
    ->Args({int(LayoutId::LotofacilSlip), 0})
    ->Args({int(LayoutId::LotofacilSlip), 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_Pdf200Pages(benchmark::State &state)
{
    PlayslipLayout layout(LayoutId::LotofacilA4);
    PrintTable table(9, true);
    // At nine bets a record, 1800 bets give 200 records.
    table.fill(1800, [](int i) { return bets().at(i); });
    layout.setRecords(&table);
    layout.setOptions(options());
    const ReportDocument doc = layout.prepare();
    QTemporaryDir dir;
    // The document is laid out once before the loop, so only the PDF writing is timed; each pass
    // writes to the same path.
    for (auto _ : state)
        ReportRender::writePdf(doc, dir.filePath(QStringLiteral("run.pdf")));
    state.counters["pages"] = double(doc.pages.size());
}
BENCHMARK(BM_Pdf200Pages)->Unit(benchmark::kMillisecond)->Iterations(2);

// A 100,000-line Lotofácil bet file, numbers out of order as other programs write them.
QString betFile(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("bets.txt"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    const QStringList source = lotofacilBets(100000);
    for (const QString &b : source) {
        QStringList parts = b.split(QLatin1Char(' '));
        // The generated bets are ascending, so reversing them gives descending lines and leaves
        // the normalising load real work to do.
        std::reverse(parts.begin(), parts.end());
        f.write(parts.join(QLatin1Char(' ')).toLatin1());
        // The file is not opened in text mode, so these two bytes are written as they stand on
        // every platform.
        f.write("\r\n");
    }
    // The file closes when f goes out of scope, so it is complete before the caller opens it. The
    // path is good only while the caller's QTemporaryDir exists.
    return path;
}

void BM_LoadNormaliseThenSort(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = betFile(dir);
    for (auto _ : state) {
        // A new list for each pass, so every load starts from empty.
        BetListModel list;
        BetListTools::Loaded loaded = BetListTools::load(path, BetListTools::LoadRule::Normalise);
        list.appendLines(loaded.lines);
        // Sorting is switched on after the append, so the lines go into an unsorted list first;
        // sortedLoadSeconds does it the other way round.
        list.setSorted(true);
        benchmark::DoNotOptimize(list.count());
    }
}
BENCHMARK(BM_LoadNormaliseThenSort)->Unit(benchmark::kMillisecond)->Iterations(3);

double sortedLoadSeconds(const CompactLines &lines, bool literal)
{
    BetListModel list;
    // The list is already in sorted mode when the clock starts, so both ways pay for keeping the
    // order as lines arrive: one add per line, or the whole batch in one call.
    list.setSorted(true);
    QElapsedTimer t;
    t.start();
    if (literal) {
        for (qsizetype i = 0; i < lines.count(); ++i)
            list.add(lines.line(i));
    } else {
        list.appendLines(lines);
    }
    return t.nsecsElapsed() / 1e9;
}

// Steps 5 to 7 of a job: the range checked, its bets checked, the table filled.
void BM_FillPrintTable(benchmark::State &state)
{
    BetListModel list;
    CompactLines lines;
    for (const QString &b : lotofacilBets(100000))
        lines.append(QStringView(b));
    list.appendLines(lines);
    PrintTable table(9, true);
    const BetCheck check{1, 25};
    for (auto _ : state) {
        const int n = list.count();
        // The check and the fill read through the same accessor, so both see the same text for an
        // index.
        const auto bet = [&](int i) { return list.text(i); };
        // The second function turns the zero-based index into a number counted from 1.
        benchmark::DoNotOptimize(check.run(n, bet, [](int i) { return i + 1; }));
        table.fill(n, bet);
    }
    state.counters["records"] = table.recordCount();
}
BENCHMARK(BM_FillPrintTable)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LotofacilA4ToPdfPrinter(benchmark::State &state)
{
    PlayslipLayout layout(LayoutId::LotofacilA4);
    PrintTable table(9, true);
    table.fill(int(bets().size()), [](int i) { return bets().at(i); });
    layout.setRecords(&table);
    layout.setOptions(options());
    QTemporaryDir dir;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("run.pdf")));
        // Laid out inside the loop, so this figure covers both preparing and painting, unlike
        // BM_Pdf200Pages.
        const ReportDocument doc = layout.prepare();
        ReportRender::paint(printer, doc);
        state.counters["pages"] = double(doc.pages.size());
    }
    // VmHWM is the peak of the whole process, not of this loop alone; nothing here resets it
    // first.
    state.counters["peak MB"] = ProcessMemory::statusMiB("VmHWM:");
}
BENCHMARK(BM_LotofacilA4ToPdfPrinter)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PreviewWidget500Pages(benchmark::State &state)
{
    PlayslipLayout layout(LayoutId::LotofacilA4);
    PrintTable table(9, true);
    // At nine bets a record, 4500 bets give 500 records.
    table.fill(4500, [](int i) { return bets().at(i); });
    layout.setRecords(&table);
    layout.setOptions(options());
    const ReportDocument doc = layout.prepare();
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewWidget preview(&printer);
        // The preview gets its pages by emitting this signal, so the handler must be connected
        // before updatePreview. It holds the document by reference, which outlives the widget.
        QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&doc](QPrinter *p) { ReportRender::paint(*p, doc); });
        preview.resize(1000, 800);
        preview.updatePreview();
        benchmark::DoNotOptimize(preview.pageCount());
        state.counters["pages"] = preview.pageCount();
    }
}
BENCHMARK(BM_PreviewWidget500Pages)->Unit(benchmark::kMillisecond)->Iterations(1);

// Lotofácil playslips (3 bets a page) for 10,000 and 100,000 bets, laid out page by page
// from a frozen copy and written to PDF, then opened in the preview at the last page. The
// peak counts from the memory in use once the bets are in their table.
void BM_LongRunPeakMemory(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QStringList source = lotofacilBets(count);
    PlayslipLayout layout(LayoutId::LotofacilSlip);
    PrintTable table(layout.spec().betsPerRecord, layout.spec().extraJogoField);
    table.fill(count, [&source](int i) { return source.at(i); });
    layout.setRecords(&table);
    layout.setOptions(options());
    QTemporaryDir dir;
    double before = 0;
    double pdfPeak = 0;
    double previewPeak = 0;
    int pages = 0;
    for (auto _ : state) {
        // Read after the bets and the table exist, so both are part of the starting figure.
        before = ProcessMemory::statusMiB("VmRSS:");
        // Brings the peak down to the present use; otherwise an earlier, larger peak would hide
        // that of the PDF.
        ProcessMemory::resetPeak();
        const ReportDocument doc = Report::prepareOnDemand(layout.frozenCopy(table));
        ReportRender::writePdf(doc, dir.filePath(QStringLiteral("run.pdf")));
        pdfPeak = ProcessMemory::statusMiB("VmHWM:");
        pages = doc.pageCount();
        // Reset again so that the preview gets its own peak and not that of the PDF.
        ProcessMemory::resetPeak();
        {
            ReportPreview::PreviewWindow window(doc, QStringLiteral("Impressão"), QString());
            window.resize(1300, 700);
            window.show();
            // Pages count from zero here, so the last one is pages - 1.
            window.showPage(pages - 1);
            // Lets the pending show and paint events run before the window is destroyed.
            QCoreApplication::processEvents();
        }
        // The window is gone by now, but the high-water mark still holds what it used.
        previewPeak = ProcessMemory::statusMiB("VmHWM:");
    }
    state.counters["pages"] = pages;
    state.counters["MB before"] = before;
    state.counters["PDF peak MB"] = pdfPeak;
    state.counters["preview peak MB"] = previewPeak;
    state.counters["PDF MB"] = double(QFileInfo(dir.filePath(QStringLiteral("run.pdf"))).size()) / (1024.0 * 1024.0);
    std::printf("%d bets, %d pages: in use before %.0f MB, peak writing the PDF %.0f MB, peak in the preview %.0f MB\n",
                count, pages, before, pdfPeak, previewPeak);
}
BENCHMARK(BM_LongRunPeakMemory)->Arg(10000)->Arg(100000)->Unit(benchmark::kSecond)->Iterations(1);

// The ratios to the literal ways, once the benchmarks are over.
void ratios()
{
    // The ratio of the literal painter to ours.
    for (LayoutId id : {LayoutId::LotofacilA4, LayoutId::LotofacilSlip}) {
        int pages = 0;
        // Both runs use the same bets and options, so only the painter differs. Above 1, the
        // printed ratio is how many times longer the literal painter took.
        const double ours = pageModelSeconds(id, false, &pages);
        const double literal = pageModelSeconds(id, true, &pages);
        std::printf("%s, %d pages: %.3f s, literal painter %.3f s, ratio %.1f\n",
                    qPrintable(Layouts::className(id)), pages, ours, literal, literal / ours);
    }
    QTemporaryDir dir;
    // Loaded once, outside both clocks, so the two ways insert the same lines in the same order.
    const BetListTools::Loaded loaded = BetListTools::load(betFile(dir), BetListTools::LoadRule::Normalise);
    const double merged = sortedLoadSeconds(loaded.lines, false);
    const double oneByOne = sortedLoadSeconds(loaded.lines, true);
    std::printf("100,000 lines into a sorted list: merged %.3f s, one at a time %.3f s, ratio %.1f\n", merged, oneByOne,
                oneByOne / merged);
}

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<GuardedApplication>(argc, argv, ratios, [] { ProgramLook::put(ProgramLook::Program::Palvexo); });
}
