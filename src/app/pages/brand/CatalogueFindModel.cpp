/*
 * Filters a shared, unchanging list of finds by keeping only the positions that match. If finds 3
 * and 7 match, m_matches is {3, 7} and row 1 leads to find 7; findAt() does this step for data()
 * and for outside callers.
 */
#include "pages/brand/CatalogueFindModel.h"

#include "ui/shell/Translate.h"

#include <numeric>

CatalogueFindModel::CatalogueFindModel(CatalogueFinds finds, QObject* parent)
    : QAbstractListModel(parent)
    , m_finds(std::move(finds))
{
    // Fills the rows at once, since an empty query matches every find.
    setQuery({});
}

void CatalogueFindModel::setQuery(const QString& query)
{
    const QString wanted = query.trimmed();
    const auto& finds = *m_finds;
    // Views must drop their indexes before m_matches changes, so the whole update sits between the
    // begin and end of the reset.
    beginResetModel();
    m_matches.clear();
    if (wanted.isEmpty()) {
        m_matches.resize(finds.size());
        std::iota(m_matches.begin(), m_matches.end(), std::size_t(0));
    } else {
        for (std::size_t index = 0; index < finds.size(); ++index) {
            if (finds[index]->itemCode.contains(wanted, Qt::CaseInsensitive)
                || finds[index]->itemName.contains(wanted, Qt::CaseInsensitive))
                m_matches.push_back(index);
        }
    }
    endResetModel();
}

std::shared_ptr<ItemPdfModel> CatalogueFindModel::findAt(int row) const
{
    if (row < 0 || std::size_t(row) >= m_matches.size())
        return nullptr;
    return (*m_finds)[m_matches[std::size_t(row)]];
}

int CatalogueFindModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : int(m_matches.size());
}

QVariant CatalogueFindModel::data(const QModelIndex& index, int role) const
{
    const std::shared_ptr<ItemPdfModel> find = findAt(index.row());
    if (!find)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        // Pages are stored from 0 and shown from 1, so a stored 4 reads as 5.
        return QStringLiteral("%1  %2\n%3")
            .arg(find->itemCode, find->itemName, l10n::tr("cataloguePage").arg(find->pageNumber + 1));
    case PageNumberRole:
        return int(find->pageNumber + 1);
    default:
        return {};
    }
}
