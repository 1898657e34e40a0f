/*
 * Joins two bet lists line by line into a fresh list, which replaces the first one only at the
 * end, so an empty or refused call changes nothing.
 */
#include "JoinPairwise.h"
#include "BetListModel.h"
#include "CompactLines.h"

namespace Groups {

JoinResult JoinPairwise(BetListModel &first, const BetListModel &second, QString *refusal)
{
    if (first.isEmpty() || second.isEmpty())
        return JoinResult::Empty;
    const int n = first.count(), m = second.count();
    if (m > n) {
        if (refusal)
            *refusal = QStringLiteral("A caixa 1 tem menos jogos que a caixa 2. Nenhuma linha foi unida.");
        return JoinResult::Refused;
    }
    // Written into a new list at once: replacing lines one by one moves the bytes each time.
    CompactLines joined;
    // Room for the text of both lists plus one blank for each of the m joined lines.
    joined.reserve(n, qsizetype(first.lines().wholeTextSize()) + qsizetype(second.lines().wholeTextSize()) + m);
    QByteArray line;
    for (int i = 0; i < n; ++i) {
        if (i >= m) {
            joined.append(first.bytes(i));
            continue;
        }
        line = first.bytes(i).toByteArray();
        line += ' ';
        line += second.bytes(i);
        joined.append(QByteArrayView(line));
    }
    // Handed over only after the loop, which still reads the old lines of first.
    first.setLines(std::move(joined));
    return JoinResult::Joined;
}

} // namespace Groups
