// TDM's partition statements and counting queries on a fresh schema database.
#include "Database.h"
#include "GroupCounting.h"
#include "PartitionFixture.h"
#include "PartitionKinds.h"
#include "Random.h"
#include "RowSet.h"
#include <QTest>

namespace {

// Picks the select of one kind out of the data module. The keys must be spelled exactly like the
// kind names, because an unknown kind yields a null pointer and load() uses the result without
// asking.
RowSet *selectOf(TDM *dm, const QString &kind)
{
    const QHash<QString, RowSet *> q{{"Duque", dm->IBQDuque},   {"Terno", dm->IBQTerno}, {"Quadra", dm->IBQQuadra},
                                     {"Quina", dm->IBQuina},    {"Sena", dm->IBSena},    {"Oitavo", dm->IBQOitavo},
                                     {"Nono", dm->IBQnono},     {"Doze", dm->IBQdoze}};
    return q.value(kind);
}

// Reads a saved partition back as its 25 numbers in column order. A name without a row gives 25
// zeros, which is how the tests below recognise a deleted partition.
std::array<int, 25> load(TDM *dm, const QString &kind, const QString &name)
{
    RowSet *q = selectOf(dm, kind);
    // The same RowSet serves one call after the other, so it is closed before the new name is set
    // and the select run again.
    q->close();
    q->setParam(QStringLiteral("pNome"), name);
    q->open();
    std::array<int, 25> out{};
    const QStringList cols = TDM::partitionColumns(kind);
    for (int i = 0; i < 25 && !q->isEmpty(); ++i)
        out[i] = q->value(0, cols[i]).toInt();
    return out;
}

} // namespace

