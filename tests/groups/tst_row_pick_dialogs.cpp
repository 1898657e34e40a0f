// The six row pick dialogs, one table: captions, rows, resets on show, tick-all, the two
// confirmations, bounds and the close box.
#include "RowPickDialog.h"

#include <QLabel>
#include <QTimer>
#include <QTest>
#include <functional>

namespace {

// Maps the cls column of the data table to a new dialog that the caller owns. A name matching none
// of the tests falls through to the lotomania dialog instead of giving null, so a typo in a row
// shows up as a caption mismatch in dialogs().
RowPickDialog *make(const QString &cls)
{
    if (cls == "Tfrm_pedra2_linha")
        return new Tfrm_pedra2_linha;
    if (cls == "Tfrm_pedra3_linha_lotofacil")
        return new Tfrm_pedra3_linha_lotofacil;
    if (cls == "Tfrm_pedra_linha_megasena")
        return new Tfrm_pedra_linha_megasena;
    if (cls == "Tfrm_pedra_linha_quina")
        return new Tfrm_pedra_linha_quina;
    if (cls == "Tfrm_pedra_linha_duplasena")
        return new Tfrm_pedra_linha_duplasena;
    return new Tfrm_pedra_linha_lotomania;
}

// Shows the dialog modally and runs `inside` while it is up.
void run(RowPickDialog *d, const std::function<void()> &inside)
{
    // Queued before exec() because exec() blocks: the zero timer fires only once the dialog's own
    // event loop runs. With d as context object, the call is dropped if the dialog is destroyed
    // first.
    QTimer::singleShot(0, d, [d, inside] {
        inside();
        // A click inside the callback may have closed the dialog already. A callback that only
        // looks leaves it open, and without this reject() exec() would not return. A failed
        // QCOMPARE or QVERIFY in the callback leaves just the callback, so this line still runs.
        if (d->isVisible())
            d->reject();   // the close box
    });
    d->exec();
}

} // namespace

class RowPickDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // An empty tickAll means the dialog has no such box, and an empty lastNumber skips the number
    // button check.
    void dialogs_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("lastBox");
        QTest::addColumn<QString>("tickAll");
        QTest::addColumn<QList<int>>("limits");     // rows 1, 2 and the last
        QTest::addColumn<int>("resets");            // 0 all, 1 untick keep spins, 2 keep both
        QTest::addColumn<QString>("lastNumber");
        QTest::newRow("pedra2") << "Tfrm_pedra2_linha" << "frm_pedra2_linha" << 6 << "Linha 6" << "" << QList<int>{4, 4, 4}
                                << 0 << "btnPedra23";
        QTest::newRow("pedra3") << "Tfrm_pedra3_linha_lotofacil" << "frm_pedra3_linha_lotofacil" << 5 << "Linha 5"
                                << "Cbtodos" << QList<int>{5, 5, 5} << 0 << "";
        QTest::newRow("megasena") << "Tfrm_pedra_linha_megasena" << "Pedra Por Quadra da megasena" << 15 << "Q_15"
                                  << "CBTodos" << QList<int>{4, 4, 4} << 1 << "btnPedra60";
        QTest::newRow("quina") << "Tfrm_pedra_linha_quina" << "Pedra Por Quadra da Quina" << 20 << "Q_20" << "CBTodos"
                               << QList<int>{4, 4, 4} << 1 << "btnPedra80";
        // The last limit is 2 because twelve rows of 4 cover 48 numbers, leaving 49 and 50 for the
        // thirteenth.
        QTest::newRow("duplasena") << "Tfrm_pedra_linha_duplasena" << "Pedra Por Quadra da Dupla Sena" << 13 << "Q_13"
                                   << "CBTodos" << QList<int>{4, 4, 2} << 2 << "btnPedra50";
        QTest::newRow("lotomania") << "Tfrm_pedra_linha_lotomania" << "Pedra Por Quadra da Lotomania" << 25 << "Q_25"
                                   << "CBTodos" << QList<int>{4, 4, 4} << 2 << "btnPedra00";
    }
    // One instance goes through four shows in a fixed order, and later steps rely on what earlier
    // ones left: the reset check needs the tick and the 3 set in the first show.
    void dialogs()
    {
        QFETCH(QString, cls);
        QFETCH(QString, caption);
        QFETCH(int, rows);
        QFETCH(QString, lastBox);
        QFETCH(QString, tickAll);
        QFETCH(QList<int>, limits);
        QFETCH(int, resets);
        QFETCH(QString, lastNumber);
        std::unique_ptr<RowPickDialog> d(make(cls));
        QCOMPARE(d->windowTitle(), caption);
        QCOMPARE(int(d->RowCounts().size()), rows);
        QCOMPARE(d->rowBox(rows)->text(), lastBox);
        QCOMPARE(d->rowBox(rows)->objectName(), QStringLiteral("chkLinha%1").arg(rows));
        QCOMPARE(d->rowSpin(1)->objectName(), QStringLiteral("speQtde"));
        QCOMPARE(d->rowSpin(2)->objectName(), QStringLiteral("SpinEdit2"));
        // A null tickAll compares as an empty name, matching the empty column of pedra2.
        QCOMPARE(d->tickAll ? d->tickAll->objectName() : QString(), tickAll);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE((QList<int>{d->rowSpin(1)->maxValue(), d->rowSpin(2)->maxValue(), d->rowSpin(rows)->maxValue()}), limits);
        if (!lastNumber.isEmpty()) {
            auto *b = d->findChild<Controls::SpeedButton *>(lastNumber);
            QVERIFY(b);
            QVERIFY(!b->isEnabled());
        }

        // Per row: ticked rows take their spins; a ticked row with 0 gives 0.
        run(d.get(), [&] {
            d->rowBox(1)->setChecked(true);
            d->rowSpin(1)->setValue(3);
            d->rowBox(2)->setChecked(true);
            d->rowSpin(2)->setValue(0);
            d->rowSpin(rows)->setValue(1);   // not ticked
            d->perRow->Click();
        });
        QCOMPARE(d->RowCount(1), 3);
        QCOMPARE(d->RowCount(2), 0);
        QCOMPARE(d->RowCount(rows), 0);
        QCOMPARE(d->PickMode(), 0);

        // Shown again: counts start at 0; boxes and spins as the dialog resets them.
        bool ticked = false;
        // Neither expected value, 0 or 3, equals -1, so a callback that never ran fails the spin
        // comparison below.
        int spin = -1;
        run(d.get(), [&] {
            ticked = d->rowBox(1)->isChecked();
            spin = d->rowSpin(1)->value();
        });
        // Row 1 was left ticked with 3. Mode 0 must show it unticked with 0, mode 1 unticked with
        // 3, and mode 2 ticked with 3.
        QCOMPARE(ticked, resets == 2);
        QCOMPARE(spin, resets == 0 ? 0 : 3);
        QCOMPARE(d->RowCount(1), 0);   // the close box hands over nothing

        // Equal: every ticked row 1, the first spin as the common count.
        run(d.get(), [&] {
            if (d->tickAll)
                d->tickAll->setChecked(true);
            else
                for (int k = 1; k <= rows; ++k)
                    d->rowBox(k)->setChecked(true);
            // Differs from the 3 entered earlier, which modes 1 and 2 still hold, so CommonCount()
            // can't pass on a stale value.
            d->rowSpin(1)->setValue(2);
            d->equal->Click();
        });
        for (int k = 1; k <= rows; ++k)
            QCOMPARE(d->RowCount(k), 1);
        QCOMPARE(d->CommonCount(), 2);
        QCOMPARE(d->PickMode(), 1);

        // "Limpar todos edits" and spin bounds.
        run(d.get(), [&] {
            // 99 is above every limit in the table, so the spin must clamp to the row's own
            // maximum: 5 for pedra3, 4 for the others.
            d->rowSpin(1)->setValue(99);
            QCOMPARE(d->rowSpin(1)->value(), limits[0]);
            d->clearSpins->Click();
            for (int k = 1; k <= rows; ++k)
                QCOMPARE(d->rowSpin(k)->value(), 0);
        });
    }

    // The Lotofácil quadras show the evens 02..24 under rows 1 to 3, then the odds 01..23.
    void pedra2ShowsItsQuadras()
    {
        Tfrm_pedra2_linha d;
        QStringList shown;
        // The text is compared in the order findChildren returns the buttons, not by screen
        // position. The name prefix leaves out the dialog's other speed buttons.
        for (auto *b : d.findChildren<Controls::SpeedButton *>())
            if (b->objectName().startsWith(QLatin1String("btnPedra")))
                shown << b->text();
        QCOMPARE(shown.join(QLatin1Char(' ')),
                 QStringLiteral("02 04 06 08 10 12 14 16 18 20 22 24 01 03 05 07 09 11 13 15 17 19 21 23"));
    }

    void tickAllEveryRowPerRow()
    {
        Tfrm_pedra_linha_quina d;
        run(&d, [&] {
            // k % 5 stays within the limit of 4 and gives 0 for rows 5, 10, 15 and 20, so ticked
            // rows with a zero count are covered too. Setting the spins before tick-all also
            // proves that ticking leaves them alone.
            for (int k = 1; k <= 20; ++k)
                d.rowSpin(k)->setValue(k % 5);
            d.tickAll->setChecked(true);
            for (int k = 1; k <= 20; ++k)
                QVERIFY(d.rowBox(k)->isChecked());
            d.perRow->Click();
        });
        for (int k = 1; k <= 20; ++k)
            QCOMPARE(d.RowCount(k), k % 5);
        QCOMPARE(d.perRow->text(), QStringLiteral("Marcar"));
    }

    // The first radio leaves just the first spin, as one common count is enough for equal rows;
    // RadioButton2 brings the others back.
    void cardRowsRadiosAndButtons()
    {
        Tfrm_pedra3_linha_lotofacil d;
        QCOMPARE(d.perRow->objectName(), QStringLiteral("SpeedButton1"));
        QCOMPARE(d.perRow->text(), QStringLiteral("Escolher quantas pedras por linha"));
        QCOMPARE(d.equal->text(), QStringLiteral("Marcar pedras iguais em todas as linhas"));
        QCOMPARE(d.tickAll->text(), QStringLiteral("Marcar Todos"));
        // Both start false and are checked after the dialog closes, so the test also fails if the
        // callback never ran.
        bool shownFirstOnly = false, shownAll = false;
        run(&d, [&] {
            QVERIFY(!d.rb_iguais->isChecked());
            d.rb_iguais->setChecked(true);
            shownFirstOnly = !d.rowSpin(1)->isHidden() && d.rowSpin(2)->isHidden() && d.rowSpin(5)->isHidden();
            d.RadioButton2->setChecked(true);
            shownAll = !d.rowSpin(5)->isHidden();
        });
        QVERIFY(shownFirstOnly);
        QVERIFY(shownAll);
        // Hidden confirmations and glyphs where the layout has no caption.
        Tfrm_pedra_linha_lotomania lm;
        // This dialog is never shown, so isVisible() would be false for every child. isHidden()
        // tells an explicitly hidden button from one merely waiting for its parent.
        QVERIFY(lm.perRow->isHidden());
        QVERIFY(lm.equal->isHidden());
        QVERIFY(!lm.perRow->icon().isNull());
        Tfrm_pedra2_linha p2;
        QVERIFY(p2.equal->isHidden());
        QVERIFY(!p2.perRow->isHidden());
        QCOMPARE(p2.findChild<Controls::SpeedButton *>("btnPedra24") != nullptr, true);
        Tfrm_pedra_linha_duplasena ds;
        QCOMPARE(ds.perRow->objectName(), QStringLiteral("spb_nuiguais"));
        QCOMPARE(ds.equal->objectName(), QStringLiteral("spb_quadras"));
    }
};

QTEST_MAIN(RowPickDialogsTest)
#include "tst_row_pick_dialogs.moc"
