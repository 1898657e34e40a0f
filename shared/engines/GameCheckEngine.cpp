// The check engine's creation, the latest contest and its prizes, and reading contests.
#include "GameCheckEngineParts.h"
#include "CheckingProgramConnection.h"
#include "Database.h"
#include "Random.h"
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <exception>

// m_prizes is sized from m_config, which works because m_config is declared before it in the
// class. It holds one row per draw and one value per tier: 2 x 4 for Dupla Sena, 1 x 7 for
// Lotomania. Nothing is read from the database until DataModuleCreate.
GameCheckEngine::GameCheckEngine(GameCode game, TDM_Rezezizovera *connection, QObject *parent)
    : QObject(parent)
    , m_config(&checkEngineConfig(game))
    , m_connection(connection)
    , m_prizes(size_t(m_config->drawCount()), std::vector<double>(size_t(m_config->tierCount), 0.0))
{
    setObjectName(QLatin1String(m_config->className));
}

// Defined here because the header only forward-declares QSqlQuery, and the unique_ptr needs the
// full type to delete it.
GameCheckEngine::~GameCheckEngine() = default;

QSqlQuery &GameCheckEngine::contestQuery()
{
    if (!m_contestQuery) {
        auto q = std::make_unique<QSqlQuery>(m_connection->database());
        q->setForwardOnly(true);
        if (!q->prepare(m_contestSql)) {
            const QSqlError e = q->lastError();
            throw Db::Error(e.databaseText().isEmpty() ? e.text() : e.databaseText());
        }
        // Kept only once prepare has succeeded, so after a failure the member stays null and the
        // next call tries again.
        m_contestQuery = std::move(q);
        // The driver keeps a statement's transaction, and so its view of the database,
        // open while the statement lives. Reads of one operation share the statement;
        // it goes once the operation has returned to the event loop, so no view stays
        // open between operations and the next one sees the contests added meanwhile.
        QTimer::singleShot(0, this, [this] { m_contestQuery.reset(); });
    }
    return *m_contestQuery;
}

void GameCheckEngine::requireCreated() const
{
    if (!m_created)
        throw CheckEngineError(
            QStringLiteral("A conferência da %1 não está disponível: os dados do banco não foram lidos.")
                .arg(game().displayName()));
}

void GameCheckEngine::requireBetTable() const
{
    requireCreated();
    if (!cdsAposta.isOpen())
        throw CheckEngineError(QStringLiteral("Não há apostas carregadas."));
}

QString GameCheckEngine::numberField(int k) const
{
    return QLatin1String(m_config->numberFieldPrefix) + QString::number(k);
}

// ---------------------------------------------------------------------------------------
// Creation

bool GameCheckEngine::DataModuleCreate()
{
    // Cleared first, so a repeated creation that fails makes requireCreated refuse the engine even
    // if some tables were already rebuilt.
    m_created = false;
    try {
        createSteps();
        m_created = true;
    } catch (const std::exception &e) {
        Db::reportError(e);
    }
    return m_created;
}

double GameCheckEngine::walkBack(const QString &column, int before)
{
    // One query for the whole walk: the nearest earlier contest that paid the tier.
    const GameInfo &g = game();
    // A null prize is passed over like a zero one, because NULL <> 0 is not true in SQL. When no
    // earlier contest paid the tier, the result is 0.
    QSqlQuery q = m_connection->select(
        QStringLiteral("SELECT FIRST 1 %1 FROM %2 WHERE %3 < ? AND %1 <> 0 ORDER BY %3 DESC")
            .arg(column, g.drawTableName(), g.contestColumnName()),
        {before});
    const double v = Db::next(q) ? q.value(0).toDouble() : 0.0;
    q.finish();
    return v;
}

void GameCheckEngine::createSteps()
{
    // The global module is looked up now rather than in the constructor, so it may be created
    // after the engine.
    if (!m_connection)
        m_connection = DM_Rezezizovera;
    if (!m_connection || !m_connection->connected())
        throw Db::ConnectionError(QStringLiteral("O banco de dados não está conectado."));
    const GameInfo &g = game();
    const CheckEngineConfig &c = *m_config;

    // Must come before readPrizes, which selects the prize row by m_latestContest.
    m_latestContest = readLatestContest();
    readPrizes();

    m_contestSql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?")
                       .arg(g.dateColumnName(), g.allNumberColumns().join(QStringLiteral(", ")), g.drawTableName(),
                            g.contestColumnName());
    // Prepared at once so that a wrong table or column name fails the creation, not the first
    // contest read. The statement itself is dropped soon after and prepared again on demand.
    contestQuery();

    buildPointsTables();
    buildPrizeTable(cdsPremiacao);
    buildPrizeTable(cdsPremiacaoMatrizes);
    buildSuperTables();

    m_blockUnions.clear();
    m_selectedDraw = 1;
    m_drawDate.clear();
    m_drawn.clear();
    if (c.drawCount() > 1)
        m_drawn = QStringList(c.drawSize(), QString());
    Random::reseed();
}

