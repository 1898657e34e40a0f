/*
 * Runs TRoboLoterica::ImportResults against a local server and a fresh database and checks what
 * lands in the draw table. A test builds contests with Fixtures, serveGame zips the page and puts
 * it on the server, robo makes the importer on the TDM connection, and rowCount and queries look
 * at the outcome. init and cleanup give each test its own folder, server and dialogs. Success
 * shows as a dialog text, failure as an ImportError whose words are compared. The rule behind the
 * failure tests is all or nothing: a page at fault leaves the table as it was.
 */
#include "BackgroundWork.h"
#include "LocalHttpServer.h"
#include "ResultsDownload.h"
#include "ResultsFixtures.h"
#include "ScriptedDialogs.h"
#include "TDMROBO.h"
#include "TableSnapshot.h"
#include "TestProgramFolder.h"
#include "Database.h"
#include "DiskFull.h"
#include "HeldWrite.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressDialog>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>
#include <zlib.h>

namespace {

// size zero bytes as one gzip member: a few kilobytes that unpack to size.
QByteArray gzipOfZeros(qsizetype size)
{
    z_stream z{};
    // 15 is the largest window and the added 16 asks zlib for a gzip wrapper, which is what the
    // header Content-Encoding: gzip promises.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    const QByteArray zeros(1 << 20, '\0');
    // deflateBound gives the most that the whole input can take, so one buffer is enough and
    // next_out is set once, before the loop.
    QByteArray out(qsizetype(deflateBound(&z, uLong(size))) + 1024, Qt::Uninitialized);
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    // Feeds the same 1 MiB of zeros again and again. For 64 MiB that makes 64 rounds, the last
    // one, where left is down to 1 MiB, with Z_FINISH to close the stream. A size of 0 would skip
    // the loop and give an empty array.
    for (qsizetype left = size; left > 0; left -= zeros.size()) {
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        z.avail_in = uInt(qMin(left, zeros.size()));
        deflate(&z, left <= zeros.size() ? Z_FINISH : Z_NO_FLUSH);
    }
    out.truncate(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

} // namespace

// The import of one game's results from a server on this machine into the draw
// table: the new contests with every column, nothing else, and nothing at all
// when anything fails.
class TestResultsImport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void importsTheNewContestsOfEachGame_data();
    void importsTheNewContestsOfEachGame();
    void contestListedTwiceIsInsertedOnce();
    void impossibleDrawsRefuseThePage_data();
    void impossibleDrawsRefuseThePage();
    void twoImportsOfOneContestAtOnce();
    void aContestHeldByAnotherProgramEndsTheWait();
    void pageFaults_data();
    void pageFaults();
    void shortLastRowOfAPageWithoutRowTags_data();
    void shortLastRowOfAPageWithoutRowTags();
    void tableWithAColumnMoreIsRefused();
    void networkFaults_data();
    void networkFaults();
    void everyNetworkErrorHasPortugueseWords();
    void progressFollowsTransferThenParse();
    void tricklingServer_data();
    void tricklingServer();
    void aFullDiskImportsNothing();

private:
    QStringList columns(const ResultsGame &g);
    int rowCount(const QString &table, const QString &connection = QStringLiteral("TDM"));
    void seed(const ResultsGame &g, int contest);
    QString serveGame(const ResultsGame &g, const QList<QStringList> &rows);
    std::unique_ptr<TRoboLoterica> robo();
    // The import's failure message; empty when it succeeded.
    QString importMessage(const ResultsGame &g, const QString &url);
    bool succeeded() const;
    // An import that must succeed: its refusal (the text) is one failed check, not an exception
    // that ends the test program.
    static QString importRefusal(TRoboLoterica &r, GameCode game, const QString &url);

    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<QNetworkAccessManager> m_http;
    // Not owned here: it points to the dialogs that init installs and must not be used once
    // cleanup has installed null.
    ScriptedDialogs *m_dialogs = nullptr;
};

QString TestResultsImport::importRefusal(TRoboLoterica &r, GameCode game, const QString &url)
{
    try {
        r.ImportResults(game, url);
    } catch (const ImportError &e) {
        return e.message();
    }
    return {};
}

// Each test and each data row starts with a new database in its own folder. The connection has to
// be named TDM, the name under which the helpers below look it up.
void TestResultsImport::init()
{
    m_folder = std::make_unique<TestProgramFolder>();
    m_folder->connect(QStringLiteral("TDM"));
    m_server = std::make_unique<LocalHttpServer>();
    m_http = std::make_unique<QNetworkAccessManager>();
    m_dialogs = &ScriptedDialogs::installNew();
}

// Takes things down against the order of init: the network manager before the server it talks to,
// and the connections before the folder with the database file. The connection other is opened by
// a few tests and is closed here for them.
void TestResultsImport::cleanup()
{
    Dialogs::install(nullptr);
    m_http.reset();
    m_server.reset();
    Db::disconnect(QStringLiteral("TDM"));
    Db::disconnect(QStringLiteral("other"));
    m_folder.reset();
}

// Reads the columns from the live table, in table order. That order matters: the cells of a page
// row are matched to columns by position.
QStringList TestResultsImport::columns(const ResultsGame &g)
{
    const QSqlRecord rec = QSqlDatabase::database(QStringLiteral("TDM")).record(g.info().drawTableName());
    QStringList out;
    for (int i = 0; i < rec.count(); ++i)
        out << rec.fieldName(i);
    return out;
}

// Counting over a second connection shows what has been committed, where TDM would also see its
// own open work.
int TestResultsImport::rowCount(const QString &table, const QString &connection)
{
    QSqlQuery q = Db::exec(QSqlDatabase::database(connection), QStringLiteral("SELECT COUNT(*) FROM ") + table);
    q.next();
    return q.value(0).toInt();
}

// The number 42 is one that the fixtures don't produce for the first ball, which gets 0 to 3, so
// an overwritten row would show.
void TestResultsImport::seed(const ResultsGame &g, int contest)
{
    // A stored contest with only its number and one number: an import must leave it so.
    m_folder->insertRows(g.info().drawTableName(),
                         {{{g.info().contestColumnName(), contest}, {g.info().numberColumn(1), 42}}});
}

// The entry's name is put in lower case, so the import has to find the page whatever the case of
// pageName. The path served must be the one that archiveUrl builds on the server's base, or the
// import meets a 404.
QString TestResultsImport::serveGame(const ResultsGame &g, const QList<QStringList> &rows)
{
    const QString path = QStringLiteral("/morlenda/") + g.gameWord();
    m_server->serve(path, Fixtures::zip({{QString::fromLatin1(g.pageName).toLower(), Fixtures::page(g, rows)}}));
    return g.archiveUrl(m_server->base());
}

// Sets short limits, 1.5 seconds without progress and 5 in all, so the time-out tests end quickly.
// A test that needs others changes them through download() before it imports.
std::unique_ptr<TRoboLoterica> TestResultsImport::robo()
{
    auto r = std::make_unique<TRoboLoterica>(QSqlDatabase::database(QStringLiteral("TDM")), m_http.get());
    ResultsDownload::Limits l;
    l.silenceMs = 1500;
    l.totalMs = 5000;
    r->download().setLimits(l);
    return r;
}

// Works with a new importer per call, so nothing carries over from one import to the next but the
// database, the server and the dialogs.
QString TestResultsImport::importMessage(const ResultsGame &g, const QString &url)
{
    try {
        robo()->ImportResults(g.code, url);
    } catch (const ImportError &e) {
        return e.message();
    }
    return {};
}

// Looks through the texts shown since init or the last clear, so after two imports in one test it
// can't tell which of them succeeded.
bool TestResultsImport::succeeded() const
{
    return m_dialogs->texts().contains(QStringLiteral("Importada com sucesso!"));
}

void TestResultsImport::importsTheNewContestsOfEachGame_data()
{
    QTest::addColumn<int>("game");
    for (int i = 0; i < 5; ++i)
        QTest::newRow(resultsGameByIndex(i)->word) << i;
}

void TestResultsImport::importsTheNewContestsOfEachGame()
{
    QFETCH(int, game);
    const ResultsGame &g = *resultsGameByIndex(game);
    const QString table = g.info().drawTableName();
    const QStringList cols = columns(g);
    // The fixtures make one cell per table column, so a table that no longer fits the game's
    // layout is caught here and not as a puzzling import error.
    QCOMPARE(cols.size(), g.cellsKept);

    // Contest 1001 is in the table before the page brings 1001, 1002 and 1003, so the import must
    // insert two, skip one and end with three rows.
    seed(g, 1001);
    QList<QList<Fixtures::Cell>> contests;
    for (int n : {1001, 1002, 1003})
        contests << Fixtures::contest(g, cols, n);
    QList<QStringList> rows;
    for (const auto &c : contests)
        rows << Fixtures::pageTexts(c);
    const QString url = serveGame(g, rows);

    auto r = robo();
    QCOMPARE(importRefusal(*r, g.code, url), QString());
    QCOMPARE(r->counts().inserted, 2);
    QCOMPARE(r->counts().skipped, 1);
    QCOMPARE(rowCount(table), 3);
    QCOMPARE(m_dialogs->texts(), QStringList{"Importada com sucesso!"});
    QCOMPARE(m_server->requests(), QStringList{"/morlenda/" + g.gameWord()});

    // Another connection sees the new rows at once: they are committed.
    m_folder->connect(QStringLiteral("other"));
    QCOMPARE(rowCount(table, QStringLiteral("other")), 3);
    // Starts at 1, because contests.at(0) is 1001, whose stored row differs from the page on
    // purpose and is checked further down.
    for (int c = 1; c <= 2; ++c) {
        const QList<Fixtures::Cell> &expected = contests.at(c);
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("other")));
        q.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, cols.first()));
        q.addBindValue(expected.first().stored);
        Db::exec(q);
        QVERIFY(q.next());
        for (int i = 0; i < cols.size(); ++i) {
            const QVariant v = q.value(i);
            const QVariant want = expected.at(i).stored;
            const QString what = QStringLiteral("%1 %2 = %3, expected %4").arg(cols.at(i), expected.first().page, v.toString(), want.toString());
            // Compares by kind, since the driver may hand back another type than the fixture
            // holds. The null checks matter for numbers: a null reads as 0, which would pass for
            // Lotomania's 00 or an amount of 0,00. Amounts get a small tolerance because they are
            // compared as floating point.
            switch (Fixtures::kindOf(cols.at(i), i)) {
            case Fixtures::Kind::Integer:
                QVERIFY2(v.toInt() == want.toInt() && !v.isNull(), qPrintable(what));
                break;
            case Fixtures::Kind::Decimal:
                QVERIFY2(qAbs(v.toDouble() - want.toDouble()) < 1e-6 && !v.isNull(), qPrintable(what));
                break;
            case Fixtures::Kind::Date:
                QVERIFY2(v.toDateTime().date() == want.toDateTime().date(), qPrintable(what));
                break;
            case Fixtures::Kind::Text:
                QVERIFY2(v.toString() == want.toString(), qPrintable(what));
                break;
            }
        }
    }
    // The stored contest was left as it was.
    QSqlQuery old = Db::exec(QSqlDatabase::database(QStringLiteral("other")),
                             QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 1001").arg(g.info().numberColumn(1), table, cols.first()));
    QVERIFY(old.next());
    QCOMPARE(old.value(0).toInt(), 42);

    // A second run finds nothing new and still says so.
    m_dialogs->clear();
    // The same page again through a new importer: the three contests are known by now, so nothing
    // is inserted, and the player still gets the message of success.
    auto again = robo();
    QCOMPARE(importRefusal(*again, g.code, url), QString());
    QCOMPARE(again->counts().inserted, 0);
    QCOMPARE(rowCount(table), 3);
    QCOMPARE(m_dialogs->texts(), QStringList{"Importada com sucesso!"});
}

