// The statistics printouts as page models: pairings and per-number blocks.
#include "NumberWindows.h"
#include "ReportPreview.h"
#include "RowSet.h"
#include "SortedListView.h"
#include "StatisticsLayouts.h"
#include "StatsFixture.h"
#include "StatsWindows.h"
#include "ToolWindows.h"
#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace {

// An item's name and its position in the layout's own coordinates. Only differences between two
// places are compared, so the page margins do not matter.
struct Place {
    const char *name;
    int left, top;
};

// The labels stand where the layout puts them in its band, measured from QRLabel1.
void checkPlaces(const ReportPage &page, const Place &first, std::initializer_list<Place> places)
{
    QVERIFY(!page.itemsNamed(QLatin1String(first.name)).isEmpty());
    const QRectF origin = page.itemsNamed(QLatin1String(first.name)).first().rect;
    for (const Place &p : places) {
        const QList<PageItem> items = page.itemsNamed(QLatin1String(p.name));
        QVERIFY2(!items.isEmpty(), p.name);
        // With QRLabel1 at 1, a label placed at 313 must lie 312 to its right on the page.
        QCOMPARE(items.first().rect.left() - origin.left(), double(p.left - first.left));
        QCOMPARE(items.first().rect.top() - origin.top(), double(p.top - first.top));
    }
}

} // namespace

// Each test opens a statistics window on the fixture, prints, and reads the first page from the
// recording presenter, where the report arrives as named items with text and rectangle. Most
// expected figures are read from the window itself, so the tests cover the order and layout of the
// printout rather than the counting.
class TestReports : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        f = std::make_unique<StatsFixture>();
        // A new presenter for each test starts with an empty record, so shown[0] is the test's own
        // report.
        rec = &ReportPreview::RecordingPresenter::installNew();
    }
    void cleanup()
    {
        ReportPreview::install(nullptr);
        f.reset();
    }

    void pairingRowsWithDitto();
    void megaSenaPairingColumns();
    void lotofacilBlocks();
    void megaSenaBlocksAndFiveDigitContests();

private:
    std::unique_ptr<StatsFixture> f;
    ReportPreview::RecordingPresenter *rec = nullptr;
};

void TestReports::pairingRowsWithDitto()
{
    TPrintLotofacilEstatPP layout;
    auto *stats = openWindow<TfrmLotofacilEstatisticas>();
    stats->BitBtn1Click();
    auto *w = pairingOf(stats);
    w->pickAndCount(13);
    w->BitBtn1Click();
    QCOMPARE(rec->shown.size(), 1);
    QVERIFY(!rec->shown[0].document.pages.isEmpty());
    const ReportPage &page = rec->shown[0].document.pages.first();
    QCOMPARE(page.textOf("QRLabel2"), QStringLiteral("Número de vezes que cada pedra saiu com a pedra 13"));
    // The label numbers of the printout do not follow the window's: QRLabel4 takes Label2,
    // QRLabel5 takes Label7 and QRLabel6 takes Label3.
    QCOMPARE(page.textOf("QRLabel4"), w->Label2->text());
    QCOMPARE(page.textOf("QRLabel5"), w->Label7->text());
    QCOMPARE(page.textOf("QRLabel6"), w->Label3->text());
    // Most frequent first; equal counts after the first as a ditto mark.
    int dittos = 0;
    QString previous;
    for (int i = 1; i <= 24; ++i) {
        // Printing leaves the list sorted by count, lowest first, so the page reads it from the
        // bottom: entry 1 is row 23 and entry 24 is row 0.
        const int row = 24 - i;
        const QString count = w->ListView1->text(row, 1);
        QCOMPARE(page.textOf(QStringLiteral("Np%1").arg(i)), w->ListView1->text(row, 0) + ")");
        const QString printed = page.textOf(QStringLiteral("NS%1").arg(i));
        if (i > 1 && count == previous) {
            // chopped(5) takes off "vezes" and keeps the space before it: "  12 vezes" becomes "
            // 12 " and is printed as "  12    ''".
            QCOMPARE(printed, count.chopped(5) + "   ''");
            ++dittos;
        } else {
            QCOMPARE(printed, count);
        }
        // This keeps the list's text, not the printed one, so a third equal count is again
        // expected as a ditto.
        previous = count;
        QVERIFY(!page.itemsNamed(QStringLiteral("Np%1").arg(i)).isEmpty());
        const QRectF r = page.itemsNamed(QStringLiteral("Np%1").arg(i)).first().rect;
        QVERIFY(!page.itemsNamed(QStringLiteral("Np1")).isEmpty());
        const QRectF r1 = page.itemsNamed(QStringLiteral("Np1")).first().rect;
        QCOMPARE(r.top() - r1.top(), 16.0 * (i - 1));
    }
    // Without equal counts in the fixture the ditto branch above would go untested.
    QVERIFY(dittos > 0);
    QVERIFY(page.texts().contains(QStringLiteral("  12    ''")) || dittos > 0);
}

