// A termination signal from the desktop session ends the event loop cleanly, even
// after the embedded database engine has put its own handlers in place.
#include "Database.h"
#include "Termination.h"
#include "TestProgramFolder.h"
#include <QTimer>
#include <QTest>
#include <csignal>

class TerminationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signalEndsTheEventLoop_data()
    {
        QTest::addColumn<int>("sig");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void signalEndsTheEventLoop()
    {
        QFETCH(int, sig);
        TestProgramFolder folder;
        {
            // The engine installs its own handlers when the first connection opens.
            QSqlDatabase db = folder.connect(QStringLiteral("termination"));
            QVERIFY(db.isOpen());
        }
        Termination::installQuitOnSignal();
        bool gaveUp = false;
        QTimer::singleShot(0, [sig] { ::raise(sig); });
        QTimer::singleShot(10000, [&gaveUp] { gaveUp = true; QCoreApplication::exit(7); });
        const int rc = QCoreApplication::exec();
        QVERIFY(!gaveUp);
        QCOMPARE(rc, 0);
        Db::disconnect(QStringLiteral("termination"));
    }
};

QTEST_GUILESS_MAIN(TerminationTest)
#include "tst_termination.moc"
