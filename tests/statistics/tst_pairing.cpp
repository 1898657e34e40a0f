// The pairing windows of Lotofácil, Mega-Sena and Lotomania, opened by their
// statistics windows, on a fixture database with contest 17 missing.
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
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

namespace {

// The expected figures for one chosen number. together counts the draws that held both numbers,
// with no entry for a pair that never met; since counts the draws after the last hit.
struct Pairs {
    QMap<int, int> together;
    int times = 0, since = 0, last = 0;
};

// Draws must come in rising contest order, because each hit overwrites last and since, so the
// final hit stands. Both range ends are inside. since runs to the end of the whole list even when
// a range is given: with 30 draws and the last hit at index 27 it is 30 - 1 - 27 = 2.
Pairs naive(const QList<SeedDraw> &draws, int chosen, int from = INT_MIN, int to = INT_MAX)
{
    Pairs p;
    const int n = int(draws.size());
    for (int i = 0; i < n; ++i) {
        const SeedDraw &d = draws[i];
        if (d.contest < from || d.contest > to)
            continue;
        bool hit = false;
        for (const QVariant &b : d.balls)
            hit = hit || b.toInt() == chosen;
        if (!hit)
            continue;
        ++p.times;
        p.last = d.contest;
        p.since = n - 1 - i;
        for (const QVariant &b : d.balls)
            if (b.toInt() != chosen)
                ++p.together[b.toInt()];
    }
    return p;
}

// Expects rising number order without the chosen number, hence last - first rows: 1 to 25 gives
// 24, and 0 to 99 gives 99. A failed QCOMPARE leaves only this helper, and the caller goes on with
// its next line.
void checkList(PairingWindow *w, const Pairs &p, int first, int last, int chosen)
{
    QCOMPARE(w->ListView1->rowCount(), last - first);
    int row = 0;
    for (int n = first; n <= last; ++n) {
        if (n == chosen)
            continue;
        // value() gives 0 for a pair that never met, so its row must still read "   0 vezes".
        // Counts are padded on the left to four places: 12 becomes "  12 vezes".
        const QString count = QString::number(p.together.value(n));
        QCOMPARE(w->ListView1->rowTexts(row),
                 QStringList({QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')),
                              QString(qMax(0, 4 - int(count.size())), ' ') + count + " vezes"}));
        ++row;
    }
}

} // namespace

class TestPairing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so every case starts on a
    // fixture of its own.
    void init() { f = std::make_unique<StatsFixture>(); }
    void cleanup() { f.reset(); }

    void countsMatchANaiveCount_data();
    void countsMatchANaiveCount();
    void doubleClickOpensWithTheNumber();
    void rangeCountAcrossTheGap();
    void clearAndNoPick();
    void printAfterClearCountsAgain();
    void placementAndFreeingWithTheOwner();

private:
    std::unique_ptr<StatsFixture> f;
};

void TestPairing::countsMatchANaiveCount_data()
{
    // game picks the window, the draw list and the number range in the test below. The rows take
    // in both ends of Lotofácil's range and Lotomania's 0, which must count as a picked number and
    // not as an empty choice.
    QTest::addColumn<int>("game");
    QTest::addColumn<int>("chosen");
    QTest::newRow("Lotofácil 25") << 0 << 25;
    QTest::newRow("Lotofácil 1") << 0 << 1;
    QTest::newRow("Mega-Sena 40") << 1 << 40;
    QTest::newRow("Lotomania 00") << 2 << 0;
    QTest::newRow("Lotomania 57") << 2 << 57;
}

