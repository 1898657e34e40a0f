/*
 * Fills, updates and reads many rows of a table in one go, on one thread or several, and binds
 * columns to a function that supplies their values. A fill hands the caller's function one RowFill
 * per row; order, cursor and views are refreshed once at the end, not per row. In a parallel fill
 * a RowFill writes just the cells of its own row. A value that needs shared column state raises
 * parallelMiss instead, and the whole fill then runs again on the calling thread. New rows need
 * roomForRows first, as placing them does not grow the columns.
 */
#include "MemoryTableImpl.h"
#include "LargePages.h"
#include "ParallelRanges.h"
#include <QFile>
#include <QtDebug>
#include <algorithm>
#include <limits>
#include <numeric>
#include <cstring>
#include <exception>

using namespace memtable_detail;

namespace {

// However a fill ends, the table is marked changed, its order rebuilt and its views told,
// with the cursor kept on the row it was on.
struct RefreshAfterFill {
    MemoryTable::Impl &m;
    quint32 current;
    ~RefreshAfterFill()
    {
        m.modified = true;
        // A destructor that lets an exception out ends the program, so a failed rebuild is
        // swallowed here and the cursor and views are still reset.
        try {
            m.rebuildOrder();
        } catch (...) {
        }
        m.resetCursor(current);
        m.notifyReset();
    }
};

// Room for count more rows in every column, the table's limit checked first; returns
// where the new rows start in the row order.
std::size_t roomForRows(Storage &st, qsizetype count)
{
    // The limit counts slots, freed ones included, not rows. The sum is taken in 64 bits, so it
    // cannot wrap before it is compared.
    if (quint64(st.slotCount) + quint64(count) >= quint64(std::numeric_limits<int>::max() - 1))
        throw MemoryTableError(QStringLiteral("A tabela chegou ao limite de registros"));
    const std::size_t need = std::size_t(st.slotCount) + std::size_t(count);
    if (need > st.capacity) {
        for (Column &c : st.cols)
            c.resize(need);
        st.capacity = need;
    }
    return st.rows();
}

} // namespace

// ---------------------------------------------------------------------------------------
// Many rows at once

void RowFill::setText(int field, QLatin1StringView value)
{
    MemoryTable::Impl &m = *m_table->d;
    m.requireField(field);
    if (m_parallel) {
        // The cut to the declared size comes first because putParallel does not shorten inline
        // text; it reports a longer one as a miss. Its result can be ignored here, since it raises
        // the flag itself.
        putParallel(field, value.first(std::min<qsizetype>(value.size(), m.st.cols[std::size_t(field)].def.size)));
        return;
    }
    Column &c = m.st.cols[std::size_t(field)];
    if (c.kind == Kind::StrCoded || (c.kind == Kind::StrInline && !c.wide)) {
        c.putAscii(m_id, value.data(), std::size_t(value.size()));
        return;
    }
    // The heap holds UTF-8, so only ASCII bytes can be copied as they are: é is one byte in
    // Latin-1 but two in UTF-8. The text is cut here because putAscii stores heap text at the
    // length it is given.
    if (c.kind == Kind::StrHeap && isPlainAscii(value.data(), std::size_t(value.size()))) {
        const QLatin1StringView kept = value.first(std::min<qsizetype>(value.size(), c.def.size));
        c.putAscii(m_id, kept.data(), std::size_t(kept.size()));
        return;
    }
    c.put(m_id, fromString(c.def, QString(value)));
}

// A value written while other threads fill other rows: only what touches this row's
// own cells. Anything else is left for the fill again on one thread.
bool RowFill::putParallel(int field, QLatin1StringView value)
{
    MemoryTable::Impl &m = *m_table->d;
    Column &c = m.st.cols[std::size_t(field)];
    if (c.source) {
        // Keeping the field's values is the work of one thread.
    } else if (c.kind == Kind::StrCoded) {
        // knownCode only looks the text up. Giving a new text a code would change the dictionary
        // that the other threads are reading, so an unknown text becomes a miss. Empty text is
        // null, code 0.
        const quint8 code = value.isEmpty() ? 0 : c.knownCode(value.data(), std::size_t(value.size()));
        if (code || value.isEmpty()) {
            c.cells[m_id] = code;
            return true;
        }
    } else if (c.kind == Kind::StrInline && !c.wide && value.size() <= c.width) {
        c.putAscii(m_id, value.data(), std::size_t(value.size()));
        return true;
    }
    m.parallelMiss.store(true, std::memory_order_relaxed);
    return false;
}

