// The per-number statistics windows on a fixture database of about 30 contests a game
// with contest 17 missing: runs, range runs, charts, sorting, cards and the cell drag.
#include "CellDrag.h"
#include "NumberWindows.h"
#include "RowSet.h"
#include "SortedListView.h"
#include "StatBarChart.h"
#include "StatsFixture.h"
#include "StatsWindows.h"
#include "ToolWindows.h"
#include "ViewerParts.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSet>
#include <QSqlQuery>
#include <QTest>

namespace {

// Expected values by number. A number that was never drawn has no entry in date; expectedRow
// supplies the zero date for it.
struct Ref {
    QMap<int, int> times, last, delay;
    QMap<int, QDate> date;
};

// What the statistics should say, counted the plain way over the seeded draws.
Ref reference(const QList<SeedDraw> &draws, int first, int last, int from = INT_MIN, int to = INT_MAX)
{
    // n counts all draws, also those outside the from and to limits, because the delay is measured
    // against the whole history.
    Ref r;
    const int n = int(draws.size());
    // Start values for a number that never turns up: count 0, contest 0 and a delay of all n
    // draws. The loop below overwrites them when the number is found.
    for (int v = first; v <= last; ++v) {
        r.times[v] = 0;
        r.last[v] = 0;
        r.delay[v] = n;
    }
    for (int i = 0; i < n; ++i) {
        const SeedDraw &d = draws[i];
        // A contest outside the range is skipped, but its place i still counts in the delays of
        // the others.
        if (d.contest < from || d.contest > to)
            continue;
        for (const QVariant &b : d.balls) {
            // The NULL test is needed because toInt() would turn NULL into 0, which is a real
            // number in Lotomania.
            if (b.isNull() || b.toInt() < first || b.toInt() > last)
                continue;
            const int v = b.toInt();
            ++r.times[v];
            r.last[v] = d.contest;
            r.date[v] = d.date;
            // The draws have to be in ascending order, so that the latest hit is the one that
            // stays. With 30 draws, a hit at i = 29 gives delay 0 and one at i = 19 gives 10.
            // Records are counted, not contest numbers, so the missing contest adds nothing.
            r.delay[v] = n - 1 - i;
        }
    }
    return r;
}

// Pads with spaces to four characters: 7 becomes three spaces and 7. The qMax keeps the pad length
// from going negative for longer numbers, which stay whole.
QString pad4(int v)
{
    const QString t = QString::number(v);
    return QString(qMax(0, 4 - int(t.size())), ' ') + t;
}

// Builds the four texts of a list row from the reference. Number 7, drawn 18 times, begins with
// "07" and "  18 vezes".
QStringList expectedRow(const Ref &r, int v)
{
    const QDate d = r.date.value(v, QDate(1899, 12, 30));
    return {QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')), pad4(r.times[v]) + " vezes",
            pad4(r.delay[v]) + " concursos.", "Concurso " + pad4(r.last[v]) + " em: " + d.toString("dd/MM/yyyy")};
}

} // namespace

class TestNumberStats : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test gets a new database and main window, so tests may delete rows, close the
    // connection or move cursors freely.
    void init() { f = std::make_unique<StatsFixture>(); }
    void cleanup() { f.reset(); }

    void fullRunTable();
    void rangeRunAndRefusals();
    void chartsFollowTheExchangeOrder();
    void sortingAndBanding();
    void cardsFollowTheNavigator();
    void cardsShowTheContestTheNavigatorShows();
    void runsAfterTheConnectionWasReopened();
    void lotomaniaCountsZero();
    void ctrlDragMovesALotofacilCell();
    void damagedBallsAreSkipped();
    void emptyTable();
    void lotofacilTipsAndRelief();

private:
    std::unique_ptr<StatsFixture> f;
};

