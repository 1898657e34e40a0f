#pragma once
// Inside of MemoryTable, shared by its source files only.
#include "MemoryTable.h"
#include <QHash>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace memtable_detail {

// One value on its way in or out of a column.
struct Cell {
    bool null = true;
    qint64 i = 0;   // integers, booleans, Julian days, milliseconds
    double f = 0.0; // Float
    QString s;      // String
};

enum class Kind : quint8 { I8, I16, I32, I64, F64, Bool, StrInline, StrHeap, StrCoded };

constexpr int kInlineStringLimit = 16;     // longer string fields live in the column's buffer

// Bytes 1 .. 127 only: a text that reads the same as Latin-1 and as UTF-8 and holds no NUL.
inline bool isPlainAscii(const char *p, std::size_t len)
{
    return len > 0 && std::all_of(p, p + len, [](char ch) { return uchar(ch) - 1u < 0x7Fu; });
}
constexpr quint32 kNoOffset = 0xFFFFFFFFu;  // a null string in the buffer scheme
constexpr int kMaxStringSize = 32767;

Kind kindOf(const FieldDef &def);

// Blocks of cell bytes. Large ones come straight from the system, in 2 MiB pages
// where it gives them, and already zero: a column of millions of rows is then neither
// zeroed by hand nor faulted in page by page.
namespace cellblocks {
constexpr std::size_t Large = std::size_t(1) << 20;
void *allocate(std::size_t bytes);
void deallocate(void *p, std::size_t bytes) noexcept;
} // namespace cellblocks

// Bytes that a resize leaves unwritten, so that a large growth is filled by several
// threads at once (each touching its own pages first) instead of zeroed on one.
template <class T>
struct UninitAllocator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = UninitAllocator<U>;
    };
    UninitAllocator() = default;
    template <class U>
    UninitAllocator(const UninitAllocator<U> &) noexcept {}
    T *allocate(std::size_t n) { return static_cast<T *>(cellblocks::allocate(n * sizeof(T))); }
    void deallocate(T *p, std::size_t n) noexcept { cellblocks::deallocate(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const UninitAllocator<U> &) const noexcept { return true; }
    template <class U>
    void construct(U *p) noexcept
    {
        ::new (static_cast<void *>(p)) U;
    }
    template <class U, class... Args>
    void construct(U *p, Args &&...args)
    {
        ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...);
    }
};
using CellBytes = std::vector<quint8, UninitAllocator<quint8>>;

// One field's values for every row slot.
struct Column {
    FieldDef def;
    Kind kind = Kind::I32;
    int width = 4;      // bytes per slot in `cells`
    bool wide = false;  // inline strings: UTF-16 slots instead of Latin-1
    CellBytes cells;
    std::vector<quint64> nulls; // numeric kinds: bit set = null
    std::vector<char> heap;     // StrHeap: varint length + UTF-8 bytes per value
    std::size_t garbage = 0;    // StrHeap: bytes of values no longer referenced
    // StrCoded: cells hold a code per slot (0 null), dict[code] its text.
    std::vector<QString> dict;
    QHash<QString, quint8> codeOf;
    std::vector<quint8> quick;  // texts of up to two Latin-1 characters -> code
    // Values read from elsewhere instead of kept (slots below sourcedSlots).
    std::shared_ptr<const FieldSource> source;
    std::size_t sourcedSlots = 0;

    explicit Column(const FieldDef &d);
    void resize(std::size_t count);
    Cell get(quint32 id) const;
    void put(quint32 id, const Cell &c);
    void release(quint32 id); // the slot's row was deleted
    bool isNull(quint32 id) const;
    int compare(quint32 a, quint32 b, bool caseInsensitive) const;
    std::size_t bytes() const;

    // Raw access for the file reader and writer.
    qint64 intAt(quint32 id) const;
    double floatAt(quint32 id) const;
    QString stringAt(quint32 id) const;
    // A string's UTF-8 bytes, straight from storage when it holds them so.
    QByteArrayView utf8At(quint32 id, QByteArray &scratch) const;
    void putAscii(quint32 id, const char *p, std::size_t len);
    bool isText() const { return kind == Kind::StrInline || kind == Kind::StrHeap || kind == Kind::StrCoded; }
    void resetKind();   // back to the kind the definition asks for (no rows)

    Cell sourced(quint32 id) const;
    // Keeps the values the source gives from now on, and drops the source.
    void materialize();

    // The code of a text the column already keeps; 0 when none. Reads only.
    quint8 knownCode(const char *p, std::size_t len) const;
    quint8 codeFor(QStringView text);   // 0 when the column stopped keeping codes
    quint8 codeForLatin1(const char *p, std::size_t len);

private:
    void widen();
    void compactHeap();
    bool compactDict();                 // false: every code is in use
    void spill();                       // codes -> ordinary text slots
    quint32 heapAppend(QByteArrayView utf8);
};

