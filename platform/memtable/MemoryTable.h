#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

// An in-memory table for the windows' working data: fields defined by code, rows
// appended, edited and deleted through a cursor, named sort orders, a filter, a file
// of its own, and a grid model (MemoryTableModel) over it.
//
// Storage is columnar and compact: numbers in 1, 2, 4 or 8 bytes as the field type
// says, short strings in fixed slots (one byte per character while the column holds
// only Latin-1), long strings in one buffer per column. A million rows of fifteen
// small numbers take about 20 MB.
//
// Rules worth knowing:
// - A string field keeps at most `size` characters (longer texts are cut), keeps
//   trailing blanks, and an empty string is a null value.
// - Without a current index rows keep their placement order: append() adds at the
//   end, insert() before the current row. With an index rows stand in index order;
//   rows with equal keys keep the order in which they reached the index.
// - In an index a null (or empty text) sorts before any value in an ascending field
//   and after any value in a descending one; text compares character by character.
// - Moving the cursor, changing the order or the filter, saving and closing post
//   a pending edit first.
// - Errors are MemoryTableError with a message meant for the player.

class MemoryTableError : public std::runtime_error {
public:
    explicit MemoryTableError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// Row ids in some order: a list, or the count 0, 1, .. n - 1 held as its length alone
// (a table filled in one run: millions of ids never written out).
class SlotIds {
public:
    SlotIds() = default;
    SlotIds(const quint32 *ids, std::size_t count) : m_ids(ids), m_count(count) {}
    explicit SlotIds(const std::vector<quint32> &ids) : m_ids(ids.data()), m_count(ids.size()) {}
    static SlotIds counted(std::size_t count) { return SlotIds(nullptr, count); }

    quint32 operator[](std::size_t i) const { return m_ids ? m_ids[i] : quint32(i); }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    quint32 back() const { return (*this)[m_count - 1]; }
    // Null when the ids are the count.
    const quint32 *data() const { return m_ids; }
    std::vector<quint32> toVector() const;
    // The place of id, or size() when it is not there.
    std::size_t indexOf(quint32 id) const;

    class const_iterator {
    public:
        using value_type = quint32;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        const_iterator(const SlotIds *ids, std::size_t i) : m_ids(ids), m_i(i) {}
        quint32 operator*() const { return (*m_ids)[m_i]; }
        const_iterator &operator++()
        {
            ++m_i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++m_i;
            return was;
        }
        bool operator==(const const_iterator &o) const { return m_i == o.m_i; }

    private:
        const SlotIds *m_ids = nullptr;
        std::size_t m_i = 0;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_count); }

private:
    const quint32 *m_ids = nullptr;
    std::size_t m_count = 0;
};

enum class FieldType : quint8 {
    Int8 = 1,
    Int16,
    Int32,
    Int64,
    Float,
    Boolean,
    Date,
    Time,
    DateTime,
    String,
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Int32;
    int size = 0;                                        // strings: characters kept (1..32767)
    std::optional<QString> displayLabel;                 // grid title; the name when unset
    std::function<QString(const QVariant &)> displayFormat; // grid text of a non-null value
    // A text field whose values come from a small set (bet numbers, counts, marks):
    // each row keeps a one-byte code of its value instead of the value's characters.
    // A field that meets more than 255 distinct values goes on as an ordinary one.
    bool fewValues = false;

    static FieldDef text(const QString &name, int size);
    static FieldDef tinyInt(const QString &name);  // -128..127
    static FieldDef smallInt(const QString &name); // 16 bits
    static FieldDef integer(const QString &name);  // 32 bits
    static FieldDef largeInt(const QString &name); // 64 bits
    static FieldDef real(const QString &name);
    static FieldDef boolean(const QString &name);
    static FieldDef date(const QString &name);
    static FieldDef time(const QString &name);
    static FieldDef dateTime(const QString &name);

    FieldDef withLabel(const QString &label) const;
    FieldDef withFormat(std::function<QString(const QVariant &)> format) const;
    FieldDef withFewValues() const;
};

struct IndexDef {
    QString name;
    QStringList fields;
    QStringList descFields;   // those of `fields` that sort high to low
    bool descending = false;  // every field sorts high to low
    bool caseInsensitive = false;
};

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false; // a text value matches the beginning of the field
};

