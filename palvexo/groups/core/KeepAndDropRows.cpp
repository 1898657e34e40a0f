#include "KeepAndDropRows.h"

namespace Groups {

CompactLines KeepAndDropRows(const CompactLines &lines, int a, int b)
{
    if (a <= 0 && b <= 0)
        return lines;   // nothing would ever advance: left as it is
    CompactLines out;
    if (a <= 0)
        return out;     // every line dropped
    const qint64 run = b > 0 ? qint64(a) + qint64(b) : 0;
    qsizetype bytes = 0;
    for (qsizetype p = 0; p < lines.count(); ++p)
        bytes += lines.line(p).size();
    out.reserve(lines.count(), bytes);
    // One pass: position p stays when it is among the first a of its run and not empty.
    for (qsizetype p = 0; p < lines.count(); ++p) {
        if (run > 0 && qint64(p) % run >= a)
            continue;
        const QByteArrayView line = lines.line(p);
        if (!line.isEmpty())
            out.append(line);
    }
    return out;
}

} // namespace Groups