void RowFill::setString(int field, const QString &value)
{
    MemoryTable::Impl &m = *m_table->d;
    m.requireField(field);
    Column &c = m.st.cols[std::size_t(field)];
    if (m_parallel) {
        // A character above 0xFF could force the column to widen, which replaces every row's
        // cells, so such text is left to the single thread.
        const bool latin1 = std::all_of(value.cbegin(), value.cend(), [](QChar ch) { return ch.unicode() < 0x100; });
        const QByteArray bytes = latin1 ? value.left(c.def.size).toLatin1() : QByteArray();
        if (!latin1 || !putParallel(field, QLatin1StringView(bytes)))
            m.parallelMiss.store(true, std::memory_order_relaxed);
        return;
    }
    c.put(m_id, fromString(c.def, value));
}

void RowFill::setInteger(int field, qint64 value)
{
    MemoryTable::Impl &m = *m_table->d;
    m.requireField(field);
    Column &c = m.st.cols[std::size_t(field)];
    // A number written as text may need a new code or heap space, both shared by all rows.
    // Fixed-width kinds touch the row's cell and one null bit, and the pieces are cut so that no
    // two threads share a word of those bits.
    if (m_parallel && (c.isText() || c.source)) {
        m.parallelMiss.store(true, std::memory_order_relaxed);
        return;
    }
    c.put(m_id, fromInteger(c.def, value));
}

void RowFill::setNull(int field)
{
    MemoryTable::Impl &m = *m_table->d;
    m.requireField(field);
    Column &c = m.st.cols[std::size_t(field)];
    // Clearing a heap text adds to the column's shared garbage count, so it counts as a miss.
    // Inline and coded texts are cleared within the row's own cell.
    if (m_parallel && (c.kind == Kind::StrHeap || c.source)) {
        m.parallelMiss.store(true, std::memory_order_relaxed);
        return;
    }
    c.put(m_id, Cell());
}

Row RowFill::row() const
{
    return Row(m_table, m_id);
}

void MemoryTable::appendRows(qsizetype count, const RowFiller &fill)
{
    d->requireOpen();
    d->postIfEditing();
    if (count <= 0)
        return;
    Storage &st = d->st;
    // Room for every new row at once: the columns grow once, to their final size.
    const std::size_t firstPos = roomForRows(st, count);
    // A table kept as a bare count has an empty base, so the ids must be written out before new
    // ones are pushed behind them.
    st.writeOut();
    // With base and gen reserved up front, the push_back after allocSlot need not allocate, so it
    // cannot fail and leave a slot in use that no row refers to.
    st.base.reserve(st.base.size() + std::size_t(count));
    st.gen.reserve(std::size_t(st.slotCount) + std::size_t(count));
    try {
        for (qsizetype i = 0; i < count; ++i) {
            const quint32 id = st.allocSlot();
            st.base.push_back(id);
            RowFill row(this, id);
            fill(i, row);
        }
    } catch (...) {
        // The id was pushed before fill ran, so the row that threw is undone too: a throw on the
        // third of five rows frees three slots. The columns keep the room they gained.
        while (st.base.size() > firstPos) {
            st.freeSlot(st.base.back());
            st.base.pop_back();
        }
        throw;
    }
    const quint32 last = st.base.back();
    d->modified = true;
    d->rebuildOrder();
    d->resetCursor(last);
    d->notifyReset();
}

void MemoryTable::updateRows(const RowFiller &fill)
{
    d->requireOpen();
    d->postIfEditing();
    const SlotIds o = d->order();
    // The cursor is a position in the sorted order, which the fill may change, so the row is
    // remembered by its slot id. kNoOffset stands for no current row.
    const quint32 current = d->cur >= 0 && std::size_t(d->cur) < o.size() ? o[std::size_t(d->cur)] : kNoOffset;
    const std::vector<quint32> ids = d->st.ids().toVector();
    // Declared before the loop so that it also runs when fill throws. Rows already filled keep
    // their new values; nothing is rolled back.
    const RefreshAfterFill refresh{*d, current};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        RowFill row(this, ids[i]);
        fill(qsizetype(i), row);
    }
}

// Rows are visited in the order they were placed, not in the sorted order the cursor moves
// through.
void MemoryTable::forEachRow(const std::function<void(qsizetype, const Row &)> &visit) const
{
    d->requireOpen();
    const SlotIds ids = d->st.ids();
    for (std::size_t i = 0; i < ids.size(); ++i)
        visit(qsizetype(i), Row(this, ids[i]));
}

