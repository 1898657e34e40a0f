// The bet-line routines of the checking program: hit counts, unions and random picks, including lines written with leading or doubled blanks.
#include "LineText.h"
#include "Random.h"
#include "TFuncoes.h"
#include <QSet>
#include <QTest>

// Checks the static text routines of TFuncoes against fixed rows and seeds. Most slots are fed by
// a matching _data slot: Qt Test runs the slot once for each row, and QFETCH reads the columns by
// name, so names and types must agree in both. The random picks have no rows. They depend on the
// generator that Random::setSeed resets, so a seed has to be set before a pick whose result
// matters.
class BetLineFuncsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void countHitsLines_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("hits");
        QTest::newRow("00 either side") << "00 10" << "10 00" << 2;
        QTest::newRow("blank before and after") << " 05 06 07" << "07 05  " << 2;
        // Each number counts as often as the line with fewer of it holds it: 01 gives min(2, 1)
        // and 02 gives min(1, 2), so 2 hits, not 3.
        QTest::newRow("repeats") << "01 01 02" << "01 02 02" << 2;
        QTest::newRow("lines of different size") << "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15" << "15 16" << 1;
        // Repeats match one to one (the size of the multiset intersection).
        QTest::newRow("repeats both sides") << "05 05 07" << "05 07 07" << 2;
        QTest::newRow("one repeat against one") << "05 05" << "05" << 1;
        QTest::newRow("unsorted") << "40 03 01 22" << "22 09 01 41" << 2;
        QTest::newRow("disjoint") << "01 03 05" << "02 04 06" << 0;
        QTest::newRow("plain line against a draw") << "01 02 03 04 05 06" << "06 01 40 02 50 60" << 3;
        // Number pads write a blank before every number; other writers leave double blanks.
        QTest::newRow("leading blank") << " 01 02 03 04 05 06" << "06 01 40 02 50 60" << 3;
        QTest::newRow("trailing blank") << "01 02 03 04 05 06 " << "06 01 40 02 50 60" << 3;
        QTest::newRow("double blanks") << "01  02 03   04 05 06" << "06 01 40 02 50 60" << 3;
        QTest::newRow("lotomania 00") << "00 10 99" << "00 99" << 2;
        QTest::newRow("one number") << "42" << "42" << 1;
    }
    void countHitsLines()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, hits);
        QCOMPARE(TFuncoes::CountHitsLines(a, b), hits);
        // Hits must not depend on which line comes first, so each row is also run with its sides
        // swapped.
        QCOMPARE(TFuncoes::CountHitsLines(b, a), hits);
    }

    void piecesThatAreNoNumbersRaise_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "ab cd" << "'ab' is not a valid integer value";
        QTest::newRow("letter later") << "01 0x 03" << "'0x' is not a valid integer value";
        // An empty line is an error here, not a line with 0 hits.
        QTest::newRow("empty line") << "" << "'' is not a valid integer value";
        // Numbers are taken as two characters, so the first piece of "1 2 3" is "1 " with its
        // blank, and that is what the message quotes.
        QTest::newRow("one-digit numbers") << "1 2 3" << "'1 ' is not a valid integer value";
    }
    void piecesThatAreNoNumbersRaise()
    {
        QFETCH(QString, line);
        QFETCH(QString, message);
        // The bad line goes first on one side, then on the other. The opposite line is valid, so
        // the error can only come from the bad one.
        for (int side = 0; side < 2; ++side) {
            try {
                if (side)
                    TFuncoes::CountHitsLines(QStringLiteral("01 02"), line);
                else
                    TFuncoes::CountHitsLines(line, QStringLiteral("01 02 03"));
                QFAIL("no error");
            } catch (const LineFormatError &e) {
                QCOMPARE(e.message(), message);
            }
        }
    }

    void sortLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sorted");
        QTest::newRow("repeats dropped") << "10 02 02 33" << "02 10 33";
        QTest::newRow("blank runs") << " 05  01 " << "01 05";
        QTest::newRow("00 sorts first as text") << "99 00 50" << "00 50 99";
        // Each line is sorted and stripped of repeats by itself: 01 stays in both. The break after
        // the last line is dropped.
        QTest::newRow("several lines") << "03 01\r\n02 01 02\r\n" << "01 03\r\n01 02";
        // Lines are joined with CR LF even when the input had LF alone.
        QTest::newRow("LF lines") << "09 08\n07 06" << "08 09\r\n06 07";
        QTest::newRow("empty") << "" << "";
    }
    void sortLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, sorted);
        QCOMPARE(TFuncoes::SortLine(text), sorted);
    }

    void unionOfNumbers_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<int>("maxCount");
        // The count is that of the longest line, not of the union: the lines hold 2 and 3 numbers,
        // so 3, although the union has 4.
        QTest::newRow("two lines") << QStringList{"03 01", "01 02 04"} << "01 02 03 04" << 3;
        // With no lines the count is 1, not 0.
        QTest::newRow("no lines") << QStringList{} << "" << 1;
        QTest::newRow("pad and double blanks") << QStringList{" 05 01", "01  07 ", "07"} << "01 05 07" << 2;
        QTest::newRow("lotomania") << QStringList{"99 00", "50"} << "00 50 99" << 2;
        // One line that is not two-digit numbers sends the whole list the positional way.
        QTest::newRow("plain then odd") << QStringList{"01 02", "3 04"} << "01 02 3  4" << 2;
    }
    void unionOfNumbers()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, numbers);
        QFETCH(int, maxCount);
        int count = 0;
        QCOMPARE(TFuncoes::UnionOfNumbers(lines, count), numbers);
        QCOMPARE(count, maxCount);
        // The overload without a count must give the same text.
        QCOMPARE(TFuncoes::UnionOfNumbers(lines), numbers);
    }

    void pickRandomTakesFromTheSharedGenerator()
    {
        // Seed 0: draws below 10, 9, 8, 7 give 0, 0, 6, 1.
        Random::setSeed(0);
        // A drawn number leaves the pool and the rest keep their order: index 0 gives 01, 0 again
        // gives 02, 6 among 03 to 10 gives 09, then 1 gives 04. The result stays in draw order,
        // unsorted.
        QCOMPARE(TFuncoes::PickRandom(QStringLiteral("01 02 03 04 05 06 07 08 09 10"), 4), QStringLiteral("01 02 09 04"));
        Random::setSeed(12345);
        const QString a = TFuncoes::PickRandom(QStringLiteral("01 02 03 04 05 06 07 08 09 10"), 6);
        Random::setSeed(12345);
        QCOMPARE(TFuncoes::PickRandom(QStringLiteral("01 02 03 04 05 06 07 08 09 10"), 6), a);
    }

    void pickRandomEdges()
    {
        Random::setSeed(777);
        // Asking for 5 out of 3 gives the whole pool once. The order is random, hence the sort
        // before comparing.
        QStringList all = TFuncoes::PickRandom(QStringLiteral("01 02 03"), 5).split(QLatin1Char(' '));
        all.sort();
        QCOMPARE(all, (QStringList{"01", "02", "03"}));
        QCOMPARE(TFuncoes::PickRandom(QString(), 3), QString());
        QCOMPARE(TFuncoes::PickRandom(QStringLiteral("01 02 03"), 0), QString());
        QStringList two = TFuncoes::PickRandom(QStringLiteral("11 22 33 44 55"), 2).split(QLatin1Char(' '));
        QCOMPARE(two.size(), 2);
        QVERIFY(two[0] != two[1]);
        // Every number of the pool can come out first, the last one too.
        QSet<QString> first;
        // The seeds are fixed, so the outcome is the same on every run. A draw that could not
        // reach the last index would leave 02 out of the set.
        for (quint32 seed = 1; seed <= 40; ++seed) {
            Random::setSeed(seed);
            first.insert(TFuncoes::PickRandom(QStringLiteral("01 02"), 1));
        }
        QCOMPARE(first, (QSet<QString>{"01", "02"}));
    }
};

// No application object is created, as these routines work on text alone.
QTEST_APPLESS_MAIN(BetLineFuncsTest)
#include "tst_betline_funcs.moc"