void TestResultsImport::contestListedTwiceIsInsertedOnce()
{
    const ResultsGame &g = resultsGame(GameCode::Quina);
    const QStringList cols = columns(g);
    const QStringList c7 = Fixtures::pageTexts(Fixtures::contest(g, cols, 7));
    const QStringList c8 = Fixtures::pageTexts(Fixtures::contest(g, cols, 8));
    auto r = robo();
    // Contest 7 comes first and last. Its second row is counted as skipped, so contests inserted
    // from this very page count as known, just like stored ones.
    QCOMPARE(importRefusal(*r, g.code, serveGame(g, {c7, c8, c7})), QString());
    QCOMPARE(r->counts().inserted, 2);
    QCOMPARE(r->counts().skipped, 1);
    QCOMPARE(rowCount(QStringLiteral("QUINA_L")), 2);
}

void TestResultsImport::impossibleDrawsRefuseThePage_data()
{
    // Contest 1003 of the page has one ball changed (the fixture's ball k of contest
    // 1003 is k + 1; Lotomania's first ball is "00"); contest 1002 before it is sound.
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("expected");   // empty: the page is imported
    QTest::addColumn<int>("stored");             // then: the column's value for 1003
    QTest::newRow("Lotofacil ball 99")
        << int(GameCode::Lotofacil) << "BOLA7" << "99"
        << QStringList{"O concurso 1003 da Lotofácil traz o número 99 (coluna BOLA7), fora da faixa do jogo (de 01 a 25)."}
        << 0;
    QTest::newRow("Lotofacil ball 00") << int(GameCode::Lotofacil) << "BOLA1" << "00"
                                      << QStringList{"1003", "número 00 (coluna BOLA1)", "fora da faixa"} << 0;
    // BOLA3 of contest 1003 is already 3 + 1 = 04, so 04 in BOLA5 makes the pair that the message
    // names.
    QTest::newRow("Lotofacil repeated ball")
        << int(GameCode::Lotofacil) << "BOLA5" << "04"
        << QStringList{"O concurso 1003 da Lotofácil traz o número 04 duas vezes (colunas BOLA3 e BOLA5)."} << 0;
    QTest::newRow("Lotofacil short draw")
        << int(GameCode::Lotofacil) << "BOLA15" << ""
        << QStringList{"O concurso 1003 da Lotofácil traz um sorteio incompleto: falta o número da coluna BOLA15 (o "
                    "sorteio tem 15 números)."}
        << 0;
    QTest::newRow("Mega-Sena ball 61") << int(GameCode::MegaSena) << "BOLA6" << "61"
                                       << QStringList{"1003 da Mega-Sena", "61 (coluna BOLA6)", "de 01 a 60"} << 0;
    QTest::newRow("Quina ball 81") << int(GameCode::Quina) << "BOLA2" << "81"
                                   << QStringList{"1003 da Quina", "81 (coluna BOLA2)", "de 01 a 80"} << 0;
    QTest::newRow("Lotomania 00 twice") << int(GameCode::Lotomania) << "BOLA2" << "00"
                                        << QStringList{"1003 da Lotomania", "00 duas vezes (colunas BOLA1 e BOLA2)"} << 0;
    QTest::newRow("Lotomania 101") << int(GameCode::Lotomania) << "BOLA20" << "101"
                                   << QStringList{"101 (coluna BOLA20)", "de 01 a 99 ou 00"} << 0;
    QTest::newRow("Lotomania 100 is its 00, kept as 0") << int(GameCode::Lotomania) << "BOLA1" << "100" << QStringList() << 0;
    QTest::newRow("Dupla Sena second draw ball 51")
        << int(GameCode::DuplaSena) << "BOLA23" << "51"
        << QStringList{"O concurso 1003 da Dupla Sena traz, no segundo sorteio, o número 51 (coluna BOLA23), fora da faixa "
                    "do jogo (de 01 a 50)."}
        << 0;
    QTest::newRow("Dupla Sena ball repeated in the first draw")
        << int(GameCode::DuplaSena) << "BOLA12" << "02"
        << QStringList{"no primeiro sorteio, o número 02 duas vezes (colunas BOLA11 e BOLA12)"} << 0;
    QTest::newRow("Dupla Sena short second draw")
        << int(GameCode::DuplaSena) << "BOLA26" << ""
        << QStringList{"no segundo sorteio, um sorteio incompleto: falta o número da coluna BOLA26"} << 0;
    // BOLA11 is 02 as well, but a number may come up once in each draw, so the page is taken and 2
    // is stored.
    QTest::newRow("Dupla Sena one number in both draws") << int(GameCode::DuplaSena) << "BOLA21" << "02" << QStringList() << 2;
}

