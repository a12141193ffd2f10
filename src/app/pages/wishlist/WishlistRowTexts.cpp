/*
 * Composes both texts afresh from the wishlist on each call, keeping nothing between calls but the
 * Italian locale.
 */
#include "pages/wishlist/WishlistRowTexts.h"

#include "entity/WishlistModel.h"
#include "ui/shell/Translate.h"

#include <QLocale>

namespace WishlistRowTexts {

QString title(const WishlistModel& wishlist)
{
    // The day, the month's full name and the year, in the Italian order.
    static const QLocale italian(QLocale::Italian, QLocale::Italy);
    return italian.toString(wishlist.createdAt.date(), QStringLiteral("d MMMM yyyy")) + QStringLiteral(" - ")
        + wishlist.name;
}

QString subtitle(const WishlistModel& wishlist)
{
    // Rows with the quantities 2, none and 3 give a row count of 3 and a sum of 5, as an absent
    // quantity adds 0.
    qint64 quantities = 0;
    for (const auto& row : wishlist.wishlistItems)
        quantities += row->itemQuantity.value_or(0);
    return l10n::tr("itemPage") + QStringLiteral(": ") + QString::number(wishlist.wishlistItems.size())
        + u'\n' + l10n::tr("itemPageQty") + QStringLiteral(": ") + QString::number(quantities);
}

} // namespace WishlistRowTexts
