#include "NumberRemoval.h"
#include "LargePages.h"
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


// A line as the lists hold bets: two-digit numbers one blank apart, maybe one blank
// after the last; its numbers in their order and that blank. Cutting a number from such
// a line leaves such a line, so it is cut on the numbers.
struct PlainLine {
    static constexpr int Most = 100;   // longer lines go the general way
    quint8 numbers[Most];
    int k = 0;
    bool trailing = false;

    bool read(QByteArrayView line)
    {
        const qsizetype n = line.size();
        trailing = n > 0 && line[n - 1] == ' ';
        const qsizetype body = trailing ? n - 1 : n;
        if (body == 0 || (body + 1) % 3 != 0 || (body + 1) / 3 > Most)
            return false;
        k = 0;
        for (qsizetype at = 0; at < body; at += 3) {
            const char a = line[at], b = line[at + 1];
            if (a < '0' || a > '9' || b < '0' || b > '9' || (at + 2 < body && line[at + 2] != ' '))
                return false;
            numbers[k++] = quint8((a - '0') * 10 + (b - '0'));
        }
        return true;
    }
    bool holds(int v) const
    {
        bool found = false;
        for (int i = 0; i < k; ++i)
            found |= numbers[i] == v;
        return found;
    }
    int count() const { return k; }
    // As cut() takes the number out (every one of it): the blank before a last number cut
    // stays (a line left without numbers is written empty all the same).
    void cut(int v)
    {
        if (numbers[k - 1] == v)
            trailing = true;
        int kept = 0;
        for (int i = 0; i < k; ++i)
            if (numbers[i] != v)
                numbers[kept++] = numbers[i];
        k = kept;
    }
    qsizetype size() const { return k == 0 ? 0 : 3 * k - 1 + (trailing ? 1 : 0); }
    void write(char *to) const
    {
        for (int i = 0; i < k; ++i) {
            to[0] = char('0' + numbers[i] / 10);
            to[1] = char('0' + numbers[i] % 10);
            if (i + 1 < k || trailing)
                to[2] = ' ';
            to += 3;
        }
    }
};

// The ticked numbers' values when every one is two digits (then plain lines are cut on
// their numbers), else none.
std::vector<int> twoDigitValues(const QList<QByteArray> &ticked)
{
    std::vector<int> out;
    for (const QByteArray &t : ticked) {
        if (t.size() != 2 || t[0] < '0' || t[0] > '9' || t[1] < '0' || t[1] > '9')
            return {};
        out.push_back((t[0] - '0') * 10 + (t[1] - '0'));
    }
    return out;
}

} // namespace

namespace {

// The numbers a line keeps, as the minimum is checked: its count less one for every ticked
// number it holds (read on `plain` when the line was read as one, else on its text).
int numbersLeft(QByteArrayView line, const PlainLine *plain, const std::vector<int> &values,
                const QList<QByteArray> &ticked)
{
    int left;
    if (plain) {
        left = plain->count();
        for (const int v : values)
            left -= plain->holds(v) ? 1 : 0;
        return left;
    }
    left = countNumbers(line);
    for (const QByteArray &t : ticked)
        left -= holds(line, t) ? 1 : 0;
    return left;
}

} // namespace

qsizetype firstBelowMinimum(const CompactLines &lines, const QList<QByteArray> &ticked, int minimum)
{
    const qsizetype n = lines.count();
    const std::vector<int> values = twoDigitValues(ticked);
    const bool onNumbers = values.size() == size_t(ticked.size());
    const qsizetype at = qsizetype(ParallelRanges::firstWhere(n, qsizetype(1) << 15, [&](long long i) {
        const QByteArrayView line = lines.line(i);
        PlainLine plain;
        const bool read = onNumbers && plain.read(line);
        return numbersLeft(line, read ? &plain : nullptr, values, ticked) < minimum;
    }));
    return at == n ? -1 : at;
}

