#pragma once

#include "pages/wishlist/WishlistListFilter.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

// The search field, the sort choice and the state choice above the wishlist list, starting from
// the query they were given. They only tell what the user chose.
class WishlistListControls : public QWidget
{
    Q_OBJECT

public:
    explicit WishlistListControls(const WishlistListQuery& query, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return m_search; }
    // Shows the query again (after the page cleared it).
    void showQuery(const WishlistListQuery& query);

Q_SIGNALS:
    void searchChanged(const QString& search);
    void sortChosen(WishlistListQuery::Sort sort);
    void showChosen(WishlistListQuery::Show show);
    // Down in the search field: the user moves on to the rows.
    void downPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_search;
    QComboBox* m_sort;
    QComboBox* m_show;
};
