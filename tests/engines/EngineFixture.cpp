/*
 * Builds a temporary program folder with a known contest database, and opens the checking
 * program's connection module on it, from which tests get real engines. Construction fills the
 * folder (by copy or by insert), then connects, then joins the list of standing fixtures;
 * destruction undoes this and reconnects the fixture left newest. That list is the state fixtures
 * share, since the folder override set by connect() holds for the whole program. Contest rows go
 * straight to the folder's database, not through the connection module, so a test can add contests
 * while an engine is open.
 */
#include "EngineFixture.h"
#include "Database.h"
#include "ProgramFolder.h"

#include <QDateTime>
#include <QTest>
#include <vector>

namespace {

// An engine class of our own for any game: the tests reach every game the same way.
class AnyEngine : public GameCheckEngine {
public:
    AnyEngine(GameCode game, TDM_Rezezizovera *connection)
        : GameCheckEngine(game, connection, nullptr)
    {
    }
};

// Both ends are included: range(11, 25) gives 15 numbers.
QList<int> range(int from, int to)
{
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out << i;
    return out;
}

// The fixtures standing, the newest last.
std::vector<EngineFixture *> &liveFixtures()
{
    // The pointers are not owned; each fixture enters itself when built and leaves when destroyed.
    static std::vector<EngineFixture *> fixtures;
    return fixtures;
}

} // namespace

EngineFixture::EngineFixture(Seed seed)
{
    // Seeding takes a connection per contest: the first fixture of a test program seeds,
    // and every later one starts from a fresh copy of that seeded database.
    const QString seeded = QStringLiteral("engine-contests");
    // An Empty fixture stops at the first condition, so it neither restores nor seeds.
    if (seed == Contests && !m_folder.restoreSeeded(seeded)) {
        using G = GameCode;
        addContest(G::MegaSena, 1, {10, 20, 30, 40, 50, 60}, {1000, 100, 10});
        addContest(G::MegaSena, 2, {11, 21, 31, 41, 51, 59}, {2000.5, 200, 20});
        addContest(G::MegaSena, 3, {1, 2, 3, 4, 5, -1}, {0, 300, 30});          // -1: NULL ball
        addContest(G::MegaSena, 5, {7, 5, 3, 1, 2, 4}, {0, 500.25, -1});       // -1: NULL value

        addContest(G::DuplaSena, 1, {1, 2, 3, 4, 5, 6}, {5000, 50, 5, 1}, {10, 20, 30, 40, 50, 11}, {4000, 40, 4, 2});
        addContest(G::DuplaSena, 2, {40, 1, 33, 2, 10, 5}, {0, 60, 6, 1.5}, {7, 8, 9, 21, 22, 23}, {0, 45, 4.5, 2.5});

        addContest(G::Lotofacil, 9, range(11, 25), {400000, 1400, 24, 9, 4});
        addContest(G::Lotofacil, 10, range(1, 15), {500000, 1500, 25, 10, 5});

        addContest(G::Lotomania, 1, range(1, 20), {900000, 1900, 190, 19, 9, 4, 90});
        addContest(G::Lotomania, 2, range(21, 40), {0, 1800, 180, 18, 8, 3, 70000});
        QList<int> lm3 = range(81, 99);
        lm3.prepend(0);
        // 81 to 99 are 19 numbers; the 0 in front makes the 20 of a Lotomania draw.
        addContest(G::Lotomania, 3, lm3, {0, 50000, 2000, 100, 20, 5, 0});

        addContest(G::Quina, 1, {10, 20, 30, 40, 50}, {0, 6000, 80, 2});
        addContest(G::Quina, 2, {5, 4, 3, 2, 1}, {0, 7000, 90, 3});
        // Kept only after the last insert, so the copies that later fixtures restore hold every
        // contest above.
        m_folder.keepSeeded(seeded);
    }
    connect();
    liveFixtures().push_back(this);
}

