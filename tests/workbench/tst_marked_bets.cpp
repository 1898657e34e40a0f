// The marked-bets window: totals of drawn numbers per column, highlighting, titles,
// "Fechar" and the next request.
#include "EngineFixture.h"
#include "MemoryTableModel.h"
#include "TFMostrarMarcadas.h"
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

class MarkedBetsTest : public QObject {
    Q_OBJECT

    // A table of the bet table's layout: nr, pontos, nm1..nmK, then "TOTAL".
    static void fill(MemoryTable &t, int k, const QList<QStringList> &bets)
    {
        QList<FieldDef> fields{FieldDef::text(QStringLiteral("nr"), 10), FieldDef::integer(QStringLiteral("pontos"))};
        for (int f = 1; f <= k; ++f)
            fields << FieldDef::text(QStringLiteral("nm%1").arg(f), 10).withFewValues();
        t.create(fields);
        for (int b = 0; b < bets.size(); ++b) {
            QVariantList v{QString::number(b + 1), 0};
            for (const QString &n : bets[b])
                v << n;
            t.appendRecord(v);
        }
        t.appendRecord({QStringLiteral("TOTAL")});
    }
    static QStringList totals(MemoryTable &t)
    {
        QStringList out;
        const Row r = t.rowAt(t.recordCount() - 1);
        for (int f = 2; f < t.fieldCount(); ++f)
            out << r.string(f);
        return out;
    }

private slots:
    void drawnNumbersCountedAndHighlighted()
    {
        TFMostrarMarcadas w;
        QCOMPARE(FMostrarMarcadas, &w);
        MemoryTable t;
        fill(t, 3, {{"03", "15", "27"}});
        w.ShowMarkedBets(QStringLiteral("03 11 27 40 51 60"), t);
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowTitle(), QStringLiteral("Apostas Marcadas"));
        QCOMPARE(totals(t), (QStringList{"1", "0", "1"}));
        QVERIFY(w.isHighlighted(0, 2));
        QVERIFY(!w.isHighlighted(0, 3));
        QVERIFY(w.isHighlighted(0, 4));
        for (int c = 0; c < 5; ++c)
            QVERIFY(!w.isHighlighted(1, c));   // TOTAL is never highlighted
        QAbstractItemModel *m = w.grid()->model();
        QCOMPARE(m->index(0, 2).data(Qt::FontRole).value<QFont>().bold(), true);
        QCOMPARE(m->index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::gray));
        QCOMPARE(m->index(0, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
        QCOMPARE(m->index(0, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        QStringList titles;
        for (int c = 0; c < m->columnCount(); ++c)
            titles << m->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{"Aposta ", "Pontos", "D01", "D02", "D03"}));
        QCOMPARE(w.grid()->columnWidth(1), 40);
    }

    void lotomania00AndMarksOfSeveralBets()
    {
        TFMostrarMarcadas w;
        MemoryTable t;
        fill(t, 4, {{"00", "05", "10", "99"}, {"01", "00", "50", ""}, {"02", "03", "04", "05"}});
        w.ShowMarkedBets(QStringLiteral("00 05 50"), t);
        QCOMPARE(totals(t), (QStringList{"1", "2", "1", "1"}));
        QVERIFY(w.isHighlighted(0, 2));   // "00" is 100, drawn
        QVERIFY(w.isHighlighted(1, 3));
        QVERIFY(!w.isHighlighted(1, 5)); // an empty field counts nothing
        QCOMPARE(t.recNo(), 1);

        // Totals written by the engine from its own data: the table still ends on its
        // first row, and the walk adds nothing of its own.
        t.last();
        QSet<QString> given;
        w.ShowMarkedBets(QStringLiteral("02 03"), t, [&](const QSet<QString> &drawn) {
            given = drawn;
            return true;
        });
        QCOMPARE(given, (QSet<QString>{"02", "03"}));
        QCOMPARE(t.recNo(), 1);
        QCOMPARE(totals(t), (QStringList{"1", "2", "1", "1"}));
    }

    // A total that reads as a drawn number (ten bets hit 10) is no bet's number: the
    // TOTAL row stays plain.
    void aTotalThatReadsAsADrawnNumberIsPlain()
    {
        TFMostrarMarcadas w;
        MemoryTable t;
        fill(t, 2, QList<QStringList>(10, QStringList{"10", "20"}));
        w.ShowMarkedBets(QStringLiteral("10 11 12 13 14 15"), t);
        QCOMPARE(totals(t), (QStringList{"10", "0"}));
        QVERIFY(w.isHighlighted(9, 2));
        QVERIFY(!w.isHighlighted(10, 2));
        QCOMPARE(w.grid()->model()->index(10, 2).data(Qt::BackgroundRole), QVariant());
    }

    // The window shows on its first row, selected, at every request; Esc closes it as
    // "Fechar" does.
    void firstRowSelectedAndEscCloses()
    {
        TFMostrarMarcadas w;
        MemoryTable t;
        fill(t, 2, {{"01", "02"}, {"03", "04"}, {"05", "06"}});
        w.ShowMarkedBets(QStringLiteral("01 04"), t);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.grid()->currentIndex().row(), 0);
        QVERIFY(w.grid()->selectionModel()->isRowSelected(0, {}));
        w.grid()->selectRow(2);
        w.ShowMarkedBets(QStringLiteral("01 04"), t);
        QCOMPARE(w.grid()->currentIndex().row(), 0);
        QVERIFY(w.grid()->selectionModel()->isRowSelected(0, {}));
        QVERIFY(!w.grid()->selectionModel()->isRowSelected(2, {}));

        w.grid()->setFocus();
        QTest::keyClick(w.grid(), Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.boundTable());
    }

    void closeUnbindsAndTheNextRequestRebinds()
    {
        TFMostrarMarcadas w;
        MemoryTable first, second;
        fill(first, 2, {{"01", "02"}});
        fill(second, 2, {{"03", "04"}, {"05", "06"}});
        w.ShowMarkedBets(QStringLiteral("01"), first);
        w.findChild<QPushButton *>(QStringLiteral("btnFechar"))->click();
        QVERIFY(!w.isVisible());
        QVERIFY(!w.boundTable());
        QVERIFY(!w.grid()->model());
        w.ShowMarkedBets(QStringLiteral("04 05"), second);
        QVERIFY(w.isVisible());
        QCOMPARE(w.boundTable(), &second);
        QCOMPARE(w.grid()->model()->rowCount(), 3);
        QCOMPARE(totals(second), (QStringList{"1", "1"}));
        w.close();   // closing only hides; the grid stays bound
        QVERIFY(!w.isVisible());
        QCOMPARE(w.boundTable(), &second);
    }
};

QTEST_MAIN(MarkedBetsTest)
#include "tst_marked_bets.moc"
