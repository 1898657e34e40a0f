// Start-up of both programs against a fixture program folder.
#include "GuardedApplication.h"
#include "PalvexoProgram.h"
#include "RezezizoveraProgram.h"
#include "ScriptedDialogs.h"
#include "TDM.h"
#include "CheckingProgramConnection.h"
#include "TFRezezizovera.h"
#include "TFrm_texto.h"
#include "ConfIni.h"
#include "TestProgramFolder.h"
#include "Database.h"
#include "GameCheckEngine.h"
#include <QDir>
#include <QSqlQuery>
#include <QTest>
#include <QTimeZone>

class StartupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test. One test moves into a temporary folder that is removed when it ends,
    // so the working folder has to be put back to one that exists.
    void init() { QDir::setCurrent(QDir::tempPath()); }

    // The programs name the system's zone in TZ when nothing does, so the C library reads it
    // once: local times and Qt's system zone stay what they were; a zone the player set stays.
    void theLocalZoneIsReadOnce_data()
    {
        QTest::addColumn<QByteArray>("before");
        // Tells an unset TZ from an empty one, which the byte array alone cannot: the C library
        // reads an empty TZ as UTC, but an unset one as the system's zone.
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("unset") << QByteArray() << false << QByteArray(":/etc/localtime");
        QTest::newRow("a zone of the player's") << QByteArray("America/Sao_Paulo") << true << QByteArray("America/Sao_Paulo");
        QTest::newRow("empty (UTC)") << QByteArray() << true << QByteArray();
    }
    void theLocalZoneIsReadOnce()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, set);
        QFETCH(QByteArray, after);
        const QByteArray kept = qgetenv("TZ");
        // qgetenv returns an empty value in both cases, so whether TZ was set is kept separately
        // for restoring it at the end.
        const bool wasSet = qEnvironmentVariableIsSet("TZ");
        // The zone and offset to compare with are taken while TZ is unset, so they describe the
        // machine and not the environment the tests were started from.
        qunsetenv("TZ");
        const QByteArray systemZone = QTimeZone::systemTimeZoneId();
        const QDateTime noon(QDate(2024, 1, 15), QTime(12, 0));
        const int offset = noon.offsetFromUtc();
        if (set)
            qputenv("TZ", before);
        GuardedApplication::readLocalZoneOnce();
        QCOMPARE(qEnvironmentVariableIsSet("TZ"), true);
        QCOMPARE(qgetenv("TZ"), after);
        // Only the unset row must leave local time unchanged; in the others TZ itself chooses the
        // zone.
        if (!set) {
            QCOMPARE(QTimeZone::systemTimeZoneId(), systemZone);
            QCOMPARE(QDateTime(QDate(2024, 1, 15), QTime(12, 0)).offsetFromUtc(), offset);
        }
        if (wasSet)
            qputenv("TZ", kept);
        else
            qunsetenv("TZ");
    }

    void missingDatabaseShowsTheErrorAndEnds()
    {
        auto &d = ScriptedDialogs::installNew();
        // This folder has the configuration and the assets but no database, so opening it is the
        // only step meant to fail.
        TestProgramFolder f(TestProgramFolder::WithConf | TestProgramFolder::WithAssets);
        {
            PalvexoProgram p;
            QVERIFY(!p.start());
        }
        // Every data module fails alike (TDM, TDM1, TDM_Megasena, TDM_Rezezizovera,
        // TDM_Lotomania, TDM2, TDM3): the failure is told once, then the database check
        // ends the program.
        QCOMPARE(d.shown().size(), 2);
        QCOMPARE(d.shown()[0].kind, Dialogs::Kind::Error);
        QVERIFY2(d.shown()[0].text.startsWith(QStringLiteral("Não foi possível abrir o banco de dados ")
                                              + QDir::toNativeSeparators(f.databaseFile()) + QStringLiteral(".\r\n")),
                 qPrintable(d.shown()[0].text));
        QVERIFY(d.shown()[0].text.size() > 80);   // the engine's own text follows
        QVERIFY(d.shown().size() > 1);
        const Dialogs::Shown &check = d.shown()[1];
        QCOMPARE(check.caption, QStringLiteral("A T E N Ç Ã O"));
        // The text is matched to the letter, including the two blanks before "erro" and the lone
        // CR at its end.
        QVERIFY2(check.text.startsWith(QStringLiteral("Banco de Dados retornou o seguinte  erro:\r")), qPrintable(check.text));
        // Being longer than the fixed opening shows that the reason for the failure is appended.
        QVERIFY(check.text.size() > QStringLiteral("Banco de Dados retornou o seguinte  erro:\r").size());
        QCOMPARE(check.buttons, QStringList{QStringLiteral("OK")});
    }

    void startsFromAnotherWorkingFolder()
    {
        auto &d = ScriptedDialogs::installNew();
        TestProgramFolder f;
        QTemporaryDir elsewhere;
        // The working folder is neither the program folder nor its parent, so files found by a
        // relative path would be missed here.
        QDir::setCurrent(elsewhere.path());
        {
            PalvexoProgram p;
            QVERIFY(p.start());
            QVERIFY(d.shown().isEmpty());
            QVERIFY(p.dataModule()->connected());
            // The delivered conf.ini (First=1) was completed with this folder's paths.
            QCOMPARE(p.dataModule()->Database, f.databaseFile());
            QVERIFY(!ConfIni::read().first);
            TFrm_texto *w = p.mainWindow();
            QCOMPARE(w->skinFile(), f.file(QStringLiteral("default.skn")));
            QCOMPARE(w->Image1()->pictureFile(), f.file(QStringLiteral("default.jpg")));
            QVERIFY(w->Image1()->stretch());
            QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
        }
        // A skin is applied to the whole application and outlives the program object, so it is
        // cleared before the next test creates its windows.
        qApp->setStyleSheet(QString());
    }

    void initialSkinAndImageFromConfIni()
    {
        ScriptedDialogs::installNew();
        TestProgramFolder f;
        // The picture and the skin get names of their own, so falling back to default.jpg or
        // default.skn cannot pass for reading conf.ini.
        QFile::copy(f.file(QStringLiteral("default3.jpg")), f.file(QStringLiteral("mine.jpg")));
        f.writeFile(QStringLiteral("mine.skn"), "QWidget { color: red; }");
        // First=1 stays set, so this also shows that a first run keeps the paths already given
        // instead of replacing them with the defaults.
        f.writeFile(QStringLiteral("conf.ini"), "[CONEXAO]\r\nFirst=1\r\nPassword=plumbvane\r\ninitialImage=" + f.file(QStringLiteral("mine.jpg")).toUtf8()
                        + "\r\ninitialskin=" + f.file(QStringLiteral("mine.skn")).toUtf8() + "\r\n");
        {
            PalvexoProgram p;
            QVERIFY(p.start());
            QCOMPARE(p.mainWindow()->Image1()->pictureFile(), f.file(QStringLiteral("mine.jpg")));
            QCOMPARE(p.mainWindow()->skinFile(), f.file(QStringLiteral("mine.skn")));
        }
        qApp->setStyleSheet(QString());
    }

    void exitRewritesTheFirstRunPaths()
    {
        ScriptedDialogs::installNew();
        TestProgramFolder f;
        {
            PalvexoProgram p;
            QVERIFY(p.start());
            // The file is changed while the program is running, after start() has read it. The
            // only thing that happens between this edit and the read below is the end of p, so
            // whatever differs then was written on the way out.
            f.writeFile(QStringLiteral("conf.ini"), "[CONEXAO]\r\nPassword=plumbvane\r\nFirst=1\r\ndatabase=/hand/edited.gdb\r\ntipo=Centralizado\r\n");
        }
        const ConfIni::Settings s = ConfIni::read();
        QCOMPARE(s.database, f.databaseFile());
        QVERIFY(!s.first);
        // The tipo entry from the edit survives, so the exit changes the first-run values without
        // throwing away the rest of the file.
        QCOMPARE(s.tipo, QStringLiteral("Centralizado"));
        qApp->setStyleSheet(QString());
    }

    void exitQuestionNoKeepsRunning()
    {
        auto &d = ScriptedDialogs::installNew();
        TestProgramFolder f;
        PalvexoProgram p;
        QVERIFY(p.start());
        // The answer has to be in place before the call, because FormCloseQuery asks and returns
        // the decision in one go: No gives false and the window stays, Yes gives true.
        d.answer(Dialogs::No);
        QVERIFY(!p.mainWindow()->FormCloseQuery());
        // last() must not be called on an empty list, so this check comes first.
        QVERIFY(!d.shown().isEmpty());
        QCOMPARE(d.shown().last().text, QStringLiteral("Tem Certeza Que Deseja Sair Do Programa?"));
        QCOMPARE(d.shown().last().caption, QStringLiteral("mtconfirmation"));
        d.answer(Dialogs::Yes);
        QVERIFY(p.mainWindow()->FormCloseQuery());
        qApp->setStyleSheet(QString());
    }

    void rezezizoveraConnectsReadOnly()
    {
        auto &d = ScriptedDialogs::installNew();
        TestProgramFolder f;
        // The rows are inserted before the program connects, and the highest contest, 2, is what
        // the query below has to find.
        f.insertRows(QStringLiteral("LOTOFACIL"), {{{QStringLiteral("CONCURSO"), 1}}, {{QStringLiteral("CONCURSO"), 2}}});
        RezezizoveraProgram p;
        p.start();
        QVERIFY(d.shown().isEmpty());
        QCOMPARE(p.mainWindow()->windowTitle(), QStringLiteral("Rezezizovera"));
        QVERIFY(p.connection()->connected());
        QSqlQuery q = p.connection()->select(QStringLiteral("SELECT MAX(CONCURSO) FROM LOTOFACIL"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 2);
        // select() has to refuse a statement that changes data, not run it and return nothing.
        QVERIFY_THROWS_EXCEPTION(Db::Error, p.connection()->select(QStringLiteral("DELETE FROM LOTOFACIL")));
        // A harmless first statement must not carry a second one through behind the semicolon.
        QVERIFY_THROWS_EXCEPTION(Db::Error, p.connection()->select(QStringLiteral("SELECT 1 FROM VERSAO; DELETE FROM LOTOFACIL")));
    }

    void rezezizoveraWithoutDatabaseStillOpens()
    {
        auto &d = ScriptedDialogs::installNew();
        // Without a database this program behaves differently from the other: it reports the error
        // but still opens its main window, so start() has no result to check.
        TestProgramFolder f(TestProgramFolder::WithConf);
        RezezizoveraProgram p;
        p.start();
        // The connection module and the five engines fail alike: one box.
        QCOMPARE(d.shown().size(), 1);
        QCOMPARE(d.shown()[0].kind, Dialogs::Kind::Error);
        QVERIFY(d.shown()[0].text.startsWith(QStringLiteral("Não foi possível abrir o banco de dados ")));
        QVERIFY(!p.connection()->connected());
        QVERIFY(p.mainWindow());
        // Past the start-up, each failure is told again.
        QVERIFY(!p.engine(4)->DataModuleCreate());
        QCOMPARE(d.shown().size(), 2);
    }
};

// Written out instead of using a Qt Test macro, because the programs need a GuardedApplication. It
// is created before the test object and outlives it, since windows cannot exist without an
// application.
int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    StartupTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_startup.moc"
