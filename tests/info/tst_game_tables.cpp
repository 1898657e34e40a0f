// The figures of the draw-days window's tables. Every expected text is worked out by hand
// from the games' rules: price = C(n, drawn) x one bet's price; chance of k hits with n
// numbers = C(N, D) / (C(n, k) C(N - n, D - k)); prizes of tier j for a bet of n hitting k
// = C(k, j) C(n - k, D - j).
#include "GameTables.h"
#include <QTest>

using GameTables::Table;

// The pages are built once into m_pages and then only read, so the cases do not depend on each
// other. They address pages by position, which makes the order returned by GameTables::pages()
// part of what is tested: 0 to 2 Mega-Sena, 3 to 10 Lotofácil, 11 to 13 Dupla Sena, 14 to 16
// Quina, 17 and 18 Lotomania. A page inserted in the middle shifts the indexes in the cases below.
class GameTablesTest : public QObject {
    Q_OBJECT
    QList<Table> m_pages;

private Q_SLOTS:
    void initTestCase() { m_pages = GameTables::pages(); }

    // Checks the shape the other cases rely on when they index rows and columns directly.
    void pagesAreWholeTables()
    {
        // The valid page indexes are 0 to 18; the other cases use them without a bounds check.
        QCOMPARE(m_pages.size(), 19);
        for (const Table &t : m_pages) {
            QVERIFY(!t.title.isEmpty());
            // A page may do without rows if it has notes, as the pool pages do.
            QVERIFY2(!t.rows.isEmpty() || !t.notes.isEmpty(), qPrintable(t.title));
            // Groups are optional, but when present there is one entry per column, so a group
            // spanning three columns appears three times.
            QVERIFY2(t.groups.isEmpty() || t.groups.size() == t.heads.size(), qPrintable(t.title));
            for (const QStringList &row : t.rows)
                QVERIFY2(row.size() == t.heads.size(), qPrintable(t.title));
        }
    }

