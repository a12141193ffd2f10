#pragma once

#include <QWidget>

struct WishlistItemModel;

// The texts of a wishlist row: the item name ("itemName") over the item code ("itemCode"), each
// the empty text when the row has none, in the title and subtitle roles of the theme's list row.
class WishlistItemTexts : public QWidget
{
    Q_OBJECT

public:
    explicit WishlistItemTexts(const WishlistItemModel& row, QWidget* parent = nullptr);
};
