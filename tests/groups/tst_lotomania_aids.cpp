// Lotomania pad aids: the marking buttons over a hundred numbers, the mirrors, the column,
// row and quadrant boxes, the contest aid, the random pick and the "Desmarcar Todas" sweep.
#include "LotomaniaTestSupport.h"
#include "CompositeMarking.h"
#include "Random.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace CompositeSteps;
using namespace LotomaniaSteps;

namespace {
// Returns the numbers in pad order. 00 is number 100 on the pad, so it comes last here although it
// is sorted first in game texts.
QList<int> marked(CompositeCombiner *w, NumberState s)
{
    QList<int> out;
    for (int n = 1; n <= 100; ++n)
        if (w->pad().state(n) == s)
            out << n;
    return out;
}
} // namespace

// The two stored contests are shared by all slots, while each slot opens a form of its own. The
// aids are driven by button presses or by direct calls, and marked() then reads the whole pad
// back, so numbers changed by mistake show up too.
class LotomaniaAidsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase()
    {
        f = std::make_unique<GroupsFixture>();
        // Given out of order and with 0 for 00, so contests() can see both the sorting and the
        // step from 0 to pad number 100.
        f->draw(GameCode::Lotomania, 1, {12, 0, 5, 99});
        f->draw(GameCode::Lotomania, 3, {7, 8});   // after a gap
    }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void marking_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QList<int>>("pool");
        // Both limits are exclusive: below 10 stops at 9, and above 95 starts at 96. The latter
        // takes in 00, which counts as 100 here, not as 0.
        QTest::newRow("below 10") << "btnMarcarAbaixo" << "10" << range(1, 9);
        QTest::newRow("above 95") << "btnMarcarAcima" << "95" << range(96, 100);
        QTest::newRow("above: not a number") << "btnMarcarAcima" << "abc" << QList<int>{};
        // The value does not fit a 32-bit int and marks nothing, just like text that is no number.
        QTest::newRow("above: too large") << "btnMarcarAcima" << "99999999999" << QList<int>{};
        QList<int> evens, odds;
        for (int n = 1; n <= 100; ++n)
            (n % 2 ? odds : evens) << n;
        QTest::newRow("evens, 00 among them") << "btnMarcarPares" << "" << evens;
        QTest::newRow("odds") << "btnMarcarImpares" << "" << odds;
        QTest::newRow("column 10") << "CheckBox12" << "" << QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
        QTest::newRow("row 10") << "CheckBox22" << "" << range(91, 100);
        // The pad has ten numbers to a row, so this is the right half of the upper five rows: 6 to
        // 10, then the same columns down to 50. Quadrant 4 lies right below it.
        QTest::newRow("quadrant 2") << "SPB_Q2" << "" << QList<int>{6, 7, 8, 9, 10, 16, 17, 18, 19, 20, 26, 27, 28,
                                                                    29, 30, 36, 37, 38, 39, 40, 46, 47, 48, 49, 50};
        QTest::newRow("quadrant 4") << "SPB_Q4" << "" << QList<int>{56, 57, 58, 59, 60, 66, 67, 68, 69, 70, 76, 77, 78,
                                                                    79, 80, 86, 87, 88, 89, 90, 96, 97, 98, 99, 100};
        QTest::newRow("columns 1 to 9") << "SpeedButton81" << "" << [] {
            QList<int> l;
            for (int n = 1; n <= 100; ++n)
                if (n % 10 != 0)
                    l << n;
            return l;
        }();
    }
    void marking()
    {
        QFETCH(QString, press);
        QFETCH(QString, answer);
        QFETCH(QList<int>, pool);
        auto *w = open(*f);
        // In this mode the aids put numbers into the pool, the state compared below.
        w->rdoSortearDezenas->setChecked(true);
        if (!answer.isEmpty())
            f->dialogs->answerText(answer);
        // A quadrant button does not toggle by itself: CheckBox24 decides whether a press marks or
        // frees, so it has to be set before each press.
        const bool quadrant = press.startsWith(QLatin1String("SPB_Q"));
        if (quadrant)
            w->CheckBox24->setChecked(true);
        w->names().press(press);
        QCOMPARE(marked(w, nsPool), pool);
        if (press.startsWith(QLatin1String("CheckBox")) || quadrant) {
            // Unticked (or the quadrant box unticked): the same numbers freed, another box's too.
            w->names().setChecked(QStringLiteral("CheckBox13"), true);   // row 1
            if (quadrant) {
                w->CheckBox24->setChecked(false);
                w->names().press(press);
            } else {
                w->names().setChecked(press, false);
            }
            // Row 1 was ticked after the first marking, so what remains is 1 to 10 without the
            // freed numbers. Column 10 takes the shared 10 with it and leaves 1 to 9; quadrant 2
            // leaves 1 to 5.
            QList<int> rest;
            for (int n : range(1, 10))
                if (!pool.contains(n))
                    rest << n;
            QCOMPARE(marked(w, nsPool), rest);
        }
    }

    // Ten column boxes over the pad's columns, ten row boxes beside its rows.
    void lineBoxesLineUpWithThePad()
    {
        auto *w = open(*f);
        // Pending layout and resize events have to run first, because the positions of the widgets
        // are compared.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QList<QWidget *> columns, rows;
        // CheckBox3 to CheckBox12 are the columns and CheckBox13 to CheckBox22 the rows, each in
        // pad order.
        for (int i = 0; i < 20; ++i)
            (i < 10 ? columns : rows) << w->names().widget(QStringLiteral("CheckBox%1").arg(i + 3));
        // An empty string is the pass; any other text returned would appear in the failure output.
        QCOMPARE(lineBoxesOffThePad(w, columns, rows), QString());
    }

    void mirrors()
    {
        auto *w = open(*f);
        sizes(w, 0, 1, 1, 1);
        click(w, {1});                            // 01 in a group
        w->SetNumberState(2, Groups::CombinerPad::Pool);
        w->names().press(QStringLiteral("btn_espelho"));
        // The mirror frees what was marked, whether in a group or in the pool, and puts the free
        // numbers into the group state. It sets states only, so the group's cell is empty
        // afterwards.
        QCOMPARE(w->pad().state(1), nsFree);
        QCOMPARE(w->pad().state(2), nsFree);
        QCOMPARE(w->pad().state(3), nsInGroup);
        QCOMPARE(w->pad().grids().groupCell(0, 0), QString());
        QCOMPARE(w->sttContaPedras->text(), QString());
        // "Espelho Par": odd numbers kept, counters to 0 (D stops at 1), count text empty.
        w->names().press(QStringLiteral("btnLimpar"));
        sizes(w, 1, 1, 1, 2);
        // The order counts: with one fixed number and one group of one, 3 becomes the fixed number
        // and 4 goes into the group.
        click(w, {3, 4});
        w->names().press(QStringLiteral("SpeedButton150"));
        QCOMPARE(w->pad().state(3), nsFixed);     // odd: as it was
        QCOMPARE(w->pad().state(4), nsFree);      // even in a group: freed
        QCOMPARE(w->pad().state(6), nsInGroup);   // even and free: green
        QCOMPARE(w->spinFixas->value(), 0);
        QCOMPARE(w->spinNrGrupos->value(), 0);
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        QCOMPARE(w->sttContaPedras->text(), QString());
        // The odd counterpart: 5 was still free, since the even mirror had passed it over.
        w->names().press(QStringLiteral("SpeedButton149"));
        QCOMPARE(w->pad().state(5), nsInGroup);
    }

    void contests()
    {
        auto *w = open(*f);
        // The list counts the stored contests, not the highest contest number, which is 3.
        QCOMPARE(w->ComboBox5->count(), 2);
        w->ComboBox5Choose(QStringLiteral("1"));
        QCOMPARE(w->edt_resultado->text(), QStringLiteral("00 05 12 99 "));
        QCOMPARE(marked(w, nsPool), (QList<int>{5, 12, 99, 100}));
        // Contest 3 is the second entry, so the lookup goes by contest number and not by position.
        // The marks of contest 1 are cleared first.
        w->ComboBox5Choose(QStringLiteral("3"));   // after the gap: its own numbers
        QCOMPARE(marked(w, nsPool), (QList<int>{7, 8}));
        w->ComboBox5Choose(QStringLiteral("2"));
        QVERIFY(!f->dialogs->texts().isEmpty());
        QCOMPARE(f->dialogs->texts().last(), QString::fromUtf8("O concurso 2 não foi encontrado no banco de dados"));
        QCOMPARE(marked(w, nsPool), (QList<int>{7, 8}));
    }

    void randomPick()
    {
        auto *w = open(*f);
        QVERIFY(!w->btnSortear->isEnabled());
        // The button follows the text as it changes: 5 and 100 enable it, while 101 and an empty
        // text disable it. Leaving the empty field then gives the value 0.
        w->spinQteSortear->setText(QStringLiteral("5"));
        QVERIFY(w->btnSortear->isEnabled());
        w->spinQteSortear->setText(QStringLiteral("100"));
        QVERIFY(w->btnSortear->isEnabled());
        w->spinQteSortear->setText(QStringLiteral("101"));
        QVERIFY(!w->btnSortear->isEnabled());
        w->spinQteSortear->setText(QString());
        QVERIFY(!w->btnSortear->isEnabled());
        w->spinQteSortearExit();
        QCOMPARE(w->spinQteSortear->value(), 0);
        // Pool mode with 3 fixed numbers: 5 of the other 97 turn blue.
        w->rdoSortearDezenas->setChecked(true);
        for (int n : {1, 2, 3})
            Groups::WriteState(w->pad(), n, nsFixed);   // red without a cell, as the aids leave them
        w->SetNumberState(50, Groups::CombinerPad::Pool);
        Random::setSeed(5);
        w->PickRandomNumbers(5);
        QCOMPARE(marked(w, nsFixed), (QList<int>{1, 2, 3}));
        // A draw toggles. If 50 is not among the five, they join it and make 6; if it is, 50 is
        // freed and the other four remain. Five is impossible.
        const int pooled = marked(w, nsPool).size();
        QVERIFY(pooled == 6 || pooled == 4);   // 50 may be drawn and freed
        // Asking for more than the non-fixed numbers: refused, nothing changes.
        w->PickRandomNumbers(98);
        QVERIFY(!f->dialogs->texts().isEmpty());
        QCOMPARE(f->dialogs->texts().last(),
                 QString::fromUtf8("Nr. de pedras disponiveis é insuficiente para sortear a quantidade solicitada"));
        QCOMPARE(marked(w, nsPool).size(), pooled);
        w->PickRandomNumbers(0);
        QCOMPARE(marked(w, nsPool).size(), pooled);
        // Exactly the non-fixed numbers: every one of them is drawn and toggled.
        const int messages = f->dialogs->texts().size();
        w->PickRandomNumbers(97);
        QCOMPARE(f->dialogs->texts().size(), messages);
        // Every number that is not fixed changes sides: the pooled ones are freed and the rest
        // enter the pool, so 6 before gives 91 after, and 4 gives 93.
        QCOMPARE(marked(w, nsPool).size(), 97 - pooled);
        QCOMPARE(marked(w, nsFixed), (QList<int>{1, 2, 3}));
    }

    void randomPickInManualMode()
    {
        auto *w = open(*f);
        // Drawn numbers go in as clicks do, filling the fixed places first: of four, two become
        // fixed and two enter the group of three.
        sizes(w, 2, 1, 3, 5);
        w->spinQteSortear->setText(QStringLiteral("4"));
        w->names().press(QStringLiteral("btnSortear"));
        QCOMPARE(marked(w, nsFixed).size(), 2);
        QCOMPARE(marked(w, nsInGroup).size(), 2);
    }

    void desmarcarTodasSweeps()
    {
        auto *w = open(*f);
        w->rdoSortearDezenas->setChecked(true);
        w->names().press(QStringLiteral("btnMarcarTodas"));
        // Ticking this raises the numbers per game to 50, which gives the sweep a value to reset;
        // afterwards it reads 2.
        w->CheckBox2->setChecked(true);
        QCOMPARE(w->spinDezenasPorJogo->value(), 50);
        w->keepBox(1)->setChecked(true);
        w->names().setChecked(QStringLiteral("CheckBox5"), true);
        w->ajuda->setChecked(true);
        QCOMPARE(w->cursor().shape(), Qt::WhatsThisCursor);
        w->names().press(QStringLiteral("btnDesmarcarTodas"));
        // The sweep goes beyond the pad: the options, the keep tick of box 1, the column box and
        // the help mode with its cursor are reset as well.
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QVERIFY(!w->CheckBox2->isChecked());
        QCOMPARE(w->spinDezenasPorJogo->value(), 2);
        QVERIFY(!w->keepBox(1)->isChecked());
        QVERIFY(!w->ajuda->isChecked());
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!w->names().control<Controls::CheckBox>(QStringLiteral("CheckBox5"))->isChecked());
    }
};

QTEST_MAIN(LotomaniaAidsTest)
#include "tst_lotomania_aids.moc"
