/*
 * Turns the pad's fixed cells and number groups into bet lines, and also supplies the list limits,
 * the count texts and the random draw that fills the cells. A build goes from the check of the
 * grids to preparing the rows and the combination count, then to writing lines one by one or in
 * blocks. Both ways must give the same bytes for the same bet, so a change to order or spacing
 * belongs in both. The number written "00" is held as 100 throughout, which sorts it last.
 */
#include "BuildEngine.h"
#include "Random.h"
#include "TSorteio.h"
#include "WorkerGang.h"

#include <QLocale>
#include <algorithm>
#include <cstring>
#include <memory>

namespace Groups {

// The tighter limit decides. In an empty list, 6 numbers take 19 bytes a line and the 10,000,000
// lines rule; 15 numbers take 46 bytes, so the text allows only 9,118,052. A list already past a
// limit gives 0, not a negative count.
qint64 ListLimit::room(qint64 lines, qint64 bytes, int numbers)
{
    const qint64 byLines = MaxLines - lines;
    const qint64 byBytes = (MaxBytes - bytes) / lineBytes(numbers);
    return std::max<qint64>(0, std::min(byLines, byBytes));
}

QString thousands(qint64 n)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n);
}

QString ListLimit::tooLargeText(qint64 lines)
{
    // The limits are spelled out in this text, so it must change together with MaxLines and
    // MaxBytes.
    return QStringLiteral("A lista de jogos ficaria grande demais (") + thousands(lines)
        + QString::fromUtf8(" jogos). O limite é de 10.000.000 jogos e 400 MB de texto.");
}

QString ListLimit::tooManyText(qint64 n, qint64 max)
{
    return QStringLiteral("Quantidade de jogos muito grande: ") + thousands(n) + QStringLiteral(". Escolha no máximo ")
        + thousands(max) + QStringLiteral(" jogos.");
}

namespace {
qint64 numbersIn(const QString &firstLine)
{
    // Counts by length, which holds for two-digit numbers one blank apart: "05 17 00" has 8
    // characters, (8 + 1) / 3 = 3. An empty line gives 0.
    return (firstLine.trimmed().size() + 1) / 3;
}
} // namespace

QString GameCountText(qint64 lines, const QString &firstLine)
{
    if (lines <= 0)
        return QStringLiteral("Nenhum jogo");
    const qint64 k = numbersIn(firstLine);
    if (lines == 1)
        return QStringLiteral("Um jogo com ") + QString::number(k) + QString::fromUtf8(" números.");
    return QString::number(lines) + QStringLiteral(" jogos com ") + QString::number(k)
        + QString::fromUtf8(" números por jogo");
}

QString MirrorCountText(qint64 lines, const QString &firstLine)
{
    if (lines <= 0)
        return QStringLiteral("Nenhum jogo");
    const qint64 k = numbersIn(firstLine);
    if (lines == 1)
        return QStringLiteral("Um jogo com ") + QString::number(k) + QString::fromUtf8("  números.");
    return QString::number(lines) + QStringLiteral(" espelhos dos jogos anteriores com ") + QString::number(k)
        + QString::fromUtf8(" números por jogo");
}

QString FormatSortedGameLine(const QString &text)
{
    QStringList pieces;
    // An odd last character forms no pair and is left out.
    for (qsizetype i = 0; i + 1 < text.size(); i += 2)
        pieces.append(text.mid(i, 2));
    auto value = [](const QString &p) {
        const int v = p.toInt();
        return v == 0 ? 100 : v;
    };
    std::stable_sort(pieces.begin(), pieces.end(),
                     [&value](const QString &a, const QString &b) { return value(a) < value(b); });
    return pieces.join(QLatin1Char(' ')).trimmed();
}

// The first failed test gives the text. Group cells are tested only when there are no fixed cells.
QString BuildEngine::check(const GroupGrids &grids, int perGame)
{
    const int f = grids.fixedCount(), p = grids.groupSize(), g = grids.groupCount();
    if (f > 0) {
        for (int c = 0; c < f; ++c)
            if (grids.fixedCell(c).isEmpty())
                return QStringLiteral("Faltando informar dezena fixa.");
    } else {
        if (perGame != f && g == 0)
            return QStringLiteral("Nenhum grupo para formar jogo.");
        for (int r = 0; r < g; ++r)
            for (int c = 0; c < p; ++c)
                if (grids.groupCell(r, c).isEmpty())
                    return QString::fromUtf8("Faltando informar dezena(s) em um ou mais grupos.");
    }
    // A bet takes whole groups only: with 2 fixed cells and 4 groups of 3, perGame may be 2, 5, 8,
    // 11 or 14.
    for (int k = 0; k <= g; ++k)
        if (perGame == f + p * k)
            return QString();
    return QString::fromUtf8("Nr de dezenas não forma jogo.");
}

