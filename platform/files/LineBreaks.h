#pragma once
#include <QByteArrayView>
#include <QStringView>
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
// Works on bytes (char) and on decoded text (char16_t) alike.
template <class Ch, class F>
qsizetype forEachLineOf(const Ch *base, qsizetype from, qsizetype to, F f)
{
    auto find = [&](qsizetype p, Ch c) -> qsizetype {
        if (p >= to)
            return to;
        if constexpr (sizeof(Ch) == 1) {
            const void *hit = std::memchr(base + p, c, size_t(to - p));
            return hit ? static_cast<const Ch *>(hit) - base : to;
        } else {
            return std::find(base + p, base + to, c) - base;
        }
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

template <class F>
void forEachLine(QStringView text, F f)
{
    forEachLineOf(text.utf16(), 0, text.size(),
                  [&](qsizetype start, qsizetype length, qsizetype) { return f(text.sliced(start, length)); });
}

// Where the line after the one holding position p starts (to when that line is the last).
template <class Ch>
qsizetype nextLineStart(const Ch *base, qsizetype p, qsizetype to)
{
    qsizetype next = to;
    forEachLineOf(base, p, to, [&](qsizetype, qsizetype, qsizetype after) {
        next = after;
        return false;
    });
    return next;
}

} // namespace LineBreaks