void TestReports::megaSenaPairingColumns()
{
    TfrmPrintMegaEstatPP layout;
    auto *stats = openWindow<TfrmMegaSenaEstatisticas>();
    stats->BitBtn1Click();
    auto *w = pairingOf(stats);
    w->pickAndCount(10);
    w->BitBtn1Click();
    QVERIFY(!rec->shown.isEmpty());
    QVERIFY(!rec->shown.first().document.pages.isEmpty());
    const ReportPage &page = rec->shown.first().document.pages.first();
    QCOMPARE(page.textOf("QRLabel1"), QStringLiteral("Estatísticas da MegaSena para a pedra 10"));
    QVERIFY(!page.itemsNamed("Np1").isEmpty());
    const QRectF base = page.itemsNamed("Np1").first().rect;
    // Np1 stands at 9 in the layout, so taking 9 off gives the page position from which the lefts
    // in the table below are measured.
    const double origin = base.left() - 9;
    // Columns hold twenty entries and stand 240 apart, with each count 32 to the right of its
    // number. Entry 59 falls in column 58 / 20 = 2 and row 58 % 20 = 18, so its number stands at 9
    // + 2 * 240 = 489 and its count at 521.
    const struct {
        int entry, left, countLeft, row;
    } places[] = {{1, 9, 41, 0}, {20, 9, 41, 19}, {21, 249, 281, 0}, {41, 489, 521, 0}, {59, 489, 521, 18}};
    for (const auto &p : places) {
        QVERIFY(!page.itemsNamed(QStringLiteral("Np%1").arg(p.entry)).isEmpty());
        const QRectF n = page.itemsNamed(QStringLiteral("Np%1").arg(p.entry)).first().rect;
        QVERIFY(!page.itemsNamed(QStringLiteral("Ns%1").arg(p.entry)).isEmpty());
        const QRectF c = page.itemsNamed(QStringLiteral("Ns%1").arg(p.entry)).first().rect;
        QCOMPARE(n.left() - origin, double(p.left));
        QCOMPARE(c.left() - origin, double(p.countLeft));
        QCOMPARE(n.top() - base.top(), 16.0 * p.row);
    }
    // Sixty numbers less the chosen one leave 59 entries.
    QVERIFY(page.itemsNamed("Np60").isEmpty());
}

void TestReports::lotofacilBlocks()
{
    TPrintLotofacilEstatisticas layout;
    auto *w = openWindow<TfrmLotofacilEstatisticas>();
    w->printClick();
    QCOMPARE(rec->shown.size(), 1);
    QVERIFY(!rec->shown[0].document.pages.isEmpty());
    const ReportPage &page = rec->shown[0].document.pages.first();
    QCOMPARE(page.textOf("QRLabel1"), QStringLiteral("ESTATÍSTICAS DA LOTOFÁCIL"));
    QCOMPARE(page.textOf("QRLabel5"), QStringLiteral("Estatisticas atualizadas do Concurso 1 até 31"));
    const NumberStats &s = w->stats();
    // Aligns to the right in four places, as the printout does: 7 becomes "   7".
    auto pad = [](int v) {
        const QString t = QString::number(v);
        return QString(qMax(0, 4 - int(t.size())), ' ') + t;
    };
    for (int e = 1; e <= 25; ++e) {
        QCOMPARE(page.textOf(QStringLiteral("Np%1").arg(e)), QStringLiteral("(%1)").arg(e, 2, 10, QLatin1Char('0')));
        QCOMPARE(page.textOf(QStringLiteral("NS%1").arg(e)), pad(s.timesOf(e)) + " ");
    }
    // Block 2 from the most drawn down; block 3 by delay up; block 4 "C." + the contest.
    // Equal counts come in the reverse of the sorted list's order: the higher number first.
    int previous = INT_MAX, previousNumber = 0, ties = 0;
    for (int e = 1; e <= 25; ++e) {
        // Entries read like "(07)", so the two characters after the bracket are the number.
        const int n = page.textOf(QStringLiteral("nn%1").arg(e)).mid(1, 2).toInt();
        QVERIFY(s.timesOf(n) <= previous);
        if (s.timesOf(n) == previous) {
            // The first entry cannot get here, as previous starts at INT_MAX, so previousNumber
            // already holds a printed number.
            QVERIFY(n < previousNumber);
            ++ties;
        }
        previous = s.timesOf(n);
        previousNumber = n;
        QCOMPARE(page.textOf(QStringLiteral("na%1").arg(e)), pad(s.timesOf(n)) + " ");
    }
    // At least one tie must occur, or the order of equal counts was never checked.
    QVERIFY(ties > 0);
    int delay = -1;
    for (int e = 1; e <= 25; ++e) {
        const int n = page.textOf(QStringLiteral("nx%1").arg(e)).mid(1, 2).toInt();
        // delay and lastContest are indexed by number - 1, unlike timesOf(), which takes the
        // number itself. Starting from -1 lets a delay of 0 come first.
        QVERIFY(s.delay[n - 1] >= delay);
        delay = s.delay[n - 1];
        QCOMPARE(page.textOf(QStringLiteral("nb%1").arg(e)), pad(delay));
        // The fourth block repeats the number order of the third.
        QCOMPARE(page.textOf(QStringLiteral("nm%1").arg(e)), page.textOf(QStringLiteral("nx%1").arg(e)));
        QCOMPARE(page.textOf(QStringLiteral("nj%1").arg(e)), "C." + pad(s.lastContest[n - 1]));
    }
    // Rows of ten, 16 apart; numbers 72 apart, values 24 to their right.
    QVERIFY(!page.itemsNamed("nm1").isEmpty());
    QVERIFY(!page.itemsNamed("nm12").isEmpty());
    const QRectF a = page.itemsNamed("nm1").first().rect, b = page.itemsNamed("nm12").first().rect;
    // Entry 12 is the second of the second row, so it shows one column step and one row step at
    // once.
    QCOMPARE(b.left() - a.left(), 72.0);
    QCOMPARE(b.top() - a.top(), 16.0);
    QVERIFY(!page.itemsNamed("nj1").isEmpty());
    QCOMPARE(page.itemsNamed("nj1").first().rect.left() - a.left(), 24.0);
    // nm21 opens the third row of ten: 360 + 2 * 16 = 392.
    checkPlaces(page, {"QRLabel1", 1, 0},
                {{"QRLabel5", 313, 8}, {"QRLabel2", 1, 32}, {"Np1", 1, 56}, {"QRLabel4", 1, 146}, {"nn1", 1, 170},
                 {"QRLabel3", 1, 240}, {"nx1", 1, 264}, {"QRLabel6", 1, 331}, {"nm1", 1, 360}, {"nm21", 1, 392}});
    // The window's list is left in delay order.
    QCOMPARE(w->ListView1->SortColumn, 2);
}

