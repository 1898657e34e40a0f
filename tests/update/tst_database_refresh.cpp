// The database refresh: download of the zipped database, checks of the new file,
// the swap with every connection closed and no other program on the file, and the
// failures that keep the old file.
#include "ConfIni.h"
#include "Database.h"
#include "DatabaseRefresh.h"
#include "FolderWrite.h"
#include "IniFile.h"
#include "LocalHttpServer.h"
#include "ScriptedDialogs.h"
#include "TestProgramFolder.h"
#include "UpdateFixtures.h"
#include "UpdateSettings.h"
#include "WithoutRootOverride.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTest>
#include <cerrno>

// Lets a whole Reply be a column of a data-driven test, as sizeCapAndAddressRules() uses it.
Q_DECLARE_METATYPE(LocalHttpServer::Reply)

namespace {

// Compared letter for letter, odd spacing included. waitForOutcome() also uses it to tell this
// first message from the final one.
const QString Notice = QStringLiteral(
    "A sua base de dados precisa ser atualizada \r\n para o bom funcionamento do software. \r\nA atualização será muito rápido");
// The message shown may go on after this text with the place where the old file was kept, so
// decisionTable() compares it as a prefix.
const QString Done = QStringLiteral("Atualização completada com sucesso \r\n sua aplicação será fechada  \r\npedimos que "
                                   "abra novamente e volte \r\n a trabalhar normalmente,Obrigado.");
const QString ZipPath = QStringLiteral("/banco/loteria.zip");

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The Mega-Sena contests of a database file.
QList<int> contests(const QString &file)
{
    QList<int> out;
    {
        // If connecting or the query throws, the disconnect below is skipped; describeFile() makes
        // up for it in its catch.
        QSqlDatabase db = Db::connect(QStringLiteral("probe"), file);
        QSqlQuery q = Db::exec(db, QStringLiteral("SELECT CONCURSO FROM MEGASENA ORDER BY CONCURSO"));
        while (q.next())
            out << q.value(0).toInt();
    }
    Db::disconnect(QStringLiteral("probe"));
    return out;
}

// What a database file holds, for telling the old one from a replacement: opening a
// database rewrites its header, so its bytes do not do.
QString contents(const QString &file)
{
    // Version 2 with contest 11 reads "versão 2; concursos 11", the form the decision table's last
    // column uses.
    QStringList numbers;
    for (int c : contests(file))
        numbers << QString::number(c);
    return QStringLiteral("versão %1; concursos %2").arg(DatabaseRefresh::schemaVersion(file)).arg(numbers.join(u' '));
}

// What DB/LOTERIA.GDB is: "ausente", "ilegível", or its contents.
QString describeFile(const QString &file)
{
    if (!QFileInfo::exists(file))
        return QStringLiteral("ausente");
    try {
        return contents(file);
    } catch (const std::exception &) {
        // The exception may have left the probe connection registered, and the next probe uses the
        // same name.
        Db::disconnect(QStringLiteral("probe"));
        return QStringLiteral("ilegível");
    }
}

// Another program on the database: a process that attaches as the programs do and
// holds its connection until it is stopped.
class HolderProcess {
public:
    // Stops the other program even when a failed check leaves the test early, so it does not keep
    // the database open.
    ~HolderProcess() { stop(); }
    bool start(const QString &programFolder, const QString &program)
    {
        m_process.setProgram(QStringLiteral(PALVEXO_TEST_BIN_DIR "/database_holder"));
        m_process.setArguments({programFolder, program});
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return false;
        QByteArray said;
        // The word may arrive in pieces, so output is gathered until the whole line is there. The
        // holder prints it after connecting, so a true result means the database is really held.
        // The 30 seconds apply to each wait, not to the sum.
        while (!said.contains("attached\n")) {
            if (!m_process.waitForReadyRead(30000))
                return false;
            said += m_process.readAllStandardOutput();
        }
        return true;
    }
    // Valid while the process runs; QProcess gives 0 once it has ended, so the expected message
    // must be built before stop().
    qint64 process() const { return m_process.processId(); }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        // End of input ends the holder's read loop, and it then disconnects in the ordinary way.
        // Killing it is the fallback after ten seconds.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

private:
    QProcess m_process;
};

} // namespace

