/*
 * Reads numbers out of matrix lines and merges the lines of game boxes. JoinBoxes checks all boxes
 * before it changes one, builds the joined lines in a separate list, and only then replaces box 1
 * and empties the others. CopyOverFirstBox overwrites box 1 in place instead.
 */
#include "CompositeMatrices.h"
#include "BetListModel.h"
#include "CompactLines.h"

#include <QByteArray>

namespace Groups {

std::vector<int> MatrixLineNumbers(const QString &line, int count)
{
    std::vector<int> out;
    const QStringList items = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &item : items) {
        bool ok = false;
        int v = item.toInt(&ok);
        // With count 100, "00 05 x" gives 100 and 5; with a smaller count the "00" fails the range
        // test below and is dropped.
        if (ok && v == 0 && count == 100)
            v = 100;   // "00" on a pad of a hundred
        if (ok && v >= 1 && v <= count)
            out.push_back(v);
    }
    return out;
}

JoinResult JoinBoxes(const std::vector<BetListModel *> &boxes, QString *refusal)
{
    const size_t k = boxes.size();
    if (k < 2)
        return JoinResult::Empty;
    for (const BetListModel *b : boxes)
        if (b->isEmpty())
            return JoinResult::Empty;
    // At least 1, because empty boxes were turned away above, so the remainder by m below is
    // defined.
    const int m = boxes[k - 1]->count();
    // Box 1 is left out since it sets the number of lines, and box k since its count is m itself.
    for (size_t j = 1; j + 1 < k; ++j)
        if (boxes[j]->count() < m) {
            if (refusal)
                *refusal = QStringLiteral("A caixa ") + QString::number(j + 1) + QStringLiteral(" tem menos jogos que a caixa ")
                    + QString::number(k) + QStringLiteral(". Nenhuma linha foi unida.");
            return JoinResult::Refused;
        }
    // Written into a new list at once: replacing lines one by one moves the bytes each time.
    BetListModel &first = *boxes[0];
    const int n = first.count();
    CompactLines joined;
    joined.reserve(n, qsizetype(first.lines().wholeTextSize()) + qsizetype(n) * qsizetype(k) * 64);
    QByteArray line;
    for (int i = 0; i < n; ++i) {
        // With five lines in box 1 and two in box k, j runs 0, 1, 0, 1, 0.
        const int j = i % m;
        line = first.bytes(i).toByteArray();
        for (size_t b = 1; b < k; ++b) {
            line += ' ';
            line += boxes[b]->bytes(j);
        }
        joined.append(QByteArrayView(line));
    }
    first.setLines(std::move(joined));
    for (size_t b = 1; b < k; ++b)
        boxes[b]->clear();
    return JoinResult::Joined;
}

// If box 9 has fewer lines than box 1, the surplus lines of box 1 stay as they were.
bool CopyOverFirstBox(BetListModel &first, const BetListModel &ninth)
{
    if (ninth.isEmpty())
        return false;
    BetListModel::Batch batch(first);
    const int have = first.count();
    for (int i = 0; i < ninth.count(); ++i) {
        if (i < have)
            first.setText(i, ninth.bytes(i));
        else
            first.add(ninth.bytes(i));
    }
    return true;
}

} // namespace Groups
