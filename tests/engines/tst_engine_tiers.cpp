// Every prize tier of every game (both Dupla Sena draws, Lotomania's 0 tier) through the
// check the workbench runs: bets hitting each count from 0 to the draw size, h hits held
// by h + 1 bets, so a tier that paid its neighbour's hits shows in its count. Each bet
// holds one number twice, and Lotomania's bets hold "00": the same counts come from the
// bets as loaded, from the rows once written through the table, and from the range and
// ranking checks.
#include "EngineFixture.h"
#include "GuardedApplication.h"
#include "ScriptedDialogs.h"
#include <QTest>

namespace {

constexpr int Contest = 50;

struct TierCase {
    GameCode game;
    int draw;             // the draw paid (Dupla Sena: 1 or 2)
    QList<int> balls;     // the draw checked (Lotomania: 0 is "00")
    QList<std::pair<const char *, double>> tiers;   // premio, prize per winner, top tier first
    QList<int> tierHits;  // hits of each tier
};

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

Q_DECLARE_METATYPE(TierCase)

class EngineTiersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EngineFixture> m_fixture;

    // h hits: the first h drawn numbers, then numbers not drawn; the bet's first number
    // once more at its end.
    static QStringList betsFor(const TierCase &c, int d, QList<int> &hits)
    {
        const GameInfo &g = gameInfo(c.game);
        QStringList drawn, other;
        for (int n : c.balls)
            drawn << twoDigits(n);
        for (int n = g.firstNumber; n <= g.lastNumber; ++n) {
            const int stored = g.toStored(n);
            if (!c.balls.contains(stored))
                other << twoDigits(stored);
        }
        other = other.mid(0, std::min<qsizetype>(other.size(), d));
        QStringList bets;
        for (int h = 0; h <= d; ++h) {
            QStringList numbers = drawn.mid(0, h) + other;
            numbers << numbers.first();
            for (int copy = 0; copy <= h; ++copy) {
                bets << numbers.join(QLatin1Char(' '));
                hits << h;
            }
        }
        return bets;
    }

    // The bet table, the points grid and the prize grid after a check.
    static void verifyCheck(GameCheckEngine &e, const TierCase &c, const QList<int> &hits, const char *way)
    {
        const int d = e.drawSize();
        const MemoryTable &bets = e.cdsAposta;
        QCOMPARE(e.BetCount(), int(hits.size()));
        for (int i = 0; i < hits.size(); ++i)
            QVERIFY2(bets.rowAt(i).integer(1) == hits[i],
                     qPrintable(QStringLiteral("%1: bet %2 scored %3, not %4").arg(way).arg(i + 1)
                                    .arg(bets.rowAt(i).integer(1)).arg(hits[i])));
        const MemoryTable &points = e.cdsPontos;
        QCOMPARE(points.recordCount(), int(hits.size()) + 1);
        const Row pointTotals = points.rowAt(int(hits.size()));
        QCOMPARE(pointTotals.string(0), QStringLiteral("TOTAL"));
        for (int h = 0; h <= d; ++h)
            QCOMPARE(pointTotals.string(QStringLiteral("pts%1").arg(h)), QString::number(h + 1));

        const MemoryTable &prizes = e.cdsPremiacao;
        QCOMPARE(prizes.recordCount(), int(c.tiers.size()) + 1);
        double sum = 0;
        for (int t = 0; t < c.tiers.size(); ++t) {
            const Row r = prizes.rowAt(t);
            const int winners = c.tierHits[t] + 1;
            const QString tier = QLatin1String(c.tiers[t].first);
            QCOMPARE(r.string(0), tier);
            QVERIFY2(r.string(QStringLiteral("quant")) == QString::number(winners),
                     qPrintable(QStringLiteral("%1: tier %2 has %3 winners, not %4").arg(way, tier,
                                    r.string(QStringLiteral("quant"))).arg(winners)));
            QCOMPARE(r.real(QStringLiteral("rateio")), c.tiers[t].second);
            QCOMPARE(r.real(QStringLiteral("ganho")), winners * c.tiers[t].second);
            sum += winners * c.tiers[t].second;
        }
        QCOMPARE(prizes.rowAt(int(c.tiers.size())).real(QStringLiteral("ganho")), sum);
    }

private Q_SLOTS:
    void initTestCase()
    {
        ScriptedDialogs::installNew();
        m_fixture = std::make_unique<EngineFixture>();
        // One new latest contest per game; every tier pays a value of its own.
        const auto add = [&](GameCode game, const QList<int> &balls, const QList<double> &prizes,
                             const QList<int> &second = {}, const QList<double> &secondPrizes = {}) {
            m_fixture->addContest(game, Contest, balls, prizes, second, secondPrizes);
        };
        for (const TierCase &c : cases())
            if (c.draw == 1) {
                QList<double> values, second;
                for (const auto &t : c.tiers)
                    values << t.second;
                QList<int> secondBalls;
                if (c.game == GameCode::DuplaSena) {
                    const TierCase &two = cases().at(1);
                    secondBalls = two.balls;
                    for (const auto &t : two.tiers)
                        second << t.second;
                }
                add(c.game, c.balls, values, secondBalls, second);
            }
    }
    void cleanupTestCase() { m_fixture.reset(); }

