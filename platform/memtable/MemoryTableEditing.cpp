/*
 * Edits one row at a time through a buffer. Starting an edit or insert fills the pending cells and
 * clears the assigned flags; post writes them to the columns, and cancel drops them. Rows are ids
 * kept in up to three lists: base for natural order, sorted when an index is active, and view when
 * a filter is. The cursor is a position in the list being shown, so post and deleteRecord must
 * keep the lists and cursor in step. Observers get a begin call before the lists change and an end
 * call once lists and cursor agree.
 */
#include "MemoryTableImpl.h"
#include "ParallelRanges.h"
#include <QFile>
#include <QtDebug>
#include <algorithm>
#include <limits>
#include <numeric>
#include <cstring>
#include <exception>

using namespace memtable_detail;

// ---------------------------------------------------------------------------------------
// Editing

void MemoryTable::append()
{
    d->requireOpen();
    d->postIfEditing();
    d->state = State::Insert;
    d->appendMode = true;
    d->pending.assign(d->st.cols.size(), Cell());
    d->assigned.assign(d->st.cols.size(), false);
}

// Differs from append only in the flag that post reads: without an index, the new row goes before
// the current one instead of at the end.
void MemoryTable::insert()
{
    append();
    d->appendMode = false;
}

void MemoryTable::edit()
{
    d->requireOpen();
    // A second call during an edit must not reload the buffer, or the values assigned so far would
    // be lost.
    if (d->state == State::Edit || d->state == State::Insert)
        return;
    if (isEmpty()) {
        // Editing an empty table starts a new row, as the grids expect.
        append();
        return;
    }
    const quint32 id = d->currentId();
    d->pending.resize(d->st.cols.size());
    // The whole row is copied into the buffer, but post writes back only the fields marked as
    // assigned.
    for (std::size_t f = 0; f < d->st.cols.size(); ++f)
        d->pending[f] = d->st.cols[f].get(id);
    d->assigned.assign(d->st.cols.size(), false);
    d->state = State::Edit;
}

// Needs no undo in the columns: before post, an edit has stored nothing and an insert has taken no
// slot.
void MemoryTable::cancel()
{
    if (d->state == State::Edit || d->state == State::Insert)
        d->state = State::Browse;
    d->pending.clear();
    d->assigned.clear();
}

