/*
 * Produces the text and the hash of the brand catalogue page's arguments, with RouteArgsFields
 * also handling the document list.
 */
#include "ui/shell/WishlistPdfBrandRouteArgs.h"

#include "ui/shell/RouteArgsFields.h"

using namespace Qt::StringLiterals;

QString WishlistPdfBrandRouteArgs::toString() const
{
    return u"WishlistPdfBrandRouteArgs{"_s + u"key: "_s + RouteArgsFields::text(key)
        + u", documents: "_s + RouteArgsFields::text(documents)
        + u", wishlistModel: "_s + RouteArgsFields::text(wishlistModel) + u"}"_s;
}

// The list is hashed as one field and then joined with the others by XOR.
size_t qHash(const WishlistPdfBrandRouteArgs& args, size_t seed) noexcept
{
    return RouteArgsFields::hash(args.key, seed)
        ^ RouteArgsFields::hash(args.documents, seed)
        ^ RouteArgsFields::hash(args.wishlistModel, seed);
}