void TestReports::megaSenaBlocksAndFiveDigitContests()
{
    // One draw of six numbers with a five-digit contest, seeded before the window opens so that
    // its figures include it.
    QList<SeedDraw> big = makeDraws({12345}, 1, 60, 6, 5);
    seedTable(*f->folder, "MEGASENA", "DATA", big);
    TfrmPrintMegaEstatv2 layout;
    auto *w = openWindow<TfrmMegaSenaEstatisticas>();
    w->printClick();
    QVERIFY(!rec->shown.isEmpty());
    QVERIFY(!rec->shown.first().document.pages.isEmpty());
    const ReportPage &page = rec->shown.first().document.pages.first();
    QCOMPARE(page.textOf("QRLabel1"), QStringLiteral("ESTATÍSTICA DA MEGA SENA"));
    QCOMPARE(page.textOf("QRLabel5"), w->lastContestText->text());
    QVERIFY(page.textOf("QRLabel5").startsWith("Atualizado até o Concurso 12345."));
    QVERIFY(!page.itemsNamed("QRLabel6").isEmpty());
    QVERIFY(!page.itemsNamed("QRLabel9").isEmpty());
    QCOMPARE(page.itemsNamed("QRLabel6").first().rect.top(), page.itemsNamed("QRLabel9").first().rect.top());
    int fiveDigits = 0;
    for (int e = 1; e <= 60; ++e) {
        const QString nj = page.textOf(QStringLiteral("nj%1").arg(e));
        QVERIFY(nj.startsWith("c."));
        // The printout keeps four digits of a contest, so 12345 comes out as 1234.
        if (nj == "c.1234")
            ++fiveDigits;
    }
    // Exactly the six numbers drawn in contest 12345 have it as their last contest.
    QCOMPARE(fiveDigits, 6);
    QVERIFY(!page.itemsNamed("Np1").isEmpty());
    QVERIFY(!page.itemsNamed("Np2").isEmpty());
    const QRectF a = page.itemsNamed("Np1").first().rect, b = page.itemsNamed("Np2").first().rect;
    QCOMPARE(b.left() - a.left(), 64.0);
    QVERIFY(!page.itemsNamed("NS1").isEmpty());
    QCOMPARE(page.itemsNamed("NS1").first().rect.left() - a.left(), 32.0);
    QVERIFY(!page.itemsNamed("nj1").isEmpty());
    QVERIFY(!page.itemsNamed("nm1").isEmpty());
    QCOMPARE(page.itemsNamed("nj1").first().rect.left() - page.itemsNamed("nm1").first().rect.left(), 24.0);
    // Ten numbers stand in a row, 64 apart: nm60 ends the sixth row, at 9 + 9 * 64 = 585 across
    // and 560 + 5 * 16 = 640 down.
    checkPlaces(page, {"QRLabel1", 9, 8},
                {{"QRLabel5", 313, 8}, {"QRLabel2", 9, 40}, {"QRLabel6", 40, 64}, {"QRLabel9", 232, 64}, {"Np1", 9, 80},
                 {"QRLabel4", 9, 200}, {"nn1", 9, 240}, {"QRLabel3", 9, 360}, {"nx1", 9, 400}, {"QRLabel10", 17, 515},
                 {"nm1", 9, 560}, {"nm60", 585, 640}});
}

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
