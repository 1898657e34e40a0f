/*
 * Holds a query's result in memory as a table model with a cursor, and lets one table be edited
 * through it. open() runs the statement and keeps every row; the moves then change the current row
 * and its begin and end flags, and announce a new row with afterScroll. EntryTable adds a record
 * buffer and a state: Inactive until opened, then Browse, and Edit or Insert while a record is
 * being changed. setValue() fills the buffer; post() writes it to the database and then to the
 * rows, while cancel() drops it.
 */
#include "RowSet.h"
#include "Database.h"
#include "Boundary.h"
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

RowSet::RowSet(const QString &name, Connection connection, const QString &statement, QObject *parent)
    : QAbstractTableModel(parent)
    , m_connection(std::move(connection))
    , m_statement(statement)
{
    setObjectName(name);
}

void RowSet::setStatement(const QString &statement)
{
    // The set must be closed for the new text to count, as open() does nothing on an open set. The
    // parameters go with the old statement and have to be set again.
    close();
    m_statement = statement;
    m_params.clear();
}

void RowSet::setParam(const QString &name, const QVariant &value)
{
    // Names are kept with their colon, so "conc" and ":conc" are the same parameter.
    m_params.insert(name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name, value);
}

void RowSet::open()
{
    if (m_open)
        return;
    QSqlDatabase db = m_connection();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(m_statement))
        throw Db::Error(q.lastError().databaseText().isEmpty() ? q.lastError().text() : q.lastError().databaseText());
    for (auto it = m_params.cbegin(); it != m_params.cend(); ++it)
        q.bindValue(it.key(), it.value());
    Db::exec(q);

    QStringList fields;
    QList<int> types;
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i) {
        fields << rec.fieldName(i);
        types << rec.field(i).metaType().id();
    }
    // The rows are gathered in locals first, so an error while preparing or reading leaves the set
    // closed and its views untouched.
    QList<QVariantList> rows;
    while (Db::next(q)) {
        QVariantList r;
        r.reserve(rec.count());
        for (int i = 0; i < rec.count(); ++i)
            r << q.value(i);
        rows << r;
    }

    beginResetModel();
    m_fields = fields;
    m_fieldTypes = types;
    m_rows = rows;
    m_open = true;
    // Cursor and flags are set before the reset ends, because views and listeners may read them on
    // the signals. afterOpen goes out before afterScroll, so an EntryTable is already browsing
    // when the first scroll is heard.
    m_current = m_rows.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.isEmpty();
    endResetModel();
    Q_EMIT afterOpen();
    Q_EMIT afterScroll();
}

void RowSet::close()
{
    if (!m_open)
        return;
    beginResetModel();
    m_open = false;
    // The field names stay, so fieldIndex() and the column headings still answer on a closed set.
    m_rows.clear();
    m_current = -1;
    m_bof = m_eof = true;
    endResetModel();
    Q_EMIT afterClose();
}

void RowSet::setCurrent(int row)
{
    m_current = row;
    Q_EMIT afterScroll();
}

void RowSet::first()
{
    m_bof = true;
    m_eof = m_rows.isEmpty();
    setCurrent(m_rows.isEmpty() ? -1 : 0);
}

void RowSet::last()
{
    m_eof = true;
    m_bof = m_rows.isEmpty();
    setCurrent(int(m_rows.size()) - 1);
}

void RowSet::next()
{
    // On the last row, or in an empty set, the cursor stays and no afterScroll is sent: with 3
    // rows, next() from row 2 changes nothing but m_eof.
    if (m_current + 1 >= m_rows.size()) {
        m_eof = true;
        return;
    }
    m_bof = false;
    m_eof = false;
    setCurrent(m_current + 1);
}

void RowSet::prior()
{
    if (m_current <= 0) {
        m_bof = true;
        return;
    }
    m_bof = false;
    m_eof = false;
    setCurrent(m_current - 1);
}

void RowSet::moveTo(int row)
{
    if (m_rows.isEmpty())
        return;
    // A row out of range is clamped: with 3 rows, 7 becomes 2. Landing on the last row leaves
    // m_eof false; next() or last() raises it.
    row = std::clamp(row, 0, int(m_rows.size()) - 1);
    m_bof = row == 0;
    m_eof = false;
    if (row != m_current)
        setCurrent(row);
}

