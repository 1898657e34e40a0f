// The checking program's connection module at start-up: first-run settings, bad
// settings and databases (its error box and one from each check engine, the main
// window still opens) and reads that see what the main program commits while the
// checker runs.
#include "CheckEngines.h"
#include "CheckingProgramConnection.h"
#include "ConfIni.h"
#include "Database.h"
#include "GuardedApplication.h"
#include "RezezizoveraProgram.h"
#include "ScriptedDialogs.h"
#include "TFRezezizovera.h"
#include "workbench/CheckWorkbench.h"
#include "TestProgramFolder.h"
#include "WithoutRootOverride.h"
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

class RezConnectionTest : public QObject {
    Q_OBJECT

    static void verifyMenuWithOnlySair(TFRezezizovera *w)
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->pnlMenu()->isVisible());
        for (const char *name : {"btnDuplasena", "btnLotofacil", "btnLotomania", "btnMegasena", "btnQuina"})
            QVERIFY2(!w->findChild<QPushButton *>(QLatin1String(name))->isVisible(), name);
        QVERIFY(w->findChild<QPushButton *>(QStringLiteral("btnSair"))->isVisible());
    }

private Q_SLOTS:
    void init() { Dialogs::texts() = Dialogs::StandardTexts(); }

    void firstRunCompletesConfIniBeforeConnecting()
    {
        auto &d = ScriptedDialogs::installNew();
        TestProgramFolder f;
        RezezizoveraProgram p;
        p.start();
        QVERIFY2(d.shown().isEmpty(), qPrintable(d.texts().join(QLatin1Char('|'))));
        QVERIFY(p.connection()->connected());
        QCOMPARE(p.connection()->Database, f.databaseFile());
        const QString expected = QStringLiteral("[CONEXAO]\r\nFirst=0\r\nPassword=plumbvane\r\ndatabase=%1\r\nimages=%2\r\nskins=%3\r\n")
                                     .arg(f.databaseFile(), f.file(QStringLiteral("images")), f.file(QStringLiteral("Skins/peles")));
        QCOMPARE(QString::fromUtf8(f.readFile(QStringLiteral("conf.ini"))), expected);
    }

    void badSettingsGiveOneErrorAndTheWindowStillOpens_data()
    {
        QTest::addColumn<QByteArray>("conf");     // empty: no conf.ini at all
        QTest::addColumn<QString>("database");    // written into conf.ini as Database, relative to the folder
        QTest::addColumn<QByteArray>("contents"); // what that file holds; empty: no such file
        QTest::newRow("no conf.ini") << QByteArray() << QString() << QByteArray();
        QTest::newRow("First not a number") << QByteArray("[CONEXAO]\r\nFirst=abc\r\nPassword=plumbvane\r\n") << QString() << QByteArray();
        QTest::newRow("Database empty") << QByteArray("[CONEXAO]\r\nFirst=0\r\nPassword=plumbvane\r\nDatabase=\r\n") << QString() << QByteArray();
        QTest::newRow("missing file") << QByteArray("[CONEXAO]\r\nFirst=0\r\nPassword=plumbvane\r\n") << "DB/SUMIU.GDB" << QByteArray();
        QTest::newRow("not a database") << QByteArray("[CONEXAO]\r\nFirst=0\r\nPassword=plumbvane\r\n") << "DB/texto.gdb"
                                        << QByteArray("01 02 03 04 05 06\r\n").repeated(2000);
        QTest::newRow("a folder") << QByteArray("[CONEXAO]\r\nFirst=0\r\nPassword=plumbvane\r\n") << "DB" << QByteArray();
    }
    void badSettingsGiveOneErrorAndTheWindowStillOpens()
    {
        QFETCH(QByteArray, conf);
        QFETCH(QString, database);
        QFETCH(QByteArray, contents);
        auto &d = ScriptedDialogs::installNew();
        TestProgramFolder f(TestProgramFolder::WithDatabase | TestProgramFolder::WithAssets);
        QFile::remove(f.file(QStringLiteral("conf.ini")));
        QByteArray written = conf;
        if (!database.isEmpty())
            written += "Database=" + f.file(database).toUtf8() + "\r\n";
        if (!written.isEmpty())
            f.writeFile(QStringLiteral("conf.ini"), written);
        if (!contents.isEmpty())
            f.writeFile(database, contents);

        RezezizoveraProgram p;
        p.start();
        // The connection module and the five engines fail alike: told once, in plain words first.
        QCOMPARE(d.shown().size(), 1);
        const Dialogs::Shown &s = d.shown().first();
        QCOMPARE(s.kind, Dialogs::Kind::Error);
        QVERIFY2(s.text.startsWith(QStringLiteral("Não foi possível abrir o banco de dados")), qPrintable(s.text));
        QVERIFY2(!s.text.contains(QStringLiteral("plumbvane")), "the password never shows");
        for (int code = 1; code <= 5; ++code)
            QVERIFY(!p.engine(code)->created());
        QVERIFY(!p.connection()->connected());
        QCOMPARE(f.readFile(QStringLiteral("conf.ini")), written);   // First false: nothing rewritten
        verifyMenuWithOnlySair(p.mainWindow());
    }

    // A plain file where the bet socket goes: the program says what is in the way and what
    // to do, leaves the file alone, and opens all the same.
    void aFileInTheSocketsPlaceIsToldWithWhatToDo()
    {
        auto &d = ScriptedDialogs::installNew();
        TestProgramFolder f;
        const QString socket = f.file(QStringLiteral("rez.sock"));
        f.writeFile(QStringLiteral("rez.sock"), "notas");
        RezezizoveraProgram p;
        p.setListening(true, socket);
        QVERIFY(p.start());
        QCOMPARE(d.shown().size(), 1);
        const Dialogs::Shown &s = d.shown().first();
        QCOMPARE(s.kind, Dialogs::Kind::Error);
        QCOMPARE(s.text, QString::fromUtf8("O programa não poderá receber apostas do Palvexo: Já existe um arquivo que "
                                           "não é um canal no lugar do canal de apostas: %1\nApague ou mova esse "
                                           "arquivo e tente outra vez.")
                             .arg(socket));
        QCOMPARE(f.readFile(QStringLiteral("rez.sock")), QByteArray("notas"));
        QVERIFY(p.connection()->connected());
        verifyMenuWithOnlySair(p.mainWindow());
    }

    // A file the program may not use stops the start, told once in a box that says which:
    // a database it may not read (like a missing one), or a conf.ini a first run cannot
    // complete (left as it was, rather than opening with settings not kept).
    void refusedFilesStopTheStart_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("told");
        QTest::newRow("database not readable") << "DB/LOTERIA.GDB" << "Não foi possível abrir o banco de dados %1.";
        QTest::newRow("conf.ini not writable") << "conf.ini" << "Não foi possível gravar o arquivo %1";
    }
    void refusedFilesStopTheStart()
    {
        QFETCH(QString, refused);
        QFETCH(QString, told);
        WithoutRootOverride asUser;
        if (!asUser.holds())
            QSKIP("this process cannot give up root's read and write override");
        auto &d = ScriptedDialogs::installNew();
        TestProgramFolder f;
        const QByteArray conf = "[CONEXAO]\r\nFirst=1\r\nPassword=plumbvane\r\n";
        f.writeFile(QStringLiteral("conf.ini"), conf);
        const QString file = f.file(refused);
        const QString folder = QFileInfo(file).absolutePath();
        if (refused == "conf.ini") {
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else {
            QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
        }
        RezezizoveraProgram p;
        p.start();
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(d.shown().size(), 1);
        const Dialogs::Shown &s = d.shown().first();
        QCOMPARE(s.kind, Dialogs::Kind::Error);
        QVERIFY2(s.text.startsWith(told.arg(file)), qPrintable(s.text));
        QVERIFY2(!s.text.contains(QStringLiteral("plumbvane")), "the password never shows");
        for (int code = 1; code <= 5; ++code)
            QVERIFY(!p.engine(code)->created());
        QVERIFY(!p.connection()->connected());
        if (refused == "conf.ini")
            QCOMPARE(f.readFile(QStringLiteral("conf.ini")), conf);
        verifyMenuWithOnlySair(p.mainWindow());
    }

    // Bets that come while the program starts (a box shown at start-up lets them in)
    // wait until every engine exists: the Lotomania workbench they open lists its contests.
    void betsDuringStartupWaitForTheEngines()
    {
        auto &d = ScriptedDialogs::installNew();
        TestProgramFolder f;
        QList<QVariantMap> contests;
        for (int c = 1; c <= 12; ++c)
            contests << QVariantMap{{QStringLiteral("CONCURSO"), c}};
        f.insertRows(QStringLiteral("LOTOMANIA"), contests);
        {
            // The engine created before Lotomania's fails and shows its box.
            QSqlDatabase db = f.connect(QStringLiteral("drop"));
            Db::exec(db, QStringLiteral("DROP TABLE DUPLASENA"));
        }
        Db::disconnect(QStringLiteral("drop"));
        RezezizoveraProgram p;
        bool sent = false;
        d.whileShown = [&](const Dialogs::Shown &) {
            if (!sent && p.mainWindow()) {
                sent = true;
                QCOMPARE(p.mainWindow()->ReceiveBetLines(3, {}), TFRezezizovera::BetLinesAck);
            }
        };
        p.start();
        d.whileShown = nullptr;
        QVERIFY(sent);
        QVERIFY(!p.engine(1)->created());
        QVERIFY(p.engine(3)->created());
        QTRY_VERIFY(FConfereLM);
        auto *contestList = FConfereLM->findChild<QComboBox *>(QStringLiteral("cboxConcursos"));
        QVERIFY(contestList);
        QCOMPARE(contestList->count(), 12);
        QCOMPARE(contestList->itemText(0), QStringLiteral("12"));
        FConfereLM->close();
    }

    void readsSeeContestsCommittedMeanwhile()
    {
        // No read keeps a snapshot open: a contest the main program commits after
        // the checker started is seen by the next read.
        ScriptedDialogs::installNew();
        TestProgramFolder f;
        f.insertRows(QStringLiteral("MEGASENA"), {{{QStringLiteral("CONCURSO"), 1}}});
        RezezizoveraProgram p;
        p.start();
        auto latest = [&] {
            QSqlQuery q = p.connection()->select(QStringLiteral("SELECT MAX(CONCURSO) FROM MEGASENA WHERE CONCURSO > ?"), {0});
            return q.next() ? q.value(0).toInt() : -1;
        };
        QCOMPARE(latest(), 1);
        f.insertRows(QStringLiteral("MEGASENA"), {{{QStringLiteral("CONCURSO"), 2}}});
        QCOMPARE(latest(), 2);
        QVERIFY_THROWS_EXCEPTION(Db::Error, p.connection()->select(QStringLiteral("UPDATE MEGASENA SET CONCURSO = 3")));
    }

    void aReceivedListReadsTheLatestContestsOnce()
    {
        // The workbench a list opens reads the contests as any opening workbench does,
        // one the main program saved a moment before included, and taking the list at
        // once goes no second time to the shared database.
        ScriptedDialogs::installNew();
        TestProgramFolder f;
        f.insertRows(QStringLiteral("LOTOFACIL"), {{{QStringLiteral("CONCURSO"), 1}}});
        RezezizoveraProgram p;
        p.start();
        TFRezezizovera *w = p.mainWindow();
        QVERIFY(w);
        auto closeWorkbench = [] {
            FConfereLF->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!FConfereLF);
        };
        auto latestListed = [] {
            return FConfereLF->findChild<QComboBox *>(QStringLiteral("cboxConcursos"))->itemText(0);
        };

        f.insertRows(QStringLiteral("LOTOFACIL"), {{{QStringLiteral("CONCURSO"), 2}}});
        quint64 at = p.connection()->statementsRun();
        w->btnLotofacilClick();
        QVERIFY(FConfereLF);
        const quint64 opening = p.connection()->statementsRun() - at;
        QVERIFY(opening > 0);
        QCOMPARE(latestListed(), QStringLiteral("2"));
        closeWorkbench();

        f.insertRows(QStringLiteral("LOTOFACIL"), {{{QStringLiteral("CONCURSO"), 3}}});
        at = p.connection()->statementsRun();
        QCOMPARE(w->ReceiveBetLines(2, "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n"),
                 TFRezezizovera::BetLinesAck);
        QVERIFY(FConfereLF);
        QCOMPARE(FConfereLF->betLines().size(), 1);
        QCOMPARE(latestListed(), QStringLiteral("3"));
        QCOMPARE(p.connection()->statementsRun() - at, opening);
    }
};

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    QDir::setCurrent(QDir::tempPath());
    RezConnectionTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_rez_connection.moc"