// Each test gets a fresh folder, server and set of scripted dialogs from init(). A typical one
// serves a zip, notes contents() of the old database, calls start(), waits for the final message
// and then checks the files, the dialogs and the requests. Tests that expect a failure finish with
// expectOldDatabaseKept(). Checks inside a helper return from that helper alone, so the calling
// test runs on after a failure there.
class DatabaseRefreshTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<LocalHttpServer> m_server;
    // Set anew by init() from the installed dialogs; this class does not delete it.
    ScriptedDialogs *m_dialogs = nullptr;

    // A refresh and what its callbacks recorded. The callbacks hold the Run's address, so it lives
    // on the heap and stays put when its unique_ptr is handed on.
    struct Run {
        std::unique_ptr<DatabaseRefresh> refresh;
        QStringList status;
        int terminated = 0;
    };

    // Presses the refresh's button with recording callbacks in place. prepare runs before
    // showProgress and terminate are set, so a test can change other hooks there, but these two
    // would be overwritten.
    std::unique_ptr<Run> start(const std::function<void(DatabaseRefresh &)> &prepare = {})
    {
        auto run = std::make_unique<Run>();
        run->refresh = std::make_unique<DatabaseRefresh>();
        if (prepare)
            prepare(*run->refresh);
        Run *r = run.get();
        run->refresh->showProgress = [r](const QString &t) { r->status << t; };
        // Counts the request to end the program in place of ending the test process.
        run->refresh->terminate = [r] { ++r->terminated; };
        // Queued ahead of the click that leads to the question. Where no question is expected, the
        // tests see that from the number of dialogs.
        m_dialogs->answer(Dialogs::Yes);   // the question whether to replace the database
        run->refresh->spb_versaoClick();
        return run;
    }

    // Waits until the refresh has told its outcome (a message after the notice and the question).
    void waitForOutcome()
    {
        // The question is of kind MessageDlg and the notice is known by its text, so anything else
        // shown last is the outcome. The condition is about the last dialog, so dialogs left from
        // an earlier run must be cleared before waiting again.
        QVERIFY(UpdateFixtures::waitUntil([this] {
            const auto &shown = m_dialogs->shown();
            return !shown.isEmpty() && shown.last().kind != Dialogs::Kind::MessageDlg && shown.last().text != Notice;
        }));
    }
    QString outcome() const { return m_dialogs->shown().isEmpty() ? QString() : m_dialogs->shown().last().text; }

    // The database files of DB/ besides LOTERIA.GDB.
    QStringList otherDatabaseFiles() const
    {
        // The pattern also catches names such as LOTERIA.GDB.new and the dated copies, so a
        // half-finished swap shows up here. The zip does not match and is checked on its own.
        QStringList files = QDir(m_folder->file(QStringLiteral("DB"))).entryList({QStringLiteral("*.GDB*")}, QDir::Files);
        files.removeAll(QStringLiteral("LOTERIA.GDB"));
        return files;
    }

    // before must be contents() taken ahead of the refresh. Contents are compared rather than
    // bytes, as reading the database already alters the file.
    void expectOldDatabaseKept(const QString &before, Run &run)
    {
        QCOMPARE(contents(m_folder->databaseFile()), before);
        QVERIFY(!QFileInfo::exists(DatabaseRefresh::zipFile()));
        QCOMPARE(otherDatabaseFiles(), QStringList());
        QCOMPARE(run.terminated, 0);
    }

private slots:
    void init()
    {
        // The folder comes first: conf.ini is looked up in it, and building a fixture database
        // needs the password from there.
        m_folder = std::make_unique<TestProgramFolder>();
        m_server = std::make_unique<LocalHttpServer>();
        // Written for each test, since the address carries the port of the server just made.
        IniFile(ConfIni::path()).writeString(QLatin1String(UpdateSettings::Section),
                                             QLatin1String(UpdateSettings::DatabaseDownloadKey),
                                             m_server->base() + ZipPath);
        m_dialogs = &ScriptedDialogs::installNew();
        // The program folder's database is of another version and holds Mega-Sena contest 11.
        m_folder->writeFile(QStringLiteral("DB/LOTERIA.GDB"), UpdateFixtures::database(2, 11));
    }
    void cleanup()
    {
        // The read-only case may leave this folder without write permission when a check fails
        // midway, and the temporary directory could then not be deleted.
        QFile::setPermissions(m_folder->file(QStringLiteral("DB")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_server.reset();
        m_folder.reset();
    }

    // A slot ending in _data supplies the rows of the slot it is named after. init() and cleanup()
    // run around each row, so a row starts from the same database, version 2 with contest 11.
    void progressTextDividesByTheFixedSize_data();
    void progressTextDividesByTheFixedSize();
    void progressOfExactlyTheFixedSizeEndsAtHundred();
    void replacesTheDatabaseAndEndsTheProgram();
    void failuresKeepTheOldDatabase_data();
    void failuresKeepTheOldDatabase();
    void anotherProgramOnTheDatabaseStopsTheSwap_data();
    void anotherProgramOnTheDatabaseStopsTheSwap();
    void decisionTable_data();
    void decisionTable();
    void localWriteFailuresAreToldAsSuch_data();
    void localWriteFailuresAreToldAsSuch();
    void failedSwapKeepsTheOldDatabaseInPlace_data();
    void failedSwapKeepsTheOldDatabaseInPlace();
    void currentDatabaseIsNeverReplaced();
    void refusedReplacementChangesNothing();
    void unreadableDatabaseIsNotReplaced();
    void missingAddressIsTold();
    void sizeCapAndAddressRules_data();
    void sizeCapAndAddressRules();
};

// The fixed size is 5111808 bytes, whatever the real length of the download, so the percentage is
// bytes * 100 / 5111808, rounded.
void DatabaseRefreshTest::progressTextDividesByTheFixedSize_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << QStringLiteral("Baixando atualização: 0% concluído.");
    // Half a percent of 5111808 is 25559.04 bytes: 25559 falls just below it and 25560 just above.
    QTest::newRow("just under a half percent") << qint64(25559) << QStringLiteral("Baixando atualização: 0% concluído.");
    QTest::newRow("a half percent rounds up") << qint64(25560) << QStringLiteral("Baixando atualização: 1% concluído.");
    QTest::newRow("half") << qint64(2555904) << QStringLiteral("Baixando atualização: 50% concluído.");
    // 10223616 is 2 * 5111808. The figure is not held at 100, so a file larger than the fixed size
    // shows more.
    QTest::newRow("twice the size") << qint64(10223616) << QStringLiteral("Baixando atualização: 200% concluído.");
}

