#pragma once

#include "entity/WishlistItemModel.h"

#include <QAbstractListModel>
#include <memory>
#include <vector>

class CatalogueRows;

// The rows the item list shows, as a list model over positions in the catalogue's rows: the view
// draws them through ItemRowDelegate from the items, so a row object is made only once a row is
// changed or edited. The page changes a row's quantity and then asks the model to redraw it.
class ItemRowListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        CodeRole = Qt::UserRole + 1,
        NameRole,
        // The text the quantity box shows: the row's quantity text while it has one, else its
        // quantity.
        QuantityTextRole,
    };

    explicit ItemRowListModel(QObject* parent = nullptr);

    void setRows(std::shared_ptr<CatalogueRows> catalogue, std::vector<int> positions);
    // The row shown at `index` (made if need be); null outside the list.
    std::shared_ptr<WishlistItemModel> rowAt(const QModelIndex& index) const;
    // The rows shown, in order (makes them all).
    std::vector<std::shared_ptr<WishlistItemModel>> rows() const;
    // Redraws every shown occurrence of the row.
    void refreshRow(const std::shared_ptr<WishlistItemModel>& row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display: the name; the accessible text: "code, name, quantity".
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString quantityText(int position) const;

    std::shared_ptr<CatalogueRows> m_catalogue;
    std::vector<int> m_positions;
};
