#pragma once
// What the check engine's files share: the text helpers, the table guards and the
// bet-list templates. Private to shared/engines; the engine's own files only.
#include "GameCheckEngine.h"
#include "CompactLines.h"
#include "Formats.h"
#include "LargePages.h"
#include "LineText.h"
#include "ParallelRanges.h"
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <memory>
#include <mutex>

namespace GameCheckEngineParts {

// Counts and bet numbers stand in text fields; wide enough for any count of bets, so
// a total of 10,000 or more is never cut short.
constexpr int CountTextSize = 10;
constexpr int TierNameSize = 6;

inline const QString TotalRow = QStringLiteral("TOTAL");
inline const QString BlockTotalRow = QStringLiteral("Total");

enum PrizeField { fPremio = 0, fQuant, fRateio, fGanho, fAcumul };

inline QString amountText(const QVariant &v)
{
    return Formats::number(v.toDouble(), 2);
}

// Drops a half-made row when a fill fails, so the table is not left in an edit.
class PendingEditGuard {
public:
    explicit PendingEditGuard(MemoryTable &t) : m_table(t), m_unwinding(std::uncaught_exceptions()) {}
    ~PendingEditGuard()
    {
        if (std::uncaught_exceptions() > m_unwinding && m_table.isOpen()
            && (m_table.state() == MemoryTable::State::Edit || m_table.state() == MemoryTable::State::Insert))
            m_table.cancel();
    }
    PendingEditGuard(const PendingEditGuard &) = delete;
    PendingEditGuard &operator=(const PendingEditGuard &) = delete;

private:
    MemoryTable &m_table;
    int m_unwinding;
};

// Every bet must be worked on, whatever the grid's filter shows; the filter comes back
// afterwards (and then shows the rows as they have become).
class FilterSuspended {
public:
    explicit FilterSuspended(MemoryTable &t) : m_table(t), m_was(t.isFiltered())
    {
        if (m_was)
            m_table.setFiltered(false);
    }
    ~FilterSuspended()
    {
        if (!m_was)
            return;
        try {
            if (m_table.state() == MemoryTable::State::Edit || m_table.state() == MemoryTable::State::Insert)
                m_table.cancel();
            m_table.setFiltered(true);
        } catch (...) {
        }
    }
    FilterSuspended(const FilterSuspended &) = delete;
    FilterSuspended &operator=(const FilterSuspended &) = delete;

private:
    MemoryTable &m_table;
    bool m_was;
};

inline bool lessText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// Number texts are digits, so folding is needed only for the odd text that is not.
inline QString folded(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() > 127 || c.isLetter())
            return s.toCaseFolded();
    return s;
}

inline QString shownLine(const QString &line)
{
    return line.size() > 80 ? line.left(80) + QStringLiteral("...") : line;
}

