#pragma once

#include "pages/brand/CatalogueFinds.h"

#include <QAbstractListModel>
#include <memory>
#include <vector>

// The finds of a prepared catalogue that match what the user typed: those whose code or name
// contains the query, whatever the letter case, in the catalogue's order; every find for an empty
// query. Each row reads "code  name" with the page (from 1) as its second line.
class CatalogueFindModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { PageNumberRole = Qt::UserRole + 1 };

    explicit CatalogueFindModel(CatalogueFinds finds, QObject* parent = nullptr);

    void setQuery(const QString& query);
    std::shared_ptr<ItemPdfModel> findAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    CatalogueFinds m_finds;
    std::vector<std::size_t> m_matches;
};
