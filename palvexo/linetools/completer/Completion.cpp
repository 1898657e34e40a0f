#include "Completion.h"
#include "BetLine.h"
#include "LineFiles.h"
#include "ParallelRanges.h"
#include "Random.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cstring>

namespace {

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

// The tokens of one line, on the stack for any line a bet file holds (a run walks
// millions of lines: no allocation per line).
using LineTokens = QVarLengthArray<QByteArrayView, 128>;

void tokensInto(QByteArrayView line, LineTokens &out)
{
    out.clear();
    LineFiles::forEachPiece(line, [&](QByteArrayView piece) { out.append(piece); });
}

// The text twoDigits(v) gives, written at `to`; its length.
int writeNumber(int v, char *to)
{
    if (v == 0 || v == 100) {
        to[0] = to[1] = '0';
        return 2;
    }
    if (v > 0 && v < 100) {
        to[0] = char('0' + v / 10);
        to[1] = char('0' + v % 10);
        return 2;
    }
    const QByteArray t = twoDigits(v);
    std::memcpy(to, t.constData(), size_t(t.size()));
    return int(t.size());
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
    LineFiles::forEachPiece(line, [&](QByteArrayView token) {
        if (const int v = valueOf(token))
            presence[size_t(v)] = true;
    });
}

QByteArray Completion::SortBetLine(QByteArrayView line)
{
    return joinSorted(tokens(BetLine::trimmed(line)), true);
}

QByteArray Completion::CompletarNumeros(int n, Parity parity, QByteArrayView linha) const
{
    QByteArray out;
    completeLine(n, parity, linha, out);
    return out;
}

Completion::LineFacts Completion::factsOf(QByteArrayView trimmed) const
{
    LineFacts f;
    f.length = trimmed.size();
    const int top = m.top;
    LineFiles::forEachPiece(trimmed, [&](QByteArrayView x) {
        f.joined += x.size() + (f.tokens > 0 ? 1 : 0);
        ++f.tokens;
        ++(intOf(x) % 2 == 0 ? f.evenHave : f.oddHave);
        // Presence by draw value: the two-digit text of c is in the line exactly when a
        // token reads as c ("00" as 0).
        const int v = isWholeNumber(x) ? intOf(x) : -1;
        if (v >= 0 && v <= top)
            f.in[v >> 6] |= quint64(1) << (v & 63);
    });
    return f;
}

void Completion::drawFor(int n, Parity parity, LineFacts facts, std::vector<quint8> &added) const
{
    // The numbers added after the line's tokens: the text of the line grown by " nn" for
    // each, without building it (only its length counts until the end).
    qsizetype length = facts.length;
    const int top = m.top;
    const int missing = n - int((length + 1) / 3);
    const int evenHave = facts.evenHave, oddHave = facts.oddHave;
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

    const auto in = [&facts](int c) { return (facts.in[c >> 6] >> (c & 63)) & 1; };
    auto addable = [&](int c) {
        if (in(c) || (m.highest < 100 && c == 0))
            return false;
        return c % 2 == 0 ? even > 0 : odd > 0;
    };

    char digits[16];
    int c = 0;
    bool search = false;
    int idle = 0;   // passes without a number added
    while ((length + 1) / 3 < n) {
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
            while (in(c) && steps <= top + 2) {
                if (c + 2 <= top)
                    c += 2;
                else
                    c = even == 0 ? 1 : 2;
                ++steps;
            }
            if (in(c)) {
                search = false;
                continue;
            }
        }
        search = false;
        if (in(c))
            continue;
        if (m.highest < 100 && c == 0)
            continue;
        if (c % 2 == 0 ? even > 0 : odd > 0) {
            length += 1 + writeNumber(c, digits);
            added.push_back(quint8(c));
            facts.in[c >> 6] |= quint64(1) << (c & 63);
            (c % 2 == 0 ? even : odd) -= 1;
            idle = 0;
            continue;
        }
        if (c + 1 <= top) {
            c += 1;
            search = true;
        }
    }
}

