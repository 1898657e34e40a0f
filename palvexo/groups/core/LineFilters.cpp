/*
 * Filters a bet list, either by drawing numbers out of each bet or by dropping whole bets
 * according to how many numbers of a sort they hold. The lines are parsed into one flat array, on
 * which removals and counts work. Dropping whole bets goes from a count to marks to a copy without
 * the marked lines; bet i stands for line i all the way, so counts and marks must come from the
 * same list as the lines. The input list is not changed, and refusals and questions are returned
 * as texts.
 */
#include "LineFilters.h"
#include "Random.h"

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

// Drops `count` of the pieces that `side` picks in every bet, at positions an urn draws;
// false (bets untouched) when some bet holds fewer.
template <class Side>
bool removeSide(LineFilters::Bets &bets, LineFilters::Kind kind, int count, Side side)
{
    // All bets are checked before the first is touched, so a refusal leaves them whole and the urn
    // below has at least `count` positions in each bet.
    for (qsizetype b = 0; b < bets.size(); ++b) {
        int m = 0;
        for (int v : bets.bet(b))
            m += matchesKind(v, kind) && side(v) ? 1 : 0;
        if (m < count)
            return false;
    }
    std::vector<int> positions;
    std::vector<char> drop;
    size_t w = 0;   // values are compacted in place: the write end never passes the read
    for (qsizetype b = 0; b < bets.size(); ++b) {
        // Both bounds are read before starts[b] is overwritten, and starts[b + 1] is still the old
        // one. Two bets of three numbers that lose one each turn starts 0, 3, 6 into 0, 2, 4.
        const size_t from = size_t(bets.starts[size_t(b)]), to = size_t(bets.starts[size_t(b) + 1]);
        positions.clear();
        for (size_t i = from; i < to; ++i)
            if (matchesKind(bets.values[i], kind) && side(bets.values[i]))
                positions.push_back(int(i - from));
        // The urn of positions (TSorteio's draw, without its allocations): reseed as it
        // does (once per click inside the caller's scope), then the k-th position left.
        Random::reseed();
        drop.assign(to - from, 0);
        for (int k = 0; k < count; ++k) {
            const int at = Random::below(int(positions.size()));
            drop[size_t(positions[size_t(at)])] = 1;
            // A drawn position leaves the urn, so no number is picked twice and exactly `count`
            // go.
            positions.erase(positions.begin() + at);
        }
        bets.starts[size_t(b)] = qint64(w);
        for (size_t i = from; i < to; ++i)
            if (!drop[i - from])
                bets.values[w++] = bets.values[i];
    }
    // The loop rewrites only where bets begin; the bound that closes the last bet is set here.
    bets.starts.back() = qint64(w);
    bets.values.resize(w);
    return true;
}

} // namespace