int GameCheckEngine::readLatestContest()
{
    const GameInfo &g = game();
    QSqlQuery q = m_connection->select(
        QStringLiteral("SELECT MAX(%1) FROM %2").arg(g.contestColumnName(), g.drawTableName()));
    // MAX over an empty table still returns one row, holding null, which toInt turns into 0.
    const int latest = Db::next(q) ? q.value(0).toInt() : 0;
    q.finish();
    return latest;
}

void GameCheckEngine::readPrizes()
{
    const GameInfo &g = game();
    const CheckEngineConfig &c = *m_config;
    {
        // Columns are listed draw by draw, each in tier order, and the reading loop relies on it:
        // value d * tierCount + t. For Dupla Sena's second draw (d = 1) and QUADRA (t = 2) that is
        // 1 * 4 + 2 = 6, RATEIO_QUADRA_2.
        QStringList columns;
        for (int d = 0; d < c.drawCount(); ++d)
            for (int t = 0; t < c.tierCount; ++t)
                columns << QLatin1String(c.prizeColumns[size_t(d)][size_t(t)]);
        QSqlQuery q = m_connection->select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                               .arg(columns.join(QStringLiteral(", ")), g.drawTableName(),
                                                    g.contestColumnName()),
                                           {m_latestContest});
        const bool found = Db::next(q);
        for (int d = 0; d < c.drawCount(); ++d)
            for (int t = 0; t < c.tierCount; ++t)
                m_prizes[size_t(d)][size_t(t)] = found ? q.value(d * c.tierCount + t).toDouble() : 0.0;
        q.finish();
    }
    // Runs after the direct read because only walked tiers still at zero need a query of their
    // own. For Lotomania these are tiers 0 and 6, the rows "20" and "0"; the other tiers keep
    // their zero.
    for (int d = 0; d < c.drawCount(); ++d)
        for (int t : c.walkedTiers())
            if (m_prizes[size_t(d)][size_t(t)] == 0.0)
                m_prizes[size_t(d)][size_t(t)] =
                    walkBack(QLatin1String(c.prizeColumns[size_t(d)][size_t(t)]), m_latestContest);
}

bool GameCheckEngine::RefreshLatest()
{
    if (!m_created)
        return false;
    try {
        const int latest = readLatestContest();
        const int before = m_latestContest;
        // readPrizes needs the new contest number in place and overwrites m_prizes as it goes. The
        // copy lets the number and the prizes go back together if it throws, so they never belong
        // to different contests.
        const std::vector<std::vector<double>> prizes = m_prizes;
        m_latestContest = latest;
        try {
            readPrizes();
        } catch (...) {
            m_latestContest = before;
            m_prizes = prizes;
            throw;
        }
        // The prizes have been read again even when the number is the same; false only says that
        // no other contest became the latest.
        if (latest == before)
            return false;
        // A statement opened before the new contests were saved would not see them.
        m_contestQuery.reset();
        return true;
    } catch (const std::exception &e) {
        Db::reportError(e);
        return false;
    }
}

void GameCheckEngine::buildPointsTables()
{
    QList<FieldDef> fields{FieldDef::text(QStringLiteral("nr"), CountTextSize)};
    // The upper bound is included, so Lotofácil gets 16 points fields, pts0 to pts15.
    for (int h = 0; h <= m_config->highestPointsColumn; ++h)
        fields << FieldDef::text(QStringLiteral("pts") + QString::number(h), CountTextSize).withFewValues();
    cdsPontos.create(fields);
    cdsPontosAV.create(fields);
    cdsPontosMatriz.create(fields);
}

void GameCheckEngine::buildPrizeTable(MemoryTable &table)
{
    table.create({
        FieldDef::text(QStringLiteral("premio"), TierNameSize),
        FieldDef::text(QStringLiteral("quant"), CountTextSize),
        FieldDef::real(QStringLiteral("rateio")).withFormat(amountText),
        FieldDef::real(QStringLiteral("ganho")).withFormat(amountText),
        FieldDef::real(QStringLiteral("acumul")).withFormat(amountText),
    });
    // Rows follow the tier order, so a tier's index is also its row's place from 0, with the total
    // row after the last tier.
    for (const CheckEngineConfig::Tier &t : m_config->tiers())
        table.appendRecord({QString::fromUtf8(t.name), QStringLiteral("0"), 0.0, 0.0, 0.0});
    table.appendRecord({TotalRow, QStringLiteral("0"), 0.0, 0.0, 0.0});
}

