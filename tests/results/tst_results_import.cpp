#include "LocalHttpServer.h"
#include "ResultsFixtures.h"
#include "ScriptedDialogs.h"
#include "TDMROBO.h"
#include "TableSnapshot.h"
#include "TestProgramFolder.h"
#include "Database.h"
#include <QNetworkAccessManager>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <memory>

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
    void pageFaults_data();
    void pageFaults();
    void networkFaults_data();
    void networkFaults();
    void progressFollowsTransferThenParse();

private:
    QStringList columns(const ResultsGame &g);
    int rowCount(const QString &table, const QString &connection = QStringLiteral("TDM"));
    void seed(const ResultsGame &g, int contest);
    QString serveGame(const ResultsGame &g, const QList<QStringList> &rows);
    std::unique_ptr<TRoboLoterica> robo();
    bool succeeded() const;
    // An import that must succeed: its refusal (the text) is one failed check, not an exception
    // that ends the test program.
    static QString importRefusal(TRoboLoterica &r, GameCode game, const QString &url);

    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<QNetworkAccessManager> m_http;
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

void TestResultsImport::init()
{
    m_folder = std::make_unique<TestProgramFolder>();
    m_folder->connect(QStringLiteral("TDM"));
    m_server = std::make_unique<LocalHttpServer>();
    m_http = std::make_unique<QNetworkAccessManager>();
    m_dialogs = &ScriptedDialogs::installNew();
}

void TestResultsImport::cleanup()
{
    Dialogs::install(nullptr);
    m_http.reset();
    m_server.reset();
    Db::disconnect(QStringLiteral("TDM"));
    Db::disconnect(QStringLiteral("other"));
    m_folder.reset();
}

QStringList TestResultsImport::columns(const ResultsGame &g)
{
    const QSqlRecord rec = QSqlDatabase::database(QStringLiteral("TDM")).record(g.info().drawTableName());
    QStringList out;
    for (int i = 0; i < rec.count(); ++i)
        out << rec.fieldName(i);
    return out;
}

int TestResultsImport::rowCount(const QString &table, const QString &connection)
{
    QSqlQuery q = Db::exec(QSqlDatabase::database(connection), QStringLiteral("SELECT COUNT(*) FROM ") + table);
    q.next();
    return q.value(0).toInt();
}

void TestResultsImport::seed(const ResultsGame &g, int contest)
{
    // A stored contest with only its number and one number: an import must leave it so.
    m_folder->insertRows(g.info().drawTableName(),
                         {{{g.info().contestColumnName(), contest}, {g.info().numberColumn(1), 42}}});
}

QString TestResultsImport::serveGame(const ResultsGame &g, const QList<QStringList> &rows)
{
    const QString path = QStringLiteral("/morlenda/") + g.gameWord();
    m_server->serve(path, Fixtures::zip({{QString::fromLatin1(g.pageName).toLower(), Fixtures::page(g, rows)}}));
    return g.archiveUrl(m_server->base());
}