void TestResultsImport::impossibleDrawsRefuseThePage()
{
    QFETCH(int, game);
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QStringList, expected);
    QFETCH(int, stored);
    const ResultsGame &g = resultsGame(GameCode(game));
    const QString table = g.info().drawTableName();
    const QStringList cols = columns(g);
    const int at = int(cols.indexOf(column));
    // Refuses a misspelt column, where indexOf gives -1, and also column 0, the contest number
    // itself.
    QVERIFY(at > 0);
    QStringList bad = Fixtures::pageTexts(Fixtures::contest(g, cols, 1003));
    bad[at] = value;
    const QString url = serveGame(g, {Fixtures::pageTexts(Fixtures::contest(g, cols, 1002)), bad});

    const QString message = importMessage(g, url);
    // An empty list marks the rows whose draw is allowed; those go on below to the stored value.
    if (!expected.isEmpty()) {
        for (const QString &part : expected)
            QVERIFY2(message.contains(part), qPrintable(message));
        // One unit: the sound contest before it is not kept either.
        QCOMPARE(rowCount(table), 0);
        QVERIFY(!succeeded());
        return;
    }
    QVERIFY2(message.isEmpty(), qPrintable(message));
    QCOMPARE(rowCount(table), 2);
    QSqlQuery q = Db::exec(QSqlDatabase::database(QStringLiteral("TDM")),
                           QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 1003").arg(column, table, cols.first()));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), stored);
}

