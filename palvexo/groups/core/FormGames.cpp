/*
 * Lists every combination of one line per box, after working out how many lines and bytes that
 * takes. PlanFormGames decides how many boxes join and computes the sizes; FormGames uses that
 * plan to reserve room and then counts through the boxes like an odometer. When fewer than two
 * boxes join, both take the same single box through copied, so plan and output agree.
 */
#include "FormGames.h"
#include "CompactLines.h"

#include <limits>

namespace Groups {

namespace {

constexpr qint64 Most = std::numeric_limits<qint64>::max();

// Saturates at Most on overflow, which is right only for factors that are not negative, as counts
// and sizes are.
qint64 times(qint64 a, qint64 b)
{
    qint64 r;
    return __builtin_mul_overflow(a, b, &r) ? Most : r;
}

qint64 plus(qint64 a, qint64 b)
{
    qint64 r;
    return __builtin_add_overflow(a, b, &r) ? Most : r;
}

// A null pointer ends the count just as an empty box does; boxes after it are ignored even if
// filled.
int countK(const std::vector<const CompactLines *> &boxes)
{
    int k = 0;
    while (size_t(k) < boxes.size() && boxes[size_t(k)] && !boxes[size_t(k)]->isEmpty())
        ++k;
    return k;
}

// The box copied whole when fewer than two boxes join.
const CompactLines *copied(const std::vector<const CompactLines *> &boxes, int k, int noneCopies)
{
    // noneCopies matters only for k = 0 and is held to at least 1; for k = 1 the index is 0. A box
    // number beyond the list gives null, and nothing is copied.
    const size_t i = k == 0 ? size_t(qMax(noneCopies, 1) - 1) : 0;
    return i < boxes.size() ? boxes[i] : nullptr;
}

} // namespace

FormGamesPlan PlanFormGames(const std::vector<const CompactLines *> &boxes, int noneCopies)
{
    FormGamesPlan plan;
    plan.k = countK(boxes);
    if (plan.k < 2) {
        if (const CompactLines *c = copied(boxes, plan.k, noneCopies)) {
            plan.lines = c->count();
            plan.bytes = c->wholeTextSize();
        }
        return plan;
    }
    // Each line of box i stands in (product / count_i) lines; K - 1 blanks and CR LF per line.
    qint64 product = 1;
    for (int i = 0; i < plan.k; ++i)
        product = times(product, boxes[size_t(i)]->count());
    // Two boxes holding 01, 02 and 03, 04, 05 make 6 lines. Separators and line ends take 6·3 = 18
    // bytes, the texts 4·3 + 6·2 = 24, together 42, or 7 per line.
    qint64 bytes = times(product, plan.k - 1 + 2);
    for (int i = 0; i < plan.k; ++i) {
        const CompactLines &b = *boxes[size_t(i)];
        // The whole text counts CR LF for each line; taking it off leaves the bare text, as line
        // ends were added above.
        const qint64 text = qint64(b.wholeTextSize()) - 2 * qint64(b.count());
        qint64 others = 1;
        for (int j = 0; j < plan.k; ++j)
            if (j != i)
                others = times(others, boxes[size_t(j)]->count());
        bytes = plus(bytes, times(text, others));
    }
    plan.lines = product;
    plan.bytes = bytes;
    return plan;
}

bool FormGames(const std::vector<const CompactLines *> &boxes, CompactLines &out,
               const std::function<bool(qint64)> &progress, int noneCopies)
{
    const FormGamesPlan plan = PlanFormGames(boxes, noneCopies);
    if (plan.k < 2) {
        if (const CompactLines *c = copied(boxes, plan.k, noneCopies))
            out.appendLines(*c);
        return true;
    }
    out.reserve(plan.lines, plan.bytes - 2 * plan.lines);
    const int k = plan.k;
    std::vector<qsizetype> index(size_t(k), 0);
    std::vector<qsizetype> prefix(size_t(k) + 1, 0);   // line length before box i's piece
    QByteArray line;
    int changed = 0;   // the first box whose piece must be written again
    qint64 listed = 0;
    for (;;) {
        // Keeps the pieces of the boxes before the changed one, so only the tail is rebuilt. The
        // prefix ends before the blank, which the loop writes again.
        line.truncate(prefix[size_t(changed)]);
        for (int i = changed; i < k; ++i) {
            if (i > 0)
                line += ' ';
            line += boxes[size_t(i)]->line(index[size_t(i)]);
            prefix[size_t(i) + 1] = line.size();
        }
        out.append(QByteArrayView(line));
        ++listed;
        // Asked once every 4096 lines; a stop leaves the lines listed so far in out.
        if (progress && (listed & 0xFFF) == 0 && !progress(listed))
            return false;
        int i = k - 1;
        // Carries from the last box to the left: with counts 2 and 3, index (0, 2) becomes (1, 0)
        // and changed is 0. Running past box 1 means all combinations are listed.
        while (i >= 0 && ++index[size_t(i)] == boxes[size_t(i)]->count()) {
            index[size_t(i)] = 0;
            --i;
        }
        if (i < 0)
            break;
        changed = i;
    }
    // A closing report of the total; its answer is ignored because the work is done.
    if (progress)
        progress(listed);
    return true;
}

} // namespace Groups