// Each test that needs a database builds its own PartitionFixture, so no rows carry over and the
// tests can run in any order.
class RepositoryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void replaceListLoadDeleteForEveryKind()
    {
        PartitionFixture f;
        for (const Partitions::Kind &k : Partitions::kinds()) {
            const QString kind = QString::fromUtf8(k.kind);
            // Two different arguments give two different arrangements, for Duque 2 and 102. If
            // both were equal, the check after the second replace could not tell new numbers from
            // old ones.
            const std::array<int, 25> first = PartitionFixture::shuffled(k.k);
            const std::array<int, 25> second = PartitionFixture::shuffled(k.k + 100);
            // "alfa" is never touched again: it is the witness that replacing and deleting "beta"
            // leaves the other rows of the table alone.
            f.dm->ReplacePartition(kind, QStringLiteral("alfa"), first);
            f.dm->ReplacePartition(kind, QStringLiteral("beta"), first);
            QCOMPARE(load(f.dm.get(), kind, QStringLiteral("beta")), first);
            // The same name again replaces it: one row, the new numbers in column order.
            f.dm->ReplacePartition(kind, QStringLiteral("beta"), second);
            QCOMPARE(load(f.dm.get(), kind, QStringLiteral("beta")), second);
            // The test does not rely on the order in which the names come back, so it sorts them
            // before comparing.
            QStringList names = f.dm->RetornaNomeApostas(kind);
            names.sort();
            QCOMPARE(names, QStringList({"alfa", "beta"}));
            QString error;
            QVERIFY(f.dm->Delete(kind, QStringLiteral("beta"), &error));
            QVERIFY(error.isEmpty());
            QCOMPARE(f.dm->RetornaNomeApostas(kind), QStringList{"alfa"});
            QCOMPARE(load(f.dm.get(), kind, QStringLiteral("beta")), (std::array<int, 25>{}));
        }
    }

    void namesAreStoredTrimmedAndBound_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("leading blank") << " abc" << "abc";
        QTest::newRow("blanks around") << "  ab c  " << "ab c";
        // An apostrophe would end a quoted literal if the name were pasted into the statement; as
        // a bound value it is a plain character.
        QTest::newRow("apostrophe") << "d'Ávila" << "d'Ávila";
        // Eight accented letters and two digits are 10 characters but 18 bytes in UTF-8, so this
        // row also notices a length that is taken in bytes.
        QTest::newRow("ten characters") << "ÁÉÍÓÚçãõ12" << "ÁÉÍÓÚçãõ12";
        // Twelve characters, which fit the column of 15. Read as part of a condition this text
        // would match every row, and "outro" would vanish with the delete below.
        QTest::newRow("statement text") << "x' or '1'='1" << "x' or '1'='1";
    }
    void namesAreStoredTrimmedAndBound()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        PartitionFixture f;
        const QString kind = QStringLiteral("Doze");   // 15 characters wide
        f.dm->ReplacePartition(kind, QStringLiteral("outro"), PartitionFixture::identity());
        f.dm->ReplacePartition(kind, typed, PartitionFixture::identity());
        // Saved a second time under the untrimmed name. The replace has to look for the trimmed
        // one, or the table would hold two rows where the next check wants one.
        f.dm->ReplacePartition(kind, typed, PartitionFixture::shuffled(3));
        QCOMPARE(f.rowsOf(QStringLiteral("DOZE"), stored), 1);
        QCOMPARE(load(f.dm.get(), kind, stored), PartitionFixture::shuffled(3));
        QVERIFY(f.dm->Delete(kind, stored));
        QCOMPARE(f.rowsOf(QStringLiteral("DOZE")), 1);
        QCOMPARE(f.dm->RetornaNomeApostas(kind), QStringList{"outro"});
    }

    void aFailedInsertKeepsTheOldPartition()
    {
        PartitionFixture f;
        f.refuseInsertsOf99(QStringLiteral("DUQUE"));
        f.dm->ReplacePartition(QStringLiteral("Duque"), QStringLiteral("velho"), PartitionFixture::identity());
        std::array<int, 25> refused = PartitionFixture::identity();
        refused[0] = 99;
        // The leading blank is trimmed, so this call aims at the existing "velho". The insert
        // fails on the 99, and the old row must still be there with its old numbers: the replace
        // takes effect as a whole or not at all.
        QVERIFY_THROWS_EXCEPTION(Db::Error,
                                 f.dm->ReplacePartition(QStringLiteral("Duque"), QStringLiteral(" velho"), refused));
        QCOMPARE(f.rowsOf(QStringLiteral("DUQUE"), QStringLiteral("velho")), 1);
        QCOMPARE(load(f.dm.get(), QStringLiteral("Duque"), QStringLiteral("velho")), PartitionFixture::identity());
        // The connection goes on: the next replace works, and counts still run after a close.
        f.dm->closeConnection();
        // No draws were seeded, so the count is 0; what matters is that the statement runs at all
        // after closeConnection().
        QCOMPARE(TDM::runCount(f.dm->IBQQuantasVezes, {1}, 1, 10), 0);
        f.dm->ReplacePartition(QStringLiteral("Duque"), QStringLiteral("velho"), PartitionFixture::shuffled(9));
        QCOMPARE(load(f.dm.get(), QStringLiteral("Duque"), QStringLiteral("velho")), PartitionFixture::shuffled(9));
    }

    void deleteReportsTheDatabaseText()
    {
        PartitionFixture f;
        QString error;
        // "Dezena" is none of the kinds: the result is false with a text, not an exception.
        QVERIFY(!f.dm->Delete(QStringLiteral("Dezena"), QStringLiteral("x"), &error));
        QVERIFY(!error.isEmpty());
        f.exec(QStringLiteral("CREATE EXCEPTION KEEP_ROWS 'rows kept'"));
        f.exec(QStringLiteral("CREATE TRIGGER KEEP_TERNO FOR TERNO BEFORE DELETE AS BEGIN EXCEPTION KEEP_ROWS; END"));
        f.dm->ReplacePartition(QStringLiteral("Terno"), QStringLiteral("fica"), PartitionFixture::identity());
        QVERIFY(!f.dm->Delete(QStringLiteral("Terno"), QStringLiteral("fica"), &error));
        // The error string still held the text of the first failure, so looking for "rows kept"
        // proves that this call wrote its own.
        QVERIFY2(error.contains(QStringLiteral("rows kept")), qPrintable(error));
        QCOMPARE(f.rowsOf(QStringLiteral("TERNO"), QStringLiteral("fica")), 1);
    }

    // Runs each counting statement in the database and the same question through MemoryCounter
    // over the same draws; the two must agree.
    void countQueriesAgreeWithTheDraws()
    {
        PartitionFixture f;
        const auto draws = PartitionFixture::generatedDraws(40, 2024);
        f.seedDraws(draws);
        GroupCounting::MemoryCounter memory(draws);
        // The fixed seed makes the numbers and ranges the same in each run, so a failure can be
        // repeated.
        Random::setSeed(77);
        const int sizes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 16, 18, 24};
        for (int n : sizes) {
            QVERIFY(f.dm->countQuery(n));
            QCOMPARE(f.dm->countQuery(n)->statement(), TDM::countStatement(n));
            for (int round = 0; round < 6; ++round) {
                QList<int> numbers;
                for (int i = 0; i < n; ++i)
                    numbers << 1 + Random::below(25);   // may repeat a number
                if (round == 0 && n > 1)
                    numbers[1] = numbers[0];             // a number twice counts once
                if (round == 1)
                    numbers[0] = 0;                      // no draw holds 0
                // c1 lies in 1 to 20 and c2 in c1 to c1 + 24, so a range is never reversed here
                // but may end past the 40 contests, at most at 44.
                const int c1 = 1 + Random::below(20), c2 = c1 + Random::below(25);
                QCOMPARE(TDM::runCount(f.dm->countQuery(n), numbers, c1, c2), memory.count(numbers, c1, c2));
                // Not every size need have a last-contest query; a null pointer skips the
                // comparison.
                if (RowSet *last = f.dm->lastContestQuery(n))
                    QCOMPARE(TDM::runLastContest(last, numbers, c1, c2), memory.lastContest(numbers, c1, c2));
            }
        }
        // A number that comes out often, over the whole table and a reversed range.
        QCOMPARE(TDM::runCount(f.dm->IBQQuantasVezes, {draws[0].numbers[0]}, 1, 40),
                 memory.count({draws[0].numbers[0]}, 1, 40));
        QCOMPARE(TDM::runCount(f.dm->IBQQuantasVezes, {draws[0].numbers[0]}, 40, 1), 0);
        // Between 40 and 1 no row matches, so max(concurso) is NULL, and runLastContest must turn
        // that into 0.
        QCOMPARE(TDM::runLastContest(f.dm->IBQConcurso, {draws[0].numbers[0]}, 40, 1), 0);
        // NAOSAI: the table's newest contest minus ULTIMO.
        RowSet *q = f.dm->IBQConcursoDuque;
        q->setParam(QStringLiteral("p1"), draws[5].numbers[0]);
        q->setParam(QStringLiteral("p2"), draws[5].numbers[1]);
        q->setParam(QStringLiteral("c1"), 1);
        q->setParam(QStringLiteral("c2"), 6);
        q->reopen();
        QCOMPARE(q->value(0, QStringLiteral("ULTIMO")).toInt(), memory.lastContest({draws[5].numbers[0], draws[5].numbers[1]}, 1, 6));
        // The newest contest comes from the whole table and not from the range: with ULTIMO 6 the
        // result is 40 - 6 = 34, although c2 is 6.
        QCOMPARE(q->value(0, QStringLiteral("NAOSAI")).toInt(),
                 40 - memory.lastContest({draws[5].numbers[0], draws[5].numbers[1]}, 1, 6));
    }

    void statementsReadAsWritten()
    {
        // One OR group over the 15 columns per number, joined by AND. A repeated number only
        // repeats its group, which is why it counts once. The text is compared character by
        // character, blanks included.
        QCOMPARE(TDM::countStatement(2),
                 QStringLiteral("Select count(*) as contador from lotofacil where ((:p1 = BOLA1) or (:p1 = BOLA2) or "
                                "(:p1 = BOLA3) or (:p1 = BOLA4) or (:p1 = BOLA5) or (:p1 = BOLA6) or (:p1 = BOLA7) or "
                                "(:p1 = BOLA8) or (:p1 = BOLA9) or (:p1 = BOLA10) or (:p1 = BOLA11) or (:p1 = BOLA12) or "
                                "(:p1 = BOLA13) or (:p1 = BOLA14) or (:p1 = BOLA15)) and ((:p2 = BOLA1) or (:p2 = BOLA2) "
                                "or (:p2 = BOLA3) or (:p2 = BOLA4) or (:p2 = BOLA5) or (:p2 = BOLA6) or (:p2 = BOLA7) or "
                                "(:p2 = BOLA8) or (:p2 = BOLA9) or (:p2 = BOLA10) or (:p2 = BOLA11) or (:p2 = BOLA12) or "
                                "(:p2 = BOLA13) or (:p2 = BOLA14) or (:p2 = BOLA15)) and (concurso between :c1 and :c2)"));
        QVERIFY(TDM::lastContestStatement(1).startsWith(
            QStringLiteral("Select max(concurso) ultimo,  ((select max(concurso) from lotofacil) - max(concurso)) as "
                           "naosai from lotofacil where ((:p1 = BOLA1) or ")));
        // 24 groups of 15 comparisons, 360 in all.
        QCOMPARE(TDM::countStatement(24).count(QStringLiteral(" = BOLA")), 24 * 15);
    }
};

QTEST_MAIN(RepositoryTest)
#include "tst_repository.moc"
