// Per-number statistics at a real Lotomania history (2,700 contests of 20 balls): the
// full run and one pairing count as the windows do them (rows read by index), beside a
// record-by-record walk of the shared cursor with an after-scroll per move, on the same
// rows; the four printouts' page models; a chart with depth painted at 800 x 400.
#include "BenchMain.h"
#include "GuardedApplication.h"
#include "ProgramLook.h"
#include "NumberCounts.h"
#include "RowSet.h"
#include "StatBarChart.h"
#include "StatisticsLayouts.h"
#include <QApplication>
#include <QDate>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <array>

namespace {

// A draw set filled in memory, as the main data module holds one once it is open.
class MemoryDraws : public RowSet {
public:
    // Needs no database: the connection function returns an empty handle, the query text is empty,
    // and the constructor fills the fields and rows directly.
    MemoryDraws(int contests, int balls, int first, int last)
        : RowSet(QStringLiteral("draws"), [] { return QSqlDatabase(); }, QString())
    {
        m_fields << QStringLiteral("CONCURSO") << QStringLiteral("DATA_SORTEIO");
        for (int b = 1; b <= balls; ++b)
            m_fields << QStringLiteral("BOLA%1").arg(b);
        quint32 x = 12345;
        for (int c = 1; c <= contests; ++c) {
            // Values stand in the order of m_fields: contest, date, then balls. Draws are three
            // days apart, so contest 1 falls on 4 January 2000.
            QVariantList row{c, QDate(2000, 1, 1).addDays(c * 3)};
            QList<int> pool;
            for (int n = first; n <= last; ++n)
                pool << n;
            for (int b = 0; b < balls; ++b) {
                x = x * 1103515245u + 12345u;
                // Taking the ball out of the pool keeps a draw free of repeats. With numbers from
                // 0 to 99 the first step gives 13884438, modulo 100 is 38, so the first ball is
                // 38.
                row << pool.takeAt(int((x >> 8) % quint32(pool.size())));
            }
            m_rows << row;
        }
    }
};

const DrawFields &maniaFields()
{
    static const DrawFields f = [] {
        // The field names must match those MemoryDraws creates, since the cursor walks look values
        // up by them.
        DrawFields f{0, 99, QStringLiteral("CONCURSO"), QStringLiteral("DATA_SORTEIO"), {}};
        for (int b = 1; b <= 20; ++b)
            f.ballFields << QStringLiteral("BOLA%1").arg(b);
        return f;
    }();
    return f;
}

MemoryDraws &mania()
{
    // One set serves every counting benchmark, so the index and cursor versions work on the same
    // rows.
    static KeptForRun<MemoryDraws> d;
    return d.get(2700, 20, 0, 99);
}

// The cursor walk: first, then per record every ball looked up by name on the
// current row, next, and an after-scroll handler copying the row's balls.
struct Walk {
    std::array<int, 20> afterScroll{};
    QMetaObject::Connection connection;
    explicit Walk(RowSet &set)
    {
        // The handler keeps the address of this Walk and runs on each scroll, adding twenty more
        // lookups by name to every move.
        connection = QObject::connect(&set, &RowSet::afterScroll, [this, &set] {
            for (int b = 0; b < 20; ++b)
                afterScroll[b] = set.value(maniaFields().ballFields[b]).toInt();
        });
    }
    // The draw set outlives the Walk, so without this a later scroll would write into a destroyed
    // object.
    ~Walk() { QObject::disconnect(connection); }
};

void BM_FullRun_ByIndex(benchmark::State &state)
{
    for (auto _ : state) {
        NumberStats s = NumberCounts::count(mania(), maniaFields());
        benchmark::DoNotOptimize(s.times.data());
    }
}

void BM_FullRun_CursorWalk(benchmark::State &state)
{
    MemoryDraws &set = mania();
    Walk walk(set);
    for (auto _ : state) {
        // A hundred places, one for each number from 0 to 99, so the ball itself is the index.
        QList<int> times(100, 0), last(100, 0);
        QList<QDate> dates(100);
        // The pass before left the cursor at the end, so each pass has to go back to the first
        // row.
        set.first();
        const int n = set.recordCount();
        for (int r = 0; r < n; ++r) {
            for (const QString &b : maniaFields().ballFields) {
                const int v = set.value(b).toInt();
                ++times[v];
                // Overwritten at every appearance. The rows run in ascending contest order, so
                // what remains is the latest contest with that number.
                last[v] = set.value(QStringLiteral("CONCURSO")).toInt();
                dates[v] = set.value(QStringLiteral("DATA_SORTEIO")).toDate();
            }
            set.next();
        }
        benchmark::DoNotOptimize(times.data());
    }
}

void BM_Pairing_ByIndex(benchmark::State &state)
{
    for (auto _ : state) {
        PairingStats p = NumberCounts::pairing(mania(), maniaFields(), 57);
        benchmark::DoNotOptimize(p.together.data());
    }
}

void BM_Pairing_CursorWalk(benchmark::State &state)
{
    MemoryDraws &set = mania();
    Walk walk(set);
    for (auto _ : state) {
        QList<int> together(100, 0);
        int times = 0, last = 0;
        set.first();
        const int n = set.recordCount();
        for (int p = 1; p <= n; ++p) {
            bool found = false;
            // Stops at the first match, which is enough because a draw holds a number once at
            // most.
            for (const QString &b : maniaFields().ballFields)
                if (set.value(b).toInt() == 57) {
                    found = true;
                    break;
                }
            if (found) {
                ++times;
                last = set.value(QStringLiteral("CONCURSO")).toInt();
                for (const QString &b : maniaFields().ballFields) {
                    const int v = set.value(b).toInt();
                    // Leaves out 57 itself, so each draw that has it adds one to nineteen other
                    // numbers.
                    if (v != 57)
                        ++together[v];
                }
            }
            set.next();
        }
        benchmark::DoNotOptimize(together.data());
        // Using both results keeps the compiler from dropping the work that produced them.
        benchmark::DoNotOptimize(times + last);
    }
}

template <class L>
void BM_PageModel(benchmark::State &state)
{
    L layout;
    const auto elements = layout.QuickRep1->bands();
    // Labels without a caption get a sample text, so that the layout has something to place in
    // each of them. This is done once, before the timing starts.
    for (ReportBand *band : elements)
        for (ReportElement *e : band->elements())
            if (auto *l = qobject_cast<ReportLabel *>(e); l && l->caption().isEmpty())
                l->setCaption(QStringLiteral("  12 vezes"));
    for (auto _ : state) {
        ReportDocument doc = layout.QuickRep1->prepare();
        benchmark::DoNotOptimize(doc.pages.size());
    }
}

void BM_DepthChart800x400(benchmark::State &state)
{
    StatChartData d;
    d.title = QStringLiteral("As 10 pedras que mais foram sorteadas!");
    d.cornerLabel = QStringLiteral("P -->");
    // Ten bars rising in steps of 13, from 500 to 617, each with the colour of its place.
    for (int i = 0; i < 10; ++i)
        d.bars.append({QString::number(i), double(500 + 13 * i), StatColours::byPlace(i)});
    QImage img(800, 400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The painter is made and ended within each pass, while the image is allocated once and
        // painted over.
        QPainter p(&img);
        StatBarChart::paintDepth(p, img.rect(), d);
    }
}

} // namespace

BENCHMARK(BM_FullRun_ByIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRun_CursorWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pairing_ByIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pairing_CursorWalk)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PageModel, TPrintLotofacilEstatPP)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PageModel, TfrmPrintMegaEstatPP)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PageModel, TPrintLotofacilEstatisticas)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PageModel, TfrmPrintMegaEstatv2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DepthChart800x400)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks<GuardedApplication>(argc, argv, {}, [] { ProgramLook::put(ProgramLook::Program::Palvexo); });
}