    // Qt Test runs pinnedCells() once for each row added here. The column names and types must
    // match its QFETCH lines.
    void pinnedCells_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        // Row 0 is the smallest bet on the page and column 0 the row's label, so figures start at
        // column 1. On the Mega-Sena price page the row is n - 6, which puts 15 numbers in row 9.
        auto pin = [](const char *tag, int page, int row, int column, const char *text) {
            QTest::newRow(tag) << page << row << column << QString::fromUtf8(text);
        };
        // Mega-Sena: 60 numbers, 6 drawn, one bet 4,50.
        pin("ms 6 price", 0, 0, 1, "R$ 4,50");
        pin("ms 15 price", 0, 9, 1, "R$ 22.522,50");            // 5005 x 4,50
        pin("ms 6 sena", 0, 0, 2, "1 em 50.063.860");
        // C(6, 5) x C(54, 1): five of the six drawn numbers and one of the 54 others. 50,063,860 /
        // 324 = 154,518.1.
        pin("ms 6 quina", 0, 0, 3, "1 em 154.518");             // 6 x 54 = 324 ways
        pin("ms 6 quadra", 0, 0, 4, "1 em 2.332");              // 15 x 1431
        pin("ms 15 sena", 0, 9, 2, "1 em 10.003");              // 50063860 / 5005 = 10002.77
        // On this page the columns run through the hits and, within them, the tiers still in
        // reach: 1 to 3 for six hits, 4 and 5 for five, 6 for four.
        pin("ms 7 hits 6: sena", 1, 1, 1, "1");
        pin("ms 7 hits 6: quinas", 1, 1, 2, "6");
        // A quadra would need two wrong numbers, but a bet of 7 that hits 6 has just one: C(1, 2)
        // = 0, shown as a dash.
        pin("ms 7 hits 6: no quadra", 1, 1, 3, "-");
        pin("ms 8 hits 6: quadras", 1, 2, 3, "15");
        // C(5, 5) x C(3, 1) = 3: the five hits joined by any one of the three misses.
        pin("ms 8 hits 5: quinas", 1, 2, 4, "3");
        pin("ms 8 hits 5: quadras", 1, 2, 5, "15");
        pin("ms 8 hits 4: quadras", 1, 2, 6, "6");
        pin("ms 15 hits 6: quadras", 1, 9, 3, "540");            // 15 x C(9, 2)
        // The split page starts at 7 numbers, so its row is n - 7 and 15 numbers stand in row 8.
        pin("ms split 7: bets", 2, 0, 1, "7");
        pin("ms split 7: cost", 2, 0, 2, "R$ 31,50");
        // Seven single bets cover 7 of the 50,063,860 draws, which divides exactly to 7,151,980.
        pin("ms split 7: sena", 2, 0, 3, "1 em 7.151.980");
        pin("ms split 15: bets", 2, 8, 1, "5.005");
        // Lotofácil: 25 numbers, 15 drawn, one bet 2,50.
        pin("lf 15 label", 3, 0, 0, "15 números");
        pin("lf 15 price", 3, 0, 2, "R$ 2,50");
        // C(16, 15) = 16 bets, at 2,50 each 40,00. The row is n - 15 on the Lotofácil pages.
        pin("lf 16 bets", 3, 1, 1, "16");
        pin("lf 16 price", 3, 1, 2, "R$ 40,00");
        pin("lf 20 price", 3, 5, 2, "R$ 38.760,00");             // 15504 x 2,50
        pin("lf 15 hits 15", 4, 0, 1, "1 em 3.268.760");
        // C(15, 14) x C(10, 1) = 150 ways; 21,791.7 rounds up.
        pin("lf 15 hits 14", 4, 0, 2, "1 em 21.792");            // 3268760 / 150
        pin("lf 15 hits 11", 4, 0, 5, "1 em 11");                // / 286650
        // 3,268,760 / 16 = 204,297.5 exactly, so this cell also pins that a half rounds up.
        pin("lf 16 hits 15", 4, 1, 1, "1 em 204.298");           // / 16
        // Below ten the odds keep two decimals: 3,268,760 / 839,800 = 3.892.
        pin("lf 20 hits 11", 4, 5, 5, "1 em 3,89");              // / (167960 x 5)
        // Pages 5 to 9 take 15 down to 11 hits, one page for each count.
        pin("lf 16 hitting 15: 15", 5, 1, 1, "1");
        pin("lf 16 hitting 15: 14", 5, 1, 2, "15");
        pin("lf 16 hitting 15: no 13", 5, 1, 3, "-");
        pin("lf 18 hitting 15: 14", 5, 3, 2, "45");
        // C(15, 13) x C(3, 2) = 105 x 3. One tier lower all three misses are used, which leaves
        // C(15, 12) = 455.
        pin("lf 18 hitting 15: 13", 5, 3, 3, "315");
        pin("lf 18 hitting 15: 12", 5, 3, 4, "455");
        // With 14 hits the top tier is out of reach, so column 1 is now the 14 tier: C(14, 14) x
        // C(2, 1) = 2.
        pin("lf 16 hitting 14: 14", 6, 1, 1, "2");
        pin("lf 16 hitting 14: 13", 6, 1, 2, "14");
        pin("lf 15 hitting 11", 9, 0, 1, "1");
        pin("lf 20 hitting 11", 9, 5, 1, "126");                 // C(9, 4)
        // Dupla Sena: 50 numbers, 6 drawn, one bet 2,50; chances per draw.
        pin("ds 6 price", 11, 0, 1, "R$ 2,50");
        pin("ds 10 price", 11, 4, 1, "R$ 525,00");
        pin("ds 6 sena", 11, 0, 2, "1 em 15.890.700");
        pin("ds 6 terno", 11, 0, 5, "1 em 60");                  // / (20 x 13244) = 59.99
        pin("ds 7 hitting 6: quinas", 12, 1, 2, "6");
        // Column 10 is the last one: six hits take four tiers, five take three, four take two and
        // three take one, 4 + 3 + 2 + 1 = 10.
        pin("ds 8 hitting 3: ternos", 12, 2, 10, "10");          // C(5, 3)
        // Quina: 80 numbers, 5 drawn, one bet 2,00.
        pin("qn 5 price", 14, 0, 1, "R$ 2,00");
        pin("qn 15 price", 14, 10, 1, "R$ 6.006,00");
        pin("qn 5 quina", 14, 0, 2, "1 em 24.040.016");
        pin("qn 5 duque", 14, 0, 5, "1 em 36");                  // / 675250 = 35.6
        // C(15, 2) x C(65, 3) = 105 x 43,680 = 4,586,400 ways, and 24,040,016 / 4,586,400 = 5.24.
        pin("qn 15 duque", 14, 10, 5, "1 em 5,24");
        pin("qn 6 hitting 5: quadras", 15, 1, 2, "5");
        pin("qn 6 hitting 5: no terno", 15, 1, 3, "-");
        pin("qn 6 hitting 2: duques", 15, 1, 10, "4");           // C(4, 3)
        // Lotomania: 100 numbers, 20 drawn, bets of 50 at 2,50.
        pin("lm price", 17, 0, 1, "R$ 2,50");
        // On this page the tiers run down the rows instead of across, because the size of the bet
        // does not vary.
        pin("lm 20", 18, 0, 1, "1 em 11.372.636");
        pin("lm 19", 18, 1, 1, "1 em 352.552");
        pin("lm 15", 18, 5, 1, "1 em 112");
        pin("lm 0 label", 18, 6, 0, "0 acertos");
        // The same chance as 20 hits: the bet holds 50 numbers and leaves out 50, so there are
        // C(50, 20) ways of drawing all 20 inside it or all 20 outside.
        pin("lm 0", 18, 6, 1, "1 em 11.372.636");
    }
    void pinnedCells()
    {
        QFETCH(int, page);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        // Stops a page that is too short from being indexed past its end; the page and column
        // numbers are not checked.
        QVERIFY(row < m_pages[page].rows.size());
        QCOMPARE(m_pages[page].rows[row][column], text);
    }

    // Sizes down the rows from the smallest; tiers across from the top prize; the hits
    // grouped above their tiers.
    void order()
    {
        QStringList sizes;
        for (const QStringList &row : m_pages[0].rows)
            sizes << row[0];
        QCOMPARE(sizes.first(), QStringLiteral("6 números"));
        QCOMPARE(sizes.last(), QStringLiteral("15 números"));
        // 6 to 15 inclusive makes ten sizes.
        QCOMPARE(sizes.size(), 10);
        QCOMPARE(m_pages[0].heads, (QStringList{"Números", "Preço", "Sena", "Quina", "Quadra"}));
        // The empty first entry stands above the label column. The groups narrow from three
        // columns to one because fewer hits leave fewer tiers.
        QCOMPARE(m_pages[1].groups, (QStringList{"", "Acertando 6", "Acertando 6", "Acertando 6", "Acertando 5",
                                                 "Acertando 5", "Acertando 4"}));
        // Eleven hits can win just the lowest tier, so one column remains beside the label.
        QCOMPARE(m_pages[9].heads, (QStringList{"Números", "11 acertos"}));
        QStringList tiers;
        for (const QStringList &row : m_pages[18].rows)
            tiers << row[0];
        // The tiers jump from 15 to 0: having none of the drawn numbers is a prize tier too.
        QCOMPARE(tiers, (QStringList{"20 acertos", "19 acertos", "18 acertos", "17 acertos", "16 acertos",
                                     "15 acertos", "0 acertos"}));
        QCOMPARE(m_pages[5].title, QStringLiteral("Prêmios a receber acertando 15 números"));
        QCOMPARE(m_pages[9].title, QStringLiteral("Prêmios a receber acertando 11 números"));
        QCOMPARE(m_pages[13].title, QStringLiteral("Bolão da Dupla Sena"));
        QCOMPARE(m_pages[16].title, QStringLiteral("Bolão da Quina"));
        // value(0) gives an empty string for an empty list, so missing notes show up as a failed
        // comparison and not as an index out of range.
        QCOMPARE(m_pages[17].notes.value(0), QStringLiteral("Faixas de prêmio: 20, 19, 18, 17, 16, 15 e 0 acertos."));
    }

    // The pool pages state no figure of their own: the operator sets them.
    void poolPagesInventNoFigures()
    {
        // The last page of Lotofácil, of Dupla Sena and of Quina. Any digit in a note fails the
        // case, even a harmless one such as a count of numbers.
        for (int page : {10, 13, 16}) {
            QVERIFY(m_pages[page].rows.isEmpty());
            QVERIFY(m_pages[page].title.startsWith(QStringLiteral("Bolão da ")));
            for (const QString &n : m_pages[page].notes)
                for (QChar c : n)
                    QVERIFY2(!c.isDigit(), qPrintable(n));
        }
    }

    void oddsText_data()
    {
        QTest::addColumn<quint64>("total");
        QTest::addColumn<quint64>("ways");
        QTest::addColumn<QString>("text");
        // No winning way gives a dash instead of a division by zero.
        QTest::newRow("impossible") << quint64(10) << quint64(0) << QStringLiteral("-");
        QTest::newRow("exact") << quint64(3268760) << quint64(1) << QStringLiteral("1 em 3.268.760");
        QTest::newRow("rounded down") << quint64(3268760) << quint64(150) << QStringLiteral("1 em 21.792");
        // 1001 / 200 = 5.005, a tie at the second decimal. It has no exact binary form, so a
        // floating-point quotient may fall on either side of the tie.
        QTest::newRow("half up") << quint64(1001) << quint64(200) << QStringLiteral("1 em 5,01");
        // 1999 / 200 = 9.995 is below ten but rounds to ten, and must then be written without
        // decimals, as 10 and not 10,00.
        QTest::newRow("to ten") << quint64(1999) << quint64(200) << QStringLiteral("1 em 10");
        QTest::newRow("below ten") << quint64(38923) << quint64(10000) << QStringLiteral("1 em 3,89");
    }
    void oddsText()
    {
        QFETCH(quint64, total);
        QFETCH(quint64, ways);
        QFETCH(QString, text);
        QCOMPARE(GameTables::odds(total, ways), text);
    }

    // Past 64 bits: all draws of Lotomania.
    void wideCounts()
    {
        // About 5.4 x 10^20, while 64 bits end near 1.8 x 10^19, so the count, the division and
        // the grouping of digits all have to work on a wider type.
        QCOMPARE(GameTables::odds(GameTables::binomial(100, 20), 1), QStringLiteral("1 em 535.983.370.403.809.682.970"));
        // Choosing more than there are gives zero rather than an error.
        QVERIFY(GameTables::binomial(5, 6) == 0);
    }
};

// The tables are plain text, so the cases run without a GUI application.
QTEST_GUILESS_MAIN(GameTablesTest)
#include "tst_game_tables.moc"
