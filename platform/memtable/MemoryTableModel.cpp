/*
 * Presents a MemoryTable to Qt views as a flat grid and turns the table's change notices into
 * model signals. m_fields, m_titles and m_align run in parallel, one entry per grid column, and
 * are rebuilt together by resolveColumns. m_rows is the row count last announced to Qt and may lag
 * behind the table. Row changes arrive as begin and end pairs: begin checks that both counts agree
 * and records the outcome in m_pending, and end completes the change or falls back to resync.
 * While updates are held, notices are dropped, and one reset on resuming makes up for them.
 */
#include "MemoryTableModel.h"

MemoryTableModel::MemoryTableModel(MemoryTable *table, QObject *parent)
    : QAbstractTableModel(parent), m_table(table)
{
    if (m_table) {
        m_table->addObserver(this);
        // The table may already be holding updates when the model joins; without this the model
        // would act on notices in the middle of a hold.
        m_frozen = m_table->updatesHeld();
    }
    resolveColumns();
    m_rows = m_table ? m_table->recordCount() : 0;
}

MemoryTableModel::~MemoryTableModel()
{
    // m_table is null once tableDestroyed has run, so a table that is gone is not called.
    if (m_table)
        m_table->removeObserver(this);
}

void MemoryTableModel::setColumns(const QList<Column> &columns)
{
    m_columns = columns;
    resync();
}

// Gives -1 for a column out of range and also for a column whose name matched no field, so callers
// need just one test.
int MemoryTableModel::fieldAt(int column) const
{
    if (column < 0 || column >= int(m_fields.size()))
        return -1;
    return m_fields[std::size_t(column)];
}

// The table counts records from 1 and the grid from 0, so record 1 is row 0. Without a table the
// answer is -1.
int MemoryTableModel::currentRow() const { return m_table ? m_table->recNo() - 1 : -1; }

void MemoryTableModel::setCurrentRow(int row)
{
    // Asking for the row that is already current does nothing, so a view that echoes
    // currentRowChanged back here does not start a loop.
    if (m_table && row >= 0 && row < m_table->recordCount() && row != currentRow())
        m_table->setRecNo(row + 1);
}

int MemoryTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_rows; }

int MemoryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant MemoryTableModel::data(const QModelIndex &index, int role) const
{
    if (!m_table || !index.isValid())
        return QVariant();
    const int f = fieldAt(index.column());
    // Answered before the field is checked, so a column without a matching field still has its
    // alignment.
    if (role == Qt::TextAlignmentRole)
        return QVariant(int(m_align[std::size_t(index.column())]));
    // Compared with the table's live counts and not m_rows, because during a hold the table may
    // have lost rows that the grid still shows.
    if (role != Qt::DisplayRole || f < 0 || f >= m_table->fieldCount()
        || index.row() >= m_table->recordCount())
        return QVariant();
    try {
        return m_table->rowAt(index.row()).displayText(f);
    } catch (const std::exception &) {
        return QVariant(); // a display format that fails shows an empty cell
    }
}

QVariant MemoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= m_titles.size())
            return QVariant();
        if (role == Qt::DisplayRole)
            return m_titles[section];
        if (role == Qt::TextAlignmentRole)
            return QVariant(int(m_align[std::size_t(section)]));
        return QVariant();
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags MemoryTableModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable) : Qt::NoItemFlags;
}

void MemoryTableModel::resolveColumns()
{
    m_fields.clear();
    m_titles.clear();
    m_align.clear();
    if (!m_table)
        return;
    const QList<FieldDef> &defs = m_table->fields();
    auto defaultAlign = [](const FieldDef &def) -> Qt::Alignment {
        switch (def.type) {
        case FieldType::Int8:
        case FieldType::Int16:
        case FieldType::Int32:
        case FieldType::Int64:
        case FieldType::Float: return Qt::AlignRight | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
        }
    };
    if (m_columns.isEmpty()) {
        for (int f = 0; f < defs.size(); ++f) {
            m_fields.push_back(f);
            m_titles.append(defs[f].displayLabel.value_or(defs[f].name));
            m_align.push_back(defaultAlign(defs[f]));
        }
        return;
    }
    for (const Column &c : m_columns) {
        // A name with no match keeps its place with a negative field index: the cells stay empty,
        // and the title falls back to the name given. This keeps the grid's column numbers equal
        // to positions in m_columns.
        const int f = m_table->fieldIndex(c.field);
        m_fields.push_back(f);
        const FieldDef *def = f >= 0 ? &defs[f] : nullptr;
        m_titles.append(c.title ? *c.title : (def ? def->displayLabel.value_or(def->name) : c.field));
        m_align.push_back(c.alignment ? *c.alignment
                                      : (def ? defaultAlign(*def) : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)));
    }
}