// Rows are appended to m_rows, so this expects a fresh engine. Numbers are kept both as digit
// text, for a formatter, and as integers, for the direct writers.
qint64 BuildEngine::prepare(const GroupGrids &grids, int perGame)
{
    m_fixed.clear();
    m_fixedText.clear();
    for (int c = 0; c < grids.fixedCount(); ++c) {
        m_fixedText += grids.fixedCell(c);
        if (const int n = captionNumber(grids.fixedCell(c)))
            m_fixed.push_back(n);
    }
    for (int r = 0; r < grids.groupCount(); ++r) {
        const QString text = grids.groupRow(r).join(QLatin1Char(' ')).trimmed();
        if (m_groups.AddNumberGroup(text)) {
            std::vector<int> numbers;
            // Read back from the combination, so m_rows holds what it accepted, as two-digit
            // pieces without blanks. Refused rows get no entry, because the walks use group
            // indexes straight into m_rows.
            const QString digits = m_groups.Groups().last();
            for (qsizetype i = 0; i + 1 < digits.size(); i += 2)
                numbers.push_back(captionNumber(digits.mid(i, 2)));
            m_rows.push_back(std::move(numbers));
        }
    }
    // The fixed cells stand in every bet, so the groups supply only the rest of perGame.
    m_groups.PrepareCombinationCount(perGame - grids.fixedCount());
    return m_groups.CombinationCount();
}

qint64 BuildEngine::build(qint64 count, const std::function<void(QByteArrayView)> &add,
                          const std::function<bool(qint64)> &after)
{
    qint64 done = 0;
    if (formatter) {
        // A member's own line: the digit text as the group combination gives it.
        m_groups.WalkGroupCombinations(count, [&](const QString &digits) {
            // The view given to add points at a temporary and ends with the call; add must copy
            // what it keeps.
            add(formatter(digits + m_fixedText).toLatin1());
            return after(++done);
        });
        return done;
    }
    // The sorted line written straight from the numbers: the same text as
    // FormatSortedGameLine(GetGroupCombination(i) + fixed cells).
    std::vector<int> numbers;
    // One buffer serves all bets and is overwritten by the next, so here too add must copy the
    // line.
    QByteArray line;
    m_groups.WalkCombinations(count, [&](const std::vector<qint32> &chosen) {
        numbers.clear();
        for (qint32 g : chosen)
            numbers.insert(numbers.end(), m_rows[size_t(g)].begin(), m_rows[size_t(g)].end());
        numbers.insert(numbers.end(), m_fixed.begin(), m_fixed.end());
        if (sortLines)
            std::sort(numbers.begin(), numbers.end());
        // Two digits a number and a blank between them: 6 numbers take 17 bytes.
        line.resize(qsizetype(numbers.size()) * 3 - (numbers.empty() ? 0 : 1));
        char *out = line.data();
        for (size_t i = 0; i < numbers.size(); ++i) {
            const int v = numbers[i] == 100 ? 0 : numbers[i];
            if (i)
                *out++ = ' ';
            *out++ = char('0' + v / 10);
            *out++ = char('0' + v % 10);
        }
        add(QByteArrayView(line));
        return after(++done);
    });
    return done;
}

qsizetype BuildEngine::lineLength() const
{
    const qsizetype k = std::max<qint32>(m_groups.CombinationSize(), 0);
    // The first row stands for all, so the length holds only while the rows are equally long. Two
    // groups of 3 with 1 fixed number give 7 numbers, 20 bytes.
    const qsizetype per = m_rows.empty() ? 0 : qsizetype(m_rows.front().size());
    const qsizetype numbers = k * per + qsizetype(m_fixed.size());
    return numbers > 0 ? 3 * numbers - 1 : 0;
}

