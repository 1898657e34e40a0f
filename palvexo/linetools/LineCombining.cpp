#include "LineCombining.h"
#include "BetLine.h"
#include "Combinations.h"
#include "ParallelRanges.h"
#include "Random.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

namespace LineCombining {

namespace {

QByteArrayView trimmed(QByteArrayView s)
{
    return BetLine::trimmed(s);
}

// Joins into a buffer kept between lines (no allocation per line); the view is trimmed at
// both ends only, inner blanks stay.
QByteArrayView joinInto(QByteArray &buffer, const CompactLines &lines, const std::vector<qint32> &positions)
{
    buffer.resize(0);
    for (qint32 p : positions) {
        buffer.append(lines.line(p));
        buffer.append(' ');
    }
    return trimmed(buffer);
}

QString grouped(qint64 n)
{
    QString digits = QString::number(n);
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.append(QLatin1Char('.'));
        out.append(digits[i]);
    }
    return out;
}

// The result as it grows, held to the caps; the keep-going test runs now and then.
class Collector {
public:
    Collector(Existing existing, const KeepGoing &keepGoing)
        : m_existing(existing)
        , m_keepGoing(keepGoing)
    {
    }

    // False when the run must stop (the outcome says why).
    bool add(QByteArrayView line)
    {
        if (m_existing.lines + m_out.lines.count() + 1 > MaxLines
            || m_existing.bytes + m_bytes + line.size() + 2 > MaxBytes) {
            m_out.stop = Stop::TooManyLines;
            return false;
        }
        m_out.lines.append(line);
        m_bytes += line.size() + 2;
        return true;
    }

    bool tick()
    {
        if (++m_ticks % 16384 == 0 && m_keepGoing && !m_keepGoing()) {
            m_out.stop = Stop::Cancelled;
            return false;
        }
        return true;
    }

    bool stopped() const { return m_out.stop != Stop::None; }

    // Room for the lines a run will most likely add, so the buffer does not move as it grows.
    void expect(qint64 lines, qint64 bytesPerLine)
    {
        lines = std::min<qint64>(lines, MaxLines);
        const qint64 bytes = std::min<qint64>(lines * bytesPerLine, MaxBytes);
        m_out.lines.reserve(qsizetype(lines), qsizetype(bytes));
    }

    Outcome take()
    {
        if (m_out.stop != Stop::None)
            m_out.lines.clear();
        return std::move(m_out);
    }

    // True when C(n, k) may be examined; otherwise the outcome holds the refusal.
    bool allowCombinations(int n, int k)
    {
        const std::optional<qint64> c = Combinatorics::exactCount(n, k);
        if (c && *c <= MaxCombinations)
            return true;
        m_out.stop = Stop::TooManyCombinations;
        m_out.combinations = c ? *c : std::numeric_limits<qint64>::max();
        return false;
    }

private:
    Existing m_existing;
    const KeepGoing &m_keepGoing;
    Outcome m_out;
    qint64 m_bytes = 0;
    quint64 m_ticks = 0;
};

Outcome joinRuns(const CompactLines &source, int k, int g, int s, Existing existing, const KeepGoing &keepGoing)
{
    Collector c(existing, keepGoing);
    QByteArray buffer;
    for (const auto &group : runGroups(int(source.count()), k, g, s))
        if (!c.tick() || !c.add(joinInto(buffer, source, group)))
            break;
    return c.take();
}

} // namespace

QString tooManyCombinationsText(qint64 count)
{
    return QStringLiteral("Quantidade de combinações muito grande: %1. O limite é de 50.000.000 combinações.")
        .arg(grouped(count));
}

QString tooManyLinesText()
{
    return QStringLiteral("Quantidade de linhas muito grande: o resultado passaria de 5.000.000 linhas.");
}

QByteArray join(const CompactLines &lines, const std::vector<qint32> &positions)
{
    QByteArray buffer;
    return joinInto(buffer, lines, positions).toByteArray();
}

bool combinationGroups(int n, int k, int block, int first, const std::function<bool(const std::vector<qint32> &)> &visit)
{
    if (k < 1 || k > n || first < 1)
        return true;
    static const std::vector<qint32> rejected;
    for (CombinationCursor c(n, k); !c.atEnd(); c.next()) {
        const std::vector<qint32> &idx = c.indexes();
        bool ok = idx.front() >= first - 1;
        if (ok && block > 0)
            for (size_t j = 1; j < idx.size() && ok; ++j)
                ok = idx[j - 1] / block != idx[j] / block;
        if (!visit(ok ? idx : rejected))
            return false;
    }
    return true;
}

