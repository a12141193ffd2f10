/*
 * Writes the brand page's arguments as text and hashes them, leaving the form and hash of each
 * field to RouteArgsFields.
 */
#include "ui/shell/WishlistBrandRouteArgs.h"

#include "ui/shell/RouteArgsFields.h"

using namespace Qt::StringLiterals;

QString WishlistBrandRouteArgs::toString() const
{
    return u"WishlistBrandRouteArgs{"_s + u"key: "_s + RouteArgsFields::text(key)
        + u", addMode: "_s + RouteArgsFields::text(addMode)
        + u", wishlistModel: "_s + RouteArgsFields::text(wishlistModel) + u"}"_s;
}

// Covers the same three fields that operator== compares, and each is hashed with the same seed.
size_t qHash(const WishlistBrandRouteArgs& args, size_t seed) noexcept
{
    return RouteArgsFields::hash(args.key, seed)
        ^ RouteArgsFields::hash(args.addMode, seed)
        ^ RouteArgsFields::hash(args.wishlistModel, seed);
}