std::optional<LineFilters::Bets> LineFilters::parse(const CompactLines &lines, QString *error)
{
    Bets bets;
    bets.starts.reserve(size_t(lines.count()) + 1);
    bets.values.reserve(size_t(lines.wholeTextSize() / 3 + 1));
    for (qsizetype r = 0; r < lines.count(); ++r) {
        const QByteArrayView l = lines.line(r);
        qsizetype i = 0;
        while (i < l.size()) {
            // Compared as uchar so that bytes above 127 belong to a piece, and are then refused as
            // non-digits, rather than passing for blanks.
            while (i < l.size() && uchar(l[i]) <= ' ')
                ++i;
            if (i >= l.size())
                break;
            int v = 0;
            qsizetype j = i;
            bool ok = true;
            while (j < l.size() && uchar(l[j]) > ' ') {
                // A seventh character refuses the piece, which keeps v well within int. The scan
                // still runs on to the end of the piece.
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
            bets.values.push_back(v);   // "00" reads as 0
            i = j;
        }
        // Pushed for an empty line too, so bet i is line i. As starts begins with a 0, n lines
        // give n + 1 entries.
        bets.starts.push_back(qint64(bets.values.size()));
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
        out.messages << sumText(r.x);
        return out;
    }
    QString error;
    auto parsed = parse(lines, &error);
    if (!parsed) {
        out.messages << error;
        return out;
    }
    Bets &bets = *parsed;
    bool changed = false;
    if (r.below > 0) {
        if (removeSide(bets, r.kind, r.below, [&r](int v) { return v < r.belowValue; })) {
            changed = true;
            out.removed += r.below;
        } else {
            out.messages << insufficientText();
            if (r.refusalEnds)
                return out;
        }
    }
    // If only this side is refused, `changed` is still true from the below side, and the shortened
    // list is returned together with the message.
    if (r.above > 0) {
        if (removeSide(bets, r.kind, r.above, [&r](int v) { return v > r.aboveValue; })) {
            changed = true;
            out.removed += r.above;
        } else {
            out.messages << insufficientText();
        }
    }
    // Leaves out.lines without a value, which tells the caller that there is no new list.
    if (!changed)
        return out;
    CompactLines fresh;
    fresh.reserve(lines.count(), lines.wholeTextSize());
    QByteArray line;
    for (qsizetype i = 0; i < bets.size(); ++i) {
        const auto b = bets.bet(i);
        if (b.empty())
            continue;   // a bet that lost every number goes
        line.clear();
        for (int v : b) {
            if (!line.isEmpty())
                line += ' ';
            // Numbers below 100 are written with two digits, 7 as "07" and 0 as "00"; larger ones
            // in full.
            if (v >= 100)
                line += QByteArray::number(v);
            else {
                line += char('0' + v / 10);
                line += char('0' + v % 10);
            }
        }
        fresh.append(QByteArrayView(line));
    }
    out.lines = std::move(fresh);
    return out;
}

std::vector<int> LineFilters::countParity(const Bets &bets, Parity parity)
{
    std::vector<int> counts(size_t(bets.size()), 0);
    // None gives zeros here, whereas countBand takes it as both parities.
    if (parity == Parity::None)
        return counts;
    // Comparing the two tests covers both parities: for Odd and 7 it is false == false, which
    // counts.
    for (qsizetype i = 0; i < bets.size(); ++i)
        for (int v : bets.bet(i))
            counts[size_t(i)] += (parity == Parity::Even) == (v % 2 == 0) ? 1 : 0;
    return counts;
}

std::vector<int> LineFilters::countBand(const Bets &bets, Parity parity, int low, int high)
{
    std::vector<int> counts(size_t(bets.size()), 0);
    // Both bounds are exclusive: low 10 and high 20 count the numbers 11 to 19.
    for (qsizetype i = 0; i < bets.size(); ++i)
        for (int v : bets.bet(i))
            if (v > low && v < high
                && (parity == Parity::None || (parity == Parity::Even) == (v % 2 == 0)))
                ++counts[size_t(i)];
    return counts;
}

std::vector<char> LineFilters::markByCount(const std::vector<int> &counts, int t, bool keep)
{
    std::vector<char> marks(counts.size(), 0);
    // A mark means the bet goes. With t = 3 the counts 2, 3, 4 give marks 1, 0, 1 when keeping and
    // 0, 1, 0 when removing.
    for (size_t i = 0; i < counts.size(); ++i)
        marks[i] = keep ? counts[i] != t : counts[i] == t;
    return marks;
}

CompactLines LineFilters::withoutMarked(const CompactLines &lines, const std::vector<char> &marks)
{
    CompactLines out = lines;
    // The mark of each line is written, the zeros too, so `marks` alone decides what goes; it
    // needs an entry for each line.
    for (qsizetype i = 0; i < out.count(); ++i)
        out.setMarked(i, marks[size_t(i)] != 0);
    out.removeMarked();
    return out;
}

QString LineFilters::keepQuestion(qint64 left, int t, bool evens)
{
    // The number shown here is that of the bets that stay; removeQuestion and bandQuestion show
    // how many go.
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
