// The full combination generator's tables without a window: moving numbers, the
// generation with its line formats and refusals, keep-N and "Combina.cds".
#include "PeakMemory.h"
#include "Combinations.h"
#include "FullCombinationTables.h"
#include "PlayerFile.h"
#include "Random.h"
#include "TestProgramFolder.h"
#include <QFile>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Builds one string per row, so it suits the small tables; the test with millions of rows compares
// bytes instead.
QStringList sequences(const CombinationStore &s)
{
    QStringList out;
    for (qint64 r = 0; r < s.rowCount(); ++r)
        out << QString::fromLatin1(s.sequence(r));
    return out;
}

// Both ends are included, and a "to" below "from" gives an empty list: range(1, 0) is how the
// refusal test selects nothing.
QList<int> range(int from, int to)
{
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out << i;
    return out;
}

// The selection's row of a number.
int rowOf(const FullCombinationTables &t, int number)
{
    // indexOf gives -1 for a number that is not selected, so callers pass numbers they have moved
    // before.
    return int(t.selectionNumbers().indexOf(number));
}

} // namespace

// Each test starts in a program folder of its own. FormCreate reads "Combina.cds" from that
// folder, so a file left by one test would otherwise show up as rows in the next.
class FullCombTablesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgramFolder> m_folder;

