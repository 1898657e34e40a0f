#include "NumberRemoval.h"
#include "ParallelRanges.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace NumberRemoval {

namespace {

bool isBlank(char c)
{
    return uchar(c) <= ' ';
}

} // namespace

int countNumbers(QByteArrayView line)
{
    int n = 0;
    bool inToken = false;
    for (char c : line) {
        const bool blank = isBlank(c);
        if (!blank && !inToken)
            ++n;
        inToken = !blank;
    }
    return n;
}

bool holds(QByteArrayView line, QByteArrayView number)
{
    const qsizetype w = number.size();
    if (w == 0)
        return false;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = line.indexOf(number, from);
        if (at < 0)
            return false;
        const bool startOk = at == 0 || isBlank(line[at - 1]);
        const bool endOk = at + w == line.size() || isBlank(line[at + w]);
        if (startOk && endOk)
            return true;
        from = at + 1;
    }
}

namespace {

// cut() into `out`, whose room is kept from line to line.
void cutInto(QByteArrayView line, QByteArrayView number, QByteArray &out)
{
    // One pass: every whole token equal to the number goes, runs of blanks become one
    // blank, and whatever would lead the line is dropped.
    out.resize(0);
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = line[i];
        if (isBlank(c)) {
            if (!out.isEmpty() && !(c == ' ' && out.back() == ' '))
                out.append(c);
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && !isBlank(line[j]))
            ++j;
        const QByteArrayView token = line.sliced(i, j - i);
        if (token != number)
            out.append(token);
        i = j;
    }
}

} // namespace

QByteArray cut(QByteArrayView line, QByteArrayView number)
{
    QByteArray out;
    out.reserve(line.size());
    cutInto(line, number, out);
    return out;
}

namespace {

// The list cut among the processors, a run of lines each.
struct Range {
    qsizetype from = 0, to = 0;
};

std::vector<Range> rangesOf(qsizetype n)
{
    const int count = std::max(1, ParallelRanges::pieces(n, qsizetype(1) << 15));
    std::vector<Range> out(static_cast<size_t>(count));
    for (int p = 0; p < count; ++p)
        out[size_t(p)] = {n * p / count, n * (p + 1) / count};
    return out;
}

} // namespace

qsizetype firstBelowMinimum(const CompactLines &lines, const QList<QByteArray> &ticked, int minimum)
{
    const qsizetype n = lines.count();
    const qsizetype at = qsizetype(ParallelRanges::firstWhere(n, qsizetype(1) << 15, [&](long long i) {
        const QByteArrayView line = lines.line(i);
        int left = countNumbers(line);
        for (const QByteArray &t : ticked)
            if (holds(line, t))
                --left;
        return left < minimum;
    }));
    return at == n ? -1 : at;
}

