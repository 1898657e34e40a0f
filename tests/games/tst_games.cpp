/*
 * Holds the table of lottery games to figures written out by hand: number range, draw size,
 * database table and column names. Lookups are tested in two forms: findGame gives a pointer that
 * is null for an unknown code, while gameInfo gives a reference and throws std::out_of_range. The
 * data functions feed their namesake tests row by row; the column and Lotomania tests also loop
 * over GameTable, so a game added there is checked without a new row. The tests only read, so
 * their order does not matter.
 */
#include "Games.h"

#include <QTest>

class TstGames : public QObject {
    Q_OBJECT
private slots:
    void facts_data();
    void facts();
    void numberColumns();
    void invalidCodes_data();
    void invalidCodes();
    void lotomaniaStoredHundred();
};

void TstGames::facts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("contest");
    QTest::addColumn<QString>("date");

    QTest::newRow("Dupla Sena") << 1 << "Dupla Sena" << 50 << 6 << "DUPLASENA" << "CONCURSO" << "DATA";
    QTest::newRow("Lotofácil") << 2 << "Lotofácil" << 25 << 15 << "LOTOFACIL" << "CONCURSO" << "DATASORTEIO";
    QTest::newRow("Lotomania") << 3 << "Lotomania" << 100 << 20 << "LOTOMANIA" << "CONCURSO" << "DATA_SORTEIO";
    QTest::newRow("Mega-Sena") << 4 << "Mega-Sena" << 60 << 6 << "MEGASENA" << "CONCURSO" << "DATA";
    QTest::newRow("Quina") << 5 << "Quina" << 80 << 5 << "QUINA_L" << "RESULTADO" << "DATA";
}

void TstGames::facts()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(int, last);
    QFETCH(int, drawn);
    QFETCH(QString, table);
    QFETCH(QString, contest);
    QFETCH(QString, date);

    const GameInfo *g = findGame(code);
    QVERIFY(g);
    QCOMPARE(g->codeValue(), code);
    // Compares addresses, so both lookups must lead to the same entry and not to two equal copies.
    QCOMPARE(&gameInfo(GameCode(code)), g);
    QCOMPARE(g->displayName(), name);
    QCOMPARE(g->firstNumber, 1);
    QCOMPARE(g->lastNumber, last);
    QCOMPARE(g->numberCount(), last);
    QVERIFY(g->isValidNumber(1) && g->isValidNumber(last));
    // 0 is refused for Lotomania too: there it is only the stored form of 100, not a valid number.
    QVERIFY(!g->isValidNumber(0) && !g->isValidNumber(last + 1));
    QCOMPARE(g->drawnPerContest, drawn);
    QCOMPARE(g->drawTableName(), table);
    QCOMPARE(g->contestColumnName(), contest);
    QCOMPARE(g->dateColumnName(), date);
}

void TstGames::numberColumns()
{
    const GameInfo &dupla = gameInfo(GameCode::DuplaSena);
    QCOMPARE(dupla.drawsPerContest, 2);
    QCOMPARE(dupla.numberColumns(1),
             QStringList({"BOLA11", "BOLA12", "BOLA13", "BOLA14", "BOLA15", "BOLA16"}));
    QCOMPARE(dupla.numberColumns(2),
             QStringList({"BOLA21", "BOLA22", "BOLA23", "BOLA24", "BOLA25", "BOLA26"}));
    QCOMPARE(dupla.allNumberColumns().size(), 12);
    // A position or draw outside the game gives an empty name and no error: Dupla Sena has
    // positions 1 to 6 in draws 1 and 2.
    QCOMPARE(dupla.numberColumn(7, 1), QString());
    QCOMPARE(dupla.numberColumn(1, 3), QString());
    QVERIFY(dupla.numberColumns(3).isEmpty());

    const GameInfo &lotofacil = gameInfo(GameCode::Lotofacil);
    QCOMPARE(lotofacil.drawsPerContest, 1);
    QCOMPARE(lotofacil.numberColumn(1), QStringLiteral("BOLA1"));
    QCOMPARE(lotofacil.numberColumn(15), QStringLiteral("BOLA15"));
    QCOMPARE(lotofacil.numberColumn(16), QString());
    QCOMPARE(lotofacil.numberColumn(0), QString());
    QCOMPARE(lotofacil.numberColumn(1, 2), QString());
    QCOMPARE(lotofacil.allNumberColumns(), lotofacil.numberColumns(1));

    for (const GameInfo &g : GameTable) {
        if (g.code != GameCode::DuplaSena)
            QCOMPARE(g.numberColumns().size(), g.drawnPerContest);
    }
}

void TstGames::invalidCodes_data()
{
    QTest::addColumn<qint64>("value");
    QTest::newRow("0") << qint64(0);
    QTest::newRow("6") << qint64(6);
    QTest::newRow("-1") << qint64(-1);
    QTest::newRow("0xFFFFFFFF") << qint64(0xFFFFFFFFLL);
    QTest::newRow("2^32 + 2") << (qint64(1) << 32) + 2;   // no truncation to a valid code
}

void TstGames::invalidCodes()
{
    QFETCH(qint64, value);
    QCOMPARE(findGame(value), nullptr);
    // Wider values stay out of the cast to GameCode: 2^32 + 2 would shrink to 2 and find
    // Lotofácil, so they go only through the 64-bit lookup above.
    if (value >= INT_MIN && value <= INT_MAX) {
        QCOMPARE(findGame(GameCode(int(value))), nullptr);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, gameInfo(GameCode(int(value))));
    }
}

void TstGames::lotomaniaStoredHundred()
{
    const GameInfo &mania = gameInfo(GameCode::Lotomania);
    // Lotomania's 100 is the one number that changes in storage, where it becomes 0; 1 to 99 must
    // pass unchanged both ways.
    QCOMPARE(mania.toStored(100), 0);
    QCOMPARE(mania.fromStored(0), 100);
    for (int n = 1; n <= 99; ++n) {
        QCOMPARE(mania.toStored(n), n);
        QCOMPARE(mania.fromStored(n), n);
    }
    // The other games have no 100 and no 0 to convert.
    for (const GameInfo &g : GameTable) {
        if (g.code == GameCode::Lotomania)
            continue;
        QVERIFY(!g.hundredStoredAsZero);
        QCOMPARE(g.fromStored(0), 0);
        QCOMPARE(g.toStored(g.lastNumber), g.lastNumber);
    }
}

QTEST_GUILESS_MAIN(TstGames)
#include "tst_games.moc"