Outcome removeInto(const CompactLines &lines, CompactLines &kept, const std::vector<int> &counters,
                   std::vector<int> &keptCounters, QStringList &removed, const QList<QByteArray> &ticked, int minimum,
                   bool refuseBelow)
{
    Outcome out;
    const std::vector<int> values = twoDigitValues(ticked);
    const bool onNumbers = values.size() == size_t(ticked.size());
    // Each line goes through the numbers in their order on its own, so one pass over the
    // lines takes them all and sends each line on to the list it belongs to. The pass is
    // cut among the processors. A first pass measures what each piece sends to each list,
    // so that the second writes the pieces one after another, each list in a room of its
    // own size: no room as large as the whole list is touched for either, nothing moves.
    const std::vector<Range> ranges = rangesOf(lines.count());
    const size_t count = ranges.size();
    struct alignas(ParallelRanges::Apart) Part {
        qsizetype keptBytes = 0, doneBytes = 0, keptLines = 0, doneLines = 0;
        qsizetype below = -1;   // the piece's first line that would fall below the minimum
        std::vector<char> found;
    };
    std::vector<Part> parts(count);
    // A line once every ticked number it holds is taken out: as numbers when it is plain,
    // else its text (in `now`, or the line itself); hit(t) for each number taken.
    struct Cut {
        bool plain = false;
        PlainLine plainLine;
        QByteArrayView text;
        int cuts = 0;
        int left = 0;   // numbers left as firstBelowMinimum counts them
        qsizetype size() const { return plain ? plainLine.size() : text.size(); }
        int numbers() const { return plain ? plainLine.count() : countNumbers(text); }
    };
    const auto cutAll = [&](QByteArrayView line, QByteArray &now, QByteArray &next, auto &&hit) {
        Cut c;
        if (onNumbers && c.plainLine.read(line)) {
            c.plain = true;
            if (refuseBelow)
                c.left = numbersLeft(line, &c.plainLine, values, ticked);
            for (qsizetype t = 0; t < ticked.size(); ++t) {
                if (!c.plainLine.holds(values[size_t(t)]))
                    continue;
                c.plainLine.cut(values[size_t(t)]);
                ++c.cuts;
                hit(t);
            }
            return c;
        }
        if (refuseBelow)
            c.left = numbersLeft(line, nullptr, values, ticked);
        for (qsizetype t = 0; t < ticked.size(); ++t) {
            if (!holds(line, ticked[t]))
                continue;
            cutInto(line, ticked[t], next);
            now.swap(next);
            line = QByteArrayView(now);
            ++c.cuts;
            hit(t);
        }
        c.text = line;
        return c;
    };
    ParallelRanges::run(int(count), [&](int p) {
        Part &part = parts[size_t(p)];
        QByteArray now, next;
        for (qsizetype i = ranges[size_t(p)].from; i < ranges[size_t(p)].to; ++i) {
            const Cut c = cutAll(lines.line(i), now, next, [](qsizetype) {});
            if (refuseBelow && c.left < minimum) {
                part.below = i;
                return;
            }
            if (c.numbers() == minimum) {
                part.doneBytes += c.size();
                ++part.doneLines;
            } else {
                part.keptBytes += c.size();
                ++part.keptLines;
            }
        }
    });
    // A line that would fall below the minimum stops the whole: nothing is taken.
    for (const Part &part : parts)
        if (part.below >= 0) {
            out.below = part.below;
            return out;
        }
    std::vector<bool> isNew(size_t(ticked.size()));
    for (qsizetype t = 0; t < ticked.size(); ++t) {
        const QString number = QString::fromLatin1(ticked[t]);
        isNew[size_t(t)] = !removed.isEmpty() && !removed.contains(number);
        if (!removed.contains(number))
            removed.append(number);
    }
    // Where each piece writes: its bytes, its lines' lengths and counters.
    std::vector<qsizetype> keptAt(count), doneAt(count), keptLineAt(count), doneLineAt(count);
    qsizetype keptTotal = 0, doneTotal = 0, keptLineTotal = 0, doneLineTotal = 0;
    for (size_t p = 0; p < count; ++p) {
        keptAt[p] = keptTotal;
        doneAt[p] = doneTotal;
        keptLineAt[p] = keptLineTotal;
        doneLineAt[p] = doneLineTotal;
        keptTotal += parts[p].keptBytes;
        doneTotal += parts[p].doneBytes;
        keptLineTotal += parts[p].keptLines;
        doneLineTotal += parts[p].doneLines;
    }
    CompactLines left;
    char *keptRoom = left.spareRoom(keptTotal);
    char *doneRoom = out.finished.spareRoom(doneTotal);
    // Fresh rooms of up to hundreds of megabytes: their pages taken on several threads at
    // once, not one by one as the lines come (on a virtual machine a page's first touch
    // costs more than its bytes).
    LargePages::populateOnCores(keptRoom, size_t(keptTotal));
    LargePages::populateOnCores(doneRoom, size_t(doneTotal));
    std::vector<quint32> keptLengths, doneLengths;
    std::vector<int> newCounters;
    LargePages::assignOnCores(keptLengths, size_t(keptLineTotal), quint32(0));
    LargePages::assignOnCores(doneLengths, size_t(doneLineTotal), quint32(0));
    LargePages::assignOnCores(newCounters, size_t(keptLineTotal), 0);
    ParallelRanges::run(int(count), [&](int p) {
        Part &part = parts[size_t(p)];
        part.found.assign(size_t(ticked.size()), 0);
        char *keptTo = keptRoom + keptAt[size_t(p)];
        char *doneTo = doneRoom + doneAt[size_t(p)];
        qsizetype keptLine = keptLineAt[size_t(p)], doneLine = doneLineAt[size_t(p)];
        QByteArray now, next;
        for (qsizetype i = ranges[size_t(p)].from; i < ranges[size_t(p)].to; ++i) {
            const Cut c = cutAll(lines.line(i), now, next, [&](qsizetype t) { part.found[size_t(t)] = 1; });
            const bool done = c.numbers() == minimum;
            char *&to = done ? doneTo : keptTo;
            if (c.plain)
                c.plainLine.write(to);
            else
                std::memcpy(to, c.text.data(), size_t(c.text.size()));
            to += c.size();
            if (done) {
                doneLengths[size_t(doneLine++)] = quint32(c.size());
            } else {
                keptLengths[size_t(keptLine)] = quint32(c.size());
                newCounters[size_t(keptLine++)] = (size_t(i) < counters.size() ? counters[size_t(i)] : 0) + c.cuts;
            }
        }
    });
    std::vector<bool> found(size_t(ticked.size()), false);
    for (size_t p = 0; p < count; ++p) {
        const Part &part = parts[p];
        left.appendWritten(keptRoom + keptAt[p], keptLengths.data() + keptLineAt[p], part.keptLines);
        out.finished.appendWritten(doneRoom + doneAt[p], doneLengths.data() + doneLineAt[p], part.doneLines);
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
    keptCounters = std::move(newCounters);
    return out;
}

Outcome remove(CompactLines &lines, std::vector<int> &counters, QStringList &removed,
               const QList<QByteArray> &ticked, int minimum)
{
    CompactLines kept;
    std::vector<int> keptCounters;
    Outcome out = removeInto(lines, kept, counters, keptCounters, removed, ticked, minimum);
    lines = std::move(kept);
    counters = std::move(keptCounters);
    return out;
}

} // namespace NumberRemoval
