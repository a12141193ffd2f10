/*
 * Describes and hashes the custom item page's arguments, taking the wishlist and the row as
 * separate fields through RouteArgsFields.
 */
#include "ui/shell/WishlistCustomItemRouteArgs.h"

#include "ui/shell/RouteArgsFields.h"

using namespace Qt::StringLiterals;

QString WishlistCustomItemRouteArgs::toString() const
{
    return u"WishlistCustomItemRouteArgs{"_s + u"key: "_s + RouteArgsFields::text(key)
        + u", wishlistModel: "_s + RouteArgsFields::text(wishlistModel)
        + u", wishlistItemModel: "_s + RouteArgsFields::text(wishlistItemModel) + u"}"_s;
}

// All compared fields contribute, so records for different rows of one wishlist can hash apart.
size_t qHash(const WishlistCustomItemRouteArgs& args, size_t seed) noexcept
{
    return RouteArgsFields::hash(args.key, seed)
        ^ RouteArgsFields::hash(args.wishlistModel, seed)
        ^ RouteArgsFields::hash(args.wishlistItemModel, seed);
}
