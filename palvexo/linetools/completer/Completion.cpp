#include "Completion.h"
#include "BetLine.h"
#include "LineFiles.h"
#include "Random.h"

#include <algorithm>

namespace {

bool isBlank(char c)
{
    return uchar(c) <= ' ';
}

bool isWholeNumber(QByteArrayView t)
{
    if (t.isEmpty())
        return false;
    for (char c : t)
        if (c < '0' || c > '9')
            return false;
    return true;
}

int intOf(QByteArrayView t)
{
    // Whole numbers only; anything else reads as 0 (the run checks tokens before it starts).
    if (t.isEmpty() || t.size() > 9)
        return 0;
    int v = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return 0;
        v = v * 10 + (c - '0');
    }
    return v;
}

QList<QByteArrayView> tokens(QByteArrayView line)
{
    return LineFiles::pieces(line);
}

QByteArray joinSorted(QList<QByteArrayView> t, bool trailingBlank)
{
    std::sort(t.begin(), t.end(), [](QByteArrayView a, QByteArrayView b) { return CompactLines::compare(a, b) < 0; });
    QByteArray out;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (i > 0 && !trailingBlank)
            out.append(' ');
        out.append(t[i]);
        if (trailingBlank)
            out.append(' ');
    }
    return out;
}

} // namespace

int Completion::QuantosParesTem(int, QByteArrayView linha)
{
    int n = 0;
    for (QByteArrayView t : tokens(linha))
        if (intOf(t) % 2 == 0)
            ++n;
    return n;
}

int Completion::QuantosImparesTem(int, QByteArrayView linha)
{
    int n = 0;
    for (QByteArrayView t : tokens(linha))
        if (intOf(t) % 2 != 0)
            ++n;
    return n;
}

int Completion::QuantosNumerosFaltamCompletar(int n, QByteArrayView linha)
{
    return n - int((linha.size() + 1) / 3);
}

QList<QByteArray> Completion::SplitByDelimiter(char delimiter, QByteArrayView text)
{
    QList<QByteArray> out;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(delimiter, from);
        if (at < 0) {
            out.append(text.sliced(from).toByteArray());
            return out;
        }
        out.append(text.sliced(from, at - from).toByteArray());
        from = at + 1;
    }
}

int Completion::valueOf(QByteArrayView token) const
{
    int v = intOf(token);
    if (v == 0 && m.highest == 100 && isWholeNumber(token))
        v = 100;   // Lotomania's "00"
    return v >= 1 && v <= m.highest ? v : 0;
}

void Completion::MarkPresentNumbers(QByteArrayView line, std::vector<bool> &presence) const
{
    presence.assign(size_t(m.highest) + 1, false);
    // Tokens read in place: this runs once per group of every line.
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && isBlank(line[i]))
            ++i;
        const qsizetype start = i;
        while (i < n && !isBlank(line[i]))
            ++i;
        if (i > start)
            if (const int v = valueOf(line.sliced(start, i - start)))
                presence[size_t(v)] = true;
    }
}

QByteArray Completion::SortBetLine(QByteArrayView line)
{
    return joinSorted(tokens(BetLine::trimmed(line)), true);
}