// Changes no member and works on local buffers, which lets buildBlocks run it on several threads,
// each with its own range of out.
void BuildEngine::writeLines(qint64 first, qint64 n, char *out) const
{
    const int groups = int(m_rows.size());
    const int k = m_groups.CombinationSize();
    const qsizetype len = lineLength();
    if (n <= 0 || k < 0 || len == 0)
        return;
    const auto put = [](char *at, int v) {
        v = v == 100 ? 0 : v;
        at[0] = char('0' + v / 10);
        at[1] = char('0' + v % 10);
    };
    std::vector<qint32> idx(size_t(k) + 1);
    // Jumps straight to the group choice of bet first, so a range need not walk the bets before
    // it.
    Combinatorics::unrank(first, groups, k, idx.data());
    const qsizetype per = m_rows.empty() ? 0 : qsizetype(m_rows.front().size());
    const int numbers = int((len + 1) / 3);
    // The line with a blank after its last number too, so every piece is 3 bytes a number.
    std::vector<char> line(size_t(3 * numbers));
    std::vector<int> values(static_cast<size_t>(numbers));
    const auto piece = [&](int slot) {
        char *at = line.data() + 3 * per * slot;
        for (const int v : m_rows[size_t(idx[size_t(slot)])]) {
            put(at, v);
            at[2] = ' ';
            at += 3;
        }
    };
    // In group order the fixed numbers follow the last group and never move, so they are written
    // once for the whole range.
    if (!sortLines) {
        for (int j = 0; j < k; ++j)
            piece(j);
        char *at = line.data() + 3 * per * k;
        for (const int v : m_fixed) {
            put(at, v);
            at[2] = ' ';
            at += 3;
        }
    }
    for (qint64 i = 0;; ++i) {
        // Sorting can move any number, so the line is rebuilt for each bet.
        if (sortLines) {
            int m = 0;
            for (int j = 0; j < k; ++j)
                for (const int v : m_rows[size_t(idx[size_t(j)])])
                    values[size_t(m++)] = v;
            for (const int v : m_fixed)
                values[size_t(m++)] = v;
            std::sort(values.begin(), values.end());
            for (int j = 0; j < m; ++j) {
                put(line.data() + 3 * j, values[size_t(j)]);
                line[size_t(3 * j + 2)] = ' ';
            }
        }
        // Only len bytes are copied, which leaves out the blank after the last number.
        std::memcpy(out + i * len, line.data(), size_t(len));
        if (i + 1 == n)
            return;
        // The next k-subset of the groups; only the pieces from the first change on move.
        int j = k - 1;
        // Finds the last slot that can still rise. With 5 groups, k = 3 and choice 0 3 4, slots 2
        // and 1 are at their highest; slot 0 rises to 1 and the rest follow as 2 and 3.
        while (j >= 0 && idx[size_t(j)] == groups - k + j)
            --j;
        if (j < 0)
            return;   // past the last bet
        ++idx[size_t(j)];
        for (int t = j + 1; t < k; ++t)
            idx[size_t(t)] = idx[size_t(t - 1)] + 1;
        if (!sortLines)
            for (int t = j; t < k; ++t)
                piece(t);
    }
}

qint64 BuildEngine::buildBlocks(qint64 count, const std::function<char *(qint64 n)> &room,
                                const std::function<bool(qint64 done)> &after)
{
    const qsizetype len = lineLength();
    constexpr qint64 FirstBlock = 64;
    constexpr qint64 LargestBlock = qint64(1) << 17;
    // Below this a block is written on this thread alone.
    constexpr qint64 SharedBlock = qint64(1) << 13;
    std::unique_ptr<WorkerGang> gang;
    qint64 done = 0;
    qint64 block = FirstBlock;
    // Blocks double from 64 up to 131,072 bets. The first seven, 8,128 bets in all, stay on this
    // thread; the eighth reaches 8,192 and is shared out, so a short build creates no gang.
    while (done < count) {
        const qint64 n = std::min(block, count - done);
        char *out = room(n);
        if (n >= SharedBlock && len > 0) {
            if (!gang)
                gang = std::make_unique<WorkerGang>();
            const int parts = gang->size() * 2;
            gang->run(parts, [&](int part) {
                // Neighbouring parts share their bound, so no bet is skipped or written twice: 10
                // bets in 4 parts are cut at 0, 2, 5, 7 and 10.
                const qint64 from = n * part / parts, to = n * (part + 1) / parts;
                writeLines(done + from, to - from, out + from * len);
            });
        } else {
            writeLines(done, n, out);
        }
        done += n;
        // The block just written is counted already, so a stop still returns it.
        if (!after(done))
            break;
        block = std::min(block * 2, LargestBlock);
    }
    return done;
}

std::optional<QString> PoolDraw(CombinerPad &pad)
{
    GroupGrids &grids = pad.grids();
    // Taken once before any state changes, so the positions drawn below keep pointing at the same
    // numbers.
    const QString pool = pad.PoolNumbersText();
    const int m = int(pool.size() / 2);
    const int need = grids.groupSize() * grids.groupCount() + grids.fixedCount();
    // Both refusals come before the first change, leaving the pad and the cells as they were.
    if (grids.groupCount() == 0)
        return QString::fromUtf8("Nr de grupos não definido.");
    if (m < need)
        return QString::fromUtf8("Nr de pedras insuficientes.");
    for (int i = 0; i < m; ++i)
        pad.SetNumberState(captionNumber(pool.mid(2 * i, 2)), CombinerPad::Pool);
    grids.clearCells();

    // Manual mode for the span, without clearing: drawn numbers go into the cells.
    std::function<bool()> poolMode = pad.isPoolMode;
    pad.isPoolMode = [] { return false; };
    // Puts the pad's own mode back on leaving the function, even through an exception.
    struct Restore {
        CombinerPad &pad;
        std::function<bool()> mode;
        ~Restore() { pad.isPoolMode = mode; }
    } restore{pad, poolMode};
    TSorteio urn(1, m);
    for (int i = 0; i < need; ++i) {
        const int k = urn.DrawNumber();
        // The urn counts from 1 and each number takes two characters: draw 3 reads the pair at
        // offset 4.
        pad.SetNumberState(captionNumber(pool.mid(2 * (k - 1), 2)), CombinerPad::Place);
    }
    return std::nullopt;
}

} // namespace Groups
