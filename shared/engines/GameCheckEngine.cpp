#include "GameCheckEngine.h"
#include "CompactLines.h"
#include "Database.h"
#include "DialogService.h"
#include "Formats.h"
#include "LineText.h"
#include "ParallelRanges.h"
#include "Random.h"
#include "TDM_Rezezizovera.h"
#include "TFuncoes.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <exception>

namespace {

// Counts and bet numbers stand in text fields; wide enough for any count of bets, so
// a total of 10,000 or more is never cut short.
constexpr int CountTextSize = 10;
constexpr int TierNameSize = 6;

const QString TotalRow = QStringLiteral("TOTAL");
const QString BlockTotalRow = QStringLiteral("Total");

enum PrizeField { fPremio = 0, fQuant, fRateio, fGanho, fAcumul };

QString amountText(const QVariant &v)
{
    return Formats::number(v.toDouble(), 2);
}

// Drops a half-made row when a fill fails, so the table is not left in an edit.
class PendingEditGuard {
public:
    explicit PendingEditGuard(MemoryTable &t) : m_table(t), m_unwinding(std::uncaught_exceptions()) {}
    ~PendingEditGuard()
    {
        if (std::uncaught_exceptions() > m_unwinding && m_table.isOpen()
            && (m_table.state() == MemoryTable::State::Edit || m_table.state() == MemoryTable::State::Insert))
            m_table.cancel();
    }
    PendingEditGuard(const PendingEditGuard &) = delete;
    PendingEditGuard &operator=(const PendingEditGuard &) = delete;

private:
    MemoryTable &m_table;
    int m_unwinding;
};

// Every bet must be worked on, whatever the grid's filter shows; the filter comes back
// afterwards (and then shows the rows as they have become).
class FilterSuspended {
public:
    explicit FilterSuspended(MemoryTable &t) : m_table(t), m_was(t.isFiltered())
    {
        if (m_was)
            m_table.setFiltered(false);
    }
    ~FilterSuspended()
    {
        if (!m_was)
            return;
        try {
            if (m_table.state() == MemoryTable::State::Edit || m_table.state() == MemoryTable::State::Insert)
                m_table.cancel();
            m_table.setFiltered(true);
        } catch (...) {
        }
    }
    FilterSuspended(const FilterSuspended &) = delete;
    FilterSuspended &operator=(const FilterSuspended &) = delete;

private:
    MemoryTable &m_table;
    bool m_was;
};

bool lessText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// Number texts are digits, so folding is needed only for the odd text that is not.
QString folded(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() > 127 || c.isLetter())
            return s.toCaseFolded();
    return s;
}

QString shownLine(const QString &line)
{
    return line.size() > 80 ? line.left(80) + QStringLiteral("...") : line;
}

QStringList splitTokens(const QString &line)
{
    return LineText::trimmed(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString valueText(int value)
{
    return QString::number(value);
}

// Bet lines as the loaders read them: a list of strings or the bytes of a compact list.
qsizetype lineCount(const QStringList &l) { return l.size(); }
qsizetype lineCount(const CompactLines &l) { return l.count(); }
QStringView lineAt(const QStringList &l, qsizetype i) { return l.at(i); }
QByteArrayView lineAt(const CompactLines &l, qsizetype i) { return l.line(i); }
char16_t unitAt(QStringView v, qsizetype i) { return v[i].unicode(); }
char16_t unitAt(QByteArrayView v, qsizetype i) { return uchar(v[i]); }
QString lineText(QStringView v) { return v.toString(); }
QString lineText(QByteArrayView v) { return QString::fromLatin1(v); }

// Calls f(start, length) for each blank-separated token of a line (control characters
// and blanks at the ends dropped); stops early when f returns false.
template <typename View, typename F>
void forEachTokenAt(View line, F f)
{
    qsizetype b = 0, e = line.size();
    while (b < e && unitAt(line, b) <= ' ')
        ++b;
    while (e > b && unitAt(line, e - 1) <= ' ')
        --e;
    while (b < e) {
        while (b < e && unitAt(line, b) == ' ')
            ++b;
        qsizetype end = b;
        while (end < e && unitAt(line, end) != ' ')
            ++end;
        if (end > b && !f(b, end - b))
            return;
        b = end;
    }
}

// A bet number as a small code: "00" .. "99" are 0 .. 99, "0" .. "9" are 100 .. 109
// (one digit never equals two); anything else is NoCode.
constexpr quint8 NoCode = 0xFF;
constexpr int CodeCount = 110;

template <typename View>
quint8 tokenCode(View v, qsizetype at, qsizetype len)
{
    auto digit = [&](qsizetype i) { return unitAt(v, i) >= '0' && unitAt(v, i) <= '9'; };
    if (len == 2 && digit(at) && digit(at + 1))
        return quint8((unitAt(v, at) - '0') * 10 + (unitAt(v, at + 1) - '0'));
    if (len == 1 && digit(at))
        return quint8(100 + (unitAt(v, at) - '0'));
    return NoCode;
}

quint8 textCode(const QString &s)
{
    return tokenCode(QStringView(s), 0, s.size());
}

QLatin1StringView codeText(quint8 code)
{
    static const std::array<char, 2 * CodeCount> texts = [] {
        std::array<char, 2 * CodeCount> t{};
        for (int c = 0; c < 100; ++c) {
            t[size_t(2 * c)] = char('0' + c / 10);
            t[size_t(2 * c + 1)] = char('0' + c % 10);
        }
        for (int c = 100; c < CodeCount; ++c)
            t[size_t(2 * c)] = char('0' + c - 100);
        return t;
    }();
    return QLatin1StringView(texts.data() + 2 * code, code < 100 ? 2 : 1);
}

// Decimal text of a count without a QString.
struct NumberText {
    char buf[24];
    QLatin1StringView view;
    explicit NumberText(qint64 v)
    {
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        view = QLatin1StringView(buf, r.ptr - buf);
    }
};

} // namespace

GameCheckEngine::GameCheckEngine(GameCode game, TDM_Rezezizovera *connection, QObject *parent)
    : QObject(parent)
    , m_config(&checkEngineConfig(game))
    , m_connection(connection)
    , m_prizes(size_t(m_config->drawCount()), std::vector<double>(size_t(m_config->tierCount), 0.0))
{
    setObjectName(QLatin1String(m_config->className));
}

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
    QSqlQuery q = m_connection->select(
        QStringLiteral("SELECT FIRST 1 %1 FROM %2 WHERE %3 < ? AND %1 <> 0 ORDER BY %3 DESC")
            .arg(column, g.drawTableName(), g.contestColumnName()),
        {before});
    const double v = q.next() ? q.value(0).toDouble() : 0.0;
    q.finish();
    return v;
}