void TestNumberStats::fullRunTable()
{
    auto *w = openWindow<TfrmLotofacilEstatisticas>();
    QVERIFY(w);
    QVERIFY(w->ActivatedOnce);
    QCOMPARE(w->windowTitle(), QStringLiteral("LOTOFÁCIL ESTATISTICAS"));
    QCOMPARE(w->BitBtn2->text(), QStringLiteral("&Atualizar"));
    QVERIFY(w->Panel1->isHidden());
    QVERIFY(w->ProgressBar4->isHidden());
    QVERIFY(f->panelButton("fsb_estat1pedra")->isVisible());
    // The panel button is visible while the window is open and hidden once it has closed. The old
    // pointer is no longer valid then, so w is assigned again below.
    ToolWindows::frameOf(w)->close();
    StatsFixture::settle();
    QVERIFY(!f->panelButton("fsb_estat1pedra")->isVisible());
    w = openWindow<TfrmLotofacilEstatisticas>();
    const Ref r = reference(f->lotofacil, 1, 25);
    QCOMPARE(w->ListView1->rowCount(), 25);
    for (int v = 1; v <= 25; ++v)
        QCOMPARE(w->ListView1->rowTexts(v - 1), expectedRow(r, v));
    // The latest draw is used because its numbers must have delay 0, whatever the fixture drew.
    const SeedDraw &last = f->lotofacil.last();
    QCOMPARE(w->lastContestText->text(),
             QStringLiteral("Atualizado até o Concurso 31. Sorteado em: ") + last.date.toString("dd/MM/yyyy"));
    // A number of the latest contest: delay 0.
    const int latest = last.balls.first().toInt();
    QCOMPARE(w->ListView1->text(latest - 1, 2), QStringLiteral("   0 concursos."));
    // Range lists: every contest, "Inicial" on the first, "Final" on the last.
    QCOMPARE(w->ComboBox1->count(), 30);
    QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("1"));
    QCOMPARE(w->ComboBox2->currentText(), QStringLiteral("31"));
    // The shared cursor is left on the last record.
    QCOMPARE(f->dm->ADOTabLotom15Pedras->recNo(), 29);
    // After opening, the list counts as sorted by number.
    QCOMPARE(w->ListView1->SortColumn, 0);
    // The progress bar follows the record now current: 2 after the first read, up to the
    // last record, where it stays.
    QList<int> steps, current;
    // One ball column is enough here, since just the progress steps are compared and they come
    // once per record.
    const DrawFields lotofacil{1, 25, QStringLiteral("CONCURSO"), QStringLiteral("DATASORTEIO"), {QStringLiteral("BOLA1")}};
    NumberCounts::count(*f->dm->ADOTabLotom15Pedras, lotofacil, {}, [&](int p) { steps << p; });
    for (int r = 2; r <= 30; ++r)
        current << r;
    // Thirty records give thirty steps. After record 1 the current one is 2, and so on up to 30;
    // after record 30 there is nothing to move to, so 30 is reported twice.
    current << 30;
    QCOMPARE(steps, current);

    auto *m = openWindow<TfrmMegaSenaEstatisticas>();
    QCOMPARE(m->Label152->text(), QStringLiteral("Clique nos títulos das colunas para ordenar os dados em ordem crescente."));
    const Ref rm = reference(f->megaSena, 1, 60);
    // The first, a middle and the last number. The rows start at number 1, so v stands in row v -
    // 1.
    for (int v : {1, 17, 60})
        QCOMPARE(m->ListView1->rowTexts(v - 1), expectedRow(rm, v));
}