qsizetype Completion::writeCompleted(QByteArrayView trimmed, const quint8 *added, qsizetype count, char *to)
{
    // The added numbers' texts, then every token in text order joined by single blanks.
    LineTokens t;
    tokensInto(trimmed, t);
    char addedText[128 * 4];   // two digits each (three for a value over 100: none is drawn)
    char *at = addedText;
    for (qsizetype i = 0; i < count; ++i) {
        const int k = writeNumber(added[i], at);
        t.append(QByteArrayView(at, k));
        at += k;
    }
    std::sort(t.begin(), t.end(), LineFiles::pieceBefore);
    char *w = to;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (i > 0)
            *w++ = ' ';
        std::memcpy(w, t[i].data(), size_t(t[i].size()));
        w += t[i].size();
    }
    return w - to;
}

void Completion::completeLine(int n, Parity parity, QByteArrayView linha, QByteArray &out) const
{
    const QByteArrayView trimmed = BetLine::trimmed(linha);
    std::vector<quint8> added;
    const LineFacts facts = factsOf(trimmed);
    drawFor(n, parity, facts, added);
    out.resize(facts.joined + 3 * qsizetype(added.size()));
    out.resize(writeCompleted(trimmed, added.data(), qsizetype(added.size()), out.data()));
}

bool Completion::CutLinesToSize(CompactLines &lines, int n) const
{
    CompactLines out;
    const bool done = CutLinesToSize(lines, out, n);
    lines = std::move(out);
    return done;
}

bool Completion::CutLinesToSize(const CompactLines &lines, CompactLines &out, int n) const
{
    const int keep = m.cutKeepsOneLess ? n - 1 : n;
    out = CompactLines();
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
    // Looked for on several threads (the list may be the whole game); the first bad line
    // then tells its first bad token.
    const auto badIn = [](QByteArrayView line) {
        QByteArrayView bad;
        LineFiles::forEachPiece(line, [&](QByteArrayView t) {
            if (bad.isNull() && !isWholeNumber(t))
                bad = t;
        });
        return bad;
    };
    const qsizetype i = qsizetype(ParallelRanges::firstWhere(lines.count(), qsizetype(1) << 15,
                                                             [&](long long l) { return !badIn(lines.line(l)).isNull(); }));
    if (i == lines.count())
        return std::nullopt;
    return QStringLiteral("A linha %1 tem um valor que não é número: \"%2\"")
        .arg(i + 1)
        .arg(QString::fromLatin1(badIn(lines.line(i))));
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
    completeAll(lines, out, n, parity);
    lines = std::move(out);
}