bool RowSet::locate(const QString &field, const QVariant &value)
{
    const int col = requireField(field);
    for (int i = 0; i < m_rows.size(); ++i) {
        const QVariant &v = m_rows[i][col];
        // Values are compared as text, so "12" finds the number 12, and a null never matches, not
        // even an empty value. Without a match the cursor and flags stay as they were.
        if (!v.isNull() && v.toString() == value.toString()) {
            m_bof = m_eof = false;
            setCurrent(i);
            return true;
        }
    }
    return false;
}

int RowSet::fieldIndex(const QString &field) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int RowSet::requireField(const QString &field) const
{
    const int i = fieldIndex(field);
    if (i < 0)
        throw Db::Error(QStringLiteral("%1: campo '%2' não encontrado").arg(objectName(), field));
    return i;
}

QVariant RowSet::value(const QString &field) const
{
    const int col = requireField(field);
    if (m_current < 0 || m_current >= m_rows.size())
        return {};
    return m_rows[m_current][col];
}

QVariant RowSet::value(int row, const QString &field) const
{
    const int col = requireField(field);
    return row >= 0 && row < m_rows.size() ? m_rows[row][col] : QVariant();
}

void RowSet::replaceRow(int row, const QVariantList &values)
{
    // The row must exist, and values must hold one entry per field in field order.
    m_rows[row] = values;
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int RowSet::insertRow(int before, const QVariantList &values)
{
    before = std::clamp(before, 0, int(m_rows.size()));
    beginInsertRows({}, before, before);
    m_rows.insert(before, values);
    // Keeps the cursor on the same record: with row 3 current, an insert at 1 makes it 4. This
    // comes before endInsertRows() because views react to that call.
    if (m_current >= before)
        ++m_current;
    endInsertRows();
    return before;
}

int RowSet::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RowSet::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant RowSet::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // value() gives an invalid QVariant for a row or column out of range.
    return m_rows.value(index.row()).value(index.column());
}

QVariant RowSet::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_fields.value(section);
    return section + 1;
}

// ---------------------------------------------------------------------------------

EntryTable::EntryTable(const QString &name, Connection connection, const QString &table, const QString &keyField,
                       bool orderedByKey, QList<Default> defaults, QObject *parent)
    : RowSet(name, std::move(connection),
             orderedByKey ? QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, keyField)
                          : QStringLiteral("SELECT * FROM %1").arg(table),
             parent)
    , m_table(table)
    , m_keyField(keyField)
    , m_orderedByKey(orderedByKey)
    , m_defaults(std::move(defaults))
{
    // Connected in the constructor, these handlers run before those connected later, which then
    // find the new state in place.
    connect(this, &RowSet::afterOpen, this, guarded([this] { setState(State::Browse); }));
    connect(this, &RowSet::afterClose, this, guarded([this] {
        // Closing drops a record that was not posted.
        m_buffer.clear();
        setState(State::Inactive);
    }));
}

void EntryTable::setState(State s)
{
    if (m_state == s)
        return;
    m_state = s;
    Q_EMIT stateChanged(s);
}

void EntryTable::startRecord(bool atEnd)
{
    if (m_state == State::Inactive)
        throw Db::Error(QStringLiteral("%1: a tabela não está aberta").arg(objectName()));
    if (m_state == State::Edit || m_state == State::Insert)
        post();   // as a data set does: the record being changed is saved first
    // Starts with one null per field, then the defaults fill theirs. newRecord goes out last, in
    // the Insert state, so its listeners can already call setValue().
    m_buffer = QVariantList(m_fields.size());
    m_appendPending = atEnd;
    for (const Default &d : m_defaults)
        m_buffer[requireField(d.field)] = d.value;
    setState(State::Insert);
    Q_EMIT newRecord();
}

void EntryTable::insert()
{
    startRecord(false);
}

void EntryTable::append()
{
    startRecord(true);
}

void EntryTable::edit()
{
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (m_state == State::Inactive || recNo() < 0)
        throw Db::Error(QStringLiteral("%1: não há registro para alterar").arg(objectName()));
    // The changes go to a copy, so the row itself keeps its old values until post().
    m_buffer = row(recNo());
    setState(State::Edit);
}

void EntryTable::setValue(const QString &field, const QVariant &value)
{
    const int col = requireField(field);
    // The first change while browsing starts the edit by itself; edit() throws when there is no
    // current row.
    if (m_state == State::Browse)
        edit();
    if (m_state != State::Edit && m_state != State::Insert)
        throw Db::Error(QStringLiteral("%1: a tabela não está em edição").arg(objectName()));
    m_buffer[col] = value;
}