void GameCheckEngine::createSteps()
{
    if (!m_connection)
        m_connection = DM_Rezezizovera;
    if (!m_connection || !m_connection->connected())
        throw Db::ConnectionError(QStringLiteral("O banco de dados não está conectado."));
    const GameInfo &g = game();
    const CheckEngineConfig &c = *m_config;

    m_latestContest = readLatestContest();
    readPrizes();

    m_contestSql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?")
                       .arg(g.dateColumnName(), g.allNumberColumns().join(QStringLiteral(", ")), g.drawTableName(),
                            g.contestColumnName());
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
    const int latest = q.next() ? q.value(0).toInt() : 0;
    q.finish();
    return latest;
}

void GameCheckEngine::readPrizes()
{
    const GameInfo &g = game();
    const CheckEngineConfig &c = *m_config;
    {
        QStringList columns;
        for (int d = 0; d < c.drawCount(); ++d)
            for (int t = 0; t < c.tierCount; ++t)
                columns << QLatin1String(c.prizeColumns[size_t(d)][size_t(t)]);
        QSqlQuery q = m_connection->select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                               .arg(columns.join(QStringLiteral(", ")), g.drawTableName(),
                                                    g.contestColumnName()),
                                           {m_latestContest});
        const bool found = q.next();
        for (int d = 0; d < c.drawCount(); ++d)
            for (int t = 0; t < c.tierCount; ++t)
                m_prizes[size_t(d)][size_t(t)] = found ? q.value(d * c.tierCount + t).toDouble() : 0.0;
        q.finish();
    }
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
        const std::vector<std::vector<double>> prizes = m_prizes;
        m_latestContest = latest;
        try {
            readPrizes();
        } catch (...) {
            m_latestContest = before;
            m_prizes = prizes;
            throw;
        }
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
    for (const CheckEngineConfig::Tier &t : m_config->tiers())
        table.appendRecord({QString::fromUtf8(t.name), QStringLiteral("0"), 0.0, 0.0, 0.0});
    table.appendRecord({TotalRow, QStringLiteral("0"), 0.0, 0.0, 0.0});
}

void GameCheckEngine::resetPrizeTable(MemoryTable &table)
{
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
    if (draw < 1 || draw > int(m_prizes.size()) || tier < 0 || tier >= m_config->tierCount)
        throw CheckEngineError(QStringLiteral("Faixa de prêmio %1 do sorteio %2 inexistente").arg(tier).arg(draw));
    return m_prizes[size_t(draw - 1)][size_t(tier)];
}

// ---------------------------------------------------------------------------------------
// Bet table

template <class Lines>
int GameCheckEngine::checkBetList(const Lines &lines) const
{
    return checkBetList(lines, nullptr);
}

template <class Lines>
int GameCheckEngine::checkBetList(const Lines &lines, std::array<bool, CodeCount> *used) const
{
    // Pieces of the list on threads of their own; the first bad line of the first
    // piece that has one is the one named.
    struct Piece {
        int maxCount = 0;
        qsizetype bad = -1;
        bool empty = false;
        std::array<bool, CodeCount> used{};
    };
    const qsizetype n = lineCount(lines);
    std::vector<Piece> pieces(size_t(std::max(1, ParallelRanges::pieces(n, 1 << 15))));
    ParallelRanges::forPieces(n, int(pieces.size()), 0, 1, [&](int p, long long begin, long long end) {
        Piece &piece = pieces[size_t(p)];
        for (qsizetype i = begin; i < end; ++i) {
            const auto line = lineAt(lines, i);
            int count = 0;
            bool good = true;
            forEachTokenAt(line, [&](qsizetype at, qsizetype len) {
                ++count;
                const quint8 c = tokenCode(line, at, len);
                good = c != NoCode;
                if (good)
                    piece.used[c] = true;
                return good;
            });
            if (!good || count == 0) {
                piece.bad = i;
                piece.empty = good;
                return;
            }
            piece.maxCount = std::max(piece.maxCount, count);
        }
    });
    int maxCount = 0;
    for (const Piece &piece : pieces) {
        if (piece.bad >= 0) {
            if (piece.empty)
                throw CheckEngineError(QStringLiteral("A linha %1 está vazia.").arg(piece.bad + 1));
            throw CheckEngineError(
                QStringLiteral("A linha %1 não é uma aposta (números de dois dígitos separados por um espaço): \"%2\"")
                    .arg(piece.bad + 1)
                    .arg(shownLine(lineText(lineAt(lines, piece.bad)))));
        }
        maxCount = std::max(maxCount, piece.maxCount);
        if (used)
            for (int c = 0; c < CodeCount; ++c)
                (*used)[size_t(c)] = (*used)[size_t(c)] || piece.used[size_t(c)];
    }
    return maxCount;
}

template <class Lines>
void GameCheckEngine::fillBetRows(MemoryTable &table, const Lines &lines, bool withPoints,
                                  const std::array<bool, CodeCount> *used)
{
    const int firstNumber = withPoints ? 2 : 1;
    const int count = table.fieldCount() - firstNumber;
    // With the numbers the lines use known to every number field beforehand, the rows
    // are filled on several threads.
    if (used) {
        QStringList texts;
        for (int c = 0; c < CodeCount; ++c)
            if ((*used)[size_t(c)])
                texts << QString(codeText(quint8(c)));
        for (int f = firstNumber; f < table.fieldCount(); ++f)
            table.knowTexts(f, texts);
    }
    // Lines already checked: every token is a number of one or two digits. The bet
    // table's "TOTAL" row goes in with them, so the columns grow once.
    const qsizetype n = lineCount(lines);
    const auto fill = [&](qsizetype i, RowFill &row) {
        if (i == n) {
            row.setText(0, QLatin1StringView("TOTAL"));
            return;
        }
        row.setText(0, NumberText(i + 1).view);
        if (withPoints)
            row.setInteger(1, 0);
        const auto line = lineAt(lines, i);
        int k = 0;
        forEachTokenAt(line, [&](qsizetype at, qsizetype len) {
            row.setText(firstNumber + k, codeText(tokenCode(line, at, len)));
            return ++k < count;
        });
    };
    const qsizetype rows = withPoints ? n + 1 : n;
    if (used)
        table.appendRowsInParallel(rows, fill);
    else
        table.appendRows(rows, fill);
}

