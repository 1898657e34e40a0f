#pragma once
#include "MemoryTable.h"
#include <QAbstractTableModel>
#include <optional>
#include <vector>

// A read-only grid model over a MemoryTable: one row per row of the table in its
// current order and filter, display texts only. While the table holds its updates
// the grid keeps its row count and is brought up to date when they resume.
class MemoryTableModel : public QAbstractTableModel, private MemoryTableObserver {
    Q_OBJECT
public:
    struct Column {
        QString field;
        std::optional<QString> title;              // the field's label (or name) when unset
        std::optional<Qt::Alignment> alignment;    // numbers right, the rest left when unset
    };

    explicit MemoryTableModel(MemoryTable *table, QObject *parent = nullptr);
    ~MemoryTableModel() override;

    MemoryTable *table() const { return m_table; }
    // The grid's columns, by field name, in grid order; empty: every field in order.
    void setColumns(const QList<Column> &columns);
    QList<Column> columns() const { return m_columns; }
    int fieldAt(int column) const; // -1 when the column's field is missing

    int currentRow() const; // -1 when there is none
    void setCurrentRow(int row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void currentRowChanged(int row);

private:
    void beginInsert(int pos) override;
    void endInsert() override;
    void beginRemove(int pos) override;
    void endRemove() override;
    void beginMove(int from, int to) override;
    void endMove() override;
    void rowChanged(int pos) override;
    void tableReset() override;
    void currentChanged(int pos) override;
    void updatesHeld() override;
    void updatesResumed() override;
    void tableDestroyed() override;

    void resync();
    void resolveColumns();

    MemoryTable *m_table;
    QList<Column> m_columns;
    std::vector<int> m_fields;
    QStringList m_titles;
    std::vector<Qt::Alignment> m_align;
    int m_rows = 0;
    bool m_frozen = false;
    enum class Pending { None, Insert, Remove, Move, Resync } m_pending = Pending::None;
};