namespace {

// Rows per thread below which a parallel fill is not worth its threads.
constexpr qsizetype kParallelPiece = 1 << 15;

// Whether the ids are one run (first, first + 1, ..), so threads that fill pieces
// cut at multiples of 64 ids never share a word of null bits.
bool oneRun(const SlotIds &ids)
{
    // Ids without an array behind them are a bare count, 0, 1, 2 and so on, which is one run by
    // definition.
    if (!ids.data())
        return true;
    const std::size_t n = ids.size();
    for (std::size_t i = 1; i < n; ++i)
        if (ids[i] != ids[0] + i)
            return false;
    return true;
}

// Places count new rows after the table's firstPos ones, in one run of fresh slots,
// and returns the first slot's id. On a table without rows they are the count alone.
quint32 placeFreshRows(Storage &st, std::size_t firstPos, qsizetype count)
{
    if (st.slotCount == 0 && firstPos == 0 && st.freeSlots.empty()) {
        st.base = {};
        st.gen = {};
        st.slotCount = quint32(count);
        // From here the ids 0 to count - 1 and their generation 1 are implied; writeOut turns them
        // into real vectors when something needs them.
        st.counted = true;
        return 0;
    }
    if (firstPos == 0 && st.base.capacity() < std::size_t(count)) {
        // Millions of fresh rows: large pages spare a page fault every 4 KiB.
        LargePages::reserve(st.gen, std::size_t(count));
        LargePages::reserve(st.base, std::size_t(count));
    }
    // allocRun writes out a counted table first, so base already holds the firstPos old ids when
    // it is resized. With 3 old rows in slots 0 to 2 and count 2, base[3] becomes 3 and base[4]
    // becomes 4.
    const quint32 firstId = st.allocRun(std::size_t(count));
    st.base.resize(firstPos + std::size_t(count));
    std::iota(st.base.begin() + qsizetype(firstPos), st.base.end(), firstId);
    return firstId;
}

} // namespace

void MemoryTable::appendRowsInParallel(qsizetype count, const RowFiller &fill)
{
    const int pieces = ParallelRanges::pieces(count, kParallelPiece);
    // Free slots send the work to appendRows, which reuses them, while a run is made of new slots
    // alone. On a closed table appendRows raises the error.
    if (pieces <= 1 || !d->open || !d->st.freeSlots.empty()) {
        appendRows(count, fill);
        return;
    }
    d->postIfEditing();
    Storage &st = d->st;
    // The rows are placed first, in one run of new slots with nothing in them, then filled.
    const std::size_t firstPos = roomForRows(st, count);
    const quint32 firstId = placeFreshRows(st, firstPos, count);
    d->modified = true;
    const SlotIds placed = st.ids();
    const auto ids = [&placed, firstPos](qsizetype i) { return placed[firstPos + std::size_t(i)]; };
    try {
        d->parallelMiss = false;
        // firstId and 64 make the cuts fall on slot ids that are multiples of 64. With firstId
        // 100, a piece may end before row 28, which is slot 128.
        ParallelRanges::forPieces(count, pieces, firstId, 64, [&](int, long long begin, long long end) {
            for (long long i = begin; i < end && !d->parallelMiss.load(std::memory_order_relaxed); ++i) {
                RowFill row(this, ids(qsizetype(i)), true);
                fill(qsizetype(i), row);
            }
        });
        // The second pass calls fill again for rows the threads had already done, so a filler must
        // give the same result when it runs twice for one row.
        if (d->parallelMiss) {
            // A value only one thread may write: the whole fill again, on this one.
            for (qsizetype i = 0; i < count; ++i) {
                RowFill row(this, ids(i));
                fill(i, row);
            }
        }
    } catch (...) {
        // If the table is still a bare count, base is empty and the loop below would remove
        // nothing.
        st.writeOut();
        while (st.base.size() > firstPos) {
            st.freeSlot(st.base.back());
            st.base.pop_back();
        }
        d->rebuildOrder();
        d->resetCursor();
        d->notifyReset();
        throw;
    }
    d->rebuildOrder();
    d->resetCursor(st.ids().back());
    d->notifyReset();
}

void MemoryTable::updateRowsInParallel(const RowFiller &fill)
{
    d->requireOpen();
    const SlotIds base = d->st.ids();
    const int pieces = ParallelRanges::pieces(qsizetype(base.size()), kParallelPiece);
    if (pieces <= 1 || !oneRun(base)) {
        updateRows(fill);
        return;
    }
    d->postIfEditing();
    d->parallelMiss = false;
    {
        const SlotIds o = d->order();
        const quint32 current = d->cur >= 0 && std::size_t(d->cur) < o.size() ? o[std::size_t(d->cur)] : kNoOffset;
        // This lives in the inner block so that the refresh is over before updateRows runs and
        // reads the cursor for its own refresh.
        const RefreshAfterFill refresh{*d, current};
        ParallelRanges::forPieces(qsizetype(base.size()), pieces, base[0], 64, [&](int, long long begin, long long end) {
            for (long long i = begin; i < end && !d->parallelMiss.load(std::memory_order_relaxed); ++i) {
                RowFill row(this, base[std::size_t(i)], true);
                fill(qsizetype(i), row);
            }
        });
    }
    // Every row is filled again, not just those that missed. A filler that adds to a field's
    // present value would add twice on rows the threads had reached.
    if (d->parallelMiss)
        updateRows(fill);
}