void TestPairing::countsMatchANaiveCount()
{
    QFETCH(int, game);
    QFETCH(int, chosen);
    NumberStatisticsWindow *stats = nullptr;
    if (game == 0)
        stats = openWindow<TfrmLotofacilEstatisticas>();
    else if (game == 1)
        stats = openWindow<TfrmMegaSenaEstatisticas>();
    else
        stats = openWindow<TfrmLotomaniaEstatisticas>();
    const QList<SeedDraw> &draws = game == 0 ? f->lotofacil : game == 1 ? f->megaSena : f->lotomania;
    const int first = game == 2 ? 0 : 1, last = game == 0 ? 25 : game == 1 ? 60 : 99;
    stats->BitBtn1Click();
    auto *w = pairingOf(stats);
    QVERIFY(w);
    QCOMPARE(w->ComboBox1->currentIndex(), -1);
    QCOMPARE(w->Label1->text(), QStringLiteral("Inativo"));
    w->pickAndCount(chosen);
    const Pairs p = naive(draws, chosen);
    checkList(w, p, first, last, chosen);
    // The labels give the number without padding, so Lotomania's 00 reads "A pedra 0", while the
    // list rows show two digits.
    const QString x = QString::number(chosen);
    QCOMPARE(w->Label1->text(), "A pedra " + x + " já saiu " + QString::number(p.times) + " vezes.");
    QCOMPARE(w->Label2->text(), "A pedra " + x + " não sai a " + QString::number(p.since) + " concursos.");
    QCOMPARE(w->Label3->text(), "O último concurso que saiu a pedra " + x + " foi o " + QString::number(p.last));
    QVERIFY(w->Label7->text().startsWith(QStringLiteral("Atualizado até o Concurso 31. Sorteado em: ")));
    QCOMPARE(w->ListView1->SortColumn, 0);
    if (game == 2) {
        QCOMPARE(w->ListView1->topLevelItem(1)->background(0).color(), QColor(0, 255, 255));
        // Lotomania's window has no BitBtn1, the button that prints in the Lotofácil window, so
        // the pointer must be null.
        QVERIFY(!w->BitBtn1);
    }
}

void TestPairing::doubleClickOpensWithTheNumber()
{
    auto *stats = openWindow<TfrmLotofacilEstatisticas>();
    // No row selected: nothing opens.
    stats->ListView1->clearSelection();
    stats->ListView1DblClick();
    QVERIFY(!pairingOf(stats));
    stats->ListView1->selectRow(24);
    stats->ListView1DblClick();
    auto *w = pairingOf(stats);
    QVERIFY(w);
    QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("25"));
    checkList(w, naive(f->lotofacil, 25), 1, 25, 25);
    // The shared cursor ends on the last record.
    QCOMPARE(f->dm->ADOTabLotom15Pedras->recNo(), f->dm->ADOTabLotom15Pedras->recordCount() - 1);
    // A sorted list: by count, lowest first.
    w->ListView1->sortBy(1);
    // The texts compare as strings, which agrees with the order of the counts only through the
    // padding: "   9 vezes" sorts before "  12 vezes", while a bare "9" would sort after "12".
    for (int r = 1; r < w->ListView1->rowCount(); ++r)
        QVERIFY(w->ListView1->text(r - 1, 1) <= w->ListView1->text(r, 1));
    // Another double click reuses the window.
    stats->ListView1->selectRow(4);
    stats->ListView1DblClick();
    QCOMPARE(f->main->findChildren<PairingWindow *>().size(), 1);
    QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("5"));
}

void TestPairing::rangeCountAcrossTheGap()
{
    auto *stats = openWindow<TfrmLotofacilEstatisticas>();
    stats->BitBtn1Click();
    auto *w = pairingOf(stats);
    // Contests 1 to 31 without 17 make 30 entries.
    QCOMPARE(w->ComboBox2->count(), 30);
    QCOMPARE(w->ComboBox2->currentText(), QStringLiteral("1"));
    QCOMPARE(w->ComboBox3->currentText(), QStringLiteral("1"));
    w->pickAndCount(9);
    // The first entries: refused.
    f->dialogs->clear();
    // Initial and final are both 1 here, and the final contest has to be the greater one.
    w->SpeedButton1Click();
    QCOMPARE(f->dialogs->texts(), QStringList{"escolha um concurso no Inicial e um maior no Final"});
    w->ComboBox3->setEditText("abc");
    f->dialogs->clear();
    w->SpeedButton1Click();
    QCOMPARE(f->dialogs->texts(), QStringList{"escolha um concurso no Inicial e um maior no Final"});
    // Contests 15 to 20 across the missing 17.
    w->ComboBox2->setEditText("15");
    w->ComboBox3->setEditText("20");
    f->dialogs->clear();
    w->SpeedButton1Click();
    QVERIFY(f->dialogs->shown().isEmpty());
    // Both ends are inside, so the draws counted are 15, 16, 18, 19 and 20.
    const Pairs p = naive(f->lotofacil, 9, 15, 20);
    checkList(w, p, 1, 25, 9);
    QCOMPARE(w->Label3->text(), "O último concurso que saiu a pedra 9 foi o " + QString::number(p.last));
    // The count stops on the first record past the range, so the cursor stands on contest 21.
    QCOMPARE(f->dm->ADOTabLotom15Pedras->value("CONCURSO").toInt(), 21);
}

