// The contest-range checks: the per-contest range check and the Super check with its
// ranking key, against the fixture's contests and against a naive per-contest count
// on random contests; missing and incomplete contests, Quina's five balls, Dupla
// Sena's second draw, rows found by bet number whatever order the table shows, and
// every place of each game's ranking key (last: its fixtures open their own databases).
#include "EngineFixture.h"
#include "CompactLines.h"
#include "Formats.h"
#include "GuardedApplication.h"
#include "ProgramFolder.h"
#include "Random.h"
#include "ScriptedDialogs.h"
#include "TFuncoes.h"
#include <QRegularExpression>
#include <QTest>

// Runs lists of bets over a span of contests and checks both views of the result: cdsPontosAV with
// one row per contest and a total, and cdsSuperConf with one row per bet, its hit counts and a
// ranking key. The shared fixture gains extra contests at the start, and the expected figures rest
// on those exact numbers. A Super check needs ResetSuperRows with the number of bets first;
// SuperCheckLines then fills the rows, and cdsTotaisSuper holds their sums. The declaration here
// lets QTest carry a GameCode in a data column.
Q_DECLARE_METATYPE(GameCode)

class EngineRangeSuperTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EngineFixture> m_fixture;

    // Reads the counts as text, which tells an unused column ("") from one that counted nothing
    // ("0"); Quina's pts6 depends on that difference.
    static QStringList counts(const MemoryTable &t, int pos, int d)
    {
        QStringList out;
        for (int k = 0; k <= d; ++k)
            out << t.rowAt(pos).string(QStringLiteral("pts%1").arg(k));
        return out;
    }
    // pontos0..pontosD of the row with that bet number.
    static QList<qint64> superRow(const MemoryTable &t, int jogo, int d)
    {
        // Searches by bet number, because a row's position depends on the index in use. An unknown
        // number gives an empty list, which equals no expected row.
        for (int r = 0; r < t.recordCount(); ++r)
            if (t.rowAt(r).integer(0) == jogo) {
                QList<qint64> out;
                // Field 0 is the bet number, so the count for k hits is field 1 + k.
                for (int k = 0; k <= d; ++k)
                    out << t.rowAt(r).integer(1 + k);
                return out;
            }
        return {};
    }
    // The totals table has a single row, so the position is fixed and the fields are found by
    // name.
    static QList<qint64> totals(const MemoryTable &t, int d)
    {
        QList<qint64> out;
        for (int k = 0; k <= d; ++k)
            out << t.rowAt(0).integer(QStringLiteral("total_%1").arg(k));
        return out;
    }
    // Looks the row up by bet number like superRow; an absent bet gives an empty text, which
    // matches no key.
    static QString key(const MemoryTable &t, int jogo)
    {
        for (int r = 0; r < t.recordCount(); ++r)
            if (t.rowAt(r).integer(0) == jogo)
                return t.rowAt(r).string(QStringLiteral("melhores"));
        return {};
    }
    // Pads to the form used in bet lines: 7 becomes "07".
    static QString twoDigit(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

private Q_SLOTS:
    void initTestCase()
    {
        ScriptedDialogs::installNew();
        m_fixture = std::make_unique<EngineFixture>();
        // Mega-Sena 10, 11: the key pair (0, 2) against (1, 0).
        m_fixture->addContest(GameCode::MegaSena, 10, {1, 2, 3, 4, 5, 6});
        // Shares 01 to 04 with contest 10. A bet of 01 to 05 and 40 therefore scores 5 in both,
        // while 01 to 06 scores 6 and then 4.
        m_fixture->addContest(GameCode::MegaSena, 11, {1, 2, 3, 4, 40, 41});
        // Lotomania 11 .. 13: 01-20, 21-40, 41-60.
        for (int c = 0; c < 3; ++c) {
            // The three draws have no number in common, so a bet can hit all of one and nothing of
            // the other two.
            QList<int> balls;
            for (int n = 1; n <= 20; ++n)
                balls << 20 * c + n;
            m_fixture->addContest(GameCode::Lotomania, 11 + c, balls);
        }
        // Mega-Sena 20 .. 59 at random, 35 missing, for the reference count.
        Random::setSeed(4242);
        for (int c = 20; c < 60; ++c) {
            if (c == 35)
                continue;
            QList<int> pool, balls;
            for (int n = 1; n <= 60; ++n)
                pool << n;
            // Taking each ball out of the pool keeps the six different; they are stored in the
            // order drawn, not sorted.
            for (int k = 0; k < 6; ++k)
                balls << pool.takeAt(Random::below(int(pool.size())));
            m_fixture->addContest(GameCode::MegaSena, c, balls);
        }
    }
    void cleanupTestCase() { m_fixture.reset(); }

    // A test with a database of its own beside the shared one: once it ends, the shared
    // one is the program's database again, whatever order the tests run in.
    void aFixtureOfItsOwnLeavesTheSharedOne()
    {
        {
            // Lives until the end of the inner block, so the checks after it run once this fixture
            // is gone.
            EngineFixture own(EngineFixture::Empty);
            QCOMPARE(own.engine(GameCode::MegaSena)->LatestContest(), 0);
        }
        QCOMPARE(ProgramFolder::path(), m_fixture->folder().path());
        // 59 is the highest contest added in initTestCase; the empty fixture gave 0 a moment ago,
        // so this shows which database is being read.
        QCOMPARE(m_fixture->engine(GameCode::MegaSena)->LatestContest(), 59);
    }

    void tablesAtCreation()
    {
        struct Case {
            GameCode game;
            // The key takes four characters for each hit count from 0 to d, so its width is 4 * (d
            // + 1): 28 for six balls, 84 for twenty.
            int d, keyWidth;
            const char *totalsField, *totalsText;
        };
        for (const Case &c : {Case{GameCode::DuplaSena, 6, 28, "totais", "Totais:"},
                              Case{GameCode::Lotofacil, 15, 64, "totais", "Totais:"},
                              Case{GameCode::Lotomania, 20, 84, "TOTAIS", "TOTAIS:"},
                              Case{GameCode::MegaSena, 6, 28, "totais", "Totais:"},
                              Case{GameCode::Quina, 5, 24, "totais", "Totais:"}}) {
            auto e = m_fixture->engine(c.game);
            const MemoryTable &s = e->cdsSuperConf;
            // The bet number, d + 1 hit counts and the key make d + 3 fields.
            QCOMPARE(s.fieldCount(), c.d + 3);
            // Checked before first() and last() are used, which must not be called on an empty
            // list.
            QVERIFY(!s.fields().isEmpty());
            QCOMPARE(s.fields().first().name, QStringLiteral("jogo"));
            QCOMPARE(s.fields().at(c.d + 1).name, QStringLiteral("pontos%1").arg(c.d));
            QCOMPARE(s.fields().last().size, c.keyWidth);
            QCOMPARE(s.indexName(), QStringLiteral("ixJogo"));
            for (int k = 0; k <= c.d; ++k) {
                // Each hit count can be sorted both ways, so a table of d + 1 counts carries twice
                // as many indexes for them.
                QVERIFY(s.hasIndex(QStringLiteral("ixPontos%1").arg(k)));
                QVERIFY(s.hasIndex(QStringLiteral("ixPontos%1_desc").arg(k)));
            }
            QVERIFY(s.hasIndex(QStringLiteral("ixJogo_desc")) && s.hasIndex(QStringLiteral("ixMelhores")));
            const MemoryTable &t = e->cdsTotaisSuper;
            // The totals row exists from the start, with the cursor on it and zeros in its counts,
            // before any check has run.
            QCOMPARE(t.recordCount(), 1);
            QCOMPARE(t.recNo(), 1);
            QVERIFY(!t.fields().isEmpty());
            QCOMPARE(t.fields().first().name, QLatin1String(c.totalsField));
            QCOMPARE(t.rowAt(0).string(0), QLatin1String(c.totalsText));
            QCOMPARE(totals(t, c.d), QList<qint64>(c.d + 1, 0));
            QCOMPARE(t.rowAt(0).boolean(QStringLiteral("nil1")), false);
        }
    }

    void rangeOfOneContestEqualsTotal()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        QStringList bets;
        // Ten bets that share just 01 and 02 with contest 5, as their other numbers run from 10 to
        // 49; the eleventh bet matches all six balls.
        for (int i = 0; i < 10; ++i)
            bets << QStringLiteral("01 02 %1 %2 %3 %4").arg(twoDigit(10 + i), twoDigit(20 + i), twoDigit(30 + i), twoDigit(40 + i));
        bets << QStringLiteral("01 02 03 04 05 07");
        e->RangeCheck(bets, 5, 5);
        const MemoryTable &av = e->cdsPontosAV;
        QCOMPARE(av.recordCount(), 2);
        QCOMPARE(av.rowAt(0).string(0), QStringLiteral("5"));
        // The label in this table ends with a space, unlike the "TOTAL" of the bet tables.
        QCOMPARE(av.rowAt(1).string(0), QStringLiteral("TOTAL "));
        QCOMPARE(counts(av, 0, 6), (QStringList{"0", "0", "10", "0", "0", "0", "1"}));
        // With a single contest the total row has to repeat that contest's row.
        QCOMPARE(counts(av, 1, 6), counts(av, 0, 6));

        // A second check replaces the rows; last < first leaves a zero TOTAL alone.
        e->RangeCheck(bets, 5, 1);
        QCOMPARE(av.recordCount(), 1);
        QCOMPARE(av.rowAt(0).string(0), QStringLiteral("TOTAL "));
        QCOMPARE(counts(av, 0, 6), QStringList(7, QStringLiteral("0")));

        // Super over one contest: each row has a 1 in exactly one column; totals = bets.
        e->ResetSuperRows(int(bets.size()));
        e->SuperCheckLines(compactLines(bets), 5, 5);
        // Bet 11 is the full match, so its 1 stands under six hits, while bet 1 has its 1 under
        // two.
        QCOMPARE(superRow(e->cdsSuperConf, 11, 6), (QList<qint64>{0, 0, 0, 0, 0, 0, 1}));
        QCOMPARE(superRow(e->cdsSuperConf, 1, 6), (QList<qint64>{0, 0, 1, 0, 0, 0, 0}));
        QCOMPARE(totals(e->cdsTotaisSuper, 6), (QList<qint64>{0, 0, 10, 0, 0, 0, 1}));
        // After a Super check the engine still shows the date and numbers of the last contest in
        // the span.
        QCOMPARE(e->DrawDate(), Formats::date(QDate(2020, 1, 6)));
        QCOMPARE(e->DrawnNumbers(), (QStringList{"01", "02", "03", "04", "05", "07"}));
    }

    // Contest 4 is missing and contest 3 lacks a ball: neither is a draw of nothing.
    void missingAndIncompleteContestsAreSkipped()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        e->RangeCheck(lines({"07 08 09 12 13 14"}), 1, 5);
        const MemoryTable &av = e->cdsPontosAV;
        QStringList nrs;
        for (int r = 0; r < av.recordCount(); ++r)
            nrs << av.rowAt(r).string(0);
        // No row stands for contest 3 or 4, so the table can have fewer rows than the span has
        // numbers.
        QCOMPARE(nrs, (QStringList{"1", "2", "5", "TOTAL "}));
        // Three contests are counted: 07 is drawn in contest 5, giving one hit, and the other two
        // give none. Counting the skipped ones would raise the first figure to 4.
        QCOMPARE(counts(av, 3, 6), (QStringList{"2", "1", "0", "0", "0", "0", "0"}));

        // Lotomania: "00" of a missing contest would read as a hit; it gains nothing.
        auto lm = m_fixture->engine(GameCode::Lotomania);
        lm->RangeCheck(lines({"00 99"}), 4, 9);
        // Contests 4 to 9 are all absent, so the total row stands alone with zeros.
        QCOMPARE(lm->cdsPontosAV.recordCount(), 1);
        QCOMPARE(counts(lm->cdsPontosAV, 0, 20), QStringList(21, QStringLiteral("0")));
        lm->ResetSuperRows(1);
        QVERIFY(lm->LoadContest(3));   // a contest drawn before must not stand for the missing 9
        lm->SuperCheckLines(compactLines(lines({"00 99"})), 3, 9);   // only 3 is there: 00 and 99 drawn
        // One bet over seven contest numbers gives a single count, the 2 hits in contest 3.
        QCOMPARE(superRow(lm->cdsSuperConf, 1, 20).at(2), 1);
        QVERIFY(!totals(lm->cdsTotaisSuper, 20).isEmpty());
        // An absent contest must not be taken for a draw without hits. In this game zero hits is a
        // tier of its own, so that would invent winners.
        QCOMPARE(totals(lm->cdsTotaisSuper, 20).at(0), 0);
        // The pieces are joined before the test, so a list of blank entries passes just as an
        // empty list does.
        QVERIFY(lm->DrawnNumbers().join(QString()).isEmpty());   // contest 9 is not there
        QVERIFY(lm->DrawDate().isEmpty());
    }

    void quinaComparesFiveBalls()
    {
        auto e = m_fixture->engine(GameCode::Quina);
        // Each bet holds all five balls of one contest and none of the other, so both contests
        // show one bet at 0 and one at 5. The numbers beyond the fifth add nothing.
        e->RangeCheck(lines({"01 02 03 04 05 06 07", "10 20 30 40 50 60 70"}), 1, 2);
        const MemoryTable &av = e->cdsPontosAV;
        QCOMPARE(av.recordCount(), 3);
        // The last column exists for this game as well but stays blank, in the total row too.
        QCOMPARE(counts(av, 0, 6), (QStringList{"1", "0", "0", "0", "0", "1", ""}));
        QCOMPARE(counts(av, 1, 6), (QStringList{"1", "0", "0", "0", "0", "1", ""}));
        QCOMPARE(counts(av, 2, 6), (QStringList{"2", "0", "0", "0", "0", "2", ""}));
    }

    void duplaSenaSecondDraw()
    {
        auto e = m_fixture->engine(GameCode::DuplaSena);
        const QStringList bet = lines({"07 08 09 01 02 03"});
        e->RangeCheck(bet, 2, 2);
        // Before SelectDraw the first draw is compared, where 01 and 02 are the bet's two hits.
        QCOMPARE(counts(e->cdsPontosAV, 0, 6).at(2), QStringLiteral("1"));   // 40 01 33 02 10 05
        // The choice holds for the calls after it: the range check, the Super check and the prize
        // asked for at the end.
        e->SelectDraw(2);
        e->RangeCheck(bet, 2, 2);
        QCOMPARE(counts(e->cdsPontosAV, 0, 6).at(3), QStringLiteral("1"));   // 07 08 09 21 22 23
        e->ResetSuperRows(1);
        e->SuperCheckLines(compactLines(bet), 1, 2);   // second draws 10 20 30 40 50 11 and 07 08 09 ..
        // The bet has nothing in contest 1's second draw and 07 08 09 in contest 2's, hence one
        // count at 0 and one at 3.
        QCOMPARE(superRow(e->cdsSuperConf, 1, 6), (QList<qint64>{1, 0, 0, 1, 0, 0, 0}));
        QCOMPARE(e->DrawnNumbers(), (QStringList{"07", "08", "09", "21", "22", "23"}));
        QCOMPARE(e->TierPrize(3), 2.5);   // the second draw pays its own terno
    }

    void megaSenaKeysRankTopTierFirst()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        const QStringList bets = lines({"01 02 03 04 05 40", "01 02 03 04 05 06"});
        e->ResetSuperRows(2);
        e->SuperCheckLines(compactLines(bets), 10, 11);
        // Bet 1 has 01 to 05 in contest 10, and 01 to 04 with 40 in contest 11: five hits twice.
        QCOMPARE(superRow(e->cdsSuperConf, 1, 6), (QList<qint64>{0, 0, 0, 0, 0, 2, 0}));
        QCOMPARE(superRow(e->cdsSuperConf, 2, 6), (QList<qint64>{0, 0, 0, 0, 1, 0, 1}));
        QCOMPARE(key(e->cdsSuperConf, 1), QStringLiteral("0000000200000000000000000000"));
        // Groups of four digits run from six hits downwards, so one six and one four read 0001
        // 0000 0001. That is greater than 0000 0002, which puts a single six ahead of two fives.
        QCOMPARE(key(e->cdsSuperConf, 2), QStringLiteral("0001000000010000000000000000"));
        e->cdsSuperConf.setIndexName(QStringLiteral("ixMelhores"));
        // ixMelhores shows the greatest key first; fixed-width groups make the order of the texts
        // the order of the counts.
        QCOMPARE(e->cdsSuperConf.rowAt(0).integer(0), 2);
    }

    void lotomaniaKeyPutsNoHitsSecond()
    {
        auto e = m_fixture->engine(GameCode::Lotomania);
        QStringList numbers;
        for (int n = 1; n <= 20; ++n)
            numbers << twoDigit(n);
        // 61 and 62 lie outside all three draws, so they lengthen the bet without changing its
        // hits.
        numbers << QStringLiteral("61") << QStringLiteral("62");
        e->ResetSuperRows(1);
        e->SuperCheckLines(compactLines(QStringList{numbers.join(QLatin1Char(' '))}), 11, 13);
        const QString k = key(e->cdsSuperConf, 1);
        QCOMPARE(k.size(), 84);
        // Contest 11 gives 20 hits and the other two give none: 0001 for twenty, then 0002 for
        // zero. The 19 counts in between follow as 76 zeros, filling the 84 characters.
        QCOMPARE(k, QStringLiteral("00010002") + QString(76, QLatin1Char('0')));
    }

    // The counts land in each line's own row whatever order the table shows, and equal
    // values keep bet order.
    void rowsFoundByBetNumberAfterReordering()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        const QStringList bets = lines({"01 02 03 04 05 40", "01 02 03 04 05 06", "50 51 52 53 54 55", "50 51 52 53 54 56"});
        e->ResetSuperRows(4);
        // Turns the order round before the check, so that filling rows by their shown position
        // would give bet 4's counts to bet 1.
        e->cdsSuperConf.setIndexName(QStringLiteral("ixJogo_desc"));
        e->SuperCheckLines(compactLines(bets), 10, 11);
        // The order chosen by the user of the table outlives the check.
        QCOMPARE(e->cdsSuperConf.indexName(), QStringLiteral("ixJogo_desc"));
        QCOMPARE(superRow(e->cdsSuperConf, 1, 6), (QList<qint64>{0, 0, 0, 0, 0, 2, 0}));
        QCOMPARE(superRow(e->cdsSuperConf, 2, 6), (QList<qint64>{0, 0, 0, 0, 1, 0, 1}));
        QCOMPARE(superRow(e->cdsSuperConf, 3, 6), (QList<qint64>{2, 0, 0, 0, 0, 0, 0}));
        e->cdsSuperConf.setIndexName(QStringLiteral("ixPontos0_desc"));
        // Bets 3 and 4 both have two contests without hits and so the same value. Even in a
        // descending order the lower bet number comes first.
        QCOMPARE(e->cdsSuperConf.rowAt(0).integer(0), 3);
        QCOMPARE(e->cdsSuperConf.rowAt(1).integer(0), 4);
        e->cdsSuperConf.setIndexName(QStringLiteral("ixMelhores"));
        // The first two places go to the bets with hits; the other two have equal keys and again
        // follow the bet number.
        QCOMPARE(e->cdsSuperConf.rowAt(2).integer(0), 3);
        QCOMPARE(e->cdsSuperConf.rowAt(3).integer(0), 4);
    }

    // The Super and range checks against the literal per-contest count (LoadContest and
    // CountHitsLines on texts) over random contests with a gap.
    void matchesNaiveCountOnRandomContests()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        Random::setSeed(99);
        QStringList bets;
        for (int i = 0; i < 40; ++i) {
            QList<int> pool;
            for (int n = 1; n <= 60; ++n)
                pool << n;
            QStringList b;
            // The sizes run from 6 to 10, so bets longer than the draw are covered too.
            const int size = 6 + i % 5;
            for (int k = 0; k < size; ++k)
                b << twoDigit(pool.takeAt(Random::below(int(pool.size()))));
            bets << b.join(QLatin1Char(' '));
        }
        QList<QList<qint64>> expected(bets.size(), QList<qint64>(7, 0));
        QList<QStringList> perContest;
        QList<qint64> sums(7, 0);
        // The span starts and ends outside the stored contests and has 35 missing inside, so
        // skipping is tested at both ends and in the middle.
        for (int c = 18; c <= 61; ++c) {
            if (!e->LoadContest(c))
                continue;
            QStringList row(7, QStringLiteral("0"));
            QList<int> n(7, 0);
            for (int i = 0; i < bets.size(); ++i) {
                // The limit keeps the index inside the seven counters, as six balls allow no more
                // than 6 hits.
                const int h = std::min(6, TFuncoes::CountHitsLines(bets[i], e->DrawnNumbers().join(QLatin1Char(' '))));
                ++expected[i][h];
                ++n[h];
                ++sums[h];
            }
            for (int k = 0; k <= 6; ++k)
                row[k] = QString::number(n[k]);
            perContest << row;
        }
        // Contests 20 to 59 without 35. The count makes sure that the reference really covered the
        // contests before it is used.
        QCOMPARE(perContest.size(), 39);
        e->ResetSuperRows(int(bets.size()));
        e->SuperCheckLines(compactLines(bets), 18, 61);
        bool lettered = false;
        for (int i = 0; i < bets.size(); ++i) {
            QCOMPARE(superRow(e->cdsSuperConf, i + 1, 6), expected[i]);
            // The key: the counts from six hits down to none, four upper-case hex digits each.
            QString k;
            // For example, a count of 12 contests becomes "000C".
            for (int h = 6; h >= 0; --h)
                k += QStringLiteral("%1").arg(expected[i][h], 4, 16, QLatin1Char('0')).toUpper();
            QCOMPARE(key(e->cdsSuperConf, i + 1), k);
            lettered = lettered || k.contains(QRegularExpression(QStringLiteral("[A-F]")));
        }
        QVERIFY(lettered);   // some count above 9 shows its hex letter
        QCOMPARE(totals(e->cdsTotaisSuper, 6), sums);
        // Builds the lines one append at a time instead of through the compactLines helper, so
        // this way of filling the container is used as well.
        e->RangeCheckLines([&] {
            CompactLines l;
            for (const QString &b : bets)
                l.append(QStringView(b));
            return l;
        }(), 18, 61);
        // 39 contests and the total row.
        QCOMPARE(e->cdsPontosAV.recordCount(), 40);
        for (int r = 0; r < perContest.size(); ++r)
            QCOMPARE(counts(e->cdsPontosAV, r, 6), perContest[r]);
    }

    void testDrawReplacesCountsAndKeepsKeys()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        const QStringList bets = lines({"01 02 03 04 05 40", "01 02 03 04 05 06"});
        e->ResetSuperRows(2);
        e->SuperCheckLines(compactLines(bets), 10, 11);
        const QString before = key(e->cdsSuperConf, 1);
        // Counts one typed draw in place of the contests: the earlier figures are replaced, not
        // added to. Bet 1 has 40 and scores 1; bet 2 scores 0.
        e->SuperCountDrawLines(compactLines(bets), QStringLiteral("40 41 42 43 44 45"));
        QCOMPARE(superRow(e->cdsSuperConf, 1, 6), (QList<qint64>{0, 1, 0, 0, 0, 0, 0}));
        QCOMPARE(superRow(e->cdsSuperConf, 2, 6), (QList<qint64>{1, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(totals(e->cdsTotaisSuper, 6), (QList<qint64>{1, 1, 0, 0, 0, 0, 0}));
        // The key still describes the last check over contests, so after a typed draw an order by
        // ixMelhores does not follow the counts on show.
        QCOMPARE(key(e->cdsSuperConf, 1), before);
    }

    void deleteRenumbersInBetOrderAndSums()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        const QStringList bets = lines({"01 02 03 04 05 40", "01 02 03 04 05 06", "50 51 52 53 54 55", "01 02 10 11 12 13"});
        e->ResetSuperRows(4);
        e->SuperCheckLines(compactLines(bets), 10, 11);
        e->cdsSuperConf.setIndexName(QStringLiteral("ixMelhores"));
        // The values are bet numbers, not positions. In this order the table shows 2, 1, 4, 3, so
        // deleting by position would have removed bets 2 and 4, the two that stay.
        e->DeleteSuperRows({1, 3});
        const MemoryTable &s = e->cdsSuperConf;
        // The table goes back to bet order, whichever index was in use before.
        QCOMPARE(s.indexName(), QStringLiteral("ixJogo"));
        QCOMPARE(s.recordCount(), 2);
        QCOMPARE(superRow(s, 1, 6), (QList<qint64>{0, 0, 0, 0, 1, 0, 1}));   // former 2
        QCOMPARE(superRow(s, 2, 6), (QList<qint64>{0, 0, 2, 0, 0, 0, 0}));   // former 4
        // The totals are the sums of the two rows left: two contests at 2 hits, one at 4 and one
        // at 6.
        QCOMPARE(totals(e->cdsTotaisSuper, 6), (QList<qint64>{0, 0, 2, 0, 1, 0, 1}));
    }

    void badLinesChangeNothing()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        e->RangeCheck(lines({"01 02 03 04 05 06"}), 5, 5);
        QVERIFY_THROWS_EXCEPTION(CheckEngineError, e->RangeCheck(lines({"01 02 03 04 05 06", "01 0x"}), 1, 5));
        // The two rows are those of the earlier check, contest 5 and the total. A run stopped
        // halfway over contests 1 to 5 would have left something else.
        QCOMPARE(e->cdsPontosAV.recordCount(), 2);
        e->ResetSuperRows(1);
        // An empty line counts as a bad one and throws, and the row prepared for it keeps its
        // zeros.
        QVERIFY_THROWS_EXCEPTION(CheckEngineError, e->SuperCheckLines(compactLines(lines({""})), 1, 5));
        QCOMPARE(superRow(e->cdsSuperConf, 1, 6), QList<qint64>(7, 0));
    }

    // An empty draw table: latest 0, nothing counted, every key zero.
    void emptyDrawTable()
    {
        EngineFixture empty(EngineFixture::Empty);
        auto e = empty.engine(GameCode::Quina);
        QCOMPARE(e->LatestContest(), 0);
        e->ResetSuperRows(2);
        e->SuperCheckLines(compactLines(lines({"01 02 03 04 05", "06 07 08 09 10"})), 1, 1);
        QCOMPARE(totals(e->cdsTotaisSuper, 5), QList<qint64>(6, 0));
        // The key is still written at full width, 24 zeros for the six hit counts, instead of
        // being left blank.
        QCOMPARE(key(e->cdsSuperConf, 2), QString(24, QLatin1Char('0')));
        e->RangeCheck(lines({"01 02 03 04 05"}), 1, 1);
        QCOMPARE(e->cdsPontosAV.recordCount(), 1);
    }

    // Every place of the ranking key: one bet over contests hitting it h times in h + 1
    // contests, so that each hit count has its own value and any two places swapped show.
    void rankingKeyHoldsEveryHitCountInTierOrder_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<int>("betSize");
        QTest::addColumn<QList<int>>("order");   // the hit counts, top of the ranking first
        // Lists the hit counts from the given one down to 0, the ranking order of the games
        // without a special zero tier.
        const auto down = [](int from) {
            QList<int> out;
            for (int k = from; k >= 0; --k)
                out << k;
            return out;
        };
        QList<int> lotomania = down(20);
        // In the list from 20 down to 0 the zero stands at index 20; moving it to index 1 gives
        // 20, 0, 19 and so on down to 1.
        lotomania.move(20, 1);
        QTest::newRow("Mega-Sena") << GameCode::MegaSena << 6 << down(6);
        QTest::newRow("Dupla Sena") << GameCode::DuplaSena << 6 << down(6);
        QTest::newRow("Quina") << GameCode::Quina << 5 << down(5);
        QTest::newRow("Lotofácil, 15 numbers: 5 to 15 hits") << GameCode::Lotofacil << 15 << down(15);
        // A 10-number bet cannot reach 11 to 15 hits. The order still lists them, because the key
        // keeps their places and fills them with zeros.
        QTest::newRow("Lotofácil, 10 numbers: 0 to 10 hits") << GameCode::Lotofacil << 10 << down(15);
        QTest::newRow("Lotomania, no hits second") << GameCode::Lotomania << 50 << lotomania;
    }
    void rankingKeyHoldsEveryHitCountInTierOrder()
    {
        QFETCH(GameCode, game);
        QFETCH(int, betSize);
        QFETCH(QList<int>, order);
        const GameInfo &g = gameInfo(game);
        const int d = g.drawnPerContest;
        EngineFixture f(EngineFixture::Empty);
        // The bet is 1 .. betSize; a contest with h hits draws h of them and d - h after them.
        const int outside = g.lastNumber - betSize;
        QList<QList<int>> draws;
        QList<qint64> expected(d + 1, 0);
        // With 15 drawn and 10 numbers outside the bet, at least 5 balls must hit, so h runs from
        // 5 to 15. The upper end is the smaller of the draw and the bet.
        for (int h = std::max(0, d - outside); h <= std::min(d, betSize); ++h) {
            QList<int> balls;
            for (int n = 1; n <= h; ++n)
                balls << n;
            // The misses start right after the bet's last number; the lower bound of h keeps them
            // within the game's numbers.
            for (int n = 1; n <= d - h; ++n)
                balls << betSize + n;
            // Runs h + 1 times, so zero hits occurs once and six hits seven times; hit counts that
            // cannot occur stay at 0.
            for (int c = 0; c <= h; ++c)
                draws << balls;
            expected[h] = h + 1;
        }
        // The contests are numbered from 1 without gaps, so the check below covers them all by
        // ending at the size of the list.
        f.addContests(game, 1, draws);
        QStringList bet;
        for (int n = 1; n <= betSize; ++n)
            bet << twoDigit(n);
        auto e = f.engine(game);
        e->ResetSuperRows(1);
        e->SuperCheckLines(compactLines(QStringList{bet.join(QLatin1Char(' '))}), 1, int(draws.size()));
        QCOMPARE(superRow(e->cdsSuperConf, 1, d), expected);
        QString want;
        // Builds the key in the order given by the data row. Fifteen hits in sixteen contests, for
        // instance, give "0010", as the digits are hexadecimal.
        for (int k : order)
            want += QStringLiteral("%1").arg(expected[k], 4, 16, QLatin1Char('0')).toUpper();
        QCOMPARE(key(e->cdsSuperConf, 1), want);
    }
};

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    // Relative file names resolve in the temporary folder during the run.
    QDir::setCurrent(QDir::tempPath());
    EngineRangeSuperTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_engine_range_super.moc"