void DatabaseRefreshTest::progressTextDividesByTheFixedSize()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(DatabaseRefresh::progressText(bytes), text);
}

void DatabaseRefreshTest::progressOfExactlyTheFixedSizeEndsAtHundred()
{
    // Exactly the fixed size, so the last progress text must read 100%.
    m_server->serve(ZipPath, QByteArray(5111808, 'z'));
    const QString before = contents(m_folder->databaseFile());
    auto run = start();
    waitForOutcome();
    QVERIFY(!run->status.isEmpty());
    QCOMPARE(run->status.last(), QStringLiteral("Baixando atualização: 100% concluído."));
    // More than 4000 texts for 5111808 bytes means steps averaging under 1278 bytes; steps of 1024
    // would give 4992.
    QVERIFY(run->status.size() > 4000);   // one text per chunk
    // Those bytes are no zip archive: the old database stays.
    QVERIFY(outcome().startsWith(QStringLiteral("O arquivo baixado não traz uma base de dados válida")));
    expectOldDatabaseKept(before, *run);
}

void DatabaseRefreshTest::replacesTheDatabaseAndEndsTheProgram()
{
    // Version 3 is the one the refresh accepts; failuresKeepTheOldDatabase() shows version 2 being
    // turned away. Contest 4242 marks the new file, as contest 11 marks the old one.
    const QByteArray fresh = UpdateFixtures::database(3, 4242);
    const QByteArray zip = UpdateFixtures::zipArchive({{QStringLiteral("LOTERIA.GDB"), fresh}});
    m_server->serve(ZipPath, zip);
    // A connection of this process holds the old file, as the data modules do.
    QSqlDatabase held = Db::connect(QStringLiteral("held"), m_folder->databaseFile());
    QVERIFY(held.isOpen());
    bool newFileCheckedBeforeClosing = false;

    auto run = std::make_unique<Run>();
    run->refresh = std::make_unique<DatabaseRefresh>();
    Run *r = run.get();
    run->refresh->showProgress = [r](const QString &t) { r->status << t; };
    run->refresh->terminate = [r] { ++r->terminated; };
    // Records the state of the folder at the moment the connections are to be closed: the new file
    // must be unpacked beside the old one by then. The real closing still has to be called, or the
    // held connection would stay open.
    run->refresh->closeConnections = [&] {
        newFileCheckedBeforeClosing = QFileInfo::exists(DatabaseRefresh::newDatabaseFile())
            && QFileInfo::exists(m_folder->databaseFile());
        DatabaseRefresh::closeEveryConnection();
    };
    // A fixed clock makes the dated name of the kept file predictable:
    // LOTERIA_2026-03-07_09-05-02.GDB.
    run->refresh->now = [] { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 2)); };
    // A file of that name already stands: the kept one takes the next free name.
    m_folder->writeFile(QStringLiteral("DB/LOTERIA_2026-03-07_09-05-02.GDB"), "older");
    m_dialogs->answer(Dialogs::Yes);
    run->refresh->spb_versaoClick();
    // Waits for the call to terminate rather than for a message, because the count itself is part
    // of what is tested.
    QVERIFY(UpdateFixtures::waitUntil([r] { return r->terminated == 1; }));

    // The dated name is taken by the file written above, so _2 is added to it.
    const QString kept = m_folder->file(QStringLiteral("DB/LOTERIA_2026-03-07_09-05-02_2.GDB"));
    QCOMPARE(m_dialogs->texts(),
             (QStringList{Notice, DatabaseRefresh::replaceQuestion(m_folder->databaseFile(), 1),
                          Done + QStringLiteral("\r\n\r\nA base de dados anterior foi guardada em: ")
                              + QDir::toNativeSeparators(kept)}));
    // One contest takes the singular; refusedReplacementChangesNothing() checks the plural with
    // three.
    QVERIFY(m_dialogs->texts().at(1).contains(QStringLiteral("tem 1 concurso gravado e será substituída")));
    QCOMPARE(m_dialogs->shown().at(1).buttons, (QStringList{QStringLiteral("&Sim"), QStringLiteral("&Não")}));
    QCOMPARE(m_server->requests(), QStringList{ZipPath});
    QVERIFY(newFileCheckedBeforeClosing);
    // The test's handle shares the named connection, so it shows that the refresh closed it.
    QVERIFY(!held.isOpen());
    // The handle must be let go before the connection is removed, as Qt takes a living copy for a
    // connection in use.
    held = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("held"));
    // The last text counts the bytes of the zip, not of the database inside it.
    QCOMPARE(run->status.last(), DatabaseRefresh::progressText(zip.size()));

    // The new file stands under the old name; the download is gone; the old file is kept
    // whole under its dated name, and the file that had that name is untouched.
    QCOMPARE(DatabaseRefresh::schemaVersion(m_folder->databaseFile()), 3);
    QCOMPARE(contests(m_folder->databaseFile()), QList<int>{4242});
    QVERIFY(!QFileInfo::exists(DatabaseRefresh::zipFile()));
    QVERIFY(!QFileInfo::exists(DatabaseRefresh::newDatabaseFile()));
    // Contest 11 proves that the kept file is the old database and not a copy of the new one.
    QCOMPARE(contests(kept), QList<int>{11});
    QCOMPARE(fileBytes(m_folder->file(QStringLiteral("DB/LOTERIA_2026-03-07_09-05-02.GDB"))), QByteArray("older"));
}

