// Checks over a range of contests: the advanced check and the Super check.
#include "GameCheckEngineParts.h"
#include "CheckingProgramConnection.h"
#include <QSet>
#include <QSqlQuery>
#include <bit>

// ---------------------------------------------------------------------------------------
// Contest ranges

void GameCheckEngine::buildSuperTables()
{
    // The other methods address these columns by position, so their order must stay: jogo is
    // column 0, the pontos fields follow from column 1, and melhores comes last. With a draw size
    // of 6, pontos0 to pontos6 are columns 1 to 7 and melhores is column 8.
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
        // Skips a name the table already has, so building again does not add an index twice.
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
    // Text order equals numeric order here because the key is made of fixed-width upper-case hex
    // groups, so the best bets come first.
    index(QStringLiteral("ixMelhores"), QStringLiteral("melhores;jogo"), QStringLiteral("melhores"));
    t.setIndexName(QStringLiteral("ixJogo"));

    QList<FieldDef> totals{FieldDef::text(QLatin1String(m_config->superTotalsField), 8)};
    // The single totals row is appended here. SumSuperTotals only updates rows in place, so
    // without this row the sums would have nowhere to go.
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

// Reads contests first to last, both included, in ascending order. Draw 0 stands for the selected
// draw, and a reversed range gives an empty result. Incomplete rows are left out, so the result
// can be shorter than the range and must not be indexed by contest number.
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
    // The loop reads by position: contest at 0, date at 1, numbers from 2 on. superCheck relies on
    // the ascending order to find the highest contest at the back.
    QSqlQuery q = m_connection->select(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %1 BETWEEN ? AND ? ORDER BY %1")
                                           .arg(g.contestColumnName(), g.dateColumnName(),
                                                g.numberColumns(draw).join(QStringLiteral(", ")), g.drawTableName()),
                                       {first, last});
    // Ends the query on every way out of the function, an exception from the loop included.
    struct Finish {
        QSqlQuery &q;
        ~Finish() { q.finish(); }
    } finish{q};
    while (Db::next(q)) {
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
            // The mask is a set of codes 0 to 99 spread over two 64-bit words: code 70 becomes bit
            // 6 of word 1. A code outside that range sets no bit and so can never score, though
            // the ball stays in the list.
            const int code = g.toStored(ball);
            if (code >= 0 && code < 100)
                r.mask[code >> 6] |= quint64(1) << (code & 63);
        }
        if (complete)   // an incomplete row is no draw
            out.push_back(std::move(r));
    }
    return out;
}

// Turns each bet line into a set of number codes. The result has one entry per line, in line
// order, and an empty line keeps its place with an empty set. A number repeated in a line sets the
// same bit and counts once.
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
// Counts the numbers common to both sets: 01 05 13 against 05 13 20 gives 2. The cap at d keeps
// the result a valid index into the d + 1 counters, even when a draw given as text holds more
// numbers than the game draws.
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

// Fills cdsPontosAV with one row per contest found, telling how many bets scored each number of
// hits, and a closing total row. The bets are checked before the table is emptied, but the
// contests are read after it, so a failed read leaves the table empty.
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
    // One flat block of w counters per contest. With a draw size of 6, w is 7, and 4 hits in the
    // third contest land in cell 2 * 7 + 4 = 18.
    std::vector<quint32> perContest(draws.size() * w, 0);
    std::vector<qint64> totals(w, 0);
    for (size_t c = 0; c < draws.size(); ++c) {
        quint32 *row = perContest.data() + c * w;
        const quint64 *drawn = draws[c].mask;
        // Each bet raises exactly one counter, so a contest's counters add up to the number of
        // bets.
        for (const auto &m : masks)
            ++row[maskHits(m, drawn, d)];
        for (size_t k = 0; k < w; ++k)
            totals[k] += row[k];
    }
    // The extra row is the total. When the range holds no contest it is the only row, with zeros.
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

