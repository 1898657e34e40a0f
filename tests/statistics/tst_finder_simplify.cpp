// The finder's simplification into disjoint groups: the greedy pass, the leftover and
// index steps and the list lines, on crafted contests and on the fixture's history.
#include "BetListModel.h"
#include "FinderSimplifier.h"
#include "FinderWindow.h"
#include "MemoryTable.h"
#include "StatsFixture.h"
#include "ToolWindows.h"
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QTableView>
#include <QTest>

namespace {

// Contests 101..105: {1 2 4 5 6 8} together, then 3, 7, 12 and 25 each alone among
// numbers that are not ticked; 11 never drawn.
const QList<int> Ticked{1, 2, 3, 4, 5, 6, 7, 8, 11, 12};

// The filler stops at 15 balls. A contest with one number of its own takes 14 fillers, which end
// at 24, so 25 is drawn in contest 105 alone.
QList<SeedDraw> craftedDraws()
{
    const QList<int> filler{9, 10, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    auto draw = [&](int contest, QList<int> numbers) {
        for (int f : filler)
            if (numbers.size() < 15)
                numbers << f;
        QList<QVariant> balls;
        for (int n : numbers)
            balls << n;
        return SeedDraw{contest, QDate(2025, 1, 1).addDays(contest), balls};
    };
    return {draw(101, {1, 2, 4, 5, 6, 8}), draw(102, {3}), draw(103, {7}), draw(104, {12}), draw(105, {25})};
}

// Renders a row as numbers, count and extra field, such as "01 02 04|1|". Letters are read up to
// the first null, a null count gives an empty piece, and the third piece appears only when the
// table has a field after the count.
QStringList table(MemoryTable &t)
{
    QStringList out;
    const int letters = 15;
    for (int r = 0; r < t.recordCount(); ++r) {
        const Row row = t.rowAt(r);
        QStringList numbers;
        for (int i = 0; i < letters && !row.isNull(i); ++i)
            numbers << QStringLiteral("%1").arg(row.integer(i), 2, 10, QLatin1Char('0'));
        QString s = numbers.join(' ') + '|' + (row.isNull(letters) ? QString() : QString::number(row.integer(letters)));
        if (t.fieldCount() > letters + 1)
            s += '|' + row.string(letters + 1);
        out << s;
    }
    return out;
}

} // namespace

class TestFinderSimplify : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        f = std::make_unique<StatsFixture>();
        seedTable(*f->folder, "LOTOFACIL", "DATASORTEIO", craftedDraws());
        w = OpenToolWindow<Tfrm_estatisticas>();
        QVERIFY(w);
    }
    void cleanup()
    {
        f.reset();
        w = nullptr;
    }

    void noLookAhead();
    void leftoversAndTheFirstIndexForm();
    void theSecondIndexForm();
    void pairsKeepTwelveAndNoLeftover();
    void sizesAndLeftoverRows_data();
    void sizesAndLeftoverRows();
    void oneContestTriples();
    void cancelInsideThePass();
    void refusalsAndRepeats();
    void shortLinePass();

private:
    // Fills in the form and runs the count: size k is button k - 2, number n is box n - 1, and an
    // empty ticks list means all 25.
    void count(int k, const QString &from, const QString &to, const QList<int> &ticks = {})
    {
        w->RdgQtd[k - 2]->setChecked(true);
        for (int n = 1; n <= 25; ++n)
            w->Chk[n - 1]->setChecked(ticks.isEmpty() || ticks.contains(n));
        w->cbInicial->setEditText(from);
        w->cbFinal->setEditText(to);
        w->BtnGerarClick();
    }
    // Clearing first makes texts() hold the messages of this press alone. The answer must be
    // queued before the click, because the question comes up while the click is still running.
    void simplify(std::optional<Dialogs::Button> answer = std::nullopt)
    {
        f->dialogs->clear();
        if (answer)
            f->dialogs->answer(*answer);
        w->BtnSimplificarClick();
    }

    std::unique_ptr<StatsFixture> f;
    Tfrm_estatisticas *w = nullptr;
};

// The pass takes the best free row without weighing what it blocks. 01 02 with 9 goes first and
// rules out 01 03 and 02 04, so 03 04 with 1 follows: 10 in all, although the two blocked rows
// would have made 16.
void TestFinderSimplify::noLookAhead()
{
    const FinderGame &g = FinderGames::lotofacil();
    MemoryTable num, num2;
    FinderSimplifier::defineCounted(num, g);
    FinderSimplifier::defineSimplified(num2, g);
    auto row = [](int a, int b, int q) {
        QVariantList v(16);
        v[0] = a;
        v[1] = b;
        v[15] = q;
        return v;
    };
    // The rows go in from worst to best, so the expected order depends on addCountedOrder sorting
    // them before the pass.
    num.appendRecord(row(3, 4, 1));
    num.appendRecord(row(2, 4, 8));
    num.appendRecord(row(1, 3, 8));
    num.appendRecord(row(1, 2, 9));
    FinderSimplifier::addCountedOrder(num, g);
    QVERIFY(FinderSimplifier::greedyPass(num, num2, g, 2, [](int) { return true; }));
    QCOMPARE(table(num2), QStringList({"01 02|9|", "03 04|1|"}));
}

