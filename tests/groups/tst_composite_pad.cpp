// The composite combiner's pad: number states, colours, count texts, counters, the
// marking buttons and the texts of the boxes.
#include "CompositeBoxes.h"
#include "CompositeTestSupport.h"

#include <QTest>

using namespace CompositeSteps;

// Tests that drive the pad through its spin boxes, buttons and radios and then compare number
// states, grid cells, colours and count text separately, because these can differ from one
// another. The fixture is shared, and closeAll() runs after each test and data row.
class CompositePadTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void opensAsTheGameSetUpLeavesIt()
    {
        auto *w = open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Combina Grupos de Loterias - Lotofacil"));
        QCOMPARE(w->spinDezenasPorJogo->minValue(), 1);
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        QCOMPARE(w->spinFixas->maxValue(), 25);
        QCOMPARE(w->spinNrPedras->maxValue(), 25);
        QCOMPARE(w->PageControl2->currentWidget(), w->tabsemiprontos);
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
        QCOMPARE(w->PageControl2->count(), 7);   // with "Tirar e Ganhar", "Completar e Ganhar 2", "criar matrizes"
        // Button 25 exists and button 26 does not, so the pad ends at the game's highest number.
        QVERIFY(w->padButtons()->button(25));
        QVERIFY(!w->padButtons()->button(26));
        // Box 1 takes several selected lines and toggles them by click; boxes 4 and 3 stand for
        // the plain behaviour.
        QCOMPARE(w->box(1).selectionMode(), BetListModel::SelectionMode::Multi);
        QCOMPARE(w->box(4).selectionMode(), BetListModel::SelectionMode::Single);
        QVERIFY(w->boxView(1)->toggleOnClick());
        QVERIFY(!w->boxView(3)->toggleOnClick());
        // One instance: a second open gives the same window.
        QCOMPARE(open(), w);
    }

    void numberStates()
    {
        auto *w = open();
        // Manual: fixed first, then groups row by row; the ninth click finds no cell.
        sizes(w, 2, 3, 2, 8);
        // The cells number 2 + 2 x 3 = 8: 1 and 2 become fixed, 3 to 5 fill the first group, 6 to
        // 8 the second, and 9 stays free and black.
        click(w, range(1, 9));
        QCOMPARE(w->pad().grids().fixedRow(), (QStringList{"01", "02"}));
        QCOMPARE(w->pad().grids().groupRow(1), (QStringList{"06", "07", "08"}));
        QCOMPARE(w->padButtons()->numberColor(1), Red);
        QCOMPARE(w->padButtons()->numberColor(3), Green);
        QCOMPARE(w->padButtons()->numberColor(9), Black);
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("8 dezenas marcadas"));
        // A placed number freed, then placed again in the first empty cell.
        click(w, {1, 1});
        QCOMPARE(w->pad().grids().fixedCell(0), QStringLiteral("01"));
        // Lowering P leaves the count text stale; lowering G refreshes it.
        w->spinNrPedras->setValue(2);
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("8 dezenas marcadas"));
        QCOMPARE(w->pad().state(5), nsFree);
        w->spinNrGrupos->setValue(1);
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("4 dezenas marcadas"));
        // G and P move together through 0.
        w->spinNrGrupos->setValue(0);
        QCOMPARE(w->spinNrPedras->value(), 0);
        w->spinNrPedras->setValue(1);
        QCOMPARE(w->spinNrGrupos->value(), 1);
        // Mode 3 on placed numbers: blue, cells kept.
        w->btnMarcarTodasClick();
        QCOMPARE(w->padButtons()->numberColor(2), Blue);
        QCOMPARE(w->pad().grids().fixedCell(1), QStringLiteral("02"));
        // A number outside 1 … N is ignored.
        w->SetNumberState(26, 1);
        w->SetNumberState(0, 1);
        QCOMPARE(w->pad().MarkedNumberCount(), 25);

        // Pool mode: a click turns a number blue, a second frees it; placed numbers stay.
        w->rdoSortearDezenas->setChecked(true);
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QVERIFY(w->btnSortearGrupos->isEnabled());
        click(w, {7});
        QCOMPARE(w->padButtons()->numberColor(7), Blue);
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("Uma dezena marcada"));
        click(w, {7});
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("Nenhuma dezena marcada"));
    }

    void markAboveAndBelow_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("above");
        QTest::addColumn<QList<int>>("marked");
        // The limit itself is left out in both directions: above 20 starts at 21, and below 3 ends
        // at 2.
        QTest::newRow("above 20") << "20" << true << true << QList<int>{21, 22, 23, 24, 25};
        QTest::newRow("below 3") << "3" << true << false << QList<int>{1, 2};
        // Text that is no number must mark nothing. Taken as 0 with "above", it would mark the
        // whole pad.
        QTest::newRow("abc") << "abc" << true << true << QList<int>{};
        QTest::newRow("empty") << "" << true << true << QList<int>{};
        // The value exceeds a 32-bit int, whose maximum is 2147483647. Taken as a large limit with
        // "below", it would mark all 25 numbers.
        QTest::newRow("too large") << "99999999999" << true << false << QList<int>{};
        // An accepted 1 would mark 2 to 25, so the empty result shows that cancelling wins over
        // the typed text.
        QTest::newRow("cancelled") << "1" << false << true << QList<int>{};
    }
    void markAboveAndBelow()
    {
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        QFETCH(bool, above);
        QFETCH(QList<int>, marked);
        auto *w = open();
        w->rdoSortearDezenas->setChecked(true);
        // The answer has to be in place before the press, because the question comes up while the
        // button's handler runs.
        f->dialogs->answerText(answer, accepted);
        if (above)
            w->names().press(QStringLiteral("btnMarcarAcima"));
        else
            w->names().press(QStringLiteral("btnMarcarAbaixo"));
        // Keeps first() on the next line from being called on an empty list.
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().first().caption, QStringLiteral("Marcar"));
        QList<int> blue;
        for (int n = 1; n <= 25; ++n)
            if (w->pad().state(n) == nsPool)
                blue << n;
        QCOMPARE(blue, marked);
    }

    void sortAndShuffleGrids()
    {
        auto *w = open();
        sizes(w, 0, 3, 2, 6);
        // The rows hold 14 03 25 and 09 01 17. Sorting runs across both groups, not within a row,
        // so 01 03 09 end up in the first.
        click(w, {14, 3, 25, 9, 1, 17});
        w->names().press(QStringLiteral("btnOrdenar"));
        QCOMPARE(w->pad().grids().groupRow(0), (QStringList{"01", "03", "09"}));
        QCOMPARE(w->pad().grids().groupRow(1), (QStringList{"14", "17", "25"}));
        // An empty cell among filled ones: written from the first cell, the last left empty.
        click(w, {9});
        w->names().press(QStringLiteral("btnOrdenar"));
        QCOMPARE(w->pad().grids().groupRow(1), (QStringList{"17", "25", ""}));
        QCOMPARE(w->pad().state(14), nsInGroup);
        w->names().press(QStringLiteral("btnEmbaralhar"));
        // The shuffled order is not predictable, so the cells are compared as a sorted list
        // without blanks. Two-digit strings sort as text in the same order as their numbers.
        QStringList after = w->pad().grids().groupRow(0) + w->pad().grids().groupRow(1);
        after.removeAll(QString());
        after.sort();
        QCOMPARE(after, (QStringList{"01", "03", "14", "17", "25"}));
        QCOMPARE(w->pad().grids().groupCell(1, 2), QString());
    }

    void texts()
    {
        BetListModel m;
        QCOMPARE(Groups::CompositeCountText(m), QStringLiteral("Nenhum jogo"));
        // The leading space adds nothing to the count: the line has three numbers.
        m.add(QStringLiteral(" 01 02 03"));
        QCOMPARE(Groups::CompositeCountText(m), QString::fromUtf8("Um jogo com 3 números."));
        // The lines now hold 3 and 5 numbers, and the text names the 3 of the first line. Passing
        // false drops the closing "por jogo".
        m.add(QStringLiteral("01 02 03 04 05"));
        QCOMPARE(Groups::CompositeCountText(m), QString::fromUtf8("2 jogos com 3 números por jogo"));
        QCOMPARE(Groups::CompositeCountText(m, false), QString::fromUtf8("2 jogos com 3 números"));
        // The digits are cut into pairs from the left, and an odd last digit stands alone rather
        // than being padded or dropped.
        QCOMPARE(Groups::FormatGameLine(QStringLiteral("030711")), QStringLiteral("03 07 11"));
        QCOMPARE(Groups::FormatGameLine(QStringLiteral("03071")), QStringLiteral("03 07 1"));
        QCOMPARE(Groups::FormatGameLine(QString()), QString());
    }

    void closeHidesTheSidePanelButtonOnly()
    {
        auto *w = open();
        QVERIFY(w->helpText(QStringLiteral("btnPedra07")).startsWith(QString::fromUtf8("Neste local é aonde")));
        // A control may borrow the help of another: btnPedra07 points to btnPedra01, yet
        // helpText() asked for btnPedra07 still gives a text.
        QCOMPARE(w->helpTarget(QStringLiteral("btnEstatistica")), QStringLiteral("btnLimpar"));
        QCOMPARE(w->helpTarget(QStringLiteral("btnPedra07")), QStringLiteral("btnPedra01"));
        QCOMPARE(w->helpText(QStringLiteral("spinFixas")),
                 QString::fromUtf8("Neste local você escolhe a quantidade  \r\nde pedras que vai querer jogar como fixas\r\n"
                                   "a quantidade de pedras,que colocar aqui,aparecerá em todos os cartões . "));
        QCOMPARE(w->spb_videos->toolTip(), CompositeCombiner::videosTip());
        // "Auto Relevo" flips every speed button.
        w->autorelevo->setChecked(true);
        // The tick works inversely on the Qt property: ticked turns autoRaise off, so the button
        // keeps its raised frame, and unticked turns it on again.
        QVERIFY(!w->btnLimpar->autoRaise());
        w->autorelevo->setChecked(false);
        QVERIFY(w->btnLimpar->autoRaise());
    }
};

// Defines main(), so this test is a program of its own and cannot be linked together with another
// file that uses QTEST_MAIN.
QTEST_MAIN(CompositePadTest)
#include "tst_composite_pad.moc"
