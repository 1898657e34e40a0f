// TDM's data sets and partition statements, and the other data modules, on a fixture database.
#include "ConfIni.h"
#include "Database.h"
#include "DiskFull.h"
#include "GuardedApplication.h"
#include "PalvexoTDM_Megasena.h"
#include "ScriptedDialogs.h"
#include "SpareConnections.h"
#include "TDM.h"
#include "TestProgramFolder.h"
#include "ViewerParts.h"
#include "ToolWindows.h"
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>

// Lets a GameCode travel in a QVariant, which the addColumn and QFETCH of the test tables need.
Q_DECLARE_METATYPE(GameCode)

namespace {

// Builds a draw of fifteen consecutive numbers, so the first one identifies the row:
// lotofacilRow(3, 7) is contest 3 with BOLA1 = 7 up to BOLA15 = 21.
QVariantMap lotofacilRow(int contest, int firstNumber)
{
    QVariantMap r{{QStringLiteral("CONCURSO"), contest}};
    for (int i = 1; i <= 15; ++i)
        r.insert(QStringLiteral("BOLA%1").arg(i), firstNumber + i - 1);
    return r;
}

// The counterpart of lotofacilRow() for comparisons: the same first number gives the same fifteen,
// with BOLA1 at index 0.
std::array<int, 15> numbersFrom(int first)
{
    std::array<int, 15> a{};
    for (int i = 0; i < 15; ++i)
        a[i] = first + i;
    return a;
}

} // namespace

// Each test function runs between init() and cleanup() on a database folder of its own, so rows
// written by one test are not there for the next and the counts can be exact.
class DataModulesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgramFolder> m_folder;
    // Declared after the folder, so that even without cleanup() it would be destroyed first, while
    // the database file it is connected to still exists.
    std::unique_ptr<TDM> m_dm;
    ScriptedDialogs *m_dialogs = nullptr;

    // Reads the first column of the first row through a second connection, so it sees what was
    // committed and not what the data module merely holds pending. Any integer column will do, not
    // just a count; -1 means that no row came back.
    int countRows(const QString &sql)
    {
        int n = -1;
        {
            // The inner block destroys the query and the connection handle before the disconnect
            // below, because Qt complains when a named connection is removed while something still
            // uses it.
            QSqlDatabase db = m_folder->connect(QStringLiteral("second"));
            QSqlQuery q = Db::exec(db, sql);
            if (q.next())
                n = q.value(0).toInt();
        }
        Db::disconnect(QStringLiteral("second"));
        return n;
    }