void DatabaseRefreshTest::failuresKeepTheOldDatabase_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("content");   // 0 junk, 1 database of version 2, 2 nothing served
    QTest::addColumn<QString>("message");
    const QString invalid = QStringLiteral("O arquivo baixado não traz uma base de dados válida");
    // The first three rows share a message: a wrong entry name, a right name with junk inside, and
    // a real database of version 2 all count as no valid database.
    QTest::newRow("zip without LOTERIA.GDB") << QStringLiteral("OUTRO.GDB") << 1 << invalid;
    QTest::newRow("entry is no database") << QStringLiteral("LOTERIA.GDB") << 0 << invalid;
    QTest::newRow("database of another version") << QStringLiteral("LOTERIA.GDB") << 1 << invalid;
    QTest::newRow("download fails") << QString() << 2 << QStringLiteral("Não foi possível baixar a nova base de dados.");
}

void DatabaseRefreshTest::failuresKeepTheOldDatabase()
{
    QFETCH(QString, entry);
    QFETCH(int, content);
    QFETCH(QString, message);
    // For content 2 nothing is registered under the path, so the server answers 404 and the
    // download itself fails.
    if (content != 2) {
        const QByteArray bytes = content == 0 ? QByteArray(70000, 'j') : UpdateFixtures::database(2, 7);
        m_server->serve(ZipPath, UpdateFixtures::zipArchive({{entry, bytes}}));
    }
    const QString before = contents(m_folder->databaseFile());
    auto run = start();
    waitForOutcome();
    // Gives a stray further dialog or a late call to terminate time to appear before they are
    // counted.
    QTest::qWait(100);
    // The notice, the question and the outcome.
    QCOMPARE(m_dialogs->shown().size(), 3);
    QCOMPARE(m_dialogs->shown().at(0).text, Notice);
    QVERIFY2(outcome().startsWith(message), qPrintable(outcome()));
    QVERIFY(outcome().endsWith(QStringLiteral("A base de dados atual continua em uso.")));
    expectOldDatabaseKept(before, *run);
}

void DatabaseRefreshTest::anotherProgramOnTheDatabaseStopsTheSwap_data()
{
    // The name goes to the holder process, which sets it as its application name; the message to
    // the player is expected to repeat it.
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("duringDownload");   // attaches while the new file downloads
    QTest::newRow("the checking program") << QStringLiteral("Rezezizovera") << false;
    QTest::newRow("another Palvexo") << QStringLiteral("Palvexo") << false;
    QTest::newRow("another Palvexo opened during the download") << QStringLiteral("Palvexo") << true;
}

// Two programs on one database: one answers the question, the other keeps the file
// open. The file is not swapped under it, the player is told which program to
// close, and once that program has gone the swap happens.
void DatabaseRefreshTest::anotherProgramOnTheDatabaseStopsTheSwap()
{
    QFETCH(QString, program);
    QFETCH(bool, duringDownload);
    m_server->serve(ZipPath, UpdateFixtures::zipArchive({{QStringLiteral("LOTERIA.GDB"), UpdateFixtures::database(3, 1)}}));
    // This program's own connection does not count.
    QSqlDatabase held = Db::connect(QStringLiteral("held"), m_folder->databaseFile());
    const QString before = contents(m_folder->databaseFile());
    HolderProcess other;
    if (!duringDownload)
        QVERIFY(other.start(m_folder->path(), program));
    bool started = true;
    auto run = start([&](DatabaseRefresh &r) {
        if (!duringDownload)
            return;
        // Wraps the handler the refresh installed, copied into end before it is replaced. The
        // other program attaches when the download has ended but the refresh has not yet heard of
        // it. It thus slips in after the check made before the question, and must be caught by one
        // made before the swap.
        r.dbanco->OnEnd = [&, end = r.dbanco->OnEnd](FileDownload *d, qint64 bytes, bool ok) {
            started = other.start(m_folder->path(), program);
            end(d, bytes, ok);
        };
    });
    waitForOutcome();
    // The holder's start runs inside a callback, so its result is carried out in this variable and
    // checked here.
    QVERIFY(started);
    QCOMPARE(outcome(), QStringLiteral("A base de dados está aberta em outro programa: %1 (processo %2).\r\n"
                                       "Feche esse programa para que ela possa ser atualizada; a atualização será "
                                       "oferecida de novo quando o Palvexo for aberto novamente.\r\n"
                                       "Nada foi alterado. A base de dados atual continua em uso.")
                            .arg(program)
                            .arg(other.process()));
    // Before the question when it holds the file from the start: nothing is fetched.
    QCOMPARE(m_server->requests().size(), duringDownload ? 1 : 0);
    // Three are the notice, the question and the refusal. When the file is held from the start the
    // question is left out, which makes two.
    QCOMPARE(m_dialogs->shown().size(), duringDownload ? 3 : 2);
    expectOldDatabaseKept(before, *run);
    // A swap that is called off must leave this program's own connections open.
    QVERIFY(held.isOpen());

    other.stop();
    // Without this the refusal would still be the last dialog and the earlier ones would be mixed
    // with those of the second run.
    m_dialogs->clear();
    auto again = start();
    QVERIFY(UpdateFixtures::waitUntil([&] { return again->terminated == 1; }));
    // Contest 1 is the one in the served database, so the second attempt really swapped the file.
    QCOMPARE(contests(m_folder->databaseFile()), QList<int>{1});
    QCOMPARE(otherDatabaseFiles().size(), 1);   // the old file, kept under its dated name
    held = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("held"));
}

