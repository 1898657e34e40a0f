/*
 * Keeps typed rows in memory with a cursor, an optional sort order, an optional filter and an
 * optional file behind them. Cells live in st and are addressed by row id; sorted and view hold
 * nothing but ids, and cur is a position in the list order() returns. A change of order or filter
 * rebuilds those lists, then resets the cursor and notifies the observers, because old positions
 * mean nothing in a new list. Values set during an edit wait in pending, and moving, saving or
 * reordering posts them first. Failures are reported by throwing MemoryTableError.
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

// The text is stored as UTF-8, so what() must be decoded as UTF-8 before it is shown: the messages
// carry accented letters.
MemoryTableError::MemoryTableError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

// A null m_ids stands for the plain sequence 0 to m_count - 1, which needs no array. The result is
// an independent copy that can be sorted or changed without touching the source.
std::vector<quint32> SlotIds::toVector() const
{
    if (m_ids)
        return std::vector<quint32>(m_ids, m_ids + m_count);
    std::vector<quint32> ids(m_count);
    std::iota(ids.begin(), ids.end(), quint32(0));
    return ids;
}

// Returns the position of the id, or m_count when it is absent, so callers must compare with
// size() before using it. In the plain sequence the id is its own position; with a list of ids
// this is a linear search.
std::size_t SlotIds::indexOf(quint32 id) const
{
    if (!m_ids)
        return id < m_count ? std::size_t(id) : m_count;
    return std::size_t(std::find(m_ids, m_ids + m_count, id) - m_ids);
}

// ---------------------------------------------------------------------------------------
// FieldDef

namespace {
FieldDef makeField(const QString &name, FieldType type, int size = 0)
{
    FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    return f;
}

// Splits a semicolon-separated list, trims each name and drops the blank ones: " Nome ; ;Data"
// gives "Nome" and "Data". A text with nothing but blanks and semicolons gives an empty list, not
// an error.
QStringList splitFields(const QString &text)
{
    QStringList out;
    for (const QString &part : text.split(u';', Qt::SkipEmptyParts)) {
        const QString t = part.trimmed();
        if (!t.isEmpty())
            out.append(t);
    }
    return out;
}

[[noreturn]] void noCurrentRow()
{
    throw MemoryTableError(QStringLiteral("Não há registro atual"));
}
} // namespace

// Text is the one type here that passes a size; the others keep makeField()'s default of 0.
FieldDef FieldDef::text(const QString &name, int size) { return makeField(name, FieldType::String, size); }
FieldDef FieldDef::tinyInt(const QString &name) { return makeField(name, FieldType::Int8); }
FieldDef FieldDef::smallInt(const QString &name) { return makeField(name, FieldType::Int16); }
FieldDef FieldDef::integer(const QString &name) { return makeField(name, FieldType::Int32); }
FieldDef FieldDef::largeInt(const QString &name) { return makeField(name, FieldType::Int64); }
FieldDef FieldDef::real(const QString &name) { return makeField(name, FieldType::Float); }
FieldDef FieldDef::boolean(const QString &name) { return makeField(name, FieldType::Boolean); }
FieldDef FieldDef::date(const QString &name) { return makeField(name, FieldType::Date); }
FieldDef FieldDef::time(const QString &name) { return makeField(name, FieldType::Time); }
FieldDef FieldDef::dateTime(const QString &name) { return makeField(name, FieldType::DateTime); }

// The with... methods change a copy and return it, so they can be chained on a factory call;
// calling one and ignoring the result changes nothing.
FieldDef FieldDef::withLabel(const QString &label) const
{
    FieldDef f = *this;
    f.displayLabel = label;
    return f;
}

FieldDef FieldDef::withFormat(std::function<QString(const QVariant &)> format) const
{
    FieldDef f = *this;
    f.displayFormat = std::move(format);
    return f;
}

FieldDef FieldDef::withFewValues() const
{
    FieldDef f = *this;
    f.fewValues = true;
    return f;
}

// ---------------------------------------------------------------------------------------
// Row

namespace {
// The Row accessors reach their column through here, so a field number out of range throws before
// any cell is touched.
const Column &rowColumn(const MemoryTable::Impl &d, int f)
{
    d.requireField(f);
    return d.col(f);
}
} // namespace

// A Row holds a table and a row id, not values: each call reads the stored cell anew. Values still
// pending in an edit are not seen here; the table's own accessors show those.
bool Row::isNull(int f) const { return rowColumn(*m_table->d, f).isNull(m_id); }
QString Row::string(int f) const { return cellText(rowColumn(*m_table->d, f).def.type, rowColumn(*m_table->d, f).get(m_id)); }
qint64 Row::integer(int f) const
{
    // Text, floating-point and date or time columns need a conversion that depends on the field's
    // type, so they take the longer way through cellInteger(). For the rest the stored number is
    // the answer, with null read as 0.
    const Column &c = rowColumn(*m_table->d, f);
    if (!c.isText() && c.kind != Kind::F64
        && c.def.type != FieldType::Date && c.def.type != FieldType::Time
        && c.def.type != FieldType::DateTime)
        return c.isNull(m_id) ? 0 : c.intAt(m_id); // the common case, without a Cell
    return cellInteger(c.def, c.get(m_id));
}
double Row::real(int f) const { const Column &c = rowColumn(*m_table->d, f); return cellReal(c.def, c.get(m_id)); }
bool Row::boolean(int f) const { const Column &c = rowColumn(*m_table->d, f); return cellBoolean(c.def, c.get(m_id)); }
QDate Row::date(int f) const { const Column &c = rowColumn(*m_table->d, f); return cellDate(c.def, c.get(m_id)); }
QTime Row::time(int f) const { const Column &c = rowColumn(*m_table->d, f); return cellTime(c.def, c.get(m_id)); }
QDateTime Row::dateTime(int f) const { const Column &c = rowColumn(*m_table->d, f); return cellDateTime(c.def, c.get(m_id)); }
QVariant Row::value(int f) const { const Column &c = rowColumn(*m_table->d, f); return cellValue(c.def.type, c.get(m_id)); }
QString Row::displayText(int f) const
{
    const Column &c = rowColumn(*m_table->d, f);
    return cellDisplay(c.def, c.get(m_id));
}
// The versions by name look the field up on each call and throw when it is unknown. In a loop over
// many rows, fetch the number once with field() and use the versions above.
bool Row::isNull(const QString &f) const { return isNull(m_table->field(f)); }
QString Row::string(const QString &f) const { return string(m_table->field(f)); }
qint64 Row::integer(const QString &f) const { return integer(m_table->field(f)); }
double Row::real(const QString &f) const { return real(m_table->field(f)); }
bool Row::boolean(const QString &f) const { return boolean(m_table->field(f)); }
QVariant Row::value(const QString &f) const { return value(m_table->field(f)); }

// ---------------------------------------------------------------------------------------
// Impl helpers

int MemoryTable::Impl::compareRows(quint32 a, quint32 b) const
{
    for (const KeyPart &k : key) {
        int c = st.cols[std::size_t(k.col)].compare(a, b, k.ci);
        if (c != 0)
            return k.desc ? -c : c;
    }
    return 0;
}

// Passes every row while filtering is off or no predicate is set. The tests run in that order, so
// an empty predicate is never called.
bool MemoryTable::Impl::passes(quint32 id) const
{
    return !filtered || !filter || filter(Row(q, id));
}

void MemoryTable::Impl::requireOpen() const
{
    if (!open)
        throw MemoryTableError(QStringLiteral("A tabela não está aberta"));
}

void MemoryTable::Impl::requireField(int f) const
{
    if (f < 0 || f >= int(st.cols.size()))
        throw MemoryTableError(QStringLiteral("Campo número %1 não existe").arg(f));
}

void MemoryTable::Impl::requireEditing() const
{
    if (state != State::Edit && state != State::Insert)
        throw MemoryTableError(QStringLiteral("A tabela não está em edição nem em inclusão"));
}

// Turns the cursor position into a row id, throwing when there is no row under it. Reading a field
// through the table is more lenient: currentCell() gives null in that case.
quint32 MemoryTable::Impl::currentId() const
{
    requireOpen();
    const SlotIds o = order();
    if (cur < 0 || cur >= int(o.size()))
        noCurrentRow();
    return o[std::size_t(cur)];
}

// An index name wins over the field list, and with both empty the key is empty. The storage is a
// parameter so that create() and loadFromFile() can test the current order against new fields
// before giving up the old ones.
std::vector<KeyPart> MemoryTable::Impl::keyFor(const QString &indexName, const QString &fieldNames,
                                               const Storage &s) const
{
    std::vector<KeyPart> parts;
    auto column = [&](const QString &name) {
        const int f = s.names.value(name.toLower(), -1);
        if (f < 0)
            throw MemoryTableError(QStringLiteral("Campo '%1' não encontrado").arg(name));
        return f;
    };
    if (!indexName.isEmpty()) {
        const auto it = std::find_if(indexes.begin(), indexes.end(), [&](const IndexDef &x) {
            return x.name.compare(indexName, Qt::CaseInsensitive) == 0;
        });
        if (it == indexes.end())
            throw MemoryTableError(QStringLiteral("Índice '%1' não encontrado").arg(indexName));
        // With fields "A;B" and descending fields "b", A sorts upwards and B downwards; the
        // index's own descending flag turns every part around. Names are lowered on both sides so
        // that case does not matter.
        QStringList desc;
        for (const QString &n : it->descFields)
            desc.append(n.toLower());
        for (const QString &n : it->fields)
            parts.push_back({column(n), it->descending || desc.contains(n.toLower()), it->caseInsensitive});
    } else {
        // An order given by field names is ascending and case-sensitive in every part; anything
        // else needs an index.
        for (const QString &n : splitFields(fieldNames))
            parts.push_back({column(n), false, false});
    }
    return parts;
}

// Sorts a fresh list of all stored ids, so placement order breaks ties, and only then rebuilds the
// view, which takes its order from sorted. Without an order, sorted ends up empty. Positions
// change, so callers must reset the cursor afterwards.
void MemoryTable::Impl::rebuildOrder()
{
    std::vector<quint32> s;
    if (indexed()) {
        s = st.ids().toVector();
        if (!sortByEncodedKeys(s))
            std::stable_sort(s.begin(), s.end(), [this](quint32 a, quint32 b) { return less(a, b); });
    }
    sorted.swap(s);
    rebuildView();
}

// Walks the rows in their sorted order, so the view needs no sort of its own. The list is built
// aside and swapped in at the end: a predicate that throws leaves the old view whole. With
// filtering off the view is emptied.
void MemoryTable::Impl::rebuildView()
{
    std::vector<quint32> v;
    if (filtered) {
        const SlotIds src = indexed() ? SlotIds(sorted) : st.ids();
        if (!filter) {
            v = src.toVector();
        } else {
            for (quint32 id : src)
                if (filter(Row(q, id)))
                    v.push_back(id);
        }
    }
    view.swap(v);
}

// Sorting a big table through the general comparison is slow; when every key part
// has a fixed width, each row's key is written once as bytes that compare like the
// rows (nulls first, descending parts inverted) and the rows are sorted by them.
bool MemoryTable::Impl::sortByEncodedKeys(std::vector<quint32> &ids) const
{
    // First adds up the key's length and gives up, with ids untouched, on any part that cannot be
    // written as plain comparable bytes; rebuildOrder() then uses the general comparison. A number
    // takes its width plus one byte for null: two 4-byte numbers make a key of 10 bytes.
    std::size_t len = 0;
    for (const KeyPart &k : key) {
        const Column &c = col(k.col);
        if (c.source)
            return false;
        switch (c.kind) {
        case Kind::StrInline:
            // Bytes of wide text, or of text compared without regard to case, do not sort as the
            // texts do, so such a part rules out the byte keys.
            if (c.wide || k.ci)
                return false;
            len += std::size_t(c.width);
            break;
        case Kind::StrHeap:
        case Kind::StrCoded: return false;
        default: len += 1 + std::size_t(c.width); break;
        }
    }
    if (len == 0 || len > 64)
        return false;
    const std::size_t n = ids.size();
    std::vector<quint8> keys(n * len);
    for (std::size_t p = 0; p < n; ++p) {
        const quint32 id = ids[p];
        quint8 *out = keys.data() + p * len;
        for (const KeyPart &k : key) {
            const Column &c = col(k.col);
            quint8 *start = out;
            if (c.kind == Kind::StrInline) {
                std::memcpy(out, c.cells.data() + std::size_t(id) * std::size_t(c.width), std::size_t(c.width));
                out += c.width;
            } else {
                // The leading byte is 0 for null and 1 for a value, which puts nulls first. A
                // null's remaining bytes are all zero, so two nulls compare equal and the next key
                // part decides.
                const bool null = c.isNull(id);
                *out++ = null ? 0 : 1;
                quint64 bits = 0;
                if (!null) {
                    if (c.kind == Kind::F64) {
                        double v = c.floatAt(id);
                        if (v == 0.0)
                            v = 0.0; // -0 and 0 are equal
                        std::memcpy(&bits, &v, 8);
                        // A double's bits already rise with its value when it is positive, but
                        // fall when it is negative. Inverting the negatives and setting the top
                        // bit of the others gives one rising range: -2.0 starts with hex 3F, -1.0
                        // with 40, 0 with 80 and 1.0 with BF.
                        bits = (bits >> 63) ? ~bits : (bits | (quint64(1) << 63));
                    } else {
                        // Flipping the sign bit makes signed values compare as unsigned.
                        bits = quint64(c.intAt(id)) ^ (quint64(1) << (8 * c.width - 1));
                    }
                }
                // The highest byte goes first because keys are compared from the left. In a
                // one-byte column, -1, 0 and 1 come out as hex 7F, 80 and 81.
                for (int b = c.width - 1; b >= 0; --b)
                    *out++ = quint8(bits >> (8 * b));
            }
            // Inverting the part's bytes reverses its order without affecting the other parts. The
            // null marker is inverted too (0 becomes 255, 1 becomes 254), so nulls come last in a
            // descending part.
            if (k.desc)
                for (quint8 *x = start; x < out; ++x)
                    *x = quint8(~*x);
        }
    }
    std::vector<quint32> result(n);
    // A key of up to 8 bytes fits in one integer, which compares faster than a byte string.
    // Shorter keys leave the top bytes at zero in every row, so the order is not affected.
    if (len <= 8) {
        // Key and position in one pair: equal keys keep their placement order.
        std::vector<std::pair<quint64, quint32>> pairs(n);
        for (std::size_t p = 0; p < n; ++p) {
            quint64 v = 0;
            const quint8 *k = keys.data() + p * len;
            for (std::size_t b = 0; b < len; ++b)
                v = (v << 8) | k[b];
            pairs[p] = {v, quint32(p)};
        }
        std::sort(pairs.begin(), pairs.end());
        for (std::size_t p = 0; p < n; ++p)
            result[p] = ids[pairs[p].second];
    } else {
        // Longer keys stay where they are and only row positions are sorted. The sort must be
        // stable here, since the comparison sees no position that could break a tie.
        std::vector<quint32> perm(n);
        for (std::size_t p = 0; p < n; ++p)
            perm[p] = quint32(p);
        const quint8 *base = keys.data();
        std::stable_sort(perm.begin(), perm.end(), [base, len](quint32 a, quint32 b) {
            return std::memcmp(base + a * len, base + b * len, len) < 0;
        });
        for (std::size_t p = 0; p < n; ++p)
            result[p] = ids[perm[p]];
    }
    ids.swap(result);
    return true;
}

// Puts the cursor on keepId if order() has it, otherwise on the first row, or at -1 when there are
// no rows. Call it after the lists are rebuilt. It sets atBof even when the row was kept, so
// callers that keep a row clear that flag themselves.
void MemoryTable::Impl::resetCursor(quint32 keepId)
{
    const SlotIds o = order();
    cur = o.empty() ? -1 : 0;
    if (keepId != kNoOffset && !o.empty() && o.back() == keepId) {
        cur = int(o.size()) - 1;   // rows just appended: no search through millions
    } else if (keepId != kNoOffset) {
        const std::size_t at = o.indexOf(keepId);
        if (at < o.size())
            cur = int(at);
    }
    atBof = true;
    atEof = o.empty();
}

// Call this before reading positions or counts: posting may add a row or move one, which would
// make values read earlier stale.
void MemoryTable::Impl::postIfEditing()
{
    if (state == State::Edit || state == State::Insert)
        q->post();
}

// The reset goes out before the position, so that an observer has dropped its old rows by the time
// it is told which one is current.
void MemoryTable::Impl::notifyReset()
{
    notify([](MemoryTableObserver *o) { o->tableReset(); });
    notifyCurrent();
}

void MemoryTable::Impl::notifyCurrent()
{
    // The position is copied so that all observers get the same number, even if one of them moves
    // the cursor while being told.
    const int pos = cur;
    notify([pos](MemoryTableObserver *o) { o->currentChanged(pos); });
}

// ---------------------------------------------------------------------------------------
// MemoryTable: life and fields

MemoryTable::MemoryTable() : d(std::make_unique<Impl>())
{
    d->q = this;
}

// Posts and writes what is unsaved, as close() does, but a failure is only logged, because an
// exception leaving a destructor would end the program.
MemoryTable::~MemoryTable()
{
    if (d->open && !d->fileName.isEmpty()) {
        try {
            d->postIfEditing();
            if (d->modified)
                Impl::write(d->st, d->fileName);
        } catch (const std::exception &e) {
            qWarning("Tabela não gravada em %s: %s", qPrintable(d->fileName), e.what());
        }
    }
    // A copy of the list is walked, so an observer may remove itself during the call without
    // upsetting the loop.
    const auto list = d->observers;
    for (MemoryTableObserver *o : list)
        o->tableDestroyed();
}

// Replaces the fields and drops all rows. The current order and every index are checked against
// the new fields first, so a missing field throws with the old table intact. An edit in progress
// is discarded, not posted.
void MemoryTable::create(const QList<FieldDef> &fields)
{
    Storage s;
    s.define(fields);
    const auto newKey = d->keyFor(d->currentIndex, d->currentFieldNames, s);
    for (const IndexDef &x : d->indexes)
        for (const QString &n : x.fields)
            if (!s.names.contains(n.toLower()))
                throw MemoryTableError(
                    QStringLiteral("O índice '%1' usa o campo '%2', que a tabela não tem").arg(x.name, n));
    d->state = State::Browse;
    d->pending.clear();
    d->assigned.clear();
    d->st = std::move(s);
    d->key = newKey;
    d->sorted.clear();
    d->view.clear();
    d->open = true;
    d->modified = true;
    d->resetCursor();
    d->notifyReset();
}

// Starts again with the same fields and no rows. The list passed is the table's own, which
// create() reads in full before replacing the storage that holds it.
void MemoryTable::create()
{
    create(d->st.defs);
}

const QList<FieldDef> &MemoryTable::fields() const { return d->st.defs; }
int MemoryTable::fieldCount() const { return int(d->st.defs.size()); }
// Field names are looked up in lower case, and -1 means there is no such field; field() is the
// version that throws.
int MemoryTable::fieldIndex(const QString &name) const { return d->st.names.value(name.toLower(), -1); }

int MemoryTable::field(const QString &name) const
{
    const int f = fieldIndex(name);
    if (f < 0)
        throw MemoryTableError(QStringLiteral("Campo '%1' não encontrado").arg(name));
    return f;
}

// ---------------------------------------------------------------------------------------
// Open, close, file

bool MemoryTable::isOpen() const { return d->open; }
MemoryTable::State MemoryTable::state() const { return d->open ? d->state : State::Inactive; }
void MemoryTable::setFileName(const QString &path) { d->fileName = path; }
QString MemoryTable::fileName() const { return d->fileName; }
bool MemoryTable::isModified() const { return d->modified; }

void MemoryTable::open()
{
    if (d->open)
        return;
    if (d->fileName.isEmpty())
        throw MemoryTableError(QStringLiteral("Não há arquivo para abrir a tabela"));
    if (!QFile::exists(d->fileName))
        throw MemoryTableError(QStringLiteral("O arquivo '%1' não existe").arg(d->fileName));
    loadFromFile(d->fileName);
}

// The pending edit is posted and the file written before any row is dropped. An unmodified table,
// or one without a file name, closes without writing.
void MemoryTable::close()
{
    if (!d->open)
        return;
    d->postIfEditing();
    if (!d->fileName.isEmpty() && d->modified)
        Impl::write(d->st, d->fileName); // a failure keeps the table open with its rows
    d->st.clearRows();
    d->sorted = {};
    d->view = {};
    d->open = false;
    d->state = State::Inactive;
    d->modified = false;
    d->cur = -1;
    d->atBof = d->atEof = true;
    d->notifyReset();
}

// Saving to another path makes a copy: modified stays set, so close() still writes the table's own
// file. The paths are compared as text, so two spellings of one file count as different.
void MemoryTable::saveToFile(const QString &path)
{
    d->requireOpen();
    d->postIfEditing();
    Impl::write(d->st, path);
    if (path == d->fileName)
        d->modified = false;
}

void MemoryTable::loadFromFile(const QString &path)
{
    Storage s = Impl::read(path); // a bad file throws here, before anything changes
    // Labels and display formats that code gave a field survive a load of the same field.
    for (FieldDef &def : s.defs) {
        const int old = fieldIndex(def.name);
        // The type must match as well as the name, because a display format written for one type
        // may not suit the values of another.
        if (old >= 0 && d->st.defs[old].type == def.type) {
            def.displayLabel = d->st.defs[old].displayLabel;
            def.displayFormat = d->st.defs[old].displayFormat;
        }
    }
    // Each column carries its own copy of the field definition, and Row formats from that copy.
    // Without this loop, labels and formats restored above would be missing there.
    for (std::size_t f = 0; f < s.cols.size(); ++f)
        s.cols[f].def = s.defs[qsizetype(f)];
    // Checked against the loaded fields while the old table is still in place: if the file lacks a
    // field of the current order, this throws and nothing is lost, not even an edit in progress.
    const auto newKey = d->keyFor(d->currentIndex, d->currentFieldNames, s);
    if (d->state == State::Edit || d->state == State::Insert)
        cancel();
    d->st = std::move(s);
    d->key = newKey;
    d->open = true;
    d->state = State::Browse;
    d->modified = false;
    try {
        // The filter runs here and may throw, when the old storage is already gone. Filtering is
        // then turned off and the observers are told of the change before the error goes on to the
        // caller.
        d->rebuildOrder();
    } catch (...) {
        d->sorted.clear();
        d->view.clear();
        d->filtered = false;
        d->resetCursor();
        d->notifyReset();
        throw;
    }
    d->resetCursor();
    d->notifyReset();
}

// ---------------------------------------------------------------------------------------
// Rows

int MemoryTable::recordCount() const { return d->open ? int(d->order().size()) : 0; }
bool MemoryTable::isEmpty() const { return recordCount() == 0; }

// Drops the rows but keeps the fields and leaves the table open. An edit in progress is cancelled,
// as there is no point in posting a row about to go.
void MemoryTable::emptyTable()
{
    d->requireOpen();
    if (d->state == State::Edit || d->state == State::Insert)
        cancel();
    d->st.clearRows();
    d->sorted = {};
    d->view = {};
    d->modified = true;
    d->resetCursor();
    d->notifyReset();
}

// Deletes the rows of order() that the predicate accepts and returns how many; rows outside that
// list are not tested. All rows are judged before the first is removed, so the predicate sees an
// unchanged table and a throw from it deletes nothing.
int MemoryTable::deleteWhere(const RowPredicate &predicate)
{
    d->requireOpen();
    d->postIfEditing();
    const SlotIds o = d->order();
    // Marks are indexed by row id, not position, so that one set serves base, sorted and view
    // alike. It is sized after the pending edit is posted, since posting may add a row.
    std::vector<bool> doomed(d->st.slotCount, false);
    int count = 0;
    for (quint32 id : o)
        if (predicate(Row(this, id))) {
            doomed[id] = true;
            ++count;
        }
    if (count == 0)
        return 0;
    // The current row stays current when it survives; otherwise the row after it.
    int newCur = -1;
    // With five rows, the cursor on position 1 and positions 1 and 2 deleted, the search stops at
    // 3. That row's id is kept, not its position, which the deletion shifts to 1.
    for (int p = std::max(d->cur, 0); p < int(o.size()); ++p)
        if (!doomed[o[std::size_t(p)]]) {
            newCur = p;
            break;
        }
    const quint32 keep = newCur >= 0 ? o[std::size_t(newCur)] : kNoOffset;
    auto gone = [&](quint32 id) { return bool(doomed[id]); };
    d->st.writeOut();
    std::erase_if(d->st.base, gone);
    std::erase_if(d->sorted, gone);
    std::erase_if(d->view, gone);
    for (quint32 id = 0; id < d->st.slotCount; ++id)
        if (doomed[id])
            d->st.freeSlot(id);
    d->modified = true;
    d->resetCursor(keep);
    // Nothing survived from the cursor onwards: the last remaining row becomes current with atEof
    // set, so a loop running until eof() ends instead of visiting that row again.
    if (keep == kNoOffset && !d->order().empty()) {
        d->cur = int(d->order().size()) - 1;
        d->atEof = true;
    } else if (keep != kNoOffset) {
        d->atBof = false;
    }
    d->notifyReset();
    return count;
}

// Positions here start at 0, while the error message counts from 1 as recNo() does.
Row MemoryTable::rowAt(int pos) const
{
    d->requireOpen();
    const SlotIds o = d->order();
    if (pos < 0 || pos >= int(o.size()))
        throw MemoryTableError(
            QStringLiteral("Registro %1 fora da tabela (1 a %2)").arg(pos + 1).arg(o.size()));
    return Row(this, o[std::size_t(pos)]);
}

Row MemoryTable::currentRow() const { return Row(this, d->currentId()); }

// ---------------------------------------------------------------------------------------
// Cursor

int MemoryTable::recNo() const
{
    if (!d->open || d->cur < 0)
        return 0;
    if (d->state == State::Insert)
        return 0; // the new row has no place yet
    return d->cur + 1;
}

// The edit is posted before the count is taken, so a row just inserted can be reached by its
// number. An invalid number throws and leaves the cursor where posting put it.
void MemoryTable::setRecNo(int n)
{
    d->requireOpen();
    d->postIfEditing();
    const int count = recordCount();
    if (n < 1 || n > count)
        throw MemoryTableError(QStringLiteral("Registro %1 fora da tabela (1 a %2)").arg(n).arg(count));
    d->cur = n - 1;
    d->atBof = d->atEof = false;
    d->notifyCurrent();
}

void MemoryTable::first()
{
    d->requireOpen();
    d->postIfEditing();
    d->cur = isEmpty() ? -1 : 0;
    d->atBof = true;
    d->atEof = isEmpty();
    d->notifyCurrent();
}

void MemoryTable::last()
{
    d->requireOpen();
    d->postIfEditing();
    d->cur = recordCount() - 1;
    d->atEof = true;
    d->atBof = isEmpty();
    d->notifyCurrent();
}

void MemoryTable::next() { moveBy(1); }
void MemoryTable::prior() { moveBy(-1); }

// Stops at either end of the table, and the flags tell a move that reached the end from one that
// tried to pass it. With 5 rows, going from position 3 by 1 lands on 4 with atEof clear; one more
// step stays on 4 and sets it. That is what lets a loop of next() until eof() visit the last row.
void MemoryTable::moveBy(int distance)
{
    d->requireOpen();
    d->postIfEditing();
    const int count = recordCount();
    if (count == 0) {
        d->cur = -1;
        d->atBof = d->atEof = true;
        return;
    }
    // Added in 64 bits so that a very large distance cannot overflow before it is limited to the
    // table.
    const qint64 target = qint64(d->cur) + distance;
    if (distance > 0) {
        d->atBof = false;
        d->atEof = target >= count;
        d->cur = int(std::min<qint64>(target, count - 1));
    } else if (distance < 0) {
        d->atEof = false;
        d->atBof = target < 0;
        d->cur = int(std::max<qint64>(target, 0));
    }
    d->notifyCurrent();
}

// A closed table, or one without a current row, is at both ends at once, so a loop in either
// direction does not start.
bool MemoryTable::eof() const { return !d->open || d->atEof || d->cur < 0; }
bool MemoryTable::bof() const { return !d->open || d->atBof || d->cur < 0; }

// Pairs the row id with its slot's generation, so that bookmarkValid() can tell the marked row
// from another that later occupies the slot. With no current row the bookmark is empty.
MemoryTable::Bookmark MemoryTable::bookmark() const
{
    if (!d->open || d->cur < 0 || d->cur >= recordCount())
        return {};
    const quint32 id = d->order()[std::size_t(d->cur)];
    return {id, d->st.generation(id)};
}

bool MemoryTable::bookmarkValid(const Bookmark &b) const
{
    return d->open && d->st.alive(b.id) && d->st.generation(b.id) == b.generation;
}

// Returns false for a row that is gone and also for one that exists but is not in order(), for
// example hidden by the filter. The list is read after posting, which may have changed it.
bool MemoryTable::gotoBookmark(const Bookmark &b)
{
    if (!bookmarkValid(b))
        return false;
    d->postIfEditing();
    const SlotIds o = d->order();
    const std::size_t at = o.indexOf(b.id);
    if (at >= o.size())
        return false;
    d->cur = int(at);
    d->atBof = d->atEof = false;
    d->notifyCurrent();
    return true;
}

// Remembers how many exceptions were in flight at the start. The destructor looks for a higher
// number, so a guard created while another exception is already unwinding still tells a failure of
// its own from a normal exit.
MemoryTable::KeepPosition::KeepPosition(MemoryTable &table)
    : m_table(table), m_mark(table.bookmark()), m_unwinding(std::uncaught_exceptions())
{
}

MemoryTable::KeepPosition::~KeepPosition()
{
    try {
        // A half-done edit left by a failure is dropped; a normal exit posts it.
        if (std::uncaught_exceptions() > m_unwinding
            && (m_table.state() == State::Edit || m_table.state() == State::Insert))
            m_table.cancel();
        m_table.gotoBookmark(m_mark);
    } catch (...) {
        // Going back is a courtesy; it must not hide the failure that got us here.
    }
}

// Converts the wanted values once, then hands a comparison to the other locate(). All fields must
// match, and a null matches nothing but a null. With partialKey each text field needs only to
// begin with its value, so "Mar" finds "Maria"; numbers must still be equal.
bool MemoryTable::locate(const QString &fields, const QVariantList &values, LocateOptions options)
{
    d->requireOpen();
    const QStringList names = splitFields(fields);
    if (names.isEmpty() || names.size() != values.size())
        throw MemoryTableError(QStringLiteral("Localizar precisa de um valor para cada campo"));
    std::vector<int> cols;
    std::vector<Cell> wanted;
    for (int k = 0; k < names.size(); ++k) {
        const int f = field(names[k]);
        cols.push_back(f);
        // Texts are compared as texts, so that a partial or case-free match works.
        const FieldDef &def = d->st.defs[f];
        wanted.push_back(def.type == FieldType::String ? fromString(def, values[k].toString())
                                                       : fromVariant(def, values[k]));
    }
    const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return locate([&](const Row &row) {
        for (std::size_t k = 0; k < cols.size(); ++k) {
            const Column &c = d->col(cols[k]);
            const Cell have = c.get(row.id());
            const Cell &want = wanted[k];
            if (want.null || have.null) {
                if (want.null != have.null)
                    return false;
                continue;
            }
            if (c.def.type == FieldType::String) {
                const bool ok = options.partialKey ? have.s.startsWith(want.s, cs)
                                                   : have.s.compare(want.s, cs) == 0;
                if (!ok)
                    return false;
            } else if (c.def.type == FieldType::Float ? have.f != want.f : have.i != want.i) {
                return false;
            }
        }
        return true;
    });
}

// Searches from the first row each time, not from the cursor, so repeating a call finds the same
// row again. When nothing matches the cursor stays, though a pending edit has been posted by then.
bool MemoryTable::locate(const RowPredicate &predicate)
{
    d->requireOpen();
    d->postIfEditing();
    const SlotIds o = d->order();
    for (std::size_t p = 0; p < o.size(); ++p)
        if (predicate(Row(this, o[p]))) {
            d->cur = int(p);
            d->atBof = d->atEof = false;
            d->notifyCurrent();
            return true;
        }
    return false;
}

// ---------------------------------------------------------------------------------------
// Values of the current row

namespace {
// During an edit or insertion the value comes from pending, so code reads back what it has just
// set; otherwise it comes from the stored row.
Cell currentCell(const MemoryTable::Impl &d, int f)
{
    d.requireOpen();
    d.requireField(f);
    if (d.state == MemoryTable::State::Edit || d.state == MemoryTable::State::Insert)
        return d.pending[std::size_t(f)];
    const SlotIds o = d.order();
    if (d.cur < 0 || d.cur >= int(o.size()))
        return Cell(); // no row: every field reads as null
    return d.col(f).get(o[std::size_t(d.cur)]);
}
} // namespace

bool MemoryTable::isNull(int f) const { return currentCell(*d, f).null; }
QString MemoryTable::string(int f) const { return cellText(d->st.defs[f].type, currentCell(*d, f)); }
// The cell is fetched in a statement of its own so that currentCell() has checked the field number
// before defs is indexed with it.
qint64 MemoryTable::integer(int f) const { const Cell c = currentCell(*d, f); return cellInteger(d->st.defs[f], c); }
double MemoryTable::real(int f) const { const Cell c = currentCell(*d, f); return cellReal(d->st.defs[f], c); }
bool MemoryTable::boolean(int f) const { const Cell c = currentCell(*d, f); return cellBoolean(d->st.defs[f], c); }
QDate MemoryTable::date(int f) const { const Cell c = currentCell(*d, f); return cellDate(d->st.defs[f], c); }
QTime MemoryTable::time(int f) const { const Cell c = currentCell(*d, f); return cellTime(d->st.defs[f], c); }
QDateTime MemoryTable::dateTime(int f) const { const Cell c = currentCell(*d, f); return cellDateTime(d->st.defs[f], c); }
QVariant MemoryTable::value(int f) const { const Cell c = currentCell(*d, f); return cellValue(d->st.defs[f].type, c); }
QString MemoryTable::displayText(int f) const { const Cell c = currentCell(*d, f); return cellDisplay(d->st.defs[f], c); }

namespace {
// Only after defFor() has checked the table, the state and the field.
void setCell(MemoryTable::Impl &d, int f, Cell c)
{
    d.pending[std::size_t(f)] = std::move(c);
    d.assigned[std::size_t(f)] = true;
}

const FieldDef &defFor(const MemoryTable::Impl &d, int f)
{
    d.requireOpen();
    d.requireEditing();
    d.requireField(f);
    return d.st.defs[f];
}
} // namespace

// defFor() runs while the arguments are being evaluated, so the state and field checks and the
// conversion come before setCell() writes. If any of them throws, the pending row is unchanged.
void MemoryTable::setString(int f, const QString &v) { setCell(*d, f, fromString(defFor(*d, f), v)); }
void MemoryTable::setInteger(int f, qint64 v) { setCell(*d, f, fromInteger(defFor(*d, f), v)); }
void MemoryTable::setReal(int f, double v) { setCell(*d, f, fromReal(defFor(*d, f), v)); }
void MemoryTable::setBoolean(int f, bool v) { setCell(*d, f, fromBoolean(defFor(*d, f), v)); }
void MemoryTable::setDate(int f, const QDate &v) { setCell(*d, f, fromDate(defFor(*d, f), v)); }
void MemoryTable::setValue(int f, const QVariant &v) { setCell(*d, f, fromVariant(defFor(*d, f), v)); }
void MemoryTable::setNull(int f)
{
    defFor(*d, f);
    setCell(*d, f, Cell());
}

// ---------------------------------------------------------------------------------------
// Order

void MemoryTable::addIndex(const IndexDef &index)
{
    if (index.name.trimmed().isEmpty())
        throw MemoryTableError(QStringLiteral("O índice precisa de um nome"));
    if (index.fields.isEmpty())
        throw MemoryTableError(QStringLiteral("O índice '%1' precisa de pelo menos um campo").arg(index.name));
    if (hasIndex(index.name))
        throw MemoryTableError(QStringLiteral("O índice '%1' já existe").arg(index.name));
    for (const QString &n : index.descFields)
        if (!index.fields.contains(n, Qt::CaseInsensitive))
            throw MemoryTableError(
                QStringLiteral("O campo descendente '%1' não está no índice '%2'").arg(n, index.name));
    // While closed, any field names are accepted; create() then checks every index against the
    // fields it is given.
    if (d->open)
        for (const QString &n : index.fields)
            field(n);
    d->indexes.append(index);
}

void MemoryTable::addIndex(const QString &name, const QString &fields, const QString &descFields,
                           bool caseInsensitive)
{
    IndexDef x;
    x.name = name;
    x.fields = splitFields(fields);
    x.descFields = splitFields(descFields);
    x.caseInsensitive = caseInsensitive;
    addIndex(x);
}

void MemoryTable::deleteIndex(const QString &name)
{
    const auto it = std::find_if(d->indexes.begin(), d->indexes.end(), [&](const IndexDef &x) {
        return x.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (it == d->indexes.end())
        throw MemoryTableError(QStringLiteral("Índice '%1' não encontrado").arg(name));
    // Noted before the erase so that deleting the index in use also drops the order it gave,
    // through setIndexName() with no name.
    const bool wasCurrent = d->currentIndex.compare(name, Qt::CaseInsensitive) == 0;
    d->indexes.erase(it);
    if (wasCurrent)
        setIndexName(QString());
}

bool MemoryTable::hasIndex(const QString &name) const
{
    return std::any_of(d->indexes.begin(), d->indexes.end(), [&](const IndexDef &x) {
        return x.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

namespace {
// Changes the order by index or by field names; the two exclude each other, and both empty return
// to placement order. On a closed table the choice is only remembered, and create() or
// loadFromFile() turns it into a key.
void applyOrder(MemoryTable::Impl &d, const QString &indexName, const QString &fieldNames)
{
    d.postIfEditing();
    // Checked against the fields before anything changes; a closed table checks on create.
    std::vector<KeyPart> newKey;
    if (d.open)
        newKey = d.keyFor(indexName, fieldNames, d.st);
    else if (!indexName.isEmpty() && std::none_of(d.indexes.begin(), d.indexes.end(), [&](const IndexDef &x) {
                 return x.name.compare(indexName, Qt::CaseInsensitive) == 0;
             }))
        throw MemoryTableError(QStringLiteral("Índice '%1' não encontrado").arg(indexName));
    // The row's id is taken after posting and before the rebuild, because the position in cur
    // loses its meaning once the rows are sorted anew.
    const quint32 keep = (d.open && d.cur >= 0) ? d.order()[std::size_t(d.cur)] : kNoOffset;
    d.currentIndex = indexName;
    d.currentFieldNames = indexName.isEmpty() ? fieldNames : QString();
    if (!d.open)
        return;
    d.key = newKey;
    d.rebuildOrder();
    d.resetCursor(keep); // the current row stays current in the new order
    if (keep != kNoOffset)
        d.atBof = false;
    d.notifyReset();
}
} // namespace

void MemoryTable::setIndexName(const QString &name) { applyOrder(*d, name, QString()); }
QString MemoryTable::indexName() const { return d->currentIndex; }
void MemoryTable::setIndexFieldNames(const QString &fields) { applyOrder(*d, QString(), fields); }

// ---------------------------------------------------------------------------------------
// Filter

void MemoryTable::setFilter(RowPredicate predicate)
{
    d->postIfEditing();
    d->filter = std::move(predicate);
    if (d->filtered && d->open) {
        d->rebuildView();
        d->resetCursor();
        d->notifyReset();
    }
}

// On a closed table only the flag changes, and the next load applies it. If the predicate throws,
// filtering is switched off again and the view emptied, so the table does not stay filtered by a
// list that was never finished.
void MemoryTable::setFiltered(bool on)
{
    if (d->filtered == on)
        return;
    d->postIfEditing();
    d->filtered = on;
    if (!d->open)
        return;
    try {
        d->rebuildView();
    } catch (...) {
        d->filtered = false;
        d->view.clear();
        throw;
    }
    d->resetCursor();
    d->notifyReset();
}

bool MemoryTable::isFiltered() const { return d->filtered; }

// ---------------------------------------------------------------------------------------
// Grid updates and observers

void MemoryTable::holdUpdates()
{
    if (d->holds++ == 0) {
        const auto list = d->observers;
        for (MemoryTableObserver *o : list)
            o->updatesHeld();
    }
}

void MemoryTable::resumeUpdates()
{
    if (d->holds == 0)
        return;
    if (--d->holds == 0) {
        const auto list = d->observers;
        for (MemoryTableObserver *o : list)
            o->updatesResumed();
    }
}

bool MemoryTable::updatesHeld() const { return d->holds > 0; }

// Adding the same observer twice has no effect, so it is not told twice. The table keeps the bare
// pointer and goes on calling it, so an observer that dies first must remove itself.
void MemoryTable::addObserver(MemoryTableObserver *observer)
{
    if (std::find(d->observers.begin(), d->observers.end(), observer) == d->observers.end())
        d->observers.push_back(observer);
}

void MemoryTable::removeObserver(MemoryTableObserver *observer)
{
    std::erase(d->observers, observer);
}

// Counts reserved capacity rather than the rows in use, so the figure need not fall when rows are
// deleted.
std::size_t MemoryTable::storageBytes() const
{
    std::size_t n = 0;
    for (const Column &c : d->st.cols)
        n += c.bytes();
    n += (d->st.base.capacity() + d->sorted.capacity() + d->view.capacity() + d->st.freeSlots.capacity())
         * sizeof(quint32);
    n += d->st.gen.capacity();
    return n;
}
