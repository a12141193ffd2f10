/*
 * Writes and hashes a record whose single field is the optional key.
 */
#include "ui/shell/WishlistPdfItemRouteArgs.h"

#include "ui/shell/RouteArgsFields.h"

using namespace Qt::StringLiterals;

QString WishlistPdfItemRouteArgs::toString() const
{
    return u"WishlistPdfItemRouteArgs{"_s + u"key: "_s + RouteArgsFields::text(key) + u"}"_s;
}

// With one field there is nothing to combine.
size_t qHash(const WishlistPdfItemRouteArgs& args, size_t seed) noexcept
{
    return RouteArgsFields::hash(args.key, seed);
}