void TestFinderSimplify::leftoversAndTheFirstIndexForm()
{
    // Only contest 101 holds three or more ticked numbers. It has six of them, which gives C(6, 3)
    // = 20 groups.
    count(3, "101", "104", Ticked);
    QCOMPARE(w->lbltotal->text(), QStringLiteral("20"));
    QVERIFY(w->Label3->isVisible() || !w->Label3->isHidden());
    // Ticks changed after the count do not count.
    w->Chk[10]->setChecked(false);
    simplify();
    QCOMPARE(f->dialogs->texts(), QStringList{"Filtragem com sucesso."});
    // The groups use 1, 2, 4, 5, 6 and 8 and leave 3, 7, 11 and 12; 11 is there although its box
    // is now clear. Rows follow the third field, empty ones first: both groups and 11, which has
    // no count because it was never drawn, then 2, 3 and 4.
    w->CdsNum2->first();
    QCOMPARE(table(*w->CdsNum2), QStringList({"01 02 04|1|", "05 06 08|1|", "11||", "12|1|2", "03|1|3", "07|1|4"}));
    QVERIFY(w->Label3->isHidden() && w->lbltotal->isHidden());
    QCOMPARE(w->Listapostas->count(), 6);
    // A line has 15 places of three characters, 45 in all: three numbers use 9 and leave 36
    // blanks, a single one leaves 42.
    QCOMPARE(w->Listapostas->text(0), QStringLiteral("01 02 04 ") + QString(36, ' '));
    QCOMPARE(w->Listapostas->text(3), QStringLiteral("12 ") + QString(42, ' '));
    for (int i = 0; i < 6; ++i)
        QCOMPARE(w->Listapostas->text(i).size(), 45);
    QCOMPARE(w->Listapostas->itemIndex(), -1);
    QCOMPARE(w->Gauge1->value(), w->Gauge1->maximum());

    // 25 as a leftover has no empty piece before it: position 0.
    count(3, "101", "105", {1, 2, 4, 5, 6, 8, 3, 25});
    simplify();
    w->CdsNum2->first();
    QCOMPARE(table(*w->CdsNum2), QStringList({"01 02 04|1|", "05 06 08|1|", "25|1|0", "03|1|1"}));
}

// The same six rows as in the first form; only the selected grid cell changes their order. Those
// with a count of 1 now run by their first number, 1, 3, 5, 7, 12, and 11, without a count, comes
// last.
void TestFinderSimplify::theSecondIndexForm()
{
    count(3, "101", "104", Ticked);
    // The counting grid's selection on column D, empty on the first row.
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(0, 3));
    simplify();
    QCOMPARE(table(*w->CdsNum2), QStringList({"01 02 04|1|", "03|1|3", "05 06 08|1|", "07|1|4", "12|1|2", "11||"}));
}

// All C(25, 2) = 300 pairs occur in the range. Twelve disjoint pairs use 24 of the 25 numbers, and
// for size 2 the one left over gets no row.
void TestFinderSimplify::pairsKeepTwelveAndNoLeftover()
{
    count(2, "1", "31");
    QCOMPARE(w->lbltotal->text(), QStringLiteral("300"));
    simplify();
    QCOMPARE(w->CdsNum2->recordCount(), 12);
    QCOMPARE(w->Listapostas->count(), 12);
    QSet<int> seen;
    int previous = INT_MAX;
    for (const QString &line : table(*w->CdsNum2)) {
        const QStringList parts = line.split('|');
        const QStringList numbers = parts[0].split(' ');
        QCOMPARE(numbers.size(), 2);
        for (const QString &n : numbers) {
            QVERIFY(!seen.contains(n.toInt()));
            seen.insert(n.toInt());
        }
        QVERIFY(parts[1].toInt() <= previous);
        previous = parts[1].toInt();
    }
    QCOMPARE(seen.size(), 24);
    QVERIFY(!w->CdsNum2->hasIndex("Ordem"));
    QCOMPARE(w->CdsNum->recNo(), w->CdsNum->recordCount());
}

// maxGroups is 25 / k rounded down. singles is 25 - k where only one group fits, and -1 where it
// depends on how many groups the pass finds.
void TestFinderSimplify::sizesAndLeftoverRows_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("maxGroups");
    QTest::addColumn<int>("singles");
    QTest::newRow("k=3") << 3 << 8 << -1;
    QTest::newRow("k=14") << 14 << 1 << 11;
    QTest::newRow("k=15") << 15 << 1 << 10;
}

