#include "NumberRangeModel.h"
#include <QComboBox>

NumberRangeModel::NumberRangeModel(Order order, QObject *parent) : QAbstractListModel(parent), m_order(order) {}

void NumberRangeModel::setLast(int last)
{
    beginResetModel();
    m_last = std::max(last, 0);
    endResetModel();
}

int NumberRangeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_last;
}

QVariant NumberRangeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_last || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return QString::number(m_order == Order::Downward ? m_last - index.row() : index.row() + 1);
}

void showNumberRange(QComboBox *combo, NumberRangeModel::Order order, int last)
{
    auto *model = dynamic_cast<NumberRangeModel *>(combo->model());
    if (!model || model->order() != order) {
        model = new NumberRangeModel(order, combo);
        combo->setModel(model);   // the items the combo held go with its old model
    }
    // Sized by the digits of its longest number: a combo sized by its contents shapes the
    // text of every row, thousands of them, each time it is measured.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(int(QString::number(std::max(last, 1)).size()));
    model->setLast(last);
}