class MemoryTable;

// Read access to one stored row, without moving the cursor. Filters receive one.
class Row {
public:
    Row(const MemoryTable *table, quint32 id) : m_table(table), m_id(id) {}
    bool isNull(int field) const;
    QString string(int field) const;
    qint64 integer(int field) const;
    double real(int field) const;
    bool boolean(int field) const;
    QDate date(int field) const;
    QTime time(int field) const;
    QDateTime dateTime(int field) const;
    QVariant value(int field) const;   // null -> invalid QVariant
    QString displayText(int field) const;

    bool isNull(const QString &field) const;
    QString string(const QString &field) const;
    qint64 integer(const QString &field) const;
    double real(const QString &field) const;
    bool boolean(const QString &field) const;
    QVariant value(const QString &field) const;

    quint32 id() const { return m_id; }

private:
    friend class MemoryTable;
    const MemoryTable *m_table;
    quint32 m_id;
};

using RowPredicate = std::function<bool(const Row &)>;

// The value of one row of a field read from elsewhere (MemoryTable::setFieldSource):
// a text field's Latin-1 text (empty: null; it may point into buf), or a numeric
// field's integer.
struct SourcedValue {
    bool null = true;
    qint64 integer = 0;
    QLatin1StringView text;
    char buf[32];
};
// Fills v with the value of the row in slot `id`: the row appended id-th into the
// table while it had no rows. May run on several threads at once.
using FieldSource = std::function<void(quint32 id, SourcedValue &v)>;

// Values of one row written by MemoryTable::appendRows and updateRows, straight into
// storage. Values are converted as the cursor's setters convert them.
class RowFill {
public:
    quint32 id() const { return m_id; }
    void setText(int field, QLatin1StringView value);   // empty: null
    void setString(int field, const QString &value);
    void setInteger(int field, qint64 value);
    void setNull(int field);
    Row row() const;

private:
    friend class MemoryTable;
    RowFill(MemoryTable *table, quint32 id, bool parallel = false) : m_table(table), m_id(id), m_parallel(parallel) {}
    bool putParallel(int field, QLatin1StringView value);
    MemoryTable *m_table;
    quint32 m_id;
    bool m_parallel;
};
using RowFiller = std::function<void(qsizetype, RowFill &)>;

// Told by the table what changes, so a grid can follow; positions are 0-based in
// the table's current order and filter. Between begin and end of a pair the rows
// are still as they were before the change (a moved or removed row may already
// show its new values). While updates are held only updatesHeld() and
// updatesResumed() arrive.
class MemoryTableObserver {
public:
    virtual ~MemoryTableObserver() = default;
    virtual void beginInsert(int pos) = 0;
    virtual void endInsert() = 0;
    virtual void beginRemove(int pos) = 0;
    virtual void endRemove() = 0;
    virtual void beginMove(int from, int to) = 0; // `to`: the row's position afterwards
    virtual void endMove() = 0;
    virtual void rowChanged(int pos) = 0;
    virtual void tableReset() = 0;           // rows, fields or order changed wholesale
    virtual void currentChanged(int pos) = 0; // -1: no current row
    virtual void updatesHeld() = 0;
    virtual void updatesResumed() = 0;
    virtual void tableDestroyed() = 0;
};

class MemoryTable {
public:
    enum class State { Inactive, Browse, Edit, Insert };

    struct Bookmark {
        quint32 id = 0xFFFFFFFFu;
        quint8 generation = 0;
    };

    MemoryTable();
    // Writes the table's file when one is set and the rows changed since it was read.
    ~MemoryTable();
    MemoryTable(const MemoryTable &) = delete;
    MemoryTable &operator=(const MemoryTable &) = delete;

    // --- Fields --------------------------------------------------------------------
    // Replaces the field definitions and opens the table empty. The index
    // definitions stay; one naming a field that no longer exists is an error.
    void create(const QList<FieldDef> &fields);
    void create(); // again, empty, with the current definitions
    const QList<FieldDef> &fields() const;
    int fieldCount() const;
    int fieldIndex(const QString &name) const; // -1 when there is none; case ignored
    int field(const QString &name) const;      // throws when there is none

