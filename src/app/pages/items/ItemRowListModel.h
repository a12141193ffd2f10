#pragma once

#include "entity/WishlistItemModel.h"

#include <QAbstractListModel>
#include <memory>
#include <optional>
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

    // Shows the rows at `positions` of the catalogue, in that order; every row, in the
    // catalogue's order, without them (a million positions need not be listed to show them all).
    void setRows(std::shared_ptr<CatalogueRows> catalogue, std::optional<std::vector<int>> positions);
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
    // The catalogue position of the row shown at `row`.
    int positionAt(int row) const { return m_positions ? (*m_positions)[std::size_t(row)] : row; }

    std::shared_ptr<CatalogueRows> m_catalogue;
    // The positions shown; every one when none.
    std::optional<std::vector<int>> m_positions;
};