std::vector<std::vector<qint32>> runGroups(int n, int k, int g, int first)
{
    std::vector<std::vector<qint32>> out;
    if (k < 1 || g < 1 || first < 1)
        return out;
    for (qint64 i = qint64(first) - 1; i < n; ++i) {
        const qint64 last = i + qint64(k - 1) * g;
        if (last >= n)
            break;
        std::vector<qint32> group;
        group.reserve(size_t(k));
        for (int j = 0; j < k; ++j)
            group.push_back(qint32(i + qint64(j) * g));
        out.push_back(std::move(group));
    }
    return out;
}

QList<QByteArray> splitIntoParts(QByteArrayView line, int parts)
{
    QByteArray digits;
    digits.reserve(line.size());
    for (char c : line)
        if (c != ' ')
            digits.append(c);
    const int m = int(digits.size() / 2);
    QList<QByteArray> out;
    if (parts < 1 || m < parts)
        return out;
    QList<QByteArray> remaining;
    remaining.reserve(m);
    for (int i = 0; i < m; ++i)
        remaining.append(digits.mid(2 * i, 2));
    const int each = m / parts;
    for (int p = 0; p < parts; ++p) {
        QByteArray part;
        for (int j = 0; j < each; ++j) {
            const int at = Random::below(int(remaining.size()));
            part.append(remaining.takeAt(at));
            part.append(' ');
        }
        out.append(trimmed(part).toByteArray());
    }
    return out;
}

Outcome combine(const CompactLines &source, int k, int g, int s, Existing existing, const KeepGoing &keepGoing)
{
    Collector c(existing, keepGoing);
    const int n = int(source.count());
    if (k < 2 || g < 1 || s < 1 || k > n)
        return c.take();
    if (!c.allowCombinations(n, k))
        return c.take();
    if (g == 1 && s == 1)
        c.expect(*Combinatorics::exactCount(n, k), (source.wholeTextSize() / n - 1) * k + k);
    QByteArray buffer;
    combinationGroups(n, k, g, s, [&](const std::vector<qint32> &group) {
        if (!c.tick())
            return false;
        return group.empty() || c.add(joinInto(buffer, source, group));
    });
    return c.take();
}

Outcome concatenate(const CompactLines &source, int k, int g, int s, Existing existing, const KeepGoing &keepGoing)
{
    if (k < 2)
        return {};
    return joinRuns(source, k, g, s, existing, keepGoing);
}

CompactLines cuts(const CompactLines &source, int t, int f)
{
    CompactLines out;
    for (qsizetype i = 0; i < source.count(); ++i) {
        const QByteArrayView line = source.line(i);
        const qint64 from = (qint64(f) - 1) * 3;
        const qint64 length = qint64(t) * 3;
        if (from < 0 || from >= line.size() || t <= 0)
            out.append(QByteArrayView());
        else
            out.append(trimmed(line.sliced(from, std::min<qint64>(length, line.size() - from))));
    }
    return out;
}

Outcome select(const CompactLines &source, int k, int g, int s, int t, int f, Existing existing, const KeepGoing &keepGoing)
{
    if (k < 2 || t <= 0 || f <= 0)
        return {};
    return joinRuns(cuts(source, t, f), k, g, s, existing, keepGoing);
}

Outcome divide(const CompactLines &source, int k, int g, int s, int parts, bool complement, Existing existing,
               const KeepGoing &keepGoing)
{
    Collector c(existing, keepGoing);
    if (k < 2 || parts < 2)
        return c.take();
    for (const auto &group : runGroups(int(source.count()), k, g, s)) {
        const QByteArrayView first = trimmed(source.line(group.front()));
        QList<QByteArray> pool;
        QList<int> origin;
        bool splitOk = true;
        for (size_t j = complement ? 0 : 1; j < group.size() && splitOk; ++j) {
            const QList<QByteArray> p = splitIntoParts(source.line(group[j]), parts);
            splitOk = !p.isEmpty();
            for (const QByteArray &part : p) {
                pool.append(part);
                origin.append(int(j));
            }
        }
        if (!splitOk)
            continue;
        const QByteArrayView prefix = complement ? QByteArrayView() : first;
        const int choose = complement ? k : k - 1;
        const int block = (int(first.size()) / 3 + 1) / parts;
        if (choose > pool.size())
            continue;
        if (!c.allowCombinations(int(pool.size()), choose))
            break;
        const bool done = combinationGroups(int(pool.size()), choose, block, 1, [&](const std::vector<qint32> &chosen) {
            if (!c.tick())
                return false;
            if (chosen.empty())
                return true;
            for (size_t j = 1; j < chosen.size(); ++j)
                if (origin[chosen[j - 1]] == origin[chosen[j]])
                    return true;
            QByteArray line(prefix.data(), prefix.size());
            line.append(' ');
            for (qint32 p : chosen) {
                line.append(pool[p]);
                line.append(' ');
            }
            const QByteArrayView t = trimmed(line);
            return t.isEmpty() || c.add(t);
        });
        if (!done || c.stopped())
            break;
    }
    return c.take();
}