void GameCheckEngine::BuildBetTable(int count)
{
    requireCreated();
    if (count < 0)
        throw CheckEngineError(QStringLiteral("Quantidade de números inválida: %1").arg(count));
    QList<FieldDef> fields{FieldDef::text(QStringLiteral("nr"), CountTextSize), FieldDef::integer(QStringLiteral("pontos"))};
    for (int k = 1; k <= count; ++k)
        fields << FieldDef::text(numberField(k), CountTextSize).withFewValues();
    cdsAposta.close();
    cdsAposta.create(fields);
    cdsMarcadas.close();
    cdsMarcadas.create(fields);
}

void GameCheckEngine::LoadBets(const QStringList &lines)
{
    loadBets(lines);
}

void GameCheckEngine::LoadBetLines(const CompactLines &lines)
{
    loadBets(lines);
}

template <class Lines>
void GameCheckEngine::loadBets(const Lines &lines)
{
    requireCreated();
    if (lineCount(lines) == 0)
        return;
    std::array<bool, CodeCount> used{};
    const int k = checkBetList(lines, &used);
    MemoryTable::UpdateHold hold(cdsAposta);
    MemoryTable::UpdateHold holdMarked(cdsMarcadas);
    BuildBetTable(k);
    fillBetRows(cdsAposta, lines, true, &used);
}

int GameCheckEngine::BetNumberCount() const
{
    return cdsAposta.isOpen() ? std::max(0, cdsAposta.fieldCount() - 2) : 0;
}

int GameCheckEngine::BetCount() const
{
    if (!cdsAposta.isOpen())
        return 0;
    const int rows = cdsAposta.recordCount();
    if (rows > 0 && cdsAposta.rowAt(rows - 1).string(0) == TotalRow)
        return rows - 1;
    return rows;
}

void GameCheckEngine::SortBetNumbers()
{
    requireBetTable();
    MemoryTable &t = cdsAposta;
    MemoryTable::UpdateHold hold(t);
    FilterSuspended all(t);
    PendingEditGuard guard(t);
    const int k = BetNumberCount();
    for (t.first(); !t.eof(); t.next()) {
        if (t.string(0) == TotalRow)
            continue;
        QStringList numbers;
        for (int f = 0; f < k; ++f) {
            const QString v = t.string(2 + f);
            if (!v.isEmpty())
                numbers << v;
        }
        const QStringList sorted = TFuncoes::SortLine(numbers.join(QLatin1Char(' '))).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        t.edit();
        for (int f = 0; f < k; ++f)
            t.setString(2 + f, f < sorted.size() ? sorted.at(f) : QString());
        t.post();
    }
}

void GameCheckEngine::RewriteBets(const QList<RatedLine> &lines)
{
    requireBetTable();
    MemoryTable &t = cdsAposta;
    MemoryTable::UpdateHold hold(t);
    FilterSuspended all(t);
    const int k = BetNumberCount();
    if (lines.size() != BetCount())
        throw CheckEngineError(QStringLiteral("São %1 apostas e %2 linhas para regravar.").arg(BetCount()).arg(lines.size()));
    QList<QStringList> tokens;
    tokens.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        tokens << splitTokens(lines.at(i).line);
        if (tokens.last().size() > k)
            throw CheckEngineError(QStringLiteral("A linha %1 tem mais de %2 números: \"%3\"")
                                       .arg(i + 1)
                                       .arg(k)
                                       .arg(shownLine(lines.at(i).line)));
    }
    PendingEditGuard guard(t);
    int r = 0;
    for (t.first(); !t.eof() && r < lines.size(); t.next()) {
        if (t.string(0) == TotalRow)
            continue;
        t.edit();
        t.setString(0, valueText(r + 1));
        t.setInteger(1, lines.at(r).points);
        for (int f = 0; f < k; ++f)
            t.setString(2 + f, f < tokens.at(r).size() ? tokens.at(r).at(f) : QString());
        t.post();
        ++r;
    }
}

void GameCheckEngine::MarkBet(int recNo)
{
    requireBetTable();
    MemoryTable::KeepPosition keep(cdsAposta);
    cdsAposta.setRecNo(recNo);
    if (cdsAposta.string(0) == TotalRow)
        throw CheckEngineError(QStringLiteral("A linha de totais não é uma aposta."));
    QVariantList values;
    values.reserve(cdsAposta.fieldCount());
    for (int f = 0; f < cdsAposta.fieldCount(); ++f)
        values << cdsAposta.value(f);
    cdsMarcadas.appendRecord(values);
}