void TestNumberStats::rangeRunAndRefusals()
{
    auto *w = openWindow<TfrmLotofacilEstatisticas>();
    // The first row is kept so that a refused range can be shown to leave the list as it was.
    const QStringList before = w->ListView1->rowTexts(0);
    // I = F, F < I, and text that is no entry: the message, nothing changes.
    const struct {
        // The pair 5 and 17 looks valid, but 17 is the missing contest and so isn't in the list.
        const char *i, *f;
    } refused[] = {{"5", "5"}, {"20", "5"}, {"abc", "20"}, {"5", "17"}};
    for (const auto &c : refused) {
        w->ComboBox1->setEditText(QLatin1String(c.i));
        w->ComboBox2->setEditText(QLatin1String(c.f));
        f->dialogs->clear();
        w->rangeClick();
        QCOMPARE(f->dialogs->texts(), QStringList{"escolha um concurso no Inicial e um maior no Final"});
        QCOMPARE(w->ListView1->rowTexts(0), before);
    }
    // Across the gap: contests 15 to 20 are five records.
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText("15"));
    w->ComboBox2->setCurrentIndex(w->ComboBox2->findText("20"));
    f->dialogs->clear();
    w->rangeClick();
    QVERIFY(f->dialogs->shown().isEmpty());
    // The counts come from contests 15, 16, 18, 19 and 20, while the delays are still measured
    // from the last of all 30 records.
    const Ref r = reference(f->lotofacil, 1, 25, 15, 20);
    for (int v = 1; v <= 25; ++v)
        QCOMPARE(w->ListView1->rowTexts(v - 1), expectedRow(r, v));
    // The cursor: on the record after the last one read (contest 21, the 20th record).
    QCOMPARE(f->dm->ADOTabLotom15Pedras->value("CONCURSO").toInt(), 21);

    // Two contests leave numbers out: count 0, delay N, contest 0 on the zero date.
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText("1"));
    w->ComboBox2->setCurrentIndex(w->ComboBox2->findText("2"));
    w->rangeClick();
    const Ref two = reference(f->lotofacil, 1, 25, 1, 2);
    int absent = 0;
    for (int v = 1; v <= 25; ++v)
        if (two.times[v] == 0) {
            ++absent;
            // The number column is cut off with mid(1), since it differs from row to row. The
            // delay is 30, the size of the whole table, not 2, the size of the range.
            QCOMPARE(w->ListView1->rowTexts(v - 1).mid(1),
                     QStringList({"   0 vezes", "  30 concursos.", "Concurso    0 em: 30/12/1899"}));
        }
    // Two draws of 15 balls could cover all 25 numbers. This makes sure the loop above had
    // something to compare.
    QVERIFY(absent > 0);
}

void TestNumberStats::chartsFollowTheExchangeOrder()
{
    // Ascending by count, so 3 with its 9 comes last. The equal ones come out as 4, 2, 1; a sort
    // that keeps ties in place would give 1, 2, 4. The charts depend on this order when counts are
    // equal.
    QCOMPARE(NumberCounts::exchangeOrder({1, 2, 3, 4}, {7, 7, 9, 7}), QList<int>({4, 2, 1, 3}));
    auto *w = openWindow<TfrmLotofacilEstatisticas>();
    QList<int> numbers, counts;
    for (int v = 1; v <= 25; ++v) {
        numbers << v;
        counts << w->stats().timesOf(v);
    }
    // numbers and counts go in with matching positions, and what comes back is the numbers alone,
    // least drawn first.
    const QList<int> order = NumberCounts::exchangeOrder(numbers, counts);
    QCOMPARE(w->Chart1->title(), QStringLiteral("As 6 pedras que mais foram sorteadas!"));
    QCOMPARE(w->Chart2->title(), QStringLiteral("As 6 pedras que menos foram sorteadas!"));
    QCOMPARE(w->Chart1->cornerLabel(), QStringLiteral("Pedras->"));
    QCOMPARE(w->Chart1->data().seriesName, QStringLiteral("Desempenho"));
    QCOMPARE(w->Chart2->data().seriesName, QStringLiteral("Menos"));
    QCOMPARE(w->Chart1->view(), StatBarChart::View::Depth);
    QCOMPARE(w->Chart1->bars().size(), 6);
    QCOMPARE(w->Chart2->bars().size(), 6);
    for (int i = 0; i < 6; ++i) {
        // The top chart reads the order from its end and the bottom chart from its start: places
        // 24 down to 19 and places 0 up to 5.
        const int most = order[24 - i], least = order[i];
        QCOMPARE(w->Chart1->bars()[i].label, QString::number(most));
        QCOMPARE(w->Chart1->bars()[i].value, double(w->stats().timesOf(most)));
        QCOMPARE(w->Chart2->bars()[i].label, QString::number(least));
        QCOMPARE(w->Chart2->bars()[i].value, double(w->stats().timesOf(least)));
        // The colour goes by the bar's place, so the same place in both charts has the same colour
        // whatever number stands there.
        QCOMPARE(w->Chart1->bars()[i].colour, StatColours::byPlace(i));
        QCOMPARE(w->Chart2->bars()[i].colour, StatColours::byPlace(i));
    }
    QCOMPARE(w->Chart1->panelColour(), QColor(255, 255, 128));

    auto *m = openWindow<TfrmLotomaniaEstatisticas>();
    // Lotomania charts ten numbers where Lotofácil charts six.
    QCOMPARE(m->Chart1->bars().size(), 10);
    QCOMPARE(m->Chart1->title(), QStringLiteral("As 10 pedras que mais foram sorteadas!"));
    QCOMPARE(m->Chart2->cornerLabel(), QStringLiteral("P -->"));
}