void GameCheckEngine::resetPrizeTable(MemoryTable &table)
{
    // Locals are destroyed in reverse order: guard goes first and hold last, also when a step
    // throws.
    MemoryTable::UpdateHold hold(table);
    PendingEditGuard guard(table);
    for (table.first(); !table.eof(); table.next()) {
        table.edit();
        table.setString(fQuant, QStringLiteral("0"));
        table.setReal(fRateio, 0.0);
        table.setReal(fGanho, 0.0);
        table.setReal(fAcumul, 0.0);
        table.post();
    }
}

double GameCheckEngine::TierPrize(int tier) const
{
    return TierPrize(tier, m_selectedDraw);
}

double GameCheckEngine::TierPrize(int tier, int draw) const
{
    // Draws count from 1 and tiers from 0, so Dupla Sena accepts draws 1 to 2 and tiers 0 to 3.
    if (draw < 1 || draw > int(m_prizes.size()) || tier < 0 || tier >= m_config->tierCount)
        throw CheckEngineError(QStringLiteral("Faixa de prêmio %1 do sorteio %2 inexistente").arg(tier).arg(draw));
    return m_prizes[size_t(draw - 1)][size_t(tier)];
}

// ---------------------------------------------------------------------------------------
// Contests

std::optional<GameCheckEngine::ContestDraw> GameCheckEngine::ReadContest(int contest, int draw)
{
    requireCreated();
    if (draw == 0)
        draw = m_selectedDraw;
    if (draw < 1 || draw > m_config->drawCount())
        throw CheckEngineError(QStringLiteral("A %1 não tem o sorteio %2.").arg(game().displayName()).arg(draw));
    QSqlQuery &q = contestQuery();
    // Ends the result on every way out, including the early returns and exceptions, since the
    // statement is shared and the next call binds and runs it again.
    struct Finish {
        QSqlQuery &q;
        ~Finish() { q.finish(); }
    } finish{q};
    q.bindValue(0, contest);
    Db::exec(q);
    if (!Db::next(q))
        return std::nullopt;
    ContestDraw out;
    const QVariant date = q.value(0);
    if (!date.isNull())
        out.date = date.toDate();
    const int d = drawSize();
    for (int p = 0; p < d; ++p) {
        // Column 0 is the date and the balls follow, draw after draw. The third ball (p = 2) of
        // Dupla Sena's second draw is at 1 + 1 * 6 + 2 = 9.
        const QVariant v = q.value(1 + (draw - 1) * d + p);
        if (v.isNull())
            return std::nullopt;   // an incomplete row is no draw
        out.balls << v.toInt();
    }
    return out;
}

void GameCheckEngine::setNothingDrawn()
{
    m_drawDate.clear();
    m_drawn = QStringList(m_config->drawCount() > 1 ? drawSize() : 1, QString());
}

void GameCheckEngine::setDrawn(QStringList numbers)
{
    std::stable_sort(numbers.begin(), numbers.end(), lessText);
    if (m_config->drawCount() == 1) {
        // Repeats go; Dupla Sena keeps them, as it always has (the hits are the same).
        const auto same = [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
        // std::unique drops only neighbouring repeats, so the sort above has to come first. For
        // example 07, 03, 07 becomes 03, 07, while a game with two draws keeps 03, 07, 07.
        numbers.erase(std::unique(numbers.begin(), numbers.end(), same), numbers.end());
    }
    m_drawn = std::move(numbers);
}

bool GameCheckEngine::LoadContest(int contest)
{
    requireCreated();
    // Blanked before the first return or database read, so a contest that is missing or fails to
    // load never leaves the previous one's date and numbers behind.
    setNothingDrawn();
    if (contest < 1)
        return false;
    const std::optional<ContestDraw> row = ReadContest(contest);
    if (!row)
        return false;
    QStringList numbers;
    for (int b : row->balls)
        numbers << Formats::twoDigits(game().toStored(b));
    m_drawDate = row->date.isValid() ? Formats::date(row->date) : QString();
    setDrawn(numbers);
    return true;
}

void GameCheckEngine::SelectDraw(int draw)
{
    if (draw < 1 || draw > m_config->drawCount())
        throw CheckEngineError(QStringLiteral("A %1 não tem o sorteio %2.").arg(game().displayName()).arg(draw));
    // The one-argument TierPrize follows the new draw at once, but the drawn numbers and date stay
    // those of the earlier load until LoadContest runs again.
    m_selectedDraw = draw;
}
