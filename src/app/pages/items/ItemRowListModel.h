#pragma once

#include "entity/WishlistItemModel.h"

#include <QAbstractListModel>
#include <memory>
#include <vector>

// The rows the item list shows, as a list model: the view draws them through ItemRowDelegate.
// The rows are shared with the page, which changes their quantities and then asks the model to
// redraw the changed row.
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

    void setRows(std::vector<std::shared_ptr<WishlistItemModel>> rows);
    const std::vector<std::shared_ptr<WishlistItemModel>>& rows() const { return m_rows; }
    std::shared_ptr<WishlistItemModel> rowAt(const QModelIndex& index) const;
    // Redraws every shown occurrence of the row.
    void refreshRow(const std::shared_ptr<WishlistItemModel>& row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display: the name; the accessible text: "code, name, quantity".
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<std::shared_ptr<WishlistItemModel>> m_rows;
};