void GameCheckEngine::MarkBets(const std::vector<int> &recNos)
{
    requireBetTable();
    const int rows = cdsAposta.recordCount();
    for (int r : recNos) {
        if (r < 1 || r > rows)
            throw CheckEngineError(QStringLiteral("Registro %1 inexistente").arg(r));
        if (cdsAposta.rowAt(r - 1).string(0) == TotalRow)
            throw CheckEngineError(QStringLiteral("A linha de totais não é uma aposta."));
    }
    const int fields = cdsAposta.fieldCount();
    // Number fields keep few values: each value's bytes are made once and copied by
    // code, not read back as a string per cell.
    std::vector<MemoryTable::TextCodes> codes(static_cast<size_t>(fields));
    std::vector<std::vector<QByteArray>> bytes(static_cast<size_t>(fields));
    for (int f = 2; f < fields; ++f) {
        codes[size_t(f)] = cdsAposta.textCodes(f);
        bool latin1 = codes[size_t(f)].coded;
        for (const QString &t : codes[size_t(f)].texts) {
            latin1 = latin1 && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() < 0x80; });
            bytes[size_t(f)].push_back(t.toLatin1());
        }
        codes[size_t(f)].coded = latin1;
        // Known to the marked table's field beforehand, so the rows are copied on several threads.
        if (latin1)
            cdsMarcadas.knowTexts(f, codes[size_t(f)].texts.mid(1));
    }
    cdsMarcadas.appendRowsInParallel(qsizetype(recNos.size()), [&](qsizetype i, RowFill &row) {
        const Row src = cdsAposta.rowAt(recNos[size_t(i)] - 1);
        for (int f = 0; f < fields; ++f) {
            if (f >= 2 && codes[size_t(f)].coded) {
                if (const quint8 code = codes[size_t(f)].codes[src.id()])
                    row.setText(f, QLatin1StringView(bytes[size_t(f)][code]));
                continue;
            }
            if (src.isNull(f))
                continue;
            if (f == 1)
                row.setInteger(f, src.integer(f));
            else
                row.setString(f, src.string(f));
        }
    });
}

void GameCheckEngine::DeleteBet(int recNo)
{
    requireBetTable();
    cdsAposta.setRecNo(recNo);
    if (cdsAposta.string(0) == TotalRow)
        throw CheckEngineError(QStringLiteral("A linha de totais não é uma aposta."));
    cdsAposta.deleteRecord();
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
    struct Finish {
        QSqlQuery &q;
        ~Finish() { q.finish(); }
    } finish{q};
    q.bindValue(0, contest);
    Db::exec(q);
    if (!q.next())
        return std::nullopt;
    ContestDraw out;
    const QVariant date = q.value(0);
    if (!date.isNull())
        out.date = date.toDate();
    const int d = drawSize();
    for (int p = 0; p < d; ++p) {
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
        numbers.erase(std::unique(numbers.begin(), numbers.end(), same), numbers.end());
    }
    m_drawn = std::move(numbers);
}