void TestNumberStats::sortingAndBanding()
{
    auto *w = openWindow<TfrmLotofacilEstatisticas>();
    SortedListView *list = w->ListView1;
    for (int column : {1, 2, 3}) {
        list->sortBy(column);
        // Neighbours are compared with the list's own text comparison; zero is allowed because
        // many numbers share a count or a date.
        for (int r = 1; r < list->rowCount(); ++r)
            QVERIFY(SortedListView::compareText(list->text(r - 1, column), list->text(r, column)) <= 0);
        for (int r = 0; r < list->rowCount(); ++r)
            QCOMPARE(list->topLevelItem(r)->background(0).color(), r % 2 ? QColor(0, 255, 255) : QColor(Qt::white));
    }
    // Equal counts keep the number order.
    list->sortBy(0);
    // The sort by number just before sets the starting order. Sorting by count then has to leave
    // equal rows where they stood.
    list->sortBy(1);
    for (int r = 1; r < list->rowCount(); ++r)
        if (list->text(r - 1, 1) == list->text(r, 1))
            QVERIFY(list->text(r - 1, 0) < list->text(r, 0));
    // A run lists the numbers in order again and forgets the last sort.
    list->sortBy(2);
    // A new run refills the list, so the sort by delay made just above is lost and column 0 is
    // current again.
    w->Atualiza();
    QCOMPARE(list->SortColumn, 0);
    QCOMPARE(list->text(0, 0), QStringLiteral("01"));
    // Sorting by the column that is already current leaves the order ascending; it doesn't turn it
    // round.
    list->sortBy(0);
    QCOMPARE(list->text(0, 0), QStringLiteral("01"));
    // Mega-Sena rows are not banded.
    auto *m = openWindow<TfrmMegaSenaEstatisticas>();
    // Row 1 is the first that would be coloured in a banded list, so an empty brush there shows
    // there is no banding.
    QCOMPARE(m->ListView1->topLevelItem(1)->background(0).style(), Qt::NoBrush);
}

