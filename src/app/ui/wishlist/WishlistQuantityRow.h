#pragma once

#include "entity/WishlistItemModel.h"
#include "ui/wishlist/WishlistQuantityStepper.h"

#include <QWidget>
#include <memory>

class AppIconButton;
class WishlistQuantityField;

// One row of a list of items to put into a wishlist: optionally a round avatar with the item
// name's first letter, the name over the code, and the quantity box (minus, the quantity field on
// the row's text state, plus). A highlighted row lies on a rounded band of the theme's primary
// colour at 12 %.
class WishlistQuantityRow : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        // The translated captions of minus and plus; assistive tools hear "<item>, <caption>".
        QString lessCaption;
        QString moreCaption;
        bool withAvatar = false;
        // The page's height of the quantity field (the theme's QuantityFieldStyle).
        int fieldHeight = 0;
        bool highlighted = false;
    };

    WishlistQuantityRow(const std::shared_ptr<WishlistItemModel>& row,
        WishlistQuantityStepper::Actions actions, const Options& options, QWidget* parent = nullptr);

    bool isHighlighted() const { return m_highlighted; }
    // Outlined while the pointer is over the row's code on the catalogue page.
    void setPointed(bool pointed);
    bool isPointed() const { return m_pointed; }
    WishlistQuantityField* quantityField() const;
    AppIconButton* minusButton() const;
    AppIconButton* plusButton() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WishlistQuantityStepper* m_stepper;
    bool m_highlighted;
    bool m_pointed = false;
};
