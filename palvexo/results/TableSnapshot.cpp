/*
 * Copies a whole query result into one flat list of values and serves it to a grid as a read-only
 * model. Cells are found by arithmetic on row and column, so the column list and the value list
 * must change together, inside a model reset.
 */
#include "TableSnapshot.h"
#include "Database.h"
#include "Formats.h"
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>

TableSnapshot::TableSnapshot(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TableSnapshot::load(const QSqlDatabase &db, const QString &table, const QString &orderColumn)
{
    QStringList columns;
    // Both lists are filled before the reset begins, so an error thrown while reading leaves the
    // old rows on show.
    QVector<QVariant> values;
    {
        QSqlQuery q = Db::exec(db, QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, orderColumn));
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            columns << rec.fieldName(i);
        while (Db::next(q))
            for (int i = 0; i < columns.size(); ++i)
                values << q.value(i);
    }
    beginResetModel();
    m_columns = columns;
    m_values = std::move(values);
    endResetModel();
}

void TableSnapshot::clear()
{
    beginResetModel();
    m_columns.clear();
    m_values.clear();
    endResetModel();
}

int TableSnapshot::rowCount(const QModelIndex &parent) const
{
    // An empty column list gives 0 rows and also keeps the division from being by zero.
    return parent.isValid() || m_columns.isEmpty() ? 0 : int(m_values.size() / m_columns.size());
}

int TableSnapshot::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TableSnapshot::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    // With 4 columns, row 2 column 1 is value 2 * 4 + 1 = 9.
    const QVariant &v = m_values.at(qsizetype(index.row()) * m_columns.size() + index.column());
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDateTime)
        return Formats::date(v.toDateTime().date());
    return v;
}

QVariant TableSnapshot::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_columns.value(section);
    return section + 1;
}
