/*
 * Builds the texts of a wishlist's row from the wishlist and a waiting flag. The shorter forms of
 * subtitle and spoken work out the missing part and pass it to the longer ones, so a caller with
 * the figures at hand avoids walking the items.
 */
#include "pages/wishlist/WishlistRowTexts.h"

#include "entity/WishlistModel.h"
#include "ui/shell/Translate.h"

#include <QLocale>
#include <QStringList>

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
    qint64 quantities = 0;
    // Quantities of 2, none and 3 add up to 5 over three rows.
    for (const auto& row : wishlist.wishlistItems)
        quantities += row->itemQuantity.value_or(0);
    return subtitle(wishlist.wishlistItems.size(), quantities);
}

QString subtitle(std::size_t rows, qint64 quantities)
{
    return l10n::tr("itemPage") + QStringLiteral(": ") + QString::number(rows) + u'\n'
        + l10n::tr("itemPageQty") + QStringLiteral(": ") + QString::number(quantities);
}

QString state(const WishlistModel& wishlist, bool waiting)
{
    // The order decides: waiting comes before sent, and sent before closed, so a wishlist both
    // synced and closed reads as sent.
    if (waiting)
        return l10n::tr("wishlistWaiting");
    if (wishlist.synced)
        return l10n::tr("wishlistStateSent");
    return l10n::tr(wishlist.closed ? "wishlistStateClosed" : "wishlistStateDraft");
}

QString origin(const WishlistModel& wishlist)
{
    // An absent and an empty identifier both count as the user's own.
    return l10n::tr(
        wishlist.newsUuid.value_or(QString()).isEmpty() ? "wishlistOriginOwn" : "wishlistOriginNews");
}

QString spoken(const WishlistModel& wishlist, bool waiting)
{
    return spoken(wishlist, waiting, subtitle(wishlist));
}

QString spoken(const WishlistModel& wishlist, bool waiting, QString subtitle)
{
    // The subtitle is a copy because replace changes it in place.
    return QStringList { title(wishlist), origin(wishlist), state(wishlist, waiting),
        subtitle.replace(u'\n', QStringLiteral(", ")) }
        .join(QStringLiteral(", "));
}

} // namespace WishlistRowTexts