namespace {
// The numbers a line has shown so far. Those of one or two digits (every lottery number)
// are bits; any other token is looked for among the others kept.
class TokensSeen {
public:
    // False when the token was seen before.
    bool add(QByteArrayView token)
    {
        const int bit = bitOf(token);
        if (bit >= 0) {
            const quint64 b = quint64(1) << (bit & 63);
            quint64 &word = m_bits[bit >> 6];
            if (word & b)
                return false;
            word |= b;
            return true;
        }
        if (std::find(m_other.cbegin(), m_other.cend(), token) != m_other.cend())
            return false;
        m_other.append(token);
        return true;
    }

private:
    // "5" and "05" are different tokens: 0..9 for one digit, 10..109 for two.
    static int bitOf(QByteArrayView t)
    {
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        if (t.size() == 1 && digit(t[0]))
            return t[0] - '0';
        if (t.size() == 2 && digit(t[0]) && digit(t[1]))
            return 10 + (t[0] - '0') * 10 + (t[1] - '0');
        return -1;
    }

    quint64 m_bits[2] = {0, 0};
    QVarLengthArray<QByteArrayView, 16> m_other;
};

// Each token of the line, blanks between them skipped.
template <class F>
void eachToken(QByteArrayView line, F f)
{
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && line[i] == ' ')
            ++i;
        const qsizetype start = i;
        while (i < n && line[i] != ' ')
            ++i;
        if (i > start && !f(line.sliced(start, i - start)))
            return;
    }
}

// The line without repeated numbers into `out` (its room kept from line to line: the
// whole game is millions of lines).
void withoutRepeatsInto(QByteArrayView line, QByteArray &out)
{
    TokensSeen seen;
    out.clear();
    eachToken(line, [&](QByteArrayView token) {
        if (seen.add(token)) {
            if (!out.isEmpty())
                out.append(' ');
            out.append(token);
        }
        return true;
    });
}

// Whether taking out repeats changes the line: a blank at either end, two side by side,
// or a token met twice. Read without writing anything.
bool changedByRepeats(QByteArrayView line)
{
    if (line.isEmpty())
        return false;
    if (line.front() == ' ' || line.back() == ' ' || line.contains("  "))
        return true;
    TokensSeen seen;
    bool repeated = false;
    eachToken(line, [&](QByteArrayView token) {
        repeated = !seen.add(token);
        return !repeated;
    });
    return repeated;
}

} // namespace

QByteArray withoutRepeats(QByteArrayView line)
{
    QByteArray out;
    withoutRepeatsInto(line, out);
    return out;
}

// A list the work leaves as it is comes back as a copy, which shares the bytes of a big
// list: the whole game is not held twice for nothing.
CompactLines withoutRepeats(const CompactLines &lines)
{
    // Looked for on several threads: the whole game is millions of lines, most often none
    // of them changing.
    const qsizetype first = qsizetype(ParallelRanges::firstWhere(lines.count(), qsizetype(1) << 15,
                                                                 [&](long long i) { return changedByRepeats(lines.line(i)); }));
    if (first == lines.count())
        return lines;
    QByteArray line;
    CompactLines out;
    out.reserve(lines.count(), lines.wholeTextSize());
    for (qsizetype i = 0; i < first; ++i)
        out.append(lines.line(i));
    for (qsizetype i = first; i < lines.count(); ++i) {
        withoutRepeatsInto(lines.line(i), line);
        out.append(QByteArrayView(line));
    }
    return out;
}

CompactLines withoutShortLines(const CompactLines &lines, int q)
{
    const qint64 least = qint64(q) * 3 - 1;
    qsizetype first = 0;   // the first line that goes
    while (first < lines.count() && lines.line(first).size() >= least)
        ++first;
    if (first == lines.count())
        return lines;
    CompactLines out;
    for (qsizetype i = 0; i < lines.count(); ++i)
        if (lines.line(i).size() >= least)
            out.append(lines.line(i));
    return out;
}

// A sorted copy, without the list's marks; the list itself is left as it was.
CompactLines inTextOrder(const CompactLines &lines, const std::function<bool()> &stop)
{
    // The copy shares the bytes; its sort writes them again in their new order.
    CompactLines out = lines;
    out.clearMarks();
    out.sort(stop);
    return out;
}

} // namespace LineCombining