// Writes counts into the existing rows, matching them by bet number and not by table order. For a
// row whose bet number has no line, writeKeys decides: when true the stored counts stay and the
// key is rebuilt from them, when false the counts become 0. The key column is written only when
// writeKeys is true.
void GameCheckEngine::writeSuperCounts(const std::vector<quint32> &counts, qsizetype lines, bool writeKeys)
{
    MemoryTable &t = cdsSuperConf;
    const int d = drawSize();
    const size_t w = size_t(d) + 1;
    const std::span<const qint8> order = m_config->superKeyOrder();
    static const char hex[] = "0123456789ABCDEF";
    t.updateRows([&](qsizetype, RowFill &row) {
        // Bet numbers start at 1 and the blocks in counts at 0: with w = 7, bet 3 reads cells 14
        // to 20.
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
        // Room for 21 counts of four digits, so the key order may hold at most 21 entries.
        char key[4 * 21];
        const Row stored = row.row();
        for (size_t p = 0; p < order.size(); ++p) {
            // Each count becomes four hex digits, highest first: 26 gives 001A. Larger counts are
            // held at FFFF, since a fifth digit would shift the rest of the key. The first entry
            // of the key order weighs most in the sort.
            const quint32 v = quint32(std::clamp<qint64>(stored.integer(1 + order[p]), 0, 0xFFFF));
            for (int b = 0; b < 4; ++b)
                key[4 * p + size_t(b)] = hex[(v >> (12 - 4 * b)) & 0xF];
        }
        row.setText(int(w + 1), QLatin1StringView(key, qsizetype(4 * order.size())));
    });
}

void GameCheckEngine::SuperCheckLines(const CompactLines &lines, int first, int last)
{
    superCheck(lines, first, last);
}

// Counts, for each bet, how many contests of the range gave each number of hits. Rows are updated,
// not added, so ResetSuperRows must have made them beforehand. The contests are read before any
// row changes, so a failed read leaves the earlier counts in place.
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
    // The masks are copied side by side so that the inner loop, run for every bet and contest,
    // does not step over the dates and ball lists.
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

    // The draw is shown only when contest last itself was read. For a range of 100 to 110 with 110
    // incomplete, the back is at most 109 and nothing is shown as drawn.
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

// Starts the table afresh with bets 1 to count, all counts 0 and a key of zeros. A negative count
// is taken as 0 and leaves the table empty.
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

void GameCheckEngine::SuperCountDrawLines(const CompactLines &lines, const QString &drawText)
{
    superCountDraw(lines, drawText);
}

// Counts one draw given as text. Each bet gets 1 in the column of its hits and 0 in the others, so
// 3 hits set pontos3 to 1. The keys in melhores keep their earlier values.
template <class Lines>
void GameCheckEngine::superCountDraw(const Lines &lines, const QString &drawText)
{
    requireCreated();
    if (lineCount(lines) > 0)
        checkBetList(lines);
    const auto masks = betMasks(lines);
    // The text goes in as a one-line list, so drawn[0] exists even for an empty text; every bet
    // then counts in pontos0.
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

// Removes the given bets and renumbers the rest from 1 without gaps, keeping their counts.
// writeSuperCounts matches lines by these numbers, so the caller's bet list must lose the same
// lines.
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
    // Rows arrive in table order, which need not be bet order, and the binary search below needs
    // sorted numbers.
    std::sort(left.begin(), left.end());
    t.updateRows([&](qsizetype, RowFill &row) {
        const qint64 j = row.row().integer(0);
        // The new number is the old one's rank. After bet 2 of 4 goes, left holds 1, 3, 4, so 3
        // becomes 2 and 4 becomes 3. The list keeps the old numbers, so rows already changed do
        // not disturb the search.
        row.setInteger(0, qint64(std::lower_bound(left.begin(), left.end(), j) - left.begin()) + 1);
    });
    t.setIndexName(QStringLiteral("ixJogo"));
    if (!t.isEmpty())
        t.first();
    SumSuperTotals();
}

// Recomputes the totals from the rows as they stand, so it must run after every change to them.
// The text and boolean columns of the totals row are not touched.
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