void MemoryTableModel::resync()
{
    beginResetModel();
    resolveColumns();
    // m_rows changes between the begin and end calls, as Qt requires of anything a reset alters.
    m_rows = m_table ? m_table->recordCount() : 0;
    endResetModel();
}

// A change the grid cannot follow row by row (it was made while the grid's count
// was out of step) ends in a full reset instead.
void MemoryTableModel::beginInsert(int pos)
{
    if (m_frozen)
        return;
    // Called before the table adds the row, so the two counts should still be equal. pos == m_rows
    // is allowed and means a row added at the end.
    if (m_rows != m_table->recordCount() || pos < 0 || pos > m_rows) {
        m_pending = Pending::Resync;
        return;
    }
    m_pending = Pending::Insert;
    beginInsertRows(QModelIndex(), pos, pos);
}

void MemoryTableModel::endInsert()
{
    if (m_frozen)
        return;
    if (m_pending == Pending::Insert) {
        // The count is raised before endInsertRows, because views ask for rowCount as soon as that
        // signal arrives.
        ++m_rows;
        m_pending = Pending::None;
        endInsertRows();
    } else {
        m_pending = Pending::None;
        resync();
    }
}

void MemoryTableModel::beginRemove(int pos)
{
    if (m_frozen)
        return;
    // Unlike an insert, pos must name an existing row, so m_rows itself is refused.
    if (m_rows != m_table->recordCount() || pos < 0 || pos >= m_rows) {
        m_pending = Pending::Resync;
        return;
    }
    m_pending = Pending::Remove;
    beginRemoveRows(QModelIndex(), pos, pos);
}

void MemoryTableModel::endRemove()
{
    if (m_frozen)
        return;
    if (m_pending == Pending::Remove) {
        --m_rows;
        m_pending = Pending::None;
        endRemoveRows();
    } else {
        m_pending = Pending::None;
        resync();
    }
}

void MemoryTableModel::beginMove(int from, int to)
{
    if (m_frozen)
        return;
    // Qt counts the destination in the order before the move.
    const int dest = to > from ? to + 1 : to;
    // Moving row 2 to 5 passes 6 as the destination, while moving 5 to 2 passes 2. beginMoveRows
    // can itself refuse; then no move is open, and endMove must reset instead of calling
    // endMoveRows.
    if (m_rows == m_table->recordCount() && from >= 0 && to >= 0 && from < m_rows && to < m_rows
        && from != to && beginMoveRows(QModelIndex(), from, from, QModelIndex(), dest))
        m_pending = Pending::Move;
    else
        m_pending = Pending::Resync;
}

void MemoryTableModel::endMove()
{
    if (m_frozen)
        return;
    if (m_pending == Pending::Move) {
        m_pending = Pending::None;
        endMoveRows();
    } else {
        m_pending = Pending::None;
        resync();
    }
}

void MemoryTableModel::rowChanged(int pos)
{
    // With no columns the last index would be column -1, so nothing is sent.
    if (m_frozen || pos < 0 || pos >= m_rows || m_fields.empty())
        return;
    emit dataChanged(index(pos, 0), index(pos, int(m_fields.size()) - 1), {Qt::DisplayRole});
}

void MemoryTableModel::tableReset()
{
    if (!m_frozen)
        resync();
}

void MemoryTableModel::currentChanged(int pos)
{
    if (!m_frozen)
        emit currentRowChanged(pos);
}

void MemoryTableModel::updatesHeld() { m_frozen = true; }

void MemoryTableModel::updatesResumed()
{
    // Cleared before the reset, so that notices set off by it are no longer dropped. The current
    // row is announced as well, since its changes were also held back.
    m_frozen = false;
    resync();
    emit currentRowChanged(currentRow());
}

void MemoryTableModel::tableDestroyed()
{
    beginResetModel();
    // Cleared inside the reset, so views that query the model afterwards find no rows or columns
    // and never reach the old table. m_columns is left as it was.
    m_table = nullptr;
    m_fields.clear();
    m_titles.clear();
    m_align.clear();
    m_rows = 0;
    endResetModel();
}
