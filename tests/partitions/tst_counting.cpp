// The group counting: figures per group over a contest range, remainder rows, chart bars.
#include "GroupCounting.h"
#include "PartitionFixture.h"
#include "PartitionKinds.h"
#include "SortedListView.h"
#include <QTest>

using GroupCounting::Row;
using Draw = GroupCounting::MemoryCounter::Draw;

namespace {

// Hand-made contests: 1 … 15, 11 … 25, the odd numbers with 2 and 4, 1 … 15, 10 … 24.
QList<Draw> handMade()
{
    // Thirteen odd numbers from 1 to 25, then 2 and 4, make fifteen; fromList reads indexes 0 to
    // 14, so a shorter list would be read past its end.
    QList<int> odds;
    for (int n = 1; n <= 25; n += 2)
        odds << n;
    odds << 2 << 4;
    return {fromList(1, range(1, 15)), fromList(2, range(11, 25)), fromList(3, odds), fromList(4, range(1, 15)),
            fromList(5, range(10, 24))};
}

// The pointer from byKind is dereferenced directly, so k must name an existing kind, such as
// "Duque".
const Partitions::Kind &kindOf(const char *k)
{
    return *Partitions::byKind(QString::fromUtf8(k));
}

Row row(const QList<Row> &rows, const QString &caption)
{
    for (const Row &r : rows)
        if (r.caption == caption)
            return r;
    // The expected counts in these tests run from 0 to 3, so a caption that is not found shows up
    // as a mismatch on -1 instead of passing by chance.
    return Row{QStringLiteral("missing"), -1, -1, -1};
}

} // namespace

class CountingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<PartitionFixture> f;