// Asking depends on whether the program folder's file exists, can be read and has version 3. A
// missing file is fetched without a question, an unreadable one stops the refresh, and any other
// version, older or newer, leads to the question.
void DatabaseRefreshTest::decisionTable_data()
{
    // The program folder's DB/LOTERIA.GDB before the refresh, whether conf.ini names
    // another file (DB/OUTRO.GDB), and the answer to the question; then the dialogs
    // shown, the files left in DB/ and what DB/LOTERIA.GDB holds. The server offers a
    // current database with contest 4242.
    QTest::addColumn<QString>("programFile");   // ausente, ilegível, anterior, atual, posterior
    QTest::addColumn<bool>("confNamesOther");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("dialogs");   // aviso, pergunta, concluída, ilegível
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("database");
    const QString fresh = QStringLiteral("versão 3; concursos 4242");
    const QString kept = QStringLiteral("LOTERIA_2026-03-07_09-05-02.GDB");
    const QString main = QStringLiteral("LOTERIA.GDB");
    const QString other = QStringLiteral("OUTRO.GDB");
    const QStringList replaced{"aviso", "pergunta", "concluída"};
    const QStringList declined{"aviso", "pergunta"};
    QTest::newRow("missing") << "ausente" << false << true << QStringList{"aviso", "concluída"} << QStringList{main} << fresh;
    // The answer No is queued but not used: with no file there is nothing to replace, so the
    // question is not put and the download goes ahead.
    QTest::newRow("missing, No would not be asked")
        << "ausente" << false << false << QStringList{"aviso", "concluída"} << QStringList{main} << fresh;
    QTest::newRow("unreadable") << "ilegível" << false << true << QStringList{"ilegível"} << QStringList{main} << "ilegível";
    QTest::newRow("older, Yes") << "anterior" << false << true << replaced << QStringList{main, kept} << fresh;
    QTest::newRow("older, No") << "anterior" << false << false << declined << QStringList{main} << "versão 2; concursos 11";
    QTest::newRow("same") << "atual" << false << true << QStringList() << QStringList{main} << "versão 3; concursos 21";
    // A newer database is offered for replacement as well; being different from version 3 is what
    // counts.
    QTest::newRow("newer, Yes") << "posterior" << false << true << replaced << QStringList{main, kept} << fresh;
    QTest::newRow("newer, No") << "posterior" << false << false << declined << QStringList{main} << "versão 4; concursos 31";
    // OUTRO.GDB is current here, yet the older program file is still replaced and OUTRO.GDB stays
    // in the folder untouched.
    QTest::newRow("older, conf.ini names a current file, Yes")
        << "anterior" << true << true << replaced << QStringList{main, kept, other} << fresh;
    QTest::newRow("same, conf.ini names an older file")
        << "atual" << true << true << QStringList() << QStringList{main, other} << "versão 3; concursos 21";
}

void DatabaseRefreshTest::decisionTable()
{
    QFETCH(QString, programFile);
    QFETCH(bool, confNamesOther);
    QFETCH(bool, answer);
    QFETCH(QStringList, dialogs);
    QFETCH(QStringList, files);
    QFETCH(QString, database);
    m_server->serve(ZipPath, UpdateFixtures::zipArchive({{QStringLiteral("LOTERIA.GDB"), UpdateFixtures::database(3, 4242)}}));
    const QString file = m_folder->databaseFile();
    // "anterior" has no branch, because init() has already put version 2 with contest 11 in place.
    if (programFile == "ausente")
        QVERIFY(QFile::remove(file));
    else if (programFile == "ilegível")
        m_folder->writeFile(QStringLiteral("DB/LOTERIA.GDB"), QByteArray(70000, 'j'));
    else if (programFile == "atual")
        m_folder->writeFile(QStringLiteral("DB/LOTERIA.GDB"), UpdateFixtures::database(3, 21));
    else if (programFile == "posterior")
        m_folder->writeFile(QStringLiteral("DB/LOTERIA.GDB"), UpdateFixtures::database(4, 31));
    const QString otherFile = m_folder->file(QStringLiteral("DB/OUTRO.GDB"));
    if (confNamesOther) {
        // The other file gets the opposite standing: version 2 when the program's file is current,
        // otherwise version 3. A refresh that judged the file named in conf.ini would then decide
        // the wrong way and fail the row.
        m_folder->writeFile(QStringLiteral("DB/OUTRO.GDB"),
                            UpdateFixtures::database(programFile == "atual" ? 2 : 3, 77));
        IniFile(ConfIni::path()).writeString(QLatin1String(ConfIni::Section), QStringLiteral("Database"), otherFile);
    }
    // Taken after the row's file is in place; the kept copy is compared with it at the end.
    const QString before = describeFile(file);
    const QString otherBefore = confNamesOther ? contents(otherFile) : QString();

    auto run = std::make_unique<Run>();
    run->refresh = std::make_unique<DatabaseRefresh>();
    Run *r = run.get();
    run->refresh->terminate = [r] { ++r->terminated; };
    run->refresh->now = [] { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 2)); };
    m_dialogs->answer(answer ? Dialogs::Yes : Dialogs::No);
    run->refresh->spb_versaoClick();
    const bool replaces = dialogs.contains("concluída");
    // Rows that replace the file end in a message to wait for. The others have no such end, so
    // they wait a fixed 200 ms in which an unwanted download or dialog could appear.
    if (replaces)
        waitForOutcome();
    else
        QTest::qWait(200);

    // Turns the dialogs into the table's short names. A text that fits none is added whole, so the
    // failed comparison shows what was really said.
    QStringList shown;
    for (const auto &d : m_dialogs->shown()) {
        if (d.text == Notice)
            shown << "aviso";
        else if (d.text == DatabaseRefresh::replaceQuestion(file, 1))
            shown << "pergunta";
        else if (d.text.startsWith(Done))
            shown << "concluída";
        else if (d.kind == Dialogs::Kind::Error && d.text.startsWith(QStringLiteral("Não foi possível ler a versão")))
            shown << "ilegível";
        else
            shown << d.text;
    }
    QCOMPARE(shown, dialogs);
    QCOMPARE(m_server->requests().size(), replaces ? 1 : 0);
    QCOMPARE(r->terminated, replaces ? 1 : 0);
    // Lists plain files of any name, so a leftover zip or unpacked database fails the row too.
    // Both lists are sorted, since the rows do not give the names in directory order.
    QStringList left = QDir(m_folder->file(QStringLiteral("DB"))).entryList(QDir::Files);
    left.sort();
    files.sort();
    QCOMPARE(left, files);
    QCOMPARE(describeFile(file), database);
    if (files.contains(QStringLiteral("LOTERIA_2026-03-07_09-05-02.GDB")))
        QCOMPARE(contents(m_folder->file(QStringLiteral("DB/LOTERIA_2026-03-07_09-05-02.GDB"))), before);
    // describeFile() calls any broken file "ilegível", so the bytes are compared to show that this
    // one was left as it was.
    if (programFile == "ilegível")
        QCOMPARE(fileBytes(file), QByteArray(70000, 'j'));
    if (confNamesOther)
        QCOMPARE(contents(otherFile), otherBefore);
}