private slots:
    void init() { m_folder = std::make_unique<TestProgramFolder>(0); }
    void cleanup()
    {
        // The clock is shared by the whole process. Clearing it here rather than in the test that
        // sets it also covers a test that stops at a failed check, since cleanup runs then too.
        Random::setClock({});
        m_folder.reset();
    }

    // Takes the largest list of these tests, C(25,15) = 3,268,760 rows, through plan, generation,
    // list and file, and checks every row rather than a sample.
    void wholeLotofacilInOneStep()
    {
        FullCombinationTables t(fullCombMember(GameCode::Lotofacil));
        t.FormCreate();
        QCOMPARE(t.labelDez(), QStringLiteral("Dezenas:  25"));
        QCOMPARE(t.labelSele(), QStringLiteral("Dezenas: 0"));
        // Numbers moved in one step land in descending order, so the selection reads 25, 24, …, 1.
        // The expected rows below all follow from that order.
        t.moveToSelection(range(1, 25));
        QVERIFY(!t.selectionNumbers().isEmpty());
        QCOMPARE(t.selectionNumbers().first(), 25);
        QCOMPARE(t.selectionNumbers().last(), 1);
        QCOMPARE(t.movedLabel(t.TableDez), QStringLiteral("Dezenas:0"));

        const auto plan = t.plan(QStringLiteral("15"));
        QCOMPARE(plan.outcome, FullCombinationTables::Plan::Outcome::Go);
        QCOMPARE(plan.expectedText, QStringLiteral("Combinações: 3.268.760"));
        // Planning counts and decides but generates nothing; the list stays unfilled until
        // generate is called with the plan.
        QVERIFY(!t.listFilled());
        QVERIFY(t.generate(plan));
        QCOMPARE(t.TableComb.rowCount(), 3268760);
        QCOMPARE(t.lineCount(), 3268760);
        // Rows follow positions in the selection, not number values. Row 0 takes positions 0 to
        // 14, the numbers 25 to 11; row 1 moves its last position from 14 to 15, which turns 11
        // into 10; the last row takes positions 10 to 24, the numbers 15 to 1.
        QCOMPARE(t.TableComb.sequence(0), QByteArray(" 25 24 23 22 21 20 19 18 17 16 15 14 13 12 11 "));
        QCOMPARE(t.TableComb.sequence(1), QByteArray(" 25 24 23 22 21 20 19 18 17 16 15 14 13 12 10 "));
        QCOMPARE(t.TableComb.sequence(3268759), QByteArray(" 15 14 13 12 11 10 09 08 07 06 05 04 03 02 01 "));
        // The list line of this game drops the blanks that surround the stored sequence; Quina's
        // form, checked in the next test, keeps them.
        QCOMPARE(t.line(0), QByteArray("25 24 23 22 21 20 19 18 17 16 15 14 13 12 11"));
        QVERIFY(QFile::exists(m_folder->file(QStringLiteral("Combina.cds"))));

        // Every row, across the blocks the cores share, is the walk's combination of the
        // selection (25, 24, …, 1): index i stands for 25 - i.
        qint64 r = 0;
        // Rows are read as one byte per number, and the text is built just for a failure message,
        // which keeps millions of comparisons cheap. Index 0 must hold 25 and index 24 must hold
        // 1.
        for (CombinationCursor c(25, 15); !c.atEnd(); c.next(), ++r) {
            const std::uint8_t *row = t.TableComb.row(r);
            for (int j = 0; j < 15; ++j)
                if (row[j] != 25 - c.indexes()[size_t(j)])
                    QFAIL(qPrintable(QStringLiteral("row %1: %2").arg(r).arg(QString::fromLatin1(t.TableComb.sequence(r)))));
        }
        // The cursor has to end exactly where the table does; a walk that stopped early would have
        // left rows unchecked.
        QCOMPARE(r, 3268760);
        // The file, written in pieces by the cores, reads back whole.
        CombinationStore read;
        QVERIFY(read.readFile(FullCombinationTables::combinaFile(), FullCombinationTables::largestCombinaFile()));
        QCOMPARE(read.rowCount(), 3268760);
        // One comparison covers the list because its rows lie back to back, 15 bytes each,
        // 49,031,400 bytes in all.
        QVERIFY(std::memcmp(read.row(0), t.TableComb.row(0), size_t(3268760) * 15) == 0);
    }

    void fixedNumbersMergeIntoTheLines_data()
    {
        // The list {0} is a marker, not a number to move: it makes the test move 2 to 5 in a
        // single step.
        QTest::addColumn<QList<int>>("moves");   // one step each
        QTest::addColumn<QList<int>>("fixed");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QStringList>("rows");
        const QList<QList<int>> oneAtATime{{5}, {4}, {3}, {2}, {1}};
        QVariant v;
        // Moving 5, 4, 3, 2, 1 one at a time leaves the selection ascending, 1 to 5. With 5 fixed
        // and size 3, two numbers are picked from 1 to 4, which gives C(4,2) = 6 rows, each with 5
        // at its end.
        QTest::newRow("5 fixed") << QList<int>{5, 4, 3, 2, 1} << QList<int>{5} << "3"
                                 << QStringList{" 01 02 05 ", " 01 03 05 ", " 01 04 05 ", " 02 03 05 ", " 02 04 05 ",
                                                " 03 04 05 "};
        // The blanks around the size are deliberate: " 3 " has to plan like "3".
        QTest::newRow("1 fixed") << QList<int>{5, 4, 3, 2, 1} << QList<int>{1} << " 3 "
                                 << QStringList{" 01 02 03 ", " 01 02 04 ", " 01 02 05 ", " 01 03 04 ", " 01 03 05 ",
                                                " 01 04 05 "};
        // One step leaves the selection as 5, 4, 3, 2. The free numbers keep that falling order,
        // giving the pairs 5 4, 5 3 and 4 3, and the fixed 2 goes before the first number larger
        // than it. Hence 02 05 04, a row that is not sorted.
        QTest::newRow("free 5 4 3, 2 fixed") << QList<int>{0} << QList<int>{2} << "3"
                                             << QStringList{" 02 05 04 ", " 02 05 03 ", " 02 04 03 "};
        // The two ends of the walk: picking all five numbers leaves a single row, and in the next
        // case one fixed number with size 2 leaves one number to pick, so each of the four free
        // numbers makes a row.
        QTest::newRow("k = n") << QList<int>{5, 4, 3, 2, 1} << QList<int>{} << "5" << QStringList{" 01 02 03 04 05 "};
        QTest::newRow("k = 1") << QList<int>{5, 4, 3, 2, 1} << QList<int>{3} << "2"
                               << QStringList{" 01 03 ", " 02 03 ", " 03 04 ", " 03 05 "};
    }
    void fixedNumbersMergeIntoTheLines()
    {
        QFETCH(QList<int>, moves);
        QFETCH(QList<int>, fixed);
        QFETCH(QString, size);
        QFETCH(QStringList, rows);
        FullCombinationTables t(fullCombMember(GameCode::Quina));
        t.FormCreate();
        if (moves == QList<int>{0}) {
            t.moveToSelection({2, 3, 4, 5});   // one step: 5, 4, 3, 2
        } else {
            for (int n : moves)
                t.moveToSelection({n});   // each lands before the one moved last
        }
        // Fixing works by row in the selection, so each number is looked up first; the moves have
        // decided where it stands.
        for (int n : fixed)
            t.toggleFixed(rowOf(t, n));
        // A number toggled twice is free again.
        for (int n : t.selectionNumbers())
            if (!fixed.contains(n))
                for (int twice = 0; twice < 2; ++twice)
                    t.toggleFixed(rowOf(t, n));
        const auto plan = t.plan(size);
        QCOMPARE(plan.outcome, FullCombinationTables::Plan::Outcome::Go);
        QVERIFY(t.generate(plan));
        // Compares the rows in order as well as in content, so a generation that found the right
        // combinations in another sequence would fail.
        QCOMPARE(sequences(t.TableComb), rows);
        // Quina keeps the list form: a leading blank and two trailing ones.
        QCOMPARE(t.line(0), rows.first().toLatin1() + ' ');
    }

    // Selections in no order with fixed numbers among them, over many parts the cores
    // write a row at a time from the row before: every row is the walk's combination
    // with the fixed numbers in front of the first larger free one, and the stops are
    // asked on this thread, block after block, in order, last with every row.
    void partsOfTheCoresMatchTheWalk_data()
    {
        QTest::addColumn<QList<int>>("moves");   // one step each: the last lands first
        QTest::addColumn<QList<int>>("fixed");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QList<qint64>>("asked");
        const QList<int> scrambled{7, 20, 3, 25, 11, 1, 18, 9, 14, 22, 5, 16, 2, 24, 12, 8, 19, 4, 21, 10, 13, 6};
        // Free numbers and picks give the last stop of each case. Here 17 are free and 10 are
        // picked, C(17,10) = 19,448, which is less than one block of 65,536 rows, so a single stop
        // is expected.
        QTest::newRow("20 in no order, 3 fixed, size 13")
            << scrambled.mid(0, 20) << QList<int>{11, 22, 4} << "13" << QList<qint64>{19448};
        // 20 free and 12 picked make C(20,12) = 125,970 rows: one stop at the full block of 65,536
        // and one at the end. The fixed 1 and 25 are the lowest and highest numbers, so one is
        // merged at the front of every row and the other at its end.
        QTest::newRow("22 in no order, 2 fixed, size 14")
            << scrambled << QList<int>{1, 25} << "14" << QList<qint64>{65536, 125970};
        // With nothing fixed the merge has no work, and C(22,6) = 74,613 rows still cross one
        // block border.
        QTest::newRow("22 in no order, none fixed, size 6")
            << scrambled << QList<int>{} << "6" << QList<qint64>{65536, 74613};
    }
    void partsOfTheCoresMatchTheWalk()
    {
        QFETCH(QList<int>, moves);
        QFETCH(QList<int>, fixed);
        QFETCH(QString, size);
        QFETCH(QList<qint64>, asked);
        FullCombinationTables t(fullCombMember(GameCode::Lotofacil));
        t.FormCreate();
        // One step per number turns the order round: the number moved last stands first in the
        // selection.
        for (int n : moves)
            t.moveToSelection({n});
        for (int n : fixed)
            t.toggleFixed(rowOf(t, n));
        const auto plan = t.plan(size);
        QCOMPARE(plan.outcome, FullCombinationTables::Plan::Outcome::Go);
        QList<qint64> calls;
        bool elsewhere = false;
        const QThread *self = QThread::currentThread();
        QVERIFY(t.generate(plan, [&](qint64 done) {
            // Repeated calls with the same count are folded into one, so the check is on the
            // distinct stops and their order, not on how often each is asked.
            if (calls.isEmpty() || calls.last() != done)
                calls << done;
            // The flag is gathered here and checked after the run, because QVERIFY returns without
            // a value and cannot stand in a lambda that returns bool.
            elsewhere = elsewhere || QThread::currentThread() != self;
            return true;
        }));
        QCOMPARE(calls, asked);
        QVERIFY(!elsewhere);

        // The expected rows are rebuilt from the selection itself. The free numbers must stay in
        // selection order, since the cursor's indexes are positions in this list.
        std::vector<int> freeNumbers;   // selection order
        for (int n : t.selectionNumbers())
            if (!fixed.contains(n))
                freeNumbers.push_back(n);
        // The merge below takes the fixed numbers from the smallest up and never goes back, so
        // they have to be sorted.
        QList<int> fixedUp = fixed;
        std::sort(fixedUp.begin(), fixedUp.end());
        qint64 r = 0;
        QByteArray want;
        for (CombinationCursor c(int(freeNumbers.size()), plan.pick); !c.atEnd(); c.next(), ++r) {
            want.clear();
            qsizetype nextFixed = 0;
            for (qint32 i : c.indexes()) {
                const int v = freeNumbers[size_t(i)];
                // In the first case the first ten free numbers are 10 21 19 08 12 24 02 16 05 14
                // and the fixed ones 4, 11 and 22. 4 goes before 10, 11 before 21 and 22 before
                // 24, which gives 04 10 11 21 19 08 12 22 24 02 16 05 14.
                for (; nextFixed < fixedUp.size() && fixedUp[nextFixed] < v; ++nextFixed)
                    want += char(fixedUp[nextFixed]);
                want += char(v);
            }
            // Fixed numbers larger than every picked free number have not been placed yet and
            // close the row.
            for (; nextFixed < fixedUp.size(); ++nextFixed)
                want += char(fixedUp[nextFixed]);
            if (std::memcmp(t.TableComb.row(r), want.constData(), size_t(want.size())) != 0)
                QFAIL(qPrintable(QStringLiteral("row %1: %2").arg(r).arg(QString::fromLatin1(t.TableComb.sequence(r)))));
        }
        QCOMPARE(t.TableComb.rowCount(), r);
        // Calling last() on an empty list is not allowed, so the list is checked first.
        QVERIFY(!asked.isEmpty());
        QCOMPARE(r, asked.last());
    }

    void expectedCountAndRefusals_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("fixedCount");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("text");
        using O = FullCombinationTables::Plan::Outcome;
        // 16 free numbers remain and 13 are picked: C(16,13) = 560.
        QTest::newRow("18 with 2 fixed, size 15") << 18 << 2 << "15" << int(O::Go) << "Combinações: 560";
        QTest::newRow("empty size") << 18 << 0 << "" << int(O::EmptySize) << "";
        QTest::newRow("abc") << 18 << 0 << "abc" << int(O::NotInteger) << "";
        // A decimal comma is no integer, whereas "-3" in the next case is one and is refused for
        // leaving nothing to pick.
        QTest::newRow("2,5") << 18 << 0 << "2,5" << int(O::NotInteger) << "";
        QTest::newRow("-3") << 18 << 0 << "-3" << int(O::NothingToDo) << "";
        // The two fixed numbers already fill a combination of two, so zero are left to pick.
        QTest::newRow("size = fixed") << 18 << 2 << "2" << int(O::NothingToDo) << "";
        QTest::newRow("999") << 18 << 0 << "999" << int(O::TooFewFree) << "";
        QTest::newRow("nothing selected") << 0 << 0 << "15" << int(O::TooFewFree) << "";
        // One number is still wanted after the three fixed ones, but no free number is left to
        // supply it.
        QTest::newRow("every selected fixed") << 3 << 3 << "4" << int(O::TooFewFree) << "";
    }
    void expectedCountAndRefusals()
    {
        QFETCH(int, selected);
        QFETCH(int, fixedCount);
        QFETCH(QString, size);
        QFETCH(int, outcome);
        QFETCH(QString, text);
        FullCombinationTables t(fullCombMember(GameCode::Lotofacil));
        t.FormCreate();
        t.moveToSelection(range(1, selected));
        // The first rows are fixed whatever numbers they hold, because the count depends on how
        // many are fixed and not on which.
        for (int i = 0; i < fixedCount; ++i)
            t.toggleFixed(i);
        const auto plan = t.plan(size);
        QCOMPARE(int(plan.outcome), outcome);
        QCOMPARE(plan.expectedText, text);
        if (plan.outcome == FullCombinationTables::Plan::Outcome::Go) {
            QVERIFY(t.generate(plan));
            // The count is written out because a single data row reaches this branch; another row
            // with outcome Go would need its own count in the data.
            QCOMPARE(t.TableComb.rowCount(), 560);
        } else {
            // A refused plan may still be handed to generate, which must return false and leave
            // the table empty.
            QVERIFY(!t.generate(plan));
            QVERIFY(t.TableComb.isEmpty());
        }
    }

    void tooManyCombinationsChangeNothing()
    {
        FullCombinationTables t(fullCombMember(GameCode::MegaSena));
        t.FormCreate();
        // A small run first, C(20,6) = 38,760 rows, gives the table and the file something that
        // the refusal could damage.
        t.moveToSelection(range(1, 20));
        QVERIFY(t.generate(t.plan(QStringLiteral("6"))));
        const QByteArray before = m_folder->readFile(QStringLiteral("Combina.cds"));
        t.moveToSelection(range(21, 60));
        const auto plan = t.plan(QStringLiteral("7"));
        QCOMPARE(plan.outcome, FullCombinationTables::Plan::Outcome::TooMany);
        // All 60 numbers are selected by now, and C(60,7) = 386,206,920 is far above the limit for
        // size 7.
        QCOMPARE(plan.tooManyText, QStringLiteral("Quantidade de combinações muito grande: 386.206.920. O limite para 7 "
                                                  "dezenas por combinação é de 10.000.000 combinações."));
        QVERIFY(!t.generate(plan));
        QCOMPARE(t.TableComb.rowCount(), 38760);
        QCOMPARE(m_folder->readFile(QStringLiteral("Combina.cds")), before);
        // Beyond 64 bits the count is the double's.
        FullCombinationTables q(fullCombMember(GameCode::Quina));
        // C(80,40) is about 1.1e23, while 64 bits end near 1.8e19. Doubles of this size lie
        // 16,777,216 apart, so the last digits expected below are the double's and not those of
        // the exact count.
        q.FormCreate();
        q.moveToSelection(range(1, 80));
        QVERIFY(q.plan(QStringLiteral("40")).tooManyText.startsWith(
            QStringLiteral("Quantidade de combinações muito grande: 107.507.208.733.336.184.815.616. O limite para 40 dezenas")));
    }

    void stoppedRunKeepsThePreviousFile()
    {
        FullCombinationTables t(fullCombMember(GameCode::Lotofacil));
        t.FormCreate();
        // C(17,15) = 136 rows make the earlier result; adding 18 to 25 then plans 3,268,760,
        // enough for the run to reach a stop before its end.
        t.moveToSelection(range(1, 17));
        QVERIFY(t.generate(t.plan(QStringLiteral("15"))));
        const QByteArray before = m_folder->readFile(QStringLiteral("Combina.cds"));
        t.moveToSelection(range(18, 25));
        qint64 asked = 0;
        // Returning false at the first stop ends the run. The variable keeps the latest count it
        // was asked with, so 65,536 also shows that no later stop followed.
        QVERIFY(!t.generate(t.plan(QStringLiteral("15")), [&asked](qint64 done) {
            asked = done;
            return false;
        }));
        QCOMPARE(asked, 65536);
        // Table and file must both still hold the earlier run: an aborted generation may replace
        // neither of them.
        QCOMPARE(t.TableComb.rowCount(), 136);
        QCOMPARE(m_folder->readFile(QStringLiteral("Combina.cds")), before);
    }

    void keepNothing_data()
    {
        // Five numbers taken three at a time give 10 rows, so the counts that cut the list are 1
        // to 9. Keeping 10 or more has nothing to delete and is refused like text, zero and
        // negatives.
        QTest::addColumn<QString>("text");
        QTest::newRow("abc") << "abc";
        QTest::newRow("0") << "0";
        QTest::newRow("negative") << "-4";
        QTest::newRow("at the rows") << "10";
        QTest::newRow("above the rows") << "11";
    }
    void keepNothing()
    {
        QFETCH(QString, text);
        FullCombinationTables t(fullCombMember(GameCode::Quina));
        t.FormCreate();
        QVERIFY(!t.keepN(QStringLiteral("3")));   // no rows at all
        t.moveToSelection(range(1, 5));
        QVERIFY(t.generate(t.plan(QStringLiteral("3"))));
        const QStringList before = sequences(t.TableComb);
        // The refusal has to leave the rows and their order as they were, not just their number.
        QVERIFY(!t.keepN(text));
        QCOMPARE(sequences(t.TableComb), before);
    }

    // The survivors are those of the literal walk: R - N times a row at a random
    // position among those left is deleted.
    void keepNMatchesTheLiteralWalk()
    {
        FullCombinationTables t(fullCombMember(GameCode::MegaSena));
        t.FormCreate();
        // Nine numbers taken six at a time give 84 rows. The counts to keep run from 1 to 77 in
        // steps of 4, so every run deletes at least seven rows and none meets a refusal.
        t.moveToSelection(range(1, 9));
        const auto plan = t.plan(QStringLiteral("6"));
        for (int run = 0; run < 20; ++run) {
            // Generated afresh in each run, because keepN has cut the rows of the run before.
            QVERIFY(t.generate(plan));
            const QStringList all = sequences(t.TableComb);
            const int keep = 1 + run * 4;
            // The tick differs from run to run but stands still within one. That lets the reseed
            // below start the same random sequence keepN used, while the runs still try different
            // sequences.
            const quint64 tick = 1000003ull * quint64(run + 1);
            Random::setClock([tick] { return tick; });
            QVERIFY(t.keepN(QString::number(keep)));

            Random::reseed();
            QStringList literal = all;
            // The bound comes from the untouched list, since the other one shrinks with each
            // removal. The position is drawn from the rows still left, so the range falls by one
            // each time; any other order or range of draws would part from keepN's result.
            for (int d = 0; d < all.size() - keep; ++d)
                literal.removeAt(Random::below(int(literal.size())));
            QCOMPARE(sequences(t.TableComb), literal);
            QCOMPARE(t.lineCount(), keep);
        }
        // One row left: renumbered 1, in the file too.
        t.generate(plan);
        QVERIFY(t.keepN(QStringLiteral("1")));
        CombinationStore read;
        // Reads the file back separately, to show that the cut list was saved and not just
        // shortened in memory.
        QVERIFY(read.readFile(FullCombinationTables::combinaFile(), FullCombinationTables::largestCombinaFile()));
        QCOMPARE(read.rowCount(), 1);
        QCOMPARE(read.sequence(0), t.TableComb.sequence(0));
    }

    void combinaFileRoundTripAndDamage()
    {
        {
            FullCombinationTables t(fullCombMember(GameCode::DuplaSena));
            t.FormCreate();
            t.moveToSelection(range(1, 8));
            // The selection is 8 down to 1, so row 0 is the number 8. Seven numbers stay free and
            // five are picked, C(7,5) = 21 rows.
            t.toggleFixed(0);
            QVERIFY(t.generate(t.plan(QStringLiteral("6"))));
        }
        const QByteArray file = m_folder->readFile(QStringLiteral("Combina.cds"));
        QVERIFY(file.startsWith("PVXTABLE"));
        QCOMPARE(file.size(), CombinationStore::fileBytes(21, 6));   // the size the read is bounded by
        {
            // Read back at set-up: the grid's rows, an empty list.
            FullCombinationTables t(fullCombMember(GameCode::DuplaSena));
            t.FormCreate();
            QCOMPARE(t.TableComb.rowCount(), 21);
            // The first five free numbers are 7 to 3, and the fixed 8, larger than all of them,
            // comes last.
            QCOMPARE(t.TableComb.sequence(0), QByteArray(" 07 06 05 04 03 08 "));
            QVERIFY(!t.listFilled());
            QCOMPARE(t.lineCount(), 0);
        }
        // The file is one the in-memory tables read too.
        MemoryTable table;
        table.loadFromFile(FullCombinationTables::combinaFile());
        QCOMPARE(table.recordCount(), 21);
        // The stored numbering counts from 1, so the record at index 20 carries 21.
        QCOMPARE(table.rowAt(20).integer(QStringLiteral("Combinacao")), 21);
        QCOMPARE(table.rowAt(0).string(QStringLiteral("Sequencia")), QStringLiteral(" 07 06 05 04 03 08 "));

        QByteArray damaged = file;
        // Flips a single bit in the middle, so the length stays right and a check of the size
        // alone would not notice it.
        damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x20);
        // Three kinds of damage: a changed byte, a missing tail, and content that was never a
        // table. Each must leave an empty table at set-up.
        for (const QByteArray &bad : {damaged, file.left(file.size() - 9), QByteArray("isto não é uma tabela")}) {
            m_folder->writeFile(QStringLiteral("Combina.cds"), bad);
            FullCombinationTables t(fullCombMember(GameCode::DuplaSena));
            t.FormCreate();
            QVERIFY(t.TableComb.isEmpty());
        }
        // A whole file that cannot be read whole (the disk fails halfway) is refused too.
        m_folder->writeFile(QStringLiteral("Combina.cds"), file);
        {
            // The file on disk is intact this time, so an empty table can come only from the read
            // that fails after half of its bytes.
            const PlayerFile::ReadFault fault(EIO, file.size() / 2);
            FullCombinationTables t(fullCombMember(GameCode::DuplaSena));
            t.FormCreate();
            QVERIFY(t.TableComb.isEmpty());
        }
    }

    // "Combina.cds" is read whole when the window is made: a damaged file that claims more
    // than any generation writes (a sparse file of zeros) is refused before it is read,
    // instead of taking its size in memory with the window waiting.
    void aCombinaFileLargerThanAnyGenerationIsRefusedUnread()
    {
        const qint64 largest = FullCombinationTables::largestCombinaFile();
        // The file of the most rows any size of any member may give is read, and a list of
        // at most 400 MiB keeps its file within about as much again.
        for (const GameCode game : {GameCode::Lotofacil, GameCode::Quina, GameCode::MegaSena, GameCode::DuplaSena}) {
            FullCombinationTables t(fullCombMember(game));
            t.FormCreate();
            t.moveToSelection(range(1, fullCombMember(game).highest));
            for (int k = 1; k <= fullCombMember(game).highest; ++k) {
                // The plan is used for its row limit and its outcome is not looked at: many of
                // these sizes are refused, yet the limit still tells how large a file of that size
                // could get.
                const FullCombinationTables::Plan plan = t.plan(QString::number(k));
                QVERIFY2(CombinationStore::fileBytes(plan.limit, k) <= largest, qPrintable(QString::number(k)));
            }
        }
        QVERIFY(largest < qint64(600) << 20);
        QFile lie(FullCombinationTables::combinaFile());
        // One byte over the bound is the smallest file that must be refused. resize sets the
        // length without any data being written here.
        QVERIFY(lie.open(QIODevice::WriteOnly) && lie.resize(largest + 1));
        lie.close();
        // On Linux, writing 5 to this file sets the process's peak memory back to its present use.
        // Without that, the peak of an earlier test could hide a large read here.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
            QSKIP("the peak of this process's memory cannot be started again here");
        // QFile buffers its writes, so closing is what makes sure the reset has reached the system
        // before the peak is read.
        clear.close();
        const qint64 before = peakKiB();
        FullCombinationTables t(fullCombMember(GameCode::Lotofacil));
        t.FormCreate();
        QVERIFY(t.TableComb.isEmpty());
        // The peak is counted in KiB, so the growth allowed is 64 MiB.
        QVERIFY2(peakKiB() - before < 64 * 1024, qPrintable(QString::number(peakKiB() - before)));
    }

    void filesLiveInTheProgramFolder()
    {
        {
            FullCombinationTables t(fullCombMember(GameCode::Quina));
            t.FormCreate();
            t.moveToSelection({7, 9});
            // With 7 fixed and size 2, one number is picked from the single free 9: one row,
            // enough for the bets to be written.
            t.toggleFixed(rowOf(t, 7));
            QVERIFY(t.generate(t.plan(QStringLiteral("2"))));
            // Closing the form empties the selection into the pool, which counts all 80 numbers
            // again, but "Dezenas.cds" is not there yet. The block ends so that the tables are
            // destroyed before the files are read.
            t.FormClose();
            QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("Dezenas.cds"))));
            QVERIFY(t.selectionNumbers().isEmpty());
            QCOMPARE(t.poolNumbers().size(), 80);
            QCOMPARE(t.TableDez.fieldCount(), 1);   // Quina's pool keeps Dezena alone
        }
        // Written when the tables go: the full pool, the fixed numbers, the bets.
        MemoryTable pool, fixed;
        pool.loadFromFile(m_folder->file(QStringLiteral("Dezenas.cds")));
        QCOMPARE(pool.recordCount(), 80);
        fixed.loadFromFile(m_folder->file(QStringLiteral("Fixas.cds")));
        QCOMPARE(fixed.recordCount(), 1);
        // The 7 is still recorded as fixed although closing the form had emptied the selection.
        QCOMPARE(fixed.rowAt(0).integer(0), 7);
        QVERIFY(QFile::exists(m_folder->file(QStringLiteral("Combina.cds"))));
    }
};

// Runs with a core application, so no display is needed. The moc file is included after the class
// because Q_OBJECT is used in a source file and the generated code needs the full definition.
QTEST_GUILESS_MAIN(FullCombTablesTest)
#include "tst_fullcomb_tables.moc"