private Q_SLOTS:
    // One database serves the whole class: the tests only read the five contests, so they can run
    // in any order.
    void initTestCase()
    {
        f = std::make_unique<PartitionFixture>();
        f->seedDraws(handMade());
    }
    void cleanupTestCase() { f.reset(); }

    void figuresPerGroup_data()
    {
        // For a drawn group, delay is Final minus the last contest that held it; for one not drawn
        // in the range it is Final - Inicial + 1 and last is 0. D1 over 1 to 5 was last drawn in
        // contest 4, giving 1; D12 over 3 to 4 gives 4 - 3 + 1 = 2. With Inicial 5 and Final 2 the
        // same sum gives 2 - 5 + 1 = -2.
        QTest::addColumn<int>("initial");
        QTest::addColumn<int>("final_");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("last");
        // Duque on 1 … 25 in order: D1 = {1, 2}, D12 = {23, 24}, D13 = {25}.
        QTest::newRow("drawn, not in Final") << 1 << 5 << "D1" << 3 << 1 << 4;
        QTest::newRow("drawn in Final") << 1 << 5 << "D12" << 2 << 0 << 5;
        // D13 holds 25 alone, which is in contests 2 and 3: count 2, last 3, delay 5 - 3 = 2.
        QTest::newRow("remainder row") << 1 << 5 << "D13" << 2 << 2 << 3;
        QTest::newRow("Final below the newest") << 1 << 3 << "D12" << 1 << 1 << 2;
        QTest::newRow("last drawn in contest 1") << 1 << 3 << "D3" << 1 << 2 << 1;
        QTest::newRow("never in the range") << 3 << 4 << "D12" << 0 << 2 << 0;
        QTest::newRow("Inicial = Final, drawn") << 2 << 2 << "D12" << 1 << 0 << 2;
        QTest::newRow("Inicial = Final, not drawn") << 2 << 2 << "D1" << 0 << 1 << 0;
        QTest::newRow("Inicial after Final") << 5 << 2 << "D1" << 0 << -2 << 0;
        QTest::newRow("Inicial after Final, remainder") << 5 << 2 << "D13" << 0 << -2 << 0;
    }
    void figuresPerGroup()
    {
        QFETCH(int, initial);
        QFETCH(int, final_);
        QFETCH(QString, caption);
        QFETCH(int, count);
        QFETCH(int, delay);
        QFETCH(int, last);
        GroupCounting::DatabaseCounter db(f->dm.get());
        GroupCounting::MemoryCounter memory(handMade());
        // The casts give both pointers one type, without which the braced list has no common
        // element type. The same expectations run on the database and on memory, so the two
        // counters cannot drift apart.
        for (GroupCounting::Counter *c : {static_cast<GroupCounting::Counter *>(&db),
                                          static_cast<GroupCounting::Counter *>(&memory)}) {
            const QList<Row> rows = GroupCounting::count(kindOf("Duque"), PartitionFixture::identity(), initial, final_, *c);
            // Twenty-five numbers make twelve pairs and one remainder, so Duque has 13 rows
            // whatever the range, even an inverted one.
            QCOMPARE(rows.size(), 13);
            const Row r = row(rows, caption);
            QCOMPARE(r.count, count);
            QCOMPARE(r.delay, delay);
            QCOMPARE(r.last, last);
        }
    }

    void rowsOfEverySize()
    {
        // One caption list per kind, in the order of Partitions::kinds(). The last caption is the
        // remainder group where the size does not divide 25: Sena has four groups of six and S5
        // with one number, while Quina divides evenly into five.
        const QStringList expected[] = {
            {"D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9", "D10", "D11", "D12", "D13"},
            {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9"},
            {"Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "Q7"},
            {"Q1", "Q2", "Q3", "Q4", "Q5"},
            {"S1", "S2", "S3", "S4", "S5"},
            {"O1", "O2", "O3", "O4"},
            {"O1", "O2", "O3"},
            {"O1", "O2", "O3"}};
        GroupCounting::DatabaseCounter db(f->dm.get());
        GroupCounting::MemoryCounter memory(handMade());
        int i = 0;
        for (const Partitions::Kind &k : Partitions::kinds()) {
            // The group size is the seed, so each size gets its own arrangement and the same one
            // on every run.
            const std::array<int, 25> numbers = PartitionFixture::shuffled(k.k);
            const QList<Row> rows = GroupCounting::count(k, numbers, 1, 5, db);
            QStringList captions;
            for (const Row &r : rows)
                captions << r.caption;
            // The index advances once per kind, which ties the order of the expected lists to the
            // order of kinds().
            QCOMPARE(captions, expected[i++]);
            // The database's figures are the in-memory ones; a second run gives the same.
            const QList<Row> again = GroupCounting::count(k, numbers, 1, 5, memory);
            // Count and last are compared with the in-memory counter, delay with this second
            // database run; figuresPerGroup checks delay on both counters.
            const QList<Row> third = GroupCounting::count(k, numbers, 1, 5, db);
            for (int r = 0; r < rows.size(); ++r) {
                QCOMPARE(rows[r].count, again[r].count);
                QCOMPARE(rows[r].last, again[r].last);
                QCOMPARE(rows[r].delay, third[r].delay);
            }
        }
    }

    void remainderRowsCountTheirFirstNumberAlone()
    {
        // Nono's third group holds seven numbers; its row counts only the first.
        const Partitions::Kind &nono = kindOf("Nono");
        // Groups one and two take indexes 0 to 17, so the third starts at index 18, which holds 19
        // here.
        std::array<int, 25> numbers = PartitionFixture::identity();   // O3 = {19 … 25}, counted as 19
        GroupCounting::DatabaseCounter db(f->dm.get());
        // The returned rows are indexed from 0, while rowNumbers takes group numbers from 1: O3 is
        // row 2 here and group 3 below.
        const Row o3 = GroupCounting::count(nono, numbers, 1, 5, db)[2];
        QCOMPARE(o3.caption, QStringLiteral("O3"));
        QCOMPARE(o3.count, 3);   // 19 in contests 2, 3 and 5
        QCOMPARE(o3.last, 5);
        // Clears indexes 19 to 24 and keeps the 19 at index 18. The count must stay 3, which shows
        // that the other six slots play no part in it.
        for (int s = 19; s < 25; ++s)
            numbers[s] = 0;
        QCOMPARE(GroupCounting::count(nono, numbers, 1, 5, db)[2].count, 3);
        QCOMPARE(GroupCounting::rowNumbers(nono, numbers, 3), QList<int>{19});
        // Doze's third group starts at index 24, which was just cleared, so its single number is
        // 0. Sena's second group covers indexes 6 to 11, which are untouched.
        QCOMPARE(GroupCounting::rowNumbers(kindOf("Doze"), numbers, 3), QList<int>{0});
        QCOMPARE(GroupCounting::rowNumbers(kindOf("Sena"), numbers, 2), (QList<int>{7, 8, 9, 10, 11, 12}));
    }

    void storedValuesOutsideTheNumbersCountNothing()
    {
        std::array<int, 25> numbers = PartitionFixture::identity();
        // The number 2 is in contests 1, 3 and 4, but a group counts only where all its numbers
        // were drawn, and no contest holds 0.
        numbers[0] = 0;    // D1 = {0, 2}
        numbers[2] = 26;   // D2 = {26, 4}
        GroupCounting::DatabaseCounter db(f->dm.get());
        const QList<Row> rows = GroupCounting::count(kindOf("Duque"), numbers, 1, 5, db);
        for (int g : {0, 1}) {
            QCOMPARE(rows[g].count, 0);
            QCOMPARE(rows[g].last, 0);
            // Not drawn in contests 1 to 5, so the delay is 5 - 1 + 1 = 5.
            QCOMPARE(rows[g].delay, 5);
        }
    }

    void rangeTextsMustBeWholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("number") << "12" << true;
        QTest::newRow("negative") << "-3" << true;
        QTest::newRow("letters") << "abc" << false;
        // Eleven digits exceed the 32-bit maximum of 2147483647, so the text is refused although
        // it is all digits.
        QTest::newRow("too large") << "99999999999" << false;
        QTest::newRow("empty") << "" << false;
    }
    void rangeTextsMustBeWholeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        try {
            GroupCounting::toContest(text);
            // Reached only when toContest did not throw, so a bad text that is accepted fails
            // here. The message quotes the text as typed, and for the empty text it starts with
            // two quotes side by side.
            QVERIFY(ok);
        } catch (const GroupCounting::ConversionError &e) {
            QVERIFY(!ok);
            QCOMPARE(e.message(), QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
        }
    }

    void chartBarsPerSize_data()
    {
        // The number of bars depends on the size, and the two charts may share a group: Terno's
        // nine rows give five bars each, with T5 in both, while Sena's five rows split into two
        // and three.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("most");
        QTest::addColumn<QStringList>("least");
        // Counts equal to the group number: sorted ascending, the last rows are the most drawn.
        QTest::newRow("Duque") << "Duque" << QStringList{"D13", "D12", "D11", "D10", "D9", "D8"}
                               << QStringList{"D1", "D2", "D3", "D4", "D5", "D6"};
        QTest::newRow("Terno") << "Terno" << QStringList{"T9", "T8", "T7", "T6", "T5"}
                               << QStringList{"T1", "T2", "T3", "T4", "T5"};
        QTest::newRow("Quina") << "Quina" << QStringList{"Q5", "Q4", "Q3"} << QStringList{"Q1", "Q2", "Q3"};
        QTest::newRow("Sena") << "Sena" << QStringList{"S5", "S4"} << QStringList{"S1", "S2", "S3"};
        QTest::newRow("Nono") << "Nono" << QStringList{"O3", "O2"} << QStringList{"O1", "O2"};
    }
    void chartBarsPerSize()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, most);
        QFETCH(QStringList, least);
        const Partitions::Kind &k = *Partitions::byKind(kind);
        // The rows as the window's list holds them after its count column was sorted.
        QList<Row> sorted;
        // The group number doubles as the count, so the list is ascending as built and the first
        // bar of the most drawn must have the value groupCount().
        for (int g = 1; g <= k.groupCount(); ++g)
            sorted << Row{QString::fromUtf8(k.rowLetter) + QString::number(g), g, 0, 0};
        QStringList m, l;
        const auto mostBars = GroupCounting::mostDrawn(k, sorted);
        for (const auto &b : mostBars)
            m << b.label;
        for (const auto &b : GroupCounting::leastDrawn(k, sorted))
            l << b.label;
        QCOMPARE(m, most);
        QCOMPARE(l, least);
        QCOMPARE(mostBars[0].value, k.groupCount());
        // Colours go by rank, not by group: the most drawn is red in every size. Six are enough
        // because Duque, with six bars, has the longest chart.
        const QColor colours[] = {QColor(255, 0, 0),     QColor(0, 0, 255),     QColor(0, 128, 0),
                                  QColor(128, 128, 128), QColor(255, 255, 0), QColor(192, 192, 192)};
        for (int i = 0; i < mostBars.size(); ++i)
            QCOMPARE(mostBars[i].colour, colours[i]);
    }

    // The window orders its rows by count in its list: equal counts keep their order.
    void equalCountsKeepTheirOrder()
    {
        SortedListView list(QStringLiteral("ListView1"),
                            {{QStringLiteral("Dupla"), 60, Qt::AlignLeft, SortedListView::Compare::Text},
                             {QStringLiteral("Já saiu:"), 70, Qt::AlignCenter, SortedListView::Compare::Integer}});
        // D2 and D4 share count 1, D1 and D3 share count 2. Ascending order puts the ones first,
        // and within each pair the earlier row must stay ahead; an unstable sort could give D4,
        // D2.
        const QStringList counts{"2", "1", "2", "1"};
        for (int i = 0; i < counts.size(); ++i)
            list.addRow({QStringLiteral("D%1").arg(i + 1), counts[i]});
        list.sortBy(1);
        QStringList order;
        for (int r = 0; r < list.rowCount(); ++r)
            order << list.text(r, 0);
        QCOMPARE(order, (QStringList{"D2", "D4", "D1", "D3"}));
    }
};

QTEST_MAIN(CountingTest)
#include "tst_counting.moc"