namespace {
// Where `id` belongs in the ordered `v` once the element at `skip` is taken out.
template <typename Less>
std::size_t placeWithout(const std::vector<quint32> &v, std::size_t skip, quint32 id, Less less)
{
    std::size_t lo = 0, hi = v.size() - 1;
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (less(id, v[mid < skip ? mid : mid + 1]))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// Grows by doubling, so that making room for one row at a time does not reallocate on each insert.
void roomForOneMore(std::vector<quint32> &v)
{
    if (v.size() == v.capacity())
        v.reserve(std::max<std::size_t>(16, v.capacity() * 2));
}

// Here to is the index after the move: taking [a, b, c, d] from 1 to 3 gives [a, c, d, b]. Equal
// positions leave the list alone.
void moveElement(std::vector<quint32> &v, std::size_t from, std::size_t to)
{
    if (from < to)
        std::rotate(v.begin() + qsizetype(from), v.begin() + qsizetype(from) + 1, v.begin() + qsizetype(to) + 1);
    else if (to < from)
        std::rotate(v.begin() + qsizetype(to), v.begin() + qsizetype(from), v.begin() + qsizetype(from) + 1);
}
} // namespace

void MemoryTable::post()
{
    if (d->state != State::Edit && d->state != State::Insert)
        return;
    Impl &m = *d;
    const std::size_t nf = m.st.cols.size();
    auto byKey = [&m](quint32 a, quint32 b) { return m.less(a, b); };

    if (m.state == State::Insert) {
        // The values are stored before the row is in any list, because the filter and the key
        // comparison work on a row id. If storing or filtering throws, the slot is released and
        // the state stays Insert, so the caller can correct the values or cancel.
        const quint32 id = m.st.allocSlot();
        bool visible = true;
        try {
            for (std::size_t f = 0; f < nf; ++f)
                m.st.cols[f].put(id, m.pending[f]);
            visible = m.passes(id);
        } catch (...) {
            m.st.freeSlot(id);
            throw;
        }
        // Work out every place first, so that a grid sees the rows unchanged until it is told.
        const bool placeAtEnd = m.appendMode || m.indexed() || m.cur < 0;
        std::size_t basePos = m.st.base.size();
        if (!placeAtEnd) {
            const quint32 curId = m.order()[std::size_t(m.cur)];
            // Under a filter the cursor counts view rows, so the id has to be looked up in base.
            // With base [7, 3, 9], view [7, 9] and cursor 1, the new row goes before 9 in both:
            // base position 2, view position 1.
            basePos = !m.filtered ? std::size_t(m.cur)
                                  : std::size_t(std::find(m.st.base.begin(), m.st.base.end(), curId)
                                                - m.st.base.begin());
        }
        std::size_t sortedPos = 0;
        if (m.indexed())
            sortedPos = std::size_t(std::upper_bound(m.sorted.begin(), m.sorted.end(), id, byKey) - m.sorted.begin());
        std::size_t viewPos = 0;
        // Stays -1 when the filter hides the new row. It is still added to base and to the index,
        // but observers hear of no insertion and the cursor does not move.
        int shownAt = -1;
        if (m.filtered) {
            if (visible) {
                if (m.indexed())
                    viewPos = std::size_t(std::upper_bound(m.view.begin(), m.view.end(), id, byKey) - m.view.begin());
                else
                    viewPos = placeAtEnd ? m.view.size() : std::size_t(m.cur);
                shownAt = int(viewPos);
            }
        } else {
            shownAt = int(m.indexed() ? sortedPos : basePos);
        }
        // Room first: nothing may fail between telling the grid and the end of the change.
        roomForOneMore(m.st.base);
        if (m.indexed())
            roomForOneMore(m.sorted);
        if (shownAt >= 0 && m.filtered)
            roomForOneMore(m.view);

        if (shownAt >= 0)
            m.notify([shownAt](MemoryTableObserver *o) { o->beginInsert(shownAt); });
        if (basePos == m.st.base.size())
            m.st.base.push_back(id);
        else
            m.st.base.insert(m.st.base.begin() + qsizetype(basePos), id);
        if (m.indexed())
            m.sorted.insert(m.sorted.begin() + qsizetype(sortedPos), id);
        if (shownAt >= 0 && m.filtered)
            m.view.insert(m.view.begin() + qsizetype(viewPos), id);
        // The state, buffer and cursor are settled before endInsert, so an observer that reads the
        // table from that call finds it browsing on the new row.
        m.state = State::Browse;
        m.pending.clear();
        m.assigned.clear();
        m.modified = true;
        if (shownAt >= 0) {
            m.cur = shownAt;
            m.notify([](MemoryTableObserver *o) { o->endInsert(); });
        }
        m.atBof = m.atEof = m.order().empty();
        m.notifyCurrent();
        return;
    }

    // Edit
    const quint32 id = m.currentId();
    bool keyTouched = false;
    for (std::size_t f = 0; f < nf; ++f) {
        if (!m.assigned[f])
            continue;
        m.st.cols[f].put(id, m.pending[f]);
        // Assigning a key field counts as touching the key even if the value is the same; the
        // search may then return the old position.
        for (const KeyPart &k : m.key)
            if (std::size_t(k.col) == f)
                keyTouched = true;
    }
    m.state = State::Browse;
    m.pending.clear();
    m.assigned.clear();
    m.modified = true;
    // Evaluated after the new values are stored, since the edit itself may make the row fail the
    // filter.
    const bool visible = m.passes(id);
    const int oldPos = m.cur;
    const bool reorder = m.indexed() && keyTouched;

    std::size_t sortedOld = 0, sortedNew = 0;
    if (reorder) {
        // The cursor is an index position only when no filter is active; otherwise the row has to
        // be searched for.
        sortedOld = m.filtered ? std::size_t(std::find(m.sorted.begin(), m.sorted.end(), id) - m.sorted.begin())
                               : std::size_t(oldPos);
        sortedNew = placeWithout(m.sorted, sortedOld, id, byKey);
    }
    int newPos = oldPos;
    if (m.filtered) {
        if (!visible)
            newPos = -1;
        else if (reorder)
            newPos = int(placeWithout(m.view, std::size_t(oldPos), id, byKey));
    } else if (reorder) {
        newPos = int(sortedNew);
    }

    if (newPos < 0)
        m.notify([oldPos](MemoryTableObserver *o) { o->beginRemove(oldPos); });
    else if (newPos != oldPos)
        m.notify([oldPos, newPos](MemoryTableObserver *o) { o->beginMove(oldPos, newPos); });
    // The index is reordered even when the row has just left the view, as hidden rows must stay
    // sorted too.
    if (reorder)
        moveElement(m.sorted, sortedOld, sortedNew);
    if (m.filtered) {
        if (newPos < 0)
            m.view.erase(m.view.begin() + oldPos);
        else
            moveElement(m.view, std::size_t(oldPos), std::size_t(newPos));
    }
    if (newPos < 0) {
        // The row that followed takes the cursor. If the last of five rows leaves, position 4
        // becomes 3; if the only row leaves, it becomes -1.
        m.cur = std::min(oldPos, int(m.order().size()) - 1);
        m.notify([](MemoryTableObserver *o) { o->endRemove(); });
    } else {
        m.cur = newPos;
        if (newPos != oldPos)
            m.notify([](MemoryTableObserver *o) { o->endMove(); });
        // Sent even after a move, because a move alone does not tell observers that the values
        // changed.
        m.notify([newPos](MemoryTableObserver *o) { o->rowChanged(newPos); });
    }
    m.atBof = m.atEof = m.order().empty();
    m.notifyCurrent();
}

void MemoryTable::deleteRecord()
{
    d->requireOpen();
    // During an insert there is no stored row yet, so dropping the buffer is the whole deletion.
    // During an edit the changes are dropped and the stored row is then deleted.
    if (d->state == State::Insert) {
        cancel();
        return;
    }
    if (d->state == State::Edit)
        cancel();
    if (isEmpty())
        throw MemoryTableError(QStringLiteral("Não há registro para excluir"));
    Impl &m = *d;
    const quint32 id = m.currentId();
    const int pos = m.cur;
    m.st.writeOut();
    m.notify([pos](MemoryTableObserver *o) { o->beginRemove(pos); });
    // Without index or filter the cursor is the position in base itself, which saves a search for
    // the id.
    const bool plain = !m.indexed() && !m.filtered;
    if (plain)
        m.st.base.erase(m.st.base.begin() + pos);
    else
        m.st.base.erase(std::find(m.st.base.begin(), m.st.base.end(), id));
    if (m.indexed()) {
        if (!m.filtered)
            m.sorted.erase(m.sorted.begin() + pos);
        else
            m.sorted.erase(std::find(m.sorted.begin(), m.sorted.end(), id));
    }
    if (m.filtered)
        m.view.erase(m.view.begin() + pos);
    // Released only after the lists have dropped the id, so none of them refers to a free slot.
    m.st.freeSlot(id);
    m.modified = true;
    const int count = int(m.order().size());
    if (m.cur >= count)
        m.cur = count - 1;
    m.atBof = m.atEof = count == 0;
    m.notify([](MemoryTableObserver *o) { o->endRemove(); });
    m.notifyCurrent();
}

void MemoryTable::appendRecord(const QVariantList &values)
{
    // Checked before append, so a call with too many values neither posts an edit in progress nor
    // starts a row. With fewer values, the remaining fields keep their default cells.
    if (values.size() > fieldCount())
        throw MemoryTableError(QStringLiteral("Mais valores (%1) do que campos (%2)")
                                   .arg(values.size())
                                   .arg(fieldCount()));
    append();
    try {
        for (int f = 0; f < values.size(); ++f)
            setValue(f, values[f]);
        post();
    } catch (...) {
        // A failed post leaves the table in Insert state, so it is cancelled here before the error
        // is passed on.
        cancel();
        throw;
    }
}
