// The block test: blocks of P lines with their unions, one simulated draw per block
// from its own union, marked lines, draws as large as the union or larger, empty
// draws, accumulation on the block prize table and the block bet table.
#include "EngineFixture.h"
#include "GuardedApplication.h"
#include "Random.h"
#include "ScriptedDialogs.h"
#include "TFuncoes.h"
#include <QSet>
#include <QTest>

// Runs the block check on engines taken from one shared fixture and compares the result tables
// with counts worked out here. MatrixTest gets the lines, the lines per block, an accumulate flag,
// a list to fill with one draw per block, and the draw size. It leaves the unions in BlockUnions,
// a row per block plus a Total row in cdsPontosMatriz, and tier counts and money in
// cdsPremiacaoMatrizes. Since draws are random, the tests recompute hits from the returned draws,
// check sums that hold for whatever was drawn, or make the draw as large as the union, which fixes
// the outcome.
class EngineBlocksTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EngineFixture> m_fixture;

    using Lines = QList<GameCheckEngine::BlockLine>;

    static Lines blockLines(const QStringList &l)
    {
        Lines out;
        for (const QString &s : l)
            out << GameCheckEngine::BlockLine{s, false};
        return out;
    }
    // A set drops order and repeats, so checking its size also shows that the numbers of a draw
    // differ from one another. Skipping empty parts turns an empty draw into an empty set, not a
    // set holding one empty string.
    static QSet<QString> numbersOf(const QString &line)
    {
        const QStringList l = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return QSet<QString>(l.begin(), l.end());
    }
    // Reads the field as text from the first row to the last, Total row included, which keeps an
    // unwritten cell (empty) apart from a written 0.
    static QStringList column(const MemoryTable &t, const QString &field)
    {
        QStringList out;
        const int f = t.field(field);
        for (int r = 0; r < t.recordCount(); ++r)
            out << t.rowAt(r).string(f);
        return out;
    }
    // toInt gives 0 for text that is no number, so an unwritten cell counts as 0 here; use column
    // where that difference matters.
    static int pts(const MemoryTable &t, int row, int hits)
    {
        return t.rowAt(row).string(QStringLiteral("pts%1").arg(hits)).toInt();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The scripted dialogs go in first, so they are already in place when the fixture and its
        // engines are built.
        ScriptedDialogs::installNew();
        m_fixture = std::make_unique<EngineFixture>();
    }
    void cleanupTestCase() { m_fixture.reset(); }

    void tenLinesInBlocksOfFour()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        Random::setSeed(20240611);   // after the creation, which reseeds from the clock
        QStringList l;
        for (int i = 0; i < 10; ++i) {
            QStringList n;
            for (int k = 0; k < 6; ++k)
                n << QStringLiteral("%1").arg((i * 5 + k * 7) % 60 + 1, 2, 10, QLatin1Char('0'));
            l << n.join(QLatin1Char(' '));
        }
        // The list starts filled to show that MatrixTest replaces its content: three draws must
        // come back, not four.
        QStringList draws{QStringLiteral("left over")};
        e->MatrixTest(blockLines(l), 4, false, draws, 6);
        QCOMPARE(column(e->cdsPontosMatriz, QStringLiteral("nr")), (QStringList{"1", "2", "3", "Total"}));
        QCOMPARE(e->BlockUnions(), (QStringList{TFuncoes::UnionOfNumbers(l.mid(0, 4)), TFuncoes::UnionOfNumbers(l.mid(4, 4)),
                                                TFuncoes::UnionOfNumbers(l.mid(8))}));
        QCOMPARE(draws.size(), 3);
        std::vector<int> total(7, 0);
        for (int b = 0; b < 3; ++b) {
            const QSet<QString> drawn = numbersOf(draws[b]);
            QCOMPARE(drawn.size(), 6);
            QVERIFY(numbersOf(e->BlockUnions()[b]).contains(drawn));
            std::vector<int> expected(7, 0);
            // mid stops at the end of the list, so block 2 yields two lines. intersect changes the
            // temporary set built from the line and leaves drawn intact for the next one.
            for (const QString &line : l.mid(b * 4, 4))
                ++expected[size_t(numbersOf(line).intersect(drawn).size())];
            for (int h = 0; h <= 6; ++h) {
                QCOMPARE(pts(e->cdsPontosMatriz, b, h), expected[size_t(h)]);
                total[size_t(h)] += expected[size_t(h)];
            }
        }
        for (int h = 0; h <= 6; ++h)
            QCOMPARE(pts(e->cdsPontosMatriz, 3, h), total[size_t(h)]);
        const MemoryTable &p = e->cdsPremiacaoMatrizes;
        // Tiers run from the top down, so rows 0 to 2 hold the lines with 6, 5 and 4 hits and row
        // 3 the money total. Four hits are worth 0 in the fixture's data, which is why the
        // expected sum has two terms.
        QCOMPARE(column(p, QStringLiteral("quant")).mid(0, 3),
                 (QStringList{QString::number(total[6]), QString::number(total[5]), QString::number(total[4])}));
        QCOMPARE(p.rowAt(3).real(QStringLiteral("ganho")), total[6] * 2000.5 + total[5] * 500.25);
        // The simple check's tables are not touched.
        QCOMPARE(e->cdsPontos.recordCount(), 0);
        QCOMPARE(e->cdsPremiacao.rowAt(1).string(QStringLiteral("quant")), QStringLiteral("0"));
        // The same seed gives the same draws.
        Random::setSeed(20240611);
        QStringList again;
        e->MatrixTest(blockLines(l), 4, false, again, 6);
        QCOMPARE(again, draws);
    }

    void blocksDrawOnlyTheirOwnNumbers()
    {
        auto e = m_fixture->engine(GameCode::Quina);
        const QStringList l = lines({"01 02 03 04 05", "06 07 08 09 10", "31 32 33 34 35", "36 37 38 39 40"});
        // No seed is set here, so repeating the test gives a number taken from the wrong block's
        // pool many chances to show. The two unions, 01 to 10 and 31 to 40, share nothing.
        for (int run = 0; run < 20; ++run) {
            QStringList draws;
            e->MatrixTest(blockLines(l), 2, false, draws, 5);
            QCOMPARE(e->BlockUnions()[0], QStringLiteral("01 02 03 04 05 06 07 08 09 10"));
            QVERIFY(numbersOf(e->BlockUnions()[0]).contains(numbersOf(draws[0])));
            QVERIFY(numbersOf(e->BlockUnions()[1]).contains(numbersOf(draws[1])));
            QCOMPARE(numbersOf(draws[1]).size(), 5);
            // Quina: pts6 never written.
            QCOMPARE(column(e->cdsPontosMatriz, QStringLiteral("pts6")), (QStringList{"", "", ""}));
            // Row 2 is the Total row. Whatever was drawn, each of the four lines falls under
            // exactly one hit count from 0 to 5, so the counts add up to 4.
            QCOMPARE(pts(e->cdsPontosMatriz, 2, 0) + pts(e->cdsPontosMatriz, 2, 1) + pts(e->cdsPontosMatriz, 2, 2)
                         + pts(e->cdsPontosMatriz, 2, 3) + pts(e->cdsPontosMatriz, 2, 4) + pts(e->cdsPontosMatriz, 2, 5),
                     4);
        }
    }

    void drawsAsLargeAsTheUnionOrLarger_data()
    {
        QTest::addColumn<int>("drawSize");
        QTest::newRow("equal to the union") << 4;
        QTest::newRow("above the union: the whole union") << 6;
    }
    void drawsAsLargeAsTheUnionOrLarger()
    {
        QFETCH(int, drawSize);
        auto e = m_fixture->engine(GameCode::MegaSena);
        QStringList draws;
        e->MatrixTest(blockLines(lines({"01 02 03", "02 03 04", "04"})), 3, false, draws, drawSize);
        QCOMPARE(numbersOf(draws[0]), numbersOf(QStringLiteral("01 02 03 04")));
        // Four two-digit numbers and three spaces make 11 characters. This catches a repeated
        // number, which the set comparison before it would hide.
        QCOMPARE(draws[0].size(), 11);
        // Against 01 02 03 04 the lines hit 3, 3 and 1, giving 2 under pts3 and 1 under pts1; the
        // leading text is the block number.
        QCOMPARE(rowTexts(e->cdsPontosMatriz, 0), (QStringList{"1", "0", "1", "0", "2", "0", "0", "0"}));
    }

    void wholeLotofacilBetsHitEverything()
    {
        auto e = m_fixture->engine(GameCode::Lotofacil);
        const QStringList l = lines({"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15",
                                     "11 12 13 14 15 16 17 18 19 20 21 22 23 24 25"});
        QStringList draws;
        // With one line per block the union is the bet itself, and drawing 15 out of 15 takes it
        // whole. Both bets hit 15, so the TOTAL row at index 5 shows 2 * 500000.
        e->MatrixTest(blockLines(l), 1, false, draws, 15);
        QCOMPARE(pts(e->cdsPontosMatriz, 2, 15), 2);
        QCOMPARE(e->cdsPremiacaoMatrizes.rowAt(0).string(QStringLiteral("quant")), QStringLiteral("2"));
        QCOMPARE(e->cdsPremiacaoMatrizes.rowAt(5).real(QStringLiteral("ganho")), 1000000.0);
    }

    void markedLineIsInTheUnionButNotCounted()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        Lines l = blockLines(lines({"01 02 03 04 05 06", "50 51 52 53 54 55", "01 02 03 04 05 06"}));
        l[1].marked = true;
        QStringList draws;
        e->MatrixTest(l, 3, false, draws, 6);
        QCOMPARE(e->BlockUnions(), QStringList{"01 02 03 04 05 06 50 51 52 53 54 55"});
        int counted = 0;
        for (int h = 0; h <= 6; ++h)
            counted += pts(e->cdsPontosMatriz, 0, h);
        // The first and third lines are the same bet and both count, so the sum over the hit
        // counts is 2; the marked line adds to none of them.
        QCOMPARE(counted, 2);
        QCOMPARE(rowTexts(e->cdsPontosMatriz, 1).mid(1), rowTexts(e->cdsPontosMatriz, 0).mid(1));

        // A mark in a later block leaves out that block's own line.
        l = blockLines(lines({"01 02 03 04 05 06", "07 08 09 10 11 12", "13 14 15 16 17 18", "19 20 21 22 23 24"}));
        // Index 3 is the second line of the second block, so the blocks count 2 and 1 lines. If
        // marks were looked up by position within the block, both would count 2.
        l[3].marked = true;
        e->MatrixTest(l, 2, false, draws, 6);
        for (int block = 0; block < 2; ++block) {
            counted = 0;
            for (int h = 0; h <= 6; ++h)
                counted += pts(e->cdsPontosMatriz, block, h);
            QCOMPARE(counted, 2 - block);
        }
    }

    void emptyDrawsHitNothing()
    {
        auto e = m_fixture->engine(GameCode::Lotomania);
        QStringList draws;
        // A draw size of 0 is accepted and still yields one entry per block, here for blocks of
        // two lines and one.
        e->MatrixTest(blockLines(lines({"00 01 02", "03 04", "05"})), 2, true, draws, 0);
        QCOMPARE(draws, (QStringList{"", ""}));
        QCOMPARE(rowTexts(e->cdsPontosMatriz, 2).mid(0, 3), (QStringList{"Total", "3", "0"}));
        // No hits at all is Lotomania's 0 tier.
        QCOMPARE(e->cdsPremiacaoMatrizes.rowAt(6).string(QStringLiteral("quant")), QStringLiteral("3"));
        QCOMPARE(e->cdsPremiacaoMatrizes.rowAt(7).real(QStringLiteral("acumul")), 3 * 70000.0);
    }

    void emptyListAndRefusals()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        QStringList draws{QStringLiteral("x")};
        // An empty list is no error: it clears the old draws and leaves a lone Total row of zeros.
        e->MatrixTest({}, 4, false, draws, 6);
        QVERIFY(draws.isEmpty());
        QVERIFY(e->BlockUnions().isEmpty());
        QCOMPARE(rowTexts(e->cdsPontosMatriz, 0), (QStringList{"Total", "0", "0", "0", "0", "0", "0", "0"}));
        const QStringList before = rowTexts(e->cdsPontosMatriz, 0);
        // A block length must be at least 1. The draw size may go up to the game's 6, so 7 is the
        // first value refused above it. A refused call leaves the earlier results as they were,
        // which the last two checks confirm.
        for (int p : {0, -1})
            QVERIFY_THROWS_EXCEPTION(CheckEngineError, e->MatrixTest(blockLines(lines({"01 02"})), p, false, draws, 6));
        for (int size : {7, -1})
            QVERIFY_THROWS_EXCEPTION(CheckEngineError, e->MatrixTest(blockLines(lines({"01 02"})), 1, false, draws, size));
        QCOMPARE(e->cdsPontosMatriz.recordCount(), 1);
        QCOMPARE(rowTexts(e->cdsPontosMatriz, 0), before);
    }

    void aFailureReleasesTheGrids()
    {
        // A line that is no bet stops the test at its count; the grids are not left
        // holding their updates.
        auto e = m_fixture->engine(GameCode::MegaSena);
        QStringList draws;
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 e->MatrixTest(blockLines(lines({"01 02 03", "xx yy"})), 1, false, draws, 3));
        QVERIFY(!e->cdsPontosMatriz.updatesHeld());
        QVERIFY(!e->cdsPremiacaoMatrizes.updatesHeld());
        QCOMPARE(e->cdsPontosMatriz.state(), MemoryTable::State::Browse);
        // The same engine must still work after the exception, so a simple check runs on it and
        // has to release its own four tables as well.
        e->LoadBets(lines({"01 02 03"}));
        e->CheckWithText(QStringLiteral("01"), false);
        for (const MemoryTable *t : {&e->cdsAposta, &e->cdsPontos, &e->cdsPremiacao, &e->cdsMarcadas})
            QVERIFY(!t->updatesHeld());
    }

    void accumulateOverTests()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        const Lines l = blockLines(lines({"01 02 03 04 05 06", "07 08 09 10 11 12"}));
        QStringList draws;
        // One six-number line per block and a draw of six make both lines hit 6 whatever the
        // generator gives. A test thus earns 2 * 2000.5 = 4001; after two, acumul is 8002 while
        // ganho holds the latest test alone.
        e->MatrixTest(l, 1, true, draws, 6);
        e->MatrixTest(l, 1, true, draws, 6);
        const MemoryTable &p = e->cdsPremiacaoMatrizes;
        QCOMPARE(p.rowAt(0).real(QStringLiteral("ganho")), 2 * 2000.5);
        QCOMPARE(p.rowAt(0).real(QStringLiteral("acumul")), 4 * 2000.5);
        QCOMPARE(p.rowAt(3).real(QStringLiteral("acumul")), 4 * 2000.5);
        // Without the flag acumul is neither increased nor cleared and stays at 8002. ZeroAccum
        // then clears it but leaves ganho at 4001.
        e->MatrixTest(l, 1, false, draws, 6);
        QCOMPARE(p.rowAt(3).real(QStringLiteral("acumul")), 4 * 2000.5);
        e->ZeroAccum(e->cdsPremiacaoMatrizes);
        QCOMPARE(p.rowAt(3).real(QStringLiteral("acumul")), 0.0);
        QCOMPARE(p.rowAt(3).real(QStringLiteral("ganho")), 2 * 2000.5);
    }

    void loadMatrixBets()
    {
        auto e = m_fixture->engine(GameCode::Lotofacil);
        // An empty list does nothing at all: on a new engine the bets table is not even opened.
        e->LoadMatrixBets({});
        QVERIFY(!e->cdsApostasMatrizes.isOpen());
        QStringList draws;
        e->MatrixTest(blockLines(lines({"01 02"})), 1, true, draws, 2);
        e->LoadMatrixBets({});
        QCOMPARE(e->cdsPontosMatriz.recordCount(), 2);   // an empty list leaves the results

        // The longest line decides how many nm columns there are, four here, and shorter lines are
        // padded with empty texts. Loading real lines also drops the points rows and resets the
        // prize rows, rateio included.
        e->LoadMatrixBets(lines({"01 02 03", "04 05 06 07", "08"}));
        QCOMPARE(fieldNames(e->cdsApostasMatrizes), (QStringList{"nr", "nm1", "nm2", "nm3", "nm4"}));
        QCOMPARE(e->cdsApostasMatrizes.recordCount(), 3);   // no totals row
        QCOMPARE(rowTexts(e->cdsApostasMatrizes, 0), (QStringList{"1", "01", "02", "03", ""}));
        QCOMPARE(rowTexts(e->cdsApostasMatrizes, 2), (QStringList{"3", "08", "", "", ""}));
        QCOMPARE(e->cdsPontosMatriz.recordCount(), 0);
        const MemoryTable &p = e->cdsPremiacaoMatrizes;
        for (int r = 0; r < p.recordCount(); ++r) {
            QCOMPARE(p.rowAt(r).string(QStringLiteral("quant")), QStringLiteral("0"));
            QCOMPARE(p.rowAt(r).real(QStringLiteral("rateio")), 0.0);
            QCOMPARE(p.rowAt(r).real(QStringLiteral("acumul")), 0.0);
        }
    }

    void randomDrawTakesFromThePool()
    {
        auto e = m_fixture->engine(GameCode::Quina);
        const QString d = e->RandomDraw(QStringLiteral("01 02 03 04 05 06 07"), 5);
        QCOMPARE(numbersOf(d).size(), 5);
        QVERIFY(numbersOf(QStringLiteral("01 02 03 04 05 06 07")).contains(numbersOf(d)));
        // An empty pool gives an empty text, not an error, although three numbers are asked for.
        QCOMPARE(e->RandomDraw(QString(), 3), QString());
    }
};

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    // Relative paths used during the run now resolve in the temporary directory instead of
    // wherever the test was started.
    QDir::setCurrent(QDir::tempPath());
    EngineBlocksTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_engine_blocks.moc"