// Two programs import the same game at once: the other one has written contest 1003
// and commits once this import waits on it. The player reads what happened in
// Portuguese, and nothing of this import is kept.
void TestResultsImport::twoImportsOfOneContestAtOnce()
{
    const ResultsGame &g = resultsGame(GameCode::MegaSena);
    const QStringList cols = columns(g);
    const QString url = serveGame(g, {Fixtures::pageTexts(Fixtures::contest(g, cols, 1002)),
                                      Fixtures::pageTexts(Fixtures::contest(g, cols, 1003))});
    // Set by the other thread and polled by this one, hence atomic. It is set on failure too, so
    // that the wait below ends and otherError can tell why.
    std::atomic<bool> written = false;
    QString otherError;
    QThread *other = QThread::create([&] {
        {
            // Both connections are opened inside the thread, since a Qt database connection may be
            // used just by the thread that made it. The watcher is apart from the racer because it
            // has to run queries of its own while the racer's transaction stays open.
            QSqlDatabase db = Db::connect(QStringLiteral("racer"), m_folder->databaseFile());
            QSqlDatabase watcher = Db::connect(QStringLiteral("watcher"), m_folder->databaseFile());
            try {
                Db::WriteUnit unit(db);
                Db::exec(db, QStringLiteral("INSERT INTO MEGASENA (CONCURSO) VALUES (1003)"));
                written = true;
                // Commits when this test's insert of 1003 waits on it, as the engine shows.
                for (int i = 0; i < 400; ++i) {
                    // State 1 marks a statement that is running now. The watcher leaves itself
                    // out, and finding another attachment's INSERT at work means that the import
                    // is blocked on the racer's row. After 400 looks with pauses of 50 ms, about
                    // 20 seconds, the racer commits anyway.
                    QSqlQuery q = Db::exec(watcher, QStringLiteral(
                        "SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 "
                        "AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SQL_TEXT STARTING WITH 'INSERT INTO MEGASENA'"));
                    if (q.next() && q.value(0).toInt() > 0)
                        break;
                    // Lets go of the result before the pause, because Firebird keeps one picture
                    // of its monitoring tables per transaction and the next look needs a new one.
                    q = QSqlQuery();
                    QThread::msleep(50);
                }
                unit.commit();
            } catch (const std::exception &e) {
                otherError = QString::fromUtf8(e.what());
                written = true;
            }
        }
        // The block above has ended, so no handle uses the connections any more when they are
        // closed.
        Db::disconnect(QStringLiteral("watcher"));
        Db::disconnect(QStringLiteral("racer"));
    });
    other->start();
    // The import may start once the racer's row is written but not committed; sooner, there would
    // be nothing to collide with.
    QVERIFY(QTest::qWaitFor([&] { return written.load(); }, 20000));

    const QString message = importMessage(g, url);
    // The thread has to be finished before otherError is read, as that string has no lock of its
    // own.
    QVERIFY(other->wait(20000));
    delete other;
    QVERIFY2(otherError.isEmpty(), qPrintable(otherError));
    QCOMPARE(message, QStringLiteral("O concurso 1003 da Mega-Sena acabou de ser gravado por outra importação feita ao "
                                     "mesmo tempo (há outro Palvexo aberto?). Importe de novo para trazer os concursos "
                                     "que faltam."));
    // Only the other import's row: 1002 of this one was undone with it.
    QSqlQuery q = Db::exec(QSqlDatabase::database(QStringLiteral("TDM")), QStringLiteral("SELECT CONCURSO FROM MEGASENA"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1003);
    QVERIFY(!q.next());
}

// Another program has written contest 1003 and keeps its transaction open: the import
// gives up after the wait limit instead of freezing the window, tells why in Portuguese,
// keeps nothing of this page, and the same import lands once the other side is gone.
void TestResultsImport::aContestHeldByAnotherProgramEndsTheWait()
{
    const ResultsGame &g = resultsGame(GameCode::MegaSena);
    const QStringList cols = columns(g);
    const QString url = serveGame(g, {Fixtures::pageTexts(Fixtures::contest(g, cols, 1002)),
                                      Fixtures::pageTexts(Fixtures::contest(g, cols, 1003))});
    // Keeps an uncommitted row 1003 open until release. Contest 1002 is not held, so the count
    // below also shows that it was not kept on its own.
    HeldWrite other(m_folder->databaseFile(), QStringLiteral("INSERT INTO MEGASENA (CONCURSO) VALUES (1003)"));
    QVERIFY(other.held());

    const int limit = Db::lockWaitLimit();
    // The limit is shared by the whole program, so the old one is put back right after the import,
    // before a failed check can leave the test. The 2000 ms are the 2 segundos of the message.
    Db::setLockWaitLimit(2000);
    QElapsedTimer t;
    t.start();
    const QString message = importMessage(g, url);
    const qint64 waited = t.elapsed();
    Db::setLockWaitLimit(limit);
    other.release();

    QCOMPARE(message, QStringLiteral("O concurso 1003 da Mega-Sena não pôde ser gravado. O banco de dados está ocupado: "
                                     "outro programa (ou outro Palvexo aberto) está alterando os mesmos dados e não "
                                     "terminou em 2 segundos. Nada foi gravado; tente de novo quando ele terminar."));
    // Wide enough for a slow machine, yet it shows that the import gave up by itself, since the
    // other side holds the row until after the import returns.
    QVERIFY2(waited < 15000, qPrintable(QString::number(waited)));
    QVERIFY(!succeeded());
    // Counted after release: no row at all, so neither 1002 nor the other program's 1003 was
    // committed.
    QCOMPARE(rowCount(QStringLiteral("MEGASENA")), 0);

    QCOMPARE(importMessage(g, url), QString());
    QVERIFY(succeeded());
    QCOMPARE(rowCount(QStringLiteral("MEGASENA")), 2);
}

void TestResultsImport::pageFaults_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<qint64>("pageCap");
    QTest::addColumn<QStringList>("expected");

    // Mega-Sena: contest 1001 stored; the page brings 1002 (sound) and 1003 (at fault),
    // so a fault found late must also undo 1002.
    TestProgramFolder folder;
    const ResultsGame &g = resultsGame(GameCode::MegaSena);
    // Data functions run before init, so m_folder isn't there yet and the column names come from a
    // folder of this function's own.
    QSqlDatabase db = folder.connect(QStringLiteral("columns"));
    const QSqlRecord rec = db.record(QStringLiteral("MEGASENA"));
    QStringList cols;
    for (int i = 0; i < rec.count(); ++i)
        cols << rec.fieldName(i);
    db = QSqlDatabase();
    Db::disconnect(QStringLiteral("columns"));

    const QStringList c1001 = Fixtures::pageTexts(Fixtures::contest(g, cols, 1001));
    const QStringList c1002 = Fixtures::pageTexts(Fixtures::contest(g, cols, 1002));
    const QStringList c1003 = Fixtures::pageTexts(Fixtures::contest(g, cols, 1003));
    const auto archiveOf = [&](const QByteArray &page) { return Fixtures::zip({{"d_mega.htm", page}}); };
    const auto withCell = [&](int column, const QString &value) {
        QStringList bad = c1003;
        bad[column] = value;
        return archiveOf(Fixtures::page(g, {c1001, c1002, bad}));
    };
    const int dateCol = int(cols.indexOf("DATA"));
    const int ballCol = int(cols.indexOf("BOLA1"));
    const int moneyCol = int(cols.indexOf("RATEIO_SENA"));
    const int textCol = int(cols.indexOf("ACUMULADO"));
    // 16 MiB, far above these pages, so the cap plays no part in the rows that use it.
    const qint64 noCap = 1 << 24;

    QTest::newRow("no result lines")
        << archiveOf("<html><table><tr><td>nada</td></tr></table></html>\r\n") << noCap
        << QStringList{"nenhuma linha de resultado"};
    QTest::newRow("text in an integer cell") << withCell(ballCol, "XX") << noCap
                                             << QStringList{"1003", "BOLA1", "\"XX\"", "inteiro"};
    QTest::newRow("impossible date") << withCell(dateCol, "31/02/2005") << noCap
                                     << QStringList{"1003", "DATA", "31/02/2005"};
    QTest::newRow("date in another form") << withCell(dateCol, "2005-03-12") << noCap
                                          << QStringList{"1003", "DATA", "2005-03-12"};
    QTest::newRow("amount 1,2,3") << withCell(moneyCol, "1,2,3") << noCap
                                  << QStringList{"1003", "RATEIO_SENA", "1,2,3"};
    QTest::newRow("text longer than its column") << withCell(textCol, "TALVEZ") << noCap
                                                 << QStringList{"1003", "ACUMULADO", "TALVEZ"};
    QTest::newRow("text one character over its column")
        << withCell(textCol, "SIMM") << noCap << QStringList{"1003", "ACUMULADO", "\"SIMM\" tem mais de 3 caracteres"};
    {
        QByteArray page = Fixtures::page(g, {c1001, c1002, c1003});
        const QByteArray quoted = Fixtures::line(c1003.at(dateCol)).toLatin1();
        QByteArray unquoted = quoted;
        unquoted.replace("rowspan=\"2\"", "rowspan=2");
        // The three contests fall on 22, 23 and 24/03/2005, so the text of this line occurs once
        // and just contest 1003 changes. Without the quotes the line isn't taken as a result cell,
        // so the row comes up one short, at DATA.
        page.replace(quoted, unquoted);
        QTest::newRow("unquoted rowspan") << archiveOf(page) << noCap << QStringList{"1003", "DATA"};
    }
    // Columns 0 to 9 remain, so the first one missing is cols.at(10).
    QTest::newRow("truncated last row")
        << archiveOf(Fixtures::page(g, {c1001, c1002, c1003.mid(0, 10)})) << noCap
        << QStringList{"1003", "incompleto", "falta a coluna " + cols.at(10)};
    // A line with &nbsp isn't counted as a cell, so the cells after it move one place to the left
    // and DATA is the column left without a value.
    QTest::newRow("&nbsp shifts the cells") << withCell(dateCol, "&nbsp") << noCap
                                            << QStringList{"1003", "falta a coluna DATA"};
    // A short or long row mid-page: named by its own contest, not by whatever the
    // cells counted out from it would make of the rows after it.
    const auto middleWithout = [&](const QString &column) {
        QStringList shortRow = c1002;
        shortRow.removeAt(cols.indexOf(column));
        return archiveOf(Fixtures::page(g, {c1001, shortRow, c1003}));
    };
    // The six balls are whole numbers side by side, so the row fits with the gap at any of them;
    // the message can name the range but not the column.
    QTest::newRow("a ball missing mid-page")
        << middleWithout("BOLA3") << noCap
        << QStringList{"O concurso 1002 está incompleto na página: tem 18 dos 19 valores esperados; falta o valor de "
                       "uma das colunas BOLA1 a BOLA6."};
    // A row tag in capitals, broken over two lines, still opens its row.
    QStringList noBall3 = c1002;
    noBall3.removeAt(cols.indexOf("BOLA3"));
    QTest::newRow("a ball missing mid-page, row tags in capitals over two lines")
        << archiveOf(Fixtures::page(g, {c1001, noBall3, c1003}).replace("<tr>", "<TR\r\n>")) << noCap
        << QStringList{"O concurso 1002 está incompleto na página: tem 18 dos 19 valores esperados; falta o valor de "
                       "uma das colunas BOLA1 a BOLA6."};
    // A missing date is pinned to its own column, because the cell that slides into its place is
    // no date.
    QTest::newRow("the date missing mid-page") << middleWithout("DATA") << noCap
                                               << QStringList{"concurso 1002", "falta a coluna DATA."};
    // "0,00" reads as 0, which the three-letter flag and the counts would take too.
    QTest::newRow("the accumulated flag missing mid-page")
        << middleWithout("ACUMULADO") << noCap
        << QStringList{"concurso 1002", "falta o valor de uma das colunas GANHADORES_QUINA a ACUMULADO."};
    QTest::newRow("a cell too many mid-page")
        << archiveOf(Fixtures::page(g, {c1001, QStringList(c1002) << "7", c1003})) << noCap
        << QStringList{"O concurso 1002 tem 20 valores na página, mais que os 19 esperados."};
    QTest::newRow("contest number is no number") << withCell(0, "mil") << noCap << QStringList{"mil", "CONCURSO"};
    QTest::newRow("negative contest number")
        << withCell(0, "-5") << noCap
        << QStringList{"A página traz o concurso \"-5\", que não pode ser: o número de um concurso é um número inteiro "
                       "maior que zero."};
    QTest::newRow("contest number missing") << withCell(0, "") << noCap
                                            << QStringList{"Há um concurso sem número na página (coluna CONCURSO)."};
    QTest::newRow("contest number zero") << withCell(0, "0") << noCap << QStringList{"concurso \"0\"", "maior que zero"};
    QTest::newRow("negative count") << withCell(int(cols.indexOf("GANHADORES_SENA")), "-3") << noCap
                                    << QStringList{"1003", "GANHADORES_SENA", "\"-3\" é um número negativo"};
    // A plain conversion to a number would take +3 as 3, so the sign has to be refused by the form
    // of the text.
    QTest::newRow("count with a plus sign") << withCell(int(cols.indexOf("GANHADORES_SENA")), "+3") << noCap
                                            << QStringList{"1003", "GANHADORES_SENA", "\"+3\" não é um número inteiro"};
    // The message shows the amount with its thousands dot already taken out, hence -1234,56 for
    // -1.234,56.
    QTest::newRow("negative amount") << withCell(moneyCol, "-1.234,56") << noCap
                                     << QStringList{"1003", "RATEIO_SENA", "\"-1234,56\" é um valor negativo"};

    QTest::newRow("archive: not a zip") << QByteArray("<html>manutenção</html>") << noCap << QStringList{"zip"};
    QTest::newRow("archive: page missing") << Fixtures::zip({{"d_quina.htm", "x"}}) << noCap
                                           << QStringList{"d_mega.htm"};
    QTest::newRow("archive: page over the cap")
        << archiveOf(Fixtures::page(g, {c1001, c1002, c1003})) << qint64(1000) << QStringList{"tamanho"};
    {
        QByteArray damaged = Fixtures::zip({{"d_mega.htm", Fixtures::page(g, {c1001, c1002, c1003})}}, true);
        // Overwrites the blank inside the first result cell's tag, in an archive stored without
        // compression, so the bytes can be found and the checksum no longer fits.
        damaged[damaged.indexOf("<td rowspan") + 3] = 'X';
        QTest::newRow("archive: checksum") << damaged << noCap << QStringList{"danificada"};
    }
}