void DatabaseRefreshTest::localWriteFailuresAreToldAsSuch_data()
{
    // The braces in a message hold a path relative to the program folder, which the test replaces
    // with the full one. requested tells whether the failure comes after the server was asked: a
    // read-only folder is noticed before that.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("requested");
    QTest::newRow("read-only DB folder")
        << "read-only" << QStringLiteral("Não foi possível gravar em {DB}: não há permissão para gravar na pasta.") << false;
    QTest::newRow("full disk while the new file is written")
        << "full" << QStringLiteral("Não foi possível gravar em {DB/LOTERIA.GDB.new}: não há espaço livre no disco.") << true;
    QTest::newRow("the download's file cannot be made")
        << "zip-folder" << QStringLiteral("Não foi possível gravar em {DB/loteria.zip}: o sistema recusou a gravação.") << true;
}

// The old file stays in every case; what the player reads says why, and that nothing
// was changed, not that the download failed or the file is no database.
void DatabaseRefreshTest::localWriteFailuresAreToldAsSuch()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QFETCH(bool, requested);
    m_server->serve(ZipPath, UpdateFixtures::zipArchive({{QStringLiteral("LOTERIA.GDB"), UpdateFixtures::database(3, 1)}}));
    const QString before = contents(m_folder->databaseFile());
    const QString folder = m_folder->file(QStringLiteral("DB"));
    // Made before the permissions are changed and kept to the end of the test. Root would
    // otherwise write into the read-only folder, and the expected refusal would not come.
    WithoutRootOverride asUser;
    std::unique_ptr<FolderWrite::WriteFault> full;
    if (fault == "read-only") {
        if (!asUser.holds())
            QSKIP("this process cannot give up root's write override");
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else if (fault == "full") {
        // The message expected for this row names LOTERIA.GDB.new, so the zip has to be written in
        // full before the simulated full disk strikes.
        full = std::make_unique<FolderWrite::WriteFault>(ENOSPC, 64 * 1024);
    } else {
        // A folder standing under the zip's name keeps a file from being created there.
        QVERIFY(QDir().mkpath(DatabaseRefresh::zipFile()));
    }
    auto run = start();
    waitForOutcome();
    // The fault, the permissions and the folder under the zip's name are undone before the checks,
    // which open the database and expect nothing at the zip's path.
    full.reset();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir().rmdir(DatabaseRefresh::zipFile());

    const qsizetype open = message.indexOf(u'{');
    const qsizetype close = message.indexOf(u'}');
    QVERIFY(open > 0 && close > open);
    // The span replaced takes in both braces, the name taken out leaves them behind: for {DB} four
    // characters go and DB is looked up in the folder.
    message.replace(open, close - open + 1, QDir::toNativeSeparators(m_folder->file(message.mid(open + 1, close - open - 1))));
    QCOMPARE(outcome(), message + QStringLiteral("\r\nNada foi alterado. A base de dados atual continua em uso."));
    QCOMPARE(m_server->requests().size(), requested ? 1 : 0);
    expectOldDatabaseKept(before, *run);
    QVERIFY(!QFileInfo::exists(DatabaseRefresh::newDatabaseFile()));
}

void DatabaseRefreshTest::failedSwapKeepsTheOldDatabaseInPlace_data()
{
    // Counts the calls to the rename hook: the old file steps aside first, then the new one takes
    // its name.
    QTest::addColumn<int>("failingRename");   // 1: the old file's, 2: the new file's
    QTest::addColumn<QString>("message");
    QTest::newRow("old file cannot step aside") << 1 << QStringLiteral("Não foi possível substituir a base de dados: o arquivo atual está em uso.");
    QTest::newRow("new file cannot take its place") << 2 << QStringLiteral("Não foi possível substituir a base de dados.");
}

