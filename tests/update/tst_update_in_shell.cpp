// The refresh and the update dialogs inside the running shell: start-up slots, the
// hidden button, the status panel, and the data modules closed for the swap.
#include "ConfIni.h"
#include "Controls.h"
#include "Database.h"
#include "DatabaseRefresh.h"
#include "HandoffSender.h"
#include "IniFile.h"
#include "LocalHttpServer.h"
#include "PalvexoProgram.h"
#include "ScriptedDialogs.h"
#include "StartupRegistry.h"
#include "TDM.h"
#include "TForm2.h"
#include "TFrm_texto.h"
#include "TestProgramFolder.h"
#include "Tfrm_aviso.h"
#include "Tfrm_sobre.h"
#include "ToolWindows.h"
#include "UpdateFixtures.h"
#include "UpdateSettings.h"
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

// Every case lays out a program folder, starts the whole program in it and acts through its
// widgets or slots. Results are read from the recorded dialog texts and the files left in DB.
// Database files and settings are written before start(), because the start-up already acts on
// them.
class UpdateInShellTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each case, so a case does not depend on the working directory the
    // previous one left.
    void init() { QDir::setCurrent(QDir::tempPath()); }

    void dialogsTakeTheirStartupSlots()
    {
        auto &dialogs = ScriptedDialogs::installNew();
        TestProgramFolder f;
        PalvexoProgram p;
        QVERIFY(p.start());
        auto *form = qobject_cast<TForm2 *>(Startup::object(QStringLiteral("TForm2")));
        QVERIFY(form);
        QCOMPARE(Form2, form);
        QVERIFY(!form->isVisible());
        auto *notice = qobject_cast<Tfrm_aviso *>(Startup::object(QStringLiteral("Tfrm_aviso")));
        QVERIFY(notice);
        QVERIFY(!notice->isVisible());

        // "Sobre" makes an about box; its button runs "Atualizações", which shows the
        // update dialog (it has no address to ask and says so).
        p.mainWindow()->Sobre1Click();
        Tfrm_sobre *about = nullptr;
        // Sobre1Click hands nothing back here, so the box is looked for among the top-level
        // widgets. The isVisible test passes over an about box that exists without being shown.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *a = qobject_cast<Tfrm_sobre *>(w); a && a->isVisible())
                about = a;
        QVERIFY(about);
        QCOMPARE(about->Label6->text(), UpdateSettings::installedVersion());
        QTest::mouseClick(about->SpeedButton2, Qt::LeftButton);
        // The size is checked first: a failed QCOMPARE leaves the case, so first() is not reached
        // on an empty list.
        QCOMPARE(dialogs.texts().size(), 1);
        QVERIFY(dialogs.texts().first().startsWith(QStringLiteral("O endereço do Servidor de atualização ainda não foi configurado")));
        about->close();
    }

    void hiddenButtonRefreshesTheDatabaseWithTheModulesClosed()
    {
        auto &dialogs = ScriptedDialogs::installNew();
        TestProgramFolder f;
        // The first number is the schema version, the second the single contest stored. The
        // installed file has 2 and 12, the archive below 3 and 777, so reading 777 at the end
        // proves that the files were swapped.
        f.writeFile(QStringLiteral("DB/LOTERIA.GDB"), UpdateFixtures::database(2, 12));
        LocalHttpServer server;
        const QString zipPath = QStringLiteral("/banco/loteria.zip");
        server.serve(zipPath, UpdateFixtures::zipArchive({{QStringLiteral("LOTERIA.GDB"), UpdateFixtures::database(3, 777)}}));
        IniFile(ConfIni::path()).writeString(QLatin1String(UpdateSettings::Section),
                                             QLatin1String(UpdateSettings::DatabaseDownloadKey), server.base() + zipPath);
        auto checker = std::make_unique<Handoff::RecordingSender>();
        // The flag is set before the move, because checker is empty once Handoff::install has
        // taken it.
        checker->receiverPresent = false;
        Handoff::install(std::move(checker));

        PalvexoProgram p;
        QVERIFY(p.start());
        TFrm_texto *w = p.mainWindow();
        auto *refresh = w->findChild<DatabaseRefresh *>();
        QVERIFY(refresh);
        int terminated = 0;
        // A counter takes the place of the program's end, so the test process lives on to look at
        // the result. The lambda holds a reference to the local, which must stay in scope while
        // the refresh can still call it.
        refresh->terminate = [&terminated] { ++terminated; };
        QVERIFY(DM->connected());

        // The reply is queued before the click, because the question comes up while the refresh
        // runs.
        dialogs.answer(Dialogs::Yes);   // replace the outdated database
        w->spb_versao->Click();
        // The refresh may still be under way when Click returns. Its call to terminate marks the
        // end, and the checks below hold only from then on.
        QVERIFY(UpdateFixtures::waitUntil([&] { return terminated == 1; }));
        QCOMPARE(dialogs.texts().size(), 3);
        // The count in the message comes from the installed file, which holds contest 12 alone.
        QVERIFY(dialogs.texts().at(1).contains(QStringLiteral("tem 1 concurso gravado")));
        QVERIFY(dialogs.texts().last().startsWith(QStringLiteral("Atualização completada com sucesso")));
        QVERIFY(w->statusPanel(3)->text().startsWith(QStringLiteral("Baixando atualização: ")));
        // DM was connected before the click, so this shows that the refresh closed it and did not
        // open it again.
        QVERIFY(!DM->connected());

        // The new file stands in place.
        {
            // The block destroys the query and the handle before Db::disconnect runs; Qt expects
            // no live query or handle on a connection that is being removed.
            QSqlDatabase db = f.connect(QStringLiteral("probe"));
            QSqlQuery q = Db::exec(db, QStringLiteral("SELECT CONCURSO FROM MEGASENA"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 777);
        }
        Db::disconnect(QStringLiteral("probe"));
        // The old file is kept under its dated name, and the message says where.
        const QStringList kept = QDir(f.file(QStringLiteral("DB"))).entryList({QStringLiteral("LOTERIA_*.GDB")}, QDir::Files);
        // The underscore in the pattern keeps LOTERIA.GDB itself out of the list, so one match is
        // the one kept copy.
        QCOMPARE(kept.size(), 1);
        QVERIFY(!dialogs.texts().isEmpty());
        QVERIFY(dialogs.texts().last().endsWith(QDir::toNativeSeparators(f.file(QStringLiteral("DB/") + kept.first()))));
        Handoff::install(nullptr);
    }

    // conf.ini names an older copy: the start-up finds that copy outdated and runs the
    // refresh, which looks at the program folder's own file, finds it current and
    // leaves it and its contests alone.
    void olderDatabaseNamedInConfIniLeavesTheProgramFoldersAlone()
    {
        auto &dialogs = ScriptedDialogs::installNew();
        TestProgramFolder f;
        f.writeFile(QStringLiteral("DB/LOTERIA.GDB"), UpdateFixtures::database(3, 31));
        // Contest 31 from the fixture and 32 from here make two rows. The count of 2 at the end
        // tells this file from the archive's, which holds only 777.
        f.insertRows(QStringLiteral("MEGASENA"), {{{QStringLiteral("CONCURSO"), 32}}});
        QVERIFY(QDir(f.path()).mkpath(QStringLiteral("copia")));
        f.writeFile(QStringLiteral("copia/LOTERIA.GDB"), UpdateFixtures::database(2, 5));
        IniFile ini(ConfIni::path());
        ini.writeString(QLatin1String(ConfIni::Section), QStringLiteral("First"), QStringLiteral("0"));
        ini.writeString(QLatin1String(ConfIni::Section), QStringLiteral("database"), f.file(QStringLiteral("copia/LOTERIA.GDB")));
        LocalHttpServer server;
        const QString zipPath = QStringLiteral("/banco/loteria.zip");
        // A usable archive is on offer, so the absence of requests further down means that the
        // refresh chose not to download, not that it had nothing to fetch.
        server.serve(zipPath, UpdateFixtures::zipArchive({{QStringLiteral("LOTERIA.GDB"), UpdateFixtures::database(3, 777)}}));
        ini.writeString(QLatin1String(UpdateSettings::Section), QLatin1String(UpdateSettings::DatabaseDownloadKey),
                        server.base() + zipPath);
        auto checker = std::make_unique<Handoff::RecordingSender>();
        checker->receiverPresent = false;
        Handoff::install(std::move(checker));

        PalvexoProgram p;
        QVERIFY(p.start());
        TFrm_texto *w = p.mainWindow();
        w->show();
        QVERIFY(w->Timer3->isActive());   // the copy in use is outdated
        auto *refresh = w->findChild<DatabaseRefresh *>();
        int terminated = 0;
        refresh->terminate = [&terminated] { ++terminated; };
        // The slot is called directly instead of waiting for the timer's interval.
        w->Timer3Timer();
        // Something that must not happen cannot be waited for, so the event loop gets a fixed time
        // in which a wrong download or dialog would show up.
        QTest::qWait(300);

        QCOMPARE(dialogs.texts(), QStringList());
        QVERIFY(server.requests().isEmpty());
        QCOMPARE(terminated, 0);
        QCOMPARE(DatabaseRefresh::schemaVersion(f.databaseFile()), 3);
        // A swap would have left a dated copy, as the case above finds.
        QVERIFY(QDir(f.file(QStringLiteral("DB"))).entryList({QStringLiteral("LOTERIA_*")}).isEmpty());
        {
            QSqlDatabase db = f.connect(QStringLiteral("probe"));
            QSqlQuery q = Db::exec(db, QStringLiteral("SELECT COUNT(*) FROM MEGASENA"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 2);
        }
        Db::disconnect(QStringLiteral("probe"));
        Handoff::install(nullptr);
    }
};

QTEST_MAIN(UpdateInShellTest)
#include "tst_update_in_shell.moc"
