// Simulated draws and the block bets.
#include "GameCheckEngineParts.h"
#include "TFuncoes.h"

// ---------------------------------------------------------------------------------------
// Simulated draws and blocks

QString GameCheckEngine::RandomDraw(const QString &pool, int count) const
{
    return TFuncoes::PickRandom(pool, count);
}

// Makes one "nr" column plus "nm1" to "nm<count>"; a count of 0 leaves just "nr". The column count
// depends on the bets, so the table is closed and created again and its former rows do not
// survive.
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

// An empty list returns early and leaves the earlier bets, points and prizes as they were.
template <class Lines>
void GameCheckEngine::loadMatrixBets(const Lines &lines)
{
    requireCreated();
    if (lineCount(lines) == 0)
        return;
    // Throws on a bad line before any table is touched. The result is the number count of the
    // longest line, which sets how many columns are built.
    const int k = checkBetList(lines);
    {
        MemoryTable::UpdateHold hold(cdsApostasMatrizes);
        BuildMatrixBetTable(k);
        // With false there is no points column and no "TOTAL" row: numbers start at field 1, right
        // after the bet number.
        fillBetRows(cdsApostasMatrizes, lines, false);
    }
    // Prizes and points were worked out from the replaced bets, so both are reset.
    resetPrizeTable(cdsPremiacaoMatrizes);
    MemoryTable::UpdateHold hold(cdsPontosMatriz);
    cdsPontosMatriz.emptyTable();
}

void GameCheckEngine::ClearMatrixTables()
{
    requireCreated();
    {
        MemoryTable::UpdateHold h1(cdsApostasMatrizes), h2(cdsPontosMatriz);
        if (cdsApostasMatrizes.isOpen())
            cdsApostasMatrizes.emptyTable();
        cdsPontosMatriz.emptyTable();
    }
    resetPrizeTable(cdsPremiacaoMatrizes);
}

void GameCheckEngine::MatrixTest(const QList<BlockLine> &lines, int betsPerBlock, bool accumulate,
                                 QStringList &testDraws, int drawSize)
{
    requireCreated();
    // The parameter hides the member function of the same name, hence this->.
    const int d = this->drawSize();
    if (betsPerBlock < 1)
        throw CheckEngineError(QStringLiteral("Cada bloco precisa de pelo menos uma aposta."));
    if (drawSize < 0 || drawSize > d)
        throw CheckEngineError(QStringLiteral("O sorteio de teste da %1 tem de 0 a %2 números.").arg(game().displayName()).arg(d));
    MemoryTable &t = cdsPontosMatriz;
    MemoryTable::UpdateHold hold(t);
    // Declared after the hold so that it is destroyed first: a half-made row is cancelled while
    // updates are still held.
    PendingEditGuard guard(t);

    const qsizetype total = lines.size();
    // Rounds up so a short last block counts: 10 lines at 4 per block give (10 + 3) / 4 = 3
    // blocks, the last with 2 lines. No lines give 0 blocks, and just the total row is written.
    const qsizetype blocks = (total + betsPerBlock - 1) / betsPerBlock;
    m_blockUnions.clear();
    QList<QStringList> blockLines;
    blockLines.reserve(blocks);
    for (qsizetype b = 0; b < blocks; ++b) {
        QStringList trimmed;
        const qsizetype end = std::min(total, (b + 1) * betsPerBlock);
        for (qsizetype i = b * betsPerBlock; i < end; ++i)
            trimmed << LineText::trimmed(lines.at(i).line);
        // Marked lines add their numbers here too, so these can be drawn although the lines are
        // not scored below.
        m_blockUnions << TFuncoes::UnionOfNumbers(trimmed);
        blockLines << std::move(trimmed);
    }

    t.emptyTable();
    // One slot for each hit count from 0 to d, hence d + 1.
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
            // Hits were capped at d, which keeps both indexes in range.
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

    // Prizes come from the sums over all blocks, not from single blocks.
    FillPrizes(cdsPremiacaoMatrizes, totals, accumulate);
}
