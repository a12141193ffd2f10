#pragma once

#include <QCollator>
#include <QSortFilterProxyModel>
#include <QString>
#include <memory>

class WishlistListModel;
struct WishlistModel;

// What the user chose to see of the wishlist list. It outlives the page, so the list looks the
// same when the user comes back to the tab during one run.
struct WishlistListQuery
{
    enum class Sort { Date, Name, State };
    enum class Show { All, Drafts, Waiting, Sent };

    QString search;
    Sort sort = Sort::Date;
    Show show = Show::All;
};

// The wishlist list as the query shows it. Every word of the search must occur, ignoring case, in
// the wishlist's name, its date as the row shows it or as the interface's language writes it, or a
// row's code. Date sorts newest first; name and state sort newest first among equals. Being a
// proxy, it passes the book's row-level changes on, so the current row survives a change.
class WishlistListFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    WishlistListFilter(WishlistListModel& source, WishlistListQuery& query, QObject* parent = nullptr);

    const WishlistListQuery& query() const { return m_query; }
    void setSearch(const QString& search);
    void setSort(WishlistListQuery::Sort sort);
    void setShow(WishlistListQuery::Show show);

    // The wishlist shown at `row`; null outside the list.
    std::shared_ptr<WishlistModel> wishlistAt(int row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool matchesSearch(const WishlistModel& wishlist) const;
    bool matchesShow(const QModelIndex& index) const;
    void applySearch();

    WishlistListModel& m_source;
    WishlistListQuery& m_query;
    QStringList m_words;
    QCollator m_collator;
};