void Completion::completeAll(const CompactLines &source, CompactLines &out, int n, Parity parity) const
{
    out = CompactLines();
    out.reserve(source.count(), source.wholeTextSize() + source.count() * qsizetype(n) * 3);
    // A block of lines at a time: their facts and their texts on several threads, the
    // draws in line order on this one, so the lines come out as one line after another
    // would make them.
    constexpr qsizetype Block = qsizetype(1) << 16;
    std::vector<LineFacts> facts;
    std::vector<quint8> added;
    std::vector<qsizetype> addedAt;
    struct alignas(ParallelRanges::Apart) Written {
        QByteArray text;
        std::vector<qsizetype> ends;
    };
    for (qsizetype from = 0; from < source.count(); from += Block) {
        const qsizetype count = std::min(Block, source.count() - from);
        const int pieces = std::max(1, ParallelRanges::pieces(count, 4096));
        const auto eachOfPiece = [&](int p, auto f) {
            for (qsizetype i = count * p / pieces, to = count * (p + 1) / pieces; i < to; ++i)
                f(i, BetLine::trimmed(source.line(from + i)));
        };
        facts.resize(size_t(count));
        ParallelRanges::run(pieces, [&](int p) {
            eachOfPiece(p, [&](qsizetype i, QByteArrayView trimmed) { facts[size_t(i)] = factsOf(trimmed); });
        });
        added.clear();
        addedAt.assign(size_t(count) + 1, 0);
        for (qsizetype i = 0; i < count; ++i) {
            drawFor(n, parity, facts[size_t(i)], added);
            addedAt[size_t(i) + 1] = qsizetype(added.size());
        }
        // Each line's length is known now; lines all of one length (a list of bets) are
        // written in place.
        const auto lengthOf = [&](qsizetype i) {
            const LineFacts &f = facts[size_t(i)];
            // Two digits a number drawn (none is over 99), a blank before each but a first.
            const qsizetype more = addedAt[size_t(i) + 1] - addedAt[size_t(i)];
            const qsizetype blanks = f.tokens > 0 ? more : std::max<qsizetype>(more - 1, 0);
            return f.joined + 2 * more + blanks;
        };
        const qsizetype length = lengthOf(0);
        bool uniform = true;
        for (qsizetype i = 1; i < count && uniform; ++i)
            uniform = lengthOf(i) == length;
        if (uniform) {
            char *to = out.appendUniform(count, length);
            ParallelRanges::run(pieces, [&](int p) {
                eachOfPiece(p, [&](qsizetype i, QByteArrayView trimmed) {
                    writeCompleted(trimmed, added.data() + addedAt[size_t(i)],
                                   addedAt[size_t(i) + 1] - addedAt[size_t(i)], to + i * length);
                });
            });
            continue;
        }
        std::vector<Written> written(static_cast<size_t>(pieces));
        ParallelRanges::run(pieces, [&](int p) {
            Written &w = written[size_t(p)];
            eachOfPiece(p, [&](qsizetype i, QByteArrayView trimmed) {
                const qsizetype at = w.text.size();
                w.text.resize(at + lengthOf(i));
                writeCompleted(trimmed, added.data() + addedAt[size_t(i)], addedAt[size_t(i) + 1] - addedAt[size_t(i)],
                               w.text.data() + at);
                w.ends.push_back(w.text.size());
            });
        });
        for (const Written &w : written) {
            qsizetype at = 0;
            for (const qsizetype end : w.ends) {
                out.append(QByteArrayView(w.text.constData() + at, end - at));
                at = end;
            }
        }
    }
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

void Completion::completeWithPool(const CompactLines &lines, CompactLines &out, int n,
                                  const std::vector<int> &pool) const
{
    std::vector<bool> presence;
    out = CompactLines();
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
}

void Completion::completeQuadras(const CompactLines &lines, CompactLines &out, int n, const QuadraTable &table,
                                 const std::vector<int> &spins, bool lone) const
{
    std::vector<bool> presence;
    out = CompactLines();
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
}

void Completion::completeFromPool(CompactLines &lines, const Settings &s) const
{
    CompactLines out;
    completeFromPool(lines, out, s);
    lines = std::move(out);
}

void Completion::completeFromPool(const CompactLines &lines, CompactLines &out, const Settings &s) const
{
    switch (s.pool) {
    case Pool::QuadrasAll:
        completeQuadras(lines, out, s.size, m.all, s.allSpins, s.allLone);
        break;
    case Pool::Chosen:
        completeWithPool(lines, out, s.size, s.chosen);
        break;
    case Pool::Between:
        completeWithPool(lines, out, s.size, rangePool(s.rangeFrom, s.rangeTo));
        break;
    case Pool::QuadrasEven:
        completeQuadras(lines, out, s.size, m.even, s.evenSpins, s.evenLone);
        break;
    case Pool::QuadrasOdd:
        completeQuadras(lines, out, s.size, m.odd, s.oddSpins, s.oddLone);
        break;
    case Pool::None:
        completeAll(lines, out, s.size, s.parity);
        break;
    }
}