void DatabaseRefreshTest::failedSwapKeepsTheOldDatabaseInPlace()
{
    QFETCH(int, failingRename);
    QFETCH(QString, message);
    m_server->serve(ZipPath, UpdateFixtures::zipArchive({{QStringLiteral("LOTERIA.GDB"), UpdateFixtures::database(3, 1)}}));
    const QString before = contents(m_folder->databaseFile());
    int renames = 0;
    auto run = start([&](DatabaseRefresh &r) {
        r.rename = [&renames, failingRename](const QString &from, const QString &to) {
            // The chosen call reports failure without moving anything, and the others really
            // rename. With 2 the old file has already been moved when the failure comes, and a
            // third call, which puts it back, goes through.
            return ++renames != failingRename && QFile::rename(from, to);
        };
    });
    waitForOutcome();
    QVERIFY2(outcome().startsWith(message), qPrintable(outcome()));
    expectOldDatabaseKept(before, *run);
    // The unpacked database must be cleared away too, though it was a good one.
    QVERIFY(!QFileInfo::exists(DatabaseRefresh::newDatabaseFile()));
}

// conf.ini may name another, older database: the refresh looks at the file it would
// replace, and a current one is left alone without a word.
void DatabaseRefreshTest::currentDatabaseIsNeverReplaced()
{
    // Current by version, but with contest 21 where the served file has 1, so a wrongful swap
    // would be seen.
    m_folder->writeFile(QStringLiteral("DB/LOTERIA.GDB"), UpdateFixtures::database(3, 21));
    m_server->serve(ZipPath, UpdateFixtures::zipArchive({{QStringLiteral("LOTERIA.GDB"), UpdateFixtures::database(3, 1)}}));
    const QString before = contents(m_folder->databaseFile());
    // Used without start(), so no answer to a question is queued; the test expects no dialog
    // whatever.
    DatabaseRefresh refresh;
    int terminated = 0;
    refresh.terminate = [&terminated] { ++terminated; };
    refresh.spb_versaoClick();
    // Nothing is expected to happen, so there is no event to wait for; the pause lets a download
    // that was wrongly begun reach the server.
    QTest::qWait(200);
    QCOMPARE(m_dialogs->texts(), QStringList());
    QVERIFY(m_server->requests().isEmpty());
    QVERIFY(!refresh.dbanco->busy());
    QCOMPARE(contents(m_folder->databaseFile()), before);
    QCOMPARE(contests(m_folder->databaseFile()), QList<int>{21});
    QCOMPARE(terminated, 0);
}

void DatabaseRefreshTest::refusedReplacementChangesNothing()
{
    m_server->serve(ZipPath, UpdateFixtures::zipArchive({{QStringLiteral("LOTERIA.GDB"), UpdateFixtures::database(3, 1)}}));
    // Two more contests of other games count too.
    {
        QSqlDatabase db = Db::connect(QStringLiteral("seed"), m_folder->databaseFile());
        Db::WriteUnit unit(db);
        // With Mega-Sena contest 11 from init() these two rows make three, the number the question
        // must name.
        Db::exec(db, QStringLiteral("INSERT INTO QUINA_L (RESULTADO) VALUES (5)"));
        Db::exec(db, QStringLiteral("INSERT INTO LOTOFACIL (CONCURSO) VALUES (9)"));
        unit.commit();
    }
    Db::disconnect(QStringLiteral("seed"));
    const QString before = contents(m_folder->databaseFile());
    DatabaseRefresh refresh;
    m_dialogs->answer(Dialogs::No);
    refresh.spb_versaoClick();
    QTest::qWait(200);
    // The notice and the question, with no further message after No.
    QCOMPARE(m_dialogs->texts(), (QStringList{Notice, DatabaseRefresh::replaceQuestion(m_folder->databaseFile(), 3)}));
    QVERIFY(m_dialogs->texts().at(1).contains(QStringLiteral("tem 3 concursos gravados")));
    QVERIFY(m_server->requests().isEmpty());
    QCOMPARE(contents(m_folder->databaseFile()), before);
    QVERIFY(!QFileInfo::exists(DatabaseRefresh::zipFile()));
    QCOMPARE(otherDatabaseFiles(), QStringList());
}

void DatabaseRefreshTest::unreadableDatabaseIsNotReplaced()
{
    // 70000 bytes of one letter: the file exists but has no version to read, which is a different
    // case from a missing file.
    m_folder->writeFile(QStringLiteral("DB/LOTERIA.GDB"), QByteArray(70000, 'j'));
    m_server->serve(ZipPath, UpdateFixtures::zipArchive({{QStringLiteral("LOTERIA.GDB"), UpdateFixtures::database(3, 1)}}));
    DatabaseRefresh refresh;
    refresh.spb_versaoClick();
    QTest::qWait(200);
    QCOMPARE(m_dialogs->shown().size(), 1);
    QCOMPARE(m_dialogs->shown().at(0).kind, Dialogs::Kind::Error);
    QVERIFY(!m_dialogs->texts().isEmpty());
    QVERIFY(m_dialogs->texts().at(0).startsWith(
        QStringLiteral("Não foi possível ler a versão do banco de dados; ele não será substituído.\r\n")));
    QVERIFY(m_server->requests().isEmpty());
    // Compared by bytes, as a file that is no database has no contests to list.
    QCOMPARE(fileBytes(m_folder->databaseFile()), QByteArray(70000, 'j'));
}