void TestResultsImport::pageFaults()
{
    QFETCH(QByteArray, archive);
    QFETCH(qint64, pageCap);
    QFETCH(QStringList, expected);
    const ResultsGame &g = resultsGame(GameCode::MegaSena);
    seed(g, 1001);
    // Served as it is, not through serveGame, because some rows hold archives that serveGame would
    // not make.
    m_server->serve(QStringLiteral("/morlenda/MegaSena"), archive);

    auto r = robo();
    r->setMaxPageSize(pageCap);
    try {
        r->ImportResults(g.code, g.archiveUrl(m_server->base()));
        QFAIL("the import did not fail");
    } catch (const ImportError &e) {
        for (const QString &part : expected)
            QVERIFY2(e.message().contains(part), qPrintable(e.message()));
    }
    // The one row is the seeded 1001; a second would mean that 1002 was kept from a refused page.
    QCOMPARE(rowCount(QStringLiteral("MEGASENA")), 1);
    QVERIFY(!succeeded());
    // The connection is left usable, with no transaction pending.
    QVERIFY(QSqlDatabase::database(QStringLiteral("TDM")).transaction());
    // Ends the transaction that the check above began, so cleanup can close an idle connection.
    QSqlDatabase::database(QStringLiteral("TDM")).rollback();
}

