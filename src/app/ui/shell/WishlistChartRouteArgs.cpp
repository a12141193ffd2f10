/*
 * Gives the chart page's arguments a readable text and a hash, both built field by field with
 * RouteArgsFields.
 */
#include "ui/shell/WishlistChartRouteArgs.h"

#include "ui/shell/RouteArgsFields.h"

using namespace Qt::StringLiterals;

QString WishlistChartRouteArgs::toString() const
{
    return u"WishlistChartRouteArgs{"_s + u"key: "_s + RouteArgsFields::text(key)
        + u", wishlistModel: "_s + RouteArgsFields::text(wishlistModel) + u"}"_s;
}

// Both compared fields take part, so a new field belongs here and in toString().
size_t qHash(const WishlistChartRouteArgs& args, size_t seed) noexcept
{
    return RouteArgsFields::hash(args.key, seed)
        ^ RouteArgsFields::hash(args.wishlistModel, seed);
}
