#include "LineFilters.h"
#include "TSorteio.h"

#include <algorithm>

namespace Groups {

namespace {

bool matchesKind(int v, LineFilters::Kind k)
{
    switch (k) {
    case LineFilters::Kind::Even:
        return v % 2 == 0;
    case LineFilters::Kind::Odd:
        return v % 2 != 0;
    default:
        return true;
    }
}

// Drops `count` of the pieces that `match` picks, at positions an urn draws; false when
// some bet holds fewer.
bool removeSide(std::vector<std::vector<int>> &bets, LineFilters::Kind kind, int count,
                const std::function<bool(int)> &side)
{
    for (const std::vector<int> &b : bets) {
        int m = 0;
        for (int v : b)
            m += matchesKind(v, kind) && side(v) ? 1 : 0;
        if (m < count)
            return false;
    }
    std::vector<int> positions;
    std::vector<char> drop;
    for (std::vector<int> &b : bets) {
        positions.clear();
        for (size_t i = 0; i < b.size(); ++i)
            if (matchesKind(b[i], kind) && side(b[i]))
                positions.push_back(int(i));
        TSorteio urn(0, qint32(positions.size()) - 1);
        drop.assign(b.size(), 0);
        for (int k = 0; k < count; ++k)
            drop[size_t(positions[size_t(urn.DrawNumber())])] = 1;
        std::vector<int> kept;
        kept.reserve(b.size());
        for (size_t i = 0; i < b.size(); ++i)
            if (!drop[i])
                kept.push_back(b[i]);
        b.swap(kept);
    }
    return true;
}

} // namespace

std::optional<std::vector<std::vector<int>>> LineFilters::parse(const CompactLines &lines, QString *error)
{
    std::vector<std::vector<int>> bets;
    bets.reserve(size_t(lines.count()));
    for (qsizetype r = 0; r < lines.count(); ++r) {
        const QByteArrayView l = lines.line(r);
        std::vector<int> b;
        qsizetype i = 0;
        while (i < l.size()) {
            while (i < l.size() && uchar(l[i]) <= ' ')
                ++i;
            if (i >= l.size())
                break;
            int v = 0;
            qsizetype j = i;
            bool ok = true;
            while (j < l.size() && uchar(l[j]) > ' ') {
                if (l[j] < '0' || l[j] > '9' || j - i >= 6)
                    ok = false;
                else
                    v = v * 10 + (l[j] - '0');
                ++j;
            }
            if (!ok) {
                if (error)
                    *error = QStringLiteral("A linha ") + QString::number(r + 1) + QString::fromUtf8(" da lista não é uma aposta: \"")
                        + QString::fromLatin1(l) + QLatin1Char('"');
                return std::nullopt;
            }
            // "00" is 100 (Lotomania's hundred), as the pads read it.
            b.push_back(v == 0 && j - i == 2 ? 100 : v);
            i = j;
        }
        bets.push_back(std::move(b));
    }
    return bets;
}

QString LineFilters::sumText(int x)
{
    return QStringLiteral("A soma do nr. de dezenas abaixo com o nr. de dezenas acima") + QStringLiteral("\r\n")
        + QString::fromUtf8("é diferente do nr. total de dezenas (") + QString::number(x) + QLatin1Char(')');
}

QString LineFilters::insufficientText()
{
    return QStringLiteral("Existe jogo com quantidade de dezenas insuficientes");
}

LineFilters::Outcome LineFilters::removeNumbers(const CompactLines &lines, const Removal &r)
{
    Outcome out;
    if (r.x <= 0)
        return out;
    if (r.x != r.below + r.above) {
        out.message = sumText(r.x);
        return out;
    }
    QString error;
    auto bets = parse(lines, &error);
    if (!bets) {
        out.message = error;
        return out;
    }
    if (r.below > 0 && !removeSide(*bets, r.kind, r.below, [&r](int v) { return v < r.belowValue; })) {
        out.message = insufficientText();
        return out;
    }
    if (r.above > 0 && !removeSide(*bets, r.kind, r.above, [&r](int v) { return v > r.aboveValue; })) {
        out.message = insufficientText();
        return out;
    }
    out.removed = r.below + r.above;
    CompactLines fresh;
    fresh.reserve(lines.count(), lines.wholeTextSize());
    QByteArray line;
    for (const std::vector<int> &b : *bets) {
        if (b.empty())
            continue;   // a bet that lost every number goes
        line.clear();
        for (int v : b) {
            if (!line.isEmpty())
                line += ' ';
            line += v == 100 ? QByteArray("00") : QByteArray::number(v).rightJustified(2, '0');
        }
        fresh.append(QByteArrayView(line));
    }
    out.lines = std::move(fresh);
    return out;
}

std::vector<int> LineFilters::countParity(const std::vector<std::vector<int>> &bets, Parity parity)
{
    std::vector<int> counts(bets.size(), 0);
    if (parity == Parity::None)
        return counts;
    for (size_t i = 0; i < bets.size(); ++i)
        for (int v : bets[i])
            counts[i] += (parity == Parity::Even) == (v % 2 == 0) ? 1 : 0;
    return counts;
}

std::vector<int> LineFilters::countBand(const std::vector<std::vector<int>> &bets, Parity parity, int low, int high)
{
    std::vector<int> counts(bets.size(), 0);
    for (size_t i = 0; i < bets.size(); ++i)
        for (int v : bets[i])
            if (v > low && v < high
                && (parity == Parity::None || (parity == Parity::Even) == (v % 2 == 0)))
                ++counts[i];
    return counts;
}

std::vector<char> LineFilters::markByCount(const std::vector<int> &counts, int t, bool keep)
{
    std::vector<char> marks(counts.size(), 0);
    for (size_t i = 0; i < counts.size(); ++i)
        marks[i] = keep ? counts[i] != t : counts[i] == t;
    return marks;
}

CompactLines LineFilters::withoutMarked(const CompactLines &lines, const std::vector<char> &marks)
{
    CompactLines out = lines;
    for (qsizetype i = 0; i < out.count(); ++i)
        out.setMarked(i, marks[size_t(i)] != 0);
    out.removeMarked();
    return out;
}

QString LineFilters::keepQuestion(qint64 left, int t, bool evens)
{
    return QStringLiteral("Deixar ") + QString::number(left) + QStringLiteral(" jogos que  contenham ") + QString::number(t)
        + QStringLiteral(" dezenas ") + (evens ? QStringLiteral("pares") : QStringLiteral("impares"));
}

QString LineFilters::removeQuestion(qint64 marked, int t, bool evens)
{
    return QStringLiteral("Excluir ") + QString::number(marked) + QStringLiteral(" jogos que  contenham ")
        + QString::number(t) + QStringLiteral(" dezenas ") + (evens ? QStringLiteral("pares") : QStringLiteral("impares"));
}

QString LineFilters::bandQuestion(qint64 marked, int t, bool evens, int low, int high)
{
    return QStringLiteral("Excluir ") + QString::number(marked) + QStringLiteral(" jogos que contenham ")
        + QString::number(t) + QStringLiteral(" dezenas ") + (evens ? QStringLiteral("pares") : QStringLiteral("impares"))
        + QStringLiteral(" entre ") + QString::number(low) + QStringLiteral(" e ") + QString::number(high);
}

QString LineFilters::nothingRemovedText()
{
    return QStringLiteral("Nenhum jogo pode ser retirado.");
}

} // namespace Groups