    // --- Open, close, file ------------------------------------------------------------
    bool isOpen() const;
    State state() const;
    // With a file name, open() reads that file and close() writes it back when rows
    // changed; the name is used as given (relative to the current folder).
    void setFileName(const QString &path);
    QString fileName() const;
    void open();  // throws when there is no file to read
    void close(); // drops the rows; the definitions stay
    bool isModified() const;
    // All rows in placement order, whatever the index or filter.
    void saveToFile(const QString &path);
    // Replaces fields and rows from the file; on any error the table is left as it was.
    void loadFromFile(const QString &path);

    // --- Rows -------------------------------------------------------------------------
    int recordCount() const; // rows that pass the filter; 0 while closed
    bool isEmpty() const;
    void emptyTable();
    // Deletes every row (that passes the filter) for which the predicate holds.
    int deleteWhere(const RowPredicate &predicate);
    Row rowAt(int pos) const; // 0-based in the current order and filter
    Row currentRow() const;   // the stored row (not pending edits)

    // --- Many rows at once: no cursor moves, no per-row signals, one reset for grids.
    // Appends `count` rows after the last in placement order; fill(i, row) sets the
    // values of the i-th (fields it leaves alone are null). The current row becomes
    // the last one appended. When fill throws, the table is left as it was.
    void appendRows(qsizetype count, const RowFiller &fill);
    // Calls fill for every row in placement order, whatever order and filter show;
    // the current row stays.
    void updateRows(const RowFiller &fill);
    // Visits every row in placement order, whatever order and filter show.
    void forEachRow(const std::function<void(qsizetype, const Row &)> &visit) const;

    // The same as appendRows and updateRows for lists of millions of rows: fill runs
    // on several threads at once, each on rows of its own. It may set numbers, Latin-1
    // texts and, in a field made withFewValues, texts that field already holds or was
    // told of by knowTexts. Any other value, or rows whose storage is not in one
    // run, and the whole fill runs again on this thread, so the result is always
    // that of appendRows / updateRows.
    void appendRowsInParallel(qsizetype count, const RowFiller &fill);
    void updateRowsInParallel(const RowFiller &fill);
    // fill for the one row at place i of the placement order; the current row stays.
    void updateRowAt(qsizetype i, const RowFiller &fill);
    // A field whose values the table does not keep but reads, row by row, from data
    // kept elsewhere (a list of millions of bets shown in a grid costs no copy). Set
    // on an open table without rows; the rows then appended take their values from
    // it. Writing to the field or deleting a row first makes the table keep the
    // field's values itself, as read at that moment. Grids learn of a change of the
    // data behind it through sourcesChanged().
    void setFieldSource(int field, FieldSource source);
    bool hasFieldSource(int field) const;
    // Appends `count` rows when every field reads from a source: no fill runs, only
    // the rows' places are made (the same as appendRows with a fill that sets nothing).
    // On a table without rows the places are the count itself: nothing is written.
    void appendSourcedRows(qsizetype count);
    void sourcesChanged();
    // Makes the field (withFewValues) ready to take these texts in a parallel fill.
    void knowTexts(int field, const QStringList &texts);
    // The row ids in placement order, whatever order and filter show; valid until the
    // rows change.
    SlotIds placementIds() const;
    // Fast scans of a field made withFewValues: for each row id (Row::id) the code of
    // its value, and the text of each code (code 0 is null). Valid until the table
    // changes; `codes` is null when the field does not keep codes.
    struct TextCodes {
        bool coded = false;
        const quint8 *codes = nullptr;
        qsizetype ids = 0;
        QStringList texts;
    };
    TextCodes textCodes(int field) const;

    // --- Cursor -------------------------------------------------------------------------
    int recNo() const;        // 1-based; 0 when there is no current row
    void setRecNo(int recNo);
    void first();
    void last();
    void next();
    void prior();
    void moveBy(int distance);
    bool eof() const;
    bool bof() const;
    Bookmark bookmark() const;
    bool bookmarkValid(const Bookmark &b) const;
    bool gotoBookmark(const Bookmark &b); // false when the row is gone or filtered out

    // Goes back to the row that was current when it was made, also after a failure.
    class KeepPosition {
    public:
        explicit KeepPosition(MemoryTable &table);
        ~KeepPosition();
        KeepPosition(const KeepPosition &) = delete;
        KeepPosition &operator=(const KeepPosition &) = delete;

