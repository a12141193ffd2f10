/*
 * Stacks a row's name over its code in two themed labels, reading the row and the theme once, at
 * construction; the layout makes the labels children of this widget.
 */
#include "ui/wishlist/WishlistItemTexts.h"

#include "entity/WishlistItemModel.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ThemedLabel.h"

#include <QVBoxLayout>

namespace {
constexpr int lineGap = 2;
} // namespace

WishlistItemTexts::WishlistItemTexts(const WishlistItemModel& row, QWidget* parent)
    : QWidget(parent)
{
    const VeltraTheme& theme = activeTheme();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(lineGap);
    // The theme's list row, as the wishlist list draws its rows.
    const ListRowStyle& style = theme.listRow;
    auto* title = new ThemedLabel(row.itemName.value_or(QString()), style.title.withColor(style.text));
    title->setObjectName(QStringLiteral("itemName"));
    // The subtitle keeps its own colour when the theme sets one and otherwise takes the row's text
    // colour, which the title takes in either case.
    auto* subtitle = new ThemedLabel(row.itemCode.value_or(QString()),
        style.subtitle.color.isValid() ? style.subtitle : style.subtitle.withColor(style.text));
    subtitle->setObjectName(QStringLiteral("itemCode"));
    layout->addWidget(title);
    layout->addWidget(subtitle);
}