// A page without row tags is counted out by cells alone: a last row short of one cell
// is refused, also when the cell it lacks is one the table does not keep.
void TestResultsImport::shortLastRowOfAPageWithoutRowTags_data()
{
    // Mega-Sena keeps all 19 cells of its row, so the missing one has a column name. Lotofacil
    // keeps 30 of 31, and the last cell belongs to no column, so its message stops at the count.
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Mega-Sena, its last column")
        << int(GameCode::MegaSena)
        << "O concurso 1002 está incompleto na página: tem 18 dos 19 valores esperados; falta a coluna ACUMULADO_NATAL.";
    QTest::newRow("Lotofacil, the cell it does not keep")
        << int(GameCode::Lotofacil) << "O concurso 1002 está incompleto na página: tem 30 dos 31 valores esperados.";
}

void TestResultsImport::shortLastRowOfAPageWithoutRowTags()
{
    QFETCH(int, game);
    QFETCH(QString, expected);
    const ResultsGame &g = resultsGame(GameCode(game));
    const QStringList cols = columns(g);
    const QByteArray whole = Fixtures::page(g, {Fixtures::pageTexts(Fixtures::contest(g, cols, 1001)),
                                                Fixtures::pageTexts(Fixtures::contest(g, cols, 1002))});
    // Split at LF the lines keep their CR, so joining them with LF gives back the same line ends.
    QList<QByteArray> lines = whole.split('\n');
    // Takes out the opening row tags, the heading row included; the closing ones don't match and
    // stay.
    lines.removeIf([](const QByteArray &l) { return l.contains("<tr"); });
    qsizetype lastCell = -1;
    // Finds the last result cell, passing over the filler line with &nbsp that ends each row. For
    // Lotofacil this is the padding cell behind the table's 30.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).contains("<td rowspan=") && !lines.at(i).contains("&nbsp"))
            lastCell = i;
    QVERIFY(lastCell > 0);
    lines.removeAt(lastCell);
    const QString path = QStringLiteral("/morlenda/") + g.gameWord();
    m_server->serve(path, Fixtures::zip({{QString::fromLatin1(g.pageName).toLower(), lines.join('\n')}}));

    QCOMPARE(importMessage(g, g.archiveUrl(m_server->base())), expected);
    QCOMPARE(rowCount(g.info().drawTableName()), 0);
}

// A draw table of another shape (a column added by hand or by another version) would
// take the page's cells in the wrong columns: the import stops before writing.
void TestResultsImport::tableWithAColumnMoreIsRefused()
{
    const ResultsGame &g = resultsGame(GameCode::Quina);
    const QStringList cols = columns(g);
    const QString url = serveGame(g, {Fixtures::pageTexts(Fixtures::contest(g, cols, 7))});
    Db::exec(QSqlDatabase::database(QStringLiteral("TDM")), QStringLiteral("ALTER TABLE QUINA_L ADD OBSERVACAO INTEGER"));
    // Closing and opening again makes the connection read the table in its new shape.
    QSqlDatabase::database(QStringLiteral("TDM")).close();
    QSqlDatabase::database(QStringLiteral("TDM")).open();
    QCOMPARE(importMessage(g, url), QStringLiteral("A tabela QUINA_L tem %1 colunas, mas a página de resultados traz %2 "
                                                   "valores por concurso.")
                                        .arg(g.cellsKept + 1)
                                        .arg(g.cellsKept));
    QCOMPARE(rowCount(QStringLiteral("QUINA_L")), 0);
}

