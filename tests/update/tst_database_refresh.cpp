// The database refresh: download of the zipped database, checks of the new file,
// the swap with every connection closed, and the failures that keep the old file.
#include "ConfIni.h"
#include "Database.h"
#include "DatabaseRefresh.h"
#include "HandoffSender.h"
#include "IniFile.h"
#include "LocalHttpServer.h"
#include "ScriptedDialogs.h"
#include "TestProgramFolder.h"
#include "UpdateFixtures.h"
#include "UpdateSettings.h"
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTest>

Q_DECLARE_METATYPE(LocalHttpServer::Reply)

namespace {

const QString Notice = QStringLiteral(
    "A sua base de dados precisa ser atualizada \r\n para o bom funcionamento do software. \r\nA atualização será muito rápido");
const QString Done = QStringLiteral("Atualização completada com sucesso \r\n sua aplicação será fechada  \r\npedimos que "
                                   "abra novamente e volte \r\n a trabalhar normalmente,Obrigado.");
const QString ZipPath = QStringLiteral("/banco/loteria.zip");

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
    QStringList numbers;
    for (int c : contests(file))
        numbers << QString::number(c);
    return QStringLiteral("versão %1; concursos %2").arg(DatabaseRefresh::schemaVersion(file)).arg(numbers.join(u' '));
}

} // namespace

class DatabaseRefreshTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<LocalHttpServer> m_server;
    Handoff::RecordingSender *m_checker = nullptr;
    ScriptedDialogs *m_dialogs = nullptr;

    struct Run {
        std::unique_ptr<DatabaseRefresh> refresh;
        QStringList status;
        int terminated = 0;
    };

    std::unique_ptr<Run> start(const std::function<void(DatabaseRefresh &)> &prepare = {})
    {
        auto run = std::make_unique<Run>();
        run->refresh = std::make_unique<DatabaseRefresh>();
        if (prepare)
            prepare(*run->refresh);
        Run *r = run.get();
        run->refresh->showProgress = [r](const QString &t) { r->status << t; };
        run->refresh->terminate = [r] { ++r->terminated; };
        m_dialogs->answer(Dialogs::Yes);   // the question whether to replace the database
        run->refresh->spb_versaoClick();
        return run;
    }

    // Waits until the refresh has told its outcome (a message after the notice and the question).
    void waitForOutcome()
    {
        QVERIFY(UpdateFixtures::waitUntil([this] {
            const auto &shown = m_dialogs->shown();
            return !shown.isEmpty() && shown.last().kind != Dialogs::Kind::MessageDlg && shown.last().text != Notice;
        }));
    }
    QString outcome() const { return m_dialogs->shown().isEmpty() ? QString() : m_dialogs->shown().last().text; }

    // The database files of DB/ besides LOTERIA.GDB.
    QStringList otherDatabaseFiles() const
    {
        QStringList files = QDir(m_folder->file(QStringLiteral("DB"))).entryList({QStringLiteral("*.GDB*")}, QDir::Files);
        files.removeAll(QStringLiteral("LOTERIA.GDB"));
        return files;
    }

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
        m_folder = std::make_unique<TestProgramFolder>();
        m_server = std::make_unique<LocalHttpServer>();
        IniFile(ConfIni::path()).writeString(QLatin1String(UpdateSettings::Section),
                                             QLatin1String(UpdateSettings::DatabaseDownloadKey),
                                             m_server->base() + ZipPath);
        auto checker = std::make_unique<Handoff::RecordingSender>();
        checker->receiverPresent = false;
        m_checker = checker.get();
        Handoff::install(std::move(checker));
        m_dialogs = &ScriptedDialogs::installNew();
        // The program folder's database is of another version and holds Mega-Sena contest 11.
        m_folder->writeFile(QStringLiteral("DB/LOTERIA.GDB"), UpdateFixtures::database(2, 11));
    }
    void cleanup()
    {
        Handoff::install(nullptr);
        m_server.reset();
        m_folder.reset();
    }

    void progressTextDividesByTheFixedSize_data();
    void progressTextDividesByTheFixedSize();
    void progressOfExactlyTheFixedSizeEndsAtHundred();
    void replacesTheDatabaseAndEndsTheProgram();
    void failuresKeepTheOldDatabase_data();
    void failuresKeepTheOldDatabase();
    void runningCheckingProgramStopsTheSwap();
    void failedSwapKeepsTheOldDatabaseInPlace_data();
    void failedSwapKeepsTheOldDatabaseInPlace();
    void currentDatabaseIsNeverReplaced();
    void refusedReplacementChangesNothing();
    void unreadableDatabaseIsNotReplaced();
    void missingAddressIsTold();
    void sizeCapAndAddressRules_data();
    void sizeCapAndAddressRules();
};