    void everyTierPaysItsOwnHits_data()
    {
        QTest::addColumn<TierCase>("c");
        for (const TierCase &c : cases())
            QTest::newRow(qPrintable(QStringLiteral("%1, draw %2").arg(gameInfo(c.game).displayName()).arg(c.draw)))
                << c;
    }
    void everyTierPaysItsOwnHits()
    {
        QFETCH(TierCase, c);
        auto e = m_fixture->engine(c.game);
        QCOMPARE(e->LatestContest(), Contest);
        const int d = e->drawSize();
        QList<int> hits;
        const QStringList bets = betsFor(c, d, hits);
        const CompactLines lines = compactLines(bets);

        // The workbench's way: the list read, the contest chosen, its draw checked.
        e->LoadPrepared(e->PrepareBetLines(lines));
        e->SelectDraw(c.draw);
        QVERIFY(e->LoadContest(Contest));
        QCOMPARE(e->DrawnNumbers().size(), d);
        if (c.game == GameCode::Lotomania)
            QVERIFY(e->DrawnNumbers().contains(QStringLiteral("00")));
        const QString drawText = e->DrawnNumbers().join(QLatin1Char(' '));
        e->CheckWithText(drawText, false);
        verifyCheck(*e, c, hits, "as loaded");
        if (QTest::currentTestFailed())
            return;

        // A field written through the table: the rows are counted as the table holds them.
        e->cdsAposta.setRecNo(1);
        e->cdsAposta.edit();
        e->cdsAposta.setString(0, QStringLiteral("1"));
        e->cdsAposta.post();
        e->CheckWithText(drawText, false);
        verifyCheck(*e, c, hits, "from the table");
        if (QTest::currentTestFailed())
            return;

        // The range check over the one contest: bets per hit count.
        e->RangeCheckLines(lines, Contest, Contest);
        const MemoryTable &av = e->cdsPontosAV;
        QCOMPARE(av.recordCount(), 2);
        QCOMPARE(av.rowAt(0).string(0), QString::number(Contest));
        for (int h = 0; h <= d; ++h)
            QCOMPARE(av.rowAt(0).string(QStringLiteral("pts%1").arg(h)), QString::number(h + 1));

        // The ranking check over the contest, and over the draw typed: each bet once
        // under its own hits.
        for (int typed = 0; typed < 2; ++typed) {
            e->ResetSuperRows(int(bets.size()));
            if (typed)
                e->SuperCountDrawLines(lines, drawText);
            else
                e->SuperCheckLines(lines, Contest, Contest);
            const MemoryTable &s = e->cdsSuperConf;
            QCOMPARE(s.recordCount(), int(bets.size()));
            for (int r = 0; r < s.recordCount(); ++r) {
                const Row row = s.rowAt(r);
                const int bet = int(row.integer(0)) - 1;
                QVERIFY(bet >= 0 && bet < hits.size());
                for (int h = 0; h <= d; ++h)
                    QVERIFY2(row.integer(1 + h) == (h == hits[bet] ? 1 : 0),
                             qPrintable(QStringLiteral("%1: bet %2, %3 hits counted %4")
                                            .arg(typed ? "typed draw" : "ranking").arg(bet + 1).arg(h)
                                            .arg(row.integer(1 + h))));
            }
        }
    }

private:
    static const QList<TierCase> &cases()
    {
        static const QList<TierCase> all{
            {GameCode::DuplaSena, 1, {3, 14, 25, 36, 47, 50},
             {{"SENA", 70000}, {"QUINA", 700}, {"QUADRA", 70}, {"TERNO", 7}}, {6, 5, 4, 3}},
            {GameCode::DuplaSena, 2, {1, 2, 8, 19, 30, 41},
             {{"SENA", 50000}, {"QUINA", 500}, {"QUADRA", 50}, {"TERNO", 5.5}}, {6, 5, 4, 3}},
            {GameCode::Lotofacil, 1, {1, 3, 4, 6, 8, 9, 11, 13, 15, 17, 18, 20, 22, 24, 25},
             {{"15", 1500000}, {"14", 1400}, {"13", 25}, {"12", 10}, {"11", 5}}, {15, 14, 13, 12, 11}},
            {GameCode::Lotomania, 1, {0, 5, 11, 17, 23, 29, 34, 40, 46, 52, 58, 63, 69, 75, 81, 86, 90, 94, 97, 99},
             {{"20", 2000000}, {"19", 19000}, {"18", 1800}, {"17", 170}, {"16", 16}, {"15", 6}, {"0", 99}},
             {20, 19, 18, 17, 16, 15, 0}},
            {GameCode::MegaSena, 1, {4, 15, 26, 37, 48, 59}, {{"SENA", 3000000}, {"QUINA", 30000}, {"QUADRA", 600}},
             {6, 5, 4}},
            {GameCode::Quina, 1, {7, 18, 29, 40, 80}, {{"QUINA", 500000}, {"QUADRA", 5000}, {"TERNO", 50}, {"DUQUE", 2.5}},
             {5, 4, 3, 2}},
        };
        return all;
    }
};

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    QDir::setCurrent(QDir::tempPath());
    EngineTiersTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_engine_tiers.moc"