void TestResultsImport::networkFaults_data()
{
    // A keyword that networkFaults turns into a prepared reply, a changed address or, for large, a
    // lower cap as well.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("expected");
    QTest::newRow("refused") << "refused" << "recusou a conexão";
    QTest::newRow("no answer") << "hang" << "não respondeu a tempo";
    QTest::newRow("bad request") << "400" << "código 400";
    QTest::newRow("not found") << "404" << "código 404";
    QTest::newRow("server error") << "500" << "código 500";
    // A 3xx that names no address to follow is no archive either.
    QTest::newRow("3xx not followed") << "300" << "código 300";
    // Refused as soon as it passes the cap, not when the server stops sending.
    QTest::newRow("too large") << "large" << "passa do tamanho permitido (4096 bytes)";
    QTest::newRow("empty body") << "empty" << "não enviou nenhum dado";
    QTest::newRow("redirect loop") << "loop" << "redirecionou";
    QTest::newRow("cut after the status line") << "drop" << "Não foi possível baixar";
    QTest::newRow("not http") << "ftp" << "não é um endereço http";
    // A compressed body that does not unpack, or would unpack to far more than it weighs.
    QTest::newRow("broken gzip") << "badgzip" << "não pôde ser descompactado";
    QTest::newRow("gzip bomb") << "bomb" << "não pôde ser descompactado";
    // An address that does not parse is named as the player wrote it.
    QTest::newRow("port out of range") << "port"
                                       << "O endereço \"http://127.0.0.1:99999/morlenda/Lotofacil\" não é um endereço http";
    QTest::newRow("no scheme") << "bare" << "O endereço \"127.0.0.1:8080/morlenda/Lotofacil\" não é um endereço http";
}

void TestResultsImport::networkFaults()
{
    QFETCH(QString, setup);
    QFETCH(QString, expected);
    const ResultsGame &g = resultsGame(GameCode::Lotofacil);
    const QString path = QStringLiteral("/morlenda/Lotofacil");
    // Stays the server's address for the cases that need an answer; refused, ftp, port and bare
    // replace it, so their requests don't reach the server.
    QString base = m_server->base();
    if (setup == "refused")
        base = QStringLiteral("http://127.0.0.1:%1").arg(LocalHttpServer::closedPort());
    else if (setup == "hang")
        m_server->set(path, {.status = 200, .hang = true});
    else if (setup == "300" || setup == "400" || setup == "404" || setup == "500")
        m_server->fail(path, setup.toInt());
    else if (setup == "empty")
        m_server->serve(path, QByteArray());
    else if (setup == "large")
        m_server->set(path, {.status = 200, .body = QByteArray(64 * 1024, 'x'), .stallAfter = 32 * 1024});
    else if (setup == "loop")
        m_server->redirect(path, path);
    else if (setup == "drop")
        m_server->set(path, {.status = 200, .dropAfterHead = true});
    else if (setup == "ftp")
        base = QStringLiteral("ftp://127.0.0.1");
    else if (setup == "badgzip" || setup == "bomb")
        m_server->set(path, {.status = 200,
                             .body = setup == "bomb" ? gzipOfZeros(qsizetype(64) << 20) : QByteArray("not gzip at all"),
                             .headers = {{"Content-Encoding", "gzip"}}});
    else if (setup == "port")
        base = QStringLiteral("http://127.0.0.1:99999");
    else if (setup == "bare")
        base = QStringLiteral("127.0.0.1:8080");

    auto r = robo();
    // Brings the cap down to the 4096 bytes that the expected message names; the other limits stay
    // as robo set them.
    if (setup == "large") {
        ResultsDownload::Limits l = r->download().limits();
        l.maxBytes = 4096;
        r->download().setLimits(l);
    }
    try {
        r->ImportResults(g.code, g.archiveUrl(base));
        QFAIL("the import did not fail");
    } catch (const ImportError &e) {
        QVERIFY2(e.message().contains(expected), qPrintable(e.message()));
    }
    QCOMPARE(rowCount(QStringLiteral("LOTOFACIL")), 0);
    QVERIFY(!succeeded());
}

// The whole table: no code of the network library falls through to a bare number, and
// a content error is told apart when the body came compressed.
void TestResultsImport::everyNetworkErrorHasPortugueseWords()
{
    const QMetaEnum codes = QMetaEnum::fromType<QNetworkReply::NetworkError>();
    // Guards against an empty or cut enumeration, with which the loop would pass without testing
    // anything.
    QVERIFY(codes.keyCount() > 30);
    for (int i = 0; i < codes.keyCount(); ++i) {
        const auto e = QNetworkReply::NetworkError(codes.value(i));
        if (e == QNetworkReply::NoError)
            continue;
        for (bool compressed : {false, true}) {
            const QString reason = ResultsDownload::networkReason(e, compressed);
            // The words erro de rede are how the fallback for an unknown code starts, so no known
            // code may reach it.
            QVERIFY2(!reason.isEmpty() && !reason.startsWith(QStringLiteral("erro de rede")), codes.key(i));
        }
    }
    const QString unpack = QStringLiteral("não pôde ser descompactado");
    QVERIFY(ResultsDownload::networkReason(QNetworkReply::UnknownContentError, true).contains(unpack));
    QVERIFY(!ResultsDownload::networkReason(QNetworkReply::UnknownContentError, false).contains(unpack));
    // A protocol failure isn't about the content, so even with a compressed body it must not be
    // put down to unpacking.
    QVERIFY(!ResultsDownload::networkReason(QNetworkReply::ProtocolFailure, true).contains(unpack));
}

void TestResultsImport::progressFollowsTransferThenParse()
{
    const ResultsGame &g = resultsGame(GameCode::Lotofacil);
    const QStringList cols = columns(g);
    QList<QStringList> rows;
    for (int n = 1; n <= 150; ++n)
        rows << Fixtures::pageTexts(Fixtures::contest(g, cols, n));
    const QString url = serveGame(g, rows);

    auto r = robo();
    QList<qint64> transfer;
    QList<int> parse;
    int gridRows = -1;
    connect(r.get(), &TRoboLoterica::transferProgress, this, [&](qint64 got, qint64 total) { transfer << got << total; });
    connect(r.get(), &TRoboLoterica::parseProgress, this, [&](int p) {
        parse << p;
        // Looks at the grid's table on the first parse signal, before new contests can show in it.
        if (gridRows < 0)
            gridRows = r->table()->rowCount();
    });
    // Contest 1 is in the table already, so the import adds 149 and the grid goes from 1 row to
    // 150.
    seed(g, 1);
    QCOMPARE(importRefusal(*r, g.code, url), QString());

    QVERIFY(!transfer.isEmpty());
    QCOMPARE(transfer.at(transfer.size() - 2), transfer.last());   // ends with all bytes of the total
    QCOMPARE(parse.first(), 0);
    QCOMPARE(parse.last(), 100);
    QVERIFY(std::is_sorted(parse.begin(), parse.end()));
    // The grid's table is the game's table as it stood when the parse began.
    QCOMPARE(gridRows, 1);
    QCOMPARE(r->table()->columnCount(), g.cellsKept);
    // Behind the message: every contest, in contest order, the rows counted from 1.
    const TableSnapshot &grid = *r->table();
    QCOMPARE(grid.rowCount(), 150);
    QCOMPARE(grid.index(0, 0).data().toInt(), 1);
    QCOMPARE(grid.index(149, 0).data().toInt(), 150);
    QCOMPARE(grid.headerData(0, Qt::Vertical).toInt(), 1);
    QCOMPARE(rowCount(QStringLiteral("LOTOFACIL")), 150);
}

