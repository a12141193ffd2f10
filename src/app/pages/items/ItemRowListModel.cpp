#include "pages/items/ItemRowListModel.h"

#include "entity/QuantityController.h"

#include <QStringList>

namespace {

QString quantityText(const WishlistItemModel& row)
{
    return row.quantityController ? row.quantityController->text()
                                  : QString::number(row.itemQuantity.value_or(0));
}

} // namespace

ItemRowListModel::ItemRowListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

void ItemRowListModel::setRows(std::vector<std::shared_ptr<WishlistItemModel>> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

std::shared_ptr<WishlistItemModel> ItemRowListModel::rowAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return nullptr;
    return m_rows[std::size_t(index.row())];
}

void ItemRowListModel::refreshRow(const std::shared_ptr<WishlistItemModel>& row)
{
    for (std::size_t position = 0; position < m_rows.size(); ++position) {
        if (m_rows[position] == row) {
            const QModelIndex changed = index(int(position));
            Q_EMIT dataChanged(changed, changed);
        }
    }
}

int ItemRowListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ItemRowListModel::data(const QModelIndex& index, int role) const
{
    const std::shared_ptr<WishlistItemModel> row = rowAt(index);
    if (!row)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return row->itemName.value_or(QString());
    case CodeRole:
        return row->itemCode.value_or(QString());
    case QuantityTextRole:
        return quantityText(*row);
    case Qt::AccessibleTextRole:
        return QStringList { row->itemCode.value_or(QString()), row->itemName.value_or(QString()),
            quantityText(*row) }
            .join(QStringLiteral(", "));
    default:
        return {};
    }
}

Qt::ItemFlags ItemRowListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
}
