#include "MirrorLogic.h"
#include "LineFiles.h"

#include <bitset>

namespace Mirror {

namespace {

constexpr GameCode Games[] = {GameCode::Lotofacil, GameCode::DuplaSena, GameCode::MegaSena, GameCode::Quina,
                              GameCode::Lotomania};
constexpr int Ranges[] = {25, 50, 60, 80, 100};

QByteArray text(int n)
{
    return n == 100 ? QByteArrayLiteral("00") : QByteArray::number(n).rightJustified(2, '0');
}

} // namespace

int gameIndex(GameCode game)
{
    for (int i = 0; i < 5; ++i)
        if (Games[i] == game)
            return i;
    return 0;
}

int rangeOf(int index)
{
    return index >= 0 && index < 5 ? Ranges[index] : 0;
}

std::vector<QByteArray> buildPool(int index, const std::function<bool(int)> &ticked)
{
    std::vector<QByteArray> pool;
    for (int n = 1; n <= rangeOf(index); ++n)
        if (ticked(n))
            pool.push_back(text(n));
    return pool;
}

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The two-digit pieces of a line as a set of their values ("00" = 0); a pool entry is
// always two digits, so no other piece can equal one.
std::bitset<100> twoDigitPieces(QByteArrayView line)
{
    std::bitset<100> in;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && uchar(line[i]) <= ' ')
            ++i;
        const qsizetype start = i;
        while (i < n && uchar(line[i]) > ' ')
            ++i;
        if (i - start == 2 && isDigit(line[start]) && isDigit(line[start + 1]))
            in.set(size_t((line[start] - '0') * 10 + (line[start + 1] - '0')));
    }
    return in;
}

} // namespace

QByteArray mirrorLine(QByteArrayView line, const std::vector<QByteArray> &pool)
{
    const std::bitset<100> in = twoDigitPieces(line);
    QByteArray out;
    out.reserve(qsizetype(pool.size()) * 3);
    for (const QByteArray &entry : pool) {
        const bool numeric = entry.size() == 2 && isDigit(entry[0]) && isDigit(entry[1]);
        if (numeric && in.test(size_t((entry[0] - '0') * 10 + (entry[1] - '0'))))
            continue;
        out.append(entry);
        out.append(' ');
    }
    return out;
}

CompactLines mirrorLines(const CompactLines &received, const std::vector<QByteArray> &pool)
{
    CompactLines out;
    out.reserve(received.count(), received.count() * qsizetype(pool.size()) * 3);
    for (qsizetype i = 0; i < received.count(); ++i)
        out.append(QByteArrayView(mirrorLine(received.line(i), pool)));
    return out;
}

} // namespace Mirror