void TestPairing::clearAndNoPick()
{
    auto *stats = openWindow<TfrmLotofacilEstatisticas>();
    stats->BitBtn1Click();
    auto *w = pairingOf(stats);
    auto &rec = ReportPreview::RecordingPresenter::installNew();
    // Nothing picked: the range count gives the conversion box, labels as they were.
    w->ComboBox3->setCurrentIndex(3);
    f->dialogs->clear();
    // The final contest now lies above the initial one, so the range passes and it is the empty
    // pick that fails to convert to a number.
    w->SpeedButton1Click();
    QCOMPARE(f->dialogs->texts(), QStringList{"'' não é um valor inteiro válido"});
    QCOMPARE(w->Label1->text(), QStringLiteral("Inativo"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    w->BitBtn1Click();   // no number: nothing
    QVERIFY(rec.shown.isEmpty());
    w->pickAndCount(3);
    w->BitBtn2Click();
    QCOMPARE(w->Label1->text(), QStringLiteral("Inativo"));
    QVERIFY(w->Label2->text().isEmpty() && w->Label3->text().isEmpty());
    QCOMPARE(w->ListView1->rowCount(), 0);
    // Clearing empties the labels and the list but keeps the pick, so a later print can count
    // again.
    QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("3"));
    ReportPreview::install(nullptr);
}

void TestPairing::printAfterClearCountsAgain()
{
    TPrintLotofacilEstatPP layout;
    auto &rec = ReportPreview::RecordingPresenter::installNew();
    auto *stats = openWindow<TfrmLotofacilEstatisticas>();
    stats->ListView1->selectRow(6);
    stats->ListView1DblClick();
    auto *w = pairingOf(stats);
    w->BitBtn2Click();
    // The list is empty at this point, so the print has to count again for the pick that stayed,
    // number 7 from row 6. The 24 rows and the sort by column 1 show that it did.
    w->BitBtn1Click();
    QCOMPARE(rec.shown.size(), 1);
    QCOMPARE(w->ListView1->rowCount(), 24);
    QCOMPARE(w->ListView1->SortColumn, 1);
    QVERIFY(!rec.shown[0].document.pages.isEmpty());
    const ReportPage &page = rec.shown[0].document.pages.first();
    QCOMPARE(page.textOf("QRLabel1"), QStringLiteral("Estatísticas da Lotofácil para a pedra 7"));
    QCOMPARE(page.textOf("QRLabel3"), w->Label1->text());
    ReportPreview::install(nullptr);
}

void TestPairing::placementAndFreeingWithTheOwner()
{
    auto *stats = openWindow<TfrmMegaSenaEstatisticas>();
    stats->BitBtn1Click();
    QPointer<PairingWindow> w = pairingOf(stats);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("ESTATISTICAS DA MEGA SENA POR PEDRA"));
    QWidget *frame = ToolWindows::frameOf(w);
    QVERIFY(qobject_cast<QMdiSubWindow *>(frame));
    QVERIFY(frame->pos() != QPoint(0, 0));
    // Brought forward again where it stands.
    frame->move(40, 50);
    stats->BitBtn1Click();
    QCOMPARE(frame->pos(), QPoint(40, 50));
    // Mega-Sena's status line from its query's last row, without moving it.
    f->dm->ADOTabMega6P->first();
    // recNo() counts from 0, so the cursor must still stand on the first record although the label
    // names the last contest.
    w->FormShow();
    QCOMPARE(f->dm->ADOTabMega6P->recNo(), 0);
    QVERIFY(w->Label7->text().startsWith("Atualizado até o Concurso 31."));
    // The pairing window must go with the statistics window that opened it, and its panel button
    // must go out of sight too.
    ToolWindows::frameOf(stats)->close();
    StatsFixture::settle();
    QVERIFY(w.isNull());
    QVERIFY(!f->panelButton("fsb_estat1pedra_sena")->isVisible());
}

QTEST_MAIN(TestPairing)
#include "tst_pairing.moc"