private Q_SLOTS:
    void init()
    {
        m_dialogs = &ScriptedDialogs::installNew();
        // The folder must come before the data module, which connects to the database in it.
        m_folder = std::make_unique<TestProgramFolder>();
        m_dm = std::make_unique<TDM>();
        m_dm->DataModuleCreate();
        QVERIFY(m_dm->connected());
    }
    void cleanup()
    {
        m_dm.reset();
        m_folder.reset();
    }

    void everyDataSetOpensOnAFreshDatabase()
    {
        for (RowSet *s : m_dm->dataSets()) {
            // A statement with a name parameter needs a value before it opens. Any name does,
            // since a fresh database has no saved rows to match.
            if (s->statement().contains(QStringLiteral(":pNome")))
                s->setParam(QStringLiteral("pNome"), QStringLiteral("x"));
            try {
                s->open();
            } catch (const Db::Error &e) {
                QFAIL(qPrintable(s->objectName() + QStringLiteral(": ") + QString::fromUtf8(e.what())));
            }
            // A count or a maximum has its one row even on empty tables.
            const bool aggregate = s->statement().startsWith(QStringLiteral("Select count(*)"))
                                   || s->statement().startsWith(QStringLiteral("Select max("));
            // The conditional operator binds last, so this reads as (version table or aggregate) ?
            // 1 : 0. The version table is the one plain data set that is not empty on a fresh
            // database.
            QCOMPARE(s->recordCount(), s == m_dm->versao_banco || aggregate ? 1 : 0);
        }
        QCOMPARE(m_dm->versao_banco->value(QStringLiteral("NUMERODAVERSAO")).toInt(), 3);
    }

    // A null QVariant in the map means the field must stay null in a new row, which is not the
    // same as holding 0: Lotofácil's GANHADORES_15_NMEROS is null while its VALOR_RATEIO_15_NMEROS
    // is 0.
    void newRowDefaults_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<QVariantMap>("defaults");
        QTest::newRow("Lotofácil") << GameCode::Lotofacil
                                   << QVariantMap{{"VALOR_RATEIO_11_NMEROS", 3.0}, {"VALOR_RATEIO_12_NMEROS", 6.0},
                                                  {"VALOR_RATEIO_13_NMEROS", 15.0}, {"VALOR_RATEIO_14_NMEROS", 0.0},
                                                  {"VALOR_RATEIO_15_NMEROS", 0.0}, {"GANHADORES_15_NMEROS", QVariant()}};
        QTest::newRow("Mega-Sena") << GameCode::MegaSena
                                   << QVariantMap{{"ARREGADACAO_TOTAL", 0.0}, {"GANHADORES_SENA", 0}, {"RATEIO_SENA", 0.0},
                                                  {"GANHADORES_QUINA", 0}, {"RATEIO_QUINA", 0.0}, {"GANHADORES_QUADRA", 0},
                                                  {"RATEIO_QUADRA", 0.0}, {"VALOR_ACUMULADO", 0.0}, {"ACUMULADO_NATAL", QVariant()}};
        QTest::newRow("Quina") << GameCode::Quina
                               << QVariantMap{{"RATEIO_DUQUE", 0.0}, {"RATEIO_TERNO", 0.0}, {"RATEIO_QUADRA", 0.0},
                                              {"RATEIO_QUINA", 0.0}, {"GANHADORES_QUINA", QVariant()}};
        QTest::newRow("Dupla Sena") << GameCode::DuplaSena
                                    << QVariantMap{{"RATEIO_SENA_1", 0.0}, {"RATEIO_QUINA_1", 0.0}, {"RATEIO_QUADRA_1", 0.0},
                                                   {"RATEIO_SENA2", 0.0}, {"RATEIO_QUINA_2", 0.0}, {"RATEIO_QUADRA_2", 0.0},
                                                   {"RATEIO_TERNO1", QVariant()}};
        QTest::newRow("Lotomania") << GameCode::Lotomania
                                   << QVariantMap{{"VALOR_RATEIO_20_NUMEROS", QVariant()}, {"ARRECADACAO_TOTAL", QVariant()}};
    }
    void newRowDefaults()
    {
        QFETCH(GameCode, game);
        QFETCH(QVariantMap, defaults);
        EntryTable *t = m_dm->entryTable(game);
        t->open();
        // The spy has to be attached before insert(), as the signal is emitted during that call.
        QSignalSpy started(t, &EntryTable::newRecord);
        t->insert();
        QCOMPARE(started.count(), 1);
        QCOMPARE(t->state(), EntryTable::State::Insert);
        for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
            const QVariant v = t->value(it.key());
            // A null converts to 0.0, so comparing numbers alone would let a missing default pass
            // as zero; nullness is therefore tested on both branches.
            if (it.value().isNull())
                QVERIFY2(v.isNull(), qPrintable(it.key()));
            else
                QVERIFY2(!v.isNull() && v.toDouble() == it.value().toDouble(), qPrintable(it.key()));
        }
        t->cancel();
        QCOMPARE(t->state(), EntryTable::State::Browse);
    }

    // Follows one contest from typed text to the stored row, then through a correction, checking
    // each time from a second connection that the change really reached the database.
    void savedEntryIsSeenByAnotherConnection()
    {
        // Contests 1 and 3 leave a gap, so that the new contest 2 has to land between them, at the
        // zero-based position 1, instead of simply staying at the end.
        m_folder->insertRows(QStringLiteral("LOTOFACIL"), {lotofacilRow(1, 1), lotofacilRow(3, 5)});
        EntryTable *t = m_dm->ADOTabLotom15Pedras2;
        t->open();
        QCOMPARE(t->recordCount(), 2);
        t->insert();
        t->setValue(QStringLiteral("CONCURSO"), QStringLiteral("2"));
        t->setValue(QStringLiteral("DATASORTEIO"), QStringLiteral("12/12/2026"));
        // BOLA1 to BOLA15 become 11 to 25, which is why BOLA15 is read back as 25 below.
        for (int i = 1; i <= 15; ++i)
            t->setValue(QStringLiteral("BOLA%1").arg(i), QString::number(i + 10));
        t->post();
        QCOMPARE(t->state(), EntryTable::State::Browse);
        // In contest order, and current.
        QCOMPARE(t->recNo(), 1);
        QCOMPARE(t->value(QStringLiteral("CONCURSO")).toInt(), 2);

        QSqlDatabase db = m_folder->connect(QStringLiteral("second"));
        {
            QSqlQuery q = Db::exec(db, QStringLiteral("SELECT DATASORTEIO, BOLA15, VALOR_RATEIO_13_NMEROS FROM LOTOFACIL WHERE CONCURSO = 2"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toDate(), QDate(2026, 12, 12));
            QCOMPARE(q.value(1).toInt(), 25);
            // This prize was never typed: 15.0 is the default put in by the new record, so the
            // check shows that defaults are saved along with the entered fields.
            QCOMPARE(q.value(2).toDouble(), 15.0);
        }
        Db::disconnect(QStringLiteral("second"));

        // A stored contest corrected in place.
        t->setValue(QStringLiteral("BOLA1"), 9);
        QCOMPARE(t->state(), EntryTable::State::Edit);
        t->post();
        // The helper returns the stored BOLA1 here, not a number of rows. The count below then
        // proves that the correction updated contest 2 and added no fourth row.
        QCOMPARE(countRows(QStringLiteral("SELECT BOLA1 FROM LOTOFACIL WHERE CONCURSO = 2")), 9);
        QCOMPARE(countRows(QStringLiteral("SELECT COUNT(*) FROM LOTOFACIL")), 3);
    }

    // Three ways for a post to fail with contest 1 already stored: a duplicate contest, a day that
    // does not exist in February, and a contest that is not a number.
    void refusedPostStaysPendingAndWritesNothing_data()
    {
        QTest::addColumn<QString>("contest");
        QTest::addColumn<QString>("date");
        QTest::newRow("contest already stored") << "1" << "01/02/2020";
        QTest::newRow("text the field cannot take") << "7" << "31/02/2020";
        QTest::newRow("contest not a number") << "sete" << "01/02/2020";
    }
    void refusedPostStaysPendingAndWritesNothing()
    {
        QFETCH(QString, contest);
        QFETCH(QString, date);
        m_folder->insertRows(QStringLiteral("LOTOFACIL"), {lotofacilRow(1, 1)});
        EntryTable *t = m_dm->ADOTabLotom15Pedras2;
        t->open();
        t->insert();
        t->setValue(QStringLiteral("CONCURSO"), contest);
        t->setValue(QStringLiteral("DATASORTEIO"), date);
        // After the failure the row is still in the Insert state with the contest as it was typed,
        // so the user can correct it and post again. The pending row is not part of recordCount().
        QVERIFY_THROWS_EXCEPTION(Db::Error, t->post());
        QCOMPARE(t->state(), EntryTable::State::Insert);
        QCOMPARE(t->value(QStringLiteral("CONCURSO")).toString(), contest);
        QCOMPARE(t->recordCount(), 1);
        QCOMPARE(countRows(QStringLiteral("SELECT COUNT(*) FROM LOTOFACIL")), 1);
        // The entry table reports by exception and leaves any message to its caller. Dupla Sena,
        // tested next, differs in this.
        QVERIFY(m_dialogs->shown().isEmpty());
    }

    void duplaSenaShowsTheDatabaseTextBeforeTheFailure()
    {
        m_folder->insertRows(QStringLiteral("DUPLASENA"), {{{QStringLiteral("CONCURSO"), 5}}});
        EntryTable *t = m_dm->ADOTabLotom6Pedras2_dplsena;
        t->open();
        t->append();
        t->setValue(QStringLiteral("CONCURSO"), 5);
        // Contest 5 is already stored, so the post fails twice over for the user: one message box
        // with a text, and then the same exception as in the other games.
        QVERIFY_THROWS_EXCEPTION(Db::Error, t->post());
        QCOMPARE(m_dialogs->shown().size(), 1);
        QCOMPARE(m_dialogs->shown()[0].kind, Dialogs::Kind::Message);
        QVERIFY(!m_dialogs->shown()[0].text.isEmpty());
    }

    void partitionColumnsMatchTheTables_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("table");
        // The table's name is the kind in capitals, so "Duque" belongs to DUQUE. The kind itself
        // must keep its mixed case when it is passed to TDM.
        for (const char *k : {"Duque", "Terno", "Quadra", "Quina", "Sena", "Oitavo", "Nono", "Doze"})
            QTest::newRow(k) << QString::fromLatin1(k) << QString::fromLatin1(k).toUpper();
    }
    void partitionColumnsMatchTheTables()
    {
        QFETCH(QString, kind);
        QFETCH(QString, table);
        // The expected list comes from the live table, so a column added, renamed or moved there
        // without a matching change in partitionColumns() fails here.
        const QSqlRecord rec = m_dm->ADOConnection1().record(table);
        QStringList expected;
        // Starts at 1 because column 0 is the partition's name, checked separately below. The
        // lists are compared in order, not as sets.
        for (int i = 1; i < rec.count(); ++i)
            expected << rec.fieldName(i);
        QCOMPARE(rec.fieldName(0), QStringLiteral("NOME"));
        QCOMPARE(TDM::partitionColumns(kind), expected);
    }

    // Borrows the table of kinds above, so a kind added there is tested here as well.
    void savedPartitionsAreListedAndDeleted_data() { partitionColumnsMatchTheTables_data(); }
    void savedPartitionsAreListedAndDeleted()
    {
        QFETCH(QString, kind);
        QFETCH(QString, table);
        QVERIFY(m_dm->RetornaNomeApostas(kind).isEmpty());
        std::array<int, 25> positions{};
        // Fills the positions with 25 down to 1, so no two are alike. Both partitions get the same
        // ones and differ by name alone.
        for (int i = 0; i < 25; ++i)
            positions[i] = 25 - i;
        QVERIFY(m_dm->SaveGenerics(kind, QStringLiteral("minha"), positions));
        QVERIFY(m_dm->SaveGenerics(kind, QStringLiteral("outra"), positions));
        QStringList names = m_dm->RetornaNomeApostas(kind);
        // Sorted before the comparison because the test relies on which names are listed, not on
        // their order.
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("minha"), QStringLiteral("outra")}));
        QCOMPARE(countRows(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 2);

        QVERIFY(m_dm->Delete(kind, QStringLiteral("minha")));
        // Deleting a name that is not stored counts as success: the result tells whether the
        // statement ran, not whether a row went away.
        QVERIFY(m_dm->Delete(kind, QStringLiteral("nenhuma")));
        QCOMPARE(m_dm->RetornaNomeApostas(kind), QStringList{QStringLiteral("outra")});
        QCOMPARE(countRows(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 1);
    }

    // The methods fail in different ways on a kind they do not know: Delete() returns false, while
    // SaveGenerics() and RetornaNomeApostas() throw. Callers have to handle both.
    void unknownPartitionKindIsReported()
    {
        std::array<int, 25> positions{};
        QVERIFY(m_dm->SaveGenerics(QStringLiteral("Duque"), QStringLiteral("guardada"), positions));
        // Letter case counts; a failed delete undoes only itself and says so.
        QVERIFY(!m_dm->Delete(QStringLiteral("duque"), QStringLiteral("guardada")));
        QCOMPARE(m_dm->RetornaNomeApostas(QStringLiteral("Duque")), QStringList{QStringLiteral("guardada")});
        QVERIFY_THROWS_EXCEPTION(Db::Error, m_dm->SaveGenerics(QStringLiteral("DUQUE"), QStringLiteral("x"), positions));
        QVERIFY_THROWS_EXCEPTION(Db::Error, m_dm->RetornaNomeApostas(QStringLiteral("Treze")));
        // A name too long for its column fails whole and leaves the stored rows alone.
        QVERIFY_THROWS_EXCEPTION(Db::Error, m_dm->SaveGenerics(QStringLiteral("Duque"), QStringLiteral("nome longo demais"), positions));
        // The one row left is "guardada", saved at the start; none of the failed calls added to it
        // or removed it.
        QCOMPARE(countRows(QStringLiteral("SELECT COUNT(*) FROM DUQUE")), 1);
    }

    // CurrentLotofacilDraw must follow the query's current row however the row is reached: by
    // opening, stepping, jumping to the end or locating a contest.
    void currentLotofacilDrawFollowsTheScroll()
    {
        // Inserted out of order on purpose. The first row after opening is contest 1, with numbers
        // from 1, which shows that the query sorts by contest.
        m_folder->insertRows(QStringLiteral("LOTOFACIL"), {lotofacilRow(2, 3), lotofacilRow(1, 1), lotofacilRow(3, 7)});
        RowSet *q = m_dm->ADOTabLotom15Pedras;
        // Before the query is first opened there is no current draw, and the array holds fifteen
        // zeros.
        QVERIFY(m_dm->CurrentLotofacilDraw == (std::array<int, 15>{}));
        q->open();
        QCOMPARE(m_dm->CurrentLotofacilDraw, numbersFrom(1));
        q->next();
        QCOMPARE(m_dm->CurrentLotofacilDraw, numbersFrom(3));
        q->last();
        QCOMPARE(m_dm->CurrentLotofacilDraw, numbersFrom(7));
        QVERIFY(q->locate(QStringLiteral("CONCURSO"), 2));
        QCOMPARE(m_dm->CurrentLotofacilDraw, numbersFrom(3));
        // From contest 2 the first step reaches contest 3 and the second one finds nothing beyond
        // it.
        q->next();
        q->next();   // past the end: stays on the last row
        QVERIFY(q->eof());
        QCOMPARE(m_dm->CurrentLotofacilDraw, numbersFrom(7));

        // An empty result keeps the last numbers.
        {
            QSqlDatabase db = m_folder->connect(QStringLiteral("second"));
            Db::exec(db, QStringLiteral("DELETE FROM LOTOFACIL"));
        }
        Db::disconnect(QStringLiteral("second"));
        q->reopen();
        QVERIFY(q->isEmpty());
        // Emptiness does not clear the array, so code reading it must ask the query whether there
        // is a row; these numbers belong to a draw that has been deleted.
        QCOMPARE(m_dm->CurrentLotofacilDraw, numbersFrom(7));
    }

    void viewsBoundToOneQueryMoveTogether()
    {
        m_folder->insertRows(QStringLiteral("LOTOFACIL"), {lotofacilRow(1, 1), lotofacilRow(2, 3), lotofacilRow(3, 7)});
        RowSet *q = m_dm->ADOTabLotom15Pedras;
        q->open();
        // Two grids of the viewers over the one query.
        QWidget host;
        QTableView *a = makeGrid(q, {}, QStringLiteral("a"), &host);
        QTableView *b = makeGrid(q, {}, QStringLiteral("b"), &host);
        QCOMPARE(a->currentIndex().row(), 0);
        // Selecting row 2 in one grid moves the query, and the query moves the other grid. The row
        // is contest 3, hence the numbers from 7. Going back to the first row checks the opposite
        // direction, from query to grid.
        b->setCurrentIndex(b->model()->index(2, 3));
        QCOMPARE(q->recNo(), 2);
        QCOMPARE(a->currentIndex().row(), 2);
        QCOMPARE(m_dm->CurrentLotofacilDraw, numbersFrom(7));
        q->first();
        QCOMPARE(b->currentIndex().row(), 0);
    }

    // Covers both states a reload can meet: a closed connection, which it must open itself, and a
    // query already open, whose rows would otherwise be out of date.
    void reloadShowsRowsWrittenSince()
    {
        ToolWindows::clearReference(QString());
        m_dm->ADOTabLotom6Pedras->open();
        QVERIFY(m_dm->ADOTabLotom6Pedras->isEmpty());
        m_folder->insertRows(QStringLiteral("MEGASENA"), {{{QStringLiteral("CONCURSO"), 10}}});
        // Closing the connection closes its data sets too, so the reload below starts with nothing
        // open.
        m_dm->closeConnection();
        QVERIFY(!m_dm->connected());
        QVERIFY(!m_dm->ADOTabLotom6Pedras->isOpen());
        ReloadGameDraws(GameCode::MegaSena);
        QVERIFY(m_dm->connected());
        QCOMPARE(m_dm->ADOTabLotom6Pedras->recordCount(), 1);
        // With the query still open, as after an import: it is read again all the same.
        Db::exec(m_dm->ADOConnection1(), QStringLiteral("INSERT INTO MEGASENA (CONCURSO) VALUES (11)"));
        QVERIFY(m_dm->ADOTabLotom6Pedras->isOpen());
        // The count goes from 1 to 2, so the reload read the table again and did not settle for
        // the open result.
        ReloadGameDraws(GameCode::MegaSena);
        QCOMPARE(m_dm->ADOTabLotom6Pedras->recordCount(), 2);
    }

    // The database file was put back from a copy while the program ran: a typed contest
    // is refused (it would go to the old file), and once the connection is closed and
    // opened again, as the checking buttons do, it lands in the file now in place.
    void typedContestAfterTheFileWasReplacedWaitsForAReopen()
    {
        const QString path = m_folder->databaseFile();
        const QString copy = m_folder->file(QStringLiteral("copia.gdb"));
        QVERIFY(QFile::copy(path, copy));
        // Uses the system's rename because QFile::rename() does not overwrite an existing file.
        // The open connection keeps hold of the replaced file, although the path now names the
        // copy.
        QCOMPARE(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()), 0);
        EntryTable *t = m_dm->ADOTabLotom6Pedras2;
        // Run twice with the same contest: refused on the old connection, then accepted on the new
        // one.
        const auto type = [&] {
            t->open();
            t->append();
            t->setValue(QStringLiteral("CONCURSO"), 8);
            t->post();
        };
        QVERIFY_THROWS_EXCEPTION(Db::ConnectionError, type());
        // A refused row stays pending, so it is dropped before the connection is closed and the
        // same entry typed afresh.
        t->cancel();
        m_dm->closeConnection();
        m_dm->openConnection();
        type();
        // The helper connects by itself after the swap, so finding the contest shows that it was
        // written to the file now at that path.
        QCOMPARE(countRows(QStringLiteral("SELECT COUNT(*) FROM MEGASENA WHERE CONCURSO = 8")), 1);
    }

    // A database file cut short at its end still opens, but the draws in the lost pages
    // cannot be read: a game's draws are not shown as if the rest were never drawn; the
    // data set stays closed and the failure says why.
    void drawsOfAFileCutShortAreNotShownAsFewer()
    {
        const QString path = m_folder->databaseFile();
        // The size before the draws are added marks the part of the file that must survive the
        // cut.
        const qint64 whole = QFileInfo(path).size();
        m_dm->closeConnection();
        {
            QSqlDatabase db = m_folder->connect(QStringLiteral("seed"));
            // Joining a system table with itself supplies enough rows to number 20000 contests in
            // one statement, without 20000 separate inserts.
            Db::exec(db, QStringLiteral("INSERT INTO LOTOFACIL (CONCURSO, BOLA1) SELECT FIRST 20000 ROW_NUMBER() "
                                        "OVER (), 1 FROM RDB$FIELDS a, RDB$FIELDS b"));
        }
        Db::disconnect(QStringLiteral("seed"));
        QFile file(path);
        // Makes sure the file grew by more than 500000 bytes, so that keeping just 100000 of them
        // below certainly cuts off a large part of what was added.
        QVERIFY(file.size() > whole + 500000);
        QVERIFY(file.resize(whole + 100000));
        m_dm->openConnection();
        for (RowSet *s : {m_dm->ADOTabLotom15Pedras, m_dm->ADOTabImprimir}) {
            // Stays empty if the data set opens without an error, and then the check on the
            // message fails and reports how many rows were shown.
            QString text;
            try {
                s->open();
            } catch (const Db::Error &e) {
                text = QString::fromUtf8(e.what());
            }
            QVERIFY2(text.startsWith(QStringLiteral("Não foi possível ler o arquivo do banco de dados: o arquivo está "
                                                    "incompleto ou danificado")),
                     qPrintable(s->objectName() + QStringLiteral(": ") + QString::number(s->recordCount()) + QStringLiteral(" rows")));
            QVERIFY(!s->isOpen());
        }
    }

    // A write refused on a full disk opens the connection anew: the counts prepared before it
    // are prepared again, not run on the closed opening.
    void countsGoOnAfterAWriteRefusedOnAFullDisk()
    {
        m_folder->insertRows(QStringLiteral("LOTOFACIL"), {lotofacilRow(1, 1)});
        // Run once before the failure so that a prepared count already exists; the same call at
        // the end must give the same answer.
        QCOMPARE(TDM::runCount(m_dm->countQuery(1), {1}, 1, 10), 1);
        // Identifies the present opening of the connection. A different value later proves that
        // the connection was opened anew.
        const quint64 opening = Db::opening(m_dm->ADOConnection1());
        QString told;
        {
            // The limit is the file's present size, so the inserts fail once the database has to
            // grow. The block ends before the final count, which runs without the limit.
            DiskFullAt full(rlim_t(QFileInfo(m_folder->databaseFile()).size()));
            QVERIFY(full.set());
            try {
                QSqlDatabase db = m_dm->ADOConnection1();
                Db::WriteUnit unit(db);
                QSqlQuery q(db);
                q.prepare(QStringLiteral("INSERT INTO MEGASENA (CONCURSO) VALUES (?)"));
                // Up to 5000 rows, so that they do not fit in the free space the file already has.
                // The error leaves the loop before commit() is reached.
                for (int contest = 1; contest <= 5000; ++contest) {
                    q.addBindValue(contest);
                    Db::exec(q);
                }
                unit.commit();
            } catch (const Db::Error &e) {
                told = QString::fromUtf8(e.what());
            }
        }
        QVERIFY2(told.startsWith(QStringLiteral("Não foi possível gravar no arquivo do banco de dados")), qPrintable(told));
        QVERIFY(Db::opening(m_dm->ADOConnection1()) != opening);
        QCOMPARE(TDM::runCount(m_dm->countQuery(1), {1}, 1, 10), 1);
    }

    // The file is changed by hand while the module is alive, to tell what its destructor writes
    // from what it leaves as found.
    void spareModulesRewriteConfIniWhenDestroyed()
    {
        m_folder->writeFile(QStringLiteral("conf.ini"),
                            "[CONEXAO]\r\nPassword=plumbvane\r\nFirst=1\r\ninitialImage=/x/y.jpg\r\nZzz=1\r\n");
        {
            TDM2 m;
            m.DataModuleCreate();
            QVERIFY(m.connected());
            // This text has another database path and no First entry, so the values checked below
            // can only come from the rewrite.
            m_folder->writeFile(QStringLiteral("conf.ini"),
                                "[CONEXAO]\r\nPassword=plumbvane\r\ndatabase=/hand/edited.gdb\r\ninitialImage=/x/y.jpg\r\nZzz=1\r\n");
        }
        const ConfIni::Settings s = ConfIni::read();
        // The path of the database in use replaces the one typed by hand, and First is written as
        // 0. The picture and the unknown Zzz entry are kept.
        QCOMPARE(s.database, m_folder->databaseFile());
        QVERIFY(!s.first);
        const QByteArray text = m_folder->readFile(QStringLiteral("conf.ini"));
        QVERIFY(text.contains("initialImage=/x/y.jpg"));
        QVERIFY(text.contains("Zzz=1"));
        QVERIFY(text.contains("First=0"));
    }

    void megasenaModuleReadsTheLatestContest()
    {
        m_folder->insertRows(QStringLiteral("MEGASENA"), {{{QStringLiteral("CONCURSO"), 7}}, {{QStringLiteral("CONCURSO"), 2900}}});
        Palvexo::TDM_Megasena m;
        m.DataModuleCreate();
        // The highest of contests 7 and 2900, read without showing any dialog.
        QCOMPARE(m.latestContest(), 2900);
        QVERIFY(m_dialogs->shown().isEmpty());
    }
};

// Written out in place of QTEST_MAIN so that the tests run under GuardedApplication. It must exist
// before the tests create widgets.
int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    DataModulesTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_datamodules.moc"
