/*
 * Turns the gallery page's arguments into text and a hash value, with RouteArgsFields handling the
 * optional key and the shared row.
 */
#include "ui/shell/WishlistCustomItemGalleryRouteArgs.h"

#include "ui/shell/RouteArgsFields.h"

using namespace Qt::StringLiterals;

QString WishlistCustomItemGalleryRouteArgs::toString() const
{
    return u"WishlistCustomItemGalleryRouteArgs{"_s + u"key: "_s + RouteArgsFields::text(key)
        + u", wishlistItemModel: "_s + RouteArgsFields::text(wishlistItemModel) + u"}"_s;
}

// XOR joins the two field hashes, so their order has no effect.
size_t qHash(const WishlistCustomItemGalleryRouteArgs& args, size_t seed) noexcept
{
    return RouteArgsFields::hash(args.key, seed)
        ^ RouteArgsFields::hash(args.wishlistItemModel, seed);
}