void TestNumberStats::cardsFollowTheNavigator()
{
    auto *m = openWindow<TfrmMegaSenaEstatisticas>();
    // Cell names follow two patterns, Ed and Edit, and the text has two digits even where the name
    // has one: Ed3 shows 03.
    QCOMPARE(m->cell("Ed40")->text(), QStringLiteral("40"));
    QCOMPARE(m->cell("Ed3")->text(), QStringLiteral("03"));
    QCOMPARE(m->cell("Ed19")->text(), QStringLiteral("19"));
    QCOMPARE(m->cell("Edit60")->text(), QStringLiteral("60"));
    // Compares every cell with one draw: a drawn odd number is red, a drawn even one cyan, and the
    // rest keep the palette's base colour. The number is read from the cell's text, not from its
    // name.
    auto check = [&](const SeedDraw &d) {
        QSet<int> drawn;
        for (const QVariant &b : d.balls)
            drawn.insert(b.toInt());
        for (QLineEdit *c : m->cells()) {
            const int n = c->text().toInt();
            const QColor expected =
                drawn.contains(n) ? (n % 2 ? QColor(255, 0, 0) : QColor(0, 255, 255))
                                  : QApplication::palette().color(QPalette::Active, QPalette::Base);
            QCOMPARE(c->palette().color(QPalette::Active, QPalette::Base), expected);
        }
        QCOMPARE(m->DBEdit1->text(), QString::number(d.contest));
    };
    // The window opens on the last contest, so one step back has to show the second to last.
    check(f->megaSena.last());
    m->DBNavigator1->BtnClick(DrawNavigator::Prior);
    check(f->megaSena[f->megaSena.size() - 2]);
    m->DBNavigator1->BtnClick(DrawNavigator::First);
    check(f->megaSena.first());
    QCOMPARE(m->DBNavigator1->button(DrawNavigator::Next)->toolTip(), QStringLiteral("Proximo Registro"));
    auto *l = openWindow<TfrmLotofacilEstatisticas>();
    QCOMPARE(l->DBNavigator1->button(DrawNavigator::Next)->toolTip(), QStringLiteral("Próximo Registro"));
    // Lotofácil's odd card: 25 alone in the middle of its row.
    QCOMPARE(l->cell("Ed25")->x(), l->cell("Ed3")->x());
}

// Whoever moves the shared draw set (the pairing window's opening and counts, a range
// run), the cards colour the draw of the contest that the navigator's boxes show.
void TestNumberStats::cardsShowTheContestTheNavigatorShows()
{
    auto *w = openWindow<TfrmLotofacilEstatisticas>();
    const QColor base = QApplication::palette().color(QPalette::Active, QPalette::Base);
    // Returns an empty string when cards and navigator agree, else a text naming the contest and
    // the cell. It takes the contest from the navigator's box at each call, so it needs no
    // expected contest and can be repeated after every move of the shared set.
    auto mismatch = [&]() -> QString {
        const int contest = w->DBEdit1->text().toInt();
        const SeedDraw *draw = nullptr;
        for (const SeedDraw &d : f->lotofacil)
            if (d.contest == contest)
                draw = &d;
        // Without this test a contest number that no draw has would lead to reading through a null
        // pointer below.
        if (!draw)
            return QStringLiteral("the navigator shows no contest: ") + w->DBEdit1->text();
        QSet<int> drawn;
        for (const QVariant &b : draw->balls)
            drawn.insert(b.toInt());
        for (QLineEdit *c : w->cells()) {
            const int n = c->text().toInt();
            const QColor expected = drawn.contains(n) ? (n % 2 ? QColor(255, 0, 0) : QColor(0, 255, 255)) : base;
            if (c->palette().color(QPalette::Active, QPalette::Base) != expected)
                return QStringLiteral("contest %1 shown, cell %2 coloured otherwise").arg(contest).arg(c->objectName());
        }
        return QString();
    };
    QVERIFY2(mismatch().isEmpty(), qPrintable(mismatch()));
    QCOMPARE(w->DBEdit1->text(), QStringLiteral("31"));

    w->BitBtn1->Click();   // "POR PEDRA"
    // Pending events run before the pairing window is looked up, so that it has finished opening.
    StatsFixture::settle();
    PairingWindow *p = pairingOf(w);
    QVERIFY(p);
    QVERIFY2(mismatch().isEmpty(), qPrintable(mismatch()));
    QCOMPARE(w->DBEdit1->text(), QStringLiteral("31"));   // the range lists' walk ends on the last

    // Going to the first contest puts the navigator away from the last one before the pairing
    // count walks the same set.
    w->DBNavigator1->BtnClick(DrawNavigator::First);
    p->pickAndCount(7);
    QVERIFY2(mismatch().isEmpty(), qPrintable(mismatch()));

    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText("5"));
    w->ComboBox2->setCurrentIndex(w->ComboBox2->findText("10"));
    w->rangeClick();
    // The run reads up to contest 10 and leaves the shared cursor on the record after it, so the
    // navigator shows 11 and the cards have to colour that draw.
    QCOMPARE(w->DBEdit1->text(), QStringLiteral("11"));
    QVERIFY2(mismatch().isEmpty(), qPrintable(mismatch()));
}

