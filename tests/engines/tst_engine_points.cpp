// Hits and prizes of the simple check: the points and prize tables, accumulation,
// Lotomania's 0-hit tier, Quina's unused pts6, typed draws, numbers a bet holds twice,
// Dupla Sena's second-draw prizes, totals above four digits, resets and filters, and a
// list long enough to be worked in pieces.
#include "EngineFixture.h"
#include "GuardedApplication.h"
#include "ScriptedDialogs.h"
#include <QSet>
#include <QTest>

// Scores lists of bets against a drawn set of numbers and compares the resulting tables with
// expected cells. Each test takes an engine from one shared fixture, loads its bets, then supplies
// the draw either from a stored contest (LoadContest followed by CountPoints) or as typed text
// (CheckWithText). The outcome is read from cdsAposta (points beside the numbers), cdsPontos (an
// "x" under the hit count) and cdsPremiacao (winners and money per tier). Bets have to be loaded
// first, since counting without them throws. Both bet tables end in a "TOTAL" row, so bet n sits
// at row n - 1 and the totals at row BetCount.
class EnginePointsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EngineFixture> m_fixture;

    // Walks the rows by recordCount, so it sees what the table shows at that moment: with a filter
    // on, hidden rows are left out. On the bet tables the last entry belongs to the totals row,
    // which is why the expected points lists end in "".
    static QStringList column(const MemoryTable &t, const QString &field)
    {
        QStringList out;
        const int f = t.field(field);
        for (int r = 0; r < t.recordCount(); ++r)
            out << t.rowAt(r).string(f);
        return out;
    }
    // Gives the cell as a double, which QCOMPARE matches with a relative tolerance, so products
    // such as 12345 * 2000.5 need not agree to the last bit.
    static double amount(const MemoryTable &prizes, int row, const char *field)
    {
        return prizes.rowAt(row).real(QLatin1String(field));
    }

