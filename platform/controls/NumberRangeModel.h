#pragma once
#include <QAbstractListModel>

class QComboBox;

// The whole numbers 1 .. last, one row each, the highest or the lowest first, written
// as a row is asked for: a combo box of thousands of contests is filled at once and
// holds no item of its own per contest.
class NumberRangeModel : public QAbstractListModel {
public:
    enum class Order { Upward, Downward };
    explicit NumberRangeModel(Order order, QObject *parent = nullptr);

    // Rows 1 .. last; none when last is 0 or less. Views see a reset.
    void setLast(int last);
    Order order() const { return m_order; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    Order m_order;
    int m_last = 0;
};

// Lists 1 .. last in the combo, in the order given (its items become such a model).
void showNumberRange(QComboBox *combo, NumberRangeModel::Order order, int last);