void DatabaseRefreshTest::progressTextDividesByTheFixedSize_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << QStringLiteral("Baixando atualização: 0% concluído.");
    QTest::newRow("just under a half percent") << qint64(25559) << QStringLiteral("Baixando atualização: 0% concluído.");
    QTest::newRow("a half percent rounds up") << qint64(25560) << QStringLiteral("Baixando atualização: 1% concluído.");
    QTest::newRow("half") << qint64(2555904) << QStringLiteral("Baixando atualização: 50% concluído.");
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
    m_server->serve(ZipPath, QByteArray(5111808, 'z'));
    const QString before = contents(m_folder->databaseFile());
    auto run = start();
    waitForOutcome();
    QVERIFY(!run->status.isEmpty());
    QCOMPARE(run->status.last(), QStringLiteral("Baixando atualização: 100% concluído."));
    QVERIFY(run->status.size() > 4000);   // one text per chunk
    // Those bytes are no zip archive: the old database stays.
    QVERIFY(outcome().startsWith(QStringLiteral("O arquivo baixado não traz uma base de dados válida")));
    expectOldDatabaseKept(before, *run);
}

void DatabaseRefreshTest::replacesTheDatabaseAndEndsTheProgram()
{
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
    run->refresh->closeConnections = [&] {
        newFileCheckedBeforeClosing = QFileInfo::exists(DatabaseRefresh::newDatabaseFile())
            && QFileInfo::exists(m_folder->databaseFile());
        DatabaseRefresh::closeEveryConnection();
    };
    run->refresh->now = [] { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 2)); };
    // A file of that name already stands: the kept one takes the next free name.
    m_folder->writeFile(QStringLiteral("DB/LOTERIA_2026-03-07_09-05-02.GDB"), "older");
    m_dialogs->answer(Dialogs::Yes);
    run->refresh->spb_versaoClick();
    QVERIFY(UpdateFixtures::waitUntil([r] { return r->terminated == 1; }));

    const QString kept = m_folder->file(QStringLiteral("DB/LOTERIA_2026-03-07_09-05-02_2.GDB"));
    QCOMPARE(m_dialogs->texts(),
             (QStringList{Notice, DatabaseRefresh::replaceQuestion(m_folder->databaseFile(), 1),
                          Done + QStringLiteral("\r\n\r\nA base de dados anterior foi guardada em: ")
                              + QDir::toNativeSeparators(kept)}));
    QVERIFY(m_dialogs->texts().at(1).contains(QStringLiteral("tem 1 concurso gravado e será substituída")));
    QCOMPARE(m_dialogs->shown().at(1).buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
    QCOMPARE(m_server->requests(), QStringList{ZipPath});
    QVERIFY(newFileCheckedBeforeClosing);
    QVERIFY(!held.isOpen());
    held = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("held"));
    QCOMPARE(m_checker->findCalls, 1);
    QVERIFY(!run->status.isEmpty());
    QCOMPARE(run->status.last(), DatabaseRefresh::progressText(zip.size()));

    // The new file stands under the old name; the download is gone; the old file is kept
    // whole under its dated name, and the file that had that name is untouched.
    QCOMPARE(DatabaseRefresh::schemaVersion(m_folder->databaseFile()), 3);
    QCOMPARE(contests(m_folder->databaseFile()), QList<int>{4242});
    QVERIFY(!QFileInfo::exists(DatabaseRefresh::zipFile()));
    QVERIFY(!QFileInfo::exists(DatabaseRefresh::newDatabaseFile()));
    QCOMPARE(contests(kept), QList<int>{11});
    QCOMPARE(fileBytes(m_folder->file(QStringLiteral("DB/LOTERIA_2026-03-07_09-05-02.GDB"))), QByteArray("older"));
}

void DatabaseRefreshTest::failuresKeepTheOldDatabase_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("content");   // 0 junk, 1 database of version 2, 2 nothing served
    QTest::addColumn<QString>("message");
    const QString invalid = QStringLiteral("O arquivo baixado não traz uma base de dados válida");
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
    if (content != 2) {
        const QByteArray bytes = content == 0 ? QByteArray(70000, 'j') : UpdateFixtures::database(2, 7);
        m_server->serve(ZipPath, UpdateFixtures::zipArchive({{entry, bytes}}));
    }
    const QString before = contents(m_folder->databaseFile());
    auto run = start();
    waitForOutcome();
    QTest::qWait(100);
    QCOMPARE(m_dialogs->shown().size(), 3);
    QCOMPARE(m_dialogs->shown().at(0).text, Notice);
    QVERIFY2(outcome().startsWith(message), qPrintable(outcome()));
    QVERIFY(outcome().endsWith(QStringLiteral("A base de dados atual continua em uso.")));
    expectOldDatabaseKept(before, *run);
}