Outcome removeInto(const CompactLines &lines, CompactLines &kept, std::vector<int> &counters, QStringList &removed,
                   const QList<QByteArray> &ticked, int minimum)
{
    Outcome out;
    counters.resize(size_t(lines.count()), 0);
    std::vector<bool> isNew(size_t(ticked.size()));
    for (qsizetype t = 0; t < ticked.size(); ++t) {
        const QString number = QString::fromLatin1(ticked[t]);
        isNew[size_t(t)] = !removed.isEmpty() && !removed.contains(number);
        if (!removed.contains(number))
            removed.append(number);
    }
    // Each line goes through the numbers in their order on its own, so one pass over the
    // lines takes them all and sends each line on to the list it belongs to. The pass is
    // cut among the processors. A first pass measures what each piece sends to each list,
    // so that the second writes the pieces one after another, each list in a room of its
    // own size: no room as large as the whole list is touched for either, nothing moves.
    const std::vector<Range> ranges = rangesOf(lines.count());
    const size_t count = ranges.size();
    struct alignas(ParallelRanges::Apart) Part {
        qsizetype keptBytes = 0, doneBytes = 0;
        std::vector<quint32> keptLengths, doneLengths;
        std::vector<int> keptCounters;
        std::vector<char> found;
    };
    std::vector<Part> parts(count);
    // The line once every ticked number it holds is taken out (in `now`, or the line itself),
    // with how many were taken; hit(t) for each one taken.
    const auto cutAll = [&](QByteArrayView line, QByteArray &now, QByteArray &next, auto &&hit) {
        int cuts = 0;
        for (qsizetype t = 0; t < ticked.size(); ++t) {
            if (!holds(line, ticked[t]))
                continue;
            cutInto(line, ticked[t], next);
            now.swap(next);
            line = QByteArrayView(now);
            ++cuts;
            hit(t);
        }
        return std::pair<QByteArrayView, int>(line, cuts);
    };
    ParallelRanges::run(int(count), [&](int p) {
        Part &part = parts[size_t(p)];
        QByteArray now, next;
        for (qsizetype i = ranges[size_t(p)].from; i < ranges[size_t(p)].to; ++i) {
            const QByteArrayView line = cutAll(lines.line(i), now, next, [](qsizetype) {}).first;
            (countNumbers(line) == minimum ? part.doneBytes : part.keptBytes) += line.size();
        }
    });
    std::vector<qsizetype> keptAt(count), doneAt(count);
    qsizetype keptTotal = 0, doneTotal = 0;
    for (size_t p = 0; p < count; ++p) {
        keptAt[p] = keptTotal;
        doneAt[p] = doneTotal;
        keptTotal += parts[p].keptBytes;
        doneTotal += parts[p].doneBytes;
    }
    CompactLines left;
    char *keptRoom = left.spareRoom(keptTotal);
    char *doneRoom = out.finished.spareRoom(doneTotal);
    ParallelRanges::run(int(count), [&](int p) {
        Part &part = parts[size_t(p)];
        part.found.assign(size_t(ticked.size()), 0);
        char *keptTo = keptRoom + keptAt[size_t(p)];
        char *doneTo = doneRoom + doneAt[size_t(p)];
        QByteArray now, next;
        for (qsizetype i = ranges[size_t(p)].from; i < ranges[size_t(p)].to; ++i) {
            int &counter = counters[size_t(i)];
            const auto [line, cuts] = cutAll(lines.line(i), now, next, [&](qsizetype t) { part.found[size_t(t)] = 1; });
            counter += cuts;
            if (countNumbers(line) == minimum) {
                std::memcpy(doneTo, line.data(), size_t(line.size()));
                doneTo += line.size();
                part.doneLengths.push_back(quint32(line.size()));
            } else {
                std::memcpy(keptTo, line.data(), size_t(line.size()));
                keptTo += line.size();
                part.keptLengths.push_back(quint32(line.size()));
                part.keptCounters.push_back(counter);
            }
        }
    });
    std::vector<int> keptCounters;
    std::vector<bool> found(size_t(ticked.size()), false);
    for (size_t p = 0; p < count; ++p) {
        const Part &part = parts[p];
        left.appendWritten(keptRoom + keptAt[p], part.keptLengths.data(), qsizetype(part.keptLengths.size()));
        out.finished.appendWritten(doneRoom + doneAt[p], part.doneLengths.data(),
                                   qsizetype(part.doneLengths.size()));
        keptCounters.insert(keptCounters.end(), part.keptCounters.begin(), part.keptCounters.end());
        for (size_t t = 0; t < part.found.size(); ++t)
            found[t] = found[t] || part.found[t];
    }
    for (qsizetype t = 0; t < ticked.size(); ++t)
        if (isNew[size_t(t)] && !found[size_t(t)])
            out.notFound.append(QStringLiteral("Número %1 não encontrado em nenhuma linha")
                                    .arg(QString::fromLatin1(ticked[t])));
    left.squeeze();
    out.finished.squeeze();
    kept = std::move(left);
    counters = std::move(keptCounters);
    return out;
}

Outcome remove(CompactLines &lines, std::vector<int> &counters, QStringList &removed,
               const QList<QByteArray> &ticked, int minimum)
{
    CompactLines kept;
    Outcome out = removeInto(lines, kept, counters, removed, ticked, minimum);
    lines = std::move(kept);
    return out;
}

} // namespace NumberRemoval