void TestResultsImport::tricklingServer_data()
{
    // stop and wholeTime pick one of three endings: the button, the limit without progress and the
    // limit on the whole transfer.
    QTest::addColumn<bool>("stop");
    QTest::addColumn<bool>("wholeTime");
    QTest::newRow("Parar") << true << false;
    QTest::newRow("no progress") << false << false;
    // Every byte counts as progress here: only the bound on the whole transfer ends it.
    QTest::newRow("whole time") << false << true;
}

// A server that sends a byte every 100 ms never falls silent: the window's program keeps
// answering, the transfer shows its progress in a box with "Parar", which ends it at
// once; left alone it is given up after the time without progress that the box states.
// Nothing is imported either way.
void TestResultsImport::tricklingServer()
{
    QFETCH(bool, stop);
    QFETCH(bool, wholeTime);
    const ResultsGame &g = resultsGame(GameCode::Lotofacil);
    const QStringList cols = columns(g);
    m_server->set(QStringLiteral("/morlenda/Lotofacil"),
                  {.status = 200,
                   .body = Fixtures::zip({{QString::fromLatin1(g.pageName).toLower(),
                                           Fixtures::page(g, {Fixtures::pageTexts(Fixtures::contest(g, cols, 1))})}}),
                   .trickleMs = 100});
    auto r = robo();
    // Sets the limits so that the ending under test comes first. For the whole time it is 1000 ms,
    // with one byte enough as progress, below the 1500 ms; in the other rows 20000 ms keeps the
    // whole-time limit out of the way.
    ResultsDownload::Limits l = r->download().limits();
    l.silenceMs = 1500;
    l.totalMs = wholeTime ? 1000 : 20000;
    if (wholeTime)
        l.progressBytes = 1;
    r->download().setLimits(l);
    QList<qint64> transfer;
    connect(r.get(), &TRoboLoterica::transferProgress, this, [&](qint64 got, qint64) { transfer << got; });
    // Shows the box without its usual delay, so the timer can find it early on.
    BackgroundWork::setBoxDelayMs(0);
    QElapsedTimer t;
    QString label;
    QTimer watch;
    watch.setInterval(20);
    // Fires inside the event loop that runs during the import, so its ticks also show that the
    // program keeps answering. The box is looked up by name at each tick, and its label is copied
    // for the checks, as the box belongs to the import and may be gone afterwards.
    connect(&watch, &QTimer::timeout, this, [&] {
        QProgressDialog *box = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("WorkProgress") && top->isVisible())
                box = qobject_cast<QProgressDialog *>(top);
        if (!box)
            return;
        label = box->labelText();
        // Presses Parar at the first tick from 500 ms on, well before the 1500 ms without progress
        // would end it.
        if (stop && t.elapsed() >= 500)
            box->cancel();
    });
    t.start();
    watch.start();
    QString message;
    try {
        r->ImportResults(g.code, g.archiveUrl(m_server->base()));
    } catch (const ImportError &e) {
        message = e.message();
    }
    const qint64 took = t.elapsed();
    watch.stop();
    // Back to the delay, which is shared by the program, before a failed check can end the test.
    BackgroundWork::setBoxDelayMs(400);

    QVERIFY2(label.contains(QStringLiteral("Sem avançar por 1,5 segundos, o download é cancelado.")), qPrintable(label));
    QVERIFY(!transfer.isEmpty() && transfer.last() > 0);
    if (stop) {
        // Under the 1500 ms limit, so it was the button that ended it.
        QVERIFY2(took < 1200, qPrintable(QString::number(took)));
        QVERIFY2(message.endsWith(QStringLiteral("o download foi interrompido.")), qPrintable(message));
    } else if (wholeTime) {
        QVERIFY2(took >= 1000 && took < 5000, qPrintable(QString::number(took)));
        QVERIFY2(message.endsWith(QStringLiteral("o servidor não respondeu a tempo.")), qPrintable(message));
    } else {
        QVERIFY2(took >= 1500 && took < 5000, qPrintable(QString::number(took)));
        QVERIFY2(message.endsWith(QStringLiteral("o servidor parou de enviar os dados (menos de 16 KB em 1,5 segundos).")),
                 qPrintable(message));
    }
    QCOMPARE(rowCount(QStringLiteral("LOTOFACIL")), 0);
    QVERIFY(!succeeded());
}

// A disk that fills while the contests are written (here the database file may not
// grow): nothing is imported, and the player reads why, not the engine's English.
void TestResultsImport::aFullDiskImportsNothing()
{
    const ResultsGame &g = resultsGame(GameCode::Lotofacil);
    const QStringList cols = columns(g);
    QList<QStringList> rows;
    // 3000 contests are more than the database file can take in without growing, so the write has
    // to hit the limit.
    for (int n = 1; n <= 3000; ++n)
        rows << Fixtures::pageTexts(Fixtures::contest(g, cols, n));
    const QString url = serveGame(g, rows);
    QString told;
    {
        // The limit is the file's size at this moment, so any growth fails. It is set after the
        // archive is made and holds until the end of the block, before the checks need the disk.
        DiskFullAt full(rlim_t(QFileInfo(m_folder->databaseFile()).size()));
        QVERIFY(full.set());
        told = importMessage(g, url);
    }
    // Compared at its start alone, since details from the engine may follow the line break.
    QVERIFY2(told.startsWith(QStringLiteral("Os resultados da Lotofácil não foram importados: não foi possível gravar no "
                                            "arquivo do banco de dados (o arquivo é grande demais para o disco). Nada "
                                            "foi gravado.\r\n")),
             qPrintable(told));
    QVERIFY(!succeeded());
    // Read over a new connection, which sees what was really committed to the file.
    m_folder->connect(QStringLiteral("other"));
    QCOMPARE(rowCount(g.info().drawTableName(), QStringLiteral("other")), 0);
}

// The progress box is a widget, so the tests need the full application that QTEST_MAIN makes.
QTEST_MAIN(TestResultsImport)
#include "tst_results_import.moc"
