// The work list's thinning: keep a lines, drop the next b, then every empty line.
#include "KeepAndDropRows.h"

#include <QTest>
#include <climits>

namespace {

// Lines "1" … "n"; the listed positions (1-based) empty.
CompactLines numbered(int n, const QList<int> &empty = {})
{
    CompactLines out;
    for (int i = 1; i <= n; ++i)
        out.append(QByteArrayView(empty.contains(i) ? QByteArray() : QByteArray::number(i)));
    return out;
}

QList<int> kept(const CompactLines &lines)
{
    QList<int> out;
    for (qsizetype i = 0; i < lines.count(); ++i)
        out << lines.line(i).toByteArray().toInt();
    return out;
}

QList<int> span(int first, int last)
{
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out << i;
    return out;
}

} // namespace

class KeepAndDropRowsTest : public QObject {
    Q_OBJECT
private slots:
    void thinning_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("empty");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("45 by 10/10") << 45 << QList<int>{} << 10 << 10 << span(1, 10) + span(21, 30) + span(41, 45);
        QTest::newRow("25 by 8/3") << 25 << QList<int>{} << 8 << 3 << span(1, 8) + span(12, 19) + span(23, 25);
        QTest::newRow("a 0 empties") << 12 << QList<int>{} << 0 << 3 << QList<int>{};
        QTest::newRow("a negative empties") << 5 << QList<int>{} << -2 << 1 << QList<int>{};
        QTest::newRow("b 0 drops only empty lines") << 7 << QList<int>{2, 6} << 5 << 0 << QList<int>{1, 3, 4, 5, 7};
        QTest::newRow("b negative as 0") << 3 << QList<int>{3} << 1 << -4 << QList<int>{1, 2};
        // An empty line inside the kept part goes too; one in the dropped part counts as a line.
        QTest::newRow("empty lines still count") << 10 << QList<int>{2, 4} << 2 << 2 << QList<int>{1, 5, 6, 9, 10};
        QTest::newRow("empty list") << 0 << QList<int>{} << 10 << 10 << QList<int>{};
        QTest::newRow("shorter than one run") << 4 << QList<int>{} << 10 << 10 << span(1, 4);
        QTest::newRow("huge counts do not overflow") << 6 << QList<int>{} << INT_MAX << INT_MAX << span(1, 6);
        QTest::newRow("1/1 keeps every other") << 6 << QList<int>{} << 1 << 1 << QList<int>{1, 3, 5};
    }
    void thinning()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, empty);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QList<int>, expected);
        QCOMPARE(kept(Groups::KeepAndDropRows(numbered(count, empty), a, b)), expected);
    }

    // Both counts 0 or less would never advance: the list stays, empty lines included.
    void bothZeroLeavesTheList()
    {
        const CompactLines before = numbered(5, {2});
        for (auto [a, b] : {std::pair{0, 0}, std::pair{-1, 0}, std::pair{0, -3}}) {
            const CompactLines after = Groups::KeepAndDropRows(before, a, b);
            QCOMPARE(after.wholeText(), before.wholeText());
        }
    }

    // Lines are kept byte for byte, blanks and all.
    void linesKeptVerbatim()
    {
        CompactLines l;
        for (const char *s : {" 01  02 ", "x", "", "\t00"})
            l.append(QByteArrayView(s));
        const CompactLines out = Groups::KeepAndDropRows(l, 5, 1);
        QCOMPARE(out.wholeText(), QByteArray(" 01  02 \r\nx\r\n\t00\r\n"));
    }
};

QTEST_GUILESS_MAIN(KeepAndDropRowsTest)
#include "tst_keep_and_drop_rows.moc"
