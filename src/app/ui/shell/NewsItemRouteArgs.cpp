/*
 * Builds the record's text and hash from its key, the one field that equality compares.
 */
#include "ui/shell/NewsItemRouteArgs.h"

#include "ui/shell/RouteArgsFields.h"

using namespace Qt::StringLiterals;

QString NewsItemRouteArgs::toString() const
{
    return u"NewsItemRouteArgs{"_s + u"key: "_s + RouteArgsFields::text(key) + u"}"_s;
}

size_t qHash(const NewsItemRouteArgs& args, size_t seed) noexcept
{
    return RouteArgsFields::hash(args.key, seed);
}