private Q_SLOTS:
    void initTestCase()
    {
        ScriptedDialogs::installNew();
        // Built once for the whole run; the tests share its stored contests, and each one loads
        // the bets it needs.
        m_fixture = std::make_unique<EngineFixture>();
    }
    // Releases the fixture after the last test, while the application object in main still exists.
    void cleanupTestCase() { m_fixture.reset(); }

    void megaSenaExample()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        e->LoadBets(lines({"01 02 03 04 05 06", "01 02 03 10 11 12"}));
        QVERIFY(e->LoadContest(5));   // 01 02 03 04 05 07
        e->CountPoints(false);
        // The first bet holds 01 to 05 of the draw but 06 instead of 07, so 5 hits; the second
        // shares 01 02 03, so 3. The totals row has no points of its own.
        QCOMPARE(column(e->cdsAposta, QStringLiteral("pontos")), (QStringList{"5", "3", ""}));
        // After the label and the blank points cell come the hits per position: both bets hit in
        // the first three places (2 each), only the first bet in the fourth and fifth (1 each),
        // and neither in the sixth (0).
        QCOMPARE(rowTexts(e->cdsAposta, 2), (QStringList{"TOTAL", "", "2", "2", "2", "1", "1", "0"}));
        // The check leaves the cursor on the totals row, which is record 3 after two bets.
        QCOMPARE(e->cdsAposta.recNo(), 3);
        // Column 0 is the bet number and the hit counts start at column 1 with zero hits, so 5
        // hits put the "x" at index 6 and 3 hits at index 4.
        QCOMPARE(rowTexts(e->cdsPontos, 0), (QStringList{"1", "", "", "", "", "", "x", ""}));
        QCOMPARE(rowTexts(e->cdsPontos, 1), (QStringList{"2", "", "", "", "x", "", "", ""}));
        QCOMPARE(rowTexts(e->cdsPontos, 2), (QStringList{"TOTAL", "0", "0", "0", "1", "0", "1", "0"}));
        QCOMPARE(e->cdsPontos.recordCount(), 3);
        const MemoryTable &p = e->cdsPremiacao;
        // The tiers run from six hits down to four, followed by the totals row. The bet with 3
        // hits falls below the lowest tier and is counted nowhere here.
        QCOMPARE(column(p, QStringLiteral("quant")), (QStringList{"0", "1", "0", "0"}));
        QCOMPARE(amount(p, 1, "rateio"), 500.25);
        // The gain is the tier's prize times its winners, 1 * 500.25. The six-hit tier shows its
        // prize of 2000.5 without a winner, so it adds nothing to the total of 500.25.
        QCOMPARE(amount(p, 1, "ganho"), 500.25);
        QCOMPARE(amount(p, 0, "rateio"), 2000.5);
        QCOMPARE(amount(p, 3, "ganho"), 500.25);
        // The display text uses a decimal comma, while the stored value stays a number.
        QCOMPARE(p.rowAt(1).displayText(p.field(QStringLiteral("ganho"))), QStringLiteral("500,25"));
        // A second check replaces the tables, it does not add rows.
        e->CountPoints(false);
        QCOMPARE(e->cdsAposta.recordCount(), 3);
        QCOMPARE(e->cdsPontos.recordCount(), 3);
    }

    void accumulation()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        // These bets score 5 and 4 hits, so two tiers have a winner, but the lower one adds no
        // money.
        e->LoadBets(lines({"01 02 03 04 05 06", "01 02 03 04 10 11"}));
        e->LoadContest(5);
        e->CountPoints(true);
        // Repeating the same check with true adds the gains to acumul again, giving 2 * 500.25 =
        // 1000.5, while ganho still holds the 500.25 of the latest check.
        e->CountPoints(true);
        const MemoryTable &p = e->cdsPremiacao;
        const double quina = 500.25, total = 500.25;   // QUADRA pays 0 (NULL value)
        QCOMPARE(amount(p, 1, "acumul"), 2 * quina);
        QCOMPARE(amount(p, 3, "acumul"), 2 * total);
        QCOMPARE(amount(p, 3, "ganho"), total);
        QCOMPARE(p.rowAt(3).string(QStringLiteral("quant")), QStringLiteral("0"));   // totals row: quant unwritten
        // With false the gains are worked out afresh but acumul keeps its earlier sum instead of
        // being added to or cleared.
        e->CountPoints(false);
        QCOMPARE(amount(p, 1, "acumul"), 2 * quina);
        QCOMPARE(amount(p, 3, "acumul"), 2 * total);
        QCOMPARE(amount(p, 1, "ganho"), quina);
        // ZeroAccum touches acumul only.
        e->ZeroAccum(e->cdsPremiacao);
        for (int r = 0; r < p.recordCount(); ++r)
            QCOMPARE(amount(p, r, "acumul"), 0.0);
        QCOMPARE(amount(p, 1, "ganho"), quina);
        QCOMPARE(amount(p, 1, "rateio"), quina);
        QCOMPARE(p.rowAt(1).string(QStringLiteral("quant")), QStringLiteral("1"));
        // Accumulation starts from zero again after the reset, so one check brings the total to
        // 500.25 and not to three times that.
        e->CountPoints(true);
        QCOMPARE(amount(p, 3, "acumul"), total);
        MemoryTable foreign;
        // ZeroAccum refuses a table that is not one of the engine's own, here a blank one, by
        // throwing.
        QVERIFY_THROWS_EXCEPTION(CheckEngineError, e->ZeroAccum(foreign));
    }

    void lotomaniaPaysNoHits()
    {
        auto e = m_fixture->engine(GameCode::Lotomania);
        e->LoadBets(lines({"01 02 03 04 05", "00 81 82"}));
        QVERIFY(e->LoadContest(3));   // 00 81 .. 99
        e->CountPoints(false);
        // None of the first bet's numbers is drawn, while 00, 81 and 82 all are, so "00" counts as
        // a number like the others.
        QCOMPARE(column(e->cdsAposta, QStringLiteral("pontos")), (QStringList{"0", "3", ""}));
        // Index 1 is the zero-hit column, so a bet without hits still gets its mark.
        QCOMPARE(rowTexts(e->cdsPontos, 0).at(1), QStringLiteral("x"));
        QCOMPARE(rowTexts(e->cdsPontos, 2).mid(0, 5), (QStringList{"TOTAL", "1", "0", "0", "1"}));
        const MemoryTable &p = e->cdsPremiacao;
        // Row 6 is the tier for zero hits and comes last before the totals in row 7. The
        // losing-looking first bet is the one winner, so both rows show 70000.
        QCOMPARE(p.rowAt(6).string(0), QStringLiteral("0"));
        QCOMPARE(p.rowAt(6).string(QStringLiteral("quant")), QStringLiteral("1"));
        QCOMPARE(amount(p, 6, "ganho"), 70000.0);
        QCOMPARE(amount(p, 7, "ganho"), 70000.0);
    }

    void quinaNeverFillsPts6()
    {
        auto e = m_fixture->engine(GameCode::Quina);
        e->LoadBets(lines({"01 02 03 04 05 06", "01 02 03 40 50"}));
        QVERIFY(e->LoadContest(2));
        e->CountPoints(false);
        // The bets may hold more numbers than are drawn: six numbers against five balls still give
        // at most 5 hits.
        QCOMPARE(column(e->cdsAposta, QStringLiteral("pontos")), (QStringList{"5", "3", ""}));
        // cdsPontos has a pts6 column for this game too, but it stays blank even in the totals
        // row, where an unused hit count would otherwise read "0".
        QCOMPARE(column(e->cdsPontos, QStringLiteral("pts6")), (QStringList{"", "", ""}));
        QCOMPARE(rowTexts(e->cdsPontos, 2), (QStringList{"TOTAL", "0", "0", "0", "1", "0", "1", ""}));
        QCOMPARE(column(e->cdsPremiacao, QStringLiteral("quant")), (QStringList{"1", "0", "1", "0", "0"}));
        // Rows 0 and 2 have one winner each, and their two gains, 0.0 and 90.0, make up the totals
        // row.
        QCOMPARE(amount(e->cdsPremiacao, 4, "ganho"), 0.0 + 90.0);
    }

    void typedDraws_data()
    {
        QTest::addColumn<QString>("draw");
        QTest::addColumn<QStringList>("drawn");
        QTest::addColumn<QStringList>("points");
        QTest::newRow("in order") << "01 02 05 10 33 40" << QStringList{"01", "02", "05", "10", "33", "40"}
                                  << QStringList{"6", "1", ""};
        // The drawn numbers come back sorted, so the typed order does not matter to DrawnNumbers
        // or to the points.
        QTest::newRow("out of order") << "40 01 33 02 10 05" << QStringList{"01", "02", "05", "10", "33", "40"}
                                      << QStringList{"6", "1", ""};
        // Both copies of 05 stay in the drawn list, yet each bet gains one hit from them: 05 and
        // 01 give the first bet 2, and 05 alone gives the second 1.
        QTest::newRow("repeats kept") << "05 05 01" << QStringList{"01", "05", "05"} << QStringList{"2", "1", ""};
        QTest::newRow("shorter than six") << "33 40" << QStringList{"33", "40"} << QStringList{"2", "0", ""};
        // The pieces are sorted as text, not as numbers: "0" comes before "?", which comes before
        // "a". Pieces that are no numbers stay in the list and match nothing.
        QTest::newRow("not numbers") << "ab 01 ??" << QStringList{"01", "??", "ab"} << QStringList{"1", "0", ""};
        // The cut to six comes before the sort. The seventh piece, 05, is dropped although it
        // would sort into the middle, so the second bet, which holds 05, gets 0.
        QTest::newRow("only the first six pieces") << "01 02 03 04 06 07 05" << QStringList{"01", "02", "03", "04", "06", "07"}
                                                   << QStringList{"2", "0", ""};
    }
    void typedDraws()
    {
        QFETCH(QString, draw);
        QFETCH(QStringList, drawn);
        QFETCH(QStringList, points);
        auto e = m_fixture->engine(GameCode::DuplaSena);
        // The first bet is deliberately out of order, and the second shares just 05 with it, so
        // one list serves all the data rows.
        e->LoadBets(lines({"40 01 33 02 10 05", "05 50 49 48 47 46"}));
        e->CheckWithText(draw, false);
        QCOMPARE(e->DrawnNumbers(), drawn);
        QCOMPARE(column(e->cdsAposta, QStringLiteral("pontos")), points);
    }

    void aNumberHeldTwiceHitsOnce()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        e->LoadBets(lines({"05 05 01 02 03 04", "01 01 02 03 04 05 07"}));
        e->CheckWithText(QStringLiteral("01 02 03 04 05 07"), false);
        // The first bet has six entries but five different drawn numbers (01 to 05), hence 5. The
        // second has seven entries and six different ones, hence 6, the full prize count.
        QCOMPARE(column(e->cdsAposta, QStringLiteral("pontos")), (QStringList{"5", "6", ""}));
        // The repeat's position does not count as a hit either.
        QCOMPARE(rowTexts(e->cdsAposta, 2), (QStringList{"TOTAL", "", "2", "0", "2", "2", "2", "2", "1"}));
        // Index 7 is the column for six hits, reached by the second bet alone.
        QCOMPARE(rowTexts(e->cdsPontos, 2).at(7), QStringLiteral("1"));
    }

    void duplaSenaSecondDrawPaysItsOwnValues()
    {
        auto e = m_fixture->engine(GameCode::DuplaSena);
        e->LoadBets(lines({"07 08 09 21 01 02", "01 02 05 10 33 40"}));
        // The draw is chosen before the contest is loaded, here and again below, so that the
        // numbers and the prize values are those of the chosen draw.
        e->SelectDraw(2);
        QVERIFY(e->LoadContest(2));
        e->CountPoints(false);
        // The second draw is 07 08 09 21 22 23: the first bet has four of them and the other none.
        QCOMPARE(column(e->cdsAposta, QStringLiteral("pontos")), (QStringList{"4", "0", ""}));
        // Row 2 is the four-hit tier. The same contest pays 4.5 there for the second draw and 6.0
        // for the first, and 4000 against 5000 in the top tier.
        QCOMPARE(amount(e->cdsPremiacao, 2, "rateio"), 4.5);
        QCOMPARE(amount(e->cdsPremiacao, 0, "rateio"), 4000.0);
        QCOMPARE(amount(e->cdsPremiacao, 4, "ganho"), 4.5);
        e->SelectDraw(1);
        QVERIFY(e->LoadContest(2));
        e->CountPoints(false);
        // Against the first draw the results turn round: 01 and 02 give the first bet 2 hits, and
        // the second bet matches all six.
        QCOMPARE(column(e->cdsAposta, QStringLiteral("pontos")), (QStringList{"2", "6", ""}));
        QCOMPARE(amount(e->cdsPremiacao, 0, "ganho"), 5000.0);
        QCOMPARE(amount(e->cdsPremiacao, 2, "rateio"), 6.0);
    }

    void countsAboveFourDigitsAreWhole()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        // 12345 winners need five digits in the count cells; a narrower text field would cut the
        // number short.
        QStringList many(12345, QStringLiteral("01 02 03 04 05 06"));
        many << QStringLiteral("10 20 30 40 50 60");
        e->LoadBets(many);
        e->CheckWithText(QStringLiteral("01 02 03 04 05 06"), false);
        QCOMPARE(e->cdsPremiacao.rowAt(0).string(QStringLiteral("quant")), QStringLiteral("12345"));
        // With 12346 bets the totals sit at row 12346. The one bet without hits is counted under
        // zero and the other 12345 under six.
        QCOMPARE(rowTexts(e->cdsPontos, 12346), (QStringList{"TOTAL", "1", "0", "0", "0", "0", "0", "12345"}));
        QVERIFY(!rowTexts(e->cdsPontos, 12345).isEmpty());
        QCOMPARE(rowTexts(e->cdsPontos, 12345).at(0), QStringLiteral("12346"));
        QCOMPARE(rowTexts(e->cdsAposta, 12346).at(2), QStringLiteral("12345"));
        // The draw was typed and this test loads no contest, yet the top tier is expected to pay
        // 2000.5 per winner, about 24.7 million in all.
        QCOMPARE(amount(e->cdsPremiacao, 3, "ganho"), 12345 * 2000.5);
    }

    void everyBetCountsWhateverTheFilter()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        e->LoadBets(lines({"01 02 03", "10 11 12", "01 10 20"}));
        e->CheckWithText(QStringLiteral("01 02 03 10 11 12"), false);
        MemoryTable &t = e->cdsAposta;
        // Lets through the totals row and bets with 3 points. After the first draw that is bets 1
        // and 2 plus the totals, so 3 rows.
        t.setFilter([](const Row &r) { return r.string(0) == QStringLiteral("TOTAL") || r.integer(1) == 3; });
        t.setFiltered(true);
        QCOMPARE(t.recordCount(), 3);
        // The points change while the filter is on. Bets hidden by it have to be counted too, and
        // the filter has to stay on and apply to the new points.
        e->CheckWithText(QStringLiteral("01 20 30 40 50 60"), false);
        QVERIFY(t.isFiltered());
        QCOMPARE(t.recordCount(), 1);   // only TOTAL passes now
        // The new points are 1, 0 and 2, one bet for each of those counts; bet 3 takes part
        // although the filter was hiding it.
        QCOMPARE(rowTexts(e->cdsPontos, 3), (QStringList{"TOTAL", "1", "1", "1", "0", "0", "0", "0"}));
        // The bets hold three numbers, so the totals row ends after three positions: 01 leads bets
        // 1 and 3 (2), nothing hits in the second place (0), and 20 closes bet 3 (1).
        QCOMPARE(rowTexts(t, 0), (QStringList{"TOTAL", "", "2", "0", "1"}));
        t.setFiltered(false);
        QCOMPARE(column(t, QStringLiteral("pontos")), (QStringList{"1", "0", "2", ""}));
    }

    // The totals row is no bet: a count there that reads as a drawn number is no hit.
    void columnHitsLeaveTheTotalsRowOut()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        // Ten equal bets starting with 10 make the first position's total the text "10", the very
        // number asked for below.
        e->LoadBets(QStringList(10, QStringLiteral("10 20 30 40 50 60")));
        // A field written through the table: the rows are read one by one.
        e->cdsAposta.setRecNo(1);
        e->cdsAposta.edit();
        // Writes the value the cell already holds. The edit and post are what matter: they switch
        // the engine to reading the table's rows, where the totals row could be mistaken for a
        // bet.
        e->cdsAposta.setString(0, QStringLiteral("1"));
        e->cdsAposta.post();
        e->CheckWithText(QStringLiteral("10 11 12 13 14 15"), false);
        QCOMPARE(rowTexts(e->cdsAposta, 10).mid(0, 3), (QStringList{"TOTAL", "", "10"}));
        // Counting the totals row as well would give 11 in the first place.
        QCOMPARE(e->ColumnHits({QStringLiteral("10")}), (std::vector<int>{10, 0, 0, 0, 0, 0}));
    }

    // A list long enough to be loaded and counted in pieces on several threads gives
    // what a plain count of every line gives: numbers, points, totals, histogram, and a
    // bad line far down is the one named.
    void aLongListCountsAsLineByLine()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        QStringList bets;
        // A fixed seed gives the same bets on each run, so a failure can be repeated.
        quint32 seed = 7;
        auto next = [&seed](int top) {
            seed = seed * 1103515245u + 12345u;
            // The low bits of such a generator repeat after short cycles, so they are shifted out
            // before the remainder is taken.
            return int((seed >> 8) % quint32(top));
        };
        for (int i = 0; i < 150000; ++i) {
            QStringList numbers;
            const int size = 6 + next(4);   // 6 .. 9 numbers, now and then one held twice
            for (int k = 0; k < size; ++k)
                numbers << QStringLiteral("%1").arg(1 + next(60), 2, 10, QLatin1Char('0'));
            bets << numbers.join(QLatin1Char(' '));
        }
        QStringList bad = bets;
        bad[140001] = QStringLiteral("01 2 x3");
        QVERIFY_THROWS_EXCEPTION(CheckEngineError, e->LoadBets(bad));
        try {
            // Loaded a second time to get at the exception's text, which the macro above does not
            // hand out.
            e->LoadBets(bad);
        } catch (const CheckEngineError &err) {
            QVERIFY2(err.message().startsWith(QStringLiteral("A linha 140002 ")), qPrintable(err.message()));
        }
        e->LoadBets(bets);
        QCOMPARE(e->BetCount(), 150000);
        // The width is that of the longest bet, 9 numbers; shorter bets leave their last positions
        // blank.
        QCOMPARE(e->BetNumberCount(), 9);
        QVERIFY(e->LoadContest(5));   // 01 02 03 04 05 07
        const QSet<QString> drawn{"01", "02", "03", "04", "05", "07"};
        e->CountPoints(false);
        // Seven slots for 0 to 6 hits and nine for the positions, matching the widest bet.
        std::vector<int> histogram(7, 0), perPosition(9, 0);
        for (int i = 0; i < bets.size(); i += 1) {
            const QStringList numbers = bets.at(i).split(QLatin1Char(' '));
            // Numbers already hit in this bet: a repeat adds neither to the points nor to its
            // position's total.
            QSet<QString> seen;
            for (int f = 0; f < numbers.size(); ++f)
                if (drawn.contains(numbers.at(f)) && !seen.contains(numbers.at(f))) {
                    seen << numbers.at(f);
                    ++perPosition[size_t(f)];
                }
            ++histogram[size_t(seen.size())];
            // All bets go into the sums, but the table rows are compared for one bet in 997 and
            // for the last, which keeps the run short.
            if (i % 997 == 0 || i == bets.size() - 1) {
                const QStringList row = rowTexts(e->cdsAposta, i);
                QCOMPARE(row.at(0), QString::number(i + 1));
                QCOMPARE(row.at(1), QString::number(seen.size()));
                QCOMPARE(row.mid(2, numbers.size()), numbers);
                // The "x" sits one column after the hit count because column 0 holds the bet
                // number.
                QCOMPARE(rowTexts(e->cdsPontos, i).indexOf(QStringLiteral("x")), 1 + int(seen.size()));
            }
        }
        QStringList totals{"TOTAL", ""}, pointTotals{"TOTAL"};
        for (int n : perPosition)
            totals << QString::number(n);
        for (int n : histogram)
            pointTotals << QString::number(n);
        QCOMPARE(rowTexts(e->cdsAposta, 150000), totals);
        QCOMPARE(rowTexts(e->cdsPontos, 150000), pointTotals);
        QCOMPARE(e->cdsPontos.recordCount(), 150001);
        QCOMPARE(e->cdsAposta.recNo(), 150001);
    }

    // A list whose lines hold their numbers in order is read from the bets' masks; once
    // a field is written through the table the rows are worked one by one. Both ways
    // give the same rows, totals, points grid, column hits and marked rows.
    void inOrderListsCountAsTheTableDoes()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        QStringList bets;
        quint32 seed = 11;
        auto next = [&seed](int top) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 8) % quint32(top));
        };
        for (int i = 0; i < 120000; ++i) {
            QSet<int> picked;
            const int size = 6 + next(4);
            // The set drops repeats, so the loop runs until the bet has its full size of different
            // numbers. Sorting them afterwards gives the ordered lines this test is about.
            while (picked.size() < size)
                picked << 1 + next(60);
            QList<int> numbers(picked.begin(), picked.end());
            std::sort(numbers.begin(), numbers.end());
            QStringList texts;
            for (int n : numbers)
                texts << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            bets << texts.join(QLatin1Char(' '));
        }
        const QStringList wanted{"01", "07", "59", "60"};
        // Collects what the engine reports in one list, so that two runs can be compared in a
        // single step. It reads the state left by the last CountPoints.
        auto snapshot = [&] {
            QList<QStringList> rows;
            // Every 499th bet, the last one and the "TOTAL" rows.
            QList<int> sampled;
            for (int i = 0; i < bets.size(); i += 499)
                sampled << i;
            sampled << int(bets.size()) - 1 << int(bets.size());
            for (int i : sampled)
                rows << rowTexts(e->cdsAposta, i) << rowTexts(e->cdsPontos, i);
            QStringList hits;
            for (int n : e->ColumnHits(wanted))
                hits << QString::number(n);
            rows << hits;
            // Emptied first, so that rows marked for an earlier snapshot do not show up in this
            // one.
            e->cdsMarcadas.emptyTable();
            e->MarkBets({1, 777, 120000});
            for (int r = 0; r < e->cdsMarcadas.recordCount(); ++r)
                rows << rowTexts(e->cdsMarcadas, r);
            QStringList points;
            // Besides two real bets it asks for texts that are no plain bet number; whatever comes
            // back for them, both ways of counting have to agree on it.
            for (qint64 p : e->PointsOfBets({"1", "120000", "TOTAL", "0", "01"}))
                points << QString::number(p);
            rows << points << column(e->cdsPremiacao, QStringLiteral("quant"));
            return rows;
        };
        // Contest 5 draws 01 .. 07; contest 1 draws 10 .. 60, whose hits past 32 fall
        // in the second word of a bet's mask.
        for (int contest : {5, 1}) {
            // Loading the bets again for the second contest undoes the switch made by the table
            // write in the first round.
            e->LoadBets(bets);
            QVERIFY(e->LoadContest(contest));
            e->CountPoints(false);
            const QList<QStringList> fromMasks = snapshot();
            QVERIFY(!rowTexts(e->cdsAposta, 0).isEmpty());
            QCOMPARE(rowTexts(e->cdsAposta, 0).at(0), QStringLiteral("1"));
            // The last entry is the prize table's winner column, three tiers and the totals row,
            // which shows that the snapshot was taken to its end.
            QCOMPARE(fromMasks.last().size(), 4);
            // A field written through the table: from now on the rows are the table's.
            e->cdsAposta.setRecNo(1);
            e->cdsAposta.edit();
            // Puts back the same bet number, so the contents do not change and any difference
            // between the snapshots comes from the way of counting.
            e->cdsAposta.setString(0, QStringLiteral("1"));
            e->cdsAposta.post();
            e->CountPoints(false);
            QCOMPARE(snapshot(), fromMasks);
        }
    }

    void clearResults()
    {
        auto e = m_fixture->engine(GameCode::Lotofacil);
        e->LoadBets(lines({"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"}));
        // Marks a bet, accumulates a prize and runs a block test, so that each table checked below
        // has had something to lose.
        e->MarkBet(1);
        e->LoadContest(10);
        e->CountPoints(true);
        e->LoadMatrixBets(lines({"01 02"}));
        QStringList draws;
        e->MatrixTest({{QStringLiteral("01 02")}}, 1, true, draws, 2);
        QVERIFY(e->cdsPontosMatriz.recordCount() > 0);
        e->ClearResults();
        QCOMPARE(e->cdsPontos.recordCount(), 0);
        QCOMPARE(e->cdsPontosMatriz.recordCount(), 0);
        // The bet tables are closed, whereas the points tables are merely emptied and the prize
        // table keeps its rows with the figures set to zero.
        QVERIFY(!e->cdsAposta.isOpen());
        QVERIFY(!e->cdsMarcadas.isOpen());
        QCOMPARE(e->BetCount(), 0);
        for (int r = 0; r < e->cdsPremiacao.recordCount(); ++r) {
            QCOMPARE(e->cdsPremiacao.rowAt(r).string(QStringLiteral("quant")), QStringLiteral("0"));
            QCOMPARE(amount(e->cdsPremiacao, r, "rateio"), 0.0);
            QCOMPARE(amount(e->cdsPremiacao, r, "acumul"), 0.0);
        }
        // The block prize table is left to LoadMatrixBets.
        QCOMPARE(amount(e->cdsPremiacaoMatrizes, 0, "rateio"), 500000.0);
        // With no bets loaded these calls throw instead of working on closed tables.
        QVERIFY_THROWS_EXCEPTION(CheckEngineError, e->CountPoints(false));
        QVERIFY_THROWS_EXCEPTION(CheckEngineError, e->MarkBet(1));
        QVERIFY_THROWS_EXCEPTION(CheckEngineError, e->SortBetNumbers());
    }
};

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    // Files opened by a relative name land in the temporary folder and not in the folder the test
    // was started from.
    QDir::setCurrent(QDir::tempPath());
    EnginePointsTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_engine_points.moc"
