#include "Completion.h"
#include "BetLine.h"
#include "LargePages.h"
#include "LineFiles.h"
#include "ParallelRanges.h"
#include "Random.h"

#include <QVarLengthArray>
#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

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

// The values 0 … top (top < 128) as bits of two words.
struct Values {
    quint64 low, high;
    explicit Values(int top)
        : low(top >= 63 ? ~quint64(0) : (quint64(2) << top) - 1)
        , high(top < 64 ? 0 : top >= 127 ? ~quint64(0) : (quint64(2) << (top - 64)) - 1)
    {
    }
};

// Draws below `range` until one is among the open values, as Random::below would, and
// gives it; the seed steps once a draw.
int firstOpenDraw(quint32 &seedOut, int range, quint64 lowOpen, quint64 highOpen)
{
    quint32 seed = seedOut;   // a local: the loop runs on registers
    int v;
    do {
        seed = Random::next(seed);
        v = Random::scale(seed, range);
    } while ((((v < 64 ? lowOpen : highOpen) >> (v & 63)) & 1) == 0);
    seedOut = seed;
    return v;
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
    // A bet as saved, read at its fixed places; anything else (a repeat, one digit, other
    // blanks) the general way below.
    if ((f.length + 1) % 3 == 0) {
        const char *p = trimmed.data();
        const int k = int((f.length + 1) / 3);
        quint64 bits[2] = {0, 0};
        int even = 0;
        int j = 0;
        for (; j < k; ++j) {
            const char a = p[3 * j], b = p[3 * j + 1];
            if (a < '0' || a > '9' || b < '0' || b > '9' || (j + 1 < k && p[3 * j + 2] != ' '))
                break;
            const int v = (a - '0') * 10 + (b - '0');
            const quint64 bit = quint64(1) << (v & 63);
            if (bits[v >> 6] & bit)
                break;
            bits[v >> 6] |= bit;
            even += v % 2 == 0 ? 1 : 0;
        }
        if (j == k) {
            f.joined = f.length;
            f.tokens = k;
            f.evenHave = even;
            f.oddHave = k - even;
            // The values up to top in `in`, the rest in `over`.
            const Values upToTop(top);
            f.in[0] = bits[0] & upToTop.low;
            f.in[1] = bits[1] & upToTop.high;
            f.over[0] = bits[0] & ~upToTop.low;
            f.over[1] = bits[1] & ~upToTop.high;
            f.plain = true;
            return f;
        }
    }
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

int Completion::drawFor(int n, Parity parity, const DrawFacts &facts, quint8 *added, quint32 &seedOut) const
{
    // Locals only below: a write through `added` could be a write to anything a pointer
    // or reference reaches, which would then be read again from memory at every draw.
    quint32 seed = seedOut;
    const int highest = m.highest;
    quint64 have[2] = {facts.in[0], facts.in[1]};
    int drawn = 0;
    // The numbers added after the line's tokens: the text of the line grown by " nn" for
    // each, without building it (only its length counts until the end).
    qsizetype length = facts.length;
    const int top = m.top;
    const int missing = n - int((length + 1) / 3);
    const int evenHave = facts.evenHave, oddHave = facts.oddHave;
    const int evenCap = QuantosParesPodeTer(highest);
    const int oddCap = QuantosImparesPodeTer(highest);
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

    const auto in = [&have](int c) { return (have[c >> 6] >> (c & 63)) & 1; };
    auto addable = [&](int c) {
        if (in(c) || (highest < 100 && c == 0))
            return false;
        return c % 2 == 0 ? even > 0 : odd > 0;
    };

    // While both quotas are open, the first draw the line lacks is taken: drawn here in a
    // tight loop, the same draws the loop below makes (its guard against a line with
    // nothing left to take never fires while something is left).
    const Values upToTop(top);
    const quint64 zero = highest < 100 ? 1 : 0;
    while ((length + 1) / 3 < n && even > 0 && odd > 0) {
        const quint64 lowOpen = ~(have[0] | zero) & upToTop.low, highOpen = ~have[1] & upToTop.high;
        if (!lowOpen && !highOpen)
            break;
        const int v = firstOpenDraw(seed, top + 1, lowOpen, highOpen);
        length += 3;   // " nn": no draw is over 99
        added[drawn++] = quint8(v);
        have[v >> 6] |= quint64(1) << (v & 63);
        (v % 2 == 0 ? even : odd) -= 1;
    }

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
            seed = Random::next(seed);
            c = Random::scale(seed, top + 1);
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
        if (highest < 100 && c == 0)
            continue;
        if (c % 2 == 0 ? even > 0 : odd > 0) {
            length += 3;   // " nn": no draw is over 99
            added[drawn++] = quint8(c);
            have[c >> 6] |= quint64(1) << (c & 63);
            (c % 2 == 0 ? even : odd) -= 1;
            idle = 0;
            continue;
        }
        if (c + 1 <= top) {
            c += 1;
            search = true;
        }
    }
    seedOut = seed;
    return drawn;
}

