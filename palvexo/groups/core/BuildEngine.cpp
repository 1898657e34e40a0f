#include "BuildEngine.h"
#include "Random.h"
#include "TSorteio.h"

#include <QLocale>
#include <algorithm>

namespace Groups {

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
    for (int k = 0; k <= g; ++k)
        if (perGame == f + p * k)
            return QString();
    return QString::fromUtf8("Nr de dezenas não forma jogo.");
}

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
            const QString digits = m_groups.Groups().last();
            for (qsizetype i = 0; i + 1 < digits.size(); i += 2)
                numbers.push_back(captionNumber(digits.mid(i, 2)));
            m_rows.push_back(std::move(numbers));
        }
    }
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
            add(formatter(digits + m_fixedText).toLatin1());
            return after(++done);
        });
        return done;
    }
    // The sorted line written straight from the numbers: the same text as
    // FormatSortedGameLine(GetGroupCombination(i) + fixed cells).
    std::vector<int> numbers;
    QByteArray line;
    m_groups.WalkCombinations(count, [&](const std::vector<qint32> &chosen) {
        numbers.clear();
        for (qint32 g : chosen)
            numbers.insert(numbers.end(), m_rows[size_t(g)].begin(), m_rows[size_t(g)].end());
        numbers.insert(numbers.end(), m_fixed.begin(), m_fixed.end());
        if (sortLines)
            std::sort(numbers.begin(), numbers.end());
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

std::optional<QString> PoolDraw(CombinerPad &pad)
{
    GroupGrids &grids = pad.grids();
    const QString pool = pad.PoolNumbersText();
    const int m = int(pool.size() / 2);
    const int need = grids.groupSize() * grids.groupCount() + grids.fixedCount();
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
    struct Restore {
        CombinerPad &pad;
        std::function<bool()> mode;
        ~Restore() { pad.isPoolMode = mode; }
    } restore{pad, poolMode};
    TSorteio urn(1, m);
    for (int i = 0; i < need; ++i) {
        const int k = urn.DrawNumber();
        pad.SetNumberState(captionNumber(pool.mid(2 * (k - 1), 2)), CombinerPad::Place);
    }
    return std::nullopt;
}

} // namespace Groups