// Fields and rows; replaced whole when a file is loaded.
struct Storage {
    QList<FieldDef> defs;
    std::vector<Column> cols;
    QHash<QString, int> names; // lower-case name -> field
    std::vector<quint32> base; // live slot ids in placement order, unless counted
    std::vector<quint8> gen;   // per slot: odd while a row lives there, unless counted
    std::vector<quint32> freeSlots;
    quint32 slotCount = 0;
    std::size_t capacity = 0; // slots the columns have room for
    // Rows placed in one run on an empty table and not moved since: row i is slot i,
    // alive in its first generation, and neither base nor gen is held (on a whole bet
    // list, tens of MiB of fresh pages never written).
    bool counted = false;

    SlotIds ids() const { return counted ? SlotIds::counted(slotCount) : SlotIds(base); }
    std::size_t rows() const { return counted ? slotCount : base.size(); }
    quint8 generation(quint32 id) const { return counted ? quint8(1) : gen[id]; }
    // base and gen written out from the count: before either changes.
    void writeOut();

    void define(const QList<FieldDef> &fields); // validates; no rows
    quint32 allocSlot();
    // count new slots in one run after the last (no free slot is reused); the columns
    // must already have room for them. Returns the first.
    quint32 allocRun(std::size_t count);
    void freeSlot(quint32 id);
    bool alive(quint32 id) const { return id < slotCount && (counted || (gen[id] & 1u)); }
    void clearRows();
};

struct KeyPart {
    int col;
    bool desc;
    bool ci;
};

// Conversions between field types, as the accessors and setters use them.
QString cellText(FieldType t, const Cell &c);
qint64 cellInteger(const FieldDef &def, const Cell &c);
double cellReal(const FieldDef &def, const Cell &c);
bool cellBoolean(const FieldDef &def, const Cell &c);
QDate cellDate(const FieldDef &def, const Cell &c);
QTime cellTime(const FieldDef &def, const Cell &c);
QDateTime cellDateTime(const FieldDef &def, const Cell &c);
QVariant cellValue(FieldType t, const Cell &c);
QString cellDisplay(const FieldDef &def, const Cell &c);

Cell fromString(const FieldDef &def, const QString &v);
Cell fromInteger(const FieldDef &def, qint64 v);
Cell fromReal(const FieldDef &def, double v);
Cell fromBoolean(const FieldDef &def, bool v);
Cell fromDate(const FieldDef &def, const QDate &v);
Cell fromTime(const FieldDef &def, const QTime &v);
Cell fromDateTime(const FieldDef &def, const QDateTime &v);
Cell fromVariant(const FieldDef &def, const QVariant &v);

QString fieldTypeName(FieldType t);
bool validFieldType(int t);

} // namespace memtable_detail

struct MemoryTable::Impl {
    MemoryTable *q = nullptr;
    memtable_detail::Storage st;
    bool open = false;

    // Order and filter.
    QList<IndexDef> indexes;
    QString currentIndex;      // a named index, or
    QString currentFieldNames; // an ascending order on these fields
    std::vector<memtable_detail::KeyPart> key;
    std::vector<quint32> sorted; // live slot ids in key order, when a key is set
    RowPredicate filter;
    bool filtered = false;
    std::vector<quint32> view;   // slot ids that pass the filter, when filtered

    // Cursor and pending edit.
    int cur = -1;
    bool atEof = true;
    bool atBof = true;
    State state = State::Inactive;
    bool appendMode = true;
    std::vector<memtable_detail::Cell> pending;
    std::vector<bool> assigned;

    // A parallel fill met a value it could not write from several threads at once.
    std::atomic<bool> parallelMiss{false};

    QString fileName;
    bool modified = false;
    int holds = 0;
    std::vector<MemoryTableObserver *> observers;

    bool indexed() const { return !key.empty(); }
    SlotIds order() const
    {
        return filtered ? SlotIds(view) : (indexed() ? SlotIds(sorted) : st.ids());
    }
    int compareRows(quint32 a, quint32 b) const;
    bool less(quint32 a, quint32 b) const { return compareRows(a, b) < 0; }
    bool passes(quint32 id) const;

    void requireOpen() const;
    void requireField(int f) const;
    void requireEditing() const;
    quint32 currentId() const; // throws when there is no current row
    const memtable_detail::Column &col(int f) const { return st.cols[std::size_t(f)]; }

    std::vector<memtable_detail::KeyPart> keyFor(const QString &indexName,
                                                 const QString &fieldNames,
                                                 const memtable_detail::Storage &s) const;
    void rebuildOrder();      // sorted and view from base; may throw in the filter
    void rebuildView();       // view from the current order; may throw in the filter
    bool sortByEncodedKeys(std::vector<quint32> &ids) const; // false: keys need the slow way
    void resetCursor(quint32 keepId = memtable_detail::kNoOffset);
    void postIfEditing();

    template <typename F>
    void notify(F &&fn)
    {
        if (holds > 0)
            return;
        const auto list = observers;
        for (MemoryTableObserver *o : list)
            fn(o);
    }
    void notifyReset();
    void notifyCurrent();

    // File format (MemoryTableFile.cpp).
    static void write(const memtable_detail::Storage &s, const QString &path);
    static memtable_detail::Storage read(const QString &path);
};