qsizetype Completion::writeCompleted(QByteArrayView trimmed, const LineFacts &facts, const quint8 *added,
                                     qsizetype count, char *to)
{
    if (facts.plain) {
        // Two-digit texts in value order are in text order; none drawn is in the line.
        quint64 bits[2] = {facts.in[0] | facts.over[0], facts.in[1] | facts.over[1]};
        for (qsizetype i = 0; i < count; ++i)
            bits[added[i] >> 6] |= quint64(1) << (added[i] & 63);
        char *w = to;
        for (int h = 0; h < 2; ++h)
            for (quint64 b = bits[h]; b; b &= b - 1) {
                const int v = h * 64 + std::countr_zero(b);
                if (w != to)
                    *w++ = ' ';
                w[0] = char('0' + v / 10);
                w[1] = char('0' + v % 10);
                w += 2;
            }
        return w - to;
    }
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
    const LineFacts facts = factsOf(trimmed);
    QVarLengthArray<quint8, 128> added(mostDrawn(n));
    quint32 seed = Random::seed();
    const int drawn = drawFor(n, parity, drawFactsOf(facts), added.data(), seed);
    Random::setSeed(seed);
    out.resize(facts.joined + 3 * qsizetype(drawn));
    out.resize(writeCompleted(trimmed, facts, added.data(), drawn, out.data()));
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
    // A line has a bad token exactly when a byte of a token (above the blank) is no digit.
    const auto clean = [](QByteArrayView line) {
        bool ok = true;
        for (const char c : line)
            ok &= uchar(c) <= ' ' || (c >= '0' && c <= '9');
        return ok;
    };
    const qsizetype i = qsizetype(ParallelRanges::firstWhere(lines.count(), qsizetype(1) << 15,
                                                             [&](long long l) { return !clean(lines.line(l)); }));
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

namespace {

// The draws of a line one number short under no parity rule with both parities open (a
// bet completed to one more number), as drawFor makes them: the first draw the line
// lacks is taken.
struct OneMore {
    int range, evenCap, oddCap;
    Values upToTop;
    quint64 zero;
    explicit OneMore(const CompleterMember &m)
        : range(m.top + 1)
        , evenCap(Completion::QuantosParesPodeTer(m.highest))
        , oddCap(Completion::QuantosImparesPodeTer(m.highest))
        , upToTop(m.top)
        , zero(m.highest < 100 ? 1 : 0)
    {
    }
    template <class Facts>
    bool takes(const Facts &f, int n, Completion::Parity parity) const
    {
        return parity == Completion::Parity::Both && n - int((f.length + 1) / 3) == 1 && f.evenHave < evenCap
               && f.oddHave < oddCap && ((~(f.in[0] | zero) & upToTop.low) | (~f.in[1] & upToTop.high)) != 0;
    }
    template <class Facts>
    quint8 draw(const Facts &f, quint32 &seed) const
    {
        return quint8(firstOpenDraw(seed, range, ~(f.in[0] | zero) & upToTop.low, ~f.in[1] & upToTop.high));
    }
};

} // namespace

void Completion::completeAll(const CompactLines &source, CompactLines &out, int n, Parity parity) const
{
    out = CompactLines();
    out.reserve(source.count(), source.wholeTextSize() + source.count() * qsizetype(n) * 3);
    // Blocks of lines go through three stages: their facts (several threads), the draws
    // (in line order on one thread, so the lines come out as one line after another would
    // make them) and their texts (several threads). While one block is drawn, the next
    // one's facts and the last one's texts are made on the other threads.
    constexpr qsizetype Block = qsizetype(1) << 15;
    constexpr qsizetype Piece = 4096;
    struct alignas(ParallelRanges::Apart) Written {
        QByteArray text;
        std::vector<qsizetype> ends;
    };
    struct Stage {
        qsizetype from = 0, count = 0;
        std::vector<DrawFacts> draws;
        std::vector<quint8> added;
        std::vector<qsizetype> addedAt;
        bool inPlace = false;   // lines all of one length: written at `to`
        char *to = nullptr;     // (none when that length is 0)
        qsizetype length = 0;   // the first line's, once drawn
        bool uniform = true;    // every line of that length
        std::vector<Written> written;
    };
    Stage stages[3];
    const qsizetype blocks = (source.count() + Block - 1) / Block;
    const auto piecesOf = [](qsizetype count) { return int((count + Piece - 1) / Piece); };
    // The length of line i of a drawn block: two digits a number drawn (none is over 99),
    // a blank before each but a first.
    const auto lengthOf = [](const Stage &st, qsizetype i) {
        const DrawFacts &f = st.draws[size_t(i)];
        const qsizetype more = st.addedAt[size_t(i) + 1] - st.addedAt[size_t(i)];
        const qsizetype blanks = f.tokens > 0 ? more : std::max<qsizetype>(more - 1, 0);
        return f.joined + 2 * more + blanks;
    };
    // The pages of a list of bets' completed text taken ahead on threads of their own: as
    // the lines are written, a fresh large page would stop every thread writing into it.
    std::unique_ptr<LargePages::PagesAhead> ahead;
    qsizetype written = 0;
    if (!source.isEmpty()) {
        const LineFacts first = factsOf(BetLine::trimmed(source.line(0)));
        if (first.plain) {
            const qsizetype length = first.joined + 3 * std::max(0, n - first.tokens);
            const qsizetype bytes = std::min(source.count() * length,
                                             source.wholeTextSize() + source.count() * qsizetype(n) * 3);
            ahead = std::make_unique<LargePages::PagesAhead>(out.spareRoom(bytes), size_t(bytes),
                                                             LargePages::PagesAhead::helpersFor(size_t(bytes)),
                                                             size_t(bytes));
        }
    }
    const OneMore one(m);
    quint32 seed = Random::seed();
    for (qsizetype step = 0; step < blocks + 2; ++step) {
        Stage *facing = step < blocks ? &stages[step % 3] : nullptr;
        Stage *drawing = step >= 1 && step - 1 < blocks ? &stages[(step - 1) % 3] : nullptr;
        Stage *writing = step >= 2 ? &stages[(step - 2) % 3] : nullptr;
        if (facing) {
            facing->from = step * Block;
            facing->count = std::min(Block, source.count() - facing->from);
            facing->draws.resize(size_t(facing->count));
        }
        if (writing) {
            // Lines all of one length (a list of bets) are written in place.
            const qsizetype length = writing->length;
            const bool uniform = writing->uniform;
            if (uniform && ahead) {
                written += writing->count * length;
                ahead->before(size_t(written));
            }
            writing->inPlace = uniform;
            writing->to = uniform ? out.appendUniform(writing->count, length) : nullptr;
            writing->written.assign(size_t(piecesOf(writing->count)), Written());
        }
        const int factPieces = facing ? piecesOf(facing->count) : 0;
        const int writePieces = writing ? piecesOf(writing->count) : 0;
        ParallelRanges::run(1 + factPieces + writePieces, [&](int task) {
            if (task == 0) {
                if (!drawing)
                    return;
                drawing->added.resize(size_t(drawing->count) * size_t(mostDrawn(n)));
                drawing->addedAt.resize(size_t(drawing->count) + 1);
                qsizetype at = 0;
                quint8 *added = drawing->added.data();
                qsizetype *ends = drawing->addedAt.data();
                ends[0] = 0;
                // With the draws, whether the block's lines come out all of one length.
                qsizetype length = -1;
                bool uniform = true;
                const DrawFacts *draws = drawing->draws.data();
                for (qsizetype i = 0; i < drawing->count; ++i) {
                    if (one.takes(draws[i], n, parity)) {
                        added[at++] = one.draw(draws[i], seed);
                    } else {
                        at += drawFor(n, parity, draws[i], added + at, seed);
                    }
                    ends[i + 1] = at;
                    const qsizetype l = lengthOf(*drawing, i);
                    length = i == 0 ? l : length;
                    uniform &= l == length;
                }
                drawing->length = length;
                drawing->uniform = uniform;
                return;
            }
            const bool fact = task <= factPieces;
            Stage &st = fact ? *facing : *writing;
            const int p = fact ? task - 1 : task - 1 - factPieces;
            const qsizetype begin = p * Piece, end = std::min(st.count, begin + Piece);
            for (qsizetype i = begin; i < end; ++i) {
                const QByteArrayView trimmed = BetLine::trimmed(source.line(st.from + i));
                if (fact) {
                    st.draws[size_t(i)] = drawFactsOf(factsOf(trimmed));
                    continue;
                }
                const quint8 *added = st.added.data() + st.addedAt[size_t(i)];
                const qsizetype more = st.addedAt[size_t(i) + 1] - st.addedAt[size_t(i)];
                const LineFacts facts = factsOf(trimmed);
                if (st.inPlace) {
                    if (st.to)
                        writeCompleted(trimmed, facts, added, more, st.to + i * st.length);
                    continue;
                }
                Written &w = st.written[size_t(p)];
                const qsizetype at = w.text.size();
                w.text.resize(at + lengthOf(st, i));
                writeCompleted(trimmed, facts, added, more, w.text.data() + at);
                w.ends.push_back(w.text.size());
            }
        });
        if (writing && !writing->inPlace)
            for (const Written &w : writing->written) {
                qsizetype at = 0;
                for (const qsizetype end : w.ends) {
                    out.append(QByteArrayView(w.text.constData() + at, end - at));
                    at = end;
                }
            }
    }
    Random::setSeed(seed);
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