void TestNumberStats::runsAfterTheConnectionWasReopened()
{
    auto *m = openWindow<TfrmMegaSenaEstatisticas>();
    auto *l = openWindow<TfrmLotomaniaEstatisticas>();
    // The connection is closed under two open windows; a press of their update buttons has to
    // bring the data back without a message.
    f->dm->closeConnection();
    QVERIFY(!f->dm->ADOTabMega6P->isOpen());
    f->dialogs->clear();
    m->BitBtn2->Click();
    l->BitBtn2->Click();
    QVERIFY(f->dialogs->shown().isEmpty());
    // Row 6 holds number 7, since Mega-Sena begins at 1. Lotomania begins at 0, so there row 50
    // holds number 50.
    QCOMPARE(m->ListView1->rowTexts(6), expectedRow(reference(f->megaSena, 1, 60), 7));
    QCOMPARE(l->ListView1->rowTexts(50), expectedRow(reference(f->lotomania, 0, 99), 50));
}

void TestNumberStats::lotomaniaCountsZero()
{
    auto *w = openWindow<TfrmLotomaniaEstatisticas>();
    // The numbers 0 to 99 give 100 rows, and a row's index is the number itself.
    QCOMPARE(w->ListView1->rowCount(), 100);
    QCOMPARE(w->ListView1->text(0, 0), QStringLiteral("00"));
    QCOMPARE(w->ListView1->rowTexts(0), expectedRow(reference(f->lotomania, 0, 99), 0));
    // Zero is among the numbers of the fixture's latest draw, so a delay of 0 shows that it is
    // counted as a ball and not taken for an empty field.
    QCOMPARE(w->ListView1->text(0, 2), QStringLiteral("   0 concursos."));
    QVERIFY(w->printButton && w->printButton->isHidden());
    // This window has no range button and no navigator, so these members are null and have to be
    // tested before use in code shared with the other games.
    QVERIFY(!w->rangeButton && !w->DBNavigator1);
    QVERIFY(w->Label152->text().startsWith(QStringLiteral("Dica:\rClique")));
    QVERIFY(w->BitBtn1->toolTip().startsWith(QStringLiteral("     Apertando êste botão\r\n")));
}

void TestNumberStats::ctrlDragMovesALotofacilCell()
{
    auto *w = openWindow<TfrmLotofacilEstatisticas>();
    QLineEdit *cell = w->cell("Edit7");
    QWidget *panel = w->cardPanel(0);
    QVERIFY(cell && panel && w->cellDrag);
    QCOMPARE(panel->objectName(), QStringLiteral("Panel6"));
    // The press with Ctrl held makes this cell the dragged one; no release is sent, so it stays so
    // for the drop below.
    QTest::mousePress(cell, Qt::LeftButton, Qt::ControlModifier, QPoint(3, 3));
    QCOMPARE(w->cellDrag->dragged(), cell);
    const QPoint bare(panel->width() - 4, panel->height() - 4);
    // The spot near the lower right corner must have no child widget, so that the drop lands on
    // the panel itself.
    QVERIFY(!panel->childAt(bare));
    QVERIFY(w->cellDrag->dropOn(panel, bare));
    // The cell's top left corner goes exactly to the drop point; the grip point (3, 3) isn't
    // subtracted.
    QCOMPARE(cell->pos(), bare);
    // Colours still follow the navigator where the cell now stands.
    w->DBNavigator1Click();
    // A moved cell is still the cell for 7: its number doesn't come from its position.
    QCOMPARE(cell->text(), QStringLiteral("07"));
}