inline QStringList splitTokens(const QString &line)
{
    return LineText::trimmed(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

inline QString valueText(int value)
{
    return QString::number(value);
}

// Bet lines as the loaders read them: a list of strings or the bytes of a compact list.
inline qsizetype lineCount(const QStringList &l) { return l.size(); }
inline qsizetype lineCount(const CompactLines &l) { return l.count(); }
inline QStringView lineAt(const QStringList &l, qsizetype i) { return l.at(i); }
inline QByteArrayView lineAt(const CompactLines &l, qsizetype i) { return l.line(i); }
inline char16_t unitAt(QStringView v, qsizetype i) { return v[i].unicode(); }
inline char16_t unitAt(QByteArrayView v, qsizetype i) { return uchar(v[i]); }
inline QString lineText(QStringView v) { return v.toString(); }
inline QString lineText(QByteArrayView v) { return QString::fromLatin1(v); }

// Calls f(start, length) for each blank-separated token of a line (control characters
// and blanks at the ends dropped); stops early when f returns false.
template <typename View, typename F>
inline void forEachTokenAt(View line, F f)
{
    qsizetype b = 0, e = line.size();
    while (b < e && unitAt(line, b) <= ' ')
        ++b;
    while (e > b && unitAt(line, e - 1) <= ' ')
        --e;
    while (b < e) {
        while (b < e && unitAt(line, b) == ' ')
            ++b;
        qsizetype end = b;
        while (end < e && unitAt(line, end) != ' ')
            ++end;
        if (end > b && !f(b, end - b))
            return;
        b = end;
    }
}

// A bet number as a small code: "00" .. "99" are 0 .. 99, "0" .. "9" are 100 .. 109
// (one digit never equals two); anything else is NoCode.
constexpr quint8 NoCode = 0xFF;
constexpr int CodeCount = 110;

template <typename View>
inline quint8 tokenCode(View v, qsizetype at, qsizetype len)
{
    auto digit = [&](qsizetype i) { return unitAt(v, i) >= '0' && unitAt(v, i) <= '9'; };
    if (len == 2 && digit(at) && digit(at + 1))
        return quint8((unitAt(v, at) - '0') * 10 + (unitAt(v, at + 1) - '0'));
    if (len == 1 && digit(at))
        return quint8(100 + (unitAt(v, at) - '0'));
    return NoCode;
}

inline quint8 textCode(const QString &s)
{
    return tokenCode(QStringView(s), 0, s.size());
}

inline QLatin1StringView codeText(quint8 code)
{
    static const std::array<char, 2 * CodeCount> texts = [] {
        std::array<char, 2 * CodeCount> t{};
        for (int c = 0; c < 100; ++c) {
            t[size_t(2 * c)] = char('0' + c / 10);
            t[size_t(2 * c + 1)] = char('0' + c % 10);
        }
        for (int c = 100; c < CodeCount; ++c)
            t[size_t(2 * c)] = char('0' + c - 100);
        return t;
    }();
    return QLatin1StringView(texts.data() + 2 * code, code < 100 ? 2 : 1);
}

// Decimal text of a count without a QString.
struct NumberText {
    char buf[24];
    QLatin1StringView view;
    explicit NumberText(qint64 v)
    {
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        view = QLatin1StringView(buf, r.ptr - buf);
    }
};

} // namespace GameCheckEngineParts

using namespace GameCheckEngineParts;

template <class Lines>
int GameCheckEngine::checkBetList(const Lines &lines) const
{
    return checkBetList(lines, nullptr);
}

template <class Lines>
int GameCheckEngine::checkBetList(const Lines &lines, std::array<bool, CodeCount> *used) const
{
    // Pieces of the list on threads of their own; the first bad line of the first
    // piece that has one is the one named.
    struct Piece {
        int maxCount = 0;
        qsizetype bad = -1;
        bool empty = false;
        std::array<bool, CodeCount> used{};
    };
    const qsizetype n = lineCount(lines);
    std::vector<Piece> pieces(size_t(std::max(1, ParallelRanges::pieces(n, 1 << 15))));
    ParallelRanges::forPieces(n, int(pieces.size()), 0, 1, [&](int p, long long begin, long long end) {
        Piece &piece = pieces[size_t(p)];
        for (qsizetype i = begin; i < end; ++i) {
            const auto line = lineAt(lines, i);
            int count = 0;
            bool good = true;
            forEachTokenAt(line, [&](qsizetype at, qsizetype len) {
                ++count;
                const quint8 c = tokenCode(line, at, len);
                good = c != NoCode;
                if (good)
                    piece.used[c] = true;
                return good;
            });
            if (!good || count == 0) {
                piece.bad = i;
                piece.empty = good;
                return;
            }
            piece.maxCount = std::max(piece.maxCount, count);
        }
    });
    int maxCount = 0;
    for (const Piece &piece : pieces) {
        if (piece.bad >= 0) {
            if (piece.empty)
                throw CheckEngineError(QStringLiteral("A linha %1 está vazia.").arg(piece.bad + 1));
            throw CheckEngineError(
                QStringLiteral("A linha %1 não é uma aposta (números de dois dígitos separados por um espaço): \"%2\"")
                    .arg(piece.bad + 1)
                    .arg(shownLine(lineText(lineAt(lines, piece.bad)))));
        }
        maxCount = std::max(maxCount, piece.maxCount);
        if (used)
            for (int c = 0; c < CodeCount; ++c)
                (*used)[size_t(c)] = (*used)[size_t(c)] || piece.used[size_t(c)];
    }
    return maxCount;
}

template <class Lines>
void GameCheckEngine::fillBetRows(MemoryTable &table, const Lines &lines, bool withPoints,
                                  const std::array<bool, CodeCount> *used)
{
    const int firstNumber = withPoints ? 2 : 1;
    const int count = table.fieldCount() - firstNumber;
    // With the numbers the lines use known to every number field beforehand, the rows
    // are filled on several threads.
    if (used) {
        QStringList texts;
        for (int c = 0; c < CodeCount; ++c)
            if ((*used)[size_t(c)])
                texts << QString(codeText(quint8(c)));
        for (int f = firstNumber; f < table.fieldCount(); ++f)
            table.knowTexts(f, texts);
    }
    // Lines already checked: every token is a number of one or two digits. The bet
    // table's "TOTAL" row goes in with them, so the columns grow once.
    const qsizetype n = lineCount(lines);
    const auto fill = [&](qsizetype i, RowFill &row) {
        if (i == n) {
            row.setText(0, QLatin1StringView("TOTAL"));
            return;
        }
        row.setText(0, NumberText(i + 1).view);
        if (withPoints)
            row.setInteger(1, 0);
        const auto line = lineAt(lines, i);
        int k = 0;
        forEachTokenAt(line, [&](qsizetype at, qsizetype len) {
            row.setText(firstNumber + k, codeText(tokenCode(line, at, len)));
            return ++k < count;
        });
    };
    const qsizetype rows = withPoints ? n + 1 : n;
    if (used)
        table.appendRowsInParallel(rows, fill);
    else
        table.appendRows(rows, fill);
}

// The bets as the check reads them: each a bit mask of its numbers (bit b stands for
// the b-th number code the list uses, in code order), its points, and the number
// fields of the "TOTAL" row. A list whose every line holds its numbers in ascending
// order once each ("plain") needs nothing more: field f is the mask's f-th bit.
// Any other keeps the code of each field too.
struct GameCheckEngine::BetStore {
    qsizetype n = 0;
    int k = 0;                          // number fields
    int words = 1;                      // 32-bit words per mask
    bool plain = true;
    bool oneDigit = false;              // a one-digit number is used
    std::array<quint8, CodeCount> bitOf{};
    std::array<quint8, 4 * 32> codeOfBit{};
    LargePages::ZeroedArray<quint32> masks;   // n * words
    LargePages::ZeroedArray<quint8> codes;    // not plain: n * k, NoCode for an empty field
    LargePages::ZeroedArray<quint8> points;   // n
    std::vector<QByteArray> totals;     // k texts of the "TOTAL" row (empty: null)
    // After a check the "TOTAL" row's counts are made when first read: the drawn
    // numbers they count until then.
    mutable std::mutex totalsLock;
    mutable bool totalsPending = false;
    std::array<bool, 256> drawn{};

    // The text of the "TOTAL" row's field f.
    QLatin1StringView total(int f) const
    {
        std::lock_guard<std::mutex> lock(totalsLock);
        if (totalsPending)
            const_cast<BetStore *>(this)->writeTotals(positionHits(drawn));
        const QByteArray &t = totals[size_t(f)];
        return QLatin1StringView(t.constData(), t.size());
    }
    void setTotals(const std::vector<int> &counts)
    {
        std::lock_guard<std::mutex> lock(totalsLock);
        if (totalsPending && counts.size() < size_t(k))
            writeTotals(positionHits(drawn));
        writeTotals(counts);
    }
    void writeTotals(const std::vector<int> &counts)
    {
        for (int x = 0; x < k && size_t(x) < counts.size(); ++x) {
            const NumberText t(counts[size_t(x)]);
            totals[size_t(x)] = QByteArray(t.view.data(), t.view.size());
        }
        totalsPending = false;
    }
    // For each field, how many bets hold a drawn number there (a number a bet holds
    // twice counts in its first field only).
    std::vector<int> positionHits(const std::array<bool, 256> &drawnCodes) const
    {
        std::array<quint32, 4> draw{};
        for (int c = 0; c < CodeCount; ++c)
            if (drawnCodes[size_t(c)] && bitOf[size_t(c)] != NoCode)
                draw[size_t(bitOf[size_t(c)] >> 5)] |= quint32(1) << (bitOf[size_t(c)] & 31);
        const int pieces = std::max(1, ParallelRanges::pieces(n, 1 << 16));
        std::vector<std::vector<int>> piecePositions(static_cast<size_t>(pieces));
        ParallelRanges::forPieces(n, pieces, 0, 1, [&](int p, long long begin, long long end) {
            std::vector<int> pos(size_t(std::max(k, 1)) + 128, 0);
            for (long long i = begin; i < end; ++i) {
                if (plain) {
                    // A hit's field is the count of the bet's numbers below it.
                    const quint32 *mask = masks.data() + size_t(i) * size_t(words);
                    int below = 0;
                    for (int x = 0; x < words; ++x) {
                        for (quint32 m = mask[x] & draw[size_t(x)]; m; m &= m - 1)
                            ++pos[size_t(below + std::popcount(mask[x] & ((m & (0u - m)) - 1)))];
                        below += std::popcount(mask[x]);
                    }
                    continue;
                }
                std::array<quint32, 4> seen{};
                const quint8 *c = codes.data() + size_t(i) * size_t(k);
                for (int f = 0; f < k; ++f) {
                    if (c[f] == NoCode || !drawnCodes[c[f]])
                        continue;
                    const int bit = bitOf[c[f]];
                    const quint32 one = quint32(1) << (bit & 31);
                    if (seen[size_t(bit >> 5)] & one)
                        continue;
                    seen[size_t(bit >> 5)] |= one;
                    ++pos[size_t(f)];
                }
            }
            piecePositions[size_t(p)] = std::move(pos);
        });
        std::vector<int> out(size_t(k), 0);
        for (const std::vector<int> &pos : piecePositions)
            for (int f = 0; f < k && size_t(f) < pos.size(); ++f)
                out[size_t(f)] += pos[size_t(f)];
        return out;
    }

    // The code in field f of bet i; NoCode when the field is empty.
    quint8 code(qsizetype i, int f) const
    {
        if (!plain)
            return codes[size_t(i) * size_t(k) + size_t(f)];
        int left = f;
        for (int w = 0; w < words; ++w) {
            quint32 m = masks[size_t(i) * size_t(words) + size_t(w)];
            const int c = std::popcount(m);
            if (left < c) {
                while (left-- > 0)
                    m &= m - 1;
                return codeOfBit[size_t(w * 32 + std::countr_zero(m))];
            }
            left -= c;
        }
        return NoCode;
    }
    // Calls f(field, code) for the numbers of bet i in field order.
    template <class F>
    void forEachCode(qsizetype i, F f) const
    {
        if (!plain) {
            const quint8 *c = codes.data() + size_t(i) * size_t(k);
            for (int x = 0; x < k; ++x)
                if (c[x] != NoCode)
                    f(x, c[x]);
            return;
        }
        int field = 0;
        for (int w = 0; w < words; ++w)
            for (quint32 m = masks[size_t(i) * size_t(words) + size_t(w)]; m; m &= m - 1)
                f(field++, codeOfBit[size_t(w * 32 + std::countr_zero(m))]);
    }
};

// What cdsPontos shows after a check: the points of a store's bets and the totals.
struct GameCheckEngine::PreparedBets {
    int k = 0;
    std::shared_ptr<BetStore> store;
};

// cdsMarcadas read from the bets: row i is the bet of store slot ids[i], then "TOTAL".
struct GameCheckEngine::MarkedShown {
    std::shared_ptr<const BetStore> store;
    std::vector<quint32> ids;
    std::vector<QByteArray> totals;     // k texts of the "TOTAL" row (empty: null)
};

struct GameCheckEngine::PointsShown {
    std::shared_ptr<const BetStore> store;
    std::vector<QByteArray> totals;     // per hit count
};