void DatabaseRefreshTest::missingAddressIsTold()
{
    // An empty value overwrites the address that init() wrote for this test.
    IniFile(ConfIni::path()).writeString(QLatin1String(UpdateSettings::Section),
                                         QLatin1String(UpdateSettings::DatabaseDownloadKey), QString());
    const QString before = contents(m_folder->databaseFile());
    auto run = start();
    QTest::qWait(100);
    // The notice and the outcome: without an address the question is not put, though start() has
    // queued an answer.
    QCOMPARE(m_dialogs->shown().size(), 2);
    QCOMPARE(m_dialogs->shown().at(0).text, Notice);
    QVERIFY(outcome().contains(QStringLiteral("não foi configurado")));
    QVERIFY(m_server->requests().isEmpty());
    QVERIFY(!run->refresh->dbanco->busy());
    expectOldDatabaseKept(before, *run);
}

void DatabaseRefreshTest::sizeCapAndAddressRules_data()
{
    QTest::addColumn<QString>("address");   // relative to the server, or whole
    QTest::addColumn<LocalHttpServer::Reply>("reply");
    QTest::addColumn<qint64>("cap");         // 0: the delivered cap
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("requested");
    const QString tooBig = QStringLiteral("Não foi possível baixar a nova base de dados: o arquivo passa de 256 MB");
    // Announces one byte more than the cap, 268435457, but sends 1000 and then keeps still. The
    // download can neither finish nor grow past the cap, so the refusal has to come from the
    // announced length.
    LocalHttpServer::Reply announced{200, QByteArray(1000, 'x')};
    announced.announce = DatabaseRefresh::MaxDownloadBytes + 1;
    announced.stallAfter = 1000;
    QTest::newRow("announced past the cap") << ZipPath << announced << qint64(0) << tooBig << true;
    // 300 KiB against a cap of 64 KiB, with no Content-Length: the excess can be noticed only by
    // counting what arrives. The expected text stops before the figure, as this row does not use
    // the delivered cap.
    LocalHttpServer::Reply streamed{200, QByteArray(300 * 1024, 'x')};
    streamed.noLength = true;
    QTest::newRow("sent past the cap unannounced")
        << ZipPath << streamed << qint64(64 * 1024)
        << QStringLiteral("Não foi possível baixar a nova base de dados: o arquivo passa de") << true;
    QTest::newRow("plain http to another host")
        << QStringLiteral("http://example.com/banco/loteria.zip") << LocalHttpServer::Reply{} << qint64(0)
        << QStringLiteral("O endereço para baixar a base de dados configurado em conf.ini (seção ENDERECOS, chave "
                          "DownloadBanco) precisa começar com https://")
        << false;
    // The first address is allowed and asked once; the download must then fail at the redirect
    // instead of following it to plain http on another host.
    LocalHttpServer::Reply away{302};
    away.headers = {{"Location", "http://192.0.2.1/loteria.zip"}};
    QTest::newRow("redirected to plain http elsewhere")
        << ZipPath << away << qint64(0) << QStringLiteral("Não foi possível baixar a nova base de dados.") << true;
}

void DatabaseRefreshTest::sizeCapAndAddressRules()
{
    QFETCH(QString, address);
    QFETCH(LocalHttpServer::Reply, reply);
    QFETCH(qint64, cap);
    QFETCH(QString, message);
    QFETCH(bool, requested);
    // Ties the constant to the 256 MB written out in the expected message.
    QCOMPARE(DatabaseRefresh::MaxDownloadBytes, qint64(256) * 1024 * 1024);
    // An address that begins with a slash is a path on the test's server and gets the row's reply.
    // A whole address goes into conf.ini as it stands.
    if (address.startsWith(QLatin1Char('/')))
        m_server->set(address, reply);
    IniFile(ConfIni::path()).writeString(QLatin1String(UpdateSettings::Section),
                                         QLatin1String(UpdateSettings::DatabaseDownloadKey),
                                         address.startsWith(QLatin1Char('/')) ? m_server->base() + address : address);
    const QString before = contents(m_folder->databaseFile());
    qint64 mostWritten = 0;
    auto run = start([&](DatabaseRefresh &r) {
        // 0 leaves the delivered cap in force.
        if (cap > 0)
            r.dbanco->MaxSize = cap;
        // Keeps the highest count reported, to show below that no more than the cap was passed on
        // as progress.
        r.dbanco->OnProgress = [&mostWritten](FileDownload *, qint64 bytes) { mostWritten = qMax(mostWritten, bytes); };
    });
    waitForOutcome();
    QVERIFY2(outcome().startsWith(message), qPrintable(outcome()));
    // Counts requests to the test's own server; the address refused for its plain http leaves it
    // at 0.
    QCOMPARE(m_server->requests().size(), requested ? 1 : 0);
    QVERIFY(mostWritten <= (cap > 0 ? cap : DatabaseRefresh::MaxDownloadBytes));
    QVERIFY(!run->refresh->dbanco->busy());
    expectOldDatabaseKept(before, *run);
}

QTEST_MAIN(DatabaseRefreshTest)
#include "tst_database_refresh.moc"