void TestNumberStats::damagedBallsAreSkipped()
{
    QList<SeedDraw> draws = makeDraws({40, 41}, 1, 25, 15, 3);
    draws[0].balls[0] = QVariant();   // NULL
    draws[1].balls[0] = 77;           // outside the game
    // The rows have to be in the table before the window opens, because it counts while opening.
    seedTable(*f->folder, "LOTOFACIL", "DATASORTEIO", draws);
    auto *w = openWindow<TfrmLotofacilEstatisticas>();
    // Both damaged draws still count as records: the history is now 32 long and delays are
    // measured from contest 41. Just the two bad balls are left out, not the other balls of their
    // draws.
    QList<SeedDraw> all = f->lotofacil + draws;
    const Ref r = reference(all, 1, 25);
    for (int v = 1; v <= 25; ++v)
        QCOMPARE(w->ListView1->rowTexts(v - 1), expectedRow(r, v));
}

void TestNumberStats::emptyTable()
{
    // The old fixture is destroyed before the new one is built, so that the two never exist side
    // by side.
    f.reset();
    f = std::make_unique<StatsFixture>();
    QSqlDatabase db = f->folder->connect("wipe");
    QSqlQuery q(db);
    QVERIFY(q.exec("DELETE FROM MEGASENA"));
    // The deletion is committed and this connection closed before the window opens and reads the
    // table through its own.
    db.commit();
    db.close();
    auto *m = openWindow<TfrmMegaSenaEstatisticas>();
    QCOMPARE(m->ListView1->rowCount(), 60);
    // With no records the delay of an undrawn number is 0, where the full table would give 30: it
    // is the number of records.
    QCOMPARE(m->ListView1->rowTexts(0).mid(1), QStringList({"   0 vezes", "   0 concursos.", "Concurso    0 em: 30/12/1899"}));
    QCOMPARE(m->ComboBox1->count(), 0);
    f->dialogs->clear();
    // Both range boxes are empty, so the run is refused with the usual message.
    m->rangeClick();
    QCOMPARE(f->dialogs->texts(), QStringList{"escolha um concurso no Inicial e um maior no Final"});
    // With all counts at zero the chart still shows six bars.
    QVERIFY(m->Chart1->bars().size() == 6);
}

void TestNumberStats::lotofacilTipsAndRelief()
{
    auto *w = openWindow<TfrmLotofacilEstatisticas>();
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->BitBtn1, &move);
    // While the help box is unticked, moving over a button gives it no tip.
    QCOMPARE(w->BitBtn1->toolTip(), QString());
    w->ajuda2->setChecked(true);
    // The casts give both entries the same type, which the braced list needs.
    for (QWidget *c : {static_cast<QWidget *>(w->BitBtn1), static_cast<QWidget *>(w->printButton)})
        QApplication::sendEvent(c, &move);
    QCOMPARE(w->BitBtn1->toolTip(), QStringLiteral("Gerar estatísticas por pedra \r\nindividual"));
    QVERIFY(w->printButton->toolTip().contains(QStringLiteral("\r\r   que está")));
    QCOMPARE(w->ajuda2->toolTip(), QStringLiteral("Clique aqui e passe o mouse acima do local para visualizar a Dica."));
    w->ajuda2->setChecked(false);
    // Unticking removes the tip at once, without another mouse move.
    QCOMPARE(w->BitBtn1->toolTip(), QString());
    // Auto relief: flat while unticked, raised while ticked.
    QVERIFY(w->rangeButton->autoRaise());
    w->autorelevo->setChecked(true);
    // Raised buttons have autoRaise off: with it on, Qt draws the frame just while the mouse is
    // over the button.
    QVERIFY(!w->rangeButton->autoRaise() && !w->spb_videos->autoRaise());
    w->autorelevo->setChecked(false);
    QVERIFY(w->rangeButton->autoRaise());
}

// Supplies main() with a QApplication and runs the slots. The moc file is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestNumberStats)
#include "tst_number_stats.moc"
