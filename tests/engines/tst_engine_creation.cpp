// Creation of the check engines: latest contest, prize values with the top tiers
// walked back, the tables built, the generator reseeded, and what a missing
// database leaves.
#include "EngineFixture.h"
#include "CheckEngines.h"
#include "GuardedApplication.h"
#include "Random.h"
#include "ScriptedDialogs.h"
#include <QScopeGuard>
#include <QTest>

// Creates engines on filled, empty and closed databases and checks the state they start in. Most
// tests share one fixture; those that need other data build their own, and the test without a
// connection closes the shared one and has it rebuilt on leaving. Expected values sit in data rows
// in tier order, so a list index is also the tier index given to TierPrize and the row in the
// prize table. GameCode is registered as a metatype so that those rows can carry it.
Q_DECLARE_METATYPE(GameCode)

class EngineCreationTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EngineFixture> m_fixture;

private Q_SLOTS:
    void initTestCase()
    {
        ScriptedDialogs::installNew();
        m_fixture = std::make_unique<EngineFixture>();
    }
    void cleanupTestCase() { m_fixture.reset(); }

    void latestContestAndPrizes_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<int>("latest");
        QTest::addColumn<QList<double>>("prizes");        // draw 1, in tier order
        QTest::addColumn<QList<double>>("secondPrizes");  // Dupla Sena's draw 2
        QTest::newRow("Mega-Sena: SENA walked past a zero, NULL QUADRA is 0")
            << GameCode::MegaSena << 5 << QList<double>{2000.5, 500.25, 0} << QList<double>{};
        QTest::newRow("Dupla Sena: both draws' tops walked back")
            << GameCode::DuplaSena << 2 << QList<double>{5000, 60, 6, 1.5} << QList<double>{4000, 45, 4.5, 2.5};
        QTest::newRow("Lotofácil: nothing to walk")
            << GameCode::Lotofacil << 10 << QList<double>{500000, 1500, 25, 10, 5} << QList<double>{};
        QTest::newRow("Lotomania: 20 walks to 1, 0 walks to 2")
            << GameCode::Lotomania << 3 << QList<double>{900000, 50000, 2000, 100, 20, 5, 70000} << QList<double>{};
        QTest::newRow("Quina: no contest ever paid QUINA")
            << GameCode::Quina << 2 << QList<double>{0, 7000, 90, 3} << QList<double>{};
    }
    void latestContestAndPrizes()
    {
        QFETCH(GameCode, game);
        QFETCH(int, latest);
        QFETCH(QList<double>, prizes);
        QFETCH(QList<double>, secondPrizes);
        auto e = m_fixture->engine(game);
        QVERIFY(e->created());
        QCOMPARE(e->LatestContest(), latest);
        // Tiers count from 0 but draws from 1: TierPrize without a second argument matches the
        // first list, and passing 2 reads the other draw's values.
        for (int t = 0; t < prizes.size(); ++t)
            QCOMPARE(e->TierPrize(t), prizes[t]);
        for (int t = 0; t < secondPrizes.size(); ++t)
            QCOMPARE(e->TierPrize(t, 2), secondPrizes[t]);
        // The prize table shows each tier's value from the first fill on.
        e->FillPrizes(e->cdsPremiacao, std::vector<int>(size_t(e->drawSize()) + 1, 0), false);
        for (int t = 0; t < prizes.size(); ++t)
            QCOMPARE(e->cdsPremiacao.rowAt(t).real(QStringLiteral("rateio")), prizes[t]);
        // The list's size is one past the last tier, so this is the first index that must be
        // refused.
        QVERIFY_THROWS_EXCEPTION(CheckEngineError, e->TierPrize(prizes.size()));
    }

    void tablesBuiltPerGame_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<int>("highestColumn");
        QTest::addColumn<QStringList>("tiers");
        QTest::addColumn<QStringList>("drawn");
        QTest::newRow("Mega-Sena") << GameCode::MegaSena << 6 << QStringList{"SENA", "QUINA", "QUADRA", "TOTAL"} << QStringList{};
        // Dupla Sena starts with six empty texts as its drawn numbers, where the other games start
        // with an empty list.
        QTest::newRow("Dupla Sena") << GameCode::DuplaSena << 6 << QStringList{"SENA", "QUINA", "QUADRA", "TERNO", "TOTAL"}
                                    << QStringList(6, QString());
        QTest::newRow("Lotofácil") << GameCode::Lotofacil << 15 << QStringList{"15", "14", "13", "12", "11", "TOTAL"} << QStringList{};
        QTest::newRow("Lotomania") << GameCode::Lotomania << 20 << QStringList{"20", "19", "18", "17", "16", "15", "0", "TOTAL"}
                                   << QStringList{};
        QTest::newRow("Quina: pts6 too") << GameCode::Quina << 6 << QStringList{"QUINA", "QUADRA", "TERNO", "DUQUE", "TOTAL"}
                                         << QStringList{};
    }
    void tablesBuiltPerGame()
    {
        QFETCH(GameCode, game);
        QFETCH(int, highestColumn);
        QFETCH(QStringList, tiers);
        QFETCH(QStringList, drawn);
        auto e = m_fixture->engine(game);
        QStringList points{QStringLiteral("nr")};
        // Hit counts start at 0, so a highest column of 6 means seven pts fields after nr. The
        // three points tables must have the same fields in the same order.
        for (int h = 0; h <= highestColumn; ++h)
            points << QStringLiteral("pts%1").arg(h);
        QCOMPARE(fieldNames(e->cdsPontos), points);
        QCOMPARE(fieldNames(e->cdsPontosAV), points);
        QCOMPARE(fieldNames(e->cdsPontosMatriz), points);
        QCOMPARE(e->cdsPontos.recordCount(), 0);
        for (MemoryTable *prizes : {&e->cdsPremiacao, &e->cdsPremiacaoMatrizes}) {
            QCOMPARE(fieldNames(*prizes), (QStringList{"premio", "quant", "rateio", "ganho", "acumul"}));
            QCOMPARE(prizes->recordCount(), tiers.size());
            for (int r = 0; r < tiers.size(); ++r) {
                // Checked first because at(0) on an empty list would abort the whole run instead
                // of failing this one test.
                QVERIFY(!rowTexts(*prizes, r).isEmpty());
                QCOMPARE(rowTexts(*prizes, r).at(0), tiers[r]);
                QCOMPARE(rowTexts(*prizes, r).at(1), QStringLiteral("0"));
                QCOMPARE(prizes->rowAt(r).real(QStringLiteral("acumul")), 0.0);
            }
        }
        QCOMPARE(e->DrawnNumbers(), drawn);
        QCOMPARE(e->SelectedDraw(), QStringLiteral("1"));
        QVERIFY(e->BlockUnions().isEmpty());
        QVERIFY(!e->cdsAposta.isOpen());
        QCOMPARE(e->BetCount(), 0);
        QCOMPARE(e->objectName(), QLatin1String(checkEngineConfig(game).className));
    }

    void creationReseedsTheGenerator()
    {
        // The fake clock returns more than 32 bits to show that the low half alone becomes the
        // seed: 0xABCD00001234 gives 0x00001234. setClock hands back the clock it replaces, kept
        // here to be restored.
        const Random::Clock before = Random::setClock([] { return quint64(0xABCD00001234ull); });
        // A known different seed comes first, so the comparison can hold only if creating the
        // engine really sets a new one.
        Random::setSeed(1);
        auto e = m_fixture->engine(GameCode::Quina);
        QCOMPARE(Random::seed(), quint32(0x00001234u));
        Random::setClock(before);
    }

    void emptyTables()
    {
        // Nothing stored: no hang, latest 0, every value 0.
        EngineFixture empty(EngineFixture::Empty);
        // Going through the configuration table covers each configured game, with both its tiers
        // and its draws.
        for (const CheckEngineConfig &c : CheckEngineTable) {
            auto e = empty.engine(c.game);
            QCOMPARE(e->LatestContest(), 0);
            for (int d = 1; d <= c.drawCount(); ++d)
                for (int t = 0; t < c.tierCount; ++t)
                    QCOMPARE(e->TierPrize(t, d), 0.0);
        }
    }

    void topTierWalkStopsAtTheFirstPayingContest()
    {
        // Latest contests that paid nothing, and an older one that paid twice: the
        // nearest earlier value wins, lower tiers keep the latest contest's zero.
        EngineFixture f(EngineFixture::Empty);
        // The contest numbers have a gap, so the walk must go to the next stored contest and not
        // just subtract one. Tier 0 passes the -1 of contest 8 and stops at 222 in contest 7, not
        // at the older 111. Tier 6 passes -1 and then 0, and reaches 11 in contest 1. Tier 1 is
        // not walked and keeps the 0 of contest 8.
        f.addContest(GameCode::Lotomania, 1, QList<int>(20, 1), {111, 1, 1, 1, 1, 1, 11});
        f.addContest(GameCode::Lotomania, 7, QList<int>(20, 1), {222, 2, 2, 2, 2, 2, 0});
        f.addContest(GameCode::Lotomania, 8, QList<int>(20, 1), {-1, 0, 0, 0, 0, 0, -1});
        auto e = f.engine(GameCode::Lotomania);
        QCOMPARE(e->LatestContest(), 8);
        QCOMPARE(e->TierPrize(0), 222.0);
        QCOMPARE(e->TierPrize(1), 0.0);
        QCOMPARE(e->TierPrize(6), 11.0);
    }

    void withoutConnectionEveryEngineShowsItsError()
    {
        // The shared database closed for this test alone: the program then has no connection.
        m_fixture.reset();
        // The guard rebuilds the shared fixture even when a failed check returns early, so later
        // tests still find it. Being declared before the engines, it runs after they are
        // destroyed.
        const auto reopen = qScopeGuard([this] { m_fixture = std::make_unique<EngineFixture>(); });
        // A new set of dialogs is installed so that the count below covers just the errors shown
        // in this test.
        auto &d = ScriptedDialogs::installNew();
        TDM_Rezezizovera unconnected;
        // Declared after unconnected and so destroyed before it: the engines hold a pointer to
        // that module, which has to outlive them.
        std::unique_ptr<GameCheckEngine> engines[5];
        for (int code = 1; code <= 5; ++code) {
            // Game codes run from 1 to 5 and the array from 0, so code 4 sits at index 3. Creation
            // reports failure through its return value and one error dialog per engine, not
            // through an exception.
            engines[code - 1].reset(newCheckEngine(code, &unconnected));
            QVERIFY(!engines[code - 1]->DataModuleCreate());
        }
        QCOMPARE(d.shown().size(), 5);
        for (const Dialogs::Shown &s : d.shown())
            QCOMPARE(s.kind, Dialogs::Kind::Error);
        GameCheckEngine &ms = *engines[3];
        QVERIFY(!ms.created());
        // On an engine that was not created, the loading and checking calls throw, while the plain
        // queries further down answer 0.
        QVERIFY_THROWS_EXCEPTION(CheckEngineError, ms.LoadBets(lines({"01 02 03 04 05 06"})));
        QVERIFY_THROWS_EXCEPTION(CheckEngineError, ms.LoadContest(1));
        QVERIFY_THROWS_EXCEPTION(CheckEngineError, ms.CheckWithText(QStringLiteral("01 02 03 04 05 06"), false));
        QVERIFY_THROWS_EXCEPTION(CheckEngineError, ms.LoadMatrixBets(lines({"01 02"})));
        QCOMPARE(ms.LatestContest(), 0);
        QCOMPARE(ms.TierPrize(0), 0.0);
        // A code outside 1 to 5 gives a null pointer and no exception, so callers have to test the
        // result.
        QCOMPARE(newCheckEngine(6), nullptr);
    }

    void referencesLiveWithTheirEngines()
    {
        {
            // Constructing an engine sets its global pointer and makes it reachable by code
            // through checkEngineOf. The inner scope destroys both engines before the last checks,
            // which expect the pointers to be null again and not left dangling.
            TDM_Megasena ms(m_fixture->connection());
            TDM_Lotomania lm(m_fixture->connection());
            QCOMPARE(DM_Megasena, &ms);
            QCOMPARE(checkEngineOf(3), static_cast<GameCheckEngine *>(&lm));
            QCOMPARE(ms.game().code, GameCode::MegaSena);
        }
        QCOMPARE(DM_Megasena, nullptr);
        QCOMPARE(DM_Lotomania, nullptr);
    }
};

int main(int argc, char **argv)
{
    // The application object is created before the test object, so it is still alive while the
    // test and its fixture are torn down.
    GuardedApplication app(argc, argv);
    QDir::setCurrent(QDir::tempPath());
    EngineCreationTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_engine_creation.moc"