EngineFixture::~EngineFixture()
{
    m_connection.reset();
    // The checking program has one connection: a fixture made while another stood (a
    // test's own beside the program's shared one) took it, and gives it back.
    std::vector<EngineFixture *> &live = liveFixtures();
    // Must be read before the erase. When an older fixture goes first, the newest still holds the
    // connection and nothing is reopened.
    const bool newest = !live.empty() && live.back() == this;
    std::erase(live, this);
    if (newest && !live.empty())
        live.back()->connect();
}

// Called again on an older fixture, this replaces its module. Engines made earlier still point to
// the replaced one, so make new engines after an inner fixture has gone.
void EngineFixture::connect()
{
    ProgramFolder::setOverride(m_folder.path());
    m_connection = std::make_unique<TDM_Rezezizovera>();
    m_connection->DataModuleCreate();
    if (!m_connection->connected())
        qFatal("the fixture database did not open");
}

// The engine gets a bare pointer to the module, so it must be destroyed before the fixture.
std::unique_ptr<GameCheckEngine> EngineFixture::engine(GameCode game)
{
    auto e = std::make_unique<AnyEngine>(game, m_connection.get());
    if (!e->DataModuleCreate())
        qFatal("engine creation failed");
    return e;
}

void EngineFixture::addContest(GameCode game, int contest, const QList<int> &balls, const QList<double> &prizes,
                               const QList<int> &secondDraw, const QList<double> &secondPrizes)
{
    m_folder.insertRows(gameInfo(game).drawTableName(), {contestRow(game, contest, balls, prizes, secondDraw, secondPrizes)});
}

void EngineFixture::addContests(GameCode game, int first, const QList<QList<int>> &draws)
{
    // The rows are gathered first and inserted by one call; first = 10 with three draws gives
    // contests 10, 11 and 12.
    QList<QVariantMap> rows;
    for (const QList<int> &balls : draws)
        rows << contestRow(game, first++, balls, {}, {}, {});
    m_folder.insertRows(gameInfo(game).drawTableName(), rows);
}

QVariantMap EngineFixture::contestRow(GameCode game, int contest, const QList<int> &balls, const QList<double> &prizes,
                                      const QList<int> &secondDraw, const QList<double> &secondPrizes)
{
    const GameInfo &g = gameInfo(game);
    const CheckEngineConfig &c = checkEngineConfig(game);
    QVariantMap row;
    row[g.contestColumnName()] = contest;
    // The date follows from the number: contest 5 falls on 06/01/2020, which the loading tests
    // expect.
    row[g.dateColumnName()] = QDateTime(QDate(2020, 1, 1).addDays(contest), QTime(20, 0));
    auto put = [&](const QList<int> &numbers, const QList<double> &values, int draw) {
        // Only negatives become NULL, so Lotomania's 0 is stored as a ball. Positions and draws
        // count from 1 in the column names.
        for (int p = 0; p < numbers.size(); ++p)
            row[g.numberColumn(p + 1, draw)] = numbers[p] < 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(numbers[p]);
        // A prize of 0 stays 0, apart from NULL. Tiers without a value get no entry in the row,
        // and there must not be more values than the game has prize columns.
        for (int t = 0; t < values.size(); ++t)
            row[QLatin1String(c.prizeColumns[size_t(draw - 1)][size_t(t)])] = values[t] < 0 ? QVariant(QMetaType::fromType<double>()) : QVariant(values[t]);
    };
    put(balls, prizes, 1);
    if (!secondDraw.isEmpty() || !secondPrizes.isEmpty())
        put(secondDraw, secondPrizes, 2);
    return row;
}

QStringList rowTexts(const MemoryTable &table, int pos)
{
    QStringList out;
    const Row r = table.rowAt(pos);
    for (int f = 0; f < table.fieldCount(); ++f)
        out << r.string(f);
    return out;
}

QStringList fieldNames(const MemoryTable &table)
{
    QStringList out;
    for (const FieldDef &f : table.fields())
        out << f.name;
    return out;
}
