#pragma once
#include <QByteArrayView>
#include <algorithm>
#include <cstring>

// Lines of a text split at CR, LF or CR LF, as every list of bets is read: a break at the
// very end adds no empty line.
namespace LineBreaks {

// Calls f(start, length, next) for each line of base[from, to) split at CR, LF or CR LF,
// next being where the line after it starts (a break at the very end adds no empty
// line); f returns false to stop before that line is taken. Returns where the walk
// stopped: to, or the start of the line f refused. The next CR and the next LF are
// looked up only once each is passed, so a text with one kind of break is read in one
// sweep.
template <class F>
qsizetype forEachLineOf(const char *base, qsizetype from, qsizetype to, F f)
{
    auto find = [&](qsizetype p, char c) -> qsizetype {
        if (p >= to)
            return to;
        const void *hit = std::memchr(base + p, c, size_t(to - p));
        return hit ? static_cast<const char *>(hit) - base : to;
    };
    qsizetype nextCR = find(from, '\r');
    qsizetype nextLF = find(from, '\n');
    qsizetype p = from;
    while (p < to) {
        if (nextCR < p)
            nextCR = find(p, '\r');
        if (nextLF < p)
            nextLF = find(p, '\n');
        const qsizetype end = std::min(nextCR, nextLF);
        qsizetype next = end >= to ? to : end + 1;
        if (end < to && base[end] == '\r' && next < to && base[next] == '\n')
            ++next;
        if (!f(p, end - p, next))
            return p;
        p = next;
    }
    return p;
}

// Calls f(line) for each line of text; f returns false to stop.
template <class F>
void forEachLine(QByteArrayView text, F f)
{
    forEachLineOf(text.data(), 0, text.size(),
                  [&](qsizetype start, qsizetype length, qsizetype) { return f(text.sliced(start, length)); });
}

} // namespace LineBreaks