void MemoryTable::updateRowAt(qsizetype i, const RowFiller &fill)
{
    d->requireOpen();
    d->postIfEditing();
    // The index counts rows as placed, not as sorted; the message shows it starting from 1.
    if (i < 0 || std::size_t(i) >= d->st.rows())
        throw MemoryTableError(QStringLiteral("Registro %1 inexistente").arg(i + 1));
    const SlotIds o = d->order();
    const quint32 current = d->cur >= 0 && std::size_t(d->cur) < o.size() ? o[std::size_t(d->cur)] : kNoOffset;
    const RefreshAfterFill refresh{*d, current};
    RowFill row(this, d->st.ids()[std::size_t(i)]);
    fill(i, row);
}

void MemoryTable::knowTexts(int field, const QStringList &texts)
{
    d->requireOpen();
    d->requireField(field);
    Column &c = d->st.cols[std::size_t(field)];
    for (const QString &t : texts) {
        // The kind is tested for each text because adding one may use up the codes and turn the
        // column into plain text midway. Texts given codes here are found by knownCode, so a
        // parallel fill can write them without a miss.
        if (c.kind != Kind::StrCoded || c.source || t.isEmpty())
            return;
        if (std::all_of(t.cbegin(), t.cend(), [](QChar ch) { return ch.unicode() < 0x100; })) {
            const QByteArray latin1 = t.toLatin1();
            c.codeForLatin1(latin1.constData(), std::size_t(latin1.size()));
        } else {
            c.codeFor(QStringView(t).left(c.def.size));
        }
    }
}

SlotIds MemoryTable::placementIds() const
{
    d->requireOpen();
    return d->st.ids();
}

MemoryTable::TextCodes MemoryTable::textCodes(int field) const
{
    d->requireOpen();
    d->requireField(field);
    const Column &c = d->col(field);
    TextCodes out;
    if (c.kind != Kind::StrCoded || c.source)
        return out;
    out.coded = true;
    // This points into the column's own cells, one code per slot id, so it holds only until the
    // column is written or grows. The count covers freed slots as well, whose code is 0.
    out.codes = c.cells.data();
    out.ids = qsizetype(d->st.slotCount);
    for (const QString &t : c.dict)
        out.texts << t;
    return out;
}

void MemoryTable::setFieldSource(int field, FieldSource source)
{
    d->requireOpen();
    d->requireField(field);
    // Slots are tested, not rows: a table whose rows were all deleted still has slots and is
    // refused.
    if (d->st.slotCount != 0)
        throw MemoryTableError(QStringLiteral("Uma fonte de valores só se liga a uma tabela sem registros"));
    Column &c = d->st.cols[std::size_t(field)];
    c.cells = {};
    c.nulls = {};
    c.resetKind();
    c.source = source ? std::make_shared<const FieldSource>(std::move(source)) : nullptr;
    c.sourcedSlots = 0;
    // A column that loses its source needs cells for the full capacity again, because allocSlot
    // writes into slots below capacity without resizing.
    if (!c.source && d->st.capacity > 0)
        c.resize(d->st.capacity);
}

void MemoryTable::appendSourcedRows(qsizetype count)
{
    d->requireOpen();
    Storage &st = d->st;
    // When each column has a source there are no cells to fill, so adding rows is only a matter of
    // placing ids.
    const bool sourced = std::all_of(st.cols.begin(), st.cols.end(), [](const Column &c) { return bool(c.source); });
    if (!sourced || !st.freeSlots.empty() || count <= 0) {
        appendRows(count, [](qsizetype, RowFill &) {});
        return;
    }
    d->postIfEditing();
    const std::size_t firstPos = roomForRows(st, count);
    placeFreshRows(st, firstPos, count);
    d->modified = true;
    d->rebuildOrder();
    d->resetCursor(st.ids().back());
    d->notifyReset();
}

bool MemoryTable::hasFieldSource(int field) const
{
    // The answer turns false once a value is written to the field, since the column then copies
    // the source's values into its own cells and drops the source.
    d->requireField(field);
    return bool(d->col(field).source);
}

void MemoryTable::sourcesChanged()
{
    // A closed table is passed over without an error. On an open one the order is rebuilt because
    // the sort may rest on sourced values; modified is left alone, as no stored value changed.
    if (!d->open)
        return;
    d->postIfEditing();
    const SlotIds o = d->order();
    const quint32 current = d->cur >= 0 && std::size_t(d->cur) < o.size() ? o[std::size_t(d->cur)] : kNoOffset;
    d->rebuildOrder();
    d->resetCursor(current);
    d->notifyReset();
}
