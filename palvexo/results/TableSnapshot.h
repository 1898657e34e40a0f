#pragma once
#include <QAbstractTableModel>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The rows of one table read whole at one moment, shown read-only in a grid. It
// keeps no cursor open on the connection, so commits elsewhere do not disturb it.
class TableSnapshot : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TableSnapshot(QObject *parent = nullptr);

    // Reads every row of the table in the order of orderColumn; Db::Error on failure.
    void load(const QSqlDatabase &db, const QString &table, const QString &orderColumn);
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_columns;
    QVector<QVariant> m_values;   // row by row
};