    private:
        MemoryTable &m_table;
        Bookmark m_mark;
        int m_unwinding;
    };

    // Fields separated by ';', one value per field.
    bool locate(const QString &fields, const QVariantList &values, LocateOptions options = {});
    bool locate(const RowPredicate &predicate);

    // --- Editing ----------------------------------------------------------------------
    void append();        // a new row, placed at the end (or by the index) on post()
    void insert();        // a new row, placed before the current row on post()
    void edit();          // the current row
    void post();
    void cancel();
    void deleteRecord();  // the current row; the next row becomes current
    void appendRecord(const QVariantList &values); // append, values in field order, post

    // Values of the current row; while editing, the pending values.
    bool isNull(int field) const;
    QString string(int field) const;
    qint64 integer(int field) const;
    double real(int field) const;
    bool boolean(int field) const;
    QDate date(int field) const;
    QTime time(int field) const;
    QDateTime dateTime(int field) const;
    QVariant value(int field) const;
    QString displayText(int field) const;

    bool isNull(const QString &field) const { return isNull(this->field(field)); }
    QString string(const QString &field) const { return string(this->field(field)); }
    qint64 integer(const QString &field) const { return integer(this->field(field)); }
    double real(const QString &field) const { return real(this->field(field)); }
    bool boolean(const QString &field) const { return boolean(this->field(field)); }
    QDate date(const QString &field) const { return date(this->field(field)); }
    QVariant value(const QString &field) const { return value(this->field(field)); }

    // Only in Edit or Insert state. Values are converted to the field's type; a value
    // that does not fit (a text that is no number, a number out of range) throws.
    void setString(int field, const QString &value);
    void setInteger(int field, qint64 value);
    void setReal(int field, double value);
    void setBoolean(int field, bool value);
    void setDate(int field, const QDate &value);
    void setValue(int field, const QVariant &value); // invalid or null -> null
    void setNull(int field);

    void setString(const QString &field, const QString &v) { setString(this->field(field), v); }
    void setInteger(const QString &field, qint64 v) { setInteger(this->field(field), v); }
    void setReal(const QString &field, double v) { setReal(this->field(field), v); }
    void setBoolean(const QString &field, bool v) { setBoolean(this->field(field), v); }
    void setDate(const QString &field, const QDate &v) { setDate(this->field(field), v); }
    void setValue(const QString &field, const QVariant &v) { setValue(this->field(field), v); }
    void setNull(const QString &field) { setNull(this->field(field)); }

    // --- Order ------------------------------------------------------------------------
    void addIndex(const IndexDef &index);
    // Fields and descending fields separated by ';'.
    void addIndex(const QString &name, const QString &fields, const QString &descFields = {},
                  bool caseInsensitive = false);
    void deleteIndex(const QString &name); // the current one too: rows keep placement order
    bool hasIndex(const QString &name) const;
    void setIndexName(const QString &name); // empty: placement order
    QString indexName() const;
    // An ascending order on fields separated by ';', without a named index.
    void setIndexFieldNames(const QString &fields);

    // --- Filter -----------------------------------------------------------------------
    void setFilter(RowPredicate predicate);
    void setFiltered(bool on);
    bool isFiltered() const;

    // --- Grid updates -------------------------------------------------------------------
    void holdUpdates();
    void resumeUpdates();
    bool updatesHeld() const;

    // Holds the grid updates for its lifetime; they resume also when the filling throws.
    class UpdateHold {
    public:
        explicit UpdateHold(MemoryTable &table) : m_table(table) { m_table.holdUpdates(); }
        ~UpdateHold() { m_table.resumeUpdates(); }
        UpdateHold(const UpdateHold &) = delete;
        UpdateHold &operator=(const UpdateHold &) = delete;

    private:
        MemoryTable &m_table;
    };

    void addObserver(MemoryTableObserver *observer);
    void removeObserver(MemoryTableObserver *observer);

    // Bytes held by the rows and their order (not counting the pending edit).
    std::size_t storageBytes() const;

    struct Impl;

private:
    friend class Row;
    friend class RowFill;
    std::unique_ptr<Impl> d;
};
