/*
 * Maps the view's row numbers to catalogue positions, either through a list of positions or one to
 * one when there is none. Texts are read straight from the catalogue's items, while row objects
 * are requested only by the calls that return them. Edits happen outside the model, so a changed
 * row has to be announced through refreshRow for the view to redraw it.
 */
#include "pages/items/ItemRowListModel.h"

#include "entity/QuantityController.h"
#include "pages/items/CatalogueRows.h"

#include <QStringList>

ItemRowListModel::ItemRowListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

// Both members change inside one reset, so views never pair the old positions with the new
// catalogue. The reset also invalidates persistent indexes held on this model.
void ItemRowListModel::setRows(
    std::shared_ptr<CatalogueRows> catalogue, std::optional<std::vector<int>> positions)
{
    beginResetModel();
    m_catalogue = std::move(catalogue);
    m_positions = std::move(positions);
    endResetModel();
}

std::shared_ptr<WishlistItemModel> ItemRowListModel::rowAt(const QModelIndex& index) const
{
    // Without a catalogue rowCount() is 0, so this check also keeps the null pointer from being
    // used.
    if (!index.isValid() || index.row() >= rowCount())
        return nullptr;
    return m_catalogue->row(positionAt(index.row()));
}

std::vector<std::shared_ptr<WishlistItemModel>> ItemRowListModel::rows() const
{
    std::vector<std::shared_ptr<WishlistItemModel>> shown;
    shown.reserve(std::size_t(rowCount()));
    for (int row = 0; row < rowCount(); ++row)
        shown.push_back(m_catalogue->row(positionAt(row)));
    return shown;
}

void ItemRowListModel::refreshRow(const std::shared_ptr<WishlistItemModel>& row)
{
    const int position = m_catalogue ? m_catalogue->positionOf(row) : -1;
    if (position < 0)
        return;
    // With no position list, the row number is the catalogue position itself.
    if (!m_positions) {
        const QModelIndex changed = index(position);
        Q_EMIT dataChanged(changed, changed);
        return;
    }
    // Rows can be in any order, so the whole list is scanned: with positions {7, 3, 9}, catalogue
    // position 3 redraws row 1. A row filtered out emits nothing.
    for (std::size_t shown = 0; shown < m_positions->size(); ++shown) {
        if ((*m_positions)[shown] == position) {
            const QModelIndex changed = index(int(shown));
            Q_EMIT dataChanged(changed, changed);
        }
    }
}

int ItemRowListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_catalogue)
        return 0;
    return m_positions ? int(m_positions->size()) : m_catalogue->size();
}

QString ItemRowListModel::quantityText(int position) const
{
    // The controller's text comes first, as it can differ from the stored number during an edit. A
    // row without an object or controller shows the catalogue's quantity.
    const std::shared_ptr<WishlistItemModel>& made = m_catalogue->madeRow(position);
    if (made && made->quantityController)
        return made->quantityController->text();
    return QString::number(m_catalogue->quantity(position));
}

QVariant ItemRowListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int position = positionAt(index.row());
    const ItemModel& item = m_catalogue->item(position);
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return item.itemName;
    case CodeRole:
        return item.itemCode;
    case QuantityTextRole:
        return quantityText(position);
    case Qt::AccessibleTextRole:
        return QStringList { item.itemCode, item.itemName, quantityText(position) }.join(
            QStringLiteral(", "));
    default:
        return {};
    }
}

Qt::ItemFlags ItemRowListModel::flags(const QModelIndex& index) const
{
    // The editable flag is what lets the view's edit() open the quantity editor.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
}
