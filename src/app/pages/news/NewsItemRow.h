#pragma once

#include "entity/WishlistItemModel.h"

#include <QWidget>
#include <functional>
#include <memory>

class AppIconButton;
class WishlistQuantityField;

// One row of the items sheet: a round avatar with the item name's first letter, the name over
// the code, and a box 160 wide with minus, the quantity field on the row's text state and plus.
class NewsItemRow : public QWidget
{
    Q_OBJECT

public:
    struct Actions
    {
        std::function<void()> minus;
        std::function<void()> plus;
        std::function<void(const QString&)> quantityTyped;
    };

    NewsItemRow(const std::shared_ptr<WishlistItemModel>& row, Actions actions, QWidget* parent = nullptr);

    WishlistQuantityField* quantityField() const { return m_field; }
    AppIconButton* minusButton() const { return m_minus; }
    AppIconButton* plusButton() const { return m_plus; }

private:
    AppIconButton* m_minus;
    WishlistQuantityField* m_field;
    AppIconButton* m_plus;
};
