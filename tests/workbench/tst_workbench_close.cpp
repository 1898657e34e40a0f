// Closing a workbench inside the checking program's main window, and the fresh
// window the next bets build.
#include "TFRezezizovera.h"
#include "WorkbenchFixture.h"
#include <QFrame>

// Feeds bet text to the main window through ReceiveBetLines, closes the workbench that this opens,
// and checks what is left. FConfereMS and FConfereDS turn null on closing, while the fixture's
// engines stay reachable, so the bet tables can still be read afterwards. The fixture is declared
// before the main window and so is destroyed after it.
class WorkbenchCloseTest : public QObject {
    Q_OBJECT

private slots:
    void closingShowsTheMenuAndTheNextBetsStartAfresh()
    {
        WorkbenchFixture f;
        TFRezezizovera main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(main.ReceiveBetLines(4, "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n"), 1234u);
        QVERIFY(FConfereMS);
        QVERIFY(FConfereMS->isMaximized());
        QCOMPARE(f.engine(GameCode::MegaSena)->BetCount(), 2);
        chooseContest(FConfereMS, 5);
        QVERIFY(!main.pnlMenu()->isVisible());

        FConfereMS->btnFecharClick();
        QVERIFY(!FConfereMS);
        QVERIFY(main.pnlMenu()->isVisible());
        // The closed subwindow goes by deferred deletion, which waits for an event loop to run it.
        // Sending those events by hand lets the next check see the list empty.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(main.mdiArea()->subWindowList().isEmpty());

        // A new message builds a fresh window: no draw, no contest, its own bets only.
        QCOMPARE(main.ReceiveBetLines(4, "13 14 15 16 17 18\r\n"), 1234u);
        QCOMPARE(FConfereMS->betLines(), QStringList{"13 14 15 16 17 18"});
        QVERIFY(listTexts(FConfereMS, "lboxSorteados").isEmpty());
        QCOMPARE(control<QComboBox>(FConfereMS, "cboxConcursos")->currentIndex(), -1);
        QCOMPARE(f.engine(GameCode::MegaSena)->BetCount(), 1);
    }

    void duplaSenaClearsItsResultsOnClose()
    {
        WorkbenchFixture f;
        TFRezezizovera main;
        QCOMPARE(main.ReceiveBetLines(1, "01 02 03 04 05 06\r\n"), 1234u);
        QCOMPARE(f.engine(GameCode::DuplaSena)->BetCount(), 1);
        FConfereDS->btnFecharClick();
        QVERIFY(!FConfereDS);
        // The table must be closed, not merely emptied of its rows.
        QVERIFY(!f.engine(GameCode::DuplaSena)->cdsAposta.isOpen());
    }
};

QTEST_MAIN(WorkbenchCloseTest)
#include "tst_workbench_close.moc"
