// The compact line store's order: the text order of a sorted list box, a stable sort
// that carries the marks, and long lists checked and sorted on every core.
#include "CompactLinesCases.h"
#include <QTest>
#include <algorithm>
#include <atomic>

class CompactLinesOrderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textOrder_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("numbers") << QByteArray("01 02 03") << QByteArray("01 02 04") << -1;
        QTest::newRow("prefix first") << QByteArray("01 02") << QByteArray("01 02 03") << -1;
        QTest::newRow("blank before digit") << QByteArray(" 09") << QByteArray("01") << -1;
        QTest::newRow("trailing blank after") << QByteArray("01 02 ") << QByteArray("01 02") << 1;
        QTest::newRow("case ignored") << QByteArray("abc") << QByteArray("ABC") << 0;
        QTest::newRow("case ignored to the last letter") << QByteArray("Z\xC0\xDE") << QByteArray("z\xE0\xFE") << 0;
        QTest::newRow("times sign is no letter") << QByteArray("\xD7") << QByteArray("\xF7") << -1;
        QTest::newRow("latin1 case ignored") << QByteArray("\xE1rvore") << QByteArray("\xC1RVORE") << 0;
        QTest::newRow("letters after underscore") << QByteArray("_x") << QByteArray("Ax") << -1;
        QTest::newRow("Z after underscore") << QByteArray("_") << QByteArray("Z") << -1;
        QTest::newRow("A grave after the times sign") << QByteArray("\xD7") << QByteArray("\xC0") << -1;
        QTest::newRow("thorn after sharp s") << QByteArray("\xDF") << QByteArray("\xDE") << -1;
    }

    void textOrder()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(int, order);
        QCOMPARE(CompactLines::compare(a, b), order);
        QCOMPARE(CompactLines::compare(b, a), -order);
        // A list of the two is in that order, and sorts into it (equals as they were).
        CompactLines list;
        list.append(QByteArrayView(a));
        list.append(QByteArrayView(b));
        QCOMPARE(list.isSortedByText(), order <= 0);
        list.sort();
        QCOMPARE(toList(list), (order > 0 ? QList<QByteArray>{b, a} : QList<QByteArray>{a, b}));
    }

    void sortIsStableAndCarriesMarks()
    {
        CompactLines lines;
        for (const char *s : {"05 06", "b", "01 02", "B", "03 04", "01 02"})
            lines.append(QByteArrayView(s));
        lines.setMarked(3, true);   // "B"
        lines.setMarked(5, true);   // the second "01 02"
        QVERIFY(lines.sort());
        QCOMPARE(toList(lines), (QList<QByteArray>{"01 02", "01 02", "03 04", "05 06", "b", "B"}));
        QCOMPARE(lines.isMarked(0), false);
        QCOMPARE(lines.isMarked(1), true);
        QCOMPARE(lines.isMarked(5), true);
        QCOMPARE(lines.markedCount(), 2);
        QVERIFY(!lines.sort());

        // Lines merged into a sorted list land where adding them one by one would put them.
        CompactLines one = lines;
        CompactLines merged = lines;
        const QList<QByteArray> more{"02", "a", "01 02", "zz", "A"};
        for (const QByteArray &m : more)
            one.insert(one.sortedPosition(m), m);
        const qsizetype from = merged.count();
        for (const QByteArray &m : more)
            merged.append(QByteArrayView(m));
        merged.mergeTail(from);
        QCOMPARE(toList(merged), toList(one));
        QCOMPARE(toList(merged), (QList<QByteArray>{"01 02", "01 02", "01 02", "02", "03 04", "05 06", "a", "A", "b", "B", "zz"}));
    }

    // A long list is checked for order in pieces (up to one per 65,536 lines): one line
    // out of order anywhere, at a piece's first line or its last, is found.
    void orderOfALongListIsCheckedEverywhere()
    {
        constexpr int n = 200000;
        CompactLines lines;
        for (int i = 0; i < n; ++i)
            lines.append(QByteArray::number(1000000 + i));
        QVERIFY(lines.isSortedByText());
        QList<qsizetype> places{1, n - 1};
        for (int c = 2; c <= 3; ++c)
            for (int p = 1; p < c; ++p)
                for (qsizetype d : {0, 1, 2})
                    places << 1 + qsizetype(n - 1) * p / c - 1 + d;
        for (const qsizetype at : places) {
            const QByteArray kept = lines.line(at).toByteArray();
            lines.replace(at, "0");
            QVERIFY2(!lines.isSortedByText(), qPrintable(QString::number(at)));
            lines.replace(at, kept);
        }
        QVERIFY(lines.isSortedByText());
    }

    // Letters are compared without regard to case when any line of a long list holds a
    // capital, however far down: "k1" then "K2" are in order only so.
    void aCapitalFarDownIsSeen()
    {
        CompactLines lines;
        for (int i = 0; i < 300000; ++i)
            lines.append(QByteArray::number(1000000 + i));
        lines.append(QByteArrayView("k1"));
        lines.append(QByteArrayView("K2"));
        QVERIFY(lines.isSortedByText());
        QVERIFY(!lines.sort());
        QCOMPARE(lines.line(lines.count() - 1), QByteArrayView("K2"));
    }

    // A long list is sorted on every core, in runs merged two by two: equal lines (many
    // of each, letters of either case among them) keep their order across the runs,
    // marks go with their lines, and a stop leaves every line there.
    // Lines of two-digit numbers one blank apart are sorted on their numbers; lines that
    // only look like them are sorted as any text, and both come out in text order.
    void numbersAndLookAlikesSortInTextOrder_data()
    {
        QTest::addColumn<QList<QByteArray>>("lines");
        auto numbers = [](int count, int lines) {
            QList<QByteArray> out;
            for (int i = 0; i < lines; ++i) {
                QByteArray l;
                for (int j = 0; j < count; ++j)
                    l += (j ? " " : "") + QByteArray::number(100 + (i * 37 + j * 11 + (i % 3) * (j == count - 1)) % 100).right(2);
                out << l;
            }
            return out;
        };
        QTest::newRow("two-digit numbers") << QList<QByteArray>{"05 06", "01 02", "10 01", "01 02", "00 99", "09 10"};
        QTest::newRow("one number") << QList<QByteArray>{"09", "10", "01", "00", "10"};
        QTest::newRow("another separator") << QList<QByteArray>{"01-02", "01 03", "01 02", "00-09"};
        QTest::newRow("a letter for a digit") << QList<QByteArray>{"05 06", "0a 02", "0A 01", "01 02"};
        QTest::newRow("a colon past the nine") << QList<QByteArray>{"0: 01", "09 01", "10 01"};
        QTest::newRow("a sign below the zero") << QList<QByteArray>{"0/ 01", "00 01", "0. 02"};
        QTest::newRow("a blank at the end") << QList<QByteArray>{"05 06 ", "01 02 ", "03 04 "};
        QTest::newRow("three digits") << QList<QByteArray>{"100 01", "099 01", "010 10"};
        QTest::newRow("two blanks") << QList<QByteArray>{"05  6", "01  2", "05 06"};
        QTest::newRow("17 numbers") << numbers(17, 40);
        QTest::newRow("18 numbers, too many lines to number") << numbers(18, 40);
        QTest::newRow("50 numbers") << numbers(50, 10);
    }

    void numbersAndLookAlikesSortInTextOrder()
    {
        QFETCH(QList<QByteArray>, lines);
        CompactLines list;
        QList<std::pair<QByteArray, bool>> expected;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            list.append(QByteArrayView(lines[i]));
            list.setMarked(i, i % 2 == 1);
            expected << std::pair{lines[i], i % 2 == 1};
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto &a, const auto &b) { return CompactLines::compare(a.first, b.first) < 0; });
        list.sort();
        QCOMPARE(list.count(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QCOMPARE(list.line(i).toByteArray(), expected[i].first);
            QCOMPARE(list.isMarked(i), expected[i].second);
        }
    }

    void aLongListSortsStablyOnEveryCore_data()
    {
        QTest::addColumn<bool>("letters");
        QTest::addColumn<bool>("oneLength");   // then the sorted list keeps no words
        QTest::addColumn<bool>("bets");        // two-digit numbers one blank apart
        QTest::newRow("digits") << false << false << false;
        QTest::newRow("digits, one length") << false << true << false;
        QTest::newRow("letters of both cases") << true << false << false;
        QTest::newRow("letters, one length") << true << true << false;
        QTest::newRow("bets") << false << false << true;
        QTest::newRow("bets, one length") << false << true << true;
    }

    void aLongListSortsStablyOnEveryCore()
    {
        QFETCH(bool, letters);
        QFETCH(bool, oneLength);
        QFETCH(bool, bets);
        constexpr int n = 300000;
        std::vector<std::pair<QByteArray, bool>> expected;
        expected.reserve(n);
        CompactLines lines;
        quint32 seed = 12345;
        for (int i = 0; i < n; ++i) {
            seed = seed * 1103515245u + 12345u;
            const int key = int((seed >> 8) % 997);
            QByteArray text = bets ? QByteArray::number(100 + key / 10).right(2) + ' '
                    + QByteArray::number(100 + key % 10 * 9).right(2) + ' ' + QByteArray::number(100 + key * 7 % 100).right(2)
                                   : QByteArray::number(10000 + key);
            if (letters)
                text.prepend((seed >> 4) & 1 ? 'K' : 'k');
            if (i == 0)   // the last in order, first: it moves through every merge
                text = letters ? "z99999" : bets ? "99 99 99" : "99999";
            if (key % 5 == 0 && !oneLength)
                text.append(" 25");   // another length
            const bool marked = (seed >> 20) % 3 == 0;
            lines.append(QByteArrayView(text));
            if (marked)
                lines.setMarked(i, true);
            expected.emplace_back(text, marked);
        }
        CompactLines stopped = lines;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto &a, const auto &b) { return CompactLines::compare(a.first, b.first) < 0; });
        QVERIFY(lines.sort());
        QCOMPARE(lines.count(), qsizetype(n));
        for (int i = 0; i < n; ++i)
            if (lines.line(i) != expected[size_t(i)].first || lines.isMarked(i) != expected[size_t(i)].second)
                QFAIL(qPrintable(QStringLiteral("line %1: %2 %3, wanted %4 %5")
                                     .arg(i)
                                     .arg(lines.text(i))
                                     .arg(lines.isMarked(i))
                                     .arg(QString::fromLatin1(expected[size_t(i)].first))
                                     .arg(expected[size_t(i)].second)));
        QVERIFY(!lines.sort());
        if (oneLength)   // laid out again in order, one length: no word per line
            QCOMPARE(lines.memoryBytes(), n * lines.line(0).size() + (n + 63) / 64 * qsizetype(sizeof(quint64)));

        std::atomic<int> asked{0};
        QVERIFY(!stopped.sort([&] { return ++asked > 0; }));
        QVERIFY(asked > 0);
        QCOMPARE(stopped.count(), qsizetype(n));
        QCOMPARE(stopped.markedCount(), lines.markedCount());
        std::vector<QByteArray> left;
        for (qsizetype i = 0; i < stopped.count(); ++i)
            left.push_back(stopped.line(i).toByteArray());
        std::sort(left.begin(), left.end());
        std::vector<QByteArray> all;
        for (const auto &e : expected)
            all.push_back(e.first);
        std::sort(all.begin(), all.end());
        QVERIFY(left == all);
    }
};

QTEST_GUILESS_MAIN(CompactLinesOrderTest)
#include "tst_compactlines_order.moc"