QByteArray Completion::CompletarNumeros(int n, Parity parity, QByteArrayView linha) const
{
    QByteArray s = BetLine::trimmed(linha).toByteArray();
    const int top = m.top;
    const int missing = QuantosNumerosFaltamCompletar(n, s);
    const int evenHave = QuantosParesTem(m.highest, s);
    const int oddHave = QuantosImparesTem(m.highest, s);
    const int evenCap = QuantosParesPodeTer(m.highest);
    const int oddCap = QuantosImparesPodeTer(m.highest);
    int even = missing, odd = missing;
    if (parity == Parity::Even)
        odd = 0;
    else if (parity == Parity::Odd)
        even = 0;
    if (evenCap - evenHave < even) {
        even = evenCap - evenHave;
        odd = missing - even;
    }
    if (oddCap - oddHave < odd) {
        odd = oddCap - oddHave;
        even = missing - odd;
    }

    // Presence by draw value: the two-digit text of c is in the line exactly when a token
    // reads as c ("00" as 0).
    std::vector<bool> in(size_t(top) + 2, false);
    for (QByteArrayView t : tokens(s)) {
        const int v = isWholeNumber(t) ? intOf(t) : -1;
        if (v >= 0 && v <= top)
            in[size_t(v)] = true;
    }
    auto addable = [&](int c) {
        if (in[size_t(c)] || (m.highest < 100 && c == 0))
            return false;
        return c % 2 == 0 ? even > 0 : odd > 0;
    };

    int c = 0;
    bool search = false;
    int idle = 0;   // passes without a number added
    while ((s.size() + 1) / 3 < n) {
        if (idle > 8 * (top + 1)) {
            // Nothing may be left that the quotas allow: then the line stays as it got.
            bool any = false;
            for (int v = 0; v <= top && !any; ++v)
                any = addable(v);
            if (!any)
                break;
            idle = 0;
        }
        ++idle;
        if (!search) {
            c = Random::below(top + 1);
        } else if (even == 0 || odd == 0) {
            // Walk the other parity from c; a walk that finds every number present goes
            // back to a fresh draw.
            int steps = 0;
            while (in[size_t(c)] && steps <= top + 2) {
                if (c + 2 <= top)
                    c += 2;
                else
                    c = even == 0 ? 1 : 2;
                ++steps;
            }
            if (in[size_t(c)]) {
                search = false;
                continue;
            }
        }
        search = false;
        if (in[size_t(c)])
            continue;
        if (m.highest < 100 && c == 0)
            continue;
        if (c % 2 == 0 ? even > 0 : odd > 0) {
            s.append(' ');
            s.append(twoDigits(c));
            in[size_t(c)] = true;
            (c % 2 == 0 ? even : odd) -= 1;
            idle = 0;
            continue;
        }
        if (c + 1 <= top) {
            c += 1;
            search = true;
        }
    }
    return joinSorted(tokens(s), false);
}

bool Completion::CutLinesToSize(CompactLines &lines, int n) const
{
    const int keep = m.cutKeepsOneLess ? n - 1 : n;
    CompactLines out;
    out.reserve(lines.count(), lines.wholeTextSize());
    for (qsizetype i = 0; i < lines.count(); ++i) {
        const QList<QByteArrayView> t = tokens(lines.line(i));
        if (t.size() <= n) {
            out.append(lines.line(i));
            continue;
        }
        QList<QByteArrayView> distinct;
        for (QByteArrayView x : t)
            if (!distinct.contains(x))
                distinct.append(x);
        const qsizetype target = std::min<qsizetype>(std::max(keep, 0), distinct.size());
        QList<QByteArrayView> taken;
        QByteArray line;
        while (taken.size() < target) {
            const QByteArrayView x = t[Random::below(int(t.size()))];
            if (taken.contains(x))
                continue;
            taken.append(x);
            line.append(' ');
            line.append(x);
        }
        out.append(QByteArrayView(line));
    }
    lines = std::move(out);
    return true;
}

void Completion::AddFromPool(int n, int count, const std::vector<int> &pool, const std::vector<bool> &presence,
                             QByteArray &line) const
{
    std::vector<int> left;
    left.reserve(pool.size());
    for (int v : pool)
        if (v >= 1 && v <= m.highest)
            left.push_back(v);
    int added = 0;
    while (added < count && !left.empty()) {
        const size_t at = size_t(Random::below(int(left.size())));
        const int v = left[at];
        left.erase(left.begin() + qsizetype(at));
        if (v < int(presence.size()) && presence[size_t(v)])
            continue;
        if (QuantosNumerosFaltamCompletar(n, line) <= 0)
            return;
        line.append(' ');
        line.append(twoDigits(v));
        ++added;
    }
}

std::optional<QString> Completion::firstBadToken(const CompactLines &lines)
{
    for (qsizetype i = 0; i < lines.count(); ++i)
        for (QByteArrayView t : tokens(lines.line(i)))
            if (!isWholeNumber(t))
                return QStringLiteral("A linha %1 tem um valor que não é número: \"%2\"")
                    .arg(i + 1)
                    .arg(QString::fromLatin1(t));
    return std::nullopt;
}

int Completion::firstLineCount(const CompactLines &lines)
{
    return lines.isEmpty() ? 0 : BetLine::count(lines.line(0));
}

