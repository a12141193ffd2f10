/*
 * Builds the record's text and hash from its key and model; the hash covers the same two fields
 * that equality compares.
 */
#include "ui/shell/NewsDetailRouteArgs.h"

#include "ui/shell/RouteArgsFields.h"

using namespace Qt::StringLiterals;

QString NewsDetailRouteArgs::toString() const
{
    return u"NewsDetailRouteArgs{"_s + u"key: "_s + RouteArgsFields::text(key)
        + u", newsModel: "_s + RouteArgsFields::text(newsModel) + u"}"_s;
}

size_t qHash(const NewsDetailRouteArgs& args, size_t seed) noexcept
{
    return RouteArgsFields::hash(args.key, seed)
        ^ RouteArgsFields::hash(args.newsModel, seed);
}
