// All k-of-n combinations (both counting and failure policies), the lazy cursor and
// the combination of whole number groups.
#include "Combinations.h"
#include "TGrupoLoterico.h"
#include <QTest>
#include <climits>

namespace {
// Joins the values with single spaces, so the row {1, 3} becomes "1 3". A combination with no
// values becomes an empty string, which still counts as one row in a list of rows.
QString rowText(const rCombinacao &c)
{
    QStringList parts;
    for (qint32 v : c)
        parts << QString::number(v);
    return parts.join(QLatin1Char(' '));
}

// A template because the two TCombinacoes classes are separate types; a table only has to offer
// CombinationCount() and GetCombination(i) with zero-based positions. A table with no rows gives
// an empty list, since the loop body is not entered.
template <class Table>
QStringList allRows(const Table &t)
{
    QStringList rows;
    for (qint32 i = 0; i < t.CombinationCount(); ++i)
        rows << rowText(t.GetCombination(i));
    return rows;
}
} // namespace

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data fills the
// rows for the slot of the same name, which then runs once per row. The class has no fields, so no
// test depends on what another left behind.
class CombinationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void smallTablesInLexicographicOrder()
    {
        const QStringList c52{"1 2", "1 3", "1 4", "1 5", "2 3", "2 4", "2 5", "3 4", "3 5", "4 5"};
        clsGruposLotericos::TCombinacoes a(5, 2);
        clsCombina::TCombinacoes b(5, 2);
        QCOMPARE(a.CombinationCount(), 10);
        QCOMPARE(allRows(a), c52);
        QCOMPARE(allRows(b), c52);
        // The extra parentheses around the list are needed: the preprocessor does not treat braces
        // as grouping, so the commas inside would otherwise split it into several macro arguments.
        QCOMPARE(allRows(clsCombina::TCombinacoes(4, 2)), (QStringList{"1 2", "1 3", "1 4", "2 3", "2 4", "3 4"}));
    }

    void edgeSubsetSizes_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("rows");
        // The list holds one empty string, so its size is 1: choosing nothing is one valid
        // combination. The k > n row uses a list with no elements instead, so there the expected
        // count is 0.
        QTest::newRow("k = 0") << 7 << 0 << QStringList{QString()};
        QTest::newRow("n = k = 0") << 0 << 0 << QStringList{QString()};
        QTest::newRow("k = n") << 6 << 6 << QStringList{"1 2 3 4 5 6"};
        QTest::newRow("k = 1") << 3 << 1 << QStringList{"1", "2", "3"};
        // The count formula says 1 here, but no subset exists.
        QTest::newRow("k > n") << 3 << 5 << QStringList{};
    }
    void edgeSubsetSizes()
    {
        QFETCH(int, n);
        QFETCH(int, k);
        QFETCH(QStringList, rows);
        clsGruposLotericos::TCombinacoes a(n, k);
        clsCombina::TCombinacoes b(n, k);
        QCOMPARE(a.CombinationCount(), rows.size());
        QCOMPARE(b.CombinationCount(), rows.size());
        QCOMPARE(allRows(a), rows);
        QCOMPARE(allRows(b), rows);
        // Both sizes come back as they were passed in, even when the table has no rows: for k > n
        // they are still 3 and 5.
        QCOMPARE(a.ElementCount(), n);
        QCOMPARE(a.SubsetSize(), k);
    }

    void bothCountsAgreeUpToTheLargest32BitCount()
    {
        QCOMPARE(clsGruposLotericos::TCombinacoes::CountCombinations(60, 6), qint64(50063860));
        QCOMPARE(clsCombina::TCombinacoes::CountCombinations(60, 6), qint64(50063860));
        QCOMPARE(clsGruposLotericos::TCombinacoes::CountCombinations(25, 12), qint64(5200300));
        QCOMPARE(clsCombina::TCombinacoes::CountCombinations(25, 12), qint64(5200300));
        int compared = 0;
        for (int n = 0; n <= 120; ++n) {
            for (int k = 0; k <= n; ++k) {
                // Pairs without an exact count, or with one above the 32-bit limit, are skipped.
                // C(33, 16) = 1,166,803,110 is still compared, while C(34, 17) = 2,333,606,220 is
                // not.
                const auto exact = Combinatorics::exactCount(n, k);
                if (!exact || *exact > INT_MAX)
                    continue;
                QCOMPARE(clsGruposLotericos::TCombinacoes::CountCombinations(n, k), *exact);
                QCOMPARE(clsCombina::TCombinacoes::CountCombinations(n, k), *exact);
                ++compared;
            }
        }
        // Guards against a loop that passes by skipping nearly everything. For n up to 33 every k
        // fits, which gives 1 + 2 + ... + 34 = 595 pairs, so passing 1000 also needs the small and
        // large k of bigger n.
        QVERIFY(compared > 1000);
        // Out of range the formula gives 1 in both.
        QCOMPARE(clsGruposLotericos::TCombinacoes::CountCombinations(5, -1), qint64(1));
        QCOMPARE(clsCombina::TCombinacoes::CountCombinations(5, 9), qint64(1));
        // Large counts: the integer one stays exact where 64 bits allow, and refuses beyond.
        QCOMPARE(clsCombina::TCombinacoes::CountCombinations(66, 33), qint64(7219428434016265740LL));
        // C(68, 34) is about 2.8e19, while a qint64 ends near 9.2e18.
        QVERIFY_THROWS_EXCEPTION(CombinationError, clsCombina::TCombinacoes::CountCombinations(68, 34));
    }

    void failurePolicies()
    {
        // Above 2147483647: the lottery-groups class comes out empty, the other raises.
        clsGruposLotericos::TCombinacoes big(50, 25);
        QCOMPARE(big.CombinationCount(), 0);
        QCOMPARE(big.tableBytes(), qint64(0));
        QVERIFY_THROWS_EXCEPTION(CombinationError, clsCombina::TCombinacoes(50, 25));

        // Negative k.
        QCOMPARE(clsGruposLotericos::TCombinacoes(5, -1).CombinationCount(), 0);
        QVERIFY_THROWS_EXCEPTION(CombinationError, clsCombina::TCombinacoes(5, -1));

        // A count that fits 32 bits but whose table would not fit in memory
        // (C(33, 16) rows of 16 values, 18 GB) fails by the policy, without allocating.
        clsGruposLotericos::TCombinacoes huge(33, 16);
        QCOMPARE(huge.CombinationCount(), 0);
        // Written as try and catch because the message text is compared too. QFAIL ends the test
        // function when the constructor returns normally.
        try {
            clsCombina::TCombinacoes t(33, 16);
            QFAIL("no error");
        } catch (const CombinationError &e) {
            QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("Out of memory"));
        }

        // 2^63 or more cannot be converted: even the lottery-groups class raises.
        try {
            clsGruposLotericos::TCombinacoes t(100, 50);
            QFAIL("no error");
        } catch (const CombinationError &e) {
            QCOMPARE(QString::fromLatin1(e.what()), QStringLiteral("Invalid floating point operation"));
        }
    }

    void tableMatchesTheCursorWalk_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::newRow("25 of 15") << 25 << 15;   // 3,268,760 rows, the largest real use
        // Zero-based indexes of 256 elements run from 0 to 255 and just fit one byte. Two bytes
        // reach 65535, so 70000 elements need a wider type.
        QTest::newRow("256 of 2") << 256 << 2;   // widest one-byte index
        QTest::newRow("300 of 2") << 300 << 2;   // two-byte indexes
        QTest::newRow("70000 of 1") << 70000 << 1;   // four-byte indexes
    }
    void tableMatchesTheCursorWalk()
    {
        QFETCH(int, n);
        QFETCH(int, k);
        clsCombina::TCombinacoes t(n, k);
        QCOMPARE(qint64(t.CombinationCount()), *Combinatorics::exactCount(n, k));
        // One buffer serves all rows; it must have room for k values, because GetCombination
        // writes the row through the bare pointer.
        std::vector<qint32> row(static_cast<std::size_t>(k));
        qint32 i = 0;
        CombinationCursor c(n, k);
        // Cursor and row number advance together. The check inside the loop stops a cursor that
        // yields too many rows before the table is read past its end, and the comparison after the
        // loop catches one that yields too few.
        for (; !c.atEnd(); c.next(), ++i) {
            QVERIFY(i < t.CombinationCount());
            QCOMPARE(c.position(), qint64(i));
            t.GetCombination(i, row.data());
            for (int j = 0; j < k; ++j) {
                // The cursor holds zero-based indexes and the table hands out numbers from 1,
                // hence the + 1.
                if (row[std::size_t(j)] != c.indexes()[std::size_t(j)] + 1)
                    QFAIL(qPrintable(QStringLiteral("row %1 differs at %2").arg(i).arg(j)));
            }
        }
        QCOMPARE(i, t.CombinationCount());
        // First and last rows.
        rCombinacao first = t.GetCombination(0), last = t.GetCombination(t.CombinationCount() - 1);
        QCOMPARE(first.front(), 1);
        QCOMPARE(first.back(), k);
        // The last row holds the k largest numbers: 25 of 15 ends with 11 to 25.
        QCOMPARE(last.front(), n - k + 1);
        QCOMPARE(last.back(), n);
    }

    void cursorWalksInStrictLexicographicOrder()
    {
        // Strictly increasing rows, each strictly ascending within 0..n-1, and as many as
        // C(n, k): together that is every subset exactly once.
        for (int n = 0; n <= 12; ++n) {
            for (int k = 0; k <= n; ++k) {
                CombinationCursor c(n, k);
                std::vector<qint32> previous;
                qint64 seen = 0;
                for (; !c.atEnd(); c.next(), ++seen) {
                    const auto &cur = c.indexes();
                    for (int j = 0; j < k; ++j) {
                        QVERIFY(cur[std::size_t(j)] >= 0 && cur[std::size_t(j)] < n);
                        if (j)
                            QVERIFY(cur[std::size_t(j - 1)] < cur[std::size_t(j)]);
                    }
                    // The first row has no predecessor to compare with. For k = 0 this is the only
                    // row, so two empty rows are never compared.
                    if (seen)
                        QVERIFY(std::lexicographical_compare(previous.begin(), previous.end(), cur.begin(), cur.end()));
                    // This has to be a copy taken before c.next() moves the cursor on, or the next
                    // comparison would have no earlier row to look at.
                    previous = cur;
                }
                QCOMPARE(seen, c.count());
                // Stepping an exhausted cursor again is allowed and answers false.
                QVERIFY(!c.next());
            }
        }
        // Impossible sizes start at the end, so a loop that tests atEnd() first does not run at
        // all.
        QVERIFY(CombinationCursor(3, 4).atEnd());
        QVERIFY(CombinationCursor(3, -1).atEnd());
        QCOMPARE(CombinationCursor(3, 4).count(), qint64(0));
        CombinationCursor c(5, 2);
        c.next();
        c.next();
        // Two steps lead from 1 2 over 1 3 to 1 4. numbers() counts from 1, unlike indexes().
        QCOMPARE(c.numbers(), (rCombinacao{1, 4}));
        c.reset();
        QCOMPARE(c.numbers(), (rCombinacao{1, 2}));
        QCOMPARE(CombinationCursor(60, 6).count(), qint64(50063860));
        QVERIFY_THROWS_EXCEPTION(CombinationError, CombinationCursor(100, 50).count());
    }

    void handedOutCombinationsBelongToTheCaller()
    {
        clsGruposLotericos::TCombinacoes t(5, 3);
        rCombinacao a = t.GetCombination(0);
        // C(5, 3) = 10, so 9 is the last valid position and 10 the first one refused below.
        rCombinacao b = t.GetCombination(9);
        QCOMPARE(a, (rCombinacao{1, 2, 3}));
        QCOMPARE(b, (rCombinacao{3, 4, 5}));
        a[0] = 99;
        QCOMPARE(t.GetCombination(0), (rCombinacao{1, 2, 3}));
        // A position outside the table is refused instead of reading past it.
        QVERIFY_THROWS_EXCEPTION(CombinationError, t.GetCombination(10));
        QVERIFY_THROWS_EXCEPTION(CombinationError, t.GetCombination(-1));
        // A table left empty by the count limit refuses even position 0.
        QVERIFY_THROWS_EXCEPTION(CombinationError, clsGruposLotericos::TCombinacoes(50, 25).GetCombination(0));
    }

    void addingNumberGroups()
    {
        TGrupoLoterico g;
        // The size is -1 until a group is accepted; the first accepted group then fixes it. "01 02
        // 03" has six digits, two per number, so the size becomes 3.
        QCOMPARE(g.GroupSize(), -1);
        QCOMPARE(g.CombinationCount(), 0);
        QVERIFY(g.AddNumberGroup(QStringLiteral("01 02 03")));
        QCOMPARE(g.GroupSize(), 3);
        QCOMPARE(g.Groups(), QStringList{QStringLiteral("010203")});

        QVERIFY(!g.AddNumberGroup(QStringLiteral("04 05")));
        QCOMPARE(g.ErrorText(), QStringLiteral("Grupo com nr. de pedras diferente."));
        // Three digits cannot be split into two-digit numbers, so the reason differs from the one
        // for a wrong group size.
        QVERIFY(!g.AddNumberGroup(QStringLiteral("1 2 3")));
        QCOMPARE(g.ErrorText(), QStringLiteral("Tentativa de adicionar grupo inválido"));
        // No digits at all: refused, the last reason kept.
        QVERIFY(!g.AddNumberGroup(QStringLiteral(" - ; ")));
        QCOMPARE(g.ErrorText(), QStringLiteral("Tentativa de adicionar grupo inválido"));
        QCOMPARE(g.Groups().size(), 1);

        // Numbers are not parsed: separators only drop out. Accepting does not clear the reason.
        QVERIFY(g.AddNumberGroup(QStringLiteral("12 3 4,5x6")));
        // Joined, the digits are 123456, which makes three two-digit numbers and so matches the
        // group size. The list must not be empty when last() is called.
        QVERIFY(!g.Groups().isEmpty());
        QCOMPARE(g.Groups().last(), QStringLiteral("123456"));
        QCOMPARE(g.ErrorText(), QStringLiteral("Tentativa de adicionar grupo inválido"));
        // Only the ASCII digits count.
        QCOMPARE(g.ExtractDigits(QStringLiteral("٣07½08")), QStringLiteral("0708"));
    }

    void combiningGroups()
    {
        TGrupoLoterico g;
        g.AddNumberGroup(QStringLiteral("01 02"));
        g.AddNumberGroup(QStringLiteral("03 04"));
        g.AddNumberGroup(QStringLiteral("05 06"));
        // The argument counts numbers, not groups: 4 div 2 = 2 groups per bet, and C(3, 2) = 3
        // bets. Each text joins its groups in the order they were added.
        g.PrepareCombinations(4);
        QCOMPARE(g.CombinationCount(), 3);
        QCOMPARE(g.GetGroupCombination(0), QStringLiteral("01020304"));
        QCOMPARE(g.GetGroupCombination(1), QStringLiteral("01020506"));
        QCOMPARE(g.GetGroupCombination(2), QStringLiteral("03040506"));

        // 7 div 2 = 3: all three groups in one bet. Preparing again replaces the count.
        g.PrepareCombinations(7);
        QCOMPARE(g.CombinationCount(), 1);
        QCOMPARE(g.GetGroupCombination(0), QStringLiteral("010203040506"));

        // Zero numbers means zero groups per bet, which is one combination with an empty text.
        g.PrepareCombinations(0);
        QCOMPARE(g.CombinationCount(), 1);
        QCOMPARE(g.GetGroupCombination(0), QString());

        // More numbers than the groups hold: no bet.
        g.PrepareCombinations(8);
        QCOMPARE(g.CombinationCount(), 0);
        QVERIFY_THROWS_EXCEPTION(CombinationError, g.GetGroupCombination(0));

        TGrupoLoterico none;
        none.PrepareCombinations(6);
        QCOMPARE(none.CombinationCount(), 0);
    }

    void groupCountsBeyondLimits()
    {
        TGrupoLoterico g;
        // Adds the one-number groups "01" to "99" and then "00", as 100 % 100 is 0. With a group
        // size of 1, the argument of PrepareCombinations equals the number of groups per bet.
        for (int i = 1; i <= 100; ++i)
            QVERIFY(g.AddNumberGroup(QStringLiteral("%1").arg(i % 100, 2, 10, QLatin1Char('0'))));
        g.PrepareCombinations(3);
        QCOMPARE(g.CombinationCount(), 161700);
        // C(100, 3) = 161,700, so this is the last position. It takes the last three groups added,
        // "98", "99" and "00", which shows that order of adding counts, not numeric value.
        QCOMPARE(g.GetGroupCombination(161699), QStringLiteral("989900"));
        // Above 2147483647 the groups give no bet, without an error.
        g.PrepareCombinations(10);
        QCOMPARE(g.CombinationCount(), 0);
        // Leaves a count other than zero, so the checks after the failing call can tell kept
        // combinations from cleared ones.
        g.PrepareCombinations(2);
        QCOMPARE(g.CombinationCount(), 4950);
        // C(100, 50) is beyond 2^63: the error reaches the caller and the previous
        // combinations stay usable.
        QVERIFY_THROWS_EXCEPTION(CombinationError, g.PrepareCombinations(50));
        QCOMPARE(g.CombinationCount(), 4950);
        QCOMPARE(g.GetGroupCombination(0), QStringLiteral("0102"));
    }
};

// Runs the tests without a GUI application object. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(CombinationsTest)
#include "tst_combinations.moc"