QString Completion::sizeQuestion(int n, int count) const
{
    return QStringLiteral("Foi selecionado uma combinação máxima de %1 dezenas, já existem %2 dezenas. Deseja continuar")
        .arg(n)
        .arg(count);
}

QString Completion::sizeRefusal(int n, int count) const
{
    const QString middle = m.refusalQuirkAtSix && n == 6
                               ? QStringLiteral(" dezenas dezenas e as combinações existentes já possuem ")
                               : QStringLiteral(" dezenas e as combinações existentes já possuem ");
    return QStringLiteral("Não é possível completar as dezenas pois foi selecionado uma combinação máxima de ")
           + QString::number(n) + middle + QString::number(count) + QStringLiteral(" dezenas");
}

void Completion::completeAll(CompactLines &lines, int n, Parity parity) const
{
    CompactLines out;
    out.reserve(lines.count(), lines.wholeTextSize() + lines.count() * qsizetype(n) * 3);
    for (qsizetype i = 0; i < lines.count(); ++i)
        out.append(QByteArrayView(CompletarNumeros(n, parity, lines.line(i))));
    lines = std::move(out);
}

std::vector<int> Completion::rangePool(int a, int b) const
{
    std::vector<int> out;
    const int low = std::max(std::min(a, b), 1);
    const int high = std::min(std::max(a, b), m.highest);
    for (int v = low; v <= high; ++v)
        out.push_back(v);
    return out;
}

void Completion::completeWithPool(CompactLines &lines, int n, const std::vector<int> &pool) const
{
    std::vector<bool> presence;
    CompactLines out;
    out.reserve(lines.count(), lines.wholeTextSize());
    for (qsizetype i = 0; i < lines.count(); ++i) {
        QByteArray line = lines.line(i).toByteArray();
        MarkPresentNumbers(line, presence);
        const int missing = QuantosNumerosFaltamCompletar(n, line);
        if (missing > 0) {
            AddFromPool(n, missing, pool, presence, line);
            line = SortBetLine(line);
        }
        out.append(QByteArrayView(line));
    }
    lines = std::move(out);
}

void Completion::completeQuadras(CompactLines &lines, int n, const QuadraTable &table, const std::vector<int> &spins,
                                 bool lone) const
{
    std::vector<bool> presence;
    CompactLines out;
    out.reserve(lines.count(), lines.wholeTextSize());
    for (qsizetype i = 0; i < lines.count(); ++i) {
        QByteArray line = lines.line(i).toByteArray();
        for (size_t g = 0; g < table.groups.size(); ++g) {
            MarkPresentNumbers(line, presence);
            const int spin = g < spins.size() ? spins[g] : 0;
            if (spin >= 1 && QuantosNumerosFaltamCompletar(n, line) >= 1)
                AddFromPool(n, spin, table.groups[g].numbers, presence, line);
        }
        if (lone && table.lone.name) {
            MarkPresentNumbers(line, presence);
            if (QuantosNumerosFaltamCompletar(n, line) > 0 && !presence[size_t(table.lone.number)]) {
                line.append(' ');
                line.append(twoDigits(table.lone.number));
            }
        }
        out.append(QByteArrayView(SortBetLine(line)));
    }
    lines = std::move(out);
}

void Completion::completeFromPool(CompactLines &lines, const Settings &s) const
{
    switch (s.pool) {
    case Pool::QuadrasAll:
        completeQuadras(lines, s.size, m.all, s.allSpins, s.allLone);
        break;
    case Pool::Chosen:
        completeWithPool(lines, s.size, s.chosen);
        break;
    case Pool::Between:
        completeWithPool(lines, s.size, rangePool(s.rangeFrom, s.rangeTo));
        break;
    case Pool::QuadrasEven:
        completeQuadras(lines, s.size, m.even, s.evenSpins, s.evenLone);
        break;
    case Pool::QuadrasOdd:
        completeQuadras(lines, s.size, m.odd, s.oddSpins, s.oddLone);
        break;
    case Pool::None:
        completeAll(lines, s.size, s.parity);
        break;
    }
}

void Completion::completeAll(const CompactLines &source, CompactLines &out, int n, Parity parity) const
{
    out = source;
    completeAll(out, n, parity);
}

void Completion::completeFromPool(const CompactLines &source, CompactLines &out, const Settings &settings) const
{
    out = source;
    completeFromPool(out, settings);
}