void TestFinderSimplify::sizesAndLeftoverRows()
{
    QFETCH(int, k);
    QFETCH(int, maxGroups);
    QFETCH(int, singles);
    count(k, "1", "31");
    simplify();
    int groups = 0, ones = 0;
    // The conditional yields the variable itself, so the increment goes to groups for a row of k
    // numbers and to ones otherwise.
    for (const QString &line : table(*w->CdsNum2))
        (line.split('|')[0].split(' ').size() == k ? groups : ones)++;
    QVERIFY(groups >= 1 && groups <= maxGroups);
    QVERIFY(ones >= 1);
    if (singles >= 0) {
        QCOMPARE(groups, 1);
        QCOMPARE(ones, singles);
    } else {
        // No number may be lost or used twice: 8 groups leave 1 single, 7 leave 4.
        QCOMPARE(groups * 3 + ones, 25);
    }
}

// With one contest all drawn groups tie at 1, so the pass takes them in ascending order and cuts
// the 15 sorted balls into five triples. The ten numbers not drawn follow as singles without a
// count.
void TestFinderSimplify::oneContestTriples()
{
    count(3, "5", "5");
    simplify();
    const QStringList rows = table(*w->CdsNum2);
    QCOMPARE(rows.size(), 15);
    QList<int> drawn;
    for (const QVariant &b : f->lotofacil[4].balls)
        drawn << b.toInt();
    std::sort(drawn.begin(), drawn.end());
    for (int i = 0; i < 5; ++i)
        QCOMPARE(rows[i], QStringLiteral("%1 %2 %3|1|")
                              .arg(drawn[3 * i], 2, 10, QChar('0'))
                              .arg(drawn[3 * i + 1], 2, 10, QChar('0'))
                              .arg(drawn[3 * i + 2], 2, 10, QChar('0')));
    for (int i = 5; i < 15; ++i)
        QVERIFY(rows[i].endsWith("||"));
}

// Cancel is pressed before the pass starts; the pass finds the request and asks. No lets it run on
// to its normal six rows, while Yes here stops it before the first group is kept. The counted
// table must come through both unchanged.
void TestFinderSimplify::cancelInsideThePass()
{
    count(3, "101", "104", Ticked);
    const QStringList before = table(*w->CdsNum);
    w->Listapostas->add(QStringLiteral("earlier line"));
    // No: the same as uncancelled.
    w->BtnCancelClick();
    simplify(Dialogs::No);
    QCOMPARE(f->dialogs->texts(), QStringList({"Deseja Cancelar ?", "Filtragem com sucesso."}));
    QCOMPARE(w->CdsNum2->recordCount(), 6);
    // Yes: what was kept so far, sorted; no leftover rows, the list as it was, gauge 0, "0".
    const QStringList lines = [&] {
        QStringList l;
        for (int i = 0; i < w->Listapostas->count(); ++i)
            l << w->Listapostas->text(i);
        return l;
    }();
    // A value other than "0" here means the check below can only pass if the cancel wrote the
    // label.
    w->lbltotal->setText("20");
    w->BtnCancelClick();
    simplify(Dialogs::Yes);
    QCOMPARE(f->dialogs->texts(), QStringList{"Deseja Cancelar ?"});
    QCOMPARE(w->CdsNum2->recordCount(), 0);
    QVERIFY(w->CdsNum2->hasIndex("Ordem"));
    QCOMPARE(w->Gauge1->value(), 0);
    QCOMPARE(w->lbltotal->text(), QStringLiteral("0"));
    QCOMPARE(w->Listapostas->count(), lines.size());
    QCOMPARE(table(*w->CdsNum), before);
}

void TestFinderSimplify::refusalsAndRepeats()
{
    simplify();
    QCOMPARE(f->dialogs->texts(), QStringList{"Você tem que gerar os jogos primeiro"});
    count(3, "101", "104", Ticked);
    // A larger size than counted: refused; a smaller one works on the first numbers.
    w->RdgQtd[2]->setChecked(true);
    simplify();
    QCOMPARE(f->dialogs->texts(), QStringList{"Você tem que gerar os jogos primeiro"});
    QCOMPARE(w->CdsNum2->recordCount(), 0);
    // Button 1 is size 3, the size that was counted. Two runs must give the same table, so a run
    // may not add to the rows of the one before.
    w->RdgQtd[1]->setChecked(true);
    simplify();
    const QStringList first = table(*w->CdsNum2);
    simplify();
    QCOMPARE(table(*w->CdsNum2), first);
    // A new count empties the simplified table.
    count(3, "101", "104", Ticked);
    QCOMPARE(w->CdsNum2->recordCount(), 0);
}

// Length decides, not how many numbers a line has: the first has two numbers but 45 characters and
// stays, "01 02" with 5 and "03 " with 3 go, and "01 02 03" with 8 stays.
void TestFinderSimplify::shortLinePass()
{
    BetListModel list;
    list.add(QStringLiteral("01 02 ") + QString(39, ' '));
    list.add(QStringLiteral("01 02"));
    list.add(QStringLiteral("03 "));
    list.add(QStringLiteral("01 02 03"));
    QCOMPARE(FinderSimplifier::removeShortLines(list, 3, 3), 2);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.text(1), QStringLiteral("01 02 03"));
}

QTEST_MAIN(TestFinderSimplify)
#include "tst_finder_simplify.moc"