bool GameCheckEngine::LoadContest(int contest)
{
    requireCreated();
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

QString GameCheckEngine::DrawnNumber(int i) const
{
    if (i < 1 || i > m_drawn.size())
        throw CheckEngineError(QStringLiteral("List index out of bounds (%1)").arg(i - 1));
    return m_drawn.at(i - 1);
}

void GameCheckEngine::SelectDraw(int draw)
{
    if (draw < 1 || draw > m_config->drawCount())
        throw CheckEngineError(QStringLiteral("A %1 não tem o sorteio %2.").arg(game().displayName()).arg(draw));
    m_selectedDraw = draw;
}

// ---------------------------------------------------------------------------------------
// Points and prizes

void GameCheckEngine::CountPoints(bool accumulate)
{
    requireBetTable();
    MemoryTable &t = cdsAposta;
    MemoryTable::UpdateHold holdBets(t);
    MemoryTable::UpdateHold holdPoints(cdsPontos);
    MemoryTable::UpdateHold holdPrizes(cdsPremiacao);
    struct EndOnLast {
        MemoryTable &t;
        ~EndOnLast()
        {
            try {
                if (t.isOpen())
                    t.last();
            } catch (...) {
            }
        }
    } endOnLast{t};
    FilterSuspended all(t);
    if (t.state() == MemoryTable::State::Edit || t.state() == MemoryTable::State::Insert)
        t.post();

    // Each bet number is a small code, and a bet the set of its codes: its hits are
    // the drawn codes it holds, each once.
    std::array<bool, 256> drawn{};
    for (const QString &n : std::as_const(m_drawn))
        if (const quint8 c = textCode(n); c != NoCode)
            drawn[c] = true;

    const int d = drawSize();
    const int k = BetNumberCount();
    const int rows = t.recordCount();
    const bool hasTotal = rows > 0 && t.rowAt(rows - 1).string(0) == TotalRow;
    const int bets = hasTotal ? rows - 1 : rows;

    std::vector<MemoryTable::TextCodes> codes;
    std::vector<std::array<quint8, 256>> toBet(static_cast<size_t>(k));
    bool allCoded = true;
    for (int f = 0; f < k; ++f) {
        codes.push_back(t.textCodes(2 + f));
        toBet[size_t(f)].fill(NoCode);
        allCoded = allCoded && codes.back().coded;
        for (qsizetype c = 0; c < codes.back().texts.size() && c < 256; ++c)
            toBet[size_t(f)][size_t(c)] = textCode(codes.back().texts.at(c));
    }

    std::vector<quint8> points(size_t(bets), 0);
    std::vector<int> histogram(size_t(d) + 1, 0);
    std::vector<int> perPosition(size_t(k), 0);
    // The hits of one row; the counts go to the piece's own totals.
    auto countRow = [&](qsizetype i, const Row &row, int *pieceHistogram, int *piecePositions) {
        quint64 seen[2] = {0, 0};
        int hits = 0;
        const quint32 id = row.id();
        for (int f = 0; f < k; ++f) {
            const quint8 c = allCoded ? toBet[size_t(f)][codes[size_t(f)].codes[id]] : textCode(row.string(2 + f));
            if (c == NoCode || !drawn[c])
                continue;
            const quint64 bit = quint64(1) << (c & 63);
            if (seen[c >> 6] & bit)
                continue;   // a number the bet holds twice hits once
            seen[c >> 6] |= bit;
            ++hits;
            ++piecePositions[f];
        }
        hits = std::min(hits, d);
        points[size_t(i)] = quint8(hits);
        ++pieceHistogram[hits];
    };
    if (allCoded) {
        // Rows read straight from their codes, on several threads.
        qsizetype idCount = 0;
        const quint32 *ids = t.placementIds(idCount);
        const int pieces = std::max(1, ParallelRanges::pieces(bets, 1 << 15));
        std::vector<std::vector<int>> pieceHistogram(size_t(pieces), std::vector<int>(size_t(d) + 1, 0));
        std::vector<std::vector<int>> piecePositions(size_t(pieces), std::vector<int>(size_t(k) + 1, 0));
        ParallelRanges::forPieces(bets, pieces, 0, 1, [&](int p, long long begin, long long end) {
            for (long long i = begin; i < end; ++i)
                countRow(qsizetype(i), Row(&t, ids[i]), pieceHistogram[size_t(p)].data(),
                         piecePositions[size_t(p)].data());
        });
        for (int p = 0; p < pieces; ++p) {
            for (int h = 0; h <= d; ++h)
                histogram[size_t(h)] += pieceHistogram[size_t(p)][size_t(h)];
            for (int f = 0; f < k; ++f)
                perPosition[size_t(f)] += piecePositions[size_t(p)][size_t(f)];
        }
    } else {
        t.forEachRow([&](qsizetype i, const Row &row) {
            if (i < bets)
                countRow(i, row, histogram.data(), perPosition.data());
        });
    }

    auto writeTotal = [&](RowFill &row) {
        row.setText(0, QLatin1StringView("TOTAL"));
        for (int f = 0; f < k; ++f)
            row.setText(2 + f, NumberText(perPosition[size_t(f)]).view);
    };
    // The points on several threads; the totals row, which takes new texts, after them.
    t.updateRowsInParallel([&](qsizetype i, RowFill &row) {
        if (i < bets)
            row.setInteger(1, points[size_t(i)]);
    });
    for (qsizetype i = bets; i < rows; ++i)
        t.updateRowAt(i, [&](qsizetype, RowFill &row) { writeTotal(row); });
    if (!hasTotal)
        t.appendRows(1, [&](qsizetype, RowFill &row) { writeTotal(row); });

    cdsPontos.emptyTable();
    for (int h = 0; h <= d; ++h)
        cdsPontos.knowTexts(1 + h, {QStringLiteral("x"), QString(NumberText(histogram[size_t(h)]).view)});
    cdsPontos.appendRowsInParallel(qsizetype(bets) + 1, [&](qsizetype i, RowFill &row) {
        if (i < bets) {
            row.setText(0, NumberText(i + 1).view);
            row.setText(1 + points[size_t(i)], QLatin1StringView("x"));
            return;
        }
        row.setText(0, QLatin1StringView("TOTAL"));
        for (int h = 0; h <= d; ++h)
            row.setText(1 + h, NumberText(histogram[size_t(h)]).view);
    });

    FillPrizes(cdsPremiacao, histogram, accumulate);
}

std::vector<int> GameCheckEngine::ColumnHits(const QStringList &numbers) const
{
    const int k = BetNumberCount();
    std::vector<int> hits(size_t(k), 0);
    if (!cdsAposta.isOpen())
        return hits;
    std::array<bool, 256> wanted{};
    for (const QString &n : numbers)
        if (const quint8 c = textCode(n); c != NoCode)
            wanted[c] = true;
    const MemoryTable &t = cdsAposta;
    const int rows = t.recordCount();
    for (int f = 0; f < k; ++f) {
        const MemoryTable::TextCodes codes = t.textCodes(2 + f);
        int count = 0;
        if (codes.coded) {
            std::array<bool, 256> hit{};
            for (qsizetype c = 0; c < codes.texts.size() && c < 256; ++c) {
                const quint8 b = textCode(codes.texts.at(c));
                hit[size_t(c)] = b != NoCode && wanted[b];
            }
            for (int r = 0; r + 1 < rows; ++r)
                count += hit[codes.codes[t.rowAt(r).id()]];
        } else {
            for (int r = 0; r + 1 < rows; ++r)
                count += numbers.contains(t.rowAt(r).string(2 + f));
        }
        hits[size_t(f)] = count;
    }
    return hits;
}

void GameCheckEngine::CheckWithText(const QString &drawText, bool accumulate)
{
    requireCreated();
    QStringList numbers;
    for (int i = 0; i < drawSize(); ++i) {
        const QString piece = drawText.mid(3 * i, 2);
        if (!piece.trimmed().isEmpty())
            numbers << piece;
    }
    setDrawn(numbers);
    CountPoints(accumulate);
}

void GameCheckEngine::FillPrizes(MemoryTable &prizeTable, const std::vector<int> &histogram, bool accumulate)
{
    requireCreated();
    if (&prizeTable != &cdsPremiacao && &prizeTable != &cdsPremiacaoMatrizes)
        throw CheckEngineError(QStringLiteral("A tabela não é uma tabela de prêmios desta conferência."));
    MemoryTable &t = prizeTable;
    MemoryTable::UpdateHold hold(t);
    PendingEditGuard guard(t);
    const int tiers = m_config->tierCount;
    t.setRecNo(tiers + 1);
    double runningTotal = t.real(fAcumul);
    double sum = 0.0;
    for (int i = 0; i < tiers; ++i) {
        const int hits = m_config->tierStorage[size_t(i)].hits;
        const int n = hits < int(histogram.size()) ? histogram[size_t(hits)] : 0;
        const double rateio = TierPrize(i);
        const double ganho = n * rateio;
        t.setRecNo(i + 1);
        t.edit();
        t.setString(fQuant, valueText(n));
        t.setReal(fRateio, rateio);
        t.setReal(fGanho, ganho);
        if (accumulate) {
            t.setReal(fAcumul, t.real(fAcumul) + ganho);
            runningTotal += ganho;
        }
        t.post();
        sum += ganho;
    }
    t.setRecNo(tiers + 1);
    t.edit();
    t.setReal(fGanho, sum);
    t.setReal(fAcumul, runningTotal);
    t.post();
}

void GameCheckEngine::ZeroAccum(MemoryTable &prizeTable)
{
    requireCreated();
    if (&prizeTable != &cdsPremiacao && &prizeTable != &cdsPremiacaoMatrizes)
        throw CheckEngineError(QStringLiteral("A tabela não é uma tabela de prêmios desta conferência."));
    MemoryTable::UpdateHold hold(prizeTable);
    PendingEditGuard guard(prizeTable);
    for (prizeTable.first(); !prizeTable.eof(); prizeTable.next()) {
        prizeTable.edit();
        prizeTable.setReal(fAcumul, 0.0);
        prizeTable.post();
    }
}

void GameCheckEngine::ClearResults()
{
    requireCreated();
    {
        MemoryTable::UpdateHold h1(cdsPontos), h2(cdsPontosMatriz);
        cdsPontos.emptyTable();
        cdsPontosMatriz.emptyTable();
    }
    cdsAposta.close();
    if (cdsMarcadas.isOpen())
        cdsMarcadas.close();
    resetPrizeTable(cdsPremiacao);
}

// ---------------------------------------------------------------------------------------
// Simulated draws and blocks

QString GameCheckEngine::RandomDraw(const QString &pool, int count) const
{
    return TFuncoes::PickRandom(pool, count);
}

void GameCheckEngine::BuildMatrixBetTable(int count)
{
    requireCreated();
    if (count < 0)
        throw CheckEngineError(QStringLiteral("Quantidade de números inválida: %1").arg(count));
    QList<FieldDef> fields{FieldDef::text(QStringLiteral("nr"), CountTextSize)};
    for (int k = 1; k <= count; ++k)
        fields << FieldDef::text(QStringLiteral("nm") + QString::number(k), CountTextSize).withFewValues();
    cdsApostasMatrizes.close();
    cdsApostasMatrizes.create(fields);
}

void GameCheckEngine::LoadMatrixBets(const QStringList &lines)
{
    loadMatrixBets(lines);
}

void GameCheckEngine::LoadMatrixBetLines(const CompactLines &lines)
{
    loadMatrixBets(lines);
}

template <class Lines>
void GameCheckEngine::loadMatrixBets(const Lines &lines)
{
    requireCreated();
    if (lineCount(lines) == 0)
        return;
    const int k = checkBetList(lines);
    {
        MemoryTable::UpdateHold hold(cdsApostasMatrizes);
        BuildMatrixBetTable(k);
        fillBetRows(cdsApostasMatrizes, lines, false);
    }
    resetPrizeTable(cdsPremiacaoMatrizes);
    MemoryTable::UpdateHold hold(cdsPontosMatriz);
    cdsPontosMatriz.emptyTable();
}

void GameCheckEngine::MatrixTest(const QList<BlockLine> &lines, int betsPerBlock, bool accumulate,
                                 QStringList &testDraws, int drawSize)
{
    requireCreated();
    const int d = this->drawSize();
    if (betsPerBlock < 1)
        throw CheckEngineError(QStringLiteral("Cada bloco precisa de pelo menos uma aposta."));
    if (drawSize < 0 || drawSize > d)
        throw CheckEngineError(QStringLiteral("O sorteio de teste da %1 tem de 0 a %2 números.").arg(game().displayName()).arg(d));
    MemoryTable &t = cdsPontosMatriz;
    MemoryTable::UpdateHold hold(t);
    PendingEditGuard guard(t);

    const qsizetype total = lines.size();
    const qsizetype blocks = (total + betsPerBlock - 1) / betsPerBlock;
    m_blockUnions.clear();
    QList<QStringList> blockLines;
    blockLines.reserve(blocks);
    for (qsizetype b = 0; b < blocks; ++b) {
        QStringList trimmed;
        const qsizetype end = std::min(total, (b + 1) * betsPerBlock);
        for (qsizetype i = b * betsPerBlock; i < end; ++i)
            trimmed << LineText::trimmed(lines.at(i).line);
        m_blockUnions << TFuncoes::UnionOfNumbers(trimmed);
        blockLines << std::move(trimmed);
    }

    t.emptyTable();
    std::vector<int> totals(size_t(d) + 1, 0);
    testDraws.clear();
    std::vector<int> counts(size_t(d) + 1, 0);
    for (qsizetype b = 0; b < blocks; ++b) {
        std::fill(counts.begin(), counts.end(), 0);
        const QString draw = RandomDraw(m_blockUnions.at(b), drawSize);
        testDraws << draw;
        const QStringList &block = blockLines.at(b);
        for (qsizetype i = 0; i < block.size(); ++i) {
            if (lines.at(b * betsPerBlock + i).marked)
                continue;
            // An empty draw hits nothing.
            const int hits = draw.isEmpty() ? 0 : std::min(d, TFuncoes::CountHitsLines(draw, block.at(i)));
            ++counts[size_t(hits)];
            ++totals[size_t(hits)];
        }
        t.append();
        t.setString(0, valueText(int(b + 1)));
        for (int h = 0; h <= d; ++h)
            t.setString(1 + h, valueText(counts[size_t(h)]));
        t.post();
    }
    t.append();
    t.setString(0, BlockTotalRow);
    for (int h = 0; h <= d; ++h)
        t.setString(1 + h, valueText(totals[size_t(h)]));
    t.post();

    FillPrizes(cdsPremiacaoMatrizes, totals, accumulate);
}

// ---------------------------------------------------------------------------------------
// Contest ranges

void GameCheckEngine::buildSuperTables()
{
    const int d = drawSize();
    QList<FieldDef> fields{FieldDef::integer(QStringLiteral("jogo"))};
    for (int k = 0; k <= d; ++k)
        fields << FieldDef::integer(QStringLiteral("pontos") + QString::number(k));
    fields << FieldDef::text(QStringLiteral("melhores"), 4 * (d + 1));
    MemoryTable &t = cdsSuperConf;
    t.setIndexName(QString());
    t.create(fields);
    // The bet number breaks every tie, so equal values keep bet order.
    auto index = [&t](const QString &name, const QString &fields, const QString &desc) {
        if (!t.hasIndex(name))
            t.addIndex(name, fields, desc);
    };
    index(QStringLiteral("ixJogo"), QStringLiteral("jogo"), QString());
    index(QStringLiteral("ixJogo_desc"), QStringLiteral("jogo"), QStringLiteral("jogo"));
    for (int k = 0; k <= d; ++k) {
        const QString f = QStringLiteral("pontos") + QString::number(k);
        const QString name = QStringLiteral("ixPontos") + QString::number(k);
        index(name, f + QStringLiteral(";jogo"), QString());
        index(name + QStringLiteral("_desc"), f + QStringLiteral(";jogo"), f);
    }
    index(QStringLiteral("ixMelhores"), QStringLiteral("melhores;jogo"), QStringLiteral("melhores"));
    t.setIndexName(QStringLiteral("ixJogo"));

    QList<FieldDef> totals{FieldDef::text(QLatin1String(m_config->superTotalsField), 8)};
    QVariantList row{QString::fromUtf8(m_config->superTotalsText)};
    for (int k = 0; k <= d; ++k) {
        totals << FieldDef::integer(QStringLiteral("total_") + QString::number(k));
        row << 0;
    }
    totals << FieldDef::boolean(QStringLiteral("nil1")) << FieldDef::boolean(QStringLiteral("nil2"));
    row << false << false;
    cdsTotaisSuper.create(totals);
    cdsTotaisSuper.appendRecord(row);
}

std::vector<GameCheckEngine::RangeDraw> GameCheckEngine::ReadContestRange(int first, int last, int draw)
{
    requireCreated();
    if (draw == 0)
        draw = m_selectedDraw;
    if (draw < 1 || draw > m_config->drawCount())
        throw CheckEngineError(QStringLiteral("A %1 não tem o sorteio %2.").arg(game().displayName()).arg(draw));
    std::vector<RangeDraw> out;
    if (last < first)
        return out;
    const GameInfo &g = game();
    const int d = drawSize();
    QSqlQuery q = m_connection->select(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %1 BETWEEN ? AND ? ORDER BY %1")
                                           .arg(g.contestColumnName(), g.dateColumnName(),
                                                g.numberColumns(draw).join(QStringLiteral(", ")), g.drawTableName()),
                                       {first, last});
    struct Finish {
        QSqlQuery &q;
        ~Finish() { q.finish(); }
    } finish{q};
    while (q.next()) {
        RangeDraw r;
        r.contest = q.value(0).toInt();
        const QVariant date = q.value(1);
        if (!date.isNull())
            r.date = date.toDate();
        bool complete = true;
        for (int p = 0; p < d && complete; ++p) {
            const QVariant v = q.value(2 + p);
            complete = !v.isNull();
            if (!complete)
                break;
            const int ball = v.toInt();
            r.balls << ball;
            const int code = g.toStored(ball);
            if (code >= 0 && code < 100)
                r.mask[code >> 6] |= quint64(1) << (code & 63);
        }
        if (complete)   // an incomplete row is no draw
            out.push_back(std::move(r));
    }
    return out;
}

template <class Lines>
std::vector<std::array<quint64, 2>> GameCheckEngine::betMasks(const Lines &lines) const
{
    // One-digit numbers never equal a drawn number, as in the simple check.
    std::vector<std::array<quint64, 2>> out(size_t(lineCount(lines)), std::array<quint64, 2>{0, 0});
    for (qsizetype i = 0; i < lineCount(lines); ++i) {
        const auto line = lineAt(lines, i);
        std::array<quint64, 2> &m = out[size_t(i)];
        forEachTokenAt(line, [&](qsizetype at, qsizetype len) {
            const quint8 c = tokenCode(line, at, len);
            if (c < 100)
                m[c >> 6] |= quint64(1) << (c & 63);
            return true;
        });
    }
    return out;
}

namespace {
inline int maskHits(const std::array<quint64, 2> &bet, const quint64 *draw, int d)
{
    return std::min(d, std::popcount(bet[0] & draw[0]) + std::popcount(bet[1] & draw[1]));
}
} // namespace

void GameCheckEngine::RangeCheck(const QStringList &lines, int first, int last)
{
    rangeCheck(lines, first, last);
}

void GameCheckEngine::RangeCheckLines(const CompactLines &lines, int first, int last)
{
    rangeCheck(lines, first, last);
}

template <class Lines>
void GameCheckEngine::rangeCheck(const Lines &lines, int first, int last)
{
    requireCreated();
    if (lineCount(lines) > 0)
        checkBetList(lines);
    const auto masks = betMasks(lines);
    MemoryTable &t = cdsPontosAV;
    MemoryTable::UpdateHold hold(t);
    PendingEditGuard guard(t);
    t.emptyTable();
    const std::vector<RangeDraw> draws = ReadContestRange(first, last);

    const int d = drawSize();
    const size_t w = size_t(d) + 1;
    std::vector<quint32> perContest(draws.size() * w, 0);
    std::vector<qint64> totals(w, 0);
    for (size_t c = 0; c < draws.size(); ++c) {
        quint32 *row = perContest.data() + c * w;
        const quint64 *drawn = draws[c].mask;
        for (const auto &m : masks)
            ++row[maskHits(m, drawn, d)];
        for (size_t k = 0; k < w; ++k)
            totals[k] += row[k];
    }
    t.appendRows(qsizetype(draws.size()) + 1, [&](qsizetype i, RowFill &row) {
        if (size_t(i) < draws.size()) {
            row.setText(0, NumberText(draws[size_t(i)].contest).view);
            for (size_t k = 0; k < w; ++k)
                row.setText(int(1 + k), NumberText(perContest[size_t(i) * w + k]).view);
            return;
        }
        row.setText(0, QLatin1StringView("TOTAL "));
        for (size_t k = 0; k < w; ++k)
            row.setText(int(1 + k), NumberText(totals[k]).view);
    });
}

QString GameCheckEngine::SuperKey(const std::vector<qint64> &counts) const
{
    QString key;
    for (const qint8 k : m_config->superKeyOrder()) {
        const qint64 v = size_t(k) < counts.size() ? std::clamp<qint64>(counts[size_t(k)], 0, 0xFFFF) : 0;
        key += QStringLiteral("%1").arg(v, 4, 16, QLatin1Char('0')).toUpper();
    }
    return key;
}

void GameCheckEngine::writeSuperCounts(const std::vector<quint32> &counts, qsizetype lines, bool writeKeys)
{
    MemoryTable &t = cdsSuperConf;
    const int d = drawSize();
    const size_t w = size_t(d) + 1;
    const std::span<const qint8> order = m_config->superKeyOrder();
    static const char hex[] = "0123456789ABCDEF";
    t.updateRows([&](qsizetype, RowFill &row) {
        const qint64 j = row.row().integer(0);
        if (j >= 1 && j <= lines) {
            for (size_t k = 0; k < w; ++k)
                row.setInteger(int(1 + k), counts[size_t(j - 1) * w + k]);
        } else if (!writeKeys) {
            for (size_t k = 0; k < w; ++k)
                row.setInteger(int(1 + k), 0);
        }
        if (!writeKeys)
            return;
        char key[4 * 21];
        const Row stored = row.row();
        for (size_t p = 0; p < order.size(); ++p) {
            const quint32 v = quint32(std::clamp<qint64>(stored.integer(1 + order[p]), 0, 0xFFFF));
            for (int b = 0; b < 4; ++b)
                key[4 * p + size_t(b)] = hex[(v >> (12 - 4 * b)) & 0xF];
        }
        row.setText(int(w + 1), QLatin1StringView(key, qsizetype(4 * order.size())));
    });
}

void GameCheckEngine::SuperCheck(const QStringList &lines, int first, int last)
{
    superCheck(lines, first, last);
}

void GameCheckEngine::SuperCheckLines(const CompactLines &lines, int first, int last)
{
    superCheck(lines, first, last);
}

template <class Lines>
void GameCheckEngine::superCheck(const Lines &lines, int first, int last)
{
    requireCreated();
    if (lineCount(lines) > 0)
        checkBetList(lines);
    const auto masks = betMasks(lines);
    const std::vector<RangeDraw> draws = ReadContestRange(first, last);
    MemoryTable::UpdateHold hold(cdsSuperConf);
    MemoryTable::UpdateHold holdTotals(cdsTotaisSuper);

    const int d = drawSize();
    const size_t w = size_t(d) + 1;
    std::vector<quint64> drawMasks(2 * draws.size());
    for (size_t c = 0; c < draws.size(); ++c) {
        drawMasks[2 * c] = draws[c].mask[0];
        drawMasks[2 * c + 1] = draws[c].mask[1];
    }
    std::vector<quint32> counts(masks.size() * w, 0);
    for (size_t i = 0; i < masks.size(); ++i) {
        quint32 *row = counts.data() + i * w;
        for (size_t c = 0; c < draws.size(); ++c)
            ++row[maskHits(masks[i], drawMasks.data() + 2 * c, d)];
    }
    writeSuperCounts(counts, qsizetype(masks.size()), true);
    SumSuperTotals();

    if (!draws.empty() && draws.back().contest == last) {
        QStringList numbers;
        for (int b : draws.back().balls)
            numbers << Formats::twoDigits(game().toStored(b));
        setDrawn(numbers);
        m_drawDate = draws.back().date.isValid() ? Formats::date(draws.back().date) : QString();
    } else {
        setNothingDrawn();
    }
}

void GameCheckEngine::ResetSuperRows(int count)
{
    requireCreated();
    MemoryTable &t = cdsSuperConf;
    MemoryTable::UpdateHold hold(t);
    MemoryTable::UpdateHold holdTotals(cdsTotaisSuper);
    const int d = drawSize();
    const QByteArray zeros(4 * (d + 1), '0');
    t.emptyTable();
    t.appendRows(std::max(0, count), [&](qsizetype i, RowFill &row) {
        row.setInteger(0, i + 1);
        for (int k = 0; k <= d; ++k)
            row.setInteger(1 + k, 0);
        row.setText(d + 2, QLatin1StringView(zeros));
    });
    if (count > 0)
        t.first();
    SumSuperTotals();
}

void GameCheckEngine::SuperCountDraw(const QStringList &lines, const QString &drawText)
{
    superCountDraw(lines, drawText);
}

void GameCheckEngine::SuperCountDrawLines(const CompactLines &lines, const QString &drawText)
{
    superCountDraw(lines, drawText);
}

template <class Lines>
void GameCheckEngine::superCountDraw(const Lines &lines, const QString &drawText)
{
    requireCreated();
    if (lineCount(lines) > 0)
        checkBetList(lines);
    const auto masks = betMasks(lines);
    const auto drawn = betMasks(QStringList{drawText});
    MemoryTable::UpdateHold hold(cdsSuperConf);
    MemoryTable::UpdateHold holdTotals(cdsTotaisSuper);
    const int d = drawSize();
    const size_t w = size_t(d) + 1;
    std::vector<quint32> counts(masks.size() * w, 0);
    for (size_t i = 0; i < masks.size(); ++i)
        ++counts[i * w + size_t(maskHits(masks[i], drawn[0].data(), d))];
    writeSuperCounts(counts, qsizetype(masks.size()), false);
    SumSuperTotals();
}

void GameCheckEngine::DeleteSuperRows(const QList<int> &jogos)
{
    requireCreated();
    MemoryTable &t = cdsSuperConf;
    MemoryTable::UpdateHold hold(t);
    MemoryTable::UpdateHold holdTotals(cdsTotaisSuper);
    const QSet<int> gone(jogos.begin(), jogos.end());
    if (!gone.isEmpty())
        t.deleteWhere([&](const Row &r) { return gone.contains(int(r.integer(0))); });
    std::vector<qint64> left;
    left.reserve(size_t(t.recordCount()));
    t.forEachRow([&](qsizetype, const Row &r) { left.push_back(r.integer(0)); });
    std::sort(left.begin(), left.end());
    t.updateRows([&](qsizetype, RowFill &row) {
        const qint64 j = row.row().integer(0);
        row.setInteger(0, qint64(std::lower_bound(left.begin(), left.end(), j) - left.begin()) + 1);
    });
    t.setIndexName(QStringLiteral("ixJogo"));
    if (!t.isEmpty())
        t.first();
    SumSuperTotals();
}

void GameCheckEngine::SumSuperTotals()
{
    requireCreated();
    const int d = drawSize();
    std::vector<qint64> sums(size_t(d) + 1, 0);
    cdsSuperConf.forEachRow([&](qsizetype, const Row &r) {
        for (int k = 0; k <= d; ++k)
            sums[size_t(k)] += r.integer(1 + k);
    });
    MemoryTable::UpdateHold hold(cdsTotaisSuper);
    cdsTotaisSuper.updateRows([&](qsizetype, RowFill &row) {
        for (int k = 0; k <= d; ++k)
            row.setInteger(1 + k, sums[size_t(k)]);
    });
}
