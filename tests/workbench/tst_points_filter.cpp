// The points filter dialog: the filter text for the ticked hit counts, disabled boxes
// above a game's maximum, "Cancelar".
#include "TFFiltroApostas.h"
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QTest>

// Each test sets ticks on a dialog and then sends a request through ask(), which presses a button
// while the modal call is running and returns the filter text. The ticks live in the dialog
// itself, so a test that makes several requests on one dialog sees them carried over.
class PointsFilterTest : public QObject {
    Q_OBJECT

    // Runs the modal request, pressing the named button once it shows.
    static QString ask(TFFiltroApostas &d, int maxPoints, const char *button)
    {
        // Queued before the request because AskPointsFilter blocks; the zero timer fires in the
        // dialog's own event loop and ends it.
        QTimer::singleShot(0, &d, [&d, button] { d.findChild<QPushButton *>(QLatin1String(button))->click(); });
        // A non-empty start value shows that cancelling, or ticking nothing, really writes an
        // empty filter.
        QString filter = QStringLiteral("stale");
        d.AskPointsFilter(maxPoints, filter);
        return filter;
    }
    static void tick(TFFiltroApostas &d, std::initializer_list<int> ks)
    {
        // Ticks outlast a request, so the old ones are cleared before the wanted ones are set.
        for (int k = 0; k <= TFFiltroApostas::MaxPoints; ++k)
            d.box(k)->setChecked(false);
        for (int k : ks)
            d.box(k)->setChecked(true);
    }

private slots:
    void captionsAndGlobal()
    {
        TFFiltroApostas d;
        QCOMPARE(FFiltroApostas, &d);
        QCOMPARE(d.windowTitle(), QStringLiteral("Editar Filtro Apostas"));
        QCOMPARE(d.box(0)->text(), QStringLiteral("zero ponto"));
        QCOMPARE(d.box(1)->text(), QStringLiteral("1 ponto"));
        QCOMPARE(d.box(20)->text(), QStringLiteral("20 pontos"));
        QCOMPARE(d.findChild<QCheckBox *>(QStringLiteral("chkFiltro7")), d.box(7));
        for (int k = 0; k <= 20; ++k)
            QVERIFY(!d.box(k)->isChecked());
        // Three to a row, in number order.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        for (int k = 1; k <= 20; ++k) {
            // Box 2 shares its row with box 1 (2 % 3 is 2), while box 3 starts a new row under box
            // 0.
            QCOMPARE(d.box(k)->y() == d.box(k - 1)->y(), k % 3 != 0);
            if (k % 3 == 0)
                QCOMPARE(d.box(k)->x(), d.box(0)->x());
        }
    }

    void filterTexts_data()
    {
        QTest::addColumn<int>("maxPoints");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("filter");
        QTest::newRow("every Mega-Sena box") << 6 << QList<int>{0, 1, 2, 3, 4, 5, 6} << "btnSelecionar"
                                             << "nr='TOTAL' or pontos=0 or pontos=1 or pontos=2 or pontos=3 or pontos=4 or pontos=5 or pontos=6";
        QTest::newRow("4 and 6") << 6 << QList<int>{6, 4} << "btnSelecionar" << "nr='TOTAL' or pontos=4 or pontos=6";
        QTest::newRow("nothing ticked") << 15 << QList<int>{} << "btnSelecionar" << "";
        QTest::newRow("cancel") << 6 << QList<int>{4} << "btnCancelar" << "";
        // The tick on 6 lies above Quina's maximum of 5, so just pontos=2 reaches the text.
        QTest::newRow("box 6 ticked for Lotofácil, ignored by Quina") << 5 << QList<int>{2, 6} << "btnSelecionar"
                                                                      << "nr='TOTAL' or pontos=2";
        QTest::newRow("Lotomania 20") << 20 << QList<int>{0, 20} << "btnSelecionar" << "nr='TOTAL' or pontos=0 or pontos=20";
    }
    void filterTexts()
    {
        QFETCH(int, maxPoints);
        QFETCH(QList<int>, ticked);
        QFETCH(QString, button);
        QFETCH(QString, filter);
        TFFiltroApostas d;
        for (int k : ticked)
            d.box(k)->setChecked(true);
        QCOMPARE(ask(d, maxPoints, qPrintable(button)), filter);
        for (int k = 0; k <= 20; ++k)
            QCOMPARE(d.box(k)->isEnabled(), k <= maxPoints);
        // Reading the filter back gives one count per "pontos=" term; an empty filter gives none,
        // and the TOTAL term adds nothing.
        QCOMPARE(pointsOfFilter(filter).size(), filter.count(QStringLiteral("pontos=")));
    }

    void ticksPersistBetweenRequests()
    {
        TFFiltroApostas d;
        tick(d, {3, 15});
        QCOMPARE(ask(d, 15, "btnSelecionar"), QStringLiteral("nr='TOTAL' or pontos=3 or pontos=15"));
        // With a maximum of 6 the tick on 15 is left out of the text but not cleared, so the next
        // request for 15 finds it again.
        QCOMPARE(ask(d, 6, "btnSelecionar"), QStringLiteral("nr='TOTAL' or pontos=3"));
        QVERIFY(d.box(15)->isChecked());   // kept, though disabled
        QCOMPARE(ask(d, 15, "btnSelecionar"), QStringLiteral("nr='TOTAL' or pontos=3 or pontos=15"));
        QCOMPARE(pointsOfFilter(QStringLiteral("nr='TOTAL' or pontos=3 or pontos=15")), (QSet<int>{3, 15}));
    }
};

QTEST_MAIN(PointsFilterTest)
#include "tst_points_filter.moc"