void DatabaseRefreshTest::runningCheckingProgramStopsTheSwap()
{
    m_checker->receiverPresent = true;
    m_server->serve(ZipPath, UpdateFixtures::zipArchive({{QStringLiteral("LOTERIA.GDB"), UpdateFixtures::database(3, 1)}}));
    QSqlDatabase held = Db::connect(QStringLiteral("held"), m_folder->databaseFile());
    const QString before = contents(m_folder->databaseFile());
    auto run = start();
    waitForOutcome();
    QVERIFY(outcome().startsWith(QStringLiteral("Feche o programa Rezezizovera")));
    expectOldDatabaseKept(before, *run);
    // Nothing was closed: the program goes on with its connections.
    QVERIFY(held.isOpen());
    held.close();
    held = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("held"));
}

void DatabaseRefreshTest::failedSwapKeepsTheOldDatabaseInPlace_data()
{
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
            return ++renames != failingRename && QFile::rename(from, to);
        };
    });
    waitForOutcome();
    QVERIFY2(outcome().startsWith(message), qPrintable(outcome()));
    expectOldDatabaseKept(before, *run);
    QVERIFY(!QFileInfo::exists(DatabaseRefresh::newDatabaseFile()));
}

// conf.ini may name another, older database: the refresh looks at the file it would
// replace, and a current one is left alone without a word.
void DatabaseRefreshTest::currentDatabaseIsNeverReplaced()
{
    m_folder->writeFile(QStringLiteral("DB/LOTERIA.GDB"), UpdateFixtures::database(3, 21));
    m_server->serve(ZipPath, UpdateFixtures::zipArchive({{QStringLiteral("LOTERIA.GDB"), UpdateFixtures::database(3, 1)}}));
    const QString before = contents(m_folder->databaseFile());
    DatabaseRefresh refresh;
    int terminated = 0;
    refresh.terminate = [&terminated] { ++terminated; };
    refresh.spb_versaoClick();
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
    QCOMPARE(m_dialogs->texts(), (QStringList{Notice, DatabaseRefresh::replaceQuestion(m_folder->databaseFile(), 3)}));
    QVERIFY(m_dialogs->texts().at(1).contains(QStringLiteral("tem 3 concursos gravados")));
    QVERIFY(m_server->requests().isEmpty());
    QCOMPARE(contents(m_folder->databaseFile()), before);
    QVERIFY(!QFileInfo::exists(DatabaseRefresh::zipFile()));
    QCOMPARE(otherDatabaseFiles(), QStringList());
}

void DatabaseRefreshTest::unreadableDatabaseIsNotReplaced()
{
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
    QCOMPARE(fileBytes(m_folder->databaseFile()), QByteArray(70000, 'j'));
}

void DatabaseRefreshTest::missingAddressIsTold()
{
    IniFile(ConfIni::path()).writeString(QLatin1String(UpdateSettings::Section),
                                         QLatin1String(UpdateSettings::DatabaseDownloadKey), QString());
    const QString before = contents(m_folder->databaseFile());
    auto run = start();
    QTest::qWait(100);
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
    LocalHttpServer::Reply announced{200, QByteArray(1000, 'x')};
    announced.announce = DatabaseRefresh::MaxDownloadBytes + 1;
    announced.stallAfter = 1000;
    QTest::newRow("announced past the cap") << ZipPath << announced << qint64(0) << tooBig << true;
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
    QCOMPARE(DatabaseRefresh::MaxDownloadBytes, qint64(256) * 1024 * 1024);
    if (address.startsWith(QLatin1Char('/')))
        m_server->set(address, reply);
    IniFile(ConfIni::path()).writeString(QLatin1String(UpdateSettings::Section),
                                         QLatin1String(UpdateSettings::DatabaseDownloadKey),
                                         address.startsWith(QLatin1Char('/')) ? m_server->base() + address : address);
    const QString before = contents(m_folder->databaseFile());
    qint64 mostWritten = 0;
    auto run = start([&](DatabaseRefresh &r) {
        if (cap > 0)
            r.dbanco->MaxSize = cap;
        r.dbanco->OnProgress = [&mostWritten](FileDownload *, qint64 bytes) { mostWritten = qMax(mostWritten, bytes); };
    });
    waitForOutcome();
    QVERIFY2(outcome().startsWith(message), qPrintable(outcome()));
    QCOMPARE(m_server->requests().size(), requested ? 1 : 0);
    QVERIFY(mostWritten <= (cap > 0 ? cap : DatabaseRefresh::MaxDownloadBytes));
    QVERIFY(!run->refresh->dbanco->busy());
    expectOldDatabaseKept(before, *run);
}

QTEST_MAIN(DatabaseRefreshTest)
#include "tst_database_refresh.moc"
