// Work on a whole bet list that the check windows share: the pool of its numbers, each
// line with its numbers sorted. Lists of millions of lines are read on every core.
#include "WholeLists.h"
#include "LargePages.h"
#include "ParallelRanges.h"
#include "TFuncoes.h"
#include <QStringList>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <vector>

// Each line with its numbers as TFuncoes::SortLine leaves them, on every core: a line
// of two-digit numbers one blank apart through a set of 100 (two digits sort as text the
// way they sort as numbers), any other through SortLine itself. Empty when stopped.
CompactLines eachLineSorted(const CompactLines &lines, BackgroundWork::Control &control)
{
    const qsizetype n = lines.count();
    const int pieces = std::max(1, ParallelRanges::pieces(n, 1 << 15));
    // A sorted line is never longer than the line (blanks closed up, repeats dropped):
    // each piece writes where its lines lie in the whole text, then the pieces close up.
    std::vector<qsizetype> from(size_t(pieces) + 1, 0), to(size_t(pieces), 0);
    ParallelRanges::forPieces(n, pieces, 0, 1, [&](int p, long long begin, long long end) {
        qsizetype bytes = 0;
        for (qsizetype i = begin; i < end; ++i)
            bytes += lines.line(i).size() + 2;
        from[size_t(p) + 1] = bytes;
    });
    for (int p = 0; p < pieces; ++p)
        from[size_t(p) + 1] += from[size_t(p)];
    QByteArray whole;
    LargePages::reserve(whole, from[size_t(pieces)]);
    LargePages::populateOnCores(whole.data(), size_t(from[size_t(pieces)]));
    whole.resize(from[size_t(pieces)]);
    std::atomic<qsizetype> done{0};
    ParallelRanges::forPieces(n, pieces, 0, 1, [&](int p, long long begin, long long end) {
        char *out = whole.data() + from[size_t(p)];
        for (qsizetype i = begin; i < end; ++i) {
            if ((i & 0xFFF) == 0 && control.stopRequested())
                return;
            const QByteArrayView l = lines.line(i);
            bool plain = l.size() % 3 == 2;
            std::array<bool, 100> seen{};
            for (qsizetype k = 0; plain && k < l.size(); k += 3) {
                const unsigned hi = unsigned(uchar(l[k]) - '0'), lo = unsigned(uchar(l[k + 1]) - '0');
                plain = hi <= 9 && lo <= 9 && (k + 2 == l.size() || l[k + 2] == ' ');
                if (plain)
                    seen[hi * 10 + lo] = true;
            }
            if (plain) {
                char *first = out;
                for (int v = 0; v < 100; ++v)
                    if (seen[size_t(v)]) {
                        if (out != first)
                            *out++ = ' ';
                        *out++ = char('0' + v / 10);
                        *out++ = char('0' + v % 10);
                    }
            } else {
                const QByteArray sorted = TFuncoes::SortLine(QString::fromLatin1(l)).toLatin1();
                out = std::copy(sorted.begin(), sorted.end(), out);
            }
            *out++ = '\r';
            *out++ = '\n';
        }
        to[size_t(p)] = out - whole.data();
        control.progress(done += end - begin, n);
    });
    if (control.stopRequested())
        return {};
    qsizetype end = 0;
    for (int p = 0; p < pieces; ++p) {
        const qsizetype size = to[size_t(p)] - from[size_t(p)];
        if (end != from[size_t(p)])
            std::memmove(whole.data() + end, whole.data() + from[size_t(p)], size_t(size));
        end += size;
    }
    whole.resize(end);
    return CompactLines::fromText(std::move(whole));
}

// Every distinct number of the lines, ascending, one blank apart (what
// TFuncoes::UnionOfNumbers gives), read from the bytes: lines of two-digit numbers
// one blank apart need no copy; any other line sends the whole list the long way.
QString poolOfLines(const CompactLines &lines, int *longest)
{
    // Pieces of the list on threads of their own, each with its own numbers seen.
    struct Piece {
        std::array<bool, 100> seen{};
        bool plain = true;
        qsizetype most = 0;
    };
    std::vector<Piece> pieces(size_t(std::max(1, ParallelRanges::pieces(lines.count(), 1 << 15))));
    ParallelRanges::forPieces(lines.count(), int(pieces.size()), 0, 1, [&](int p, long long begin, long long end) {
        Piece &piece = pieces[size_t(p)];
        for (qsizetype i = begin; i < end && piece.plain; ++i) {
            const QByteArrayView l = lines.line(i);
            qsizetype b = 0, e = l.size();
            while (b < e && uchar(l[b]) <= ' ')
                ++b;
            while (e > b && uchar(l[e - 1]) <= ' ')
                --e;
            bool plain = (e - b) % 3 == 2;
            for (qsizetype k = b; plain && k < e; k += 3) {
                plain = l[k] >= '0' && l[k] <= '9' && l[k + 1] >= '0' && l[k + 1] <= '9'
                        && (k + 2 == e || l[k + 2] == ' ');
                if (plain)
                    piece.seen[size_t((l[k] - '0') * 10 + (l[k + 1] - '0'))] = true;
            }
            piece.plain = plain;
            piece.most = std::max(piece.most, (e - b) / 3);
        }
    });
    std::array<bool, 100> seen{};
    for (const Piece &piece : pieces) {
        if (!piece.plain) {
            QStringList all;
            all.reserve(lines.count());
            for (qsizetype j = 0; j < lines.count(); ++j)
                all << lines.text(j);
            int most = 0;
            const QString pool = TFuncoes::UnionOfNumbers(all, most);
            if (longest)
                *longest = most;
            return pool;
        }
        for (int n = 0; n < 100; ++n)
            seen[size_t(n)] = seen[size_t(n)] || piece.seen[size_t(n)];
    }
    if (longest) {
        qsizetype most = 0;
        for (const Piece &piece : pieces)
            most = std::max(most, piece.most);
        *longest = int(most) + 1;
    }
    return TFuncoes::NumbersText(seen);
}

