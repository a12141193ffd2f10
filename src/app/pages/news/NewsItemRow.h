#pragma once

#include "entity/WishlistItemModel.h"
#include "ui/wishlist/WishlistQuantityStepper.h"

#include <QWidget>
#include <memory>

class AppIconButton;
class WishlistQuantityField;

// One row of the items sheet: a round avatar with the item name's first letter, the name over
// the code, and the quantity box (minus, the quantity field on the row's text state, plus).
class NewsItemRow : public QWidget
{
    Q_OBJECT

public:
    NewsItemRow(const std::shared_ptr<WishlistItemModel>& row, WishlistQuantityStepper::Actions actions,
        QWidget* parent = nullptr);

    WishlistQuantityField* quantityField() const;
    AppIconButton* minusButton() const;
    AppIconButton* plusButton() const;

private:
    WishlistQuantityStepper* m_stepper;
};