QVariant EntryTable::value(const QString &field) const
{
    const int col = requireField(field);
    // While a record is being changed the buffer answers, which also covers a new record that has
    // no row yet.
    if (m_state == State::Edit || m_state == State::Insert)
        return m_buffer.value(col);
    return RowSet::value(field);
}

// Turns typed text into the column's type and passes other values through as they are. Blank text
// becomes a null of that type, and text that does not fit throws with the field's name.
QVariant EntryTable::converted(int column, const QVariant &v) const
{
    if (v.isNull() || v.typeId() != QMetaType::QString)
        return v;
    const QString text = v.toString().trimmed();
    const int type = m_fieldTypes.value(column);
    if (text.isEmpty())
        return QVariant(QMetaType(type));
    bool ok = true;
    QVariant out;
    switch (type) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        out = text.toLongLong(&ok);
        break;
    case QMetaType::Double:
    case QMetaType::Float: {
        // Brazilian notation is tried first, so "1.234,5" gives 1234.5. Text it refuses, such as
        // "12.5", is read again with a decimal point.
        out = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(text, &ok);
        if (!ok)
            out = text.toDouble(&ok);
        break;
    }
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        const QDate d = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
        ok = d.isValid();
        out = type == QMetaType::QDate ? QVariant(d) : QVariant(d.startOfDay());
        break;
    }
    default:
        out = text;
    }
    if (!ok)
        throw Db::Error(QStringLiteral("'%1' não é um valor válido para o campo %2").arg(text, m_fields[column]));
    return out;
}

void EntryTable::post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    try {
        // Every value is converted before the write begins, so a bad entry stops the post with
        // nothing written.
        QVariantList values;
        for (int i = 0; i < m_buffer.size(); ++i)
            values << converted(i, m_buffer[i]);

        QSqlDatabase db = connection();
        Db::WriteUnit unit(db);
        QSqlQuery q(db);
        QStringList marks;
        if (m_state == State::Insert) {
            for (int i = 0; i < m_fields.size(); ++i)
                marks << QStringLiteral("?");
            // Names, marks and bound values all follow the order of m_fields; a change to one must
            // be made to the others.
            q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(m_table, m_fields.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
            for (const QVariant &v : values)
                q.addBindValue(v);
        } else {
            for (const QString &f : m_fields)
                marks << f + QStringLiteral(" = ?");
            q.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                          .arg(m_table, marks.join(QLatin1Char(',')), m_keyField));
            for (const QVariant &v : values)
                q.addBindValue(v);
            // The key comes from the row as it was read, not from the buffer, so a record whose
            // key was edited is still found.
            q.addBindValue(row(recNo()).value(requireField(m_keyField)));
        }
        // The database is written and committed before the rows in memory change. A Db::Error up
        // to here leaves state and buffer alone, so the record can be corrected and posted again,
        // or cancelled.
        Db::exec(q);
        unit.commit();

        if (m_state == State::Insert) {
            // append() goes to the end and insert() before the current row, or to 0 in an empty
            // set. A table ordered by key ignores both: with keys 10, 20 and 30, a new 25 goes to
            // index 2. Keys are compared as whole numbers.
            int at = m_appendPending ? int(m_rows.size()) : std::max(recNo(), 0);
            if (m_orderedByKey) {
                const int key = requireField(m_keyField);
                at = 0;
                while (at < m_rows.size() && m_rows[at][key].toLongLong() < values[key].toLongLong())
                    ++at;
            }
            // Browse is set before the move, so value() gives afterScroll listeners the new row
            // and not the buffer.
            setState(State::Browse);
            moveTo(insertRow(at, values));
        } else {
            replaceRow(recNo(), values);
            setState(State::Browse);
        }
        m_buffer.clear();
    } catch (const Db::Error &e) {
        // The handler gets the message first, and the error still reaches the caller, so
        // startRecord() does not begin a new record after a failed post.
        if (onPostError)
            onPostError(QString::fromUtf8(e.what()));
        throw;
    }
}

void EntryTable::cancel()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    // Nothing was written to the rows, so dropping the buffer is enough to undo the changes.
    m_buffer.clear();
    setState(State::Browse);
}