std::unique_ptr<TRoboLoterica> TestResultsImport::robo()
{
    auto r = std::make_unique<TRoboLoterica>(QSqlDatabase::database(QStringLiteral("TDM")), m_http.get());
    ResultsDownload::Limits l;
    l.silenceMs = 1500;
    l.totalMs = 5000;
    r->download().setLimits(l);
    return r;
}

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
    QCOMPARE(cols.size(), g.cellsKept);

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
    QCOMPARE(importRefusal(*r, g.code, serveGame(g, {c7, c8, c7})), QString());
    QCOMPARE(r->counts().inserted, 2);
    QCOMPARE(r->counts().skipped, 1);
    QCOMPARE(rowCount(QStringLiteral("QUINA_L")), 2);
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
    {
        QByteArray page = Fixtures::page(g, {c1001, c1002, c1003});
        const QByteArray quoted = Fixtures::line(c1003.at(dateCol)).toLatin1();
        QByteArray unquoted = quoted;
        unquoted.replace("rowspan=\"2\"", "rowspan=2");
        page.replace(quoted, unquoted);
        QTest::newRow("unquoted rowspan") << archiveOf(page) << noCap << QStringList{"1003", "DATA"};
    }
    QTest::newRow("truncated last row")
        << archiveOf(Fixtures::page(g, {c1001, c1002, c1003.mid(0, 10)})) << noCap
        << QStringList{"1003", "incompleto", "falta a coluna " + cols.at(10)};
    QTest::newRow("&nbsp shifts the cells") << withCell(dateCol, "&nbsp") << noCap
                                            << QStringList{"1003", "falta a coluna DATA"};
    // A short or long row mid-page: named by its own contest, not by whatever the
    // cells counted out from it would make of the rows after it.
    const auto middleWithout = [&](const QString &column) {
        QStringList shortRow = c1002;
        shortRow.removeAt(cols.indexOf(column));
        return archiveOf(Fixtures::page(g, {c1001, shortRow, c1003}));
    };
    QTest::newRow("a ball missing mid-page")
        << middleWithout("BOLA3") << noCap
        << QStringList{"O concurso 1002 está incompleto na página: tem 18 dos 19 valores esperados; falta o valor de "
                       "uma das colunas BOLA1 a BOLA6."};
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

    QTest::newRow("archive: not a zip") << QByteArray("<html>manutenção</html>") << noCap << QStringList{"zip"};
    QTest::newRow("archive: page missing") << Fixtures::zip({{"d_quina.htm", "x"}}) << noCap
                                           << QStringList{"d_mega.htm"};
    QTest::newRow("archive: page over the cap")
        << archiveOf(Fixtures::page(g, {c1001, c1002, c1003})) << qint64(1000) << QStringList{"tamanho"};
    {
        QByteArray damaged = Fixtures::zip({{"d_mega.htm", Fixtures::page(g, {c1001, c1002, c1003})}}, true);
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
    QCOMPARE(rowCount(QStringLiteral("MEGASENA")), 1);
    QVERIFY(!succeeded());
    // The connection is left usable, with no transaction pending.
    QVERIFY(QSqlDatabase::database(QStringLiteral("TDM")).transaction());
    QSqlDatabase::database(QStringLiteral("TDM")).rollback();
}

void TestResultsImport::networkFaults_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("expected");
    QTest::newRow("refused") << "refused" << "recusou a conexão";
    QTest::newRow("no answer") << "hang" << "não respondeu a tempo";
    QTest::newRow("not found") << "404" << "código 404";
    QTest::newRow("server error") << "500" << "código 500";
    QTest::newRow("empty body") << "empty" << "não enviou nenhum dado";
    QTest::newRow("redirect loop") << "loop" << "redirecionou";
    QTest::newRow("cut after the status line") << "drop" << "Não foi possível baixar";
    QTest::newRow("not http") << "ftp" << "não é um endereço http";
}

void TestResultsImport::networkFaults()
{
    QFETCH(QString, setup);
    QFETCH(QString, expected);
    const ResultsGame &g = resultsGame(GameCode::Lotofacil);
    const QString path = QStringLiteral("/morlenda/Lotofacil");
    QString base = m_server->base();
    if (setup == "refused")
        base = QStringLiteral("http://127.0.0.1:%1").arg(LocalHttpServer::closedPort());
    else if (setup == "hang")
        m_server->set(path, {.status = 200, .hang = true});
    else if (setup == "404" || setup == "500")
        m_server->fail(path, setup.toInt());
    else if (setup == "empty")
        m_server->serve(path, QByteArray());
    else if (setup == "loop")
        m_server->redirect(path, path);
    else if (setup == "drop")
        m_server->set(path, {.status = 200, .dropAfterHead = true});
    else if (setup == "ftp")
        base = QStringLiteral("ftp://127.0.0.1");

    auto r = robo();
    try {
        r->ImportResults(g.code, g.archiveUrl(base));
        QFAIL("the import did not fail");
    } catch (const ImportError &e) {
        QVERIFY2(e.message().contains(expected), qPrintable(e.message()));
    }
    QCOMPARE(rowCount(QStringLiteral("LOTOFACIL")), 0);
    QVERIFY(!succeeded());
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
        if (gridRows < 0)
            gridRows = r->table()->rowCount();
    });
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
    QCOMPARE(rowCount(QStringLiteral("LOTOFACIL")), 150);
}

QTEST_MAIN(TestResultsImport)
#include "tst_results_import.moc"
