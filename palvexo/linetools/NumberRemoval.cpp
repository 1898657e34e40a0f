#include "NumberRemoval.h"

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

QByteArray cut(QByteArrayView line, QByteArrayView number)
{
    // One pass: every whole token equal to the number goes, runs of blanks become one
    // blank, and whatever would lead the line is dropped.
    QByteArray out;
    out.reserve(line.size());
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
    return out;
}

qsizetype firstBelowMinimum(const CompactLines &lines, const QList<QByteArray> &ticked, int minimum)
{
    for (qsizetype i = 0; i < lines.count(); ++i) {
        const QByteArrayView line = lines.line(i);
        int left = countNumbers(line);
        for (const QByteArray &t : ticked)
            if (holds(line, t))
                --left;
        if (left < minimum)
            return i;
    }
    return -1;
}

Outcome remove(CompactLines &lines, std::vector<int> &counters, QStringList &removed,
               const QList<QByteArray> &ticked, int minimum)
{
    Outcome out;
    counters.resize(size_t(lines.count()), 0);
    for (const QByteArray &t : ticked) {
        const QString number = QString::fromLatin1(t);
        const bool isNew = !removed.isEmpty() && !removed.contains(number);
        if (!removed.contains(number))
            removed.append(number);
        bool found = false;
        CompactLines next;
        next.reserve(lines.count(), lines.wholeTextSize());
        for (qsizetype i = 0; i < lines.count(); ++i) {
            if (!holds(lines.line(i), t)) {
                next.append(lines.line(i));
                continue;
            }
            next.append(QByteArrayView(cut(lines.line(i), t)));
            ++counters[size_t(i)];
            found = true;
        }
        if (found)
            lines = std::move(next);
        if (isNew && !found)
            out.notFound.append(QStringLiteral("Número %1 não encontrado em nenhuma linha").arg(number));
    }
    CompactLines kept;
    std::vector<int> keptCounters;
    keptCounters.reserve(counters.size());
    bool moved = false;
    for (qsizetype i = 0; i < lines.count(); ++i) {
        if (countNumbers(lines.line(i)) == minimum) {
            out.finished.append(lines.line(i));
            moved = true;
        } else {
            kept.append(lines.line(i));
            keptCounters.push_back(counters[size_t(i)]);
        }
    }
    if (moved) {
        lines = std::move(kept);
        counters = std::move(keptCounters);
    }
    return out;
}

} // namespace NumberRemoval
